#!/usr/bin/env python3
"""Level 4's picture blocks: the crayon drawing the grandchild once gave grandfather (the two of them
picking strawberries in front of the house, the sun, the apple tree and the cat), pinned whole on the
kitchen wall, and the same drawing painted on the sixteen blocks of the pantry shelf's back board,
which the player puts back in order. Also draws that shelf's close-up, its open back board and hint
page 4. The other pictures of the level are drawn by hand.

    python3 assets/game4/make_drawing.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from svgkit import write, lin, shadow  # noqa: E402

W = H = 440
CELL = 110

# Position k (row by row, from 1) of the board must show piece ANSWER[k - 1]; it is the puzzle's
# ansStr. Every position starts with its own piece, so no block starts in its place.
ANSWER = [7, 12, 1, 14, 10, 3, 16, 5, 2, 15, 8, 11, 13, 6, 4, 9]


def wobble(points, seed, amp=2.2):
    """A crayon line through POINTS: every point nudged a little, the same way each time."""
    out = []
    for i, (x, y) in enumerate(points):
        out.append((x + amp * math.sin(seed * 7.3 + i * 2.1), y + amp * math.cos(seed * 5.1 + i * 1.7)))
    return "M" + " L".join("%.1f %.1f" % p for p in out)


def crayon(points, colour, width=5, seed=1, closed=False, fill="none", opacity=1):
    d = wobble(points, seed) + (" Z" if closed else "")
    return ('<path d="%s" fill="%s" stroke="%s" stroke-width="%g" stroke-linecap="round" '
            'stroke-linejoin="round" opacity="%g"/>' % (d, fill, colour, width, opacity))


def scribble(x, y, w, h, colour, seed, step=9, width=6, opacity=0.8):
    """Crayon fill: back-and-forth strokes across a box."""
    pts = []
    for i in range(int(h // step) + 1):
        yy = y + i * step
        pts += [(x, yy), (x + w, yy + step / 2)] if i % 2 == 0 else [(x + w, yy), (x, yy + step / 2)]
    return crayon(pts, colour, width, seed, opacity=opacity)


def drawing():
    b = '<defs>%s</defs>' % lin("paper", [(0, "#fbf6e6"), (1, "#efe4c8")])
    b += '<rect width="%d" height="%d" fill="url(#paper)"/>' % (W, H)
    # sky scribbled along the top, the sun in the corner with its rays
    b += scribble(10, 6, 420, 40, "#8ec8ec", 3, step=10, width=7, opacity=0.55)
    b += '<circle cx="62" cy="62" r="34" fill="#ffd23a" stroke="#f0a020" stroke-width="5"/>'
    for i in range(9):
        a = math.radians(i * 40 + 10)
        b += crayon([(62 + 44 * math.cos(a), 62 + 44 * math.sin(a)), (62 + 62 * math.cos(a), 62 + 62 * math.sin(a))],
                    "#f0a020", 5, i)
    # a cloud
    b += crayon([(176, 70), (186, 50), (210, 46), (226, 56), (246, 50), (266, 62), (262, 80), (180, 82)],
                "#9ab4c8", 4, 8, True, "#ffffff")
    # the house on the right: walls, red roof, chimney with smoke, door and window
    b += crayon([(268, 180), (416, 180), (416, 330), (268, 330)], "#a0522d", 5, 11, True, "#e8b070")
    b += crayon([(254, 184), (342, 108), (430, 184)], "#b02020", 6, 12, True, "#d83a2a")
    b += crayon([(384, 142), (384, 104), (402, 104), (402, 158)], "#6a3a1a", 4, 13, True, "#8a4a2a")
    b += crayon([(392, 96), (384, 80), (398, 66), (388, 50), (398, 34)], "#9a9a9a", 4, 14)
    b += crayon([(296, 330), (296, 262), (334, 262), (334, 330)], "#5a2a10", 4, 15, True, "#7a3a1a")
    b += '<circle cx="326" cy="298" r="3.5" fill="#ffd23a"/>'
    b += crayon([(356, 206), (400, 206), (400, 246), (356, 246)], "#3a6aa8", 4, 16, True, "#bfe3f6")
    b += crayon([(378, 206), (378, 246)], "#3a6aa8", 3, 17) + crayon([(356, 226), (400, 226)], "#3a6aa8", 3, 18)
    # the apple tree on the left
    b += crayon([(40, 336), (44, 230), (56, 230), (60, 336)], "#6a3a1a", 5, 21, True, "#8a5a2a")
    b += crayon([(8, 200), (14, 150), (50, 126), (92, 144), (104, 196), (80, 236), (24, 234)],
                "#2e7a2e", 6, 22, True, "#4aa84a")
    for (x, y) in [(30, 170), (70, 160), (52, 206), (86, 200)]:
        b += '<circle cx="%d" cy="%d" r="8" fill="#e03030" stroke="#a01818" stroke-width="2"/>' % (x, y)
    # the ground
    b += scribble(0, 330, 440, 110, "#7cc45a", 31, step=11, width=8, opacity=0.6)
    b += crayon([(0, 332), (110, 326), (220, 334), (330, 328), (440, 334)], "#3a8a2a", 6, 32)
    # grandfather: tall, white hair, round spectacles, a cardigan, a basket in his hand
    gx = 150
    b += crayon([(gx - 20, 234), (gx + 20, 234), (gx + 26, 316), (gx - 26, 316)], "#5a3a7a", 5, 41, True, "#8a6ab0")
    b += '<circle cx="%d" cy="206" r="24" fill="#f6d2b0" stroke="#a06a4a" stroke-width="4"/>' % gx
    b += crayon([(gx - 24, 200), (gx - 20, 182), (gx, 176), (gx + 20, 182), (gx + 24, 200)], "#c8c8c8", 7, 42)
    b += '<circle cx="%d" cy="206" r="7" fill="none" stroke="#3a3a3a" stroke-width="2.5"/>' % (gx - 9)
    b += '<circle cx="%d" cy="206" r="7" fill="none" stroke="#3a3a3a" stroke-width="2.5"/>' % (gx + 9)
    b += crayon([(gx - 8, 218), (gx, 223), (gx + 8, 218)], "#a04040", 3, 43)
    b += crayon([(gx - 12, 316), (gx - 14, 352)], "#3a3a5a", 6, 44) + crayon([(gx + 12, 316), (gx + 14, 352)], "#3a3a5a", 6, 45)
    b += crayon([(gx + 20, 244), (gx + 40, 290)], "#5a3a7a", 6, 46)
    b += crayon([(gx + 28, 290), (gx + 62, 290), (gx + 56, 318), (gx + 34, 318)], "#8a5a1a", 4, 47, True, "#c89040")
    for (x, y) in [(gx + 38, 288), (gx + 48, 284), (gx + 56, 288)]:
        b += '<circle cx="%d" cy="%d" r="6" fill="#e02838"/>' % (x, y)
    # the child, holding grandfather's hand
    cx = 90
    b += crayon([(gx - 20, 246), (cx + 14, 282)], "#f6d2b0", 6, 51)
    b += crayon([(cx - 14, 268), (cx + 14, 268), (cx + 18, 320), (cx - 18, 320)], "#b02828", 5, 52, True, "#e84848")
    b += '<circle cx="%d" cy="250" r="18" fill="#f6d2b0" stroke="#a06a4a" stroke-width="4"/>' % cx
    b += crayon([(cx - 18, 246), (cx - 12, 232), (cx + 4, 230), (cx + 18, 244)], "#5a3010", 7, 53)
    b += '<circle cx="%d" cy="250" r="2.5" fill="#3a2a1a"/><circle cx="%d" cy="250" r="2.5" fill="#3a2a1a"/>' % (cx - 6, cx + 6)
    b += crayon([(cx - 6, 259), (cx, 263), (cx + 6, 259)], "#a04040", 3, 54)
    b += crayon([(cx - 8, 320), (cx - 9, 350)], "#3a3a5a", 5, 55) + crayon([(cx + 8, 320), (cx + 9, 350)], "#3a3a5a", 5, 56)
    # the strawberry patch along the bottom: leaves and berries
    for i, x in enumerate(range(30, 430, 52)):
        y = 392 + (i % 2) * 16
        b += crayon([(x - 22, y), (x - 8, y - 18), (x, y - 4), (x + 8, y - 18), (x + 22, y)], "#2e7a2e", 5, 60 + i, True, "#4aa84a")
        b += crayon([(x - 8, y + 2), (x + 8, y + 2), (x, y + 20)], "#b01828", 4, 70 + i, True, "#e02838")
        b += '<circle cx="%d" cy="%d" r="1.6" fill="#ffe890"/>' % (x - 2, y + 8)
    # Mochi, the black cat with the white patch, sitting by the door
    b += crayon([(356, 330), (350, 296), (362, 286), (378, 288), (384, 300), (382, 330)], "#1a1a1a", 4, 81, True, "#2a2a2a")
    b += crayon([(356, 290), (354, 276), (364, 286)], "#1a1a1a", 3, 82, True, "#2a2a2a")
    b += crayon([(372, 286), (380, 274), (382, 290)], "#1a1a1a", 3, 83, True, "#2a2a2a")
    b += '<ellipse cx="368" cy="312" rx="7" ry="10" fill="#ffffff"/>'
    b += '<circle cx="362" cy="296" r="2" fill="#ffd23a"/><circle cx="374" cy="296" r="2" fill="#ffd23a"/>'
    b += crayon([(382, 326), (398, 318), (404, 302)], "#1a1a1a", 4, 84)
    return b


def pieces(body):
    order = [ANSWER.index(n) + 1 for n in range(1, 17)]  # the cell each piece shows
    for piece, cell in enumerate(order, start=1):
        c, r = (cell - 1) % 4, (cell - 1) // 4
        x, y = c * CELL, r * CELL
        # each block is a painted wooden cube: a worn light edge on top and left, dark at the bottom right
        edge = ('<path d="M%d %d L%d %d L%d %d" fill="none" stroke="#fff8e0" stroke-opacity="0.55" stroke-width="4"/>'
                '<path d="M%d %d L%d %d L%d %d" fill="none" stroke="#3a2410" stroke-opacity="0.6" stroke-width="4"/>'
                '<rect x="%g" y="%g" width="%d" height="%d" fill="none" stroke="#2a1a0c" stroke-width="1.5"/>'
                % (x + 2, y + CELL - 2, x + 2, y + 2, x + CELL - 2, y + 2,
                   x + CELL - 2, y + 2, x + CELL - 2, y + CELL - 2, x + 2, y + CELL - 2,
                   x + 0.75, y + 0.75, CELL - 1.5, CELL - 1.5))
        write("game4/block%d" % piece, CELL, CELL, body + edge, (x, y, CELL, CELL),
              "Block %d of the pantry shelf's back board: cell %d of the drawing." % (piece, cell))


def pinned(body):
    """The drawing as it hangs over the kitchen table: a plain frame, a drawing pin's shadow, lamplight."""
    s = 150.0 / W
    b = '<defs>%s</defs>' % lin("frame", [(0, "#a8763e"), (1, "#6a4420")], 0, 0, 1, 1)
    b += '<rect x="6" y="8" width="168" height="168" rx="3" fill="#000" opacity="0.35"/>'
    b += '<rect x="0" y="0" width="168" height="168" rx="3" fill="url(#frame)" stroke="#3a2410" stroke-width="2"/>'
    b += '<g transform="translate(9 9) scale(%g)">%s</g>' % (s, body)
    # the room's dusk on the paper: lit from the lamp above, darker towards the table
    b += '<defs>%s</defs>' % lin("dusk", [(0, "#2a1808", 0.05), (1, "#2a1808", 0.32)])
    b += '<rect x="9" y="9" width="150" height="150" fill="url(#dusk)"/>'
    b += '<rect x="9" y="9" width="150" height="150" fill="none" stroke="#3a2410" stroke-width="1.5"/>'
    write("game4/scene1_drawing", 168, 168, b, note="The grandchild's drawing, framed over the kitchen table.")


def closeup(body):
    """The drawing seen from near: pinned in its frame on the plaster under the lamp."""
    defs = "<defs>%s%s%s</defs>" % (
        lin("plaster", [(0, "#8a7458"), (1, "#5a4a38")]),
        lin("frame", [(0, "#b08048"), (1, "#6a4420")], 0, 0, 1, 1),
        '<radialGradient id="lamp" cx="640" cy="40" r="720" gradientUnits="userSpaceOnUse">'
        '<stop offset="0" stop-color="#ffe2a0" stop-opacity="0.35"/><stop offset="0.7" stop-color="#ffd080" stop-opacity="0.05"/>'
        '<stop offset="1" stop-color="#ffd080" stop-opacity="0"/></radialGradient>')
    b = defs + '<rect width="1280" height="720" fill="url(#plaster)"/>'
    # a crack or two in the old plaster
    b += '<path d="M1040 0 L1020 60 L1034 110 L1010 170" fill="none" stroke="#4a3a2a" stroke-width="2" opacity="0.6"/>'
    b += '<path d="M160 520 L190 560 L176 610" fill="none" stroke="#4a3a2a" stroke-width="2" opacity="0.5"/>'
    s = 540.0 / W
    b += '<rect x="368" y="76" width="580" height="580" rx="4" fill="#000" opacity="0.35"/>'
    b += '<rect x="350" y="62" width="580" height="580" rx="4" fill="url(#frame)" stroke="#3a2410" stroke-width="3"/>'
    b += '<rect x="366" y="78" width="548" height="548" fill="#3a2410"/>'
    b += '<g transform="translate(370 82) scale(%g)">%s</g>' % (s, body)
    b += '<path d="M370 82 L910 82 L910 622 L370 622 Z" fill="none" stroke="#2a1808" stroke-width="2"/>'
    b += '<rect width="1280" height="720" fill="url(#lamp)"/>'
    write("game4/s1_guizi4_bg", 1280, 720, b,
          note="Close-up of the drawing over the kitchen table: the grandchild and grandfather picking strawberries.")


def shelf():
    """The pantry shelf's close-up: the back board of sixteen painted blocks between the jars."""
    defs = "<defs>%s%s%s%s</defs>" % (
        lin("wood", [(0, "#8a5a34"), (0.5, "#a8703e"), (1, "#6a4424")], 0, 0, 1, 0),
        lin("recess", [(0, "#1a0e06"), (1, "#2e1c0e")]),
        '<radialGradient id="glow" cx="640" cy="300" r="660" gradientUnits="userSpaceOnUse">'
        '<stop offset="0" stop-color="#ffd890" stop-opacity="0.32"/><stop offset="0.6" stop-color="#ffb850" stop-opacity="0.08"/>'
        '<stop offset="1" stop-color="#ffb850" stop-opacity="0"/></radialGradient>',
        '<radialGradient id="vignette" cx="640" cy="360" r="760" gradientUnits="userSpaceOnUse">'
        '<stop offset="0.55" stop-color="#000" stop-opacity="0"/><stop offset="1" stop-color="#000" stop-opacity="0.6"/></radialGradient>')
    b = defs + '<rect width="1280" height="720" fill="#3a2414"/>'
    for i in range(8):
        b += '<rect x="%d" y="80" width="158" height="480" fill="%s"/>' % (i * 160, "#35220f" if i % 2 == 0 else "#3a2616")
    b += '<rect x="0" y="40" width="1280" height="40" fill="url(#wood)"/>'
    b += '<rect x="0" y="560" width="1280" height="50" fill="url(#wood)" stroke="#2a1a10" stroke-width="3"/>'
    b += '<ellipse cx="640" cy="612" rx="600" ry="12" fill="#000" fill-opacity="0.5"/>'
    # the back board's frame, set into the planks, with its hinges on the left
    b += '<rect x="392" y="72" width="496" height="496" rx="10" fill="url(#recess)" stroke="#1a0e06" stroke-width="4"/>'
    for y in (130, 510):
        b += '<rect x="386" y="%d" width="22" height="40" rx="4" fill="#b08a4a" stroke="#5a4418" stroke-width="2"/>' % (y - 20)
    for (x, fill, fruit) in ((95, "#5a2050", "#7a3a8a"), (285, "#e08a30", "#f0a040"), (990, "#e8c030", "#f8e040")):
        b += jar(x, fill, fruit)
    b += '<rect width="1280" height="720" fill="url(#glow)"/><rect width="1280" height="720" fill="url(#vignette)"/>'
    write("game4/s2_guizi2_bg", 1280, 720, b,
          note="Close-up of a pantry shelf: the back board of sixteen painted blocks between the jam jars.")


def jar(cx, fill, fruit):
    l, r = cx - 95, cx + 95
    b = shadow(cx, 564, 104, 18)
    b += ('<path d="M%g 302 Q%g 320 %g 365 L%g 536 Q%g 560 %g 560 L%g 560 Q%g 560 %g 536 L%g 365 Q%g 320 %g 302 Z" '
          'fill="%s" stroke="#00000066" stroke-width="2"/>' % (l + 22.8, l, l, l, l, l + 22.8, r - 22.8, r, r, r, r, r - 22.8, fill))
    b += '<path d="M%g 380 Q%g 455 %g 524" fill="none" stroke="#fff" stroke-width="9.5" stroke-linecap="round" stroke-opacity="0.5"/>' % (
        l + 30.4, l + 22.8, l + 34.2)
    b += '<rect x="%g" y="260" width="152" height="48" rx="3" fill="#c8a060" stroke="#00000066" stroke-width="1.5"/>' % (cx - 76)
    b += ('<path d="M%g 314 Q%g 242 %g 248 Q%g 242 %g 314 L%g 326 L%g 311 L%g 329 L%g 311 L%g 326 Z" fill="#e8e0d0" '
          'stroke="#00000055" stroke-width="1.5"/>' % (l + 3.8, l + 28.5, cx, r - 28.5, r - 3.8, r - 28.5, cx + 38, cx, cx - 38, l + 28.5))
    b += '<rect x="%g" y="302" width="159.6" height="10.5" fill="#b03030"/>' % (cx - 79.8)
    # the round label in his hand: the fruit and a line of writing
    b += '<circle cx="%g" cy="430" r="46" fill="#f4ecd4" stroke="#8a6a3a" stroke-width="3"/>' % cx
    b += '<circle cx="%g" cy="420" r="20" fill="%s" stroke="#00000044" stroke-width="2"/>' % (cx, fruit)
    b += '<path d="M%g 400 q4 -10 12 -12" fill="none" stroke="#3a7a2a" stroke-width="4" stroke-linecap="round"/>' % cx
    b += '<path d="M%g 452 q8 -5 16 0 q8 -5 16 0 q8 -5 16 0" fill="none" stroke="#5a3a1a" stroke-width="2.5" stroke-linecap="round"/>' % (cx - 24)
    return b


def back_open():
    """The back board swung open on its hinges: the hollow behind, where the sealed jar stands."""
    b = "<defs>%s</defs>" % lin("hollow", [(0, "#0e0804"), (1, "#24160a")])
    b += '<rect x="0" y="0" width="480" height="480" rx="8" fill="url(#hollow)"/>'
    b += '<rect x="0" y="420" width="480" height="60" fill="#3a2616"/>'
    b += '<rect x="0" y="0" width="480" height="480" rx="8" fill="none" stroke="#1a0e06" stroke-width="4"/>'
    # the open board seen edge-on against the left of the frame
    b += '<path d="M0 0 L34 18 L34 462 L0 480 Z" fill="#8a5a34" stroke="#3a2410" stroke-width="2"/>'
    b += '<path d="M10 10 L10 470" stroke="#c8a060" stroke-width="3" stroke-opacity="0.5"/>'
    write("game4/s2_guizi2_back", 480, 480, b, note="The shelf's back board swung open: the hollow behind it.")


def hint(body):
    """Hint page 4: the mixed-up blocks, an arrow, and the drawing from the kitchen wall they make."""
    order = [ANSWER.index(n) + 1 for n in range(1, 17)]
    b = '<rect width="440" height="440" rx="18" fill="#2a2420"/>'
    b += '<rect x="8" y="110" width="180" height="180" fill="#2a1a0c" stroke="#3a2410" stroke-width="3"/>'
    for k in range(16):
        # at the start position k + 1 shows its own piece, which is cell ORDER[k] of the drawing
        c, r = k % 4, k // 4
        sc, sr = (order[k] - 1) % 4, (order[k] - 1) // 4
        b += ('<svg x="%g" y="%g" width="41" height="41" viewBox="%d %d %d %d">%s</svg>'
              % (14 + c * 42, 116 + r * 42, sc * CELL, sr * CELL, CELL, CELL, body))
    b += '<path d="M198 200 L226 200" stroke="#ffe7a8" stroke-width="8" stroke-linecap="round"/>'
    b += '<path d="M222 184 L240 200 L222 216 Z" fill="#ffe7a8"/>'
    b += '<rect x="250" y="110" width="180" height="180" fill="#8a5a34" stroke="#3a2410" stroke-width="3"/>'
    b += '<g transform="translate(258 118) scale(%g)">%s</g>' % (164.0 / W, body)
    write("help/4/4", 440, 440, b, note="Hint 4 of level 4: swap the blocks until they make the drawing on the kitchen wall.")


def main():
    body = drawing()
    pieces(body)
    pinned(body)
    closeup(body)
    shelf()
    back_open()
    hint(body)


if __name__ == "__main__":
    main()
