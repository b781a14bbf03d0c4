#!/usr/bin/env python3
"""Draws the pictures of the puzzle templates under assets/puzzles/ as SVG files.

The tile, rotating and sliding-block puzzles cut one painting into pieces: every piece is the whole
painting seen through a viewBox, so the pieces always fit together. Only plain shapes and
gradients are used (the renderer reads no text, filters or clip paths). Run it from anywhere;
it rewrites the files next to itself.
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def write(rel, w, h, body, view=None):
    path = os.path.join(HERE, rel + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    vb = view or (0, 0, w, h)
    with open(path, "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%g %g %g %g">\n'
                % (w, h, vb[0], vb[1], vb[2], vb[3]))
        f.write(body)
        f.write("</svg>\n")


def lin(id_, stops, x2=0, y2=1):
    s = "".join('<stop offset="%g" stop-color="%s"/>' % (o, c) for o, c in stops)
    return ('<linearGradient id="%s" x1="0" y1="0" x2="%g" y2="%g">%s</linearGradient>' % (id_, x2, y2, s))


def rad(id_, stops):
    """Stops are (offset, colour) or (offset, colour, opacity)."""
    s = "".join('<stop offset="%g" stop-color="%s" stop-opacity="%g"/>' % (st[0], st[1], st[2] if len(st) > 2 else 1)
                for st in stops)
    return '<radialGradient id="%s" cx="0.5" cy="0.5" r="0.5">%s</radialGradient>' % (id_, s)


def star_points(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180.0 / n)
        pts.append("%.1f,%.1f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return " ".join(pts)


def frame_lines(w, h, tile):
    """Thin bevel lines so each piece reads as a wooden tile."""
    return ('<rect x="1" y="1" width="%d" height="%d" fill="none" stroke="#fff8e0" stroke-opacity="0.35" stroke-width="2"/>'
            % (w - 2, h - 2))


# ---------------------------------------------------------------- paintings

def night_house(W=440, H=440):
    """A cottage under the moon: the 4 x 4 swap puzzle."""
    d = "<defs>%s%s%s</defs>" % (
        lin("sky", [(0, "#0b1640"), (0.6, "#2a3f7a"), (1, "#6a6fa8")]),
        rad("moonGlow", [(0, "#fffbe0"), (0.5, "#f7e9a0"), (1, "#2a3f7a", 0)]),
        lin("hill", [(0, "#2f6b3a"), (1, "#15361d")]))
    b = d
    b += '<rect width="%d" height="%d" fill="url(#sky)"/>' % (W, H)
    b += '<circle cx="330" cy="90" r="70" fill="url(#moonGlow)" opacity="0.6"/>'
    b += '<circle cx="330" cy="90" r="38" fill="#fdf3c4"/><circle cx="318" cy="80" r="7" fill="#eadb9a"/>'
    b += '<circle cx="342" cy="104" r="5" fill="#eadb9a"/>'
    for (x, y, r) in [(40, 40, 6), (120, 70, 4), (200, 30, 5), (90, 140, 3), (250, 120, 4), (400, 180, 4), (20, 190, 3), (180, 170, 3)]:
        b += '<polygon points="%s" fill="#fff6c8"/>' % star_points(x, y, r, r * 0.45)
    b += '<path d="M0 300 Q110 230 220 290 T440 270 L440 440 L0 440 Z" fill="url(#hill)"/>'
    b += '<path d="M0 360 Q150 320 300 350 T440 340 L440 440 L0 440 Z" fill="#1c4424"/>'
    # cottage
    b += '<rect x="120" y="250" width="170" height="120" fill="#b5653a" stroke="#5a2c12" stroke-width="4"/>'
    b += '<polygon points="105,255 205,175 305,255" fill="#7a2e2e" stroke="#3d1212" stroke-width="4"/>'
    b += '<rect x="240" y="190" width="24" height="45" fill="#6b4a3a"/>'
    b += '<rect x="140" y="280" width="44" height="40" fill="#ffd45c" stroke="#5a2c12" stroke-width="4"/>'
    b += '<line x1="162" y1="280" x2="162" y2="320" stroke="#5a2c12" stroke-width="3"/>'
    b += '<line x1="140" y1="300" x2="184" y2="300" stroke="#5a2c12" stroke-width="3"/>'
    b += '<rect x="215" y="300" width="46" height="70" fill="#4a2a18" stroke="#2a1408" stroke-width="3"/>'
    b += '<circle cx="252" cy="338" r="4" fill="#f2c94c"/>'
    # tree
    b += '<rect x="355" y="280" width="18" height="90" fill="#4a2e1a"/>'
    b += '<circle cx="364" cy="260" r="42" fill="#1f5a2c"/><circle cx="340" cy="285" r="28" fill="#266b34"/>'
    b += '<circle cx="388" cy="282" r="26" fill="#1a4d25"/>'
    # path and fence
    b += '<path d="M238 370 Q250 400 200 440 L260 440 Q290 400 262 370 Z" fill="#c9a86a"/>'
    for x in range(10, 110, 22):
        b += '<rect x="%d" y="350" width="10" height="40" fill="#d8c7a0" stroke="#6b5a3a" stroke-width="2"/>' % x
    b += '<rect x="5" y="362" width="110" height="6" fill="#d8c7a0"/>'
    return b


def sailboat(W=420, H=420):
    """A boat on the sea at sunset: the 3 x 3 neighbour-swap puzzle."""
    d = "<defs>%s%s</defs>" % (
        lin("sunset", [(0, "#ff7e5f"), (0.55, "#feb47b"), (1, "#ffe29a")]),
        lin("sea", [(0, "#1f6f9f"), (1, "#0b3553")]))
    b = d + '<rect width="%d" height="%d" fill="url(#sunset)"/>' % (W, H)
    b += '<circle cx="110" cy="230" r="60" fill="#fff1b8"/>'
    b += '<rect y="240" width="%d" height="180" fill="url(#sea)"/>' % W
    for i, y in enumerate(range(262, 420, 26)):
        off = (i % 2) * 30
        b += '<path d="M%d %d q20 -10 40 0 t40 0 t40 0 t40 0 t40 0 t40 0 t40 0 t40 0 t40 0 t40 0 t40 0" fill="none" stroke="#8fd3f4" stroke-width="3" stroke-opacity="0.7"/>' % (-20 + off, y)
    b += '<path d="M150 300 L330 300 L300 345 L180 345 Z" fill="#7b3f1d" stroke="#3a1a08" stroke-width="4"/>'
    b += '<rect x="236" y="95" width="8" height="205" fill="#3a2414"/>'
    b += '<path d="M246 100 L246 290 L345 290 Z" fill="#fbfbf2" stroke="#b0a890" stroke-width="3"/>'
    b += '<path d="M234 120 L234 290 L160 290 Z" fill="#e94f37" stroke="#8a2414" stroke-width="3"/>'
    b += '<path d="M244 95 L290 108 L244 120 Z" fill="#2e86ab"/>'
    for (x, y) in [(320, 70), (360, 100), (60, 80)]:
        b += '<path d="M%d %d q10 -10 20 0 q10 -10 20 0" fill="none" stroke="#4a2a3a" stroke-width="3"/>' % (x, y)
    return b


def butterfly(W=390, H=260):
    """A stained-glass butterfly: the rotating pieces (3 x 2)."""
    d = "<defs>%s</defs>" % rad("glow", [(0, "#fff7d6"), (1, "#d9c38a")])
    b = d + '<rect width="%d" height="%d" fill="url(#glow)"/>' % (W, H)
    b += '<rect x="6" y="6" width="%d" height="%d" fill="none" stroke="#3b2a1a" stroke-width="8"/>' % (W - 12, H - 12)
    cx, cy = W / 2, H / 2
    wings = [
        ("M195 130 C150 20 40 10 30 70 C25 120 110 140 195 130 Z", "#2a7ab0"),
        ("M195 130 C240 20 350 10 360 70 C365 120 280 140 195 130 Z", "#2a7ab0"),
        ("M195 132 C140 150 60 200 90 240 C130 260 180 200 195 132 Z", "#e0692e"),
        ("M195 132 C250 150 330 200 300 240 C260 260 210 200 195 132 Z", "#e0692e"),
    ]
    for p, c in wings:
        b += '<path d="%s" fill="%s" stroke="#1e140c" stroke-width="6"/>' % (p, c)
    for (x, y, r, c) in [(90, 70, 18, "#f4d35e"), (300, 70, 18, "#f4d35e"), (120, 205, 12, "#f6f1d1"), (270, 205, 12, "#f6f1d1"),
                         (60, 90, 8, "#9bc53d"), (330, 90, 8, "#9bc53d"), (150, 60, 10, "#c3423f"), (240, 60, 10, "#c3423f")]:
        b += '<circle cx="%d" cy="%d" r="%d" fill="%s" stroke="#1e140c" stroke-width="4"/>' % (x, y, r, c)
    b += '<ellipse cx="%g" cy="%g" rx="10" ry="70" fill="#3b2a1a"/>' % (cx, cy + 5)
    b += '<circle cx="%g" cy="%g" r="13" fill="#3b2a1a"/>' % (cx, cy - 70)
    b += '<path d="M190 58 Q170 20 150 18 M200 58 Q220 20 240 18" fill="none" stroke="#3b2a1a" stroke-width="4"/>'
    return b


def moon_mountains(W=390, H=390):
    """Mountains under a crescent moon: the sliding blocks (3 x 3)."""
    d = "<defs>%s%s</defs>" % (
        lin("dusk", [(0, "#30204f"), (0.6, "#8a4f7d"), (1, "#f2a65a")]),
        lin("snow", [(0, "#ffffff"), (1, "#c8d3e8")]))
    b = d + '<rect width="%d" height="%d" fill="url(#dusk)"/>' % (W, H)
    b += '<circle cx="290" cy="85" r="45" fill="#fff4c2"/><circle cx="310" cy="70" r="42" fill="#3d2a5c"/>'
    for (x, y) in [(60, 50), (140, 90), (200, 40), (30, 130), (250, 160), (360, 150)]:
        b += '<polygon points="%s" fill="#fffbe8"/>' % star_points(x, y, 5, 2.2)
    b += '<polygon points="0,300 110,140 200,300" fill="#4b3b6b"/>'
    b += '<polygon points="110,140 140,185 120,178 100,195 82,182" fill="url(#snow)"/>'
    b += '<polygon points="120,310 250,110 390,310" fill="#5c4a85"/>'
    b += '<polygon points="250,110 290,170 265,160 245,180 220,158" fill="url(#snow)"/>'
    b += '<path d="M0 290 Q100 260 200 290 T390 280 L390 390 L0 390 Z" fill="#2c4a3e"/>'
    for x in range(20, 390, 45):
        b += '<polygon points="%d,330 %d,285 %d,330" fill="#1d3a2f"/>' % (x, x + 14, x + 28)
    b += '<path d="M0 350 Q200 330 390 355 L390 390 L0 390 Z" fill="#3e6b8a"/>'
    b += '<path d="M30 365 q20 -6 40 0 M120 370 q25 -6 50 0 M260 368 q20 -6 40 0" fill="none" stroke="#bfe3f2" stroke-width="3"/>'
    return b


# ---------------------------------------------------------------- pieces

def cut(name, painting, W, H, cols, rows, order):
    """ORDER[k] is the cell (row by row, from 1) whose part of the painting piece k + 1 shows."""
    body = painting(W, H)
    tw, th = W // cols, H // rows
    for piece, cell in enumerate(order, start=1):
        c = (cell - 1) % cols
        r = (cell - 1) // cols
        bevel = ('<rect x="%d" y="%d" width="%d" height="%d" fill="none" stroke="#fff8e0" stroke-opacity="0.35" '
                 'stroke-width="3"/>' % (c * tw + 1.5, r * th + 1.5, tw - 3, th - 3))
        write("%s/piece%d" % (name, piece), tw, th, body + bevel, (c * tw, r * th, tw, th))
    write("%s/whole" % name, W, H, body)


def plain_pictures():
    # The 4 x 4 swap puzzle: the answer (its template's ansStr) puts piece ANS[k] at position k, so
    # piece n shows the cell k where ANS[k] = n.
    ans16 = [6, 2, 11, 4, 1, 16, 7, 8, 9, 10, 3, 12, 13, 14, 15, 5]
    order16 = [ans16.index(n) + 1 for n in range(1, 17)]
    cut("pingtu16", night_house, 440, 440, 4, 4, order16)
    cut("pingtu9", sailboat, 420, 420, 3, 3, list(range(1, 10)))
    cut("rotate6", butterfly, 390, 260, 3, 2, list(range(1, 7)))
    cut("slide9", moon_mountains, 390, 390, 3, 3, list(range(1, 10)))


# ---------------------------------------------------------------- frames, plates and keys

WOOD = "<defs>%s</defs>" % lin("wood", [(0, "#8b5a2b"), (0.5, "#a86b34"), (1, "#6e4420")])


def board(name, w, h, inset=18):
    b = WOOD + '<rect width="%d" height="%d" rx="24" fill="url(#wood)" stroke="#3a2410" stroke-width="6"/>' % (w, h)
    b += '<rect x="%d" y="%d" width="%d" height="%d" rx="8" fill="#2a1a0c"/>' % (inset, inset, w - 2 * inset, h - 2 * inset)
    for (x, y) in [(12, 12), (w - 12, 12), (12, h - 12), (w - 12, h - 12)]:
        b += '<circle cx="%d" cy="%d" r="5" fill="#d9b45a" stroke="#6b4a1a" stroke-width="2"/>' % (x, y)
    write(name, w, h, b)


def bar_plate(name, w, h, tracks, horizontal, answer, stops):
    brass = "<defs>%s</defs>" % lin("brass", [(0, "#e9c46a"), (0.5, "#c9973a"), (1, "#8a6420")], 1, 1)
    b = brass + '<rect width="%d" height="%d" rx="20" fill="url(#brass)" stroke="#5a3e10" stroke-width="6"/>' % (w, h)
    for i in range(tracks):
        if horizontal:
            y = h / 2 + (i - (tracks - 1) / 2) * (h - 60) / tracks
            b += '<rect x="40" y="%g" width="%d" height="18" rx="9" fill="#3a2a10"/>' % (y - 9, w - 80)
            for j, s in enumerate(stops):
                b += '<circle cx="%g" cy="%g" r="%d" fill="%s"/>' % (w / 2 + s, y - 24, 6 if j == answer[i] else 3,
                                                                   "#7a1f1f" if j == answer[i] else "#5a3e10")
        else:
            x = w / 2 + (i - (tracks - 1) / 2) * (w - 80) / tracks
            b += '<rect x="%g" y="40" width="18" height="%d" rx="9" fill="#3a2a10"/>' % (x - 9, h - 80)
            for j, s in enumerate(stops):
                b += '<circle cx="%g" cy="%g" r="%d" fill="%s"/>' % (x - 26, h / 2 - s, 6 if j == answer[i] else 3,
                                                                   "#7a1f1f" if j == answer[i] else "#5a3e10")
    write(name, w, h, b)


def knob(name, colour):
    b = '<circle cx="32" cy="34" r="28" fill="#1a1a1a" opacity="0.45"/>'
    b += '<circle cx="32" cy="31" r="27" fill="%s" stroke="#2a1a0a" stroke-width="4"/>' % colour
    b += '<circle cx="32" cy="31" r="15" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="3"/>'
    b += '<circle cx="23" cy="21" r="7" fill="#ffffff" opacity="0.6"/>'
    write(name, 64, 64, b)


def symbols():
    def cell(inner):
        return ('<rect x="4" y="4" width="112" height="112" rx="14" fill="#f3ead2" stroke="#5a3e10" stroke-width="6"/>' + inner)
    sun = cell('<circle cx="60" cy="60" r="24" fill="#f4a300"/>' + "".join(
        '<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="#f4a300" stroke-width="6" stroke-linecap="round"/>'
        % (60 + 32 * math.cos(a), 60 + 32 * math.sin(a), 60 + 44 * math.cos(a), 60 + 44 * math.sin(a))
        for a in [i * math.pi / 4 for i in range(8)]))
    moon = cell('<circle cx="60" cy="60" r="34" fill="#3d5a98"/><circle cx="76" cy="50" r="30" fill="#f3ead2"/>')
    star = cell('<polygon points="%s" fill="#c3423f"/>' % star_points(60, 63, 40, 17))
    leaf = cell('<path d="M30 92 C30 40 70 22 94 24 C96 60 76 94 30 92 Z" fill="#3f8f3a"/>'
                '<path d="M32 90 L86 34" stroke="#1e4d1c" stroke-width="4"/>')
    for i, s in enumerate([sun, moon, star, leaf], start=1):
        write("slots4/symbol%d" % i, 120, 120, s)


def lamps():
    on = "<defs>%s</defs>" % rad("on", [(0, "#fffbd1"), (0.5, "#ffd23f"), (1, "#d98e04")])
    on += '<circle cx="55" cy="55" r="50" fill="#ffe98a" opacity="0.35"/>'
    on += '<circle cx="55" cy="55" r="38" fill="url(#on)" stroke="#7a4f00" stroke-width="5"/>'
    on += '<path d="M42 50 q13 -16 26 0" fill="none" stroke="#fff" stroke-width="4" opacity="0.8"/>'
    off = "<defs>%s</defs>" % rad("off", [(0, "#7d8597"), (1, "#2b2f3a")])
    off += '<circle cx="55" cy="55" r="38" fill="url(#off)" stroke="#151821" stroke-width="5"/>'
    off += '<path d="M42 50 q13 -16 26 0" fill="none" stroke="#aab" stroke-width="3" opacity="0.4"/>'
    write("lights9/lampOn", 110, 110, on)
    write("lights9/lampOff", 110, 110, off)


def key(name, w, h, top, bottom, edge):
    g = "<defs>%s</defs>" % lin("cap", [(0, top), (1, bottom)])
    b = g + '<rect x="3" y="3" width="%d" height="%d" rx="14" fill="url(#cap)" stroke="%s" stroke-width="5"/>' % (w - 6, h - 6, edge)
    b += '<rect x="12" y="9" width="%d" height="8" rx="4" fill="#ffffff" opacity="0.35"/>' % (w - 24)
    write(name, w, h, b)


def wheel():
    """A digit drum. A tap turns it one digit up, so only the arrow above shows; the band behind
    the digit stays light (ivory), so a dark digit keeps well over 4.5:1 contrast."""
    # The end point in percent: a renderer that reads a bare "1" as one pixel would paint the
    # whole drum in the last, dark stop and hide the digit.
    g = "<defs>%s</defs>" % lin("drum", [(0, "#3a3a3a"), (0.2, "#e6e0d2"), (0.28, "#f7f2e6"), (0.72, "#f7f2e6"),
                                          (0.8, "#e6e0d2"), (1, "#3a3a3a")]).replace('y2="1"', 'y2="100%"')
    b = g + '<rect x="4" y="4" width="82" height="142" rx="10" fill="url(#drum)" stroke="#222" stroke-width="5"/>'
    b += '<line x1="8" y1="30" x2="82" y2="30" stroke="#9a9386" stroke-width="2"/><line x1="8" y1="120" x2="82" y2="120" stroke="#9a9386" stroke-width="2"/>'
    b += '<polygon points="45,9 37,22 53,22" fill="#4a4a4a"/>'
    write("wheels6/wheel", 90, 150, b)


def safe_door():
    g = "<defs>%s</defs>" % lin("steel", [(0, "#9aa5b1"), (0.5, "#cfd8e0"), (1, "#6b7785")], 1, 1)
    b = g + '<rect width="760" height="360" rx="30" fill="url(#steel)" stroke="#2f3a45" stroke-width="8"/>'
    b += '<rect x="30" y="100" width="700" height="190" rx="14" fill="#2f3a45"/>'
    for (x, y) in [(22, 22), (738, 22), (22, 338), (738, 338)]:
        b += '<circle cx="%d" cy="%d" r="9" fill="#56616d" stroke="#1f262d" stroke-width="3"/>' % (x, y)
    b += '<rect x="300" y="26" width="160" height="50" rx="8" fill="#1f262d"/>'
    b += '<circle cx="330" cy="51" r="10" fill="#c3423f"/><circle cx="380" cy="51" r="10" fill="#f4a300"/><circle cx="430" cy="51" r="10" fill="#3f8f3a"/>'
    write("wheels6/safe", 760, 360, b)


def notebook():
    b = '<rect width="720" height="420" rx="18" fill="#f7f1e1" stroke="#6b4a2a" stroke-width="8"/>'
    for y in range(70, 400, 34):
        b += '<line x1="40" y1="%d" x2="680" y2="%d" stroke="#a9c4e0" stroke-width="2"/>' % (y, y)
    b += '<line x1="90" y1="20" x2="90" y2="400" stroke="#e08a8a" stroke-width="3"/>'
    for y in range(40, 400, 60):
        b += '<circle cx="30" cy="%d" r="9" fill="#3a2a1a"/>' % y
    write("typedCode/paper", 720, 420, b)
    f = '<rect x="3" y="3" width="114" height="94" rx="10" fill="#ffffff" stroke="#3a2a1a" stroke-width="5"/>'
    f += '<line x1="20" y1="80" x2="100" y2="80" stroke="#a0a0a0" stroke-width="3"/>'
    write("typedCode/field", 120, 100, f)


def calculator():
    g = "<defs>%s</defs>" % lin("body", [(0, "#4a4e69"), (1, "#22223b")])
    b = g + '<rect width="440" height="620" rx="40" fill="url(#body)" stroke="#0d0d1a" stroke-width="8"/>'
    b += '<rect x="34" y="36" width="372" height="110" rx="12" fill="#9ab89a" stroke="#1a2a1a" stroke-width="6"/>'
    b += '<rect x="44" y="46" width="352" height="12" fill="#b8d4b8" opacity="0.6"/>'
    b += '<circle cx="380" cy="180" r="10" fill="#c9ada7"/><rect x="60" y="172" width="120" height="14" rx="7" fill="#9a8c98"/>'
    write("calculator/body", 440, 620, b)
    key("calculator/key", 100, 80, "#f2e9e4", "#c9ada7", "#4a4e69")
    key("calculator/clear", 100, 80, "#ff9f80", "#d9534f", "#5a1a10")


def keypad():
    g = "<defs>%s</defs>" % lin("pad", [(0, "#5b6770"), (1, "#2e353b")])
    b = g + '<rect width="420" height="560" rx="28" fill="url(#pad)" stroke="#15191c" stroke-width="8"/>'
    b += '<rect x="150" y="24" width="120" height="22" rx="11" fill="#15191c"/>'
    b += '<circle cx="180" cy="35" r="6" fill="#3f8f3a"/><circle cx="240" cy="35" r="6" fill="#c3423f"/>'
    write("tapKeypad/pad", 420, 560, b)
    key("tapKeypad/key", 110, 100, "#eef2f3", "#b8c2c8", "#2e353b")


def main():
    plain_pictures()
    board("pingtu16/board", 480, 480, 20)
    board("pingtu9/board", 460, 460, 20)
    board("rotate6/board", 430, 300, 20)
    board("slide9/board", 430, 430, 20)
    board("slots4/board", 600, 200, 16)
    board("lights9/board", 400, 400, 16)
    bar_plate("barsH/plate", 700, 440, 5, True, [2, 0, 3, 1, 2], [-195, -65, 65, 195])
    bar_plate("barsV/plate", 520, 460, 4, False, [1, 3, 0, 2], [-150, -50, 50, 150])
    for i, c in enumerate(["#c3423f", "#2e86ab", "#3f8f3a", "#f4a300", "#7b2d8b"], start=1):
        knob("barsH/knob%d" % i, c)
    for i, c in enumerate(["#c3423f", "#2e86ab", "#3f8f3a", "#f4a300"], start=1):
        knob("barsV/knob%d" % i, c)
    symbols()
    lamps()
    wheel()
    safe_door()
    notebook()
    calculator()
    keypad()
    gallery_art()


def gallery_art():
    g = "<defs>%s%s</defs>" % (lin("wall", [(0, "#3b2f4a"), (1, "#1e1828")]), lin("floor", [(0, "#5a3b22"), (1, "#2e1d10")]))
    b = g + '<rect width="1280" height="720" fill="url(#wall)"/>'
    for x in range(0, 1280, 80):
        b += '<rect x="%d" y="0" width="40" height="600" fill="#ffffff" opacity="0.025"/>' % x
    b += '<rect y="600" width="1280" height="120" fill="url(#floor)"/>'
    b += '<rect y="594" width="1280" height="10" fill="#8a6a3a"/>'
    for x in (140, 640, 1140):
        b += '<path d="M%d 0 L%d 60 L%d 60 Z" fill="#fff3c4" opacity="0.08"/>' % (x, x - 120, x + 120)
        b += '<rect x="%d" y="0" width="30" height="14" fill="#c9a24a"/>' % (x - 15)
    write("gallery/wall", 1280, 720, b)
    f = "<defs>%s</defs>" % lin("gold", [(0, "#f2d27a"), (0.5, "#c9973a"), (1, "#8a6420")], 1, 1)
    f += '<rect x="3" y="3" width="174" height="194" rx="10" fill="url(#gold)" stroke="#4a3410" stroke-width="5"/>'
    f += '<rect x="16" y="16" width="148" height="128" fill="#1a1420"/>'
    f += '<rect x="16" y="152" width="148" height="36" rx="6" fill="#4a3410"/>'
    write("gallery/frame", 180, 200, f)
    t = '<circle cx="28" cy="28" r="25" fill="#3f8f3a" stroke="#ffffff" stroke-width="4"/>'
    t += '<path d="M15 29 L25 39 L42 18" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>'
    write("gallery/tick", 56, 56, t)
    key("gallery/back", 110, 80, "#f2e9e4", "#c9ada7", "#4a3410")


if __name__ == "__main__":
    main()
