"""The pen every sprite is drawn with: it adds the outline and the two-tone shading, so drawings give only shapes.

A drawing is a Mark or a (nested) list of drawings, back to front, on a 100 x 100 sheet with y down.
Paths are SVG path texts made of absolute M, L, Q, C and Z.
"""
import colorsys
import math
import re
from dataclasses import dataclass, replace

INK, WHITE, CREAM, PARCHMENT = "#3B2A1A", "#FFFFFF", "#FFF8E6", "#FFEBBB"
GOLD, JADE, SKY, RED = "#FFC533", "#3FBF7F", "#4AA8F0", "#E5484D"
ORANGE, PINK, VIOLET, NIGHT = "#FF9436", "#FF9DB0", "#A862E8", "#2B3A63"
WOOD, DARK_WOOD, STEEL, SLATE, LEAF = "#C4823F", "#8A5A2B", "#DCE8F2", "#7F8CA3", "#7CCB4A"

OUTLINE = 2.2  # around every solid shape
RIM = 3.2  # added around a whole drawing by sticker()


# Colours

def _rgb(colour):
    return [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def _hex(rgb):
    return "#" + "".join(f"{round(channel * 255):02X}" for channel in rgb)


def mix(a, b, share):
    return _hex(x + (y - x) * share for x, y in zip(_rgb(a), _rgb(b)))


def light(colour, share=0.45):
    return mix(colour, WHITE, share)


def dark(colour):
    """The colour in shadow: deeper and turned toward violet, which keeps yellows from going muddy."""
    hue, saturation, value = colorsys.rgb_to_hsv(*_rgb(colour))
    hue += 0.02 if 0.25 < hue < 0.75 else -0.02
    return _hex(colorsys.hsv_to_rgb(hue % 1, min(1, saturation + 0.1), value * 0.86))


def grey(colour):
    """The colour of something locked or not yet learned."""
    red, green, blue = _rgb(colour)
    return mix("#2F3040", "#C9CAD4", 0.3 * red + 0.55 * green + 0.15 * blue)


# Paths

def polygon(points):
    return "M" + " L".join(f"{x:.2f} {y:.2f}" for x, y in points) + " Z"


def polar(x, y, radius, degrees):
    """The point at a distance from (x, y), clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star(x, y, outer, inner, tips=5):
    return polygon(polar(x, y, inner if i % 2 else outer, 180 * i / tips) for i in range(2 * tips))


def oval(x, y, rx, ry=None):
    ry = ry or rx
    a, b, left, right, top, low = 0.5523 * rx, 0.5523 * ry, x - rx, x + rx, y - ry, y + ry
    return (f"M{x} {top} C{x + a} {top} {right} {y - b} {right} {y} {right} {y + b} {x + a} {low} {x} {low} "
            f"{x - a} {low} {left} {y + b} {left} {y} {left} {y - b} {x - a} {top} {x} {top} Z")


def box(x, y, width, height, r=2):
    right, low = x + width, y + height
    return (f"M{x + r} {y} L{right - r} {y} Q{right} {y} {right} {y + r} L{right} {low - r} "
            f"Q{right} {low} {right - r} {low} L{x + r} {low} Q{x} {low} {x} {low - r} "
            f"L{x} {y + r} Q{x} {y} {x + r} {y} Z")


def _parse(path):
    """[(command, points)], one entry per segment."""
    segments = []
    for command, numbers in re.findall(r"([MLQCZ])([^MLQCZ]*)", path):
        values = [float(number) for number in numbers.split()]
        points = list(zip(values[::2], values[1::2], strict=True))
        step = {"Q": 2, "C": 3}.get(command, 1)
        if len(points) % step:
            raise ValueError(f"wrong number of points after {command} in {path}")
        segments += [(command, points[i:i + step]) for i in range(0, len(points) or 1, step)]
    return segments


def _text(segments):
    return "".join(command + " ".join(f"{round(x, 1):g} {round(y, 1):g}" for x, y in points)
                   for command, points in segments)


def both(half):
    """Closes a path that starts and ends on the line x = 50 with its own mirror image."""
    segments = _parse(half)
    back = [(command, [(100 - x, y) for x, y in points[-2::-1] + [before[-1]]])
            for (_, before), (command, points) in zip(segments, segments[1:])]
    return _text(segments + back[::-1]) + "Z"


# Marks

@dataclass(frozen=True)
class Mark:
    segments: list
    fill: str = None
    stroke: str = None
    width: float = 0
    opacity: float = 1
    shaded: bool = False
    glowing: bool = False

    def bounds(self):
        samples, at = [], None
        for command, points in self.segments:
            if command in "QC":
                samples += [_bezier([at] + points, step / 8) for step in range(1, 8)]
            if points:
                at = points[-1]
                samples.append(at)
        xs, ys = zip(*samples)
        return min(xs), min(ys), max(xs), max(ys)


def _bezier(points, t):
    while len(points) > 1:
        points = [(ax + (bx - ax) * t, ay + (by - ay) * t) for (ax, ay), (bx, by) in zip(points, points[1:])]
    return points[0]


def solid(path, colour):
    """A body: outlined, and shaded toward the lower right."""
    return Mark(_parse(path), colour, INK, OUTLINE, shaded=True)


def patch(path, colour, opacity=1):
    """Plain colour with no outline: a marking, a facet, a shadow."""
    return Mark(_parse(path), colour, opacity=opacity)


def line(path, colour=INK, width=OUTLINE, opacity=1):
    return Mark(_parse(path), None, colour, width, opacity)


def rod(path, colour, width):
    """A thick outlined line."""
    return [line(path, INK, width + 2 * OUTLINE), line(path, colour, width)]


def shine(path, width=3):
    return line(path, WHITE, width, 0.75)


def glow(x, y, radius, colour, opacity=0.9):
    return Mark(_parse(oval(x, y, radius)), colour, opacity=opacity, glowing=True)


def sparkle(x, y, size, colour=WHITE):
    return patch(f"M{x} {y - size} Q{x} {y} {x + size} {y} {x} {y} {x} {y + size} {x} {y} {x - size} {y} "
                 f"{x} {y} {x} {y - size} Z", colour)


# Whole drawings

def marks(drawing):
    if isinstance(drawing, Mark):
        return [drawing]
    return [mark for part in drawing or [] for mark in marks(part)]


def _moved(drawing, move, scale=1):
    # The outline of a small copy shrinks less than the copy does, so that it still matches its neighbours.
    return [replace(mark, segments=[(command, [move(*point) for point in points]) for command, points in mark.segments],
                    width=mark.width * (scale ** 0.6 if mark.shaded else scale)) for mark in marks(drawing)]


def put(drawing, x=50, y=50, scale=1, turn=0):
    """The drawing with the middle of its sheet at (x, y), scaled, and turned clockwise by degrees."""
    cos, sin = scale * math.cos(math.radians(turn)), scale * math.sin(math.radians(turn))
    return _moved(drawing, lambda u, v: (x + (u - 50) * cos - (v - 50) * sin, y + (u - 50) * sin + (v - 50) * cos),
                  scale)


def flip(drawing):
    return _moved(drawing, lambda x, y: (100 - x, y))


def pair(*drawing):
    """The drawing and its mirror image."""
    return [drawing, flip(drawing)]


def around(drawing, count, start=0):
    return [put(drawing, turn=start + 360 * i / count) for i in range(count)]


def recolour(drawing, change):
    return [replace(mark, fill=mark.fill and change(mark.fill), stroke=mark.stroke and change(mark.stroke))
            for mark in marks(drawing)]


def fit(drawing, size=90):
    """The drawing centred on the sheet, its longer side `size` long."""
    lefts, tops, rights, lows = zip(*([edge + side * mark.width / 2
                                       for edge, side in zip(mark.bounds(), (-1, -1, 1, 1))]
                                      for mark in marks(drawing) if not mark.glowing))
    left, top, right, low = min(lefts), min(tops), max(rights), max(lows)
    scale = size / max(right - left, low - top)
    return put(drawing, 50 - ((left + right) / 2 - 50) * scale, 50 - ((top + low) / 2 - 50) * scale, scale)


def sticker(drawing, rim=RIM):
    """The drawing with a heavier line around its silhouette."""
    outlined = [mark for mark in marks(drawing) if mark.stroke == INK and mark.opacity == 1]
    return [[Mark(mark.segments, None, INK, mark.width + rim) for mark in outlined if mark.width > 1], drawing]


def icon(drawing, size=90):
    return sticker(fit(drawing, size))


# Output

def _gradient(name, mark):
    left, top, right, low = mark.bounds()
    width, height = max(right - left, 1), max(low - top, 1)
    if mark.glowing:
        x, y, reach = 0.5, 0.5, 0.5
        stops = [(0.3, mark.fill, 1), (1, mark.fill, 0)]
    else:  # one hard step, far from the light at the upper left, makes the crescent of shadow
        x, y, reach = 0.28, 0.08, 0.8
        stops = [(0, light(mark.fill, 0.22), 1), (0.55, mark.fill, 1), (0.97, mark.fill, 1), (1, dark(mark.fill), 1)]
    matrix = f"{width * reach:.1f} 0 0 {height * reach:.1f} {left + width * x:.1f} {top + height * y:.1f}"
    return (f'<radialGradient id="{name}" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="1" '
            f'gradientTransform="matrix({matrix})">'
            + "".join(f'<stop offset="{at}" stop-color="{colour}"' + ("/>" if alpha else ' stop-opacity="0"/>')
                      for at, colour, alpha in stops) + "</radialGradient>")


def svg(drawing, size, note):
    gradients, paths = [], []
    for mark in marks(drawing):
        fill = mark.fill or "none"
        if mark.shaded or mark.glowing:
            fill = f"url(#g{len(gradients)})"
            gradients.append(_gradient(f"g{len(gradients)}", mark))
        stroke = f' stroke="{mark.stroke}" stroke-width="{mark.width:.1f}"' if mark.stroke else ""
        opacity = f' opacity="{mark.opacity:g}"' if mark.opacity < 1 else ""
        paths.append(f'<path d="{_text(mark.segments)}" fill="{fill}"{stroke}{opacity}/>')
    return "\n".join([f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 100 100">',
                      f"<!-- {note} -->", "<defs>", *gradients, "</defs>",
                      '<g stroke-linejoin="round" stroke-linecap="round">', *paths, "</g>", "</svg>", ""])
