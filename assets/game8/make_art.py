#!/usr/bin/env python3
"""Draws the pictures of level 8 (the attic room at the top of the stairs), its items, its hint
pages and the ending. Run it again after an edit instead of touching the SVG it writes.

Everything is drawn with what every SVG reader we ship handles: paths, rects, circles, ellipses,
polygons, linear and radial gradients, opacity and transforms. Digits and notes are shapes.
The light comes from the oil lamp on the bedside table (warm, left of the middle) and the moon
through the round window (cool, from above).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from svgkit import lin, rad, shadow, with_defs, write  # noqa: E402


def poly(points, fill, extra=""):
    pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return f'<polygon points="{pts}" fill="{fill}" {extra}/>'


# ---- shapes shared by several pictures -------------------------------------------------------

SEG = {  # seven-segment digits: a b c d e f g
    "0": "abcdef", "1": "bc", "2": "abdeg", "3": "abcdg", "4": "bcfg", "5": "acdfg", "6": "acdefg",
    "7": "abc", "8": "abcdefg", "9": "abcdfg"}


def digit(ch, x, y, w, h, fill, t=None):
    """A digit drawn as the clockmaker's seven bars, top-left corner at (x, y)."""
    t = t or max(3, w * 0.18)
    segs = {
        "a": (x + t, y, w - 2 * t, t), "d": (x + t, y + h - t, w - 2 * t, t), "g": (x + t, y + h / 2 - t / 2, w - 2 * t, t),
        "f": (x, y + t, t, h / 2 - 1.5 * t + t / 2), "b": (x + w - t, y + t, t, h / 2 - 1.5 * t + t / 2),
        "e": (x, y + h / 2 + t / 2, t, h / 2 - 1.5 * t), "c": (x + w - t, y + h / 2 + t / 2, t, h / 2 - 1.5 * t)}
    return "".join(f'<rect x="{sx:.1f}" y="{sy:.1f}" width="{sw:.1f}" height="{sh:.1f}" rx="{t / 3:.1f}" fill="{fill}"/>'
                   for k, (sx, sy, sw, sh) in segs.items() if k in SEG[ch])


def cross(cx, cy, s, fill="url(#crossWood)", stroke="#4a2c14"):
    """The small wooden cross: arms of width 0.28 s, the long arm down; a brass disc at the middle."""
    a = s * 0.14
    body = (f'<path d="M{cx - a} {cy - s * 0.55} h{2 * a} v{s * 0.32} h{s * 0.3} v{2 * a} h-{s * 0.3} v{s * 0.68} '
            f'h-{2 * a} v-{s * 0.68} h-{s * 0.3} v-{2 * a} h{s * 0.3} Z" fill="{fill}" stroke="{stroke}" stroke-width="{max(1.5, s * 0.03):.1f}"/>')
    body += f'<circle cx="{cx}" cy="{cy - s * 0.09}" r="{s * 0.09:.1f}" fill="#e0b85a" stroke="#8a6424" stroke-width="{max(1, s * 0.015):.1f}"/>'
    body += f'<path d="M{cx - a * 0.5} {cy - s * 0.5} v{s * 0.3}" stroke="#f0c890" stroke-opacity="0.5" stroke-width="{max(1, s * 0.025):.1f}"/>'
    return body


CROSS_DEFS = lin("crossWood", [(0, "#b07a44"), (0.5, "#8a5628"), (1, "#5e3818")], 0, 0, 1, 0)


def key(cx, cy, s, angle=0):
    """The keeper's winding key: a butterfly bow and a square shaft."""
    g = f'<g transform="translate({cx} {cy}) rotate({angle}) scale({s / 100})">'
    g += '<path d="M-38 -46 Q-58 -20 -40 2 Q-22 14 -8 -6 L-8 -14 Q-22 -60 -38 -46 Z" fill="url(#brass)" stroke="#6e4e18" stroke-width="3"/>'
    g += '<path d="M38 -46 Q58 -20 40 2 Q22 14 8 -6 L8 -14 Q22 -60 38 -46 Z" fill="url(#brass)" stroke="#6e4e18" stroke-width="3"/>'
    g += '<circle cx="0" cy="-10" r="12" fill="url(#brass)" stroke="#6e4e18" stroke-width="3"/>'
    g += '<rect x="-7" y="0" width="14" height="54" fill="url(#brass)" stroke="#6e4e18" stroke-width="3"/>'
    g += '<rect x="-9" y="44" width="18" height="12" fill="#8a6424" stroke="#6e4e18" stroke-width="2"/>'
    g += '<path d="M-36 -38 Q-46 -22 -36 -8" stroke="#fff3c0" stroke-opacity="0.7" stroke-width="3" fill="none"/>'
    return g + "</g>"


BRASS = lin("brass", [(0, "#f6dc8c"), (0.45, "#d2a346"), (1, "#8a6424")])


def diary_book(cx, cy, s):
    """The diary shut: dark green cloth, a strap and a brass clasp."""
    w, h = s, s * 1.3
    x, y = cx - w / 2, cy - h / 2
    return (f'<rect x="{x + w * 0.06}" y="{y + h * 0.04}" width="{w}" height="{h}" rx="{w * 0.06}" fill="#000" fill-opacity="0.3"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{w * 0.06}" fill="url(#cloth)" stroke="#14281c" stroke-width="{s * 0.03}"/>'
            f'<rect x="{x + w * 0.9}" y="{y + h * 0.03}" width="{w * 0.08}" height="{h * 0.94}" fill="#e9dfc4"/>'
            f'<rect x="{x}" y="{y}" width="{w * 0.12}" height="{h}" rx="{w * 0.05}" fill="#1c3a28"/>'
            f'<rect x="{x + w * 0.62}" y="{y + h * 0.42}" width="{w * 0.4}" height="{h * 0.16}" fill="#5a3418"/>'
            f'<rect x="{x + w * 0.86}" y="{y + h * 0.4}" width="{w * 0.14}" height="{h * 0.2}" rx="{w * 0.03}" fill="url(#brass)" stroke="#6e4e18" stroke-width="{s * 0.015}"/>'
            f'<path d="M{x + w * 0.3} {y + h * 0.2} h{w * 0.4} M{x + w * 0.3} {y + h * 0.27} h{w * 0.3}" stroke="#c9a35c" stroke-width="{s * 0.025}"/>')


CLOTH = lin("cloth", [(0, "#3d6a4c"), (1, "#21402e")], 0, 0, 1, 1)


# The summer photograph, 390 x 260, cut into six squares of 130 (1 2 3 / 4 5 6): grandpa and the
# child on the front steps, the sun top left, Mochi as a kitten on the grass in the middle below.
def photo(ox=0, oy=0):
    g = f'<g transform="translate({ox} {oy})">'
    g += '<rect width="390" height="260" fill="url(#psky)"/>'
    g += '<circle cx="60" cy="52" r="30" fill="#fff2b0"/><circle cx="60" cy="52" r="44" fill="#fff2b0" fill-opacity="0.35"/>'
    g += '<path d="M120 40 q20 -16 40 0 q16 -10 30 4 q-30 8 -70 -4 Z" fill="#ffffff" fill-opacity="0.9"/>'
    g += '<path d="M300 30 q18 -12 34 0 q14 -8 24 4 q-30 6 -58 -4 Z" fill="#ffffff" fill-opacity="0.85"/>'
    # the house front and its door behind them
    g += '<rect x="200" y="70" width="190" height="120" fill="#d8b890"/><polygon points="190,74 300,20 400,74" fill="#8a4a34"/>'
    g += '<rect x="300" y="100" width="50" height="90" fill="#6a3e22"/><circle cx="340" cy="148" r="3" fill="#e0b85a"/>'
    g += '<rect x="222" y="96" width="44" height="40" fill="#9cc6e0" stroke="#f4efe4" stroke-width="4"/>'
    # the grass and the steps
    g += '<rect y="178" width="390" height="82" fill="url(#pgrass)"/>'
    g += '<rect x="250" y="170" width="140" height="14" fill="#b8a48a"/><rect x="240" y="184" width="150" height="12" fill="#a8947a"/>'
    # grandpa: grey hair, a beard, a brown waistcoat, his arm round the child
    g += '<ellipse cx="120" cy="238" rx="70" ry="10" fill="#000" fill-opacity="0.2"/>'
    g += '<rect x="92" y="108" width="56" height="88" rx="14" fill="#7a5234"/><rect x="112" y="108" width="16" height="70" fill="#f2ead8"/>'
    g += '<rect x="98" y="192" width="18" height="44" fill="#4a4a58"/><rect x="124" y="192" width="18" height="44" fill="#4a4a58"/>'
    g += '<ellipse cx="106" cy="238" rx="14" ry="6" fill="#2a2018"/><ellipse cx="134" cy="238" rx="14" ry="6" fill="#2a2018"/>'
    g += '<circle cx="120" cy="84" r="24" fill="#f0c8a0"/><path d="M96 80 q0 -28 24 -28 q24 0 24 28 q-4 -14 -24 -16 q-20 2 -24 16 Z" fill="#e8e8ee"/>'
    g += '<path d="M102 92 q18 30 36 0 q-4 20 -18 22 q-14 -2 -18 -22 Z" fill="#e8e8ee"/>'
    g += '<circle cx="112" cy="84" r="3" fill="#2a2018"/><circle cx="128" cy="84" r="3" fill="#2a2018"/>'
    g += '<rect x="106" y="78" width="12" height="9" rx="3" fill="none" stroke="#5a4a3a" stroke-width="1.5"/><rect x="122" y="78" width="12" height="9" rx="3" fill="none" stroke="#5a4a3a" stroke-width="1.5"/>'
    # the child in a red jumper, holding a kite string up to the sky
    g += '<rect x="158" y="138" width="36" height="52" rx="10" fill="#c8433a"/>'
    g += '<rect x="162" y="188" width="12" height="44" fill="#3a5a8a"/><rect x="178" y="188" width="12" height="44" fill="#3a5a8a"/>'
    g += '<ellipse cx="168" cy="234" rx="10" ry="5" fill="#2a2018"/><ellipse cx="184" cy="234" rx="10" ry="5" fill="#2a2018"/>'
    g += '<circle cx="176" cy="120" r="19" fill="#f4d0aa"/><path d="M157 116 q2 -22 19 -22 q17 0 19 22 q-8 -10 -19 -10 q-11 0 -19 10 Z" fill="#5a3a22"/>'
    g += '<circle cx="170" cy="122" r="2.5" fill="#2a2018"/><circle cx="182" cy="122" r="2.5" fill="#2a2018"/><path d="M170 130 q6 5 12 0" stroke="#8a3a2a" stroke-width="2" fill="none"/>'
    g += '<path d="M192 144 L214 100" stroke="#c8433a" stroke-width="9" stroke-linecap="round"/><path d="M148 140 L164 150" stroke="#7a5234" stroke-width="10" stroke-linecap="round"/>'
    g += '<path d="M214 100 Q240 60 262 40" stroke="#f4efe4" stroke-width="1.5" fill="none"/>'
    g += '<polygon points="262,22 278,40 262,60 246,40" fill="#f0b030" stroke="#a06a10" stroke-width="2"/><path d="M262 60 q-6 10 2 16 q-8 6 0 14" stroke="#f0b030" stroke-width="2" fill="none"/>'
    # Mochi as a kitten: black with a white patch, sitting on the grass in the middle below
    g += '<ellipse cx="200" cy="250" rx="30" ry="6" fill="#000" fill-opacity="0.25"/>'
    g += '<ellipse cx="200" cy="232" rx="22" ry="18" fill="#1e1e24"/><circle cx="200" cy="206" r="14" fill="#1e1e24"/>'
    g += '<polygon points="188,198 190,184 198,194" fill="#1e1e24"/><polygon points="212,198 210,184 202,194" fill="#1e1e24"/>'
    g += '<ellipse cx="200" cy="234" rx="9" ry="11" fill="#f4f0e8"/><circle cx="195" cy="205" r="2.5" fill="#e0c040"/><circle cx="205" cy="205" r="2.5" fill="#e0c040"/>'
    g += '<path d="M220 238 q16 -4 14 -22" stroke="#1e1e24" stroke-width="6" fill="none" stroke-linecap="round"/>'
    return g + "</g>"


PHOTO_DEFS = (lin("psky", [(0, "#7ab8e8"), (1, "#cfe8f4")]) + lin("pgrass", [(0, "#7ab04a"), (1, "#4a8030")]))


def photo_piece(n):
    col, row = (n - 1) % 3, (n - 1) // 3
    body = f'<g transform="translate({-col * 130} {-row * 130})">{photo()}</g>'
    body += '<rect x="1" y="1" width="128" height="128" fill="none" stroke="#f4efe4" stroke-opacity="0.6" stroke-width="2"/>'
    write(f"game8/photo{n}", 130, 130, with_defs(PHOTO_DEFS, body), note=f"Square {n} of the summer photograph (3 x 2, numbered row by row).")


# ---- the attic room (scene 1) ----------------------------------------------------------------

def attic_shell(defs_extra=""):
    """The sloping attic: gable wall, rafters, plank floor; returns (defs, body)."""
    defs = (lin("gable", [(0, "#4a3a30"), (1, "#33271f")]) +
            lin("slopeL", [(0, "#241a14"), (1, "#3a2c22")], 0, 0, 1, 0) +
            lin("slopeR", [(0, "#3a2c22"), (1, "#241a14")], 0, 0, 1, 0) +
            lin("floor", [(0, "#5a4030"), (1, "#2e2018")]) +
            rad("lampGlow", [(0, "#ffcf80", 0.55), (0.5, "#ff9a40", 0.18), (1, "#ff9a40", 0)], 640, 390, 420, user=True) +
            rad("moon", [(0, "#dfe8ff", 0.45), (1, "#dfe8ff", 0)], 640, 140, 360, user=True) + defs_extra)
    b = '<rect width="1280" height="720" fill="#1a130f"/>'
    b += poly([(190, 520), (190, 230), (640, 40), (1090, 230), (1090, 520)], "url(#gable)")
    b += poly([(0, 0), (640, 0), (640, 40), (190, 230), (190, 520), (0, 640)], "url(#slopeL)")
    b += poly([(1280, 0), (640, 0), (640, 40), (1090, 230), (1090, 520), (1280, 640)], "url(#slopeR)")
    for i in range(6):  # rafters on both slopes
        t = i / 5
        b += f'<path d="M{640 - 450 * t} {40 + 190 * t} L{0 - 40 * t} {-10 + 60 * t}" stroke="#1a120c" stroke-width="{10 + 8 * t}"/>'
        b += f'<path d="M{640 + 450 * t} {40 + 190 * t} L{1280 + 40 * t} {-10 + 60 * t}" stroke="#1a120c" stroke-width="{10 + 8 * t}"/>'
    b += '<path d="M190 230 L640 40 L1090 230" stroke="#6a5040" stroke-width="8" fill="none"/>'
    for x in range(230, 1090, 60):  # boards of the gable wall
        b += f'<path d="M{x} {max(230 - (x - 190) * 0.42, 60) if x < 640 else max(230 - (1090 - x) * 0.42, 60):.0f} V520" stroke="#2a201a" stroke-opacity="0.6" stroke-width="2"/>'
    b += poly([(0, 640), (190, 520), (1090, 520), (1280, 640), (1280, 720), (0, 720)], "url(#floor)")
    for i in range(9):
        x0 = 190 + i * 112.5
        b += f'<path d="M{x0} 520 L{(x0 - 640) * 1.9 + 640:.0f} 720" stroke="#1e140e" stroke-opacity="0.7" stroke-width="2"/>'
    b += '<path d="M120 566 H1160 M40 620 H1240 M0 680 H1280" stroke="#1e140e" stroke-opacity="0.5" stroke-width="2"/>'
    b += '<rect x="190" y="510" width="900" height="12" fill="#241a14"/>'
    return defs, b


def round_window(cx, cy, r):
    b = f'<circle cx="{cx}" cy="{cy}" r="{r + 12}" fill="#5a4030" stroke="#2a1c14" stroke-width="4"/>'
    b += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#night)"/>'
    b += f'<circle cx="{cx + r * 0.35}" cy="{cy - r * 0.3}" r="{r * 0.22}" fill="#f4f2e0"/>'
    for i, (dx, dy) in enumerate([(-0.5, -0.4), (-0.2, 0.1), (0.1, -0.6), (0.5, 0.2), (-0.6, 0.3)]):
        b += f'<circle cx="{cx + dx * r:.0f}" cy="{cy + dy * r:.0f}" r="2" fill="#ffffff" fill-opacity="0.8"/>'
    b += f'<path d="M{cx - r} {cy + r * 0.55} Q{cx} {cy + r * 0.35} {cx + r} {cy + r * 0.55} L{cx + r} {cy + r} L{cx - r} {cy + r} Z" fill="#e8eef8" fill-opacity="0.8"/>'
    b += f'<path d="M{cx} {cy - r} V{cy + r} M{cx - r} {cy} H{cx + r}" stroke="#5a4030" stroke-width="7"/>'
    b += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="#3a2a1e" stroke-width="6"/>'
    return b


NIGHT = lin("night", [(0, "#1a2a50"), (1, "#3a5080")])


def wall_case(x, y, w, h, open_=False):
    """The small wooden case on the wall over the bed, glass door, the cross inside."""
    b = f'<rect x="{x + 8}" y="{y + 10}" width="{w}" height="{h}" rx="6" fill="#000" fill-opacity="0.35"/>'
    b += f'<path d="M{x - 6} {y + 10} L{x + w / 2} {y - h * 0.16} L{x + w + 6} {y + 10} Z" fill="#6a4228" stroke="#3a2214" stroke-width="3"/>'
    b += f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="5" fill="url(#caseWood)" stroke="#3a2214" stroke-width="3"/>'
    b += f'<rect x="{x + w * 0.12}" y="{y + h * 0.1}" width="{w * 0.76}" height="{h * 0.72}" fill="#2a1a12"/>'
    b += f'<rect x="{x + w * 0.12}" y="{y + h * 0.1}" width="{w * 0.76}" height="{h * 0.72}" fill="#c8a070" fill-opacity="0.12"/>'
    return b


def glass_door(x, y, w, h):
    b = f'<rect x="{x + w * 0.1}" y="{y + h * 0.08}" width="{w * 0.8}" height="{h * 0.76}" fill="none" stroke="#8a5a34" stroke-width="{w * 0.06}"/>'
    b += f'<rect x="{x + w * 0.12}" y="{y + h * 0.1}" width="{w * 0.76}" height="{h * 0.72}" fill="#bcd4e8" fill-opacity="0.1"/>'
    b += f'<path d="M{x + w * 0.2} {y + h * 0.7} L{x + w * 0.6} {y + h * 0.14} M{x + w * 0.34} {y + h * 0.76} L{x + w * 0.76} {y + h * 0.2}" stroke="#ffffff" stroke-opacity="0.16" stroke-width="{w * 0.03}"/>'
    b += f'<circle cx="{x + w * 0.84}" cy="{y + h * 0.48}" r="{w * 0.04}" fill="url(#brass)"/>'
    return b


CASE_DEFS = lin("caseWood", [(0, "#8a5a34"), (1, "#5a3820")], 0, 0, 1, 1)


def bed(x, y):
    """The narrow bed under the slope: iron frame, patchwork quilt, pillow; its dark underside."""
    b = shadow(x + 200, y + 150, 230, 20, 0.5)
    b += f'<rect x="{x}" y="{y + 30}" width="400" height="110" fill="#0c0806"/>'
    b += f'<path d="M{x - 10} {y - 110} V{y + 150}" stroke="#2a2a30" stroke-width="10"/><path d="M{x + 400} {y - 20} V{y + 150}" stroke="#2a2a30" stroke-width="10"/>'
    b += f'<path d="M{x - 10} {y - 100} H{x + 60} M{x - 10} {y - 60} H{x + 60}" stroke="#2a2a30" stroke-width="6"/>'
    b += f'<rect x="{x}" y="{y - 20}" width="400" height="60" rx="10" fill="#e8e0d0"/>'
    colours = ["#b04a3a", "#d8b060", "#4a7a8a", "#8a5a8a", "#6a9a5a"]
    for i in range(8):
        for j in range(2):
            c = colours[(i + j * 3) % 5]
            b += f'<rect x="{x + 70 + i * 41}" y="{y - 24 + j * 34}" width="41" height="34" fill="{c}" stroke="#3a2a20" stroke-width="1.5"/>'
    b += f'<path d="M{x + 70} {y + 44} Q{x + 240} {y + 60} {x + 400} {y + 44} L{x + 400} {y + 70} Q{x + 240} {y + 84} {x + 70} {y + 70} Z" fill="#8a3a2e"/>'
    b += f'<ellipse cx="{x + 36}" cy="{y - 18}" rx="46" ry="22" fill="#f4efe4" stroke="#c8bfa8" stroke-width="2"/>'
    b += f'<rect x="{x}" y="{y + 36}" width="400" height="14" fill="#3a2a20"/>'
    return b


def lamp(cx, by, lit=True):
    b = shadow(cx, by + 4, 40, 7, 0.4)
    b += f'<ellipse cx="{cx}" cy="{by - 6}" rx="30" ry="9" fill="url(#brass)"/>'
    b += f'<path d="M{cx - 24} {by - 10} Q{cx - 30} {by - 40} {cx - 12} {by - 56} H{cx + 12} Q{cx + 30} {by - 40} {cx + 24} {by - 10} Z" fill="url(#brass)" stroke="#6e4e18" stroke-width="2"/>'
    b += f'<path d="M{cx - 16} {by - 56} Q{cx - 26} {by - 90} {cx - 10} {by - 122} H{cx + 10} Q{cx + 26} {by - 90} {cx + 16} {by - 56} Z" fill="#fff4d0" fill-opacity="0.55" stroke="#e8d8a8" stroke-width="2"/>'
    if lit:
        b += f'<ellipse cx="{cx}" cy="{by - 80}" rx="7" ry="14" fill="#ffcf60"/><ellipse cx="{cx}" cy="{by - 84}" rx="3" ry="7" fill="#fffbe8"/>'
        b += f'<circle cx="{cx}" cy="{by - 80}" r="60" fill="#ffcf60" fill-opacity="0.18"/>'
    return b


def bedside_table(x, y, w=130, h=130, drawer_open=False):
    b = shadow(x + w / 2, y + h + 4, w * 0.62, 10, 0.45)
    b += f'<rect x="{x}" y="{y}" width="{w}" height="14" rx="3" fill="#8a5a34"/>'
    b += f'<rect x="{x + 6}" y="{y + 14}" width="{w - 12}" height="{h - 14}" fill="url(#caseWood)"/>'
    b += f'<rect x="{x + 6}" y="{y + h - 6}" width="{w - 12}" height="6" fill="#3a2214"/>'
    if not drawer_open:
        b += f'<rect x="{x + 16}" y="{y + 26}" width="{w - 32}" height="{h * 0.34}" rx="3" fill="#7a4c2c" stroke="#3a2214" stroke-width="2"/>'
        b += f'<circle cx="{x + w / 2}" cy="{y + 26 + h * 0.17}" r="6" fill="url(#brass)"/>'
    b += f'<rect x="{x + 16}" y="{y + 40 + h * 0.34}" width="{w - 32}" height="{h * 0.34}" rx="3" fill="#6a4024" stroke="#3a2214" stroke-width="2"/>'
    return b


def rocking_horse(x, y):
    b = shadow(x + 70, y + 112, 80, 8, 0.4)
    b += f'<path d="M{x} {y + 96} Q{x + 70} {y + 130} {x + 140} {y + 96}" stroke="#8a3a2a" stroke-width="10" fill="none" stroke-linecap="round"/>'
    b += f'<path d="M{x + 30} {y + 98} L{x + 44} {y + 50} M{x + 110} {y + 98} L{x + 96} {y + 50}" stroke="#d8c8a8" stroke-width="7"/>'
    b += f'<ellipse cx="{x + 70}" cy="{y + 50}" rx="44" ry="18" fill="#d8c8a8"/>'
    b += f'<path d="M{x + 100} {y + 44} L{x + 118} {y + 4} L{x + 138} {y + 14} L{x + 124} {y + 48} Z" fill="#d8c8a8"/>'
    b += f'<path d="M{x + 112} {y + 6} Q{x + 100} {y + 24} {x + 104} {y + 44}" stroke="#6a4024" stroke-width="6" fill="none"/>'
    b += f'<path d="M{x + 26} {y + 44} q-16 6 -20 24" stroke="#6a4024" stroke-width="6" fill="none"/>'
    b += f'<circle cx="{x + 124}" cy="{y + 16}" r="2.5" fill="#2a2018"/><rect x="{x + 56}" y="{y + 34}" width="26" height="12" fill="#b04a3a"/>'
    return b


def scene1():
    defs, b = attic_shell(NIGHT + BRASS + CASE_DEFS + CROSS_DEFS + CLOTH)
    b += f'<rect width="1280" height="720" fill="url(#moon)"/>'
    b += round_window(640, 150, 62)
    b += poly([(600, 210), (680, 210), (760, 520), (520, 520)], "#dfe8ff", 'fill-opacity="0.05"')
    # the case with the cross, hung over the head of the bed
    b += wall_case(286, 230, 90, 120) + cross(331, 294, 70, "#c8945a", "#5a3418") + glass_door(286, 230, 90, 120)
    b += '<path d="M331 196 L331 210" stroke="#2a201a" stroke-width="3"/>'
    b += bed(210, 400)
    # Mochi's eyes in the dark under the bed
    b += '<ellipse cx="470" cy="500" rx="6" ry="4" fill="#e0d040"/><ellipse cx="490" cy="500" rx="6" ry="4" fill="#e0d040"/>'
    b += '<ellipse cx="470" cy="500" rx="1.5" ry="3.5" fill="#1a1a10"/><ellipse cx="490" cy="500" rx="1.5" ry="3.5" fill="#1a1a10"/>'
    # the bedside table with the oil lamp, the lamp's light on the wall
    b += f'<rect width="1280" height="720" fill="url(#lampGlow)"/>'
    b += bedside_table(650, 390)
    b += lamp(715, 390)
    # a rag rug, the rocking horse, hooks with a scarf, a stack of boxes under the right slope
    b += '<ellipse cx="640" cy="610" rx="230" ry="40" fill="#7a4a3a"/><ellipse cx="640" cy="610" rx="200" ry="32" fill="#9a6a4a"/><ellipse cx="640" cy="610" rx="160" ry="24" fill="#7a4a3a"/><ellipse cx="640" cy="610" rx="110" ry="15" fill="#a87a56"/>'
    b += rocking_horse(860, 400)
    b += '<rect x="880" y="300" width="120" height="10" rx="4" fill="#6a4228"/><circle cx="900" cy="305" r="5" fill="url(#brass)"/><circle cx="980" cy="305" r="5" fill="url(#brass)"/>'
    b += '<path d="M900 308 q-10 40 4 90 h18 q-10 -50 -6 -90 Z" fill="#4a6a9a"/><path d="M904 398 l-4 14 M912 398 l0 14 M920 398 l3 14" stroke="#4a6a9a" stroke-width="3"/>'
    b += shadow(1040, 514, 60, 8) + '<rect x="990" y="430" width="100" height="84" fill="#8a6a48" stroke="#4a3424" stroke-width="3"/><rect x="1000" y="380" width="76" height="52" fill="#9a7a56" stroke="#4a3424" stroke-width="3"/><path d="M990 452 H1090 M1000 400 H1076" stroke="#4a3424" stroke-width="2"/>'
    write("game8/scene1_bg", 1280, 720, with_defs(defs, b),
          note="The attic room: the bed under the slope with the glass case of the little cross above it, the bedside "
          "table with the oil lamp, Mochi's eyes under the bed, the round window with the moon. Arrows lead to the "
          "desk (right), the keeper's corner (left) and the stairs door (down).")


def scene1_bits():
    d = BRASS + CASE_DEFS + CROSS_DEFS
    b = wall_case(0, 26, 90, 120)
    b += '<path d="M9 38 L-26 30 L-26 150 L9 138 Z" fill="#bcd4e8" fill-opacity="0.3" stroke="#8a5a34" stroke-width="5"/>'
    write("game8/scene1_shrine", 120, 150, with_defs(d, f'<g transform="translate(28 -2)">{b}</g>'), note="The case over the bed with its glass door swung open.")
    b = '<rect x="6" y="0" width="118" height="40" fill="#2a1a10"/><rect x="0" y="36" width="130" height="34" rx="3" fill="#7a4c2c" stroke="#3a2214" stroke-width="2"/><circle cx="65" cy="53" r="6" fill="url(#brass)"/>'
    write("game8/scene1_bedside", 130, 70, with_defs(d, b), note="The bedside table's drawer pulled out.")


# ---- scene 2: the desk under the skylight ----------------------------------------------------

def scene2():
    defs, b = attic_shell(NIGHT + BRASS + CASE_DEFS + CLOTH + lin("desk", [(0, "#7a4c2c"), (1, "#4a2c18")]))
    # the skylight in the right slope, stars and snow
    b += poly([(760, 60), (1010, 150), (980, 330), (760, 250)], "#3a2a1e")
    b += poly([(775, 78), (995, 158), (968, 315), (775, 238)], "url(#night)")
    for x, y in [(820, 120), (880, 170), (930, 150), (850, 200), (950, 240), (800, 180)]:
        b += f'<circle cx="{x}" cy="{y}" r="2.2" fill="#ffffff"/>'
    b += poly([(775, 215), (968, 290), (968, 315), (775, 238)], "#e8eef8", 'fill-opacity="0.85"')
    b += '<path d="M885 118 L872 276" stroke="#3a2a1e" stroke-width="6"/>'
    defs += rad("skyLight", [(0, "#bcd0ff", 0.22), (1, "#bcd0ff", 0)], 860, 420, 320, user=True)
    b += '<rect width="1280" height="720" fill="url(#skyLight)"/>'
    # the writing desk
    b += shadow(640, 560, 330, 22, 0.5)
    b += '<rect x="330" y="360" width="620" height="26" rx="4" fill="#8a5a34"/><rect x="340" y="386" width="600" height="10" fill="#3a2214"/>'
    b += '<rect x="350" y="396" width="190" height="156" fill="url(#desk)" stroke="#2a1a10" stroke-width="3"/>'
    b += '<rect x="740" y="396" width="190" height="156" fill="url(#desk)" stroke="#2a1a10" stroke-width="3"/>'
    b += '<rect x="540" y="396" width="200" height="54" fill="#6a4024" stroke="#2a1a10" stroke-width="3"/>'
    b += '<rect x="604" y="408" width="72" height="30" rx="3" fill="url(#brass)" stroke="#6e4e18" stroke-width="2"/>'
    for i in range(3):
        for j in range(2):
            b += f'<rect x="{610 + i * 22}" y="{412 + j * 13}" width="16" height="9" rx="2" fill="#5a4218"/>'
    b += '<rect x="366" y="412" width="158" height="60" rx="3" fill="#6a4024" stroke="#2a1a10" stroke-width="2"/><circle cx="445" cy="442" r="6" fill="url(#brass)"/>'
    b += '<rect x="366" y="480" width="158" height="60" rx="3" fill="#6a4024" stroke="#2a1a10" stroke-width="2"/><circle cx="445" cy="510" r="6" fill="url(#brass)"/>'
    b += '<rect x="756" y="412" width="158" height="128" rx="3" fill="#6a4024" stroke="#2a1a10" stroke-width="2"/><circle cx="835" cy="476" r="6" fill="url(#brass)"/>'
    # on the desk: a pile of letters, an inkwell and pen, a brass desk clock, spectacles
    b += '<rect x="400" y="326" width="110" height="34" fill="#e8dcc0" transform="rotate(-4 455 343)"/><rect x="404" y="320" width="104" height="30" fill="#f2e8d0" transform="rotate(3 455 335)"/>'
    b += '<path d="M420 330 H490 M420 338 H480" stroke="#8a7a5a" stroke-width="2" transform="rotate(3 455 335)"/>'
    b += '<rect x="560" y="330" width="30" height="30" rx="4" fill="#1a2a3a"/><path d="M580 330 L612 286" stroke="#f4efe4" stroke-width="3"/><path d="M612 286 l6 -10" stroke="#3a2a1e" stroke-width="3"/>'
    b += shadow(820, 360, 40, 5) + '<rect x="790" y="292" width="60" height="68" rx="8" fill="url(#brass)" stroke="#6e4e18" stroke-width="3"/><circle cx="820" cy="322" r="22" fill="#f4efe4" stroke="#6e4e18" stroke-width="2"/><path d="M820 322 L820 306 M820 322 L832 328" stroke="#2a2018" stroke-width="3"/>'
    b += '<circle cx="690" cy="352" r="12" fill="none" stroke="#a08a5a" stroke-width="3"/><circle cx="720" cy="352" r="12" fill="none" stroke="#a08a5a" stroke-width="3"/><path d="M702 352 h6" stroke="#a08a5a" stroke-width="3"/>'
    # the chair pushed back
    b += shadow(640, 640, 110, 12, 0.4) + '<rect x="560" y="520" width="160" height="20" rx="5" fill="#6a4024"/><path d="M572 540 L566 640 M708 540 L714 640" stroke="#4a2c18" stroke-width="10"/>'
    b += '<rect x="572" y="430" width="136" height="90" rx="10" fill="none" stroke="#5a3820" stroke-width="10"/><path d="M606 440 V516 M640 440 V516 M674 440 V516" stroke="#5a3820" stroke-width="6"/>'
    # a shelf on the gable wall with books and a jar of pencils
    b += '<rect x="230" y="250" width="200" height="10" fill="#6a4228"/>'
    for i, c in enumerate(["#8a3a2e", "#3a5a7a", "#6a7a3a", "#7a5a2a", "#4a3a5a"]):
        b += f'<rect x="{240 + i * 24}" y="{196 + (i % 2) * 6}" width="20" height="{54 - (i % 2) * 6}" fill="{c}"/>'
    b += '<rect x="370" y="216" width="30" height="34" fill="#c8d8e0" fill-opacity="0.6"/><path d="M378 216 l-4 -20 M386 216 l2 -24 M394 216 l6 -18" stroke="#d8a040" stroke-width="3"/>'
    write("game8/scene2_bg", 1280, 720, with_defs(defs, b),
          note="The desk under the skylight: the middle drawer has a brass keypad; letters, ink, a desk clock, "
          "spectacles; a shelf of books. The arrow at the bottom left goes back.")


def scene2_bits():
    b = ('<rect x="0" y="0" width="200" height="70" fill="#1a1008"/><rect x="6" y="0" width="188" height="66" fill="#5a3820" stroke="#2a1a10" stroke-width="3"/>'
         '<rect x="18" y="8" width="164" height="40" fill="#2a1a10"/><rect x="0" y="54" width="200" height="40" rx="3" fill="#6a4024" stroke="#2a1a10" stroke-width="3"/>'
         '<rect x="64" y="62" width="72" height="26" rx="3" fill="url(#brass)" stroke="#6e4e18" stroke-width="2"/>')
    write("game8/scene2_drawer", 200, 94, with_defs(BRASS, b), note="The desk's middle drawer pulled out, the keypad on its front.")


# ---- scene 3: the keeper's corner -----------------------------------------------------------

def frame(x, y, w, h, t=22):
    b = f'<rect x="{x + 10}" y="{y + 12}" width="{w}" height="{h}" fill="#000" fill-opacity="0.35"/>'
    b += f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="url(#gilt)" stroke="#5a3e14" stroke-width="3"/>'
    b += f'<rect x="{x + t}" y="{y + t}" width="{w - 2 * t}" height="{h - 2 * t}" fill="#1a1410" stroke="#8a6424" stroke-width="3"/>'
    b += f'<path d="M{x + 6} {y + 6} H{x + w - 6}" stroke="#fff3c0" stroke-opacity="0.5" stroke-width="3"/>'
    return b


GILT = lin("gilt", [(0, "#e8c870"), (0.5, "#b88a38"), (1, "#7a5a20")], 0, 0, 1, 1)
START = {1: 1, 2: 3, 3: 0, 4: 2, 5: 2, 6: 3}  # the squares' start steps (quarter turns); piece 5 is missing


def pieces_in_frame(ox, oy, scale, skip=5):
    """The squares as they hang at the start, drawn plainly for the hint pages: sky half and grass
    half, turned as the puzzle turns them; square 5 is a gap."""
    b = ""
    for n in range(1, 7):
        col, row = (n - 1) % 3, (n - 1) // 3
        x, y, s = ox + col * 130 * scale, oy + row * 130 * scale, 130 * scale
        if n == skip:
            b += f'<rect x="{x}" y="{y}" width="{s}" height="{s}" fill="#2a2018" stroke="#4a3a2a" stroke-width="2"/>'
            continue
        cx, cy = x + s / 2, y + s / 2
        sky = "#7ab8e8" if row == 0 else "#a8d0a0"
        g = (f'<rect x="{-s / 2}" y="{-s / 2}" width="{s}" height="{s}" fill="{sky}"/>'
             f'<rect x="{-s / 2}" y="{s / 6}" width="{s}" height="{s / 3}" fill="#5a9040"/>'
             f'<circle cx="{-s / 4}" cy="{-s / 4}" r="{s / 8}" fill="#fff2b0"/>'
             f'<rect x="{-s / 2}" y="{-s / 2}" width="{s}" height="{s}" fill="none" stroke="#f4efe4" stroke-width="2"/>')
        b += f'<g transform="translate({cx} {cy}) rotate({-START[n] * 90})">{g}</g>'
    return b


def scene3():
    defs, b = attic_shell(NIGHT + BRASS + CASE_DEFS + GILT + PHOTO_DEFS + lin("blanket", [(0, "#6a6e78"), (1, "#44474f")]) +
                             lin("coat", [(0, "#2f6050"), (1, "#1a3a30")], 0, 0, 1, 0))
    defs += rad("corner", [(0, "#ffcf80", 0.3), (1, "#ffcf80", 0)], 500, 420, 420, user=True)
    b += '<rect width="1280" height="720" fill="url(#corner)"/>'
    # the framed photograph (the squares turned, one gone) on the gable wall
    b += frame(420, 170, 250, 180, 20)
    b += '<path d="M545 150 L470 172 M545 150 L620 172" stroke="#2a201a" stroke-width="2"/><circle cx="545" cy="150" r="4" fill="url(#brass)"/>'
    # the keeper's armchair with a folded grey blanket, a little table with an oil can and a spring
    b += shadow(300, 548, 150, 16, 0.5)
    b += '<path d="M190 320 Q200 280 300 280 Q400 280 410 320 L420 470 H180 Z" fill="#5a3a3a"/><rect x="170" y="430" width="260" height="70" rx="18" fill="#6a4444"/>'
    b += '<rect x="160" y="380" width="50" height="120" rx="20" fill="#5a3a3a"/><rect x="390" y="380" width="50" height="120" rx="20" fill="#5a3a3a"/>'
    b += '<path d="M196 520 v30 M404 520 v30" stroke="#2a1a10" stroke-width="12"/>'
    b += '<rect x="250" y="410" width="110" height="34" rx="6" fill="url(#blanket)"/><path d="M256 424 H354" stroke="#3a3c44" stroke-width="2"/>'
    b += shadow(760, 530, 60, 8) + '<rect x="700" y="430" width="120" height="12" rx="3" fill="#7a4c2c"/><path d="M716 442 L710 530 M804 442 L810 530" stroke="#4a2c18" stroke-width="8"/>'
    b += '<path d="M730 430 L736 392 H764 L770 430 Z" fill="#8a8e96" stroke="#44474f" stroke-width="2"/><path d="M764 396 L800 372" stroke="#8a8e96" stroke-width="5"/>'
    b += '<path d="M790 430 q-14 -6 0 -12 q14 -6 0 -12 q-14 -6 0 -12 q14 -6 0 -12" stroke="#c8a050" stroke-width="4" fill="none"/>'
    # his deep green hooded coat and the ring of keys on a peg, the lantern hung beside
    b += '<rect x="860" y="236" width="60" height="10" rx="4" fill="#6a4228"/><circle cx="890" cy="241" r="5" fill="url(#brass)"/>'
    b += '<path d="M880 246 Q850 300 856 460 H930 Q936 300 900 246 Z" fill="url(#coat)"/><path d="M890 296 V450" stroke="#12281f" stroke-width="2"/>'
    b += '<path d="M866 252 Q890 226 914 252 Q922 290 890 304 Q858 290 866 252 Z" fill="#1f4638" stroke="#12281f" stroke-width="2"/>'
    b += '<path d="M874 258 Q890 246 906 258 Q908 282 890 290 Q872 282 874 258 Z" fill="#0e1e18"/>'
    b += '<circle cx="872" cy="330" r="16" fill="none" stroke="#c8a050" stroke-width="3"/><path d="M868 346 v16 M878 344 v14 l4 0" stroke="#c8a050" stroke-width="3"/>'
    b += '<path d="M970 240 V270" stroke="#2a2a30" stroke-width="3"/><rect x="954" y="270" width="32" height="46" rx="5" fill="#3a3c44" stroke="#1a1a20" stroke-width="3"/><rect x="960" y="278" width="20" height="30" fill="#6a6048"/>'
    # a calendar with the days crossed off
    b += '<rect x="730" y="230" width="80" height="100" fill="#f2e8d0" stroke="#8a7a5a" stroke-width="2"/><rect x="730" y="230" width="80" height="20" fill="#b04a3a"/>'
    for i in range(4):
        for j in range(5):
            if i * 5 + j < 17:
                xx, yy = 738 + j * 15, 258 + i * 17
                b += f'<path d="M{xx} {yy} l9 9 M{xx + 9} {yy} l-9 9" stroke="#6a5a4a" stroke-width="1.5"/>'
    write("game8/scene3_bg", 1280, 720, with_defs(defs, b),
          note="The keeper's corner: his armchair with a folded blanket, the oil can and a spring, his deep green hooded coat, keys "
          "and lantern on the peg, a calendar, and the framed summer photograph with its squares turned and one "
          "missing. The arrow at the bottom left goes back.")


def wall_digits(x, y, s):
    """5 9 2 7 scratched pale into the dark plaster, each stroke with a shadow under it."""
    b = ""
    for i, ch in enumerate("5927"):
        b += digit(ch, x + i * s * 0.9 + 2, y + 3, s * 0.6, s, "#0e0a06", s * 0.12)
        b += digit(ch, x + i * s * 0.9, y, s * 0.6, s, "#e8dcc0", s * 0.12)
    return b


def scene3_bits():
    d = GILT + PHOTO_DEFS + BRASS
    b = '<rect x="0" y="0" width="250" height="180" fill="#33271f"/><rect x="0" y="0" width="250" height="180" fill="#000" fill-opacity="0.25"/>'
    b += wall_digits(40, 60, 56)
    b += '<path d="M0 0 L-70 24 L-70 196 L0 180 Z" fill="url(#gilt)" stroke="#5a3e14" stroke-width="3"/>'
    b += '<path d="M-6 14 L-62 32 L-62 186 L-6 172 Z" fill="#5a8ab0"/>'
    write("game8/scene3_frame", 330, 200, with_defs(d, f'<g transform="translate(80 0)">{b}</g>'),
          note="The photograph swung open on its hinge; four digits scratched in the plaster behind: 5 9 2 7.")


# ---- scene 4: the last door at the top of the stairs ----------------------------------------

def door_face(x, y, w, h):
    b = f'<rect x="{x - 20}" y="{y - 24}" width="{w + 40}" height="{h + 24}" fill="#3a2a1e" stroke="#1a120c" stroke-width="4"/>'
    b += f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="url(#doorWood)" stroke="#1a120c" stroke-width="4"/>'
    for i in range(1, 5):
        b += f'<path d="M{x + i * w / 5} {y + 6} V{y + h - 6}" stroke="#2a1a10" stroke-opacity="0.6" stroke-width="3"/>'
    for yy in (y + h * 0.18, y + h * 0.82):
        b += f'<rect x="{x - 4}" y="{yy - 9}" width="{w + 8}" height="18" fill="#2a2a30"/>'
        for i in range(5):
            b += f'<circle cx="{x + 14 + i * (w - 28) / 4:.0f}" cy="{yy}" r="4" fill="#6a6e78"/>'
    return b


def cross_hollow(cx, cy, s):
    a = s * 0.14
    return (f'<path d="M{cx - a} {cy - s * 0.55} h{2 * a} v{s * 0.32} h{s * 0.3} v{2 * a} h-{s * 0.3} v{s * 0.68} '
            f'h-{2 * a} v-{s * 0.68} h-{s * 0.3} v-{2 * a} h{s * 0.3} Z" fill="#120c08" stroke="#c8a050" stroke-width="{s * 0.03:.1f}"/>')


def clock_lock(cx, cy, r):
    b = f'<circle cx="{cx}" cy="{cy}" r="{r * 1.12}" fill="url(#brass)" stroke="#6e4e18" stroke-width="{r * 0.05:.1f}"/>'
    b += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#f2ead4" stroke="#8a6424" stroke-width="{r * 0.03:.1f}"/>'
    for i in range(12):
        a = math.radians(i * 30)
        b += f'<path d="M{cx + math.sin(a) * r * 0.8:.1f} {cy - math.cos(a) * r * 0.8:.1f} L{cx + math.sin(a) * r * 0.92:.1f} {cy - math.cos(a) * r * 0.92:.1f}" stroke="#3a2a1e" stroke-width="{r * (0.08 if i % 3 == 0 else 0.04):.1f}"/>'
    # stopped at twenty to eight, like every clock in the house: the hour hand two thirds of the way to eight
    for turn, length in ((240, 0.62), (230, 0.4)):
        a = math.radians(turn)
        b += f'<path d="M{cx} {cy} L{cx + math.sin(a) * r * length:.1f} {cy - math.cos(a) * r * length:.1f}" stroke="#2a2018" stroke-width="{r * 0.06:.1f}" stroke-linecap="round"/>'
    b += f'<rect x="{cx - r * 0.1}" y="{cy + r * 0.3}" width="{r * 0.2}" height="{r * 0.2}" fill="#1a120c"/>'
    b += f'<circle cx="{cx}" cy="{cy}" r="{r * 0.07:.1f}" fill="#8a6424"/>'
    return b


# The placed cross is one picture (260 x 300, the cross at DOOR_CROSS_Y with size DOOR_CROSS), drawn
# with its top at y 77 in the door's close-up and at 90 x 104 centred on (700, 266) in the room; each
# hollow is cut where that picture puts the cross, so the cross fills it. In the close-up the cross
# ends above the clock lock's brass ring (y 385), leaving no dark sliver of the hollow between them.
DOOR_CROSS = 225
DOOR_CROSS_Y = 130
DOOR_CROSS_TOP = 77
ROOM_CROSS_SCALE = 104 / 300
ROOM_CROSS_TOP = 266 - 104 / 2

DOOR_DEFS = lin("doorWood", [(0, "#5a3e2a"), (0.5, "#6e4c32"), (1, "#4a3222")], 0, 0, 1, 0)


def stairwell():
    back, front = (188, 427, 540), (-18, 331, 650)  # (left x, right x, y) of the hole's far and near edge
    b = poly([(back[0], back[2]), (back[1], back[2]), (front[1], front[2]), (front[0], front[2])], "#0c0806")
    for i in range(6):  # each tread lower and nearer than the last, so less of the lamp reaches it
        t = (i + 0.6) / 6.5
        y = back[2] + (front[2] - back[2]) * t
        xl = back[0] + (front[0] - back[0]) * t
        xr = back[1] + (front[1] - back[1]) * t - 26
        b += f'<rect x="{xl:.0f}" y="{y - 4:.0f}" width="{xr - xl:.0f}" height="9" fill="#6a4c36" fill-opacity="{0.85 - i * 0.12:.2f}"/>'
        b += f'<rect x="{xl:.0f}" y="{y + 5:.0f}" width="{xr - xl:.0f}" height="5" fill="#000" fill-opacity="0.35"/>'
    b += poly([(back[1], back[2]), (front[1], front[2]), (front[1] - 18, front[2]), (back[1] - 10, back[2])], "#2a1c14")
    b += f'<path d="M{back[0]} {back[2]} H{back[1]} L{front[1]} {front[2]}" stroke="#3a2a1e" stroke-width="5" fill="none"/>'
    # the banister: posts at the corners and balusters between, taller as they come nearer
    posts = [(back[0] + 6, back[2], 96), (back[1], back[2], 96), (front[1], front[2], 132)]
    for (x0, y0, h0), (x1, y1, h1) in zip(posts, posts[1:]):
        for k in range(1, 6):
            f = k / 6
            x, y, h = x0 + (x1 - x0) * f, y0 + (y1 - y0) * f, h0 + (h1 - h0) * f
            b += f'<path d="M{x:.0f} {y:.0f} V{y - h:.0f}" stroke="#5a3820" stroke-width="{6 + 2 * f * (h1 > h0):.0f}"/>'
        b += f'<path d="M{x0} {y0 - h0} L{x1} {y1 - h1}" stroke="#7a4c2c" stroke-width="{12 if h1 == h0 else 15}" stroke-linecap="round"/>'
    for x, y, h in posts:
        w = 12 if h < 120 else 16
        b += shadow(x + 8, y + 2, w, 4, 0.4)
        b += f'<rect x="{x - w / 2}" y="{y - h - 4}" width="{w}" height="{h + 4}" fill="#6a4228" stroke="#2a1a10" stroke-width="2"/>'
        b += f'<circle cx="{x}" cy="{y - h - 8}" r="{w * 0.75:.0f}" fill="#8a5a34" stroke="#2a1a10" stroke-width="2"/>'
    return b


def scene4():
    defs, b = attic_shell(NIGHT + BRASS + DOOR_DEFS + CROSS_DEFS)
    defs += rad("doorLight", [(0, "#ffcf80", 0.28), (1, "#ffcf80", 0)], 700, 360, 380, user=True)
    # the stairwell going down through the floor on the left, cut in the floor's perspective, its
    # treads fading into the dark below and a banister round its two open sides
    b += stairwell()
    # the eighth door
    b += '<rect width="1280" height="720" fill="url(#doorLight)"/>'
    b += door_face(600, 150, 200, 370)
    b += cross_hollow(700, round(ROOM_CROSS_TOP + DOOR_CROSS_Y * ROOM_CROSS_SCALE, 1), round(DOOR_CROSS * ROOM_CROSS_SCALE, 1))
    b += clock_lock(700, 408, 44)
    b += '<rect x="766" y="330" width="18" height="50" rx="4" fill="url(#brass)" stroke="#6e4e18" stroke-width="2"/>'
    b += shadow(700, 530, 150, 10, 0.5)
    # a small stool and a candle on it, a picture of a ship, the keeper's lantern on the floor
    b += shadow(930, 520, 50, 7) + '<rect x="890" y="450" width="80" height="12" rx="3" fill="#7a4c2c"/><path d="M900 462 L896 520 M960 462 L964 520" stroke="#4a2c18" stroke-width="7"/>'
    b += '<rect x="920" y="412" width="16" height="38" fill="#f4efe4"/><ellipse cx="928" cy="404" rx="5" ry="10" fill="#ffcf60"/><circle cx="928" cy="404" r="30" fill="#ffcf60" fill-opacity="0.15"/>'
    b += '<rect x="880" y="240" width="120" height="90" fill="#5a3e2a" stroke="#2a1a10" stroke-width="4"/><rect x="892" y="252" width="96" height="66" fill="#8ab0c8"/>'
    b += '<path d="M900 300 Q940 312 980 300 L972 314 H908 Z" fill="#6a3e22"/><path d="M940 300 V262 M940 262 L962 294 H940 M940 268 L922 294 H940" stroke="#f4efe4" stroke-width="2" fill="#f4efe4"/>'
    b += shadow(520, 522, 30, 5) + '<rect x="500" y="470" width="40" height="50" rx="6" fill="#3a3c44" stroke="#1a1a20" stroke-width="3"/><path d="M506 470 Q520 450 534 470" stroke="#1a1a20" stroke-width="3" fill="none"/><rect x="508" y="480" width="24" height="32" fill="#6a6048"/>'
    write("game8/scene4_bg", 1280, 720, with_defs(defs, b),
          note="The top of the stairs and the eighth door: a cross-shaped hollow in its middle, a clock-face lock "
          "below it. The stairwell drops away on the left; a candle on a stool, a ship picture, the keeper's "
          "lantern on the floor. The arrow at the bottom left goes back.")


def scene4_bits():
    d = lin("dawn", [(0, "#ffd9a0"), (1, "#fff6e0")]) + DOOR_DEFS
    b = '<rect x="0" y="0" width="200" height="370" fill="url(#dawn)"/>'
    b += '<rect x="0" y="0" width="200" height="370" fill="#ffffff" fill-opacity="0.25"/>'
    b += '<path d="M0 0 L-46 22 L-46 360 L0 370 Z" fill="url(#doorWood)" stroke="#1a120c" stroke-width="4"/>'
    b += '<path d="M20 370 L60 300 H140 L180 370 Z" fill="#e8c890" fill-opacity="0.6"/>'
    write("game8/scene4_doorOpen", 250, 370, with_defs(d, f'<g transform="translate(50 0)">{b}</g>'), note="The eighth door open: light on the stairs beyond.")


# ---- close-ups -----------------------------------------------------------------------------

def s1_guizi1():
    defs = BRASS + CASE_DEFS + lin("wall", [(0, "#4a3a30"), (1, "#2e241c")]) + lin("fl", [(0, "#4a3428"), (1, "#2a1c14")])
    defs += rad("glow", [(0, "#ffcf80", 0.45), (1, "#ffcf80", 0)], 860, 160, 520, user=True)
    b = '<rect width="1280" height="470" fill="url(#wall)"/><rect y="470" width="1280" height="250" fill="url(#fl)"/>'
    b += '<path d="M0 560 H1280 M0 640 H1280" stroke="#1e140e" stroke-width="3" stroke-opacity="0.6"/>'
    # the bed's side and the dark beneath it, left
    b += '<rect x="80" y="250" width="520" height="120" rx="12" fill="#8a3a2e"/>'
    colours = ["#b04a3a", "#d8b060", "#4a7a8a", "#8a5a8a", "#6a9a5a"]
    for i in range(10):
        b += f'<rect x="{80 + i * 52}" y="236" width="52" height="50" fill="{colours[i % 5]}" stroke="#3a2a20" stroke-width="2"/>'
    b += '<rect x="80" y="370" width="520" height="26" fill="#3a2a20"/>'
    b += '<rect x="80" y="396" width="520" height="190" fill="#0a0604"/>'
    b += '<path d="M70 240 V600 M610 240 V600" stroke="#2a2a30" stroke-width="16"/>'
    b += '<ellipse cx="340" cy="596" rx="280" ry="14" fill="#000" fill-opacity="0.5"/>'
    # the bedside table, right, the lamp on it
    b += '<rect width="1280" height="720" fill="url(#glow)"/>'
    b += shadow(860, 640, 210, 20, 0.5)
    b += '<rect x="670" y="250" width="380" height="30" rx="6" fill="#8a5a34"/><rect x="690" y="280" width="340" height="350" fill="url(#caseWood)" stroke="#2a1a10" stroke-width="4"/>'
    b += '<rect x="716" y="470" width="288" height="130" rx="6" fill="#6a4024" stroke="#2a1a10" stroke-width="3"/><circle cx="860" cy="535" r="12" fill="url(#brass)"/>'
    b += lamp(930, 252)
    b += '<rect x="730" y="226" width="110" height="26" rx="3" fill="#e8dcc0"/><rect x="736" y="214" width="100" height="14" rx="2" fill="#8a3a2e"/>'
    write("game8/s1_guizi1_bg", 1280, 720, with_defs(defs, b),
          note="Close-up of the bedside table (its top drawer, the lamp, two books) and the dark under the bed, where "
          "Mochi lies.")
    b = ('<rect x="0" y="0" width="288" height="130" rx="6" fill="#7a4c2c" stroke="#2a1a10" stroke-width="3"/>'
         '<rect x="12" y="12" width="264" height="106" rx="4" fill="none" stroke="#5a3820" stroke-width="3"/><circle cx="144" cy="65" r="13" fill="url(#brass)"/>'
         '<path d="M20 16 H268" stroke="#c8905a" stroke-opacity="0.5" stroke-width="3"/>')
    write("game8/s1_guizi1_drawer", 288, 130, with_defs(BRASS, b), note="The bedside table's top drawer, shut.")
    b = ('<rect x="0" y="40" width="320" height="110" fill="#1e120a"/><path d="M0 40 L-0 40 L30 0 H290 L320 40 Z" fill="#5a3820"/>'
         '<rect x="30" y="8" width="260" height="40" fill="#2a1a10"/><rect x="0" y="110" width="320" height="60" rx="4" fill="#7a4c2c" stroke="#2a1a10" stroke-width="3"/>'
         '<circle cx="160" cy="140" r="12" fill="url(#brass)"/>')
    write("game8/s1_guizi1_drawerOpen", 320, 170, with_defs(BRASS, b), note="The bedside table's top drawer pulled out.")
    cat = cat_asleep()
    write("game8/s1_guizi1_catAsleep", 300, 170, cat, note="Mochi asleep under the bed, something flat under her paws.")
    cat = ('<ellipse cx="100" cy="196" rx="80" ry="12" fill="#000" fill-opacity="0.4"/>'
           '<path d="M50 190 Q40 110 100 100 Q160 110 150 190 Z" fill="#1e1e24"/><circle cx="100" cy="76" r="40" fill="#1e1e24"/>'
           '<polygon points="70,56 74,16 96,46" fill="#1e1e24"/><polygon points="130,56 126,16 104,46" fill="#1e1e24"/>'
           '<polygon points="76,52 78,30 90,46" fill="#6a3a4a"/><polygon points="124,52 122,30 110,46" fill="#6a3a4a"/>'
           '<ellipse cx="84" cy="76" rx="9" ry="10" fill="#e0d040"/><ellipse cx="116" cy="76" rx="9" ry="10" fill="#e0d040"/>'
           '<ellipse cx="84" cy="76" rx="3" ry="8" fill="#1a1a10"/><ellipse cx="116" cy="76" rx="3" ry="8" fill="#1a1a10"/>'
           '<ellipse cx="100" cy="150" rx="22" ry="34" fill="#f4f0e8"/><path d="M96 90 l4 4 l4 -4" fill="#c87a8a"/>'
           '<path d="M150 184 Q196 176 184 120" stroke="#1e1e24" stroke-width="14" fill="none" stroke-linecap="round"/>'
           '<path d="M70 96 L40 90 M70 100 L40 104 M130 96 L160 90 M130 100 L160 104" stroke="#8a8a98" stroke-width="1.5"/>')
    write("game8/s1_guizi1_catAwake", 200, 210, cat, note="Mochi awake and sitting up beside the spot where she lay.")


def cat_asleep():
    """Mochi asleep on her side, curled nose to tail, 300 x 170."""
    return ('<ellipse cx="150" cy="150" rx="130" ry="16" fill="#000" fill-opacity="0.4"/>'
            '<path d="M40 140 Q40 70 130 64 Q220 60 240 120 Q250 150 200 150 H60 Q40 150 40 140 Z" fill="#1e1e24"/>'
            '<circle cx="232" cy="104" r="38" fill="#1e1e24"/><polygon points="206,80 212,44 232,70" fill="#1e1e24"/><polygon points="258,80 254,44 236,70" fill="#1e1e24"/>'
            '<polygon points="212,76 214,56 226,70" fill="#6a3a4a"/><polygon points="252,76 250,56 240,70" fill="#6a3a4a"/>'
            '<path d="M216 106 q8 -6 14 0 M236 106 q8 -6 14 0" stroke="#e0d040" stroke-width="3" fill="none"/>'
            '<ellipse cx="232" cy="124" rx="16" ry="12" fill="#f4f0e8"/><path d="M228 118 l4 3 l4 -3" fill="#c87a8a"/>'
            '<path d="M60 142 Q20 140 28 104" stroke="#1e1e24" stroke-width="14" fill="none" stroke-linecap="round"/>'
            '<path d="M90 80 Q130 70 170 84" stroke="#4a4a58" stroke-width="4" fill="none"/>')


PLATE = lin("plate", [(0, "#6a4228"), (1, "#4a2c18")])


def plate_body():
    b = '<rect x="0" y="0" width="520" height="460" rx="24" fill="url(#plate)" stroke="#2a1a10" stroke-width="6"/>'
    b += '<rect x="20" y="20" width="480" height="420" rx="16" fill="none" stroke="#c8a050" stroke-width="3"/>'
    for k, yy in enumerate([380, 280, 180, 80]):  # the four lines of the stave, bottom to top
        b += f'<rect x="40" y="{yy - 3}" width="440" height="6" fill="#e8c870"/>'
    for x in (95, 205, 315, 425):  # the four slots the pegs run in
        b += f'<rect x="{x - 12}" y="56" width="24" height="348" rx="12" fill="#1a0e06" stroke="#8a6424" stroke-width="2"/>'
    for x, y in [(44, 44), (476, 44), (44, 416), (476, 416)]:
        b += f'<circle cx="{x}" cy="{y}" r="8" fill="url(#brass)"/>'
    return b


def stave_plate():
    d = PLATE + BRASS
    b = plate_body()
    write("game8/s1_guizi2_plate", 520, 460, with_defs(d, b), note="The case's little music mechanism: four slots across a four-line stave.")
    b = '<circle cx="32" cy="32" r="28" fill="#000" fill-opacity="0.35"/><circle cx="30" cy="30" r="26" fill="url(#brass)" stroke="#6e4e18" stroke-width="3"/>'
    b += '<ellipse cx="30" cy="30" rx="12" ry="9" fill="#2a1a10"/><path d="M40 30 V2" stroke="#2a1a10" stroke-width="5"/><path d="M18 18 Q24 10 34 10" stroke="#fff3c0" stroke-width="3" fill="none"/>'
    write("game8/s1_guizi2_peg", 64, 64, with_defs(BRASS, b), note="A peg of the music mechanism, shaped as a note.")


def s1_guizi2():
    defs = BRASS + CASE_DEFS + CROSS_DEFS + lin("wall", [(0, "#4a3a30"), (1, "#2e241c")])
    defs += rad("glow", [(0, "#ffcf80", 0.3), (1, "#ffcf80", 0)], 1000, 700, 700, user=True)
    b = '<rect width="1280" height="720" fill="url(#wall)"/>'
    for x in range(40, 1280, 90):
        b += f'<path d="M{x} 0 V720" stroke="#241a14" stroke-width="3" stroke-opacity="0.6"/>'
    b += '<rect width="1280" height="720" fill="url(#glow)"/>'
    b += '<rect y="640" width="1280" height="80" fill="#8a3a2e"/><path d="M0 640 H1280" stroke="#3a2a20" stroke-width="6"/>'
    # the case itself, large (the glass door is drawn by its own picture over it)
    b += '<path d="M310 40 V70" stroke="#2a201a" stroke-width="5"/>'
    b += f'<g transform="translate(160 80) scale(3.3)">{wall_case(0, 10, 90, 120)}</g>'
    write("game8/s1_guizi2_bg", 1280, 720, with_defs(defs, b),
          note="Close-up of the case over the bed: the little cross behind its glass door, and the music mechanism "
          "beside it whose four pegs open the door when they play the tune.")
    b = f'<g transform="scale(3.3) translate(0 -10)">{glass_door(0, 10, 90, 120)}</g>'
    b += '<rect x="262" y="190" width="24" height="60" rx="6" fill="url(#brass)" stroke="#6e4e18" stroke-width="3"/><circle cx="274" cy="228" r="6" fill="#2a1a10"/>'
    write("game8/s1_guizi2_shut", 300, 400, with_defs(BRASS + CASE_DEFS, b), note="The case's glass door, shut and latched.")
    b = '<path d="M40 36 L-60 10 L-60 420 L40 380 Z" fill="#bcd4e8" fill-opacity="0.3" stroke="#8a5a34" stroke-width="18"/>'
    b += '<path d="M-40 60 L10 340" stroke="#ffffff" stroke-opacity="0.35" stroke-width="8"/>'
    write("game8/s1_guizi2_open", 300, 400, with_defs(CASE_DEFS, f'<g transform="translate(60 0)">{b}</g>'), note="The case's glass door swung open.")
    b = plate_body()
    for i, k in enumerate([2, 0, 3, 1]):
        x, y = 95 + i * 110, 380 - k * 100
        b += f'<circle cx="{x + 2}" cy="{y + 2}" r="28" fill="#000" fill-opacity="0.35"/><circle cx="{x}" cy="{y}" r="26" fill="url(#brass)" stroke="#6e4e18" stroke-width="3"/>'
        b += f'<ellipse cx="{x}" cy="{y}" rx="12" ry="9" fill="#2a1a10"/><path d="M{x + 10} {y} V{y - 28}" stroke="#2a1a10" stroke-width="5"/>'
    write("game8/s1_guizi2_set", 520, 460, with_defs(PLATE + BRASS, b), note="The four pegs where the tune leaves them (the case is open).")


def s2_guizi1():
    defs = BRASS + lin("desk", [(0, "#7a4c2c"), (1, "#4a2c18")]) + lin("wall", [(0, "#3a2c24"), (1, "#2a1e18")])
    defs += rad("sky", [(0, "#bcd0ff", 0.25), (1, "#bcd0ff", 0)], 900, 0, 700, user=True)
    b = '<rect width="1280" height="720" fill="url(#wall)"/><rect width="1280" height="720" fill="url(#sky)"/>'
    b += '<rect x="60" y="120" width="1160" height="60" rx="8" fill="#8a5a34"/><rect x="80" y="180" width="1120" height="20" fill="#2a1a10"/>'
    b += '<rect x="100" y="200" width="1080" height="520" fill="url(#desk)" stroke="#2a1a10" stroke-width="5"/>'
    b += '<rect x="130" y="240" width="300" height="200" rx="6" fill="#6a4024" stroke="#2a1a10" stroke-width="4"/><circle cx="280" cy="340" r="12" fill="url(#brass)"/>'
    b += '<rect x="850" y="240" width="300" height="200" rx="6" fill="#6a4024" stroke="#2a1a10" stroke-width="4"/><circle cx="1000" cy="340" r="12" fill="url(#brass)"/>'
    b += '<rect x="130" y="470" width="300" height="200" rx="6" fill="#6a4024" stroke="#2a1a10" stroke-width="4"/><circle cx="280" cy="570" r="12" fill="url(#brass)"/>'
    b += '<rect x="850" y="470" width="300" height="200" rx="6" fill="#6a4024" stroke="#2a1a10" stroke-width="4"/><circle cx="1000" cy="570" r="12" fill="url(#brass)"/>'
    b += '<rect x="440" y="210" width="400" height="230" fill="#1a1008"/>'
    # the letters and the clock on the desk top edge
    b += '<rect x="160" y="84" width="220" height="40" fill="#f2e8d0" transform="rotate(-3 270 104)"/>'
    # the clock stands left of the free-tip button and below the item's name
    b += '<rect x="700" y="52" width="92" height="72" rx="10" fill="url(#brass)" stroke="#6e4e18" stroke-width="3"/><circle cx="746" cy="88" r="26" fill="#f4efe4"/><path d="M746 88 V69 M746 88 L760 95" stroke="#2a2018" stroke-width="4"/>'
    write("game8/s2_guizi1_bg", 1280, 720, with_defs(defs, b), note="Close-up of the desk: its middle drawer between the side drawers.")
    b = ('<rect x="0" y="0" width="400" height="230" rx="6" fill="#7a4c2c" stroke="#2a1a10" stroke-width="4"/>'
         '<rect x="16" y="16" width="368" height="198" rx="4" fill="none" stroke="#5a3820" stroke-width="3"/>'
         '<rect x="130" y="40" width="140" height="150" rx="10" fill="url(#brass)" stroke="#6e4e18" stroke-width="4"/>')
    for n, ch in enumerate("1234567890"):  # laid out as the keypad that opens: three rows of three, 0 below the middle
        i, j = (n % 3, n // 3) if n < 9 else (1, 3)
        x, y = 146 + i * 38, 54 + j * 33
        b += f'<rect x="{x}" y="{y}" width="32" height="26" rx="5" fill="#5a4218" stroke="#3a2a0e" stroke-width="2"/>'
        b += digit(ch, x + 11, y + 5, 10, 16, "#e8d8a8", 2.4)
    write("game8/s2_guizi1_shut", 400, 230, with_defs(BRASS, b), note="The desk's middle drawer, shut, a brass keypad on its front.")
    # the keys that come up are those of the drawer's brass pad: a brass housing, dark keys
    b = ('<rect width="420" height="560" rx="28" fill="url(#brass)" stroke="#6e4e18" stroke-width="8"/>'
         '<rect x="16" y="16" width="388" height="528" rx="20" fill="none" stroke="#fff2c0" stroke-width="3" opacity="0.5"/>'
         '<rect x="150" y="24" width="120" height="22" rx="11" fill="#3a2a0e"/><circle cx="180" cy="35" r="6" fill="#3f8f3a"/><circle cx="240" cy="35" r="6" fill="#c3423f"/>')
    write("game8/s2_guizi1_pad", 420, 560, with_defs(BRASS, b), note="The desk drawer's keypad come up close: its brass housing.")
    b = ('<rect x="3" y="7" width="104" height="90" rx="14" fill="#3a2a0e" opacity="0.5"/>'
         '<rect x="3" y="3" width="104" height="90" rx="14" fill="url(#keyFace)" stroke="#3a2a0e" stroke-width="4"/>'
         '<rect x="12" y="9" width="86" height="7" rx="3.5" fill="#f6dc8c" opacity="0.3"/>')
    write("game8/s2_guizi1_key", 110, 100, with_defs(lin("keyFace", [(0, "#6e5424"), (1, "#4a3812")]), b), note="One key of the desk drawer's keypad.")
    b = ('<rect x="0" y="0" width="440" height="300" fill="#120a04"/><path d="M0 0 L60 -40 H380 L440 0 Z" fill="#4a2c18"/>'
         '<rect x="30" y="20" width="380" height="180" fill="#2a1a10"/><rect x="30" y="20" width="380" height="180" fill="#c8a070" fill-opacity="0.08"/>'
         '<rect x="0" y="200" width="440" height="100" rx="6" fill="#7a4c2c" stroke="#2a1a10" stroke-width="4"/>'
         '<rect x="170" y="212" width="100" height="76" rx="8" fill="url(#brass)" stroke="#6e4e18" stroke-width="3"/>'
         '<rect x="60" y="60" width="130" height="90" fill="#e8dcc0" transform="rotate(-8 125 105)"/><path d="M76 80 H170 M76 96 H160 M76 112 H150" stroke="#8a7a5a" stroke-width="3" transform="rotate(-8 125 105)"/>')
    write("game8/s2_guizi1_open", 440, 340, with_defs(BRASS, f'<g transform="translate(0 40)">{b}</g>'), note="The desk's middle drawer pulled out: an old letter, and room for the key.")


def s3_guizi1():
    defs = GILT + PHOTO_DEFS + BRASS + lin("wall", [(0, "#4a3a30"), (1, "#2e241c")])
    defs += rad("glow", [(0, "#ffcf80", 0.3), (1, "#ffcf80", 0)], 300, 700, 700, user=True)
    b = '<rect width="1280" height="720" fill="url(#wall)"/>'
    for x in range(40, 1280, 90):
        b += f'<path d="M{x} 0 V720" stroke="#241a14" stroke-width="3" stroke-opacity="0.6"/>'
    b += '<rect width="1280" height="720" fill="url(#glow)"/>'
    b += '<path d="M640 30 L430 118 M640 30 L850 118" stroke="#2a201a" stroke-width="4"/><circle cx="640" cy="30" r="9" fill="url(#brass)"/>'
    b += frame(380, 110, 520, 380, 45)
    write("game8/s3_guizi1_bg", 1280, 720, with_defs(defs, b), note="Close-up of the framed photograph on the wall of the keeper's corner (the squares are their own pictures).")
    b = '<rect x="0" y="0" width="520" height="380" fill="#33271f"/><rect x="0" y="0" width="520" height="380" fill="#000" fill-opacity="0.3"/>'
    b += '<path d="M0 0 H520 V380 H0 Z" fill="none" stroke="#1a120c" stroke-width="6"/>'
    b += wall_digits(80, 130, 120)
    b += '<path d="M0 0 L-150 50 L-150 420 L0 380 Z" fill="url(#gilt)" stroke="#5a3e14" stroke-width="4"/>'
    b += '<path d="M-16 34 L-134 70 L-134 396 L-16 358 Z" fill="#5a8ab0"/><path d="M-16 260 L-134 300 L-134 396 L-16 358 Z" fill="#4a8030"/>'
    write("game8/s3_guizi1_open", 680, 430, with_defs(GILT, f'<g transform="translate(160 0)">{b}</g>'),
          note="The frame swung open once the photograph is whole; 5 9 2 7 scratched in the plaster behind.")




def s4_guizi20():
    defs = BRASS + DOOR_DEFS + CROSS_DEFS
    defs += rad("glow", [(0, "#ffcf80", 0.3), (1, "#ffcf80", 0)], 640, 300, 600, user=True)
    b = '<rect width="1280" height="720" fill="#2a1e16"/>'
    b += door_face(340, 20, 600, 720)
    b += '<rect width="1280" height="720" fill="url(#glow)"/>'
    b += cross_hollow(640, DOOR_CROSS_TOP + DOOR_CROSS_Y, DOOR_CROSS)
    b += clock_lock(640, 520, 120)
    b += '<rect x="880" y="360" width="36" height="110" rx="8" fill="url(#brass)" stroke="#6e4e18" stroke-width="3"/>'
    write("game8/s4_guizi20_bg", 1280, 720, with_defs(defs, b),
          note="Close-up of the eighth door: the cross-shaped hollow above, the clock-face lock with its winding "
          "hole below. Both must be filled.")
    write("game8/s4_guizi20_cross", 260, 300, with_defs(CROSS_DEFS, cross(130, DOOR_CROSS_Y, DOOR_CROSS)), note="The little cross set in the door's hollow.")
    write("game8/s4_guizi20_key", 240, 240, with_defs(BRASS, key(120, 110, 160, 180)), note="The winding key turned in the clock-face lock.")


def events():
    d = BRASS + CROSS_DEFS + CLOTH
    # the diary open: two cream pages, left for his words, right for his words and the tune
    b = '<rect x="14" y="20" width="1000" height="580" rx="24" fill="#000" fill-opacity="0.4"/>'
    b += '<rect x="0" y="0" width="1000" height="580" rx="24" fill="url(#cloth)" stroke="#14281c" stroke-width="6"/>'
    b += '<path d="M30 24 Q260 4 496 30 V560 Q260 540 30 556 Z" fill="#f2e8d0"/>'
    b += '<path d="M504 30 Q740 4 970 24 V556 Q740 540 504 560 Z" fill="#f4ecd8"/>'
    b += '<path d="M496 30 V560 M504 30 V560" stroke="#c8b890" stroke-width="3"/>'
    # the tune: a stave of four lines, a clef-like curl, four notes on lines 3, 1, 4, 2 (bottom = 1);
    # the right page's ruling stops above it, so no faint line runs between the stave's lines
    sx, sy = 570, 360
    for y in range(70, 540, 36):
        b += f'<path d="M60 {y} H470" stroke="#c8c0a8" stroke-opacity="0.5" stroke-width="1.5"/>'
        if y < sy - 60:
            b += f'<path d="M530 {y} H940" stroke="#c8c0a8" stroke-opacity="0.5" stroke-width="1.5"/>'
    for k in range(4):
        b += f'<rect x="{sx}" y="{sy + 120 - k * 40 - 1.5}" width="340" height="3" fill="#3a2a1e"/>'
    b += f'<path d="M{sx + 20} {sy + 140} q-16 -60 10 -100 q20 -26 4 -48 q-16 30 -4 90 q8 40 -18 56" stroke="#3a2a1e" stroke-width="4" fill="none"/>'
    for i, k in enumerate([2, 0, 3, 1]):
        x, y = sx + 100 + i * 62, sy + 120 - k * 40
        b += f'<ellipse cx="{x}" cy="{y}" rx="15" ry="11" fill="#2a1a10" transform="rotate(-20 {x} {y})"/><path d="M{x + 13} {y - 4} V{y - 70}" stroke="#2a1a10" stroke-width="4"/>'
    b += f'<path d="M{sx + 330} {sy} V{sy + 120} M{sx + 322} {sy} V{sy + 120}" stroke="#3a2a1e" stroke-width="3"/>'
    write("game8/riji_book", 1000, 580, with_defs(d, b), note="Grandpa's diary open large: his words on both pages, the tune on a four-line stave at the bottom right.")
    b = '<ellipse cx="220" cy="560" rx="160" ry="20" fill="#000" fill-opacity="0.35"/>' + cross(220, 290, 460)
    write("game8/shizijia_large", 440, 580, with_defs(d, b), note="The little cross held up close: dark wood, a brass disc at its middle.")
    # The cross is read on a cloth of its own: through a dimmed backdrop the door's cross-shaped
    # hollow and its clock stood behind it like a second cross.
    b = ('<defs>%s</defs>' % rad("rc", [(0, "#4a3424"), (0.7, "#261a12"), (1, "#140d08")], cx=0.35, cy=0.45, r=0.8)
         + '<rect width="1280" height="720" fill="url(#rc)"/>'
         + '<rect x="120" y="40" width="1040" height="640" rx="20" fill="none" stroke="#c9a35c" stroke-width="4" opacity="0.35"/>')
    write("game8/reading_bg", 1280, 720, b, note="The dark cloth the little cross is shown on, warm from the lamp.")


def items():
    write("item/L3_3_riji", 90, 90, with_defs(BRASS + CLOTH, diary_book(45, 45, 54)), note="Grandpa's diary: green cloth, a strap and a brass clasp.")
    write("item/L3_3_shizijia", 90, 90, with_defs(CROSS_DEFS, cross(45, 50, 76)), note="The little wooden cross from the case over the bed.")
    write("item/L8_key", 90, 90, with_defs(BRASS, key(45, 40, 70, 0)), note="The keeper's winding key, a brass butterfly bow.")
    body = (f'<g transform="scale({90 / 130})"><g transform="translate(-130 -130)">{photo()}</g></g>'
            '<rect x="2" y="2" width="86" height="86" fill="none" stroke="#f4efe4" stroke-width="4"/>')
    write("item/L8_photo", 90, 90, with_defs(PHOTO_DEFS, body), note="A square cut from a photograph: a black kitten on the grass.")


# ---- hint pages (set 8): what to do, drawn plainly -----------------------------------------

def hint(n, body, defs=""):
    b = '<rect x="0" y="0" width="440" height="440" rx="18" fill="#2c2430"/>' + body
    write(f"help/8/{n}", 440, 440, with_defs(BRASS + CROSS_DEFS + CLOTH + PHOTO_DEFS + CASE_DEFS + defs, b), note=f"Hint {n} of level 8.")


def ring(cx, cy, r):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#ffe066" fill-opacity="0.2"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="#ffd23f" stroke-width="6"/>')


def arrow(x1, y1, x2, y2):
    a = math.atan2(y2 - y1, x2 - x1)
    hx, hy = x2 - 22 * math.cos(a), y2 - 22 * math.sin(a)
    px, py = -math.sin(a) * 14, math.cos(a) * 14
    return (f'<path d="M{x1} {y1} L{hx:.1f} {hy:.1f}" stroke="#ffd23f" stroke-width="8" stroke-linecap="round"/>'
            + poly([(x2, y2), (hx + px, hy + py), (hx - px, hy - py)], "#ffd23f"))


def tap_hand(x, y):
    return (f'<g transform="translate({x} {y})"><path d="M0 0 V-44 q0 -10 10 -10 q10 0 10 10 V-12 q12 -6 20 2 q10 -4 16 4 q10 -2 12 8 V20 q0 26 -28 26 H12 q-18 0 -24 -20 L-18 0 q-4 -10 6 -14 Z" '
            f'fill="#f4d0aa" stroke="#6a4a2a" stroke-width="3"/></g>')


def hints():
    # 1: the bedside drawer, the diary inside
    b = '<rect x="90" y="130" width="260" height="250" fill="#6a4024" stroke="#2a1a10" stroke-width="5"/>'
    b += '<rect x="70" y="110" width="300" height="26" rx="5" fill="#8a5a34"/>'
    b += '<rect x="110" y="150" width="220" height="90" fill="#1e120a"/><rect x="90" y="210" width="260" height="60" rx="5" fill="#7a4c2c" stroke="#2a1a10" stroke-width="4"/>'
    b += diary_book(220, 180, 70) + ring(220, 180, 70) + arrow(220, 330, 220, 270)
    hint(1, b)
    # 2: the diary read: the tune, four notes on lines 3, 1, 4, 2 counted from the bottom
    b = '<rect x="40" y="90" width="360" height="260" rx="10" fill="#f4ecd8" stroke="#8a7a5a" stroke-width="4"/>'
    for k in range(4):
        b += f'<rect x="70" y="{290 - k * 50}" width="300" height="4" fill="#3a2a1e"/>'
    for i, k in enumerate([2, 0, 3, 1]):
        x, y = 120 + i * 70, 292 - k * 50
        b += f'<ellipse cx="{x}" cy="{y}" rx="18" ry="13" fill="#2a1a10"/><path d="M{x + 16} {y - 4} V{y - 70}" stroke="#2a1a10" stroke-width="5"/>'
        # the line each note stands on, counted from the bottom, in figures big enough for a phone
        b += digit(str(k + 1), x - 8, 310, 16, 28, "#b04a3a", 4)
    b += diary_book(380, 60, 50)
    hint(2, b)
    # 3: the pegs set to the tune
    b = '<rect x="60" y="60" width="320" height="320" rx="18" fill="#5a3820" stroke="#2a1a10" stroke-width="5"/>'
    for k in range(4):
        b += f'<rect x="80" y="{320 - k * 70}" width="280" height="5" fill="#e8c870"/>'
    for i, k in enumerate([2, 0, 3, 1]):
        x = 120 + i * 66
        b += f'<rect x="{x - 9}" y="90" width="18" height="250" rx="9" fill="#1a0e06"/>'
        b += f'<circle cx="{x}" cy="{322 - k * 70}" r="22" fill="url(#brass)" stroke="#6e4e18" stroke-width="3"/>'
    b += arrow(120, 380, 120, 350) + tap_hand(170, 410)
    hint(3, b)
    # 4: the cross into the cross-shaped hollow of the door
    b = '<rect x="150" y="40" width="240" height="380" fill="#5a3e2a" stroke="#1a120c" stroke-width="5"/>'
    b += cross_hollow(270, 170, 130) + cross(90, 170, 100) + arrow(130, 170, 205, 170) + ring(270, 170, 80)
    b += clock_lock(270, 330, 46)
    hint(4, b)
    # 5: Mochi asleep on the square under the bed, lit by the lamp: tap her
    b = '<rect x="20" y="120" width="400" height="240" fill="url(#underBed)"/><rect x="20" y="76" width="400" height="44" fill="#8a3a2e"/>'
    b += "".join(f'<rect x="{20 + i * 50}" y="64" width="50" height="30" fill="{c}" stroke="#3a2a20" stroke-width="2"/>'
                 for i, c in enumerate(["#b04a3a", "#d8b060", "#4a7a8a", "#8a5a8a", "#6a9a5a", "#b04a3a", "#d8b060", "#4a7a8a"]))
    b += '<rect x="196" y="300" width="76" height="50" fill="#7ab04a" stroke="#f4efe4" stroke-width="3" transform="rotate(-8 234 325)"/>'
    b += ring(216, 272, 118) + f'<g transform="translate(64 168) scale(1.05)">{cat_asleep()}</g>' + tap_hand(170, 332)
    hint(5, b, lin("underBed", [(0, "#140c08"), (1, "#4a3424")], 0, 0, 1, 0))
    # 6: the square into the frame's gap
    b = frame(40, 100, 360, 260, 30) + f'<g>{pieces_in_frame(70, 130, 300 / 390)}</g>'
    b += ring(220, 280, 60) + arrow(330, 420, 250, 320)
    b += '<g transform="translate(330 380) rotate(-12)"><rect x="-26" y="-26" width="52" height="52" fill="#f4efe4"/><rect x="-22" y="-22" width="44" height="44" fill="#7ab04a"/><circle cx="0" cy="-2" r="10" fill="#1e1e24"/></g>'
    hint(6, b, GILT)
    # 7: every square upright, sky at the top; behind the frame, 5 9 2 7
    b = frame(40, 40, 360, 260, 30) + f'<g transform="translate(70 70) scale({300 / 390})">{photo()}</g>'
    b += '<path d="M220 20 l-14 22 h28 Z" fill="#ffd23f"/><rect x="40" y="320" width="360" height="100" rx="8" fill="#33271f"/>'
    for i, ch in enumerate("5927"):
        b += digit(ch, 110 + i * 64, 334, 44, 72, "#f2e0b0", 8)
    hint(7, b, GILT)
    # 8: 5 9 2 7 on the desk drawer's keypad; the winding key inside
    b = '<rect x="110" y="40" width="220" height="300" rx="16" fill="url(#brass)" stroke="#6e4e18" stroke-width="5"/>'
    order = {"5": 1, "9": 2, "2": 3, "7": 4}
    for i, ch in enumerate("1234567890"[:9] + "0"):
        col, row = (i % 3, i // 3) if i < 9 else (1, 3)
        x, y = 132 + col * 62, 60 + row * 68
        hot = ch in order
        b += f'<rect x="{x}" y="{y}" width="52" height="56" rx="8" fill="{"#ffd23f" if hot else "#5a4218"}" stroke="#3a2a0e" stroke-width="3"/>'
        b += digit(ch, x + 14, y + 10, 24, 36, "#2a1a10" if hot else "#e8d8a8", 5)
    # the order to press them in, on a slip under the keypad, in figures big enough for a phone
    b += '<rect x="100" y="354" width="210" height="62" rx="8" fill="#f4efe4" stroke="#8a7a5a" stroke-width="3"/>'
    for i, ch in enumerate(sorted(order, key=order.get)):
        b += digit(ch, 116 + i * 48, 364, 28, 42, "#b04a3a", 6)
    b += key(360, 380, 90, -30)
    hint(8, b)
    # 9: the winding key into the clock-face lock under the cross
    b = '<rect x="110" y="20" width="240" height="400" fill="#5a3e2a" stroke="#1a120c" stroke-width="5"/>'
    b += cross(230, 130, 110) + clock_lock(230, 300, 70) + ring(230, 330, 40) + key(90, 380, 80, -60) + arrow(120, 360, 200, 335)
    hint(9, b)
    # 10: both in place: the door opens, through it to the morning
    b = '<rect x="120" y="40" width="200" height="360" fill="#fff0d0"/><path d="M120 40 L60 70 L60 390 L120 400 Z" fill="#5a3e2a" stroke="#1a120c" stroke-width="4"/>'
    b += '<circle cx="220" cy="170" r="40" fill="#ffd080"/><rect x="120" y="290" width="200" height="110" fill="#9ac070"/>'
    b += cross(90, 180, 60) + arrow(220, 420, 220, 330)
    hint(10, b)


# ---- the ending: the front door open on the garden at dawn ---------------------------------

def ending():
    d = (lin("sky", [(0, "#f4a070"), (0.5, "#ffd6a0"), (1, "#fff2d8")]) + lin("hall", [(0, "#4a3428"), (1, "#2a1c14")]) +
         lin("grass", [(0, "#8ab060"), (1, "#4a7a3a")]) + DOOR_DEFS + BRASS +
         rad("sun", [(0, "#fff6d0"), (0.4, "#ffe0a0", 0.8), (1, "#ffc080", 0)], 760, 330, 240, user=True) +
         rad("spill", [(0, "#ffe0a8", 0.55), (1, "#ffe0a8", 0)], 760, 600, 520, user=True))
    b = '<rect width="1280" height="720" fill="url(#hall)"/>'
    for x in range(0, 1280, 80):
        b += f'<path d="M{x} 0 V560" stroke="#20160f" stroke-opacity="0.6" stroke-width="3"/>'
    # the doorway and the garden beyond
    b += '<rect x="560" y="100" width="400" height="470" fill="url(#sky)"/>'
    b += '<rect x="560" y="100" width="400" height="470" fill="url(#sun)"/>'
    b += '<path d="M560 400 Q660 360 760 384 Q860 360 960 396 V570 H560 Z" fill="#7a9a70"/>'
    b += '<path d="M560 440 Q700 420 960 446 V570 H560 Z" fill="url(#grass)"/>'
    b += '<path d="M720 570 Q740 500 760 440 Q780 500 800 570 Z" fill="#d8c8a0"/>'
    for x, y, r in [(600, 420, 34), (930, 410, 40), (640, 400, 22)]:
        b += f'<circle cx="{x}" cy="{y}" r="{r}" fill="#4a6a3a"/><circle cx="{x - r * 0.3:.0f}" cy="{y - r * 0.3:.0f}" r="{r * 0.5:.0f}" fill="#6a8a4a"/>'
    for x, y, c in [(610, 470, "#f06a6a"), (650, 490, "#f0d060"), (900, 480, "#f0a0c0"), (930, 500, "#ffffff"), (880, 510, "#f06a6a")]:
        b += f'<circle cx="{x}" cy="{y}" r="6" fill="{c}"/>'
    b += '<path d="M560 100 H960 V570 H560 Z" fill="none" stroke="#2a1a10" stroke-width="14"/>'
    # the door itself swung wide into the hall
    b += '<path d="M560 100 L430 60 L430 620 L560 570 Z" fill="url(#doorWood)" stroke="#1a120c" stroke-width="5"/>'
    b += '<circle cx="456" cy="340" r="8" fill="url(#brass)"/>'
    # the morning light lying across the floor
    b += '<rect y="560" width="1280" height="160" fill="#3a2a1e"/><path d="M560 570 H960 L1180 720 H380 Z" fill="url(#spill)"/>'
    b += '<rect width="1280" height="720" fill="#ffb070" fill-opacity="0.06"/>'
    write("ending/bg", 1280, 720, with_defs(d, b),
          note="The ending: the front hall, its door standing wide open on the garden at dawn, the light lying across the floor.")
    # the keeper asleep in his chair by the door, the lantern out at his feet: the green hooded coat
    # and the long white beard of his portrait, his hands folded over his keys in his lap
    d2 = lin("coat", [(0, "#2f5d50"), (1, "#183329")]) + lin("skin", [(0, "#f1d3b3"), (1, "#c99c78")]) + BRASS
    k = '<ellipse cx="170" cy="390" rx="150" ry="18" fill="#000" fill-opacity="0.4"/>'
    k += '<path d="M40 120 Q50 80 150 80 Q250 80 260 120 L270 330 H30 Z" fill="#6a3a30"/><rect x="20" y="280" width="280" height="70" rx="18" fill="#7a4438"/>'
    k += '<path d="M44 350 v40 M276 350 v40" stroke="#2a1a10" stroke-width="12"/>'
    k += '<path d="M96 292 Q86 178 150 150 Q214 178 204 292 Z" fill="url(#coat)"/>'
    k += '<path d="M110 290 L96 370 H130 L146 300 Z M190 290 L204 370 H170 L154 300 Z" fill="#183329"/>'
    k += '<ellipse cx="112" cy="372" rx="20" ry="8" fill="#1a1410"/><ellipse cx="188" cy="372" rx="20" ry="8" fill="#1a1410"/>'
    k += '<path d="M104 176 Q100 84 150 80 Q200 84 196 176 Q176 160 150 160 Q124 160 104 176 Z" fill="url(#coat)"/>'
    k += '<ellipse cx="150" cy="130" rx="28" ry="32" fill="url(#skin)"/>'
    k += '<path d="M122 120 Q124 90 150 90 Q176 90 178 120 Q166 104 150 104 Q134 104 122 120 Z" fill="#183329"/>'
    k += '<path d="M132 118 q7 -5 14 0 M154 118 q7 -5 14 0" stroke="#eeeae2" stroke-width="5" fill="none" stroke-linecap="round"/>'
    k += '<path d="M134 128 q6 4 12 0 M154 128 q6 4 12 0" stroke="#3a2a2a" stroke-width="2.5" fill="none" stroke-linecap="round"/>'
    k += '<path d="M126 142 Q128 200 150 236 Q172 200 174 142 Q162 152 150 150 Q138 152 126 142 Z" fill="#eeeae2" stroke="#c8c2b6" stroke-width="1.5"/>'
    k += '<path d="M138 146 q6 -6 12 0 q6 -6 12 0" stroke="#ffffff" stroke-width="4" fill="none" stroke-linecap="round"/>'
    k += '<path d="M110 262 Q150 286 190 262" stroke="#183329" stroke-width="16" fill="none" stroke-linecap="round"/>'
    k += '<circle cx="150" cy="262" r="12" fill="none" stroke="#c8a050" stroke-width="3"/><path d="M146 274 v12 M154 272 v10" stroke="#c8a050" stroke-width="3"/>'
    k += '<path d="M260 330 q8 -12 16 0" stroke="#3a3c44" stroke-width="3" fill="none"/><path d="M252 338 L284 338 L278 328 L258 328 Z" fill="#3a3c44"/>'
    k += '<rect x="254" y="338" width="28" height="38" rx="3" fill="#4a4438" stroke="#1a1a20" stroke-width="3"/><rect x="250" y="374" width="36" height="7" rx="2" fill="#3a3c44"/>'
    write("ending/keeper", 320, 400, with_defs(d2, k), note="The keeper asleep in the chair by the door, in his green hooded coat and long white beard, hands folded over his keys, the lantern out at his feet.")
    c = ('<ellipse cx="80" cy="118" rx="70" ry="10" fill="#000" fill-opacity="0.3"/>'
         '<path d="M20 96 Q20 50 80 50 Q130 50 136 90 Q136 110 120 110 H36 Q20 110 20 96 Z" fill="#1e1e24"/>'
         '<path d="M36 108 v14 M58 110 v12 M104 110 v12 M124 106 v14" stroke="#1e1e24" stroke-width="10" stroke-linecap="round"/>'
         '<circle cx="140" cy="54" r="26" fill="#1e1e24"/><polygon points="124,40 126,12 142,32" fill="#1e1e24"/><polygon points="156,40 158,12 146,32" fill="#1e1e24"/>'
         '<ellipse cx="146" cy="54" rx="4" ry="5" fill="#e0d040"/><ellipse cx="140" cy="70" rx="11" ry="8" fill="#f4f0e8"/>'
         '<path d="M22 80 Q0 60 10 30" stroke="#1e1e24" stroke-width="10" fill="none" stroke-linecap="round"/>')
    write("ending/cat", 180, 130, c, note="Mochi walking out towards the garden, tail up.")
    b = ('<rect x="0" y="0" width="300" height="84" rx="42" fill="#2a1a10" fill-opacity="0.75" stroke="#e0b85a" stroke-width="4"/>'
         '<path d="M40 20 H92 V66 H40 Z" fill="#fff0d0"/><path d="M40 20 L26 26 V62 L40 66 Z" fill="#6e4c32"/>')
    write("ending/button", 300, 84, b, note="The button under the home screen's title that shows the ending again: a small open door.")
    b = '<rect x="0" y="0" width="260" height="70" rx="35" fill="#2a1a10" fill-opacity="0.8" stroke="#e0b85a" stroke-width="4"/>'
    write("ending/continue", 260, 70, b, note="The ending's continue button.")


def arrows():
    ring = '<circle cx="45" cy="45" r="40" fill="#000000" fill-opacity="0.35"/>'
    line = 'stroke="#ffffff" stroke-width="9" stroke-linecap="round" stroke-linejoin="round" fill="none"'
    write("game8/arrow_left", 90, 90, ring + f'<path d="M56 22 L30 45 L56 68" {line}/>', note="Turn to the wall on the left.")
    write("game8/arrow_down", 90, 90, ring + f'<path d="M22 34 L45 60 L68 34" {line}/>', note="Turn round, to the door at the top of the stairs.")


if __name__ == "__main__":
    arrows()
    for n in range(1, 7):
        photo_piece(n)
    scene1(); scene1_bits(); scene2(); scene2_bits(); scene3(); scene3_bits(); scene4(); scene4_bits()
    s1_guizi1(); stave_plate(); s1_guizi2(); s2_guizi1(); s3_guizi1(); s4_guizi20(); events(); items(); hints(); ending()
