"""The chart of the level, drawn from the outlines that its rock is made of.

templates/ui/run/map.yaml gives the same origin, ratio and size, and writes the regions' names on it.
"""

import runpy
from pathlib import Path

LEVEL = runpy.run_path(str(Path(__file__).parents[2] / "models/level/_outlines.py"))

LEFT, BOTTOM, RIGHT, TOP = 970, 715, 1630, 1045  # world units
PIXELS = 10 / 3  # in a world unit
SURFACE = 1000
PRESSURE = 810  # it hurts below this


def x_of(x):
    return round((x - LEFT) * PIXELS, 1)


def y_of(y):
    return round((TOP - y) * PIXELS, 1)


def path(outline):
    return "M" + "L".join(f"{x_of(x)} {y_of(y)}" for x, y in outline) + "Z"


def along(ground, spacing):
    """Points on a stretch of ground, from west to east, each with a number that varies its size."""
    for (x0, y0), (x1, y1) in zip(ground, ground[1:]):
        steps = int((x1 - x0) / spacing)
        for step in range(steps):
            x = x0 + (x1 - x0) * step / steps
            yield x, y0 + (y1 - y0) * step / steps, x * 7.3 % 1


def planted(symbol, ground, spacing, colours):
    return "".join(
        f'<use href="#{symbol}" stroke="{colours[i % len(colours)]}" '
        f'transform="translate({x_of(x)} {y_of(y) + 4}) scale({0.7 + 0.6 * luck:.2f})"/>'
        for i, (x, y, luck) in enumerate(along(ground, spacing)))


WIDTH, HEIGHT = round(x_of(RIGHT)), round(y_of(BOTTOM))
ROCK = path(LEVEL["BASIN"]) + path(LEVEL["SHELF"])
GRID = ("".join(f"M{x_of(x)} {y_of(SURFACE)}V{HEIGHT}" for x in range(1000, RIGHT, 50)) +
        "".join(f"M0 {y_of(y)}H{WIDTH}" for y in range(750, SURFACE, 50)))
SWELL = f"M0 {y_of(SURFACE)}" + "q11 9 22 0" * (WIDTH // 22 + 1)
HULL_X, HULL_Y = min(LEVEL["WRECK_BED"], key=lambda point: point[1])

svg = f"""<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}">
  <defs>
    <linearGradient id="sky" x2="0" y2="1"><stop stop-color="#F3D9A4"/><stop offset="1" stop-color="#FFF3D6"/></linearGradient>
    <linearGradient id="water" x2="0" y2="1">
      <stop stop-color="#5AD3D0"/><stop offset=".35" stop-color="#2A93AE"/><stop offset="1" stop-color="#1B3F7A"/>
    </linearGradient>
    <linearGradient id="pressure" x2="0" y2="1">
      <stop stop-color="#8A2F6A" stop-opacity=".25"/><stop offset="1" stop-color="#B3324A" stop-opacity=".8"/>
    </linearGradient>
    <linearGradient id="stone" x2="0" y2="1"><stop stop-color="#3A6074"/><stop offset="1" stop-color="#16304A"/></linearGradient>
    <pattern id="beds" width="240" height="46" patternUnits="userSpaceOnUse" patternTransform="rotate(4)">
      <path d="M0 12q60-16 120 0t120 0M0 34q30 8 60 0t60 0t60 0t60 0" stroke="#E8C170" stroke-opacity=".13" stroke-width="2" fill="none"/>
    </pattern>
    <path id="needle" d="M0-120L17-17L0 0L-17-17Z"/>
    <clipPath id="rock"><path d="{ROCK}"/></clipPath>
    <path id="grass" d="M0 0q-1-10-7-16M0 0q1-12 0-20M0 0q2-9 8-14" stroke-width="3"/>
    <path id="coral" d="M0 0V-14l-9-9v-8M0-14l8-8v-11M0-8l14-6 3-8M-9-23l-8-3" stroke-width="4.5"/>
    <path id="kelp" d="M0 0q-9-12 0-24t0-24t0-24" stroke-width="6"/>
    <path id="cloud" d="M20 50C6 50 2 32 14 27C12 12 32 6 39 17C46 2 70 6 70 24C82 22 88 34 82 41C92 44 104 42 116 36C106 54 84 54 70 50Z"/>
  </defs>
  <rect width="{WIDTH}" height="{y_of(SURFACE) + 10}" fill="url(#sky)"/>
  <g fill="#FFFBEF" stroke="#DDB66E" stroke-width="2.5">
    {"".join(f'<use href="#cloud" x="{x}" y="{14 + x % 50}"/>' for x in range(190, WIDTH - 200, 333))}
  </g>
  <path d="{SWELL}V{HEIGHT}H0Z" fill="url(#water)" stroke="#F2FFFC" stroke-width="4"/>
  <rect y="{y_of(PRESSURE)}" width="{WIDTH}" height="{y_of(750) - y_of(PRESSURE)}" fill="url(#pressure)"/>
  <path d="M0 {y_of(PRESSURE)}H{WIDTH}" stroke="#FF8A78" stroke-width="3" stroke-dasharray="14 10"/>
  <path d="{GRID}" stroke="#FFF6DF" stroke-opacity=".12" stroke-width="1.5"/>
  <g fill="none" stroke-linecap="round" stroke-linejoin="round">
    {planted("grass", LEVEL["SHALLOWS"], 8, ["#1E8F6C"])}
    {planted("coral", LEVEL["REEF"], 6, ["#FF8A78", "#FFC56B", "#F07CB4"])}
    {planted("kelp", LEVEL["KELP_BED"], 5, ["#1C7A56", "#48B874"])}
    {planted("coral", LEVEL["CAVE_FLOOR"], 18, ["#7FF0E0", "#B79BFF"])}
    <g transform="translate({x_of(HULL_X)} {y_of(HULL_Y)}) rotate(-9)" stroke="#3A2416" stroke-width="4">
      <path d="M-8-20V-74M26-20l6-30"/>
      <path d="M-8-70l30 6-7 12 5 12-28 2Z" fill="#D9483B" stroke-width="2"/>
      <path d="M-62-38l24 14H44l20-10Q56 6 34 8H-36Q-56 2-62-38Z" fill="#9A6A3C"/>
    </g>
    <path d="{ROCK}" stroke="#BFF7EE" stroke-opacity=".16" stroke-width="22"/>
    <path d="{ROCK}" fill="url(#stone)"/>
    <path d="{ROCK}" fill="url(#beds)"/>
    <g clip-path="url(#rock)" stroke="#6FA6B0" stroke-opacity=".13">
      {"".join(f'<path d="{ROCK}" stroke-width="{width}"/>' for width in (24, 56, 96))}
    </g>
    <path d="{ROCK}" stroke="#E8C170" stroke-width="4"/>
  </g>
  <g transform="translate({x_of(1080)} {y_of(830)})" fill="#16304A" stroke="#E8C170" stroke-width="3" opacity=".75">
    <circle r="96"/><circle r="82" stroke-dasharray="3 10.4" stroke-width="10"/>
    {"".join(f'<use href="#needle" transform="rotate({turn}) scale(.6)" fill="#2F8F80"/>' for turn in range(45, 360, 90))}
    {"".join(f'<use href="#needle" transform="rotate({turn})"/>' for turn in (90, 180, 270))}
    <use href="#needle" fill="#D9483B"/>
  </g>
</svg>"""
