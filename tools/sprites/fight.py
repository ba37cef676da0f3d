"""The fight's grounds and titles: skill cards, the overview's tiles, banners. They are not square, and some have
lettering, so they are written as markup and not with the pen."""
from pen import INK, light, mix, polar, polygon, star
from skills import ELEMENTS

GOLDEN = ("#FFF6C2", "#FFD23F", "#FF9A1F"), "#8A3A12"
SILVERY = ("#FFFFFF", "#CBD7EA", "#8A9BBD"), "#33405F"
FIERY = ("#FFFBEF", "#FFE0A8", "#FFB25A"), "#6E1A24"


def gradient(name, top, bottom, *colours):
    stops = "".join(f'<stop offset="{n / (len(colours) - 1):g}" stop-color="{c}"/>' for n, c in enumerate(colours))
    return f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" x1="0" y1="{top}" x2="0" y2="{bottom}">{stops}</linearGradient>'


def slab(x, y, width, height, radius, fill, more=""):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" fill="{fill}" {more}/>'


def shape(path, fill, more=""):
    return f'<path d="{path}" fill="{fill}" {more}/>'


def rim(colour=INK, width=6):
    return f'stroke="{colour}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def lettering(words, x, baseline, size, metal):
    colours, edge = metal
    common = f'x="{x}" font-size="{size}" text-anchor="middle" letter-spacing="6"'
    return [gradient("metal", baseline - size * 0.8, baseline + size * 0.1, *colours),
            f'<text {common} y="{baseline + size // 12}" fill="{INK}" stroke="{INK}" stroke-width="{size // 6}">{words}</text>',
            f'<text {common} y="{baseline}" fill="url(#metal)" stroke="{edge}" stroke-width="{size // 8}">{words}</text>']


def card(element):
    """A sunburst for the icon, a band for the name, parchment for the words."""
    beams = [polygon([(164, 176), polar(164, 176, 146, a - 8), polar(164, 176, 146, a + 8)]) for a in range(0, 360, 30)]
    return [slab(2, 12, 324, 668, 34, "#000", 'opacity=".3"'), slab(3, 3, 322, 664, 32, element.rim, rim()),
            gradient("sky", 16, 330, element.plate, mix(element.plate, element.rim, 0.45)),
            slab(16, 16, 296, 340, 20, "url(#sky)"), *(shape(beam, element.rim, 'opacity=".22"') for beam in beams),
            slab(16, 340, 296, 312, 20, "#FFF3D6"), slab(16, 16, 296, 636, 20, "none", rim(INK, 4)),
            shape("M3 312H325V392H3Z", element.plate, rim()),
            shape("M14 323H314M14 381H314", "none", rim(element.rim, 3)),
            *(shape(star(x, 630, 10, 4, 4), mix("#FFF3D6", element.plate, 0.35)) for x in (134, 164, 194))]


def tile(element, owned):
    if owned:
        return [slab(3, 3, 242, 250, 24, light(element.rim, 0.55), rim(element.plate)),
                shape("M6 188H242V230Q242 250 222 250H26Q6 250 6 230Z", element.plate)]
    ground = mix("#E6D2A2", element.rim, 0.14)
    return [slab(3, 3, 242, 250, 24, ground, rim(mix(ground, element.plate, 0.3), 4) + ' stroke-dasharray="14 14"'),
            shape(star(124, 150, 52, 20, 4), mix(ground, element.plate, 0.16))]


def banner(width, cloth):
    """A swallow-tailed streamer, 200 high."""
    far, shade = width - 4, mix(cloth, INK, 0.45)
    return [gradient("cloth", 24, 168, light(cloth, 0.15), mix(cloth, INK, 0.2)),
            *(shape(f"M{inner} 58H{tip}L{notch} 122L{tip} 186H{inner}Z", shade, rim())
              for inner, tip, notch in ((130, 4, 44), (width - 130, far, far - 40))),
            slab(76, 24, width - 152, 144, 20, "url(#cloth)", rim()),
            shape(f"M98 40H{width - 98}M98 152H{width - 98}", "none", rim("#FFD966", 4)),
            *(shape(star(x, 96, 22, 9, 4), "#FFD966", rim(shade, 3)) for x in (116, width - 116))]


def boss_warning():
    stripes = [shape(f"M{x} {y}h30l-14 22h-30Z", "#FFC533") for y in (23, 163) for x in range(36, 800, 60)]
    return [slab(4, 18, 823, 172, 18, "#2B1218", rim()), *stripes, gradient("blood", 48, 160, "#E5484D", "#8E1F2B"),
            slab(7, 48, 817, 112, 0, "url(#blood)"), *lettering("首领来袭", 415, 150, 128, FIERY)]


def title(words, cloth, metal, stars):
    crown = [shape(star(x, y, r, r * 0.52), stars, rim(INK, 7)) for x, y, r in ((268, 104, 62), (592, 104, 62), (430, 86, 80))]
    return crown + ['<g transform="translate(0 130)">', *banner(860, cloth), *lettering(words, 430, 139, 122, metal), "</g>"]


def documents():
    for number, element in enumerate(ELEMENTS, 1):
        yield f"UIRandomSkill/bg_{element.name}", (328, 680), card(element)
        yield f"UIStop/{number}_bg_1", (248, 256), tile(element, True)
        yield f"UIStop/{number}_bg_2", (248, 256), tile(element, False)
    yield "UIRandomSkill/light", (376, 720), [slab(22, 22, 332, 672, 38, "none", rim(colour, width) + f' opacity="{alpha}"')
                                              for colour, width, alpha in (("#FFC533", 40, .14), ("#FFC533", 26, .3), ("#FFF3B0", 11, 1))]
    yield "UILevelFight/level", (632, 200), banner(632, "#3F6FC0")
    yield "UILevelFight/clear", (797, 200), banner(797, "#2FA56A") + lettering("过关！", 420, 142, 132, GOLDEN)
    yield "UILevelFight/victory", (797, 200), banner(797, "#E5484D") + lettering("大获全胜", 398, 138, 120, GOLDEN)
    yield "UILevelFight/boss", (831, 208), boss_warning()
    yield "UIFinish/win", (860, 330), title("闯关成功", "#E5484D", GOLDEN, "#FFC533")
    yield "UIFinish/over", (860, 330), title("闯关失败", "#5B6C94", SILVERY, "#4A5573")
