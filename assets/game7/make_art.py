#!/usr/bin/env python3
"""Draws level 7, the hall of mirrors in the old nursery, as SVG: the two walls, the close-ups,
the reading panels, the item pictures and the hint pages.

Only plain shapes and gradients are used (the built-in reader takes no text, filters or clip
paths). What the level is built on: the mobile over the cot hangs star, sun, leaf and moon (the
toy chest's lock); the lid of the music box shows the mirror's picture (its six turned panes);
the glass shards, held up in the hall, show a child's handprint on the left arch (the way through
the mirror; the right arch breaks it). Run it from anywhere; it rewrites the files beside it, the
items in ../item and the hint pages in ../help/7.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(HERE)), "tools"))
from svgkit import lin, rad, shadow, write  # noqa: E402


def star_points(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180.0 / n)
        pts.append("%.1f,%.1f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return " ".join(pts)


# The four shapes of the toy chest's lock, as its windows show them (sun 1, moon 2, star 3, leaf 4).
def sun(cx, cy, r, colour="#f4a300"):
    b = '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (cx, cy, r, colour)
    for k in range(8):
        a = math.radians(k * 45)
        b += '<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="%g" stroke-linecap="round"/>' % (
            cx + r * 1.33 * math.cos(a), cy + r * 1.33 * math.sin(a), cx + r * 1.83 * math.cos(a), cy + r * 1.83 * math.sin(a), colour, r / 4)
    return b


def moon(cx, cy, r, colour="#3d5a98", bg="#f3ead2"):
    return '<circle cx="%g" cy="%g" r="%g" fill="%s"/><circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (
        cx, cy, r, colour, cx + r * 0.47, cy - r * 0.3, r * 0.88, bg)


def star(cx, cy, r, colour="#d94f3a"):
    return '<polygon points="%s" fill="%s"/>' % (star_points(cx, cy, r, r * 0.45), colour)


def leaf(cx, cy, r, colour="#3f8f3a"):
    k = r / 34.0
    return ('<g transform="translate(%g %g) scale(%.3f) translate(-62 -58)"><path d="M30 92 C30 40 70 22 94 24 C96 60 76 94 30 92 Z" fill="%s"/>'
            '<path d="M32 90 L86 34" stroke="#1e4d1a" stroke-width="4"/></g>' % (cx, cy, k, colour))


def defs():
    return "<defs>%s</defs>" % "".join([
        lin("nurseryWall", [(0, "#34445e"), (1, "#232f44")]),
        lin("dado", [(0, "#e8dcc4"), (1, "#b8a888")]),
        lin("floorN", [(0, "#5a3e2a"), (1, "#2a1c12")]),
        lin("silver", [(0, "#f4f6fa"), (0.45, "#b8c0cc"), (1, "#6a7280")]),
        lin("glass", [(0, "#a8c4d8"), (0.5, "#6a8aa8"), (1, "#3a4a68")]),
        lin("gilt", [(0, "#f6dc8a"), (0.5, "#c99a3a"), (1, "#7a5a1a")]),
        lin("chestWood", [(0, "#b06a3a"), (1, "#6a3a1a")]),
        lin("doorN", [(0, "#6a4a6a"), (1, "#3e2a40")], x2=1, y2=0),
        lin("blanket", [(0, "#f0c8d0"), (1, "#c08898")]),
        lin("nightSky", [(0, "#0a1430"), (1, "#2a3a6a")]),
        rad("moonlight", [(0, "#dfe8ff", 0.45), (0.6, "#a8b8e8", 0.12), (1, "#a8b8e8", 0)]),
        rad("candle", [(0, "#ffe0a0", 0.5), (1, "#ffe0a0", 0)]),
        rad("shine", [(0, "#ffffff", 0.8), (1, "#ffffff", 0)]),
    ])


def wallpaper(y1=430):
    b = '<rect width="1280" height="720" fill="url(#nurseryWall)"/>'
    for row in range(0, y1, 80):
        for col in range(0, 1280, 96):
            off = 48 if (row // 80) % 2 else 0
            b += '<polygon points="%s" fill="#8a9ac0" opacity="0.22"/>' % star_points(col + off + 20, row + 40, 9, 4)
    b += '<rect y="%d" width="1280" height="140" fill="url(#dado)"/>' % y1
    for k in range(0, 1280, 40):
        b += '<rect x="%d" y="%d" width="4" height="140" fill="#a89878" opacity="0.5"/>' % (k, y1)
    b += '<rect y="%d" width="1280" height="12" fill="#f6eedc"/>' % (y1 - 6)
    b += '<rect y="%d" width="1280" height="150" fill="url(#floorN)"/>' % (y1 + 140)
    for k in range(-200, 1400, 100):
        b += '<line x1="%d" y1="%d" x2="%d" y2="720" stroke="#1a1008" stroke-width="2" opacity="0.5"/>' % (640 + (k - 640) * 0.6, y1 + 140, k)
    return b


# ---------------------------------------------------------------- the mirror's picture

def mirror_picture(W=390, H=260, hand=False):
    """What the mirror shows once its panes are turned right: the nursery reflected, two arched
    doorways side by side under a star; with HAND, the child's handprint on the left arch."""
    b = '<rect width="%d" height="%d" fill="url(#glass)"/>' % (W, H)
    b += '<rect y="%d" width="%d" height="%d" fill="#4a5a78"/>' % (H * 0.72, W, H * 0.28)
    for k in range(0, W, 30):
        b += '<line x1="%g" y1="%g" x2="%d" y2="%d" stroke="#3a4a68" stroke-width="2"/>' % (W / 2 + (k - W / 2) * 0.6, H * 0.72, k, H)
    for ax in (95, 295):
        b += '<path d="M%d %g L%d %g Q%d %g %d %g L%d %g Z" fill="#1a2440"/>' % (
            ax - 50, H * 0.9, ax - 50, H * 0.4, ax, H * 0.12, ax + 50, H * 0.4, ax + 50, H * 0.9)
        b += '<path d="M%d %g L%d %g Q%d %g %d %g L%d %g" fill="none" stroke="#e8eef8" stroke-width="6"/>' % (
            ax - 50, H * 0.9, ax - 50, H * 0.4, ax, H * 0.12, ax + 50, H * 0.4, ax + 50, H * 0.9)
        b += '<path d="M%d %g L%d %g L%d %g L%d %g Z" fill="#f4d88a" opacity="0.35"/>' % (ax - 40, H * 0.9, ax + 40, H * 0.9, ax + 60, H, ax - 60, H)
    b += star(195, 44, 26, "#f6dc8a")
    b += '<circle cx="195" cy="150" r="16" fill="#e8eef8" opacity="0.8"/><rect x="187" y="164" width="16" height="30" fill="#e8eef8" opacity="0.8"/>'
    b += '<path d="M0 0 L120 0 L0 120 Z" fill="#fff" opacity="0.12"/>'
    if hand:
        b += handprint(95, 120, 1.0, "#f6c08a")
    return b


def handprint(cx, cy, s, colour):
    b = '<g transform="translate(%g %g) scale(%g)">' % (cx, cy, s)
    b += '<ellipse cx="0" cy="8" rx="14" ry="16" fill="%s"/>' % colour
    for (x, y, a) in [(-13, -8, -30), (-6, -16, -10), (2, -18, 0), (10, -15, 12), (18, 0, 50)]:
        b += '<ellipse cx="%d" cy="%d" rx="4.5" ry="9" fill="%s" transform="rotate(%d %d %d)"/>' % (x, y, colour, a, x, y)
    return b + "</g>"


def pane_frame():
    return '<rect x="2" y="2" width="126" height="126" fill="none" stroke="#e8eef8" stroke-opacity="0.6" stroke-width="3"/>'


# ---------------------------------------------------------------- pieces of furniture

def ornate_mirror(x, y, w, h, cleared=False, broken=False):
    b = shadow(x + w / 2, y + h + 20, w * 0.55, 10)
    b += '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="url(#gilt)" stroke="#5a3e10" stroke-width="4"/>' % (x - 22, y - 40, w + 44, h + 62, 30)
    b += '<path d="M%g %g Q%g %g %g %g" fill="url(#gilt)" stroke="#5a3e10" stroke-width="4"/>' % (x + w * 0.2, y - 38, x + w / 2, y - 90, x + w * 0.8, y - 38)
    b += '<circle cx="%g" cy="%g" r="12" fill="#f6dc8a" stroke="#5a3e10" stroke-width="3"/>' % (x + w / 2, y - 58)
    if cleared:
        b += '<g transform="translate(%g %g) scale(%g %g)">%s</g>' % (x, y, w / 390.0, h / 260.0, mirror_picture())
    else:
        b += '<rect x="%g" y="%g" width="%g" height="%g" fill="url(#glass)"/>' % (x, y, w, h)
        for k in range(1, 3):
            b += '<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="#2a3a58" stroke-width="3"/>' % (x + k * w / 3, y, x + k * w / 3, y + h)
        b += '<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="#2a3a58" stroke-width="3"/>' % (x, y + h / 2, x + w, y + h / 2)
        b += '<path d="M%g %g L%g %g L%g %g Z" fill="#fff" opacity="0.18"/>' % (x, y, x + w * 0.4, y, x, y + h * 0.6)
    if broken:
        for (x1, y1, x2, y2) in [(0.5, 0.45, 0.1, 0.0), (0.5, 0.45, 0.95, 0.1), (0.5, 0.45, 0.2, 1.0), (0.5, 0.45, 0.85, 0.95), (0.5, 0.45, 0.0, 0.6), (0.5, 0.45, 1.0, 0.55)]:
            b += '<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="#f4f8ff" stroke-width="3"/>' % (x + x1 * w, y + y1 * h, x + x2 * w, y + y2 * h)
    return b


def toy_chest(x, y, w, h, open_=False):
    b = shadow(x + w / 2, y + h + 4, w * 0.6, 10)
    b += '<rect x="%g" y="%g" width="%g" height="%g" rx="8" fill="url(#chestWood)" stroke="#3a1e0a" stroke-width="4"/>' % (x, y, w, h)
    b += '<rect x="%g" y="%g" width="%g" height="14" fill="#d9b45a"/>' % (x, y + h * 0.18, w)
    # the lock plate and its four little windows (what they show is seen close up)
    b += '<rect x="%g" y="%g" width="%g" height="34" rx="6" fill="url(#gilt)" stroke="#5a3e10" stroke-width="2"/>' % (x + w * 0.14, y + h * 0.46, w * 0.72)
    for k in range(4):
        b += '<rect x="%g" y="%g" width="22" height="22" rx="3" fill="#2a1a0c"/>' % (x + w * (0.2 + k * 0.2) - 11, y + h * 0.46 + 6)
    if open_:
        b += '<path d="M%g %g L%g %g L%g %g L%g %g Z" fill="#7a4420" stroke="#3a1e0a" stroke-width="4"/>' % (x, y, x + w, y, x + w - 10, y - h * 0.6, x + 10, y - h * 0.6)
        b += '<rect x="%g" y="%g" width="%g" height="10" fill="#2a1408"/>' % (x + 6, y, w - 12)
    else:
        b += '<path d="M%g %g Q%g %g %g %g Z" fill="#8a4c24" stroke="#3a1e0a" stroke-width="4"/>' % (x - 6, y + 4, x + w / 2, y - h * 0.35, x + w + 6, y + 4)
    return b


def rocking_horse(x, y, s):
    g = '<g transform="translate(%g %g) scale(%g)">' % (x, y, s)
    g += shadow(60, 118, 70, 8)
    g += '<path d="M-10 104 Q60 134 130 104" stroke="#8a5a2a" stroke-width="8" fill="none"/>'
    g += '<line x1="20" y1="70" x2="10" y2="112" stroke="#a06a3a" stroke-width="7"/><line x1="100" y1="70" x2="110" y2="112" stroke="#a06a3a" stroke-width="7"/>'
    g += '<ellipse cx="60" cy="62" rx="46" ry="20" fill="#f2e6d0" stroke="#8a6a4a" stroke-width="3"/>'
    g += '<path d="M96 56 L118 16 L134 22 L126 40 L108 62 Z" fill="#f2e6d0" stroke="#8a6a4a" stroke-width="3"/>'
    g += '<path d="M112 18 Q100 30 104 50" stroke="#c0392b" stroke-width="6" fill="none"/>'
    g += '<path d="M14 56 Q0 70 4 90" stroke="#c0392b" stroke-width="6" fill="none"/>'
    g += '<rect x="46" y="44" width="28" height="12" rx="3" fill="#c0392b"/>'
    return g + "</g>"


def nursery_door(x, y, w, h, open_=False):
    b = '<rect x="%g" y="%g" width="%g" height="%g" fill="#e8dcc4"/>' % (x - 14, y - 14, w + 28, h + 14)
    if open_:
        b += '<rect x="%g" y="%g" width="%g" height="%g" fill="#fff2c4"/>' % (x, y, w, h)
        b += '<rect x="%g" y="%g" width="%g" height="%g" fill="#f7d98a" opacity="0.7"/>' % (x, y + h * 0.75, w, h * 0.25)
        b += '<path d="M%g %g L%g %g L%g %g L%g %g Z" fill="url(#doorN)"/>' % (x, y, x + w * 0.28, y + 20, x + w * 0.28, y + h - 10, x, y + h)
        return b
    b += '<rect x="%g" y="%g" width="%g" height="%g" fill="url(#doorN)"/>' % (x, y, w, h)
    b += '<rect x="%g" y="%g" width="%g" height="%g" fill="none" stroke="#2a1a2a" stroke-width="4"/>' % (x + w * 0.12, y + h * 0.52, w * 0.76, h * 0.42)
    # the door's clock, with its winding hole
    cx, cy, r = x + w / 2, y + h * 0.27, w * 0.32
    b += '<circle cx="%g" cy="%g" r="%g" fill="#f6efdc" stroke="url(#gilt)" stroke-width="7"/>' % (cx, cy, r)
    for k in range(12):
        a = math.radians(k * 30)
        b += '<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="#3a2a1a" stroke-width="2"/>' % (
            cx + r * 0.72 * math.sin(a), cy - r * 0.72 * math.cos(a), cx + r * 0.86 * math.sin(a), cy - r * 0.86 * math.cos(a))
    b += '<circle cx="%g" cy="%g" r="4" fill="#1a120a"/>' % (cx, cy + r * 0.45)
    # stopped at twenty to eight, as seen close up
    b += '<line x1="%g" y1="%g" x2="%.1f" y2="%.1f" stroke="#3a2a1a" stroke-width="2.5"/>' % (cx, cy, cx - r * 0.62 * 0.866, cy + r * 0.62 * 0.5)
    b += '<line x1="%g" y1="%g" x2="%.1f" y2="%.1f" stroke="#3a2a1a" stroke-width="4"/>' % (cx, cy, cx - r * 0.4 * 0.766, cy + r * 0.4 * 0.643)
    b += '<circle cx="%g" cy="%g" r="8" fill="url(#gilt)"/>' % (x + w - 22, y + h * 0.6)
    return b


def cot(x, y, w, h):
    """The child's cot under the window, the blanket and, above it, the mobile."""
    b = shadow(x + w / 2, y + h + 4, w * 0.55, 12)
    b += '<rect x="%g" y="%g" width="%g" height="%g" rx="6" fill="#f2e6d0" stroke="#8a6a4a" stroke-width="4"/>' % (x, y + h * 0.25, w, h * 0.55)
    for k in range(1, 12):
        b += '<rect x="%g" y="%g" width="8" height="%g" fill="#e0d0b0" stroke="#8a6a4a" stroke-width="1.5"/>' % (x + k * w / 12 - 4, y + h * 0.05, h * 0.25)
    b += '<rect x="%g" y="%g" width="%g" height="12" rx="6" fill="#f2e6d0" stroke="#8a6a4a" stroke-width="3"/>' % (x - 10, y, w + 20)
    b += '<path d="M%g %g Q%g %g %g %g L%g %g L%g %g Z" fill="url(#blanket)" stroke="#a06878" stroke-width="3"/>' % (
        x + 10, y + h * 0.3, x + w / 2, y + h * 0.16, x + w - 10, y + h * 0.3, x + w - 10, y + h * 0.7, x + 10, y + h * 0.7)
    for k in range(4):
        b += '<circle cx="%g" cy="%g" r="6" fill="#fff" opacity="0.6"/>' % (x + w * (0.2 + k * 0.2), y + h * 0.45)
    b += '<rect x="%g" y="%g" width="14" height="%g" fill="#d8c8a8" stroke="#8a6a4a" stroke-width="2"/>' % (x - 14, y, h)
    b += '<rect x="%g" y="%g" width="14" height="%g" fill="#d8c8a8" stroke="#8a6a4a" stroke-width="2"/>' % (x + w, y, h)
    return b


MOBILE = (star, sun, leaf, moon)  # left to right; the toy chest's lock wants the same order


def mobile(cx, top, span):
    b = '<line x1="%g" y1="0" x2="%g" y2="%g" stroke="#d8c8a8" stroke-width="3"/>' % (cx, cx, top)
    b += '<path d="M%g %g Q%g %g %g %g" stroke="#d8c8a8" stroke-width="5" fill="none"/>' % (cx - span / 2, top + 20, cx, top - 10, cx + span / 2, top + 20)
    for k, sym in enumerate(MOBILE):
        x = cx - span / 2 + k * span / 3
        yy = top + 20 + (30 if k in (1, 2) else 60)
        b += '<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="#d8c8a8" stroke-width="2"/>' % (x, top + 16 if k in (0, 3) else top + 8, x, yy - 26)
        b += '<circle cx="%g" cy="%g" r="30" fill="#f3ead2" stroke="#8a6a4a" stroke-width="3"/>' % (x, yy)
        b += moon(x, yy, 20) if sym is moon else sym(x, yy, 14 if sym is sun else 20)
    return b


def window_night(x, y, w, h):
    b = '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="url(#nightSky)"/>' % (x, y, w, h, w / 2)
    b += '<circle cx="%g" cy="%g" r="22" fill="#f6f0d6"/>' % (x + w * 0.3, y + h * 0.72)
    for (fx, fy) in [(0.2, 0.3), (0.4, 0.5), (0.3, 0.75), (0.8, 0.7), (0.55, 0.2)]:
        b += '<polygon points="%s" fill="#fff6c8"/>' % star_points(x + fx * w, y + fy * h, 5, 2)
    b += '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="none" stroke="#f2e6d0" stroke-width="12"/>' % (x, y, w, h, w / 2)
    b += '<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="#f2e6d0" stroke-width="7"/>' % (x + w / 2, y, x + w / 2, y + h)
    b += '<rect x="%g" y="%g" width="%g" height="14" rx="3" fill="#f2e6d0"/>' % (x - 14, y + h - 4, w + 28)
    return b


# ---------------------------------------------------------------- the walls

def scene1():
    b = defs() + wallpaper()
    b += '<circle cx="640" cy="220" r="460" fill="url(#moonlight)"/>'
    # small mirrors on the side walls: the hall of mirrors
    for (mx, my, mw, mh) in [(130, 120, 90, 150), (250, 150, 70, 120), (860, 150, 70, 120)]:
        b += '<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="url(#silver)" stroke="#5a6270" stroke-width="3"/>' % (mx - 8, my - 8, mw + 16, mh + 16, mw / 2)
        b += '<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="url(#glass)"/>' % (mx, my, mw, mh, mw / 2 - 4)
        b += '<path d="M%d %d l%d 0 l%d %d Z" fill="#fff" opacity="0.2"/>' % (mx + 6, my + 20, mw * 0.5, -mw * 0.5, mh * 0.6)
    b += ornate_mirror(470, 140, 300, 200)
    b += rocking_horse(560, 470, 1.0)
    b += toy_chest(130, 450, 220, 120)
    # a night light on a stool
    # a night light, a little lit house on a stool
    b += '<circle cx="430" cy="470" r="90" fill="url(#candle)"/>'
    b += shadow(430, 572, 34, 6)
    b += '<rect x="404" y="520" width="52" height="10" rx="3" fill="#f2e6d0"/><rect x="410" y="530" width="8" height="40" fill="#d8c8a8"/><rect x="442" y="530" width="8" height="40" fill="#d8c8a8"/>'
    b += '<rect x="410" y="478" width="40" height="42" fill="#ffe8b0" stroke="#c8a870" stroke-width="2"/><path d="M404 480 L430 456 L456 480 Z" fill="#e8a0a8"/>'
    b += '<rect x="424" y="496" width="12" height="24" fill="#f6c860"/>'
    b += nursery_door(920, 170, 150, 400)
    b += '<rect x="906" y="565" width="178" height="10" fill="#e8dcc4"/>'
    return b


def scene1_door_open():
    return defs() + nursery_door(0, 0, 150, 400, open_=True)


def scene1_mirror_open():
    """The room view's mirror once the left arch has opened: swung aside on a lit passage."""
    b = defs()
    b += '<rect width="300" height="200" fill="#fff2c4"/><rect y="150" width="300" height="50" fill="#f7d98a"/>'
    b += '<path d="M0 0 L70 14 L70 186 L0 200 Z" fill="url(#glass)" stroke="url(#gilt)" stroke-width="8"/>'
    return b


def scene1_mirror_broken():
    return defs() + ornate_mirror(22, 90, 300, 200, broken=True)


def scene1_chest_open():
    return defs() + toy_chest(0, 80, 220, 120, open_=True)


def scene2():
    b = defs() + wallpaper()
    b += window_night(520, 70, 240, 300)
    b += '<circle cx="640" cy="240" r="420" fill="url(#moonlight)"/>'
    b += mobile(640, 80, 260)
    b += cot(440, 330, 400, 240)
    # shelf of toys
    b += '<rect x="120" y="220" width="240" height="16" fill="#f2e6d0" stroke="#8a6a4a" stroke-width="3"/>'
    b += '<circle cx="160" cy="196" r="24" fill="#c0392b"/><path d="M144 180 q16 -14 32 0" stroke="#fff" stroke-width="4" fill="none"/>'
    b += '<rect x="200" y="170" width="44" height="50" fill="#3a7ab0"/><rect x="252" y="186" width="34" height="34" fill="#f4a300"/>'
    b += '<ellipse cx="320" cy="200" rx="24" ry="20" fill="#b08060"/><circle cx="308" cy="180" r="8" fill="#b08060"/><circle cx="332" cy="180" r="8" fill="#b08060"/>'
    # a rug with a star
    b += '<ellipse cx="640" cy="650" rx="300" ry="44" fill="#5a6a98" opacity="0.8"/><polygon points="%s" fill="#f6dc8a" opacity="0.7"/>' % star_points(640, 650, 30, 12)
    b += '<rect x="920" y="260" width="180" height="300" fill="#f2e6d0" stroke="#8a6a4a" stroke-width="4"/>'
    b += '<rect x="936" y="280" width="148" height="120" fill="#e0d0b0"/><rect x="936" y="420" width="148" height="120" fill="#e0d0b0"/>'
    b += '<circle cx="1010" cy="340" r="6" fill="#8a6a4a"/><circle cx="1010" cy="480" r="6" fill="#8a6a4a"/>'
    return b


# ---------------------------------------------------------------- close-ups

def closeup_bg(top="#2e3a54", bottom="#141a28"):
    return ("<defs>%s%s</defs>" % (lin("cbg", [(0, top), (1, bottom)]), rad("cspot", [(0, "#dfe8ff", 0.3), (1, "#dfe8ff", 0)]))
            + '<rect width="1280" height="720" fill="url(#cbg)"/><circle cx="640" cy="300" r="520" fill="url(#cspot)"/>')


def s1_guizi1_bg():
    """The great mirror seen close: the gilt frame around where the six panes sit."""
    b = defs() + closeup_bg()
    b += shadow(640, 640, 420, 26, 0.5)
    b += '<rect x="300" y="70" width="680" height="540" rx="60" fill="url(#gilt)" stroke="#5a3e10" stroke-width="6"/>'
    b += '<path d="M420 74 Q640 -30 860 74" fill="url(#gilt)" stroke="#5a3e10" stroke-width="6"/>'
    b += '<circle cx="640" cy="40" r="22" fill="#f6dc8a" stroke="#5a3e10" stroke-width="4"/>'
    for (cx, cy) in [(330, 100), (950, 100), (330, 580), (950, 580)]:
        b += '<circle cx="%d" cy="%d" r="18" fill="#f6dc8a" stroke="#5a3e10" stroke-width="3"/>' % (cx, cy)
    b += '<rect x="380" y="150" width="520" height="380" rx="16" fill="#1a2238"/>'
    return b


def mirror_board():
    return '<rect width="430" height="300" rx="12" fill="#2a3450" stroke="#c99a3a" stroke-width="6"/>'


def s1_guizi2_bg():
    """The toy chest seen close: its lid and the brass lock plate with four little windows."""
    b = defs() + closeup_bg("#3a2a2a", "#140c0c")
    b += '<rect y="600" width="1280" height="120" fill="url(#floorN)"/>'
    b += shadow(640, 620, 420, 26, 0.5)
    b += '<rect x="260" y="200" width="760" height="410" rx="20" fill="url(#chestWood)" stroke="#3a1e0a" stroke-width="6"/>'
    b += '<path d="M240 210 Q640 40 1040 210 Z" fill="#8a4c24" stroke="#3a1e0a" stroke-width="6"/>'
    for x in (320, 940):
        b += '<rect x="%d" y="200" width="24" height="410" fill="#d9b45a" opacity="0.8"/>' % (x - 12)
    # painted on the front: a sailing boat and a duck, and stars on the lid
    b += '<path d="M420 380 L560 380 L540 410 L440 410 Z" fill="#3a7ab0"/><path d="M490 300 L490 376 L550 376 Z" fill="#f3ead2"/><rect x="486" y="296" width="5" height="84" fill="#5a3a20"/>'
    b += '<ellipse cx="790" cy="390" rx="50" ry="24" fill="#f4c430"/><circle cx="826" cy="352" r="20" fill="#f4c430"/><path d="M844 350 L866 356 L844 362 Z" fill="#e07020"/><circle cx="830" cy="346" r="3" fill="#2a1a0a"/>'
    for (x, y, r) in [(470, 182, 13), (640, 165, 16), (810, 182, 13)]:
        b += '<polygon points="%s" fill="#f6dc8a" opacity="0.8"/>' % star_points(x, y, r, r * 0.45)
    return b


def chest_open_art():
    """The chest with its lid thrown up (covering the closed lid of the close-up) and, inside,
    blocks, a ball and the place where the music box lies."""
    b = defs()
    b += "<defs>%s</defs>" % lin("lidInside", [(0, "#5a2e14"), (1, "#8a4c24")])
    b += '<path d="M0 214 L40 24 L760 24 L800 214 Z" fill="url(#lidInside)" stroke="#3a1e0a" stroke-width="6"/>'
    b += '<path d="M60 190 L88 50 L712 50 L740 190 Z" fill="none" stroke="#d9b45a" stroke-width="6" opacity="0.8"/>'
    for (x, y, r) in [(200, 110, 16), (400, 90, 20), (600, 120, 14)]:
        b += '<polygon points="%s" fill="#f6dc8a" opacity="0.8"/>' % star_points(x, y, r, r * 0.45)
    b += '<rect x="20" y="206" width="760" height="24" fill="#3a1e0a"/>'
    b += '<rect x="80" y="230" width="640" height="260" rx="12" fill="#2a1408"/>'
    b += '<rect x="80" y="230" width="640" height="40" fill="#000" opacity="0.35"/>'
    b += '<rect x="110" y="350" width="70" height="70" fill="#3a7ab0" stroke="#1a3a60" stroke-width="3"/><rect x="190" y="380" width="60" height="60" fill="#f4a300" stroke="#8a5a00" stroke-width="3"/>'
    b += '<circle cx="640" cy="400" r="50" fill="#c0392b"/><path d="M600 380 q40 -30 80 0" stroke="#fff" stroke-width="6" fill="none"/>'
    b += '<ellipse cx="410" cy="440" rx="140" ry="22" fill="#000" opacity="0.4"/>'
    return b


def music_box(w=200, h=150, open_=False):
    b = defs()
    b += shadow(w / 2, h - 6, w * 0.45, 8)
    b += '<rect x="10" y="%g" width="%g" height="%g" rx="8" fill="url(#blanket)" stroke="#7a3a4a" stroke-width="3"/>' % (h * 0.4, w - 20, h * 0.52)
    b += '<rect x="10" y="%g" width="%g" height="6" fill="#d9b45a"/>' % (h * 0.55, w - 20)
    b += '<circle cx="%g" cy="%g" r="8" fill="url(#gilt)"/>' % (w - 24, h * 0.72)
    b += '<rect x="%g" y="%g" width="10" height="24" fill="#c99a3a"/>' % (w - 8, h * 0.6)
    if open_:
        b += '<rect x="10" y="0" width="%g" height="%g" rx="8" fill="#e0a8b8" stroke="#7a3a4a" stroke-width="3"/>' % (w - 20, h * 0.42)
    else:
        b += '<rect x="6" y="%g" width="%g" height="%g" rx="8" fill="#e0a8b8" stroke="#7a3a4a" stroke-width="3"/>' % (h * 0.24, w - 12, h * 0.2)
        b += star(w / 2, h * 0.34, 9, "#f6dc8a")
    return b


def reading_bg():
    return ("<defs>%s</defs>" % lin("rb", [(0, "#2a3450"), (1, "#10141f")])
            + '<rect width="1280" height="720" fill="url(#rb)"/>'
            + '<rect x="120" y="40" width="1040" height="640" rx="20" fill="none" stroke="#8a9ac0" stroke-width="4" opacity="0.4"/>')


def music_box_open_panel():
    """The empty music box open, large: no dancer on its spindle; inside the lid, engraved in
    silver, the picture the great mirror should show."""
    b = defs()
    b += shadow(400, 560, 360, 26, 0.5)
    b += '<rect x="60" y="330" width="680" height="220" rx="18" fill="url(#blanket)" stroke="#7a3a4a" stroke-width="6"/>'
    b += '<rect x="84" y="350" width="632" height="120" rx="10" fill="#6a1e2a"/>'
    b += '<circle cx="400" cy="410" r="14" fill="url(#gilt)"/><rect x="396" y="370" width="8" height="40" fill="#c99a3a"/>'
    b += '<rect x="60" y="470" width="680" height="10" fill="#d9b45a"/>'
    b += '<rect x="60" y="10" width="680" height="320" rx="18" fill="#e0a8b8" stroke="#7a3a4a" stroke-width="6"/>'
    b += '<g transform="translate(85 30)">' + mirror_picture() + '</g>'
    b += '<rect x="85" y="30" width="390" height="260" fill="none" stroke="#c99a3a" stroke-width="6"/>'
    b += '<g transform="translate(490 60) scale(0.9)">' + star(120, 110, 70, "#f6dc8a") + '</g>'
    return b


def shard_view(ok):
    """The glass shards held up. In the hall of mirrors (OK) they catch the great mirror: the two
    arches and a small handprint on the left one. Anywhere else they show only dim glass."""
    b = defs()
    pts = "60,20 330,0 420,180 300,380 40,330 0,140"
    b += '<polygon points="%s" fill="url(#glass)" stroke="#e8eef8" stroke-width="6"/>' % pts
    if ok:
        b += '<g transform="translate(20 60) scale(1.0)">' + mirror_picture(hand=True) + '</g>'
        b += '<polygon points="%s" fill="none" stroke="#e8eef8" stroke-width="6"/>' % pts
        # the parts of the picture that fall outside the shard are dimmed
        b += '<path d="M0 0 L60 20 L0 140 Z M330 0 L440 0 L440 180 L420 180 Z M420 180 L440 180 L440 400 L300 380 Z M0 330 L40 330 L300 380 L300 400 L0 400 Z" fill="#10141f"/>'
    else:
        b += '<path d="M60 20 L200 10 L40 250 Z" fill="#fff" opacity="0.15"/>'
    b += '<line x1="160" y1="60" x2="260" y2="300" stroke="#e8eef8" stroke-width="3" opacity="0.7"/>'
    return b


def s2_guizi1_bg():
    """The cot seen close from above: the pink blanket with a hand mirror's broken glass under it."""
    b = defs() + closeup_bg("#3a3040", "#161018")
    b += shadow(600, 650, 460, 20, 0.5)
    b += '<rect x="140" y="80" width="920" height="560" rx="20" fill="#f2e6d0" stroke="#8a6a4a" stroke-width="8"/>'
    b += '<rect x="170" y="110" width="860" height="500" rx="14" fill="#e8dcc4"/>'
    for k in range(1, 14):
        b += '<rect x="%d" y="84" width="10" height="26" fill="#e0d0b0"/>' % (140 + k * 66)
    b += "<defs>%s</defs>" % rad("pillow", [(0, "#ffffff"), (0.7, "#f4eee4"), (1, "#ddd2c0")])
    b += shadow(350, 262, 130, 16, 0.2)
    b += '<ellipse cx="340" cy="220" rx="140" ry="70" fill="url(#pillow)" stroke="#d0c0a8" stroke-width="4"/>'
    b += '<path d="M250 210 Q340 190 430 214" stroke="#e0d6c4" stroke-width="4" fill="none"/>'
    # a knitted rabbit sitting against the bars
    b += shadow(860, 300, 60, 10, 0.25)
    b += '<ellipse cx="860" cy="260" rx="44" ry="40" fill="#d8d0e8" stroke="#8a7aa0" stroke-width="3"/><circle cx="860" cy="200" r="30" fill="#d8d0e8" stroke="#8a7aa0" stroke-width="3"/>'
    b += '<ellipse cx="844" cy="150" rx="9" ry="28" fill="#d8d0e8" stroke="#8a7aa0" stroke-width="3"/><ellipse cx="876" cy="150" rx="9" ry="28" fill="#d8d0e8" stroke="#8a7aa0" stroke-width="3"/>'
    b += '<circle cx="850" cy="198" r="4" fill="#2a2030"/><circle cx="870" cy="198" r="4" fill="#2a2030"/><circle cx="860" cy="210" r="4" fill="#e08a9a"/>'
    b += '<path d="M170 320 Q600 260 1030 320 L1030 610 L170 610 Z" fill="url(#blanket)" stroke="#a06878" stroke-width="4"/>'
    b += '<path d="M170 330 Q600 272 1030 330" stroke="#f8dce2" stroke-width="10" fill="none" opacity="0.7"/>'
    for k in range(6):
        for r in range(3):
            b += '<circle cx="%d" cy="%d" r="8" fill="#fff" opacity="0.55"/>' % (240 + k * 150, 380 + r * 80)
    return b


def shards_art(w=200, h=140):
    b = defs()
    for (pts, a) in [("20,80 70,20 100,70 60,120", -10), ("90,40 150,10 170,70 120,90", 8), ("110,100 170,90 180,130 130,135", 0)]:
        b += '<polygon points="%s" fill="url(#glass)" stroke="#e8eef8" stroke-width="3"/>' % pts
    b += '<path d="M30 60 C10 60 0 100 20 110" stroke="url(#silver)" stroke-width="10" fill="none" stroke-linecap="round"/>'
    b += '<line x1="40" y1="70" x2="60" y2="40" stroke="#fff" stroke-width="3" opacity="0.7"/>'
    return b


def s1_guizi20_bg():
    """The nursery door seen close: its clock, stopped, with the winding hole below the hands."""
    b = defs() + closeup_bg("#3e2a40", "#140c16")
    b += '<rect x="220" y="0" width="840" height="720" fill="url(#doorN)"/>'
    b += '<rect x="280" y="470" width="720" height="220" fill="none" stroke="#2a1a2a" stroke-width="6"/>'
    b += '<circle cx="640" cy="260" r="210" fill="#f6efdc" stroke="url(#gilt)" stroke-width="22"/>'
    for k in range(12):
        a = math.radians(k * 30)
        r1 = 150 if k % 3 else 132
        b += '<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="#3a2a1a" stroke-width="%d" stroke-linecap="round"/>' % (
            640 + r1 * math.sin(a), 260 - r1 * math.cos(a), 640 + 176 * math.sin(a), 260 - 176 * math.cos(a), 8 if k % 3 == 0 else 4)
    # stopped at twenty to eight, the hour the grandchild's train used to come in
    b += '<line x1="640" y1="260" x2="527" y2="325" stroke="#3a2a1a" stroke-width="10" stroke-linecap="round"/>'
    b += '<line x1="640" y1="260" x2="579" y2="311" stroke="#3a2a1a" stroke-width="14" stroke-linecap="round"/>'
    b += '<circle cx="640" cy="260" r="14" fill="#3a2a1a"/>'
    b += '<circle cx="930" cy="560" r="22" fill="url(#gilt)"/>'
    # stars painted on the lower panel, as on the nursery wallpaper
    for (x, y, r) in [(360, 540, 20), (470, 610, 14), (560, 520, 12), (700, 600, 18), (800, 530, 13)]:
        b += '<polygon points="%s" fill="#f6dc8a" opacity="0.75"/>' % star_points(x, y, r, r * 0.45)
    b += '<rect x="220" y="0" width="40" height="720" fill="#000" opacity="0.15"/><rect x="1020" y="0" width="40" height="720" fill="#000" opacity="0.25"/>'
    return b


def winding_hole():
    return defs() + ('<circle cx="50" cy="50" r="34" fill="url(#gilt)" stroke="#5a3e10" stroke-width="4"/>'
                     '<circle cx="50" cy="50" r="14" fill="#1a120a"/><rect x="44" y="40" width="12" height="20" fill="#1a120a"/>')


def key_wound():
    return defs() + ('<circle cx="50" cy="50" r="34" fill="url(#gilt)" stroke="#5a3e10" stroke-width="4"/>'
                     '<rect x="44" y="20" width="12" height="40" fill="#c0c6d0"/>'
                     '<path d="M50 22 C38 4 16 8 18 20 C20 34 38 34 50 24 C62 34 80 34 82 20 C84 8 62 4 50 22 Z" fill="#dfe4ec" stroke="#5a6270" stroke-width="3"/>')


def shatter_panel():
    """The great mirror breaking: white light through the cracks."""
    b = defs() + closeup_bg("#1a2238", "#05070c")
    b += '<circle cx="640" cy="340" r="400" fill="url(#shine)"/>'
    for k in range(14):
        a = math.radians(k * 360 / 14 + 7)
        b += '<line x1="640" y1="340" x2="%.1f" y2="%.1f" stroke="#f4f8ff" stroke-width="%d"/>' % (640 + 700 * math.cos(a), 340 + 700 * math.sin(a), 2 + k % 3 * 2)
    for (x, y, r) in [(400, 200, 30), (880, 250, 22), (500, 520, 26), (800, 520, 34), (300, 420, 18), (980, 420, 20)]:
        b += '<polygon points="%s" fill="url(#glass)" stroke="#f4f8ff" stroke-width="3"/>' % " ".join(
            "%.1f,%.1f" % (x + r * math.cos(math.radians(t)), y + r * 0.7 * math.sin(math.radians(t))) for t in (10, 130, 250))
    return b


def way_art():
    """Behind the mirror once it swings aside on the left arch: a small lit niche."""
    b = defs()
    b += '<rect width="520" height="380" rx="16" fill="#2a1a10"/>'
    b += '<path d="M60 380 L60 140 Q260 -20 460 140 L460 380 Z" fill="#fff2c4"/>'
    b += '<path d="M60 380 L60 140 Q260 -20 460 140 L460 380" fill="none" stroke="url(#gilt)" stroke-width="12"/>'
    b += '<circle cx="260" cy="200" r="220" fill="url(#candle)"/>'
    b += '<rect x="140" y="270" width="240" height="20" fill="#c8a870"/><rect x="140" y="290" width="240" height="8" fill="#a08050"/>'
    # on the shelf, a small photograph: a tall figure and a small one
    b += '<g transform="translate(-100 0)">' + shadow(300, 270, 44, 5, 0.3)
    b += '<rect x="262" y="196" width="76" height="74" fill="url(#gilt)"/><rect x="270" y="204" width="60" height="58" fill="#d9c9a0"/>'
    b += '<circle cx="290" cy="222" r="9" fill="#7a6a50"/><path d="M276 262 Q290 232 304 262 Z" fill="#7a6a50"/>'
    b += '<circle cx="314" cy="238" r="6" fill="#8a7a60"/><path d="M305 262 Q314 244 323 262 Z" fill="#8a7a60"/></g>'
    b += handprint(110, 220, 1.4, "#e8b080")
    return b


# ---------------------------------------------------------------- items

def item_key():
    """A clock's winding key: a butterfly bow over a stem ending in a square socket."""
    b = defs()
    b += '<rect x="39" y="30" width="12" height="46" fill="#c8ced8" stroke="#5a6270" stroke-width="2"/>'
    b += '<rect x="34" y="70" width="22" height="16" rx="2" fill="#8a929e" stroke="#4a5260" stroke-width="2"/><rect x="40" y="74" width="10" height="8" fill="#2a2e36"/>'
    b += '<path d="M45 24 C30 2 6 6 8 22 C10 38 32 40 45 26 C58 40 80 38 82 22 C84 6 60 2 45 24 Z" fill="#dfe4ec" stroke="#5a6270" stroke-width="3"/>'
    b += '<circle cx="24" cy="22" r="6" fill="#8a929e"/><circle cx="66" cy="22" r="6" fill="#8a929e"/>'
    return b


# ---------------------------------------------------------------- hint pages

def hint(page, body, note):
    b = '<rect x="0" y="0" width="440" height="440" rx="18" fill="#2a3450"/>'
    b += '<rect x="0" y="350" width="440" height="90" fill="#2a1c12"/>'
    write("help/7/%d" % page, 440, 440, defs() + b + body, note=note)


def arrow(x1, y1, x2, y2):
    a = math.atan2(y2 - y1, x2 - x1)
    return ('<path d="M%g %g L%g %g" stroke="#ffd45c" stroke-width="10" stroke-linecap="round"/>' % (x1, y1, x2, y2)
            + '<path d="M%.1f %.1f L%g %g L%.1f %.1f" stroke="#ffd45c" stroke-width="10" fill="none" stroke-linecap="round"/>' % (
                x2 - 22 * math.cos(a - 0.5), y2 - 22 * math.sin(a - 0.5), x2, y2, x2 - 22 * math.cos(a + 0.5), y2 - 22 * math.sin(a + 0.5)))


def hints():
    slots = ""
    for k, sym in enumerate(MOBILE):
        x = 70 + k * 100
        slots += '<rect x="%d" y="260" width="80" height="80" rx="10" fill="#f3ead2" stroke="#5a3e10" stroke-width="5"/>' % (x - 40)
        slots += moon(x, 300, 26) if sym is moon else sym(x, 300, 18 if sym is sun else 26)
    hint(1, '<g transform="translate(0 -60)">' + mobile(220, 90, 300) + '</g>' + arrow(220, 180, 220, 245) + slots,
         "Hint 1 of level 7: the mobile over the cot hangs star, sun, leaf, moon; set the toy chest's windows so.")
    hint(2, '<g transform="translate(20 40) scale(0.5)">' + music_box_open_panel() + '</g>',
         "Hint 2 of level 7: select the music box; inside its lid is the picture the great mirror should show.")
    hint(3, '<g transform="translate(120 120)">' + shards_art() + '</g>' + arrow(120, 80, 160, 140),
         "Hint 3 of level 7: the glass shards lie in the cot, under the blanket.")
    hint(4, '<g transform="translate(20 20) scale(0.9)">' + shard_view(True) + '</g>',
         "Hint 4 of level 7: select the shards in the hall of mirrors: they show a handprint on the left arch.")
    hint(5, '<g transform="translate(25 60)">' + mirror_picture(hand=True) + '</g>' + arrow(200, 340, 110, 300),
         "Hint 5 of level 7: turn the six panes of the great mirror until it shows the lid's picture, then take the left arch.")
    hint(6, '<g transform="translate(150 100) scale(1.6)">' + item_key() + '</g>' + arrow(300, 120, 360, 200)
         + '<circle cx="370" cy="230" r="34" fill="#f6efdc" stroke="#c99a3a" stroke-width="8"/>',
         "Hint 6 of level 7: the winding key behind the mirror winds the door's clock; then tap the open door.")


def main():
    write("game7/scene1_bg", 1280, 720, scene1(), note="The hall of mirrors in the old nursery: small mirrors on the walls, the great gilt mirror, the rocking horse, the toy chest with its four-symbol lock, the night light and the door with its clock. Nothing the player needs lies beyond x 1080 (the inventory bar).")
    write("game7/scene1_doorOpen", 150, 400, scene1_door_open(), note="The nursery door standing open.")
    write("game7/scene1_mirrorOpen", 300, 200, scene1_mirror_open(), note="The great mirror swung aside on a lit passage.")
    write("game7/scene1_chestOpen", 220, 200, scene1_chest_open(), note="The toy chest with its lid up.")
    write("game7/scene2_bg", 1280, 720, scene2(), note="The cot under the round window, the mobile over it (star, sun, leaf, moon), a shelf of toys and a wardrobe.")
    write("game7/s1_guizi1_bg", 1280, 720, s1_guizi1_bg(), note="The great mirror seen close.")
    write("game7/s1_guizi1_board", 430, 300, mirror_board(), note="Where the six panes sit.")
    write("game7/s1_guizi1_clear", 430, 300, '<g transform="translate(20 20)">' + defs() + mirror_picture() + '</g>' + '<rect x="4" y="4" width="422" height="292" rx="12" fill="none" stroke="#c99a3a" stroke-width="8"/>', note="The mirror whole: two arches under a star.")
    write("game7/s1_guizi1_way", 520, 380, way_art(), note="The niche behind the mirror, with the handprint.")
    write("game7/choice_btn", 240, 80, defs() + '<rect x="3" y="3" width="234" height="74" rx="37" fill="url(#silver)" stroke="#5a6270" stroke-width="5"/>'
          + '<rect x="14" y="10" width="212" height="18" rx="9" fill="#fff" opacity="0.45"/>', note="A silver plaque to choose an arch by.")
    write("game7/shatter", 1280, 720, shatter_panel(), note="The great mirror breaking.")
    pic = defs() + mirror_picture()
    for k in range(6):
        r, c = divmod(k, 3)
        write("game7/pane%d" % (k + 1), 130, 130, pic + '<g transform="translate(%d %d)">%s</g>' % (c * 130, r * 130, pane_frame()),
              view=(c * 130, r * 130, 130, 130), note="Pane %d of the great mirror." % (k + 1))
    write("game7/s1_guizi2_bg", 1280, 720, s1_guizi2_bg(), note="The toy chest seen close.")
    write("game7/s1_guizi2_open", 800, 520, chest_open_art(), note="Inside the open toy chest.")
    write("game7/s1_guizi2_box", 200, 150, music_box(), note="The music box lying in the chest.")
    write("game7/s2_guizi1_bg", 1280, 720, s2_guizi1_bg(), note="The cot seen close from above.")
    write("game7/s1_guizi20_bg", 1280, 720, s1_guizi20_bg(), note="The nursery door's clock seen close.")
    write("game7/s1_guizi20_hole", 100, 100, winding_hole(), note="The clock's winding hole.")
    write("game7/s1_guizi20_key", 100, 100, key_wound(), note="The winding key turned in the hole.")
    write("game7/reading_bg", 1280, 720, reading_bg(), note="The dark cloth the reading panels lie on.")
    write("game7/Event_kong_box", 800, 580, music_box_open_panel(), note="The empty music box open; its lid shows the mirror's picture.")
    write("game7/Event_bolisuip_ok", 440, 400, shard_view(True), note="The shards in the hall of mirrors: the arches and a handprint on the left one.")
    write("game7/Event_bolisuip_nor", 440, 400, shard_view(False), note="The shards anywhere else: dim glass.")
    write("item/L3_kong", 90, 90, music_box(), view=(0, -25, 200, 200), note="An empty music box.")
    write("item/L3_bolisuip", 90, 90, shards_art(), view=(0, -30, 200, 200), note="Glass shards of a hand mirror.")
    write("item/L7_key", 90, 90, item_key(), note="A silver winding key.")
    hints()


if __name__ == "__main__":
    main()
