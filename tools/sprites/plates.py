"""The plates, lettering and backdrops of the characters, equipment and talent pages. They are not square, so each is
written as a whole SVG text, in screen units."""
from gear import QUALITIES
from pen import CREAM, GOLD, INK, JADE, RED, dark, light, mix, polar, polygon, star

QUALITY_NAMES = ["普通", "优秀", "精良", "史诗", "传说", "神圣"]
NIGHT = "#1E2A44"
CLOUD = ("M-90 30H70a26 26 0 0 0 4-52a40 40 0 0 0-72-16a30 30 0 0 0-46 24a22 22 0 0 0-2 44"
         "M2-38a24 24 0 1 0 30 22a11 11 0 0 0-21 2M-40 48H40")


def tag(name, **attributes):
    return f"<{name} " + " ".join(f'{key.replace("_", "-")}="{value}"' for key, value in attributes.items()) + "/>"


def rect(x, y, width, height, r, fill, **more):
    return tag("rect", x=x, y=y, width=width, height=height, rx=r, fill=fill, **more)


def ellipse(x, y, rx, ry, fill, **more):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **more)


def path(d, fill, **more):
    return tag("path", d=d, fill=fill, **more)


def outlined(width=6, colour=INK):
    return {"stroke": colour, "stroke_width": width, "stroke_linejoin": "round", "stroke_linecap": "round"}


def stops(colours):
    return "".join(f'<stop offset="{i / (len(colours) - 1):.2f}" stop-color="{colour[:7]}" '
                   f'stop-opacity="{int(colour[7:] or "FF", 16) / 255:.2f}"/>' for i, colour in enumerate(colours))


def fade(name, start, end, *colours):
    return (f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" x1="{start[0]}" y1="{start[1]}" '
            f'x2="{end[0]}" y2="{end[1]}">{stops(colours)}</linearGradient>')


def halo(name, x, y, radius, *colours):
    return (f'<radialGradient id="{name}" gradientUnits="userSpaceOnUse" cx="{x}" cy="{y}" r="{radius}">'
            f'{stops(colours)}</radialGradient>' + ellipse(x, y, radius, radius, f"url(#{name})"))


def words(text, x, y, size, fill=CREAM, rim=INK):
    return (f'<text x="{x}" y="{y}" font-size="{size}" text-anchor="middle" letter-spacing="2" fill="{fill}" '
            f'stroke="{rim}" stroke-width="{size / 6:.0f}">{text}</text>')


def cloud(x, y, scale, colour, opacity):
    return path(CLOUD, "none", transform=f"translate({x} {y}) scale({scale} {abs(scale)})", opacity=opacity,
                **outlined(6, colour))


def sheet(width, height, *parts, slices=None):
    sliced = f' data-slice="{slices}"' if slices else ""
    return "\n".join([f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                      f'viewBox="0 0 {width} {height}"{sliced}>',
                      "<!-- Drawn by tools/sprites/plates.py: change it there. -->", *parts, "</svg>", ""])


# Equipment

def quality_banner(colour):
    return sheet(752, 224, fade("face", (0, 0), (752, 0), mix(colour, NIGHT, 0.5), colour, light(colour, 0.2)),
                 rect(3, 3, 746, 218, 26, "url(#face)", **outlined()), rect(24, 12, 704, 6, 3, CREAM, opacity=0.3),
                 cloud(640, 150, 1, CREAM, 0.35), cloud(668, 62, -0.55, CREAM, 0.25))


def quality_tag(name, colour):
    return sheet(160, 64, rect(2, 2, 156, 60, 30, dark(colour), **outlined(4)), rect(6, 6, 148, 46, 24, colour),
                 words(name, 80, 46, 40))


def result_ground(colour, rays):
    beams = [path(polygon([(440, 290), polar(440, 290, 280, turn - 4), polar(440, 290, 280, turn + 4)]), colour,
                  opacity=0.55) for turn in range(-48, 49, 96 // (rays - 1))]
    return sheet(880, 560, *beams, rect(110, 130, 660, 304, 36, NIGHT, **outlined(6, colour)),
                 halo("light", 440, 240, 104, colour + "80", colour + "00"))


def result_title(text, *colours):
    return sheet(640, 160, fade("face", (0, 30), (0, 124), *colours), words(text, 320, 128, 112, INK),
                 words(text, 320, 118, 112, "url(#face)", "#8A3A12"))


def toast():
    return sheet(128, 96, rect(3, 3, 122, 90, 36, "#141C32", **outlined(5, "#D9A441")), slices="44")


# The hero's pages

def bamboo(x, top, bottom, colour, lean):
    joints = range(top, bottom, 130)
    leaves = [path("M0 0Q50-30 120-4Q56 22 0 0Z", colour, transform=f"translate({x} {y}) scale({lean} 1) rotate({turn})")
              for y in joints[1::2] for turn in (-28, 14)]
    return "".join([rect(x - 11, y, 22, 124, 8, colour) for y in joints] + leaves)


def lantern(x, y):
    return "".join([halo(f"lamp{x}", x, y, 120, "#FFB34780", "#FFB34700"),
                    path(f"M{x} 0V{y + 84}", "none", **outlined(5, "#D9A441")),
                    rect(x - 20, y - 50, 40, 100, 6, GOLD, **outlined(5)), ellipse(x, y, 48, 41, RED, **outlined(5)),
                    ellipse(x, y, 22, 38, "#FF8A5C")])


def moonlit(horizon, moon_y, moon):
    """A full moon over hills, behind a paved terrace that begins at `horizon`."""
    stars = [path(star(x, y, size, size / 3, 4), CREAM, opacity=0.6)
             for x, y, size in [(230, 190, 12), (330, 150, 7), (800, 170, 10), (900, 420, 8), (170, 470, 9)]]
    far = "M0-150Q70-330 160-300Q250-270 320-90Q420-150 520-70Q640-40 740-140Q820-120 860-190Q970-380 1080-280V0H0Z"
    near = "M0-90Q120-170 250-70Q400-10 560-30Q760-20 860-90Q980-170 1080-110V0H0Z"
    joints = "".join(f"M{540 + i * 130} {horizon}L{540 + i * 420} {horizon + 400}" for i in range(-4, 5))
    courses = "".join(f"M0 {horizon + y}H1080" for y in (44, 108, 196, 310))
    return [fade("sky", (0, 0), (0, horizon), NIGHT, "#2F4A80", "#5F86BD"), rect(0, 0, 1080, horizon, 0, "url(#sky)"),
            *stars, halo("moonlight", 540, moon_y, moon * 1.6, "#FFF3D6", "#FFF3D670", "#FFF3D600"),
            fade("moon", (0, moon_y - moon), (0, moon_y + moon), "#E4F1FA", "#A9CDEB"),
            ellipse(540, moon_y, moon, moon, "url(#moon)"),
            cloud(540 - moon, moon_y - moon * 0.45, 1.1, CREAM, 0.4), cloud(540 + moon, moon_y + 30, -1, CREAM, 0.4),
            path(far, "#3C5C94", transform=f"translate(0 {horizon})"),
            path(near, "#2C4675", transform=f"translate(0 {horizon})"),
            bamboo(36, horizon - 650, horizon, "#1F4F5C", 1), bamboo(1044, horizon - 650, horizon, "#1F4F5C", -1),
            fade("floor", (0, horizon), (0, horizon + 420), "#4A6496", "#233559"),
            rect(0, horizon, 1080, 1920 - horizon, 0, "url(#floor)"),
            path(joints + courses, "none", opacity=0.35, **outlined(3, NIGHT)), rect(0, horizon - 4, 1080, 8, 0, "#7895C4")]


def courtyard():
    """With the bag's board and hollow, in the colours of the kit's."""
    return sheet(1080, 1920, *moonlit(660, 420, 240), rect(32, 930, 1016, 782, 32, "#000000", opacity=0.28),
                 rect(35, 923, 1010, 778, 30, "#9C6731", **outlined()), rect(48, 936, 984, 752, 18, "#EDD6A4"),
                 rect(48, 943, 984, 745, 18, "#FFF3D6"), rect(68, 1066, 944, 604, 24, "#CDAE74"),
                 rect(71, 1074, 938, 593, 21, "#EBD5A5"))


def pedestal():
    studs = [ellipse(260 + x, 135 - abs(x) ** 2.4 / 15500, 8, 9, GOLD, **outlined(3)) for x in range(-200, 201, 80)]
    return sheet(520, 200, ellipse(260, 146, 258, 50, "#0B1020", opacity=0.35),
                 path("M14 112V134A246 50 0 0 0 506 134V112Z", "#66738F", **outlined()),
                 ellipse(260, 112, 246, 50, "#98A6C2", **outlined()),
                 path("M40 62V110A220 46 0 0 0 480 110V62Z", RED, **outlined()), *studs,
                 ellipse(260, 62, 220, 46, "#F6DFA8", **outlined()), ellipse(260, 62, 190, 36, "none", **outlined(4, "#D9A441")),
                 ellipse(260, 64, 112, 22, "#8A5A2B", opacity=0.3))


def role_card(colour, label):
    return sheet(208, 240, rect(3, 3, 202, 234, 26, dark(colour), **outlined()), rect(6, 6, 196, 222, 23, colour),
                 rect(16, 16, 176, 160, 16, light(colour, 0.6)), words(label, 104, 216, 36))


# Talents

def wheel():
    marks = [path(star(*polar(460, 460, 364, turn), 20, 8, 4), GOLD, opacity=0.8) for turn in range(0, 360, 60)]
    spokes = "".join(polygon([polar(460, 460, 150, turn), polar(460, 460, 364, turn)]) for turn in range(30, 360, 60))
    return sheet(920, 920, halo("ground", 460, 460, 460, "#7FB2F0A0", "#4A78C060", "#4A78C000"),
                 *[ellipse(460, 460, r, r, "none", opacity=0.5, **outlined(width, GOLD))
                   for r, width in [(384, 3), (364, 8), (170, 3)]],
                 path(spokes, "none", opacity=0.4, **outlined(5, GOLD)), *marks,
                 ellipse(460, 460, 150, 150, NIGHT, **outlined(8, "#D9A441")),
                 halo("heart", 460, 460, 146, "#FFE9A0", "#FFC53370", "#FFC53300"))


def eaves():
    tiles = "".join(f"M{320 + i * 38} 30Q{320 + i * 44} 66 {320 + i * 56} 88" for i in range(-4, 5))
    return sheet(640, 208, rect(140, 84, 360, 118, 16, RED, **outlined()),
                 rect(154, 104, 332, 86, 8, "#7A1F2B", **outlined(4, GOLD)),
                 path("M140 26H500Q540 72 626 48Q606 96 540 96H100Q34 96 14 48Q100 72 140 26Z", JADE, **outlined()),
                 path(tiles, "none", **outlined(5, dark(dark(JADE)))), rect(124, 12, 392, 22, 11, GOLD, **outlined()))


def highlight():
    return sheet(320, 320, halo("flash", 160, 160, 160, "#FFFFFF30", "#FFFFFF60", "#FFF3B0E0", "#FFC53300"),
                 ellipse(160, 160, 112, 112, "none", **outlined(12, CREAM)))


def sheets():
    for quality, (name, colour) in enumerate(zip(QUALITY_NAMES, QUALITIES), 1):
        yield f"UIEquip/b{quality}", quality_banner(colour)
        yield f"UIEquip/t{quality}", quality_tag(name, colour)
    yield "UIEquip/qh", result_ground(GOLD, 5)
    yield "UIEquip/dqh", result_ground("#FF7A3C", 7)
    yield "UIEquip/cg", result_title("强化成功", "#FFF6C2", "#FFD23F", "#FF9A1F")
    yield "UIEquip/dcg", result_title("强化大成功", "#FFFFFF", "#FFB13F", "#FF5A3C")
    yield "UIEquip/toast", toast()
    yield "UIEquip/courtyard", courtyard()
    yield "UIRole/terrace", sheet(1080, 1920, *moonlit(780, 470, 300), lantern(130, 270), lantern(950, 330))
    yield "UIRole/pedestal", pedestal()
    yield "UIRole/cz", role_card(GOLD, "出战中")
    yield "UIRole/yhd", role_card("#C4823F", "已获得")
    yield "UIRole/whd", role_card("#A9B0BC", "未获得")
    yield "UIRole/cz-1", sheet(200, 88, words("出战", 100, 66, 62))
    yield "UIRole/cz-2", sheet(200, 88, words("出战", 100, 66, 62, "#E6E2DA", "#6B6259"))
    yield "UITalent/wheel", wheel()
    yield "UITalent/eaves", eaves()
    yield "UITalent/highlight", highlight()
