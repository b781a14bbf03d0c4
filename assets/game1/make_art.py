#!/usr/bin/env python3
"""Draws level 1's pictures: the three back rooms of the house, their close-ups, the level's
items, the hint pages of hint sets 1, 9 and 10 and the story's portraits.

    python3 assets/game1/make_art.py        # rewrites the SVG files it owns

Everything is plain paths, rects, circles, ellipses, polygons, gradients, opacity and
transforms, so SDL_image's own SVG reader draws it the same as a full renderer. Rooms share one
light rule: a single warm or cold source per view, gradients that fall away from it, translucent
ellipses under everything that stands on a floor or table, and a pale edge on metal and glass.
The inventory bar covers x > 1080 of a room, and the buttons the top-left corner, so nothing the
player needs is drawn there.
"""
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


# ---------------------------------------------------------------- the SVG file and its defs

class Pic:
    """One SVG file: gradients in defs, shapes in order, all with ids unique to the file."""

    def __init__(self, w, h, note, prefix=""):
        self.w, self.h, self.note, self.prefix = w, h, note, prefix
        self.defs, self.body, self.n = [], [], 0

    def gid(self):
        self.n += 1
        return f"{self.prefix}g{self.n}"

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, box=None):
        """A linear gradient from (x1, y1) to (x2, y2) in fractions of the shape's box. Translucent
        stops need BOX (x, y, w, h): SDL_image's reader draws those only in user space."""
        i = self.gid()
        if box:
            bx, by, bw, bh = box
            ends = f'x1="{bx + x1 * bw:g}" y1="{by + y1 * bh:g}" x2="{bx + x2 * bw:g}" y2="{by + y2 * bh:g}" gradientUnits="userSpaceOnUse"'
        else:  # the reader takes box fractions only when they are written as percentages
            ends = f'x1="{x1 * 100:g}%" y1="{y1 * 100:g}%" x2="{x2 * 100:g}%" y2="{y2 * 100:g}%"'
        self.defs.append(f'<linearGradient id="{i}" {ends}>{stops_xml(stops)}</linearGradient>')
        return f"url(#{i})"

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, box=(0, 0, 1, 1)):
        """A radial gradient, always in user space (the reader draws no other kind right): centre
        and radius in fractions of BOX (x, y, w, h), the radius of its larger side."""
        i = self.gid()
        bx, by, bw, bh = box
        self.defs.append(f'<radialGradient id="{i}" cx="{bx + cx * bw:g}" cy="{by + cy * bh:g}" r="{r * max(bw, bh):g}" gradientUnits="userSpaceOnUse">'
                         f'{stops_xml(stops)}</radialGradient>')
        return f"url(#{i})"

    def add(self, *shapes):
        self.body.extend(shapes)

    def text(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" viewBox="0 0 {self.w} {self.h}">\n'
                f"  <!-- {self.note} -->\n  <defs>" + "".join(self.defs) + "</defs>\n  " + "\n  ".join(self.body) + "\n</svg>\n")

    def save(self, rel):
        path = os.path.join(ROOT, rel + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(self.text())


def stops_xml(stops):
    return "".join(f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a != 1 else "") + "/>" for o, c, a in norm(stops))


def norm(stops):
    return [(s[0], s[1], s[2] if len(s) > 2 else 1) for s in stops]


def attrs(fill=None, stroke=None, sw=None, op=None, extra=""):
    a = ""
    if fill is not None: a += f' fill="{fill}"'
    if stroke is not None: a += f' stroke="{stroke}"'
    if sw is not None: a += f' stroke-width="{sw}"'
    if op is not None: a += f' opacity="{op}"'
    return a + extra


def rect(x, y, w, h, fill, rx=0, **k):
    return f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}"' + (f' rx="{rx}"' if rx else "") + attrs(fill, **k) + "/>"


def ell(cx, cy, rx, ry, fill, **k):
    return f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}"' + attrs(fill, **k) + "/>"


def circ(cx, cy, r, fill, **k):
    return f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}"' + attrs(fill, **k) + "/>"


def path(d, fill="none", **k):
    return f'<path d="{d}"' + attrs(fill, **k) + "/>"


def poly(points, fill, **k):
    pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return f'<polygon points="{pts}"' + attrs(fill, **k) + "/>"


def line(x1, y1, x2, y2, stroke, sw=2, op=None, cap="round"):
    return f'<path d="M{x1:.1f} {y1:.1f} L{x2:.1f} {y2:.1f}" fill="none" stroke="{stroke}" stroke-width="{sw}" stroke-linecap="{cap}"' + (f' opacity="{op}"' if op is not None else "") + "/>"


def group(shapes, tx=0, ty=0, s=1, rot=0, op=None):
    t = f"translate({tx:.1f} {ty:.1f})"
    if rot: t += f" rotate({rot})"
    if s != 1: t += f" scale({s})"
    return f'<g transform="{t}"' + (f' opacity="{op}"' if op is not None else "") + ">" + "".join(shapes) + "</g>"


def shadow(cx, cy, rx, ry, op=0.45):
    return ell(cx, cy, rx, ry, "#000", op=op)


def glow(p, cx, cy, r, color, op=0.6):
    return circ(cx, cy, r, p.rad([(0, color, op), (0.45, color, op * 0.35), (1, color, 0)], box=(cx - r, cy - r, 2 * r, 2 * r)))


# ---------------------------------------------------------------- reusable props

def planks(p, x, y, w, h, n, dark, light, seam="#1a120c"):
    """A wall or floor of upright boards with a little variation in tone."""
    out = [rect(x, y, w, h, p.lin([(0, light), (1, dark)]))]
    bw = w / n
    for i in range(n):
        tone = ["#000", "#fff"][i % 2]
        out.append(rect(x + i * bw, y, bw, h, tone, op=0.035 + 0.02 * (i % 3)))
        out.append(line(x + i * bw, y, x + i * bw, y + h, seam, 2.5, 0.8))
        for k in range(2):  # knots
            ky = y + h * (0.22 + 0.5 * ((i * 7 + k * 3) % 5) / 5)
            out.append(ell(x + i * bw + bw * (0.3 + 0.4 * k), ky, 5, 9, seam, op=0.35))
    return out


def floor(p, y0, y1, vx, dark, light, n=14):
    """Floorboards running to a vanishing point, darker towards the viewer's feet."""
    out = [rect(0, y0, 1280, y1 - y0, p.lin([(0, light), (1, dark)]))]
    for i in range(-n, n + 1):
        xb = 640 + i * 120
        xt = vx + (xb - vx) * 0.35
        out.append(line(xt, y0, xb, y1, "#120c08", 2.5, 0.55))
    for j, t in enumerate([0.12, 0.3, 0.55, 0.85]):
        yy = y0 + (y1 - y0) * t
        out.append(line(0, yy, 1280, yy, "#120c08", 1.5, 0.18))
    return out


def tiles(p, y0, y1, vx, a, b):
    """A black-and-white tiled floor in perspective (the front hall)."""
    out = [rect(0, y0, 1280, y1 - y0, a)]
    rows = 7
    ys = [y0 + (y1 - y0) * ((k / rows) ** 1.6) for k in range(rows + 1)]
    cols = 16
    for r in range(rows):
        for c in range(-cols, cols):
            def X(xb, yy):
                t = (yy - y0) / (y1 - y0)
                sc = 0.35 + 0.65 * t
                return vx + (xb - vx) * sc
            xa, xb2 = 640 + c * 110, 640 + (c + 1) * 110
            q = [(X(xa, ys[r]), ys[r]), (X(xb2, ys[r]), ys[r]), (X(xb2, ys[r + 1]), ys[r + 1]), (X(xa, ys[r + 1]), ys[r + 1])]
            if (r + c) % 2 == 0:
                out.append(poly(q, b))
    out.append(rect(0, y0, 1280, y1 - y0, p.lin([(0, "#000", 0.35), (0.5, "#000", 0.05), (1, "#000", 0.4)], box=(0, y0, 1280, y1 - y0))))
    return out


def cardboard_box(p, x, y, w, h, d=0.35, tape=True, label=True, tone="#b98a55"):
    """A packed moving box seen a little from above: front, top and right side."""
    dx, dy = w * d * 0.6, h * d * 0.5
    front = p.lin([(0, tone), (1, shade(tone, 0.72))])
    out = [shadow(x + w / 2 + dx / 2, y + h + 4, w / 2 + dx, 12, 0.4),
           rect(x, y, w, h, front, stroke="#5b3f22", sw=2),
           poly([(x, y), (x + dx, y - dy), (x + w + dx, y - dy), (x + w, y)], shade(tone, 1.12), stroke="#5b3f22", sw=2),
           poly([(x + w, y), (x + w + dx, y - dy), (x + w + dx, y + h - dy), (x + w, y + h)], shade(tone, 0.6), stroke="#5b3f22", sw=2)]
    if tape:
        out.append(poly([(x + w * 0.45, y), (x + w * 0.45 + dx, y - dy), (x + w * 0.55 + dx, y - dy), (x + w * 0.55, y)], "#d9b878", op=0.9))
        out.append(rect(x + w * 0.45, y, w * 0.1, h * 0.3, "#d9b878", op=0.85))
    if label:
        out.append(rect(x + w * 0.12, y + h * 0.45, w * 0.3, h * 0.22, "#efe6d2", op=0.9))
        for k in range(3):
            out.append(line(x + w * 0.15, y + h * (0.51 + 0.05 * k), x + w * (0.37 - 0.05 * k), y + h * (0.51 + 0.05 * k), "#555", 2, 0.7))
    return out


def shade(hexc, f):
    hexc = hexc.lstrip("#")
    r, g, b = (int(hexc[i:i + 2], 16) for i in (0, 2, 4))
    c = lambda v: max(0, min(255, int(v * f)))
    return f"#{c(r):02x}{c(g):02x}{c(b):02x}"


def door(p, x, y, w, h, tone="#5a3c26", arch=False):
    """A panelled wooden door in its frame, lit from the left."""
    wood = p.lin([(0, shade(tone, 1.15)), (1, shade(tone, 0.7))], 0, 0, 1, 0)
    out = [rect(x - 16, y - 16, w + 32, h + 16, "#2a1c12"),
           rect(x - 10, y - 10, w + 20, h + 10, p.lin([(0, "#6e5238"), (1, "#3b2818")], 0, 0, 1, 0)),
           rect(x, y, w, h, wood, stroke="#1e140c", sw=3)]
    pw, ph = w * 0.34, h * 0.36
    for cx in (x + w * 0.1, x + w * 0.56):
        for cy in (y + h * 0.07, y + h * 0.55):
            out.append(rect(cx, cy, pw, ph, shade(tone, 0.82), stroke=shade(tone, 0.55), sw=3, rx=3))
            out.append(line(cx + 3, cy + 3, cx + pw - 3, cy + 3, shade(tone, 1.35), 2, 0.6))
    return out


def keyhole_plate(p, cx, cy, s=1.0):
    brass = p.lin([(0, "#f3d48a"), (0.5, "#c4953f"), (1, "#7c5a1e")], 0, 0, 1, 1)
    return [rect(cx - 18 * s, cy - 34 * s, 36 * s, 68 * s, brass, rx=8 * s, stroke="#5a3f12", sw=2 * s),
            circ(cx, cy - 6 * s, 7 * s, "#1a1208"), poly([(cx - 4 * s, cy - 4 * s), (cx + 4 * s, cy - 4 * s), (cx + 6 * s, cy + 16 * s), (cx - 6 * s, cy + 16 * s)], "#1a1208"),
            line(cx - 12 * s, cy - 28 * s, cx - 12 * s, cy + 26 * s, "#fff6d0", 2 * s, 0.6)]


def knob(p, cx, cy, r=14):
    return [shadow(cx + 4, cy + 6, r, r * 0.8, 0.4), circ(cx, cy, r, p.rad([(0, "#fbe7a6"), (0.6, "#c99a45"), (1, "#6d4d17")], 0.35, 0.35, 0.7, box=(cx - r, cy - r, 2 * r, 2 * r))),
            circ(cx - r * 0.35, cy - r * 0.35, r * 0.25, "#fff8e0", op=0.8)]


def cat(p, cx, cy, s=1.0):
    """Mochi asleep: a black cat curled up, a white patch on the chest, the tail round the nose."""
    out = [shadow(cx, cy + 30 * s, 80 * s, 12 * s, 0.35),
           ell(cx, cy, 78 * s, 36 * s, p.rad([(0, "#3a3a44"), (1, "#111116")], 0.4, 0.3, 0.8, box=(cx - 78 * s, cy - 36 * s, 156 * s, 72 * s))),
           circ(cx - 58 * s, cy - 12 * s, 30 * s, "#16161c"),
           poly([(cx - 82 * s, cy - 30 * s), (cx - 78 * s, cy - 58 * s), (cx - 62 * s, cy - 38 * s)], "#16161c"),
           poly([(cx - 52 * s, cy - 40 * s), (cx - 40 * s, cy - 62 * s), (cx - 34 * s, cy - 34 * s)], "#16161c"),
           poly([(cx - 78 * s, cy - 36 * s), (cx - 76 * s, cy - 50 * s), (cx - 68 * s, cy - 40 * s)], "#6a4a4a", op=0.7),
           ell(cx - 50 * s, cy + 10 * s, 16 * s, 12 * s, "#f1ece4"),
           path(f"M{cx - 72 * s:.1f} {cy - 10 * s:.1f} q6 {4 * s:.1f} {12 * s:.1f} 0", stroke="#9aa0b0", sw=2 * s),
           path(f"M{cx - 56 * s:.1f} {cy - 12 * s:.1f} q6 {4 * s:.1f} {12 * s:.1f} 0", stroke="#9aa0b0", sw=2 * s),
           path(f"M{cx + 70 * s:.1f} {cy + 6 * s:.1f} C{cx + 60 * s:.1f} {cy + 40 * s:.1f} {cx - 40 * s:.1f} {cy + 44 * s:.1f} {cx - 70 * s:.1f} {cy + 22 * s:.1f}",
                stroke="#16161c", sw=18 * s, extra=' stroke-linecap="round"'),
           path(f"M{cx - 20 * s:.1f} {cy - 30 * s:.1f} Q{cx + 20 * s:.1f} {cy - 40 * s:.1f} {cx + 60 * s:.1f} {cy - 20 * s:.1f}", stroke="#5a5a6a", sw=3 * s, op=0.6)]
    return out


def lantern(p, cx, cy, s=1.0, lit=True):
    out = []
    if lit:
        out.append(glow(p, cx, cy, 180 * s, "#ffc866", 0.55))
    out += [shadow(cx, cy + 46 * s, 34 * s, 8 * s, 0.5),
            rect(cx - 24 * s, cy - 34 * s, 48 * s, 72 * s, "#ffe9a8" if lit else "#5a5548", rx=6 * s, op=0.9),
            rect(cx - 30 * s, cy + 34 * s, 60 * s, 10 * s, "#2b2b30", rx=3 * s),
            rect(cx - 30 * s, cy - 42 * s, 60 * s, 10 * s, "#2b2b30", rx=3 * s),
            line(cx - 24 * s, cy - 34 * s, cx - 24 * s, cy + 36 * s, "#2b2b30", 4 * s),
            line(cx + 24 * s, cy - 34 * s, cx + 24 * s, cy + 36 * s, "#2b2b30", 4 * s),
            path(f"M{cx - 16 * s:.1f} {cy - 42 * s:.1f} Q{cx:.1f} {cy - 70 * s:.1f} {cx + 16 * s:.1f} {cy - 42 * s:.1f}", stroke="#2b2b30", sw=4 * s)]
    if lit:
        out.append(ell(cx, cy + 4 * s, 8 * s, 16 * s, "#fff6d8"))
    return out


# ---------------------------------------------------------------- item pictures (90 x 90)

def item_pic(name, note, shapes_fn):
    p = Pic(90, 90, note, name + "_")
    p.add(*shapes_fn(p))
    p.save("item/" + name)
    return p


def draw_cutter(p, s=1.0, tx=0, ty=0):
    return [group([shadow(48, 64, 34, 6, 0.3),
                   path("M14 58 L58 30 L70 40 L28 68 Z", p.lin([(0, "#ffd23a"), (1, "#d08a10")]), stroke="#6b4708", sw=2.5),
                   poly([(58, 30), (80, 16), (84, 22), (70, 40)], p.lin([(0, "#f2f5f8"), (1, "#9aa4ae")]), stroke="#4e565e", sw=2),
                   line(60, 31, 80, 18, "#ffffff", 1.5, 0.9),
                   rect(30, 46, 16, 5, "#6b4708", rx=2)], tx, ty, s)]


def draw_torch(p, s=1.0, tx=0, ty=0):
    body = p.lin([(0, "#e0433b"), (0.5, "#b52720"), (1, "#6e1410")])
    return [group([shadow(46, 72, 34, 6, 0.3),
                   rect(16, 36, 44, 22, body, rx=6, stroke="#4a0d0a", sw=2),
                   poly([(60, 32), (78, 24), (78, 70), (60, 62)], p.lin([(0, "#dde3ea"), (1, "#7d8894")]), stroke="#3c444c", sw=2),
                   ell(78, 47, 5, 23, "#fff7c4", stroke="#3c444c", sw=2),
                   rect(28, 32, 10, 6, "#333", rx=2), line(20, 40, 56, 40, "#ffffff", 2, 0.5)], tx, ty, s)]


def draw_key(p, s=1.0, tx=0, ty=0, tone=("#f6dc8c", "#c4953f", "#6b4a12"), bow="ring"):
    metal = p.lin([(0, tone[0]), (0.5, tone[1]), (1, tone[2])], 0, 0, 1, 1)
    sh = [shadow(48, 70, 34, 6, 0.3)]
    if bow == "ring":
        sh += [circ(26, 45, 16, metal, stroke=tone[2], sw=2.5), circ(26, 45, 7, "#00000000", stroke=tone[2], sw=2.5)]
    else:  # a clover bow, the old front-door kind
        for dx, dy in ((-9, 0), (9, 0), (0, -9)):
            sh.append(circ(26 + dx, 45 + dy, 9, metal, stroke=tone[2], sw=2))
        sh.append(circ(26, 45, 4, tone[2]))
    sh += [rect(40, 41, 40, 8, metal, stroke=tone[2], sw=2), rect(64, 49, 6, 12, metal, stroke=tone[2], sw=2),
           rect(74, 49, 6, 9, metal, stroke=tone[2], sw=2), line(42, 43, 78, 43, "#fff8e0", 1.5, 0.8)]
    return [group(sh, tx, ty, s)]


def draw_matches(p, s=1.0, tx=0, ty=0):
    return [group([shadow(46, 70, 36, 7, 0.3),
                   poly([(12, 40), (64, 28), (80, 44), (28, 58)], "#e8ddc4", stroke="#5a4a30", sw=2),
                   poly([(12, 40), (28, 58), (28, 70), (12, 52)], "#b8a888", stroke="#5a4a30", sw=2),
                   poly([(28, 58), (80, 44), (80, 56), (28, 70)], p.lin([(0, "#2f5fa8"), (1, "#1c3a6e")], 0, 0, 1, 0), stroke="#5a4a30", sw=2),
                   poly([(36, 60), (74, 50), (74, 54), (36, 64)], "#c0392b"),
                   line(58, 30, 76, 14, "#e8c890", 3), circ(77, 13, 4, "#b2261c"),
                   line(50, 32, 62, 10, "#e8c890", 3), circ(63, 9, 4, "#b2261c")], tx, ty, s)]


def draw_crank(p, s=1.0, tx=0, ty=0):
    """The clock's winding key: a brass butterfly handle on a square shaft."""
    brass = p.lin([(0, "#f6dc8c"), (0.5, "#c4953f"), (1, "#6b4a12")], 0, 0, 1, 1)
    return [group([shadow(46, 74, 30, 6, 0.3),
                   path("M18 30 Q30 14 44 30 L44 40 Q30 56 18 40 Z", brass, stroke="#6b4a12", sw=2),
                   path("M72 30 Q60 14 46 30 L46 40 Q60 56 72 40 Z", brass, stroke="#6b4a12", sw=2),
                   rect(40, 38, 10, 34, brass, stroke="#6b4a12", sw=2), rect(41, 68, 8, 8, "#6b4a12"),
                   line(24, 28, 38, 24, "#fff8e0", 1.5, 0.8)], tx, ty, s)]


# ---------------------------------------------------------------- the chalk and stitch clues

def sym(kind, cx, cy, r, col, sw=5):
    """The four lock symbols (sun, moon, star, leaf), as lines a hand could draw."""
    if kind == "sun":
        out = [circ(cx, cy, r * 0.45, "none", stroke=col, sw=sw)]
        for k in range(8):
            a = k * math.pi / 4
            out.append(line(cx + math.cos(a) * r * 0.62, cy + math.sin(a) * r * 0.62, cx + math.cos(a) * r * 0.95, cy + math.sin(a) * r * 0.95, col, sw))
        return out
    if kind == "moon":
        return [path(f"M{cx + r * 0.2:.1f} {cy - r * 0.85:.1f} A{r * 0.85:.1f} {r * 0.85:.1f} 0 1 0 {cx + r * 0.2:.1f} {cy + r * 0.85:.1f} "
                     f"A{r * 0.62:.1f} {r * 0.62:.1f} 0 1 1 {cx + r * 0.2:.1f} {cy - r * 0.85:.1f} Z", stroke=col, sw=sw, extra=' stroke-linejoin="round"')]
    if kind == "star":
        pts = []
        for k in range(10):
            a = -math.pi / 2 + k * math.pi / 5
            rr = r * (0.95 if k % 2 == 0 else 0.4)
            pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
        return [poly(pts, "none", stroke=col, sw=sw, extra=' stroke-linejoin="round"')]
    # leaf
    return [path(f"M{cx - r * 0.7:.1f} {cy + r * 0.7:.1f} C{cx - r * 0.7:.1f} {cy - r * 0.3:.1f} {cx + r * 0.1:.1f} {cy - r * 0.8:.1f} {cx + r * 0.75:.1f} {cy - r * 0.75:.1f} "
                 f"C{cx + r * 0.8:.1f} {cy:.1f} {cx + r * 0.2:.1f} {cy + r * 0.75:.1f} {cx - r * 0.7:.1f} {cy + r * 0.7:.1f} Z", stroke=col, sw=sw),
            line(cx - r * 0.6, cy + r * 0.6, cx + r * 0.5, cy - r * 0.5, col, sw * 0.7)]


# Seven-segment digits drawn as bars: the cross-stitched year on the kitchen sampler.
SEGS = {"0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd", "6": "afgedc", "7": "abc", "8": "abcdefg", "9": "abcdfg"}


def digit(ch, x, y, w, h, col, t):
    seg = {"a": (x, y, w, t), "d": (x, y + h - t, w, t), "g": (x, y + h / 2 - t / 2, w, t),
           "f": (x, y, t, h / 2), "b": (x + w - t, y, t, h / 2), "e": (x, y + h / 2, t, h / 2), "c": (x + w - t, y + h / 2, t, h / 2)}
    return [rect(*seg[s], col, rx=t / 3) for s in SEGS[ch]]


STAGE1_CODE = ["star", "moon", "leaf", "sun"]   # the chalk marks, left to right
SLOT_OF = {"sun": 1, "moon": 2, "star": 3, "leaf": 4}
KITCHEN_YEAR = "1958"


# ================================================================ stage 1: the storeroom

def storeroom_wall(p):
    out = planks(p, 0, 0, 1280, 500, 16, "#2a1e16", "#3d2c20")
    out += [rect(0, 0, 1280, 46, p.lin([(0, "#1a120c"), (1, "#2b1e14")])), rect(0, 46, 1280, 8, "#140e09", op=0.8)]
    out += floor(p, 500, 720, 640, "#1c130d", "#4a3626")
    out += [rect(0, 494, 1280, 14, "#22170f"), line(0, 494, 1280, 494, "#5a4430", 2, 0.6)]
    return out


def storeroom_window(p):
    glass = p.lin([(0, "#6f8fc0"), (1, "#2b3c5e")])
    out = [rect(132, 84, 176, 132, "#1c140e"), rect(142, 94, 156, 112, glass),
           circ(250, 126, 18, "#eef3ff", op=0.9), circ(257, 121, 15, "#5d7bab", op=0.9),
           line(220, 94, 220, 206, "#1c140e", 7), line(142, 150, 298, 150, "#1c140e", 7),
           line(146, 98, 214, 98, "#cfe0ff", 2, 0.5),
           poly([(142, 206), (298, 206), (660, 720), (230, 720)], p.lin([(0, "#b7cdf5", 0.22), (1, "#b7cdf5", 0.0)], box=(0, 206, 1280, 514)))]
    return out


def storeroom_table(p):
    top = p.lin([(0, "#8a6442"), (1, "#5b3f28")])
    out = [shadow(515, 612, 170, 20, 0.5),
           rect(386, 440, 18, 168, "#3a2818"), rect(626, 440, 18, 168, "#2c1e12"), rect(420, 440, 14, 150, "#2c1e12"), rect(596, 440, 14, 150, "#2c1e12"),
           poly([(368, 420), (662, 420), (648, 400), (382, 400)], top), rect(368, 420, 294, 20, "#4a3220"),
           line(384, 402, 646, 402, "#b48c62", 2, 0.7)]
    return out


def storeroom_box_on_table(p, opened=False):
    if not opened:
        return cardboard_box(p, 430, 330, 130, 84)
    out = cardboard_box(p, 430, 330, 130, 84, tape=False)
    out += [poly([(430, 330), (398, 300), (452, 296), (470, 318)], "#c99a62", stroke="#5b3f22", sw=2),
            poly([(560, 330), (600, 296), (604, 318), (586, 326)], "#a77a46", stroke="#5b3f22", sw=2),
            poly([(436, 326), (556, 326), (580, 318), (470, 318)], "#2a1c10")]
    return out


def storeroom_trunk(p, opened=False):
    wood = p.lin([(0, "#6a4628"), (1, "#3a2414")])
    out = [shadow(760, 604, 120, 16, 0.55),
           rect(664, 480, 196, 118, wood, stroke="#1e130a", sw=3, rx=4)]
    for x in (690, 834):
        out.append(rect(x - 7, 480, 14, 118, "#2b2b30", op=0.9))
    out.append(rect(664, 524, 196, 10, "#2b2b30", op=0.9))
    if opened:
        # the lid thrown back against the wall, its lining showing, as the close-up has it
        out += [path("M680 406 L672 352 Q762 334 852 352 L844 406 Z", p.lin([(0, "#5a3a20"), (1, "#2e1c0e")]), stroke="#1e130a", sw=3),
                path("M690 402 L684 362 Q762 348 840 362 L834 402 Z", "#4a2420"),
                poly([(684, 406), (692, 406), (688, 354), (680, 356)], "#2b2b30"),
                poly([(832, 406), (840, 406), (844, 356), (836, 354)], "#2b2b30")]
        out += [poly([(664, 480), (860, 480), (846, 404), (678, 404)], "#2a1a0e", stroke="#1e130a", sw=3),
                poly([(670, 478), (854, 478), (842, 418), (682, 418)], "#140c06"),
                rect(700, 440, 120, 20, "#7a5a36", op=0.6)]
    else:
        out += [path("M664 482 Q762 420 860 482 Z", p.lin([(0, "#7c5430"), (1, "#4a2e18")]), stroke="#1e130a", sw=3),
                rect(742, 486, 40, 30, "#9a7a3a", stroke="#3a2a10", sw=2, rx=3), circ(762, 500, 5, "#2a1a08")]
    return out


def storeroom_door_open(p):
    """The storeroom door swung in, and the passage beyond lit by the keeper's lantern."""
    out = [rect(870, 130, 170, 370, p.rad([(0, "#6b4a2a"), (1, "#120b06")], 0.55, 0.8, 0.8, box=(870, 130, 170, 370))),
           rect(870, 130, 170, 370, "#000", op=0.25),
           poly([(870, 500), (1040, 500), (1100, 560), (840, 560)], "#e0a860", op=0.18),
           poly([(870, 130), (920, 150), (920, 520), (870, 500)], p.lin([(0, "#7a5234"), (1, "#3a2616")], 0, 0, 1, 0), stroke="#1e140c", sw=3)]
    return out


def scene1(p):
    p.add(*storeroom_wall(p), *storeroom_window(p))
    # the shelf over the trunk: jars, a stopped alarm clock, books tied with string
    p.add(shadow(760, 250, 120, 8, 0.4), rect(640, 232, 240, 14, "#5b3f28"), rect(650, 246, 10, 26, "#3a2818"), rect(860, 246, 10, 26, "#3a2818"))
    for i, (x, h, c) in enumerate([(654, 44, "#7a9a6a"), (684, 36, "#a86a4a"), (712, 50, "#6a7aa0")]):
        p.add(rect(x, 232 - h, 24, h, c, rx=4, op=0.85), rect(x + 2, 226 - h, 20, 8, "#3a3a3a", rx=2), line(x + 5, 236 - h, x + 5, 228, "#ffffff", 2, 0.35))
    p.add(circ(770, 206, 22, "#c9b27a", stroke="#5a4a2a", sw=3), circ(770, 206, 16, "#efe6cc"), line(770, 206, 770, 194, "#222", 2), line(770, 206, 780, 210, "#222", 2))
    for i, c in enumerate(["#7a2a2a", "#2a4a6a", "#5a5a2a", "#3a2a4a"]):
        p.add(rect(806 + i * 16, 184 + (i % 2) * 4, 14, 48 - (i % 2) * 4, c))
    p.add(line(804, 210, 870, 210, "#d8c8a0", 2, 0.8))
    # the packed boxes on the left and Mochi asleep on top
    p.add(*cardboard_box(p, 96, 400, 190, 110), *cardboard_box(p, 120, 306, 150, 92, tone="#a97a48"), *cardboard_box(p, 300, 440, 80, 70, label=False, tone="#a3774a"))
    p.add(*cat(p, 196, 278, 0.8))
    # a dust sheet over a tall cabinet, and picture frames leaning by the door
    p.add(shadow(460, 404, 90, 10, 0.3),
          path("M392 400 C388 300 400 200 440 170 C470 150 500 160 520 190 C540 260 540 330 536 400 Z", p.lin([(0, "#d9d3c4"), (1, "#8f897c")], 0, 0, 1, 0)),
          path("M420 390 C424 300 430 240 452 190", stroke="#777165", sw=3, op=0.6), path("M500 392 C504 320 500 250 486 196", stroke="#777165", sw=3, op=0.5))
    # the bare bulb, switched off, on its flex
    p.add(line(590, 46, 590, 118, "#111", 2), rect(582, 114, 16, 12, "#444"), ell(590, 140, 16, 20, "#8a8470", op=0.8), circ(585, 134, 4, "#fff", op=0.6))
    p.add(*storeroom_table(p), *storeroom_box_on_table(p))
    p.add(*storeroom_trunk(p))
    p.add(*door(p, 870, 130, 170, 370), *knob(p, 1016, 330))
    # a rolled rug in front, soft in the moonlight
    p.add(shadow(300, 676, 170, 14, 0.45), rect(130, 640, 340, 34, p.lin([(0, "#8a3a2a"), (0.5, "#b85a3a"), (1, "#5a2418")]), rx=17),
          ell(470, 657, 10, 17, "#6a2a1c"), ell(470, 657, 5, 9, "#3a140c"))
    # the night's chill and a falling-off of light away from the window
    p.add(rect(0, 0, 1280, 720, p.rad([(0, "#000", 0), (0.6, "#000", 0.15), (1, "#000", 0.5)], 0.25, 0.3, 0.9, box=(0, 0, 1280, 720))))


def s1_table(p):
    """Close-up of the packing table: the taped box, the cutter, the tape roll and a marker."""
    p.add(*planks(p, 0, 0, 1280, 360, 10, "#2a1e16", "#3d2c20"))
    p.add(poly([(0, 720), (1280, 720), (1180, 330), (100, 330)], p.lin([(0, "#8a6442"), (1, "#4a3220")])))
    for k in range(6):
        y = 360 + k * 62
        p.add(line(60 - k * 10, y, 1220 + k * 10, y, "#3a2616", 2, 0.35))
    p.add(line(100, 332, 1180, 332, "#b48c62", 3, 0.7))
    p.add(glow(p, 230, 120, 420, "#a8c0f0", 0.25))
    # tape roll and marker
    p.add(shadow(200, 600, 70, 14, 0.45), path("M140 560 L140 584 A60 30 0 0 0 260 584 L260 560", "#b89858"), ell(200, 560, 60, 30, "#d9b878"), ell(200, 556, 30, 15, "#5a4030"),
          line(146, 566, 190, 546, "#fff4d0", 2, 0.6))
    p.add(shadow(1000, 440, 44, 10, 0.4), circ(1000, 410, 34, p.rad([(0, "#e8dcc0"), (1, "#a8966c")], 0.4, 0.35, 0.7, box=(966, 376, 68, 68))))
    for k in range(5):
        p.add(path(f"M{972 + k * 6} {384 + k * 4} Q1000 {400 + k * 6} {1030 - k * 4} {390 + k * 8}", stroke="#8a7a54", sw=2, op=0.7))
    p.add(path("M1030 420 Q1060 470 1020 520 Q990 560 1040 600", stroke="#c8b890", sw=3))
    p.add(shadow(1010, 560, 60, 8, 0.35), group([rect(0, 0, 120, 18, "#222", rx=9), rect(96, 0, 24, 18, "#c0392b", rx=4), line(8, 5, 90, 5, "#888", 2, 0.6)], 950, 530, 1, -12))
    p.add(rect(0, 0, 1280, 720, p.rad([(0, "#000", 0), (1, "#000", 0.45)], 0.4, 0.4, 0.8, box=(0, 0, 1280, 720))))


def s1_box(p, opened):
    """The taped box of the close-up (600 x 420 at 340,170): shut, or cut open with the torch inside."""
    x, y, w, h = 30, 120, 440, 280
    out = [shadow(x + w / 2 + 60, y + h + 8, w / 2 + 80, 22, 0.5)]
    dx, dy = 130, 80
    tone = "#b98a55"
    out += [rect(x, y, w, h, p.lin([(0, tone), (1, shade(tone, 0.7))]), stroke="#5b3f22", sw=3),
            poly([(x + w, y), (x + w + dx, y - dy), (x + w + dx, y + h - dy), (x + w, y + h)], shade(tone, 0.6), stroke="#5b3f22", sw=3)]
    if not opened:
        out += [poly([(x, y), (x + dx, y - dy), (x + w + dx, y - dy), (x + w, y)], shade(tone, 1.12), stroke="#5b3f22", sw=3),
                line(x + w / 2 + dx / 2, y - dy / 2, x + w / 2, y, "#5b3f22", 2, 0.7),
                poly([(x + w * 0.44, y), (x + w * 0.44 + dx, y - dy), (x + w * 0.56 + dx, y - dy), (x + w * 0.56, y)], "#d9b878", stroke="#a88848", sw=2),
                rect(x + w * 0.44, y, w * 0.12, h * 0.3, "#d9b878", stroke="#a88848", sw=2),
                line(x + w * 0.46, y - 2, x + w * 0.46 + dx, y - dy - 2, "#fff4d0", 2, 0.7)]
    else:
        out += [poly([(x, y), (x + dx, y - dy), (x + w + dx, y - dy), (x + w, y)], "#2a1c10"),
                poly([(x, y), (x - 60, y - 110), (x + 80, y - 150), (x + dx, y - dy)], "#c99a62", stroke="#5b3f22", sw=3),
                poly([(x + w, y), (x + w + 40, y - 160), (x + w + dx + 30, y - 170), (x + w + dx, y - dy)], "#a77a46", stroke="#5b3f22", sw=3),
                rect(x + w * 0.44 - 10, y - 6, 30, 20, "#d9b878", op=0.8),
                ell(x + w / 2 + 60, y - dy / 2, 150, 26, "#120a04", op=0.6)]
    out += [rect(x + 40, y + 120, 150, 90, "#efe6d2", op=0.9)]
    for k in range(3):
        out.append(line(x + 54, y + 146 + k * 22, x + 170 - k * 20, y + 146 + k * 22, "#555", 3, 0.7))
    return out


def s1_trunk_bg(p):
    """Close-up of the dark corner: the trunk under the shelf, a nail in the wall at the left."""
    p.add(*planks(p, 0, 0, 1280, 520, 12, "#21170f", "#33251a"))
    p.add(*floor(p, 520, 720, 640, "#140d08", "#3a2a1e"), rect(0, 512, 1280, 14, "#1a120b"))
    p.add(rect(0, 0, 1280, 48, "#140e09"), rect(300, 48, 700, 16, "#4a3220"), shadow(650, 70, 340, 10, 0.5))
    # the nail, with a pale mark where something once hung
    p.add(ell(200, 250, 28, 40, "#4a3a2a", op=0.4), circ(200, 214, 6, "#8a8a90"), line(200, 214, 206, 226, "#5a5a60", 3))
    # the trunk, big in front
    wood = p.lin([(0, "#7a5430"), (1, "#3a2414")])
    p.add(shadow(640, 680, 380, 30, 0.6), rect(280, 380, 720, 290, wood, stroke="#1e130a", sw=4, rx=8))
    for x in (340, 940):
        p.add(rect(x - 18, 380, 36, 290, p.lin([(0, "#3a3a42"), (1, "#1e1e24")], 0, 0, 1, 0)))
        for yy in (410, 520, 640):
            p.add(circ(x, yy, 6, "#6a6a74"), circ(x - 2, yy - 2, 2, "#ddd", op=0.6))
    p.add(rect(280, 600, 720, 22, "#2a2a30", op=0.9))
    p.add(rect(0, 0, 1280, 720, p.rad([(0, "#000", 0.25), (1, "#000", 0.7)], 0.5, 0.55, 0.75, box=(0, 0, 1280, 720))))


def s1_trunk_lid(p, opened):
    """The trunk's lid: domed and shut (720 x 200 drawn at 280,200), or thrown back (720 x 330 drawn
    at 280,70): its lined inside standing up against the wall behind the open trunk, iron-banded
    like the trunk, so the trunk reads as opened rather than as a box that lost its lid."""
    if not opened:
        return [path("M0 190 Q360 0 720 190 Z", p.lin([(0, "#8a6038"), (1, "#4a2e18")]), stroke="#1e130a", sw=4),
                path("M40 176 Q360 30 680 176", stroke="#c89a62", sw=3, op=0.5),
                rect(0, 180, 720, 20, "#2a2a30")]
    lid = [path("M40 172 L22 44 Q360 -8 698 44 L680 172 Z", p.lin([(0, "#5a3a20"), (1, "#2e1c0e")]), stroke="#1e130a", sw=4),
           path("M70 160 L56 62 Q360 22 664 62 L650 160 Z", "#4a2420", stroke="#2a140e", sw=2),
           path("M70 160 L56 62 Q360 22 664 62", stroke="#8a4a3a", sw=2, op=0.5)]
    for x in (72, 648):
        # the bands lean out with the lid's sides as it rises
        top = x + (x - 360) * 0.06
        lid.append(poly([(x - 16, 172), (x + 16, 172), (top + 14, 44), (top - 14, 44)], "#2a2a30"))
        for yy in (70, 140):
            lid.append(circ(x + (top - x) * (172 - yy) / 128, yy, 5, "#6a6a74"))
    body = [poly([(0, 200), (720, 200), (690, 40), (30, 40)], p.lin([(0, "#3a2414"), (1, "#24160c")]), stroke="#1e130a", sw=4),
            poly([(20, 196), (700, 196), (676, 70), (44, 70)], "#120a05"),
            rect(60, 150, 600, 30, "#6a4a2c", op=0.5)]
    return lid + [group(body, 0, 130)]


def s1_lit(p):
    """The torch hung on the nail: its beam across the wall and, in it, four chalk marks."""
    out = [poly([(200, 250), (1160, 40), (1200, 420)], p.lin([(0, "#fff3c0", 0.55), (1, "#fff3c0", 0.05)], 0, 0, 1, 0, box=(200, 40, 1000, 380))),
           glow(p, 640, 230, 420, "#ffe9a0", 0.35)]
    for i, k in enumerate(STAGE1_CODE):
        cx = 420 + i * 150
        out += sym(k, cx, 200, 52, "#f4f1e8", 7)
        out.append(line(cx - 40, 272, cx + 40, 272 - (i % 2) * 4, "#f4f1e8", 4, 0.6))
    out.append(path("M620 300 L640 350 L660 300", stroke="#f4f1e8", sw=5, op=0.7))
    return out


def scene1_torch(p):
    """The torch hung on the nail beside the trunk, as the room sees it: its beam up the wall and, small
    in it, the four chalk marks the close-up shows."""
    out = [poly([(676, 338), (868, 250), (868, 372)], p.lin([(0, "#fff3c0", 0.5), (1, "#fff3c0", 0.04)], 0, 0, 1, 0, box=(676, 250, 192, 122))),
           glow(p, 770, 305, 110, "#ffe9a0", 0.3), circ(646, 344, 3, "#8a8a90")]
    for i, k in enumerate(STAGE1_CODE):
        out += sym(k, 728 + i * 38, 300, 12, "#f4f1e8", 2.5)
    return out + [group(draw_torch(p), 632, 332, 0.55, -30)]


def parlour(p):
    """Level 2's parlour as its own picture draws it, for the view through the first door."""
    import re
    text = open(os.path.join(ROOT, "game2/scene1_bg.svg")).read()
    inner = text[text.index(">", text.index("<svg")) + 1:text.rindex("</svg>")]
    inner = re.sub(r"<!--.*?-->", "", inner, flags=re.S)
    inner = re.sub(r'id="([^"]+)"', lambda m: f'id="{p.prefix}pl_{m.group(1)}"', inner)
    inner = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{p.prefix}pl_{m.group(1)})", inner)
    defs = re.search(r"<defs>(.*?)</defs>", inner, re.S)
    if defs:
        p.defs.append(defs.group(1))
        inner = inner.replace(defs.group(0), "")
    p.add(inner)


def end_view(p, far, beyond=None, beyond_x=160, keeper=True):
    """A stage's end: the open doorway with the next room beyond it, the keeper and his lantern."""
    p.add(rect(0, 0, 1280, 720, "#120b06"))
    p.add(rect(380, 60, 520, 620, far))
    if beyond:  # the next room, seen from the threshold, in the half-dark
        p.add(group(merged(p, beyond), beyond_x, 110, 0.75), rect(380, 60, 520, 620, "#000", op=0.35))
    p.add(glow(p, 640, 420, 420, "#ffcf80", 0.45))
    if keeper:  # the keeper, a grey shape at the far end with his lantern held low
        p.add(shadow(700, 600, 90, 14, 0.6), path("M640 600 C630 480 650 380 700 360 C750 380 770 480 760 600 Z", "#3a3d44"),
              circ(700, 340, 32, "#4a4d54"), path("M668 330 Q700 300 732 330", stroke="#c8c8cc", sw=8, op=0.7))
        p.add(*lantern(p, 770, 520, 0.7))
    p.add(rect(330, 20, 60, 700, p.lin([(0, "#3a2616"), (1, "#6a4a30")], 0, 0, 1, 0)), rect(890, 20, 60, 700, p.lin([(0, "#6a4a30"), (1, "#2a1a0e")], 0, 0, 1, 0)),
          rect(330, 20, 620, 46, "#4a3220"))
    p.add(rect(0, 0, 330, 720, "#1a110a"), rect(950, 0, 330, 720, "#1a110a"))
    p.add(rect(0, 0, 1280, 720, p.rad([(0, "#000", 0), (1, "#000", 0.6)], 0.5, 0.55, 0.7, box=(0, 0, 1280, 720))))


# ================================================================ stage 2: the cold kitchen

def kitchen_wall(p):
    out = [rect(0, 0, 1280, 480, p.lin([(0, "#4a5560"), (1, "#2e363e")]))]
    for r in range(9):  # white tiles up to the rail, blue-grey in the cold
        for c in range(33):
            out.append(rect(c * 40 + (r % 2) * 20 - 20, 300 + r * 20, 38, 18, "#8a98a6", op=0.16))
    out += [rect(0, 290, 1280, 12, "#3a2a20"), line(0, 291, 1280, 291, "#7a6048", 2, 0.6)]
    out += floor(p, 480, 720, 640, "#1a1410", "#4a3a2c")
    out += [rect(0, 474, 1280, 12, "#231a12")]
    return out


def kitchen_window(p):
    out = [rect(520, 70, 240, 190, "#2a2018"), rect(532, 82, 216, 166, p.lin([(0, "#c6dbf0"), (1, "#7a96b6")])),
           line(640, 82, 640, 248, "#2a2018", 8), line(532, 165, 748, 165, "#2a2018", 8)]
    for k in range(14):  # frost ferns creeping in from the corners
        a = k * 0.45
        x0, y0 = (532, 248) if k % 2 else (748, 248)
        out.append(path(f"M{x0} {y0} q{(20 + k * 3) * (1 if k % 2 else -1)} {-30 - k * 4} {(10 + k * 5) * (1 if k % 2 else -1)} {-60 - k * 5}", stroke="#ffffff", sw=3, op=0.55))
    out += [rect(532, 82, 216, 166, "#ffffff", op=0.18), rect(508, 256, 264, 14, "#4a3a2c"),
            poly([(532, 248), (748, 248), (900, 720), (380, 720)], p.lin([(0, "#c6dbf0", 0.18), (1, "#c6dbf0", 0)], box=(0, 248, 1280, 472)))]
    return out


def hearth(p, lit=False):
    """The kitchen range in its brick chimney breast (x 80-430)."""
    out = [rect(70, 40, 370, 450, p.lin([(0, "#7a3a2a"), (1, "#4a2418")], 0, 0, 1, 0))]
    for r in range(22):
        for c in range(8):
            out.append(rect(74 + c * 46 + (r % 2) * 23 - 23, 44 + r * 20, 42, 16, "#000", op=0.12 + 0.05 * ((r * 3 + c) % 3)))
    out += [rect(50, 200, 410, 22, "#3a2a20"), line(50, 201, 460, 201, "#8a6a50", 2, 0.6),
            rect(120, 250, 270, 230, "#120a06"), path("M120 250 Q255 210 390 250 Z", "#2a1a12"),
            rect(150, 410, 210, 26, "#2a2a30"), line(160, 436, 160, 470, "#2a2a30", 6), line(350, 436, 350, 470, "#2a2a30", 6)]
    # logs laid in the grate
    for (x, y, w) in ((170, 392, 170), (190, 374, 140)):
        out += [rect(x, y, w, 22, p.lin([(0, "#7a5432"), (1, "#3a2414")]), rx=11), ell(x + w, y + 11, 9, 11, "#b89060"), ell(x + w, y + 11, 4, 5, "#7a5432")]
    if lit:
        out += [glow(p, 255, 370, 260, "#ff9a3a", 0.8),
                path("M180 400 C170 340 220 330 210 280 C250 320 240 350 262 300 C300 350 280 370 300 320 C340 360 330 390 330 400 Z", p.lin([(0, "#ffe07a"), (1, "#ff6a1a")])),
                path("M210 400 C205 360 240 350 236 320 C262 350 270 370 290 350 C300 380 296 392 300 400 Z", "#fff3b0", op=0.9)]
    # the kettle on the trivet, frosted when cold
    out += [shadow(400, 200, 50, 6, 0.4), path("M360 196 Q356 150 400 146 Q444 150 440 196 Z", p.lin([(0, "#b8743a"), (0.5, "#e0a060"), (1, "#7a4a20")], 0, 0, 1, 0)),
            path("M440 170 Q466 160 470 136", stroke="#9a5a28", sw=8), path("M372 150 Q400 110 428 150", stroke="#5a3a1a", sw=5),
            line(372, 170, 392, 156, "#fff0d0", 3, 0.6)]
    if not lit:
        out.append(path("M360 196 Q356 150 400 146 Q444 150 440 196 Z", "#e8f2ff", op=0.3))
    return out


def cupboard(p, opened=False):
    """The tall kitchen cupboard at the right of the window (x 800-1010), padlocked."""
    wood = p.lin([(0, "#6a7a5a"), (1, "#3a4632")], 0, 0, 1, 0)
    out = [shadow(905, 492, 120, 12, 0.5), rect(796, 96, 218, 394, "#2a3222"), rect(804, 104, 202, 380, wood, stroke="#1a2014", sw=3)]
    if not opened:
        out += [line(905, 104, 905, 484, "#1a2014", 4)]
        for x in (814, 912):
            out += [rect(x, 120, 82, 150, "#000", op=0.12, rx=4), rect(x, 290, 82, 180, "#000", op=0.12, rx=4)]
        out += [rect(893, 270, 24, 12, "#7a7a84"), path("M897 282 Q905 300 913 282", stroke="#9a9aa4", sw=4),
                rect(890, 292, 30, 30, p.lin([(0, "#e6c36a"), (1, "#8a6420")]), rx=5, stroke="#5a4010", sw=2)]
    else:
        out += [rect(812, 112, 186, 364, "#1e1810")]
        for y in (200, 300, 400):
            out += [rect(812, y, 186, 10, "#5a4a34"), line(812, y, 998, y, "#8a7454", 1.5, 0.6)]
        out += [poly([(804, 104), (760, 120), (760, 470), (804, 484)], wood, stroke="#1a2014", sw=3),
                poly([(1006, 104), (1050, 120), (1050, 470), (1006, 484)], wood, stroke="#1a2014", sw=3)]
        for i, c in enumerate(["#c8c0b0", "#d8d0c0", "#b8b0a0"]):
            out.append(ell(850 + i * 40, 192, 18, 6, c))
        for i, c in enumerate(["#a03a3a", "#c07a2a", "#6a3a6a"]):
            out += [rect(828 + i * 52, 254, 36, 46, c, rx=5, op=0.9), rect(830 + i * 52, 248, 32, 10, "#d8d0b8", rx=2)]
    return out


def sampler(p, cx, cy, scale=1.0):
    """Grandmother's sampler: the house, a heart and the year the house was finished, in cross-stitch."""
    w, h = 200 * scale, 140 * scale
    x, y = cx - w / 2, cy - h / 2
    out = [shadow(cx + 6, cy + 8, w / 2, h / 2 + 4, 0.35), rect(x - 12 * scale, y - 12 * scale, w + 24 * scale, h + 24 * scale, p.lin([(0, "#8a6a3a"), (1, "#4a3418")]), rx=4),
           rect(x, y, w, h, "#efe6d0")]
    dw, dh, t = 30 * scale, 50 * scale, 7 * scale
    for i, ch in enumerate(KITCHEN_YEAR):
        out += digit(ch, x + 20 * scale + i * 44 * scale, y + 68 * scale, dw, dh, "#a02a2a", t)
    out += [poly([(cx - 24 * scale, y + 50 * scale), (cx - 24 * scale, y + 30 * scale), (cx, y + 12 * scale), (cx + 24 * scale, y + 30 * scale), (cx + 24 * scale, y + 50 * scale)], "#3a6a8a"),
            circ(x + 30 * scale, y + 30 * scale, 8 * scale, "#a02a2a"), circ(x + w - 30 * scale, y + 30 * scale, 8 * scale, "#a02a2a"),
            rect(x, y, w, h, "#000", op=0.06)]
    return out


def kitchen_table(p):
    out = [shadow(640, 640, 230, 24, 0.5),
           rect(450, 470, 22, 170, "#3a2818"), rect(808, 470, 22, 170, "#2c1e12"),
           poly([(420, 470), (860, 470), (830, 430), (450, 430)], p.lin([(0, "#9a7450"), (1, "#6a4a30")])),
           rect(420, 470, 440, 22, "#4a3220"),
           poly([(470, 434), (810, 434), (840, 476), (440, 476)], "#e8e0d0", op=0.85)]
    for i in range(8):  # the check of the cloth
        out.append(line(470 + i * 45, 434, 440 + i * 57, 476, "#c04040", 3, 0.4))
    # a bread bin, two jam jars and a milk jug
    out += [shadow(540, 440, 50, 6, 0.35), path("M496 436 L496 396 Q540 370 584 396 L584 436 Z", p.lin([(0, "#d8d8d0"), (1, "#8a8a84")], 0, 0, 1, 0)),
            rect(640, 396, 30, 40, "#a0302a", rx=5, op=0.85), rect(642, 390, 26, 8, "#e8e0c8"),
            rect(680, 404, 26, 32, "#c06a20", rx=5, op=0.85), rect(682, 398, 22, 8, "#e8e0c8"),
            path("M740 436 L736 392 Q756 384 776 392 L772 436 Z", "#e8eef4"), path("M776 400 Q792 408 776 420", stroke="#c8d0d8", sw=4)]
    return out


def scene2(p, lit=False):
    p.add(*kitchen_wall(p), group(kitchen_window(p), -70, 0))
    # copper pans hanging from the rail, lit along their rims
    p.add(rect(430, 40, 190, 8, "#2a2a30"))
    for i, (x, r) in enumerate(((450, 22), (500, 28), (600, 20))):
        p.add(line(x, 62, x, 80, "#2a2a30", 3), circ(x, 80 + r, r, p.rad([(0, "#f0a060"), (0.6, "#b8642a"), (1, "#6a3410")], 0.35, 0.35, 0.7, box=(x - r, 80, 2 * r, 2 * r))),
              path(f"M{x - r * 0.7:.1f} {80 + r * 0.5:.1f} A{r} {r} 0 0 1 {x + r * 0.3:.1f} {80 + r * 0.05:.1f}", stroke="#ffe0b0", sw=3, op=0.6))
    p.add(*hearth(p), *sampler(p, 255, 138, 0.66), group(cupboard(p), -156, 0), *kitchen_table(p))
    # the door to the hall, far right, its keyhole plate to the left of the knob
    p.add(*door(p, 890, 120, 160, 360, tone="#4a4636"), *knob(p, 1030, 320, 12))
    # the cold: a blue wash over everything, stronger away from the window
    p.add(rect(0, 0, 1280, 720, p.rad([(0, "#9ab8e0", 0.05), (1, "#0a1830", 0.45)], 0.5, 0.2, 0.9, box=(0, 0, 1280, 720))))


def kitchen_lit_overlay(p):
    """What the lit fire adds to the room: flames in the range and warm light over the cold."""
    return [rect(0, 0, 1280, 720, p.rad([(0, "#ff9a3a", 0.3), (0.5, "#ff9a3a", 0.12), (1, "#ff9a3a", 0)], 0.2, 0.5, 0.9, box=(0, 0, 1280, 720))),
            glow(p, 255, 370, 520, "#ffb050", 0.5),
            path("M180 400 C170 340 220 330 210 280 C250 320 240 350 262 300 C300 350 280 370 300 320 C340 360 330 390 330 400 Z", p.lin([(0, "#ffe07a"), (1, "#ff6a1a")])),
            path("M210 400 C205 360 240 350 236 320 C262 350 270 370 290 350 C300 380 296 392 300 400 Z", "#fff3b0", op=0.9)]


def s2_hearth_bg(p):
    """Close-up of the range: the grate with logs laid, the iron trivet and the bowl of ice."""
    p.add(rect(0, 0, 1280, 720, p.lin([(0, "#7a3a2a"), (1, "#3a1a10")], 0, 0, 1, 0)))
    for r in range(18):
        for c in range(14):
            p.add(rect(c * 96 + (r % 2) * 48 - 48, r * 40, 90, 34, "#000", op=0.12 + 0.05 * ((r * 5 + c) % 3)))
    p.add(rect(200, 130, 880, 500, "#0e0804"), path("M200 130 Q640 40 1080 130 Z", "#2a160c"), rect(160, 100, 960, 36, "#3a2a20"))
    p.add(rect(300, 500, 680, 40, "#2a2a30"), rect(330, 540, 14, 80, "#2a2a30"), rect(936, 540, 14, 80, "#2a2a30"))
    for (x, y, w) in ((380, 450, 420), (420, 404, 340)):
        p.add(rect(x, y, w, 50, p.lin([(0, "#8a6038"), (1, "#3a2414")]), rx=25), ell(x + w, y + 25, 20, 25, "#c8a070"), ell(x + w, y + 25, 9, 12, "#7a5432"))
    p.add(rect(160, 620, 960, 100, p.lin([(0, "#4a4a50"), (1, "#2a2a30")])))
    # the trivet and the tin bowl of ice with the key frozen in it
    p.add(group([shadow(1000, 640, 110, 14, 0.5), rect(910, 600, 180, 14, "#2a2a30"), line(930, 614, 920, 650, "#2a2a30", 6), line(1070, 614, 1080, 650, "#2a2a30", 6),
                 path("M900 600 Q1000 640 1100 600 L1080 540 L920 540 Z", p.lin([(0, "#c8ccd4"), (1, "#6a6e78")], 0, 0, 1, 0)), ell(1000, 540, 80, 16, "#9aa0aa")], -120, 0))
    p.add(rect(0, 0, 1280, 720, p.rad([(0, "#000", 0.1), (1, "#000", 0.6)], 0.5, 0.5, 0.8, box=(0, 0, 1280, 720))))


def s2_ice(p, thawed):
    """The bowl's contents (200 x 140): a block of ice holding the key, or the key in meltwater."""
    if not thawed:
        return [poly([(20, 110), (30, 30), (170, 20), (186, 110)], p.lin([(0, "#eef6ff", 0.95), (1, "#a8c8e8", 0.85)], box=(20, 20, 166, 90)), stroke="#ffffff", sw=3),
                *draw_key(p, 1.2, 46, 12), poly([(20, 110), (30, 30), (170, 20), (186, 110)], "#dbeaff", op=0.55),
                line(40, 40, 70, 34, "#ffffff", 4, 0.8)]
    return [ell(100, 108, 84, 16, "#8ab0d8", op=0.7), ell(100, 104, 60, 8, "#d8ecff", op=0.5)]


def s2_lit(p):
    """The fire, burning in the grate of the close-up."""
    return [glow(p, 590, 420, 520, "#ff9a3a", 0.85),
            path("M400 470 C380 360 470 340 450 240 C540 320 510 380 560 280 C640 380 600 410 650 300 C740 380 720 420 760 330 C830 420 820 450 800 470 Z", p.lin([(0, "#ffe07a"), (1, "#ff5a10")])),
            path("M470 470 C460 400 530 380 520 330 C570 390 590 410 620 360 C660 420 680 420 700 380 C730 430 720 460 720 470 Z", "#fff3b0", op=0.9),
            rect(0, 0, 1280, 720, "#ff9a3a", op=0.08)]


def s2_cupboard_bg(p):
    """Close-up of the cupboard: its two doors, the hasp and the brass combination lock."""
    p.add(rect(0, 0, 1280, 720, p.lin([(0, "#4a5560"), (1, "#2e363e")])))
    wood = p.lin([(0, "#7a8a6a"), (1, "#3a4632")], 0, 0, 1, 0)
    p.add(shadow(640, 700, 420, 20, 0.5), rect(220, 20, 840, 690, "#2a3222"), rect(236, 36, 808, 660, wood, stroke="#1a2014", sw=4))
    p.add(rect(0, 0, 1280, 720, p.rad([(0, "#9ab8e0", 0.05), (1, "#0a1830", 0.5)], 0.5, 0.2, 0.9, box=(0, 0, 1280, 720))))


def s2_cupboard_doors(p):
    """The shut doors (808 x 660), hasp across the middle."""
    wood = p.lin([(0, "#7a8a6a"), (1, "#46523a")], 0, 0, 1, 0)
    out = [rect(0, 0, 808, 660, wood, stroke="#1a2014", sw=4), line(404, 0, 404, 660, "#1a2014", 6)]
    for x in (30, 434):
        for y, h in ((30, 270), (340, 290)):
            # raised panels: lit along the top and the window side, in shadow along the others
            out += [rect(x, y, 344, h, "#000", op=0.12, rx=6),
                    line(x + 6, y + 4, x + 338, y + 4, "#c8d8b8", 3, 0.45), line(x + 4, y + 6, x + 4, y + h - 6, "#c8d8b8", 3, 0.35),
                    line(x + 6, y + h - 3, x + 338, y + h - 3, "#10160c", 3, 0.5), line(x + 341, y + 6, x + 341, y + h - 6, "#10160c", 3, 0.45)]
    # the hinges on the outer edges, and a small knob on each door by the hasp
    for hx in (0, 792):
        for hy in (70, 560):
            out += [rect(hx, hy, 16, 50, "#3a3a40", rx=2), circ(hx + 8, hy + 12, 3, "#8a8a94"), circ(hx + 8, hy + 38, 3, "#8a8a94")]
    for kx in (372, 436):
        out += [shadow(kx + 2, 392, 12, 5, 0.35), circ(kx, 384, 10, "#b08a4a", stroke="#4a3a18", sw=2), circ(kx - 3, 381, 3, "#f0d8a0", op=0.7)]
    out += [rect(354, 290, 100, 24, "#6a6a74"), rect(354, 290, 100, 6, "#aaaab4")]
    # the cold light of the window from the upper left
    out += [rect(0, 0, 808, 660, p.lin([(0, "#dfeeff", 0.12), (0.6, "#dfeeff", 0), (1, "#000", 0.25)], 0, 0, 1, 1, box=(0, 0, 808, 660)))]
    return out


def s2_cupboard_open(p):
    """The cupboard open (808 x 660): plates, jam jars and the matchbox on the middle shelf."""
    out = [rect(0, 0, 808, 660, "#1e1810")]
    for y in (210, 420):
        out += [rect(0, y, 808, 18, "#5a4a34"), line(0, y, 808, y, "#8a7454", 2, 0.6), rect(0, y + 18, 808, 30, "#000", op=0.3)]
    for i in range(5):
        out += [ell(110 + i * 140, 196, 60, 12, "#d8d0c0"), ell(110 + i * 140, 192, 44, 8, "#e8e0d0")]
    for i, c in enumerate(["#a03a3a", "#c07a2a", "#6a3a6a", "#a03a3a"]):
        out += [rect(80 + i * 100, 340, 64, 80, c, rx=8, op=0.9), rect(84 + i * 100, 330, 56, 14, "#d8d0b8", rx=3), line(92 + i * 100, 350, 92 + i * 100, 410, "#fff", 3, 0.3)]
    out += [glow(p, 400, 330, 300, "#e8d8b0", 0.15)]
    return out


# ================================================================ stage 3: the front hall

def hall_wall(p):
    out = [rect(0, 0, 1280, 470, p.lin([(0, "#4a2a30"), (1, "#2e1a1e")]))]
    for c in range(0, 1280, 64):  # the wallpaper's faded stripe
        out.append(rect(c, 0, 22, 300, "#d8b070", op=0.06))
    out += [rect(0, 300, 1280, 170, p.lin([(0, "#5a3a24"), (1, "#3a2414")]))]
    for c in range(0, 1280, 160):
        out += [rect(c + 16, 318, 128, 130, "#000", op=0.15, rx=4), line(c + 18, 320, c + 142, 320, "#a07a50", 2, 0.5)]
    out += [rect(0, 294, 1280, 12, "#2a1a10"), line(0, 295, 1280, 295, "#c09060", 2, 0.6)]
    out += tiles(p, 470, 720, 640, "#e8e0d0", "#1e1a1a")
    out += [rect(0, 462, 1280, 14, "#2a1a10")]
    return out


def hands(cx, cy, hour, minute, hour_len, minute_len, hour_w, minute_w):
    """A clock's two hands from the centre (CX, CY), reading HOUR:MINUTE."""
    out = []
    for turn, length, width in (((hour % 12 + minute / 60) / 12, hour_len, hour_w), (minute / 60, minute_len, minute_w)):
        a = turn * 2 * math.pi
        out.append(line(cx, cy, cx + math.sin(a) * length, cy - math.cos(a) * length, "#1a1a1a", width))
    return out


def clock_case(p, x, y, s=1.0, running=False):
    """The grandfather clock (200 x 440 at scale 1), its face showing the hour it stopped."""
    wood = p.lin([(0, "#7a4a2a"), (0.5, "#a06a3a"), (1, "#4a2a14")], 0, 0, 1, 0)
    sh = [shadow(100, 440, 110, 14, 0.5),
          rect(30, 120, 140, 310, wood, stroke="#2a1808", sw=3), rect(10, 420, 180, 20, "#4a2a14"),
          path("M10 130 L10 20 Q100 -20 190 20 L190 130 Z", wood, stroke="#2a1808", sw=3),
          circ(100, 70, 50, "#efe6cc", stroke="#c09040", sw=6)]
    for k in range(12):
        a = k * math.pi / 6
        sh.append(line(100 + math.sin(a) * 40, 70 - math.cos(a) * 40, 100 + math.sin(a) * 46, 70 - math.cos(a) * 46, "#3a2a1a", 3))
    # stopped at twenty to eight, the hour the train used to come in
    sh += hands(100, 70, 7, 40, 23, 39, 5, 3) + [circ(100, 70, 4, "#1a1a1a")]
    sh += [rect(60, 170, 80, 200, "#1a0e06", rx=6)]
    if running:
        sh += [line(100, 176, 114, 330, "#c09040", 4), circ(116, 338, 20, p.rad([(0, "#ffe8a0"), (1, "#a07020")], 0.35, 0.35, 0.7, box=(96, 318, 40, 40)))]
    else:
        sh += [line(100, 176, 100, 330, "#c09040", 4), circ(100, 340, 20, p.rad([(0, "#ffe8a0"), (1, "#a07020")], 0.35, 0.35, 0.7, box=(80, 320, 40, 40)))]
    sh.append(rect(60, 170, 80, 200, "#b8d0e0", op=0.12, rx=6))
    return [group(sh, x, y, s)]


def hall_door(p):
    """The front door, the first of the eight: oak, arched, a brass plate of eight studs."""
    oak = p.lin([(0, "#6a4426"), (1, "#3a2412")], 0, 0, 1, 0)
    out = [rect(772, 80, 276, 400, "#1e120a"), path("M780 200 Q910 40 1040 200 L1040 470 L780 470 Z", oak, stroke="#1e120a", sw=4)]
    for x in (820, 870, 920, 970, 1010):
        out.append(line(x, 140 if x in (870, 920, 970) else 190, x, 470, "#2a1a0c", 3, 0.7))
    for y in (240, 400):
        out += [rect(780, y, 260, 14, "#2a2a30"), circ(796, y + 7, 5, "#6a6a74"), circ(1024, y + 7, 5, "#6a6a74")]
    out += [rect(860, 150, 100, 36, p.lin([(0, "#f0d080"), (1, "#8a6420")]), rx=6)]
    for k in range(8):
        out.append(circ(872 + k * 11, 168, 4, "#3a2a10"))
    return out


def hall_table(p):
    """The hall table in front of the clock, with its drawer, a telephone and a vase of dried flowers."""
    out = [shadow(580, 600, 110, 12, 0.5), rect(490, 470, 14, 130, "#3a2414"), rect(656, 470, 14, 130, "#3a2414"),
           rect(476, 420, 208, 50, p.lin([(0, "#8a5a32"), (1, "#5a3a1e")])), rect(476, 412, 208, 12, "#a06a3a"),
           rect(540, 432, 80, 26, "#4a2e18", rx=3), circ(580, 445, 5, "#d8b060")]
    out += [path("M500 412 L506 380 L546 380 L552 412 Z", "#1e1e22"), ell(526, 378, 30, 8, "#2a2a2e"), ell(526, 372, 24, 7, "#1e1e22")]
    out += [path("M640 412 L632 370 Q646 360 660 370 L652 412 Z", "#4a6a8a")]
    for k in range(5):
        out += [line(646, 368, 626 + k * 10, 320 + (k % 2) * 10, "#8a7a4a", 2), circ(626 + k * 10, 318 + (k % 2) * 10, 5, "#c09a5a")]
    return out


def scene3(p):
    p.add(*hall_wall(p))
    # the staircase rising at the left, its banister catching the lamp
    for k in range(7):
        p.add(poly([(0, 470 - k * 52), (250 - k * 26, 470 - k * 52), (250 - k * 26, 440 - k * 52), (0, 440 - k * 52)], "#5a3a22" if k % 2 else "#4a2e1a"))
    p.add(path("M30 420 L240 60", stroke="#7a4a28", sw=12), path("M30 414 L236 56", stroke="#d8a870", sw=3, op=0.6))
    for k in range(6):
        p.add(line(50 + k * 36, 384 - k * 60, 50 + k * 36, 440 - k * 60, "#6a3e20", 6))
    # the wall lamp, the one warm light of the hall
    p.add(glow(p, 640, 150, 520, "#ffc878", 0.5), rect(628, 120, 24, 40, "#c09040", rx=4), path("M610 120 L670 120 L656 84 L624 84 Z", "#fff0c0", op=0.95))
    # the mirror and coat stand with grandfather's coat and hat
    p.add(rect(300, 90, 130, 170, "#8a6a3a", rx=60), rect(310, 100, 110, 150, p.lin([(0, "#8a9aa8"), (1, "#3a4450")]), rx=54),
          line(330, 120, 360, 200, "#ffffff", 4, 0.3))
    p.add(shadow(720, 478, 50, 8, 0.5), line(720, 140, 720, 470, "#3a2414", 10), line(690, 470, 750, 470, "#3a2414", 10),
          path("M690 170 Q720 150 750 170 L770 380 Q720 400 670 380 Z", p.lin([(0, "#5a5e66"), (1, "#2e3036")], 0, 0, 1, 0)),
          ell(720, 138, 40, 10, "#2a2a2e"), rect(700, 110, 40, 28, "#2a2a2e", rx=6))
    p.add(*clock_case(p, 420, 30, 1.0), *hall_table(p))
    p.add(*hall_door(p), *knob(p, 800, 330, 13))
    p.add(rect(0, 0, 1280, 720, p.rad([(0, "#000", 0), (1, "#000", 0.5)], 0.5, 0.25, 0.9, box=(0, 0, 1280, 720))))


def s3_table_bg(p):
    """Close-up of the hall table: its drawer front, with a picture puzzle set into it."""
    p.add(rect(0, 0, 1280, 720, p.lin([(0, "#4a2a30"), (1, "#2e1a1e")])))
    p.add(glow(p, 640, 0, 700, "#ffc878", 0.35))
    p.add(shadow(640, 120, 560, 14, 0.5), rect(100, 60, 1080, 70, p.lin([(0, "#a06a3a"), (1, "#6a4220")])), line(100, 62, 1180, 62, "#e0b080", 3, 0.6))
    p.add(rect(120, 130, 1040, 560, p.lin([(0, "#8a5a32"), (1, "#4a2e18")])), rect(120, 130, 1040, 24, p.lin([(0, "#000", 0.5), (1, "#000", 0)], box=(120, 130, 1040, 24))))
    p.add(*drawer_front(p, 150, 160, 980, 500))
    p.add(rect(0, 0, 1280, 720, p.rad([(0, "#000", 0), (1, "#000", 0.45)], 0.5, 0.3, 0.8, box=(0, 0, 1280, 720))))


def drawer_front(p, x, y, w, h):
    """A drawer's front lit from above: the gap round it, lit along its top and left edges, dark
    along its bottom and right ones, with the grain running along it."""
    grain = " ".join(f"M{x + 20} {y + h * f:g} Q{x + w * 0.5:g} {y + h * f + d:g} {x + w - 20} {y + h * f - d / 2:g}"
                     for f, d in ((0.12, -6), (0.3, 5), (0.52, -4), (0.74, 6), (0.9, -5)))
    return [rect(x - 6, y - 6, w + 12, h + 12, "#1a0e06", rx=8),
            rect(x, y, w, h, p.lin([(0, "#6e4624"), (1, "#4a2e16")]), stroke="#2a1808", sw=4, rx=6),
            path(grain, stroke="#2e1a0a", sw=1.5, op=0.45),
            path(f"M{x + 6} {y + 5} L{x + w - 6} {y + 5} M{x + 5} {y + 6} L{x + 5} {y + h - 6}", stroke="#a8764a", sw=3, op=0.7),
            path(f"M{x + 6} {y + h - 5} L{x + w - 6} {y + h - 5} M{x + w - 5} {y + 6} L{x + w - 5} {y + h - 6}", stroke="#1a0e06", sw=3, op=0.7)]


def house_photo():
    """An old photograph of the house in sepia, white-bordered (180 x 130): the walls under the roof,
    a window and the door, the chimney and a tree beside it, so it reads as a house at a glance."""
    return [rect(0, 0, 180, 130, "#efe6d0"), rect(12, 12, 156, 106, "#c8b898"), rect(12, 96, 156, 22, "#8a7a5c"),
            circ(34, 78, 16, "#6a5a40"), rect(31, 88, 6, 12, "#4a3a2a"),
            rect(112, 34, 10, 20, "#4a3a2c"), rect(56, 60, 76, 40, "#e2d4b4", stroke="#6a5a44", sw=1.5),
            poly([(48, 62), (94, 30), (140, 62)], "#5a4634"),
            rect(66, 70, 16, 14, "#5a4a38"), rect(100, 74, 14, 26, "#4a3a2a"),
            rect(12, 12, 156, 106, "none", stroke="#6a5a44", sw=1)]


def s3_drawer_open(p):
    """The drawer pulled out (980 x 500): green baize, a photograph and the winding key."""
    # the baize is in the table's shade at the back and lit towards the front; the sides' top
    # edges catch the light from above, the photograph casts its shadow on the baize
    out = [poly([(0, 500), (980, 500), (900, 160), (80, 160)], p.lin([(0, "#1a2e20"), (1, "#3a5c42")])),
           poly([(80, 160), (900, 160), (894, 186), (86, 186)], "#000", op=0.35),
           poly([(0, 420), (80, 160), (100, 160), (30, 420)], p.lin([(0, "#5a3a1e"), (1, "#3a2412")], 0, 0, 1, 0)),
           poly([(980, 420), (900, 160), (880, 160), (950, 420)], p.lin([(0, "#2a180a"), (1, "#4a2e16")], 0, 0, 1, 0)),
           line(0, 420, 80, 160, "#b07c4c", 3, 0.7), line(980, 420, 900, 160, "#8a5a32", 3, 0.6),
           group([rect(8, 10, 180, 130, "#000", op=0.35)], 180, 230, 1, -8),
           group(house_photo(), 180, 230, 1, -8),
           *drawer_front(p, 0, 420, 980, 80)[1:]]
    return out


def s3_clock_bg(p):
    """Close-up of the grandfather clock: the face with its winding hole, the case below."""
    p.add(rect(0, 0, 1280, 720, p.lin([(0, "#4a2a30"), (1, "#2e1a1e")])))
    p.add(glow(p, 900, 80, 600, "#ffc878", 0.3))
    wood = p.lin([(0, "#7a4a2a"), (0.5, "#a06a3a"), (1, "#4a2a14")], 0, 0, 1, 0)
    p.add(rect(380, 0, 520, 720, wood, stroke="#2a1808", sw=4))
    p.add(circ(640, 200, 170, "#efe6cc", stroke="#c09040", sw=14), circ(640, 200, 150, "#f5eed8"))
    for k in range(12):
        a = k * math.pi / 6
        p.add(line(640 + math.sin(a) * 128, 200 - math.cos(a) * 128, 640 + math.sin(a) * 146, 200 - math.cos(a) * 146, "#3a2a1a", 8 if k % 3 == 0 else 4))
    # the winding hole at four o'clock: at twenty to eight both hands lie over the other side
    p.add(circ(700, 250, 16, "#2a1a0c", stroke="#c09040", sw=4), circ(700, 250, 6, "#000"))
    p.add(*hands(640, 200, 7, 40, 70, 116, 12, 7), circ(640, 200, 10, "#1a1a1a"))
    p.add(rect(480, 420, 320, 300, "#1a0e06", stroke="#2a1808", sw=4, rx=10))
    p.add(rect(0, 0, 1280, 720, p.rad([(0, "#000", 0), (1, "#000", 0.5)], 0.6, 0.3, 0.8, box=(0, 0, 1280, 720))))


def s3_case(p, opened):
    """The pendulum case (320 x 300): glass door shut, or open with the pendulum swinging."""
    if not opened:
        return [rect(0, 0, 320, 300, "#2a1a0e", rx=10), line(160, 0, 160, 220, "#c09040", 6), circ(160, 240, 40, p.rad([(0, "#ffe8a0"), (1, "#a07020")], 0.35, 0.35, 0.7, box=(120, 200, 80, 80))),
                rect(10, 10, 300, 280, "#b8d0e0", op=0.15, rx=8), line(40, 30, 90, 140, "#ffffff", 4, 0.3), circ(290, 150, 8, "#c09040")]
    return [rect(0, 0, 320, 300, "#140a04", rx=10), line(160, 0, 200, 220, "#c09040", 6), circ(206, 240, 40, p.rad([(0, "#ffe8a0"), (1, "#a07020")], 0.35, 0.35, 0.7, box=(166, 200, 80, 80))),
            poly([(0, 0), (-90, 30), (-90, 290), (0, 300)], "#b8d0e0", op=0.25), line(0, 0, -90, 30, "#c09040", 4), line(0, 300, -90, 290, "#c09040", 4),
            # the hook the first door's key hangs from, just over the key's bow
            rect(40, 62, 40, 14, "#3a2a1a"), circ(60, 80, 5, "#c09040"), line(60, 80, 62, 90, "#c09040", 3)]


# ================================================================ hint pages (440 x 440)

def merged(p, fn, *args):
    """Draws FN into a fresh picture whose ids cannot clash with P's, and hands P its shapes."""
    sub = Pic(1280, 720, "", f"{p.prefix}t{p.gid()}_")
    fn(sub, *args)
    p.defs.extend(sub.defs)
    return sub.body


def hint(set_no, page, note, view, ring, icons, arrow_to=None, extra=None):
    """A page: the view at a third of its size, a ring round the spot, and below it what to use."""
    p = Pic(440, 440, note, f"h{set_no}_{page}_")
    p.add(rect(0, 0, 440, 440, "#2a2420", rx=18), rect(18, 18, 404, 231, "#120c08", rx=10))
    s = 400 / 1280
    p.add(group(merged(p, view), 20, 20, s))
    if extra:
        p.add(*extra(p))
    cx, cy, r = ring
    p.add(circ(20 + cx * s, 20 + cy * s, r * s + 8, "none", stroke="#ffd24a", sw=6), circ(20 + cx * s, 20 + cy * s, r * s + 8, "none", stroke="#fff6c0", sw=2))
    # the row of what to use and what it gives, centred and shrunk to fit the page
    row, x = [], 0
    for ic in icons:
        if ic == "->":
            row.append(path(f"M{x + 10} 50 L{x + 50} 50 M{x + 36} 34 L{x + 52} 50 L{x + 36} 66", stroke="#ffd24a", sw=8, extra=' stroke-linecap="round" stroke-linejoin="round"'))
            x += 62
        else:
            row += [rect(x, 0, 100, 100, "#3a322a", rx=14, stroke="#6a5a48", sw=3), group(ic(p), x + 5, 5, 1.0)]
            x += 110
    width = x - 10
    scale = min(1.0, 400 / width)
    p.add(group(row, 220 - width * scale / 2, 340 - 50 * scale, scale))
    p.save(f"help/{set_no}/{page}")


def icon_item(fn):
    return lambda p: fn(p)


def icon_syms(order):
    def f(p):
        out = [rect(0, 10, 90, 70, "#2a1e16", rx=8)]
        for i, k in enumerate(order):
            out += sym(k, 14 + i * 21, 45, 12, "#f4f1e8", 3)
        return out
    return f


def icon_year(p):
    out = [rect(0, 14, 90, 62, "#efe6d0", rx=4, stroke="#8a6a3a", sw=4)]
    for i, ch in enumerate(KITCHEN_YEAR):
        out += digit(ch, 8 + i * 20, 28, 14, 34, "#a02a2a", 4)
    return out


def icon_fire(p):
    return [glow(p, 45, 50, 45, "#ff9a3a", 0.8), path("M20 80 C14 50 36 46 32 20 C52 40 48 52 58 36 C76 56 72 70 70 80 Z", p.lin([(0, "#ffe07a"), (1, "#ff5a10")]))]


def icon_door(p):
    return [rect(18, 6, 54, 80, "#1e120a"), poly([(18, 6), (40, 14), (40, 92), (18, 86)], "#6a4426"), rect(40, 14, 30, 72, "#e0a860", op=0.5)]


def icon_puzzle(p):
    out = []
    for r in range(3):
        for c in range(3):
            out.append(rect(8 + c * 26, 8 + r * 26, 24, 24, ["#6a7a8a", "#8a9aa8", "#c8b890"][(r + c) % 3], stroke="#2a2a2a", sw=2))
    return out


def icon_wind(p):
    return [circ(45, 45, 36, "#efe6cc", stroke="#c09040", sw=5), circ(34, 54, 7, "#2a1a0c"), path("M56 20 A28 28 0 0 1 72 50", stroke="#ffd24a", sw=5), poly([(66, 52), (78, 50), (72, 40)], "#ffd24a")]


# ================================================================ portraits (360 x 460)

def portrait_grandfather():
    p = Pic(360, 460, "Grandpa, as the player remembers him: white hair, round spectacles, a cardigan and the loupe he wore on a cord.", "a4_")
    skin = p.rad([(0, "#f3d7b8"), (1, "#c99c78")], 0.5, 0.4, 0.6, box=(100, 96, 160, 190))
    p.add(path("M20 460 C30 350 90 310 130 300 L230 300 C270 310 330 350 340 460 Z", p.lin([(0, "#8a5a3a"), (1, "#5a3620")]), stroke="#2a180c", sw=5))
    p.add(path("M140 300 L180 380 L220 300", "#efe6d0", stroke="#2a180c", sw=3), path("M170 330 L180 380 L190 330 Z", "#3a5a7a"))
    for y in (340, 380, 420):
        p.add(circ(150, y, 6, "#3a2414"), circ(210, y, 6, "#3a2414"))
    p.add(rect(150, 250, 60, 60, skin))
    p.add(ell(180, 190, 78, 92, skin, stroke="#8d6545", sw=3))
    p.add(ell(102, 196, 14, 22, skin, stroke="#8d6545", sw=3), ell(258, 196, 14, 22, skin, stroke="#8d6545", sw=3))
    p.add(path("M100 170 C90 100 130 80 180 82 C230 80 272 100 262 170 C250 130 230 120 220 118 C190 130 160 126 140 118 C124 128 108 140 100 170 Z", "#f2f0ea", stroke="#b8b4ac", sw=3))
    p.add(path("M118 152 Q138 140 160 150", stroke="#e9e4da", sw=9, extra=' stroke-linecap="round"'), path("M200 150 Q222 140 242 152", stroke="#e9e4da", sw=9, extra=' stroke-linecap="round"'))
    for cx in (140, 220):
        p.add(circ(cx, 184, 28, "#dfefff", op=0.25), circ(cx, 184, 28, "none", stroke="#6a4a1a", sw=5), circ(cx, 186, 6, "#2a1e14"), circ(cx + 2, 184, 2, "#fff"))
    p.add(line(168, 182, 192, 182, "#6a4a1a", 5), line(112, 180, 100, 176, "#6a4a1a", 4), line(248, 180, 260, 176, "#6a4a1a", 4))
    p.add(path("M180 194 C172 222 170 232 186 236", stroke="#8d6545", sw=4))
    p.add(path("M138 248 Q180 278 222 248", stroke="#7a3a2a", sw=5), path("M130 232 Q180 256 230 232 Q220 262 180 266 Q140 262 130 232 Z", "#f2f0ea", op=0.9))
    p.add(path("M120 170 Q116 150 124 140", stroke="#d8cfc0", sw=3), ell(120, 220, 12, 7, "#e8a08a", op=0.5), ell(240, 220, 12, 7, "#e8a08a", op=0.5))
    p.add(path("M210 300 Q250 360 250 400", stroke="#2a2a2a", sw=3), circ(250, 410, 14, "#2a2a2a"), circ(250, 410, 9, "#9ac0e0"))
    p.save("avatar/avatar_4")


def portrait_stranger():
    p = Pic(360, 460, "The stranger on the study's telephone: a sharp suit, slicked hair, the receiver at his ear and a smile that does not reach his eyes.", "a5_")
    skin = p.rad([(0, "#e8c8a8"), (1, "#b88c68")], 0.5, 0.4, 0.6, box=(100, 86, 160, 200))
    p.add(path("M20 460 C30 350 90 310 130 300 L230 300 C270 310 330 350 340 460 Z", p.lin([(0, "#2e3440"), (1, "#15181e")]), stroke="#0a0c10", sw=5))
    p.add(path("M140 300 L180 400 L220 300", "#e8ecf0"), path("M172 316 L180 420 L188 316 Z", "#8a1a2a"), path("M130 300 L180 400 L150 460", "#23272f", stroke="#0a0c10", sw=3), path("M230 300 L180 400 L210 460", "#23272f", stroke="#0a0c10", sw=3))
    p.add(rect(152, 250, 56, 56, skin))
    p.add(path("M104 180 C104 110 140 86 180 86 C220 86 256 110 256 180 C256 250 220 286 180 286 C140 286 104 250 104 180 Z", skin, stroke="#7a5a3a", sw=3))
    p.add(path("M100 170 C96 96 150 70 196 76 C240 80 266 110 260 168 C250 126 220 106 176 110 C140 112 116 130 100 170 Z", "#1e1a18"))
    p.add(path("M130 100 Q190 80 250 130", stroke="#5a5048", sw=3, op=0.6))
    p.add(path("M124 160 L162 166", stroke="#1e1a18", sw=7, extra=' stroke-linecap="round"'), path("M198 166 L238 156", stroke="#1e1a18", sw=7, extra=' stroke-linecap="round"'))
    p.add(path("M130 184 Q144 178 158 184 Q144 190 130 184 Z", "#fff"), path("M202 184 Q216 178 230 184 Q216 190 202 184 Z", "#fff"), circ(144, 184, 5, "#2a2a2a"), circ(216, 184, 5, "#2a2a2a"))
    p.add(path("M180 190 C176 214 172 224 186 228", stroke="#7a5a3a", sw=4), path("M150 250 Q190 262 220 240", stroke="#6a2a2a", sw=5))
    # the telephone handset: earpiece at his ear, mouthpiece at his chin, his hand round the grip
    p.add(path("M300 300 C330 340 300 360 320 400 C340 430 310 450 330 470", stroke="#111", sw=4),
          path("M262 160 Q306 214 236 270", stroke="#15151a", sw=26, extra=' stroke-linecap="round"'),
          path("M264 152 Q300 200 262 236", stroke="#5a5a64", sw=4, op=0.7),
          ell(262, 164, 24, 17, "#15151a"), ell(232, 272, 24, 16, "#15151a"), ell(232, 268, 14, 6, "#3a3a44"))
    p.add(ell(294, 226, 26, 36, skin, stroke="#7a5a3a", sw=3))
    for k in range(3):
        p.add(path(f"M{272 + k * 2} {206 + k * 14} Q{262 + k * 2} {212 + k * 14} {270 + k * 2} {220 + k * 14}", stroke="#7a5a3a", sw=3))
    p.add(path("M290 262 L300 300 L330 300 L316 256", skin, stroke="#7a5a3a", sw=3), path("M296 300 L336 300 L340 330 L292 330 Z", "#23272f"))
    p.save("avatar/avatar_5")


# ================================================================ the lot

def main():
    # items
    item_pic("L1_cutter", "A yellow box cutter.", lambda p: draw_cutter(p))
    item_pic("L1_torch", "A red torch.", lambda p: draw_torch(p))
    item_pic("L1_key", "The storeroom key, small and brass.", lambda p: draw_key(p))
    item_pic("L1_matches", "A box of kitchen matches.", lambda p: draw_matches(p))
    item_pic("L1_hallKey", "The kitchen key, steel, still cold.", lambda p: draw_key(p, tone=("#eef2f6", "#9aa4ae", "#4e565e")))
    item_pic("L1_clockKey", "The grandfather clock's winding key.", lambda p: draw_crank(p))
    item_pic("L1_doorKey", "The key to the first door: iron, with a clover bow.", lambda p: draw_key(p, tone=("#9a9aa4", "#5a5a64", "#2a2a30"), bow="clover"))

    def save(name, w, h, note, fn, *a):
        p = Pic(w, h, note, name + "_")
        r = fn(p, *a)
        if r:
            p.add(*r)
        p.save("game1/" + name)

    # stage 1
    save("scene1_bg", 1280, 720, "The storeroom at night: packed boxes, Mochi asleep on them, the packing table with its taped box, the old trunk in the dark corner, the door to the kitchen.", scene1)
    save("scene1_boxOpen", 1280, 720, "The box on the packing table, cut open.", lambda p: [rect(0, 0, 1280, 720, "none")] + storeroom_box_on_table(p, True))
    save("scene1_torch", 1280, 720, "The torch on the nail by the trunk, lighting the chalk marks.", scene1_torch)
    save("scene1_trunkOpen", 1280, 720, "The trunk in the corner with its lid thrown back.", lambda p: storeroom_trunk(p, True))
    save("scene1_doorOpen", 170, 370, "The storeroom door open on the passage to the kitchen.", lambda p: [group(storeroom_door_open(p), -870, -130)])
    save("end_lanternUp", 1280, 720, "A stage's end: the keeper's lantern turned up, its light filling the doorway.",
         lambda p: [glow(p, 770, 500, 300, "#ffd890", 0.55), glow(p, 770, 520, 90, "#fff3c8", 0.6)])
    save("scene1_lantern", 1280, 720, "The keeper's lantern, left on the floor by the door.", lambda p: lantern(p, 960, 560, 0.8))
    save("door_lock", 60, 100, "A brass keyhole plate.", lambda p: keyhole_plate(p, 30, 50, 1.3))
    save("door_lockKey", 60, 100, "The keyhole plate with a key turned in it.", lambda p: keyhole_plate(p, 30, 50, 1.3) + [rect(26, 20, 8, 30, "#c4953f"), circ(30, 16, 12, "#e0b860", stroke="#6b4a12", sw=3)])
    save("s1_guizi1_bg", 1280, 720, "Close-up of the packing table in the moonlight.", s1_table)
    save("s1_guizi1_box", 600, 420, "The taped box.", lambda p: s1_box(p, False))
    save("s1_guizi1_boxOpen", 600, 420, "The box cut open.", lambda p: s1_box(p, True))
    save("s1_guizi2_bg", 1280, 720, "Close-up of the dark corner: the trunk under the shelf, a bare nail in the wall.", s1_trunk_bg)
    save("s1_guizi2_lid", 720, 200, "The trunk's lid, shut.", lambda p: s1_trunk_lid(p, False))
    save("s1_guizi2_lidOpen", 720, 330, "The trunk's lid, thrown back.", lambda p: s1_trunk_lid(p, True))
    save("s1_guizi2_lit", 1280, 720, "The torch's beam on the wall, and the chalk marks it shows.", lambda p: s1_lit(p))
    save("s1_guizi2_torch", 120, 120, "The torch hanging on the nail.", lambda p: [group(draw_torch(p), 10, 10, 1.1, -30)])
    save("s1_end_bg", 1280, 720, "Through the storeroom door: the kitchen beyond, and the keeper with his lantern.", end_view, p_far("#2a2230"), scene2)
    # stage 2
    save("scene2_bg", 1280, 720, "The kitchen, frozen: the cold range with the sampler over it, the frosted window, the padlocked cupboard, the door to the hall.", scene2)
    save("scene2_fire", 1280, 720, "The range lit, and its warmth over the kitchen.", lambda p: kitchen_lit_overlay(p))
    save("scene2_cupboardOpen", 1280, 720, "The cupboard standing open, behind the kitchen table.", lambda p: [group(cupboard(p, True), -156, 0)] + kitchen_table(p))
    save("s2_guizi1_bg", 1280, 720, "Close-up of the range: logs laid in the grate and a tin bowl of ice on the trivet.", s2_hearth_bg)
    save("s2_guizi1_lit", 1280, 720, "The fire burning.", lambda p: s2_lit(p))
    save("s2_guizi1_ice", 200, 140, "The key frozen in a block of ice.", lambda p: s2_ice(p, False))
    save("s2_guizi1_water", 200, 140, "Meltwater in the bowl.", lambda p: s2_ice(p, True))
    save("s2_guizi2_bg", 1280, 720, "Close-up of the kitchen cupboard.", s2_cupboard_bg)
    save("s2_guizi2_doors", 808, 660, "The cupboard's doors and hasp.", lambda p: s2_cupboard_doors(p))
    save("s2_guizi2_open", 808, 660, "Inside the cupboard.", lambda p: s2_cupboard_open(p))
    save("s2_guizi2_padlock", 160, 200, "The brass combination padlock on the hasp.", lambda p: [shadow(84, 190, 60, 8, 0.4), path("M40 80 L40 50 Q80 0 120 50 L120 80", stroke="#9a9aa4", sw=14),
                                                                                                 rect(20, 76, 120, 110, p.lin([(0, "#f0d080"), (0.5, "#c4953f"), (1, "#7a5a1e")], 0, 0, 1, 1), rx=14, stroke="#5a4010", sw=3),
                                                                                                 *[rect(34 + k * 24, 116, 20, 34, "#2a2218", rx=3) for k in range(4)], line(30, 86, 130, 86, "#fff6d0", 2, 0.6)])
    save("s2_end_bg", 1280, 720, "Through the kitchen door: the front hall, the lamp lit, the keeper waiting.", end_view, p_far("#4a2a30"), scene3)
    # stage 3
    save("scene3_bg", 1280, 720, "The front hall: the staircase, the wall lamp, the grandfather clock stopped at twenty to eight, the hall table, the first door.", scene3)
    save("scene3_drawerOpen", 1280, 720, "The hall table's drawer pulled out.", lambda p: [rect(540, 432, 80, 26, "#1a0e06"), poly([(530, 458), (630, 458), (650, 490), (510, 490)], "#5a3a1e", stroke="#2a1808", sw=2)])
    save("scene3_clockOpen", 1280, 720, "The grandfather clock wound and running, behind the hall table.", lambda p: clock_case(p, 420, 30, 1.0, running=True) + hall_table(p))
    save("scene3_doorOpen", 276, 400, "The first door open on the parlour's warm light.", lambda p: [rect(8, 120, 260, 280, "#ffd890", op=0.9), path("M8 120 Q138 -40 268 120 Z", "#ffd890", op=0.9),
                                                                                                 glow(p, 138, 260, 200, "#fff0c0", 0.6), poly([(8, 400), (8, 120), (-40, 100), (-40, 410)], "#4a2e18")])
    save("s3_guizi1_bg", 1280, 720, "Close-up of the hall table's drawer.", s3_table_bg)
    save("s3_guizi1_open", 980, 500, "The drawer pulled out: green baize and an old photograph of the house.", lambda p: s3_drawer_open(p))
    save("s3_guizi2_bg", 1280, 720, "Close-up of the grandfather clock's face and case.", s3_clock_bg)
    save("s3_guizi2_case", 320, 300, "The pendulum case, shut.", lambda p: s3_case(p, False))
    save("s3_guizi2_caseOpen", 320, 300, "The pendulum case open.", lambda p: s3_case(p, True))
    save("s3_end_bg", 1280, 720, "The first door open: the parlour beyond, its clock stopped; the keeper at the threshold.", end_view, p_far("#6a4a2a"), parlour, 290)

    # hint set 1: the storeroom
    hint(1, 1, "Hint 1 of the storeroom: take the cutter from the packing table.", scene1, (600, 400, 60), [icon_item(draw_cutter)])
    hint(1, 2, "Hint 2: cut the tape of the box with the cutter and take the torch.", scene1, (495, 370, 80), [icon_item(draw_cutter), "->", icon_item(draw_torch)])
    hint(1, 3, "Hint 3: hang the torch on the nail by the trunk; its light shows four chalk marks.", scene1, (760, 500, 110), [icon_item(draw_torch), "->", icon_syms(STAGE1_CODE)])
    hint(1, 4, "Hint 4: set the trunk's lock to star, moon, leaf, sun and take the key inside.", scene1, (760, 500, 110), [icon_syms(STAGE1_CODE), "->", icon_item(draw_key)])
    hint(1, 5, "Hint 5: the key opens the storeroom door.", scene1, (960, 330, 110), [icon_item(draw_key), "->", icon_door])
    # hint set 9: the kitchen
    hint(9, 1, "Hint 1 of the kitchen: the sampler over the range shows 1958; it opens the cupboard's padlock, and the matches are inside.", scene2, (255, 138, 76), [icon_year, "->", icon_item(draw_matches)])
    hint(9, 2, "Hint 2: light the logs in the range; the ice on the trivet melts off the key, which opens the hall door.", scene2, (255, 330, 150), [icon_item(draw_matches), "->", icon_fire, "->", icon_item(lambda p: draw_key(p, tone=("#eef2f6", "#9aa4ae", "#4e565e")))])
    # hint set 10: the front hall
    hint(10, 1, "Hint 1 of the front hall: put the picture on the table's drawer back together and take the winding key.", scene3, (580, 440, 90), [icon_puzzle, "->", icon_item(draw_crank)])
    hint(10, 2, "Hint 2: wind the clock; its case opens on the door key, which opens the first door.", scene3, (520, 220, 120), [icon_item(draw_crank), "->", icon_item(lambda p: draw_key(p, tone=("#9a9aa4", "#5a5a64", "#2a2a30"), bow="clover")), "->", icon_door])

    portrait_grandfather()
    portrait_stranger()


def p_far(color):
    return color


if __name__ == "__main__":
    main()
