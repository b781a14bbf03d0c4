#!/usr/bin/env python3
"""Draws level 6, grandfather's study, as SVG: the two walls, the close-ups, the reading panels,
the item pictures and the hint pages.

Only plain shapes and gradients are used (the built-in reader takes no text, filters or clip
paths), so every digit a player must read is drawn as strokes. The codes the level is built on:
the mended note's number 4713 (dialled on the phone), the clock card's hours 3816 (the computer)
and the deed's door number 1958 (the door). Run it from anywhere; it rewrites the files beside
it, the items in ../item and the hint pages in ../help/6.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(HERE)), "tools"))
from svgkit import lin, rad, shadow, write  # noqa: E402


# Digits as pen strokes in a 10 x 16 box (origin top left), drawn the way a hand writes them.
DIGITS = {
    "0": "M5 0 C-1 0 -1 16 5 16 C11 16 11 0 5 0 Z",
    "1": "M2 3 L6 0 L6 16 M2 16 L10 16",
    "2": "M0 3 C2 -1 10 -1 10 4 C10 8 0 12 0 16 L10 16",
    "3": "M0 1 L9 1 L4 7 C10 7 11 16 4 16 C2 16 0 15 0 14",
    "4": "M7 16 L7 0 L0 11 L10 11",
    "5": "M9 0 L1 0 L0 7 C6 5 11 8 10 12 C9 17 2 17 0 14",
    "6": "M8 0 C3 1 0 6 0 11 C0 17 10 17 10 11 C10 6 2 6 0 10",
    "7": "M0 0 L10 0 L3 16",
    "8": "M5 8 C-1 6 1 0 5 0 C9 0 11 6 5 8 C-1 10 -1 16 5 16 C11 16 11 10 5 8 Z",
    "9": "M10 6 C10 -2 0 -2 0 5 C0 10 10 10 10 5 L9 16",
}


def digits(text, x, y, h, colour, width=None, gap=0.55):
    """The digits of TEXT, each H high, starting at (X, Y) top left."""
    s = h / 16.0
    width = width or max(2.0, h / 8.0)
    out = ""
    for i, ch in enumerate(text):
        if ch == " ":
            continue
        ox = x + i * (10 + 10 * gap) * s
        out += ('<path d="%s" transform="translate(%.1f %.1f) scale(%.3f)" fill="none" stroke="%s" '
                'stroke-width="%.2f" stroke-linecap="round" stroke-linejoin="round"/>'
                % (DIGITS[ch], ox, y, s, colour, width / s))
    return out


def clock_face(cx, cy, r, hour, minute=0, face="#f6efdc", rim="#7a5a2a", hand="#2a1e14"):
    """A small clock showing HOUR (its hour hand long enough to read at a glance)."""
    b = '<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="%g"/>' % (cx, cy, r, face, rim, r * 0.12)
    for k in range(12):
        a = math.radians(k * 30)
        r1, r2 = r * (0.72 if k % 3 else 0.62), r * 0.85
        b += '<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="%.1f" stroke-linecap="round"/>' % (
            cx + r1 * math.sin(a), cy - r1 * math.cos(a), cx + r2 * math.sin(a), cy - r2 * math.cos(a), hand,
            r * (0.09 if k % 3 == 0 else 0.05))
    ah = math.radians((hour % 12) * 30 + minute * 0.5)
    am = math.radians(minute * 6)
    b += '<line x1="%g" y1="%g" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="%.1f" stroke-linecap="round"/>' % (
        cx, cy, cx + r * 0.55 * math.sin(ah), cy - r * 0.55 * math.cos(ah), hand, r * 0.13)
    b += '<line x1="%g" y1="%g" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="%.1f" stroke-linecap="round" opacity="0.55"/>' % (
        cx, cy, cx + r * 0.8 * math.sin(am), cy - r * 0.8 * math.cos(am), hand, r * 0.05)
    b += '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (cx, cy, r * 0.09, hand)
    return b


def phone_icon(x, y, s, colour):
    """An old desk telephone seen from the front, S wide."""
    k = s / 100.0
    return ('<g transform="translate(%g %g) scale(%.3f)">'
            '<path d="M10 30 C10 5 90 5 90 30 L78 38 L68 26 L32 26 L22 38 Z" fill="%s"/>'
            '<path d="M25 40 L75 40 L92 86 L8 86 Z" fill="%s"/>'
            '<circle cx="50" cy="62" r="14" fill="none" stroke="#f4ead2" stroke-width="5"/></g>' % (x, y, k, colour, colour))


def key_icon(x, y, s, colour):
    k = s / 100.0
    return ('<g transform="translate(%g %g) scale(%.3f)"><circle cx="24" cy="50" r="20" fill="none" stroke="%s" stroke-width="10"/>'
            '<path d="M44 50 L96 50 M80 50 L80 66 M92 50 L92 62" stroke="%s" stroke-width="10" fill="none" stroke-linecap="round"/></g>'
            % (x, y, k, colour, colour))


def door_icon(x, y, s, colour):
    k = s / 100.0
    return ('<g transform="translate(%g %g) scale(%.3f)"><path d="M20 100 L20 10 Q50 -8 80 10 L80 100 Z" fill="none" stroke="%s" stroke-width="9"/>'
            '<circle cx="66" cy="58" r="6" fill="%s"/></g>' % (x, y, k, colour, colour))


def computer_icon(x, y, s, colour):
    k = s / 100.0
    return ('<g transform="translate(%g %g) scale(%.3f)"><rect x="8" y="6" width="84" height="62" rx="6" fill="none" stroke="%s" stroke-width="9"/>'
            '<path d="M38 70 L34 88 L66 88 L62 70 M24 94 L76 94" stroke="%s" stroke-width="9" fill="none" stroke-linecap="round"/></g>'
            % (x, y, k, colour, colour))


# ---------------------------------------------------------------- shared pieces of the study

def study_defs():
    return "<defs>%s</defs>" % "".join([
        lin("wallpaper", [(0, "#5b3a33"), (1, "#3e2621")]),
        lin("panel", [(0, "#5a3a22"), (1, "#3a2414")]),
        lin("floor", [(0, "#4a3020"), (1, "#24170e")]),
        lin("desk", [(0, "#8a5a32"), (1, "#5a3a20")]),
        lin("deskFront", [(0, "#6a4426"), (1, "#43291a")]),
        lin("night", [(0, "#0c1530"), (1, "#2c3d68")]),
        lin("brass", [(0, "#f3d892"), (0.5, "#c09244"), (1, "#7a5a22")]),
        lin("bakelite", [(0, "#3a3a3e"), (0.5, "#1c1c20"), (1, "#0c0c0e")]),
        lin("screenOff", [(0, "#1f2b2a"), (1, "#0d1514")]),
        lin("beige", [(0, "#e8dfc6"), (1, "#b7aa88")]),
        lin("door", [(0, "#5c3b24"), (1, "#3c2616")], x2=1, y2=0),
        rad("lamp", [(0, "#ffe7a8", 0.55), (0.5, "#ffcf6e", 0.18), (1, "#ffcf6e", 0)]),
        rad("moonGlow", [(0, "#fff4c8", 0.9), (1, "#fff4c8", 0)]),
        lin("wicker", [(0, "#b8884a"), (1, "#7a5426")]),
        lin("cabinet", [(0, "#6e7468"), (1, "#454a40")], x2=1, y2=0),
        lin("books1", [(0, "#7a2a22"), (1, "#4a1812")], x2=1, y2=0),
    ])


def window(x, y, w, h):
    b = '<rect x="%g" y="%g" width="%g" height="%g" fill="url(#night)"/>' % (x, y, w, h)
    b += '<circle cx="%g" cy="%g" r="60" fill="url(#moonGlow)"/><circle cx="%g" cy="%g" r="18" fill="#fff6d6"/>' % (
        x + w * 0.7, y + h * 0.28, x + w * 0.7, y + h * 0.28)
    for (fx, fy) in [(0.15, 0.2), (0.4, 0.55), (0.3, 0.8), (0.85, 0.7), (0.6, 0.4), (0.2, 0.5), (0.75, 0.9)]:
        b += '<circle cx="%g" cy="%g" r="3" fill="#fff" opacity="0.8"/>' % (x + fx * w, y + fy * h)
    b += '<path d="M%g %g Q%g %g %g %g L%g %g Z" fill="#dfe6f2" opacity="0.85"/>' % (
        x, y + h, x + w / 2, y + h - 26, x + w, y + h, x + w, y + h)
    b += '<rect x="%g" y="%g" width="%g" height="%g" fill="none" stroke="#2a1a10" stroke-width="14"/>' % (x, y, w, h)
    b += '<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="#2a1a10" stroke-width="8"/>' % (x + w / 2, y, x + w / 2, y + h)
    b += '<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="#2a1a10" stroke-width="8"/>' % (x, y + h / 2, x + w, y + h / 2)
    b += '<rect x="%g" y="%g" width="%g" height="16" rx="3" fill="#6a4426"/>' % (x - 16, y + h, w + 32)
    # curtains
    b += '<path d="M%g %g L%g %g Q%g %g %g %g L%g %g Z" fill="#6a1e22"/>' % (
        x - 40, y - 20, x + 30, y - 20, x, y + h / 2, x + 20, y + h + 30, x - 40, y + h + 30)
    b += '<path d="M%g %g L%g %g L%g %g Q%g %g %g %g Z" fill="#5a161a"/>' % (
        x + w + 40, y - 20, x + w + 40, y + h + 30, x + w - 20, y + h + 30, x + w, y + h / 2, x + w - 30, y - 20)
    b += '<rect x="%g" y="%g" width="%g" height="10" rx="5" fill="url(#brass)"/>' % (x - 50, y - 28, w + 100)
    return b


def telephone(x, y, s=1.0):
    """The black desk telephone with its cradle and round dial, and the answering machine beside it."""
    g = '<g transform="translate(%g %g) scale(%g)">' % (x, y, s)
    g += shadow(70, 92, 100, 12)
    # answering machine
    g += '<rect x="96" y="46" width="80" height="44" rx="6" fill="url(#beige)" stroke="#6a604a" stroke-width="2"/>'
    g += '<rect x="104" y="54" width="40" height="18" rx="3" fill="#3a3226"/>'
    g += '<circle cx="114" cy="63" r="5" fill="#6a5a40"/><circle cx="134" cy="63" r="5" fill="#6a5a40"/>'
    g += '<circle cx="160" cy="62" r="8" fill="#c0392b" stroke="#5a1a12" stroke-width="2"/><circle cx="158" cy="59" r="3" fill="#ffb0a0"/>'
    g += '<rect x="104" y="78" width="62" height="6" rx="2" fill="#8a7e60"/>'
    # telephone
    g += '<path d="M0 90 L14 40 L86 40 L100 90 Z" fill="url(#bakelite)"/>'
    g += '<circle cx="50" cy="66" r="20" fill="#e9e0c8" stroke="#0c0c0e" stroke-width="3"/>'
    for k in range(10):
        a = math.radians(-60 + k * 28)
        g += '<circle cx="%.1f" cy="%.1f" r="3" fill="#1c1c20"/>' % (50 + 13 * math.cos(a), 66 + 13 * math.sin(a))
    g += '<circle cx="50" cy="66" r="5" fill="#c09244"/>'
    g += '<path d="M-4 36 C-6 14 106 14 104 36 L92 42 L84 30 L16 30 L8 42 Z" fill="url(#bakelite)"/>'
    g += '<path d="M10 24 C30 18 70 18 90 24" stroke="#5a5a60" stroke-width="2" fill="none"/>'
    g += '<path d="M100 80 C120 96 100 104 120 100" stroke="#111" stroke-width="3" fill="none"/>'
    return g + "</g>"


def monitor(x, y, w, h, screen="url(#screenOff)"):
    b = shadow(x + w / 2, y + h + 26, w * 0.7, 10)
    b += '<rect x="%g" y="%g" width="%g" height="%g" rx="10" fill="url(#beige)" stroke="#7a6e52" stroke-width="3"/>' % (x, y, w, h)
    b += '<rect x="%g" y="%g" width="%g" height="%g" rx="6" fill="%s"/>' % (x + 14, y + 14, w - 28, h - 34, screen)
    b += '<path d="M%g %g L%g %g L%g %g Z" fill="#fff" opacity="0.08"/>' % (x + 14, y + 14, x + w * 0.6, y + 14, x + 14, y + h * 0.6)
    b += '<circle cx="%g" cy="%g" r="4" fill="#6ac46a"/>' % (x + w - 24, y + h - 10)
    b += '<path d="M%g %g L%g %g L%g %g L%g %g Z" fill="#b7aa88"/>' % (x + w * 0.35, y + h, x + w * 0.65, y + h, x + w * 0.72, y + h + 22, x + w * 0.28, y + h + 22)
    return b


def basket(x, y, w, h, full=True):
    b = shadow(x + w / 2, y + h, w * 0.6, 10)
    b += '<path d="M%g %g L%g %g L%g %g L%g %g Z" fill="url(#wicker)" stroke="#5a3a18" stroke-width="3"/>' % (
        x, y, x + w, y, x + w * 0.85, y + h, x + w * 0.15, y + h)
    for k in range(1, 6):
        yy = y + k * h / 6
        b += '<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="#6a4420" stroke-width="2" opacity="0.7"/>' % (
            x + w * 0.025 * k, yy, x + w - w * 0.025 * k, yy)
    for k in range(1, 8):
        xx = x + k * w / 8
        b += '<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="#5a3a18" stroke-width="1.5" opacity="0.5"/>' % (
            xx, y, x + w * 0.15 + (xx - x) * 0.7, y + h)
    b += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#4a3018" stroke="#8a6030" stroke-width="4"/>' % (x + w / 2, y, w / 2, h * 0.1)
    if full:
        b += '<path d="M%g %g q8 -22 26 -12 q10 -16 24 -2 q14 -10 20 8 Z" fill="#eee6d2" stroke="#a8a08a" stroke-width="2"/>' % (x + w * 0.2, y + 4)
        b += '<circle cx="%g" cy="%g" r="12" fill="#ddd4bc" stroke="#9a9076" stroke-width="2"/>' % (x + w * 0.7, y - 6)
    return b


def door(x, y, w, h, open_=False):
    b = '<rect x="%g" y="%g" width="%g" height="%g" fill="#2a1a10"/>' % (x - 12, y - 12, w + 24, h + 12)
    if open_:
        b += '<rect x="%g" y="%g" width="%g" height="%g" fill="#fff2c4"/>' % (x, y, w, h)
        b += '<rect x="%g" y="%g" width="%g" height="%g" fill="#f7d98a" opacity="0.7"/>' % (x, y + h * 0.75, w, h * 0.25)
        b += '<path d="M%g %g L%g %g L%g %g L%g %g Z" fill="url(#door)"/>' % (x, y, x + w * 0.28, y + 20, x + w * 0.28, y + h - 10, x, y + h)
        return b
    b += '<rect x="%g" y="%g" width="%g" height="%g" fill="url(#door)"/>' % (x, y, w, h)
    for (px, py, pw, ph) in [(0.12, 0.06, 0.76, 0.38), (0.12, 0.52, 0.76, 0.42)]:
        b += '<rect x="%g" y="%g" width="%g" height="%g" fill="none" stroke="#2a1a0e" stroke-width="4"/>' % (
            x + px * w, y + py * h, pw * w, ph * h)
        b += '<rect x="%g" y="%g" width="%g" height="%g" fill="none" stroke="#8a6040" stroke-width="2" opacity="0.6"/>' % (
            x + px * w + 4, y + py * h + 4, pw * w - 8, ph * h - 8)
    # the keypad lock beside the handle
    b += '<rect x="%g" y="%g" width="34" height="56" rx="4" fill="url(#brass)" stroke="#5a4018" stroke-width="2"/>' % (x + w - 46, y + h * 0.42)
    for r in range(3):
        for c in range(2):
            b += '<rect x="%g" y="%g" width="9" height="8" rx="2" fill="#3a2a14"/>' % (x + w - 40 + c * 13, y + h * 0.42 + 8 + r * 12)
    b += '<circle cx="%g" cy="%g" r="5" fill="#c0392b"/>' % (x + w - 29, y + h * 0.42 + 48)
    b += '<circle cx="%g" cy="%g" r="9" fill="url(#brass)"/>' % (x + w - 29, y + h * 0.58)
    return b


# ---------------------------------------------------------------- the walls

def scene1():
    b = study_defs()
    b += '<rect width="1280" height="720" fill="url(#wallpaper)"/>'
    for k in range(0, 1280, 64):
        b += '<path d="M%d 0 L%d 430" stroke="#6a463c" stroke-width="2" opacity="0.35"/>' % (k, k)
        b += '<circle cx="%d" cy="%d" r="4" fill="#7a5448" opacity="0.4"/>' % (k + 32, 60 + (k // 64 % 3) * 120)
    b += '<rect y="430" width="1280" height="140" fill="url(#panel)"/>'
    for k in range(0, 1280, 160):
        b += '<rect x="%d" y="448" width="130" height="100" fill="none" stroke="#2a1a0e" stroke-width="3" opacity="0.7"/>' % (k + 15)
    b += '<rect y="424" width="1280" height="12" fill="#6a4426"/>'
    b += '<rect y="570" width="1280" height="150" fill="url(#floor)"/>'
    for k in range(-200, 1400, 110):
        b += '<line x1="%d" y1="570" x2="%d" y2="720" stroke="#1a1008" stroke-width="2" opacity="0.5"/>' % (640 + (k - 640) * 0.6, k)
    b += window(110, 110, 200, 250)
    # a framed picture of the two of them and the wall clock
    b += '<rect x="352" y="90" width="120" height="96" fill="url(#brass)"/><rect x="362" y="100" width="100" height="76" fill="#d9c9a0"/>'
    b += '<circle cx="395" cy="128" r="12" fill="#7a6a50"/><path d="M378 176 Q395 140 412 176 Z" fill="#7a6a50"/>'
    b += '<circle cx="432" cy="146" r="8" fill="#8a7a60"/><path d="M420 176 Q432 152 444 176 Z" fill="#8a7a60"/>'
    b += clock_face(760, 130, 46, 10, 10, face="#f2e6c6", rim="#7a5222")
    b += '<rect x="752" y="176" width="16" height="40" fill="#6a4426"/><circle cx="760" cy="222" r="10" fill="url(#brass)"/>'
    # desk lamp glow
    b += '<circle cx="310" cy="360" r="300" fill="url(#lamp)"/>'
    # desk
    b += shadow(600, 572, 330, 16, 0.45)
    b += '<rect x="290" y="396" width="620" height="22" rx="4" fill="url(#desk)"/>'
    b += '<rect x="300" y="418" width="200" height="150" fill="url(#deskFront)" stroke="#2a1a0e" stroke-width="3"/>'
    for k in range(3):
        b += '<rect x="312" y="%d" width="176" height="40" rx="3" fill="#5a3a20" stroke="#2a1a0e" stroke-width="2"/>' % (428 + k * 46)
        b += '<rect x="380" y="%d" width="40" height="7" rx="3" fill="url(#brass)"/>' % (444 + k * 46)
    b += '<rect x="880" y="418" width="22" height="150" fill="#4a2e1a"/>'
    b += '<rect x="500" y="418" width="380" height="14" fill="#4a2e1a"/>'
    # the lamp
    # a green banker's lamp: brass foot and stem, the shade a half cylinder with its bulb glowing under it
    b += '<ellipse cx="330" cy="398" rx="70" ry="10" fill="#ffe7a8" opacity="0.35"/>'
    b += '<rect x="300" y="384" width="60" height="12" rx="4" fill="url(#brass)"/><rect x="326" y="318" width="8" height="68" fill="url(#brass)"/>'
    b += '<ellipse cx="330" cy="322" rx="30" ry="7" fill="#fff2c0"/>'
    b += '<path d="M288 322 Q288 292 330 290 Q372 292 372 322 Z" fill="#2e6a42" stroke="#173a22" stroke-width="3"/>'
    b += '<path d="M298 312 Q304 298 330 296" stroke="#7ac08a" stroke-width="4" fill="none" opacity="0.7"/>'
    # computer and keyboard
    b += monitor(390, 238, 190, 150)
    b += '<path d="M400 396 L580 396 L570 384 L410 384 Z" fill="#d8cfb2" stroke="#8a7e60" stroke-width="2"/>'
    b += '<rect x="560" y="280" width="70" height="108" rx="5" fill="url(#beige)" stroke="#7a6e52" stroke-width="2"/>'
    b += '<rect x="570" y="300" width="50" height="8" rx="2" fill="#5a5240"/>'
    # phone and answering machine
    b += telephone(650, 302)
    # papers and a mug
    b += '<path d="M838 392 L898 380 L906 394 L846 402 Z" fill="#efe6cf"/>'
    b += '<rect x="812" y="356" width="26" height="36" rx="4" fill="#9a3a2a"/><path d="M838 364 q12 4 0 18" stroke="#9a3a2a" stroke-width="5" fill="none"/>'
    # waste-paper basket
    b += basket(196, 498, 100, 110)
    # the door
    b += door(930, 160, 150, 410)
    b += '<rect x="920" y="565" width="170" height="10" fill="#2a1a10"/>'
    return b


def scene1_door_open():
    b = study_defs() + door(0, 0, 150, 410, open_=True)
    return b


def scene2():
    b = study_defs()
    b += '<rect width="1280" height="720" fill="url(#wallpaper)"/>'
    for k in range(0, 1280, 64):
        b += '<path d="M%d 0 L%d 430" stroke="#6a463c" stroke-width="2" opacity="0.35"/>' % (k, k)
    b += '<rect y="430" width="1280" height="140" fill="url(#panel)"/><rect y="424" width="1280" height="12" fill="#6a4426"/>'
    b += '<rect y="570" width="1280" height="150" fill="url(#floor)"/>'
    for k in range(-200, 1400, 110):
        b += '<line x1="%d" y1="570" x2="%d" y2="720" stroke="#1a1008" stroke-width="2" opacity="0.5"/>' % (640 + (k - 640) * 0.6, k)
    # bookcase
    b += shadow(300, 590, 220, 14, 0.45)
    b += '<rect x="110" y="80" width="380" height="505" fill="#3a2414" stroke="#1e1008" stroke-width="6"/>'
    cols = ["#7a2a22", "#2a4a6a", "#3a5a2a", "#8a6a2a", "#5a2a4a", "#6a3a1a", "#2a3a4a", "#7a5a3a"]
    for sh in range(5):
        y0 = 96 + sh * 98
        b += '<rect x="122" y="%d" width="356" height="84" fill="#24160c"/>' % y0
        xx, k = 126, sh
        while xx < 470:
            bw = 14 + (k * 7) % 14
            bh = 60 + (k * 11) % 22
            if xx + bw > 474:
                break
            if (k + sh) % 9 == 4:
                b += '<path d="M%d %d L%d %d L%d %d L%d %d Z" fill="%s"/>' % (xx, y0 + 84, xx + bh * 0.5, y0 + 84 - bh * 0.85, xx + bh * 0.5 + bw, y0 + 84 - bh * 0.85 + 4, xx + bw, y0 + 84, cols[k % 8])
                xx += int(bh * 0.5) + bw + 4
            else:
                b += '<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>' % (xx, y0 + 84 - bh, bw, bh, cols[k % 8])
                b += '<rect x="%d" y="%d" width="%d" height="4" fill="#e0c080" opacity="0.6"/>' % (xx, y0 + 84 - bh + 10, bw)
                xx += bw + 2
            k += 1
        b += '<rect x="116" y="%d" width="368" height="12" fill="#5a3a22"/>' % (y0 + 84)
    # armchair and reading lamp
    b += '<circle cx="640" cy="300" r="260" fill="url(#lamp)"/>'
    b += shadow(640, 590, 130, 14, 0.45)
    b += '<path d="M540 560 L540 380 Q540 300 640 300 Q740 300 740 380 L740 560 Z" fill="#6a2a26"/>'
    b += '<rect x="520" y="440" width="50" height="130" rx="20" fill="#7a3430"/><rect x="710" y="440" width="50" height="130" rx="20" fill="#7a3430"/>'
    b += '<rect x="560" y="470" width="160" height="70" rx="12" fill="#84403a"/>'
    b += '<path d="M570 320 Q640 296 710 320" stroke="#9a5048" stroke-width="6" fill="none"/>'
    b += '<rect x="790" y="200" width="8" height="380" fill="url(#brass)"/><path d="M760 210 L828 210 L812 160 L776 160 Z" fill="#e8d8a8"/>'
    b += '<rect x="770" y="574" width="48" height="10" rx="4" fill="url(#brass)"/>'
    # the grey filing cabinet with its keyhole
    b += shadow(960, 592, 110, 12, 0.45)
    b += '<rect x="870" y="300" width="180" height="285" rx="6" fill="url(#cabinet)" stroke="#2a2e26" stroke-width="4"/>'
    # the lock sits in the frame above the drawers, as it does close up
    for k in range(3):
        b += '<rect x="884" y="%d" width="152" height="78" rx="4" fill="#5e6458" stroke="#2a2e26" stroke-width="2"/>' % (326 + k * 86)
        b += '<rect x="930" y="%d" width="60" height="12" rx="5" fill="#b8bcb0"/>' % (346 + k * 86)
        b += '<rect x="944" y="%d" width="32" height="18" fill="#efe6cf"/>' % (368 + k * 86)
    b += '<circle cx="1020" cy="313" r="9" fill="url(#brass)"/><rect x="1018" y="308" width="4" height="10" fill="#2a1a0e"/>'
    # a rug
    b += '<ellipse cx="640" cy="650" rx="330" ry="50" fill="#5a2226" opacity="0.85"/><ellipse cx="640" cy="650" rx="290" ry="38" fill="none" stroke="#c09244" stroke-width="3" opacity="0.7"/>'
    return b


# ---------------------------------------------------------------- close-ups

def closeup_bg(top="#4a2e26", bottom="#1e120c"):
    return ("<defs>%s%s</defs>" % (lin("cbg", [(0, top), (1, bottom)]), rad("cspot", [(0, "#ffe0a0", 0.35), (1, "#ffe0a0", 0)]))
            + '<rect width="1280" height="720" fill="url(#cbg)"/><circle cx="640" cy="300" r="520" fill="url(#cspot)"/>')


def s1_guizi1_bg():
    """The computer seen close: a big beige monitor on the desk, its screen dark until it wakes."""
    b = study_defs() + closeup_bg()
    b += '<rect y="560" width="1280" height="160" fill="url(#desk)"/><rect y="556" width="1280" height="8" fill="#a87a48"/>'
    b += shadow(640, 566, 380, 18, 0.5)
    b += '<rect x="300" y="70" width="680" height="470" rx="28" fill="url(#beige)" stroke="#7a6e52" stroke-width="5"/>'
    b += '<rect x="340" y="104" width="600" height="380" rx="14" fill="#0c1412"/>'
    b += '<rect x="340" y="500" width="600" height="24" rx="4" fill="#cfc4a6"/>'
    b += '<circle cx="900" cy="512" r="7" fill="#6ac46a"/>'
    for k in range(6):
        b += '<rect x="%d" y="506" width="26" height="10" rx="3" fill="#a89c7e"/>' % (360 + k * 34)
    # keyboard
    b += '<path d="M330 700 L950 700 L910 600 L370 600 Z" fill="#ddd3b6" stroke="#8a7e60" stroke-width="3"/>'
    for r in range(4):
        for c in range(14):
            x = 388 + c * 36 - r * 4 + (r * 10)
            b += '<rect x="%g" y="%g" width="28" height="18" rx="3" fill="#efe8d4" stroke="#a89c7e" stroke-width="1.5"/>' % (x, 610 + r * 22)
    b += '<path d="M1020 640 q30 -20 60 0 q10 40 -30 50 q-40 -10 -30 -50 Z" fill="#d8cfb2" stroke="#8a7e60" stroke-width="3"/>'
    # a pen pot and a stack of papers at the edge of the desk
    b += shadow(180, 600, 50, 8, 0.4)
    b += '<rect x="146" y="520" width="68" height="80" rx="6" fill="#2e5a3a" stroke="#173a22" stroke-width="3"/>'
    b += '<path d="M160 520 L150 470 M176 520 L180 462 M194 520 L206 476" stroke="#c0392b" stroke-width="6" stroke-linecap="round"/>'
    b += '<path d="M180 462 L182 452" stroke="#2a2a2a" stroke-width="4"/>'
    for k in range(5):
        b += '<rect x="%d" y="%d" width="150" height="8" fill="#efe6cf" stroke="#b8ab88" stroke-width="1.5" transform="rotate(%d 310 600)"/>' % (236 - k * 2, 586 - k * 8, (k % 3) - 1)
    return b


def screen_login():
    """The log-in screen: a padlock above four empty boxes."""
    b = '<defs>%s</defs>' % lin("glow", [(0, "#1f4a44"), (1, "#0e2420")])
    b += '<rect width="600" height="380" rx="14" fill="url(#glow)"/>'
    b += '<rect x="270" y="60" width="60" height="50" rx="8" fill="#9ad8c8"/><path d="M282 60 L282 42 Q300 18 318 42 L318 60" fill="none" stroke="#9ad8c8" stroke-width="9"/>'
    b += '<circle cx="300" cy="84" r="7" fill="#1f4a44"/>'
    # a small empty clock face over each box: the password is four clocks' hours
    for x in (105, 235, 365, 495):
        b += '<circle cx="%d" cy="166" r="22" fill="none" stroke="#9ad8c8" stroke-width="4"/>' % x
        for k in range(4):
            a = math.radians(k * 90)
            b += '<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="#9ad8c8" stroke-width="3"/>' % (
                x + 14 * math.sin(a), 166 - 14 * math.cos(a), x + 19 * math.sin(a), 166 - 19 * math.cos(a))
        b += '<circle cx="%d" cy="166" r="3" fill="#9ad8c8"/>' % x
    return b


def screen_deed():
    """The deed of the house, opened on the computer: the house, its seal, and beside a small door
    the number 1958 the door is locked with."""
    b = '<defs>%s</defs>' % lin("paper", [(0, "#f6eed8"), (1, "#ddd0ae")])
    b += '<rect width="600" height="380" rx="14" fill="#2a3a5a"/>'
    b += '<rect x="0" y="0" width="600" height="30" rx="8" fill="#4a5a7a"/><circle cx="20" cy="15" r="7" fill="#e06a5a"/><circle cx="42" cy="15" r="7" fill="#e0c05a"/>'
    b += '<rect x="90" y="42" width="420" height="326" fill="url(#paper)" stroke="#8a7a50" stroke-width="3"/>'
    b += '<rect x="104" y="56" width="392" height="298" fill="none" stroke="#a08a50" stroke-width="2"/>'
    # the house
    b += '<path d="M160 180 L230 120 L300 180 Z" fill="#8a3a2a"/><rect x="172" y="180" width="116" height="70" fill="#c9a070"/>'
    b += '<rect x="220" y="208" width="22" height="42" fill="#5a3a20"/><rect x="186" y="194" width="22" height="20" fill="#f4d878"/><rect x="256" y="194" width="22" height="20" fill="#f4d878"/>'
    for k in range(5):
        b += '<line x1="330" y1="%d" x2="470" y2="%d" stroke="#8a7a5a" stroke-width="4" opacity="0.6"/>' % (132 + k * 24, 132 + k * 24)
    # the seal
    b += '<circle cx="420" cy="300" r="36" fill="#b0322a" opacity="0.9"/><circle cx="420" cy="300" r="26" fill="none" stroke="#f0b0a0" stroke-width="3"/>'
    # the door and its number
    b += door_icon(140, 270, 56, "#3a2a1a")
    b += digits("1958", 208, 278, 46, "#2a1a0e", width=6)
    return b


def scene1_screen_on():
    """The monitor's screen in the study once the computer is unlocked: the deed, small, so the room
    shows what the player opened (the monitor's screen is 162 x 116 at (404, 252) of the room)."""
    deed = screen_deed()
    defs, body = deed.split("</defs>", 1)
    b = defs + "</defs>"
    b += '<rect width="162" height="116" rx="6" fill="#2a3a5a"/>'
    b += '<g transform="translate(0 6.7) scale(0.27)">%s</g>' % body
    b += '<path d="M0 0 L97 0 L0 70 Z" fill="#fff" opacity="0.08"/>'
    return b


def s1_guizi2_bg():
    """The telephone seen close, with the answering machine and its blinking button."""
    b = study_defs() + closeup_bg()
    b += '<rect y="520" width="1280" height="200" fill="url(#desk)"/><rect y="516" width="1280" height="8" fill="#a87a48"/>'
    b += telephone(250, 170, 3.4)
    # a notepad of names and numbers, and a pencil
    b += shadow(936, 612, 100, 10, 0.3)
    b += '<g transform="rotate(-6 930 600)"><rect x="852" y="548" width="170" height="110" fill="#efe6cf" stroke="#b8ab88" stroke-width="2"/>'
    b += '<rect x="852" y="548" width="170" height="14" fill="#9a3a2a"/>'
    for k in range(4):
        b += '<path d="M866 %d q20 -6 40 0 t40 0 t40 0" stroke="#3a4a7a" stroke-width="3" fill="none" opacity="0.7"/>' % (582 + k * 20)
    b += '</g><path d="M820 660 L960 620 L968 630 L828 670 Z" fill="#e0b040" stroke="#8a6a20" stroke-width="2"/><path d="M960 620 L980 618 L968 630 Z" fill="#3a2a1a"/>'
    return b


# The dial's finger holes, clockwise from the top in degrees, as a rotary dial has them: 1 at
# the upper right, on round anticlockwise to 0 at the lower right, the finger stop in the gap.
DIAL_RADIUS = 176
DIAL_ANGLES = {str(d): 60 - 30 * k for k, d in enumerate("1234567890")}
DIAL_STOP = 112


def dial_hole(digit):
    """Where DIGIT's finger hole lies on the dial, from its centre (y up)."""
    a = math.radians(DIAL_ANGLES[digit])
    return round(DIAL_RADIUS * math.sin(a), 1) + 0.0, round(DIAL_RADIUS * math.cos(a), 1) + 0.0  # no "-0"


def dial_overlay_art():
    """The telephone's dial come up close: the black finger wheel over the cream number ring,
    a brass finger stop and the exchange card in the middle. The holes are the keys on top."""
    b = "<defs>%s%s</defs>" % (lin("bk", [(0, "#3a3a3e"), (0.5, "#1c1c20"), (1, "#0c0c0e")]),
                               rad("cardFace", [(0, "#fbf6e8"), (1, "#e0d4b4")]))
    c = 260
    b += '<circle cx="%d" cy="%d" r="256" fill="#0c0c0e"/>' % (c, c)
    b += '<circle cx="%d" cy="%d" r="246" fill="#e9e0c8" stroke="#6a604a" stroke-width="3"/>' % (c, c)
    b += '<circle cx="%d" cy="%d" r="226" fill="url(#bk)" stroke="#000" stroke-width="3"/>' % (c, c)
    b += '<circle cx="%d" cy="%d" r="222" fill="none" stroke="#6a6a72" stroke-width="2" opacity="0.6"/>' % (c, c)
    b += '<circle cx="%d" cy="%d" r="96" fill="url(#cardFace)" stroke="#c09244" stroke-width="8"/>' % (c, c)
    b += phone_icon(c - 40, c - 34, 80, "#1f3a7a")
    a = math.radians(DIAL_STOP)
    x, y = c + 236 * math.sin(a), c - 236 * math.cos(a)
    x2, y2 = c + 150 * math.sin(a), c - 150 * math.cos(a)
    b += '<path d="M%.1f %.1f L%.1f %.1f" stroke="#7a5a22" stroke-width="22" stroke-linecap="round"/>' % (x, y, x2, y2)
    b += '<path d="M%.1f %.1f L%.1f %.1f" stroke="url(#brass)" stroke-width="14" stroke-linecap="round"/>' % (x, y, x2, y2)
    return study_defs() + b


def dial_key_art():
    """One finger hole: the cream number ring seen through the black wheel."""
    b = "<defs>%s</defs>" % rad("k", [(0, "#fbf6e8"), (0.8, "#e9e0c8"), (1, "#b8ab88")])
    return b + '<circle cx="40" cy="40" r="37" fill="url(#k)" stroke="#000" stroke-width="4"/>'


def dial_template():
    """Lays the keys of the telephone's close-up over the finger holes of its dial."""
    path = os.path.join(HERE, "scene", "s1_guizi2.json")
    with open(path) as f:
        text = f.read()
    keys = ", ".join('{"name": "%s", "rect": {"pos": [%g, %g], "size": [80, 80]}, '
                     '"components": [{"type": "Image", "sprite": "game6/s1_guizi2_key"}], '
                     '"children": [{"name": "label", "rect": {"pos": [0, 2], "size": [80, 80]}}]}'
                     % ((d,) + dial_hole(d)) for d in "1234567890")
    line = '        { "name": "keys", "children": [%s] }' % keys
    start = text.index('        { "name": "keys", "children": [')
    end = text.index("\n", start)
    with open(path, "w") as f:
        f.write(text[:start] + line + text[end:])


def phone_drawer_open():
    """The little drawer in the telephone's base, pulled out."""
    b = study_defs()
    b += '<path d="M0 0 L300 0 L330 70 L-30 70 Z" fill="#1c1c20" stroke="#000" stroke-width="3" transform="translate(30 0)"/>'
    b += '<rect x="40" y="8" width="280" height="44" rx="4" fill="#4a2a1a"/>'
    b += '<rect x="140" y="56" width="80" height="10" rx="4" fill="url(#brass)"/>'
    return b


def s1_guizi3_bg():
    """The waste-paper basket from above the rim: crumpled balls of paper and torn scraps."""
    b = study_defs() + closeup_bg("#3a2420", "#140c08")
    b += '<rect y="600" width="1280" height="120" fill="url(#floor)"/>'
    b += shadow(640, 640, 360, 30, 0.5)
    b += '<path d="M300 220 L980 220 L900 640 L380 640 Z" fill="url(#wicker)" stroke="#5a3a18" stroke-width="5"/>'
    for k in range(1, 9):
        yy = 220 + k * 46
        b += '<line x1="%g" y1="%d" x2="%g" y2="%d" stroke="#6a4420" stroke-width="4" opacity="0.7"/>' % (300 + k * 9, yy, 980 - k * 9, yy)
    for k in range(1, 16):
        xx = 300 + k * 680 / 16
        b += '<line x1="%g" y1="220" x2="%g" y2="640" stroke="#5a3a18" stroke-width="2.5" opacity="0.5"/>' % (xx, 380 + (xx - 300) * 520 / 680)
    b += '<ellipse cx="640" cy="220" rx="340" ry="70" fill="#2a1a0c" stroke="#8a6030" stroke-width="10"/>'
    for (cx, cy, r) in [(480, 220, 44), (760, 210, 52), (620, 250, 36), (860, 240, 30)]:
        b += '<circle cx="%d" cy="%d" r="%d" fill="#e4dbc4" stroke="#9a9076" stroke-width="3"/>' % (cx, cy, r)
        b += '<path d="M%d %d q%d %d %d %d" stroke="#b0a68c" stroke-width="3" fill="none"/>' % (cx - r / 2, cy, r / 3, -r / 2, r, 0)
    return b


def scraps_art(w=200, h=120):
    """A handful of torn strips of squared paper, blue ink showing at the edges."""
    b = ""
    for (x, y, a, c) in [(20, 30, -12, "#f4eedc"), (70, 20, 8, "#efe7d0"), (110, 44, -4, "#f6f0e0"), (60, 60, 16, "#ece3ca")]:
        b += '<g transform="rotate(%d %d %d)"><path d="M%d %d l70 -4 l-6 14 l8 10 l-6 16 l-66 4 l5 -12 l-7 -12 Z" fill="%s" stroke="#a89e82" stroke-width="2"/>' % (a, x + 35, y + 20, x, y, c)
        b += '<path d="M%d %d l14 8 m12 -10 l6 14" stroke="#2a4a8a" stroke-width="3" fill="none"/></g>' % (x + 14, y + 10)
    return b


def torn_note(W=420, H=420):
    """The note the scraps make: grandfather's hand on squared paper, a telephone, the number
    4713 and an arrow to a small key; its nine tiles are this picture cut up."""
    b = "<defs>%s</defs>" % lin("paperN", [(0, "#f7f1e0"), (1, "#e6dcc0")])
    b += '<rect width="%d" height="%d" fill="url(#paperN)"/>' % (W, H)
    for k in range(0, W, 28):
        b += '<line x1="%d" y1="0" x2="%d" y2="%d" stroke="#9ab4d4" stroke-width="1.5" opacity="0.6"/>' % (k, k, H)
        b += '<line x1="0" y1="%d" x2="%d" y2="%d" stroke="#9ab4d4" stroke-width="1.5" opacity="0.6"/>' % (k, W, k)
    b += '<line x1="40" y1="0" x2="40" y2="%d" stroke="#d46a6a" stroke-width="3"/>' % H
    b += phone_icon(80, 40, 120, "#1f3a7a")
    b += '<path d="M230 100 L330 100 M310 82 L332 100 L310 118" stroke="#1f3a7a" stroke-width="9" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
    b += key_icon(270, 130, 120, "#1f3a7a")
    # a little smaller than the drawing above it, so the 3 stays on the paper
    b += digits("4713", 70, 236, 92, "#1f3a7a", width=12, gap=0.5)
    b += '<path d="M60 380 q40 -10 80 0 t80 0" stroke="#1f3a7a" stroke-width="5" fill="none"/>'
    return b


def tile_frame():
    return '<rect x="1" y="1" width="138" height="138" fill="none" stroke="#8a7a5a" stroke-opacity="0.45" stroke-width="2"/>'


def note_card(W=520, H=360):
    """The mended note, glued together, as it is shown large."""
    b = '<g transform="translate(50 0) scale(0.857)">' + torn_note() + "</g>"
    for (x1, y1, x2, y2) in [(50, 120, 410, 125), (50, 240, 410, 236), (170, 0, 174, 360), (290, 0, 286, 360)]:
        b += '<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="#b0a480" stroke-width="2" opacity="0.8"/>' % (x1, y1, x2, y2)
    return b


def s2_guizi1_bg():
    """The grey filing cabinet seen close: three drawers, the lock in the frame at the top right."""
    b = study_defs() + closeup_bg("#3a3a36", "#141410")
    b += '<rect y="620" width="1280" height="100" fill="url(#floor)"/>'
    b += shadow(640, 640, 300, 24, 0.5)
    b += '<rect x="360" y="40" width="560" height="590" rx="14" fill="url(#cabinet)" stroke="#22261e" stroke-width="6"/>'
    return b


def cabinet_shut():
    """Three drawers under a strip of the frame left bare for the lock, which locks them all."""
    b = study_defs()
    for k in range(3):
        y = 104 + k * 146
        b += '<rect x="0" y="%d" width="500" height="140" rx="8" fill="#5e6458" stroke="#2a2e26" stroke-width="4"/>' % y
        b += '<rect x="170" y="%d" width="160" height="28" rx="12" fill="#c8ccc0" stroke="#6a6e62" stroke-width="2"/>' % (y + 30)
        b += '<rect x="200" y="%d" width="100" height="40" fill="#efe6cf" stroke="#a89e82" stroke-width="2"/>' % (y + 76)
        b += '<path d="M212 %d q12 -5 24 0 t24 0 t24 0" stroke="#3a4a7a" stroke-width="3" fill="none" opacity="0.7"/>' % (y + 98)
    return b


def cabinet_open():
    """The top drawer pulled out: inside, a card of four small clocks pointing at 3, 8, 1 and 6."""
    b = study_defs() + "<defs>%s</defs>" % lin("inside", [(0, "#2a2e26"), (1, "#4a4e44")])
    b += '<rect x="0" y="0" width="520" height="250" rx="8" fill="url(#inside)" stroke="#2a2e26" stroke-width="4"/>'
    b += '<path d="M-20 250 L540 250 L560 300 L-40 300 Z" fill="#6e7468" stroke="#2a2e26" stroke-width="4"/>'
    b += '<rect x="200" y="264" width="120" height="22" rx="10" fill="#c8ccc0"/>'
    b += '<rect x="40" y="40" width="440" height="170" rx="6" fill="#f3ead2" stroke="#a89e82" stroke-width="3" transform="rotate(-2 260 125)"/>'
    b += computer_icon(56, 56, 44, "#5a4a30")
    for i, hr in enumerate([3, 8, 1, 6]):
        b += clock_face(150 + i * 96, 140, 40, hr)
    return b


def keyhole_art():
    b = study_defs()
    return b + ('<circle cx="50" cy="50" r="44" fill="url(#brass)" stroke="#5a4018" stroke-width="4"/>'
                '<circle cx="50" cy="40" r="12" fill="#1a120a"/><path d="M44 46 L40 76 L60 76 L56 46 Z" fill="#1a120a"/>')


def key_in_lock():
    b = study_defs()
    # turned a quarter to the right: the bow lies across the plate, inside the picture
    return b + ('<circle cx="50" cy="50" r="44" fill="url(#brass)" stroke="#5a4018" stroke-width="4"/>'
                '<circle cx="50" cy="50" r="12" fill="#1a120a"/>'
                '<rect x="44" y="44" width="32" height="12" rx="3" fill="#d8a850" stroke="#5a4018" stroke-width="2"/>'
                '<circle cx="24" cy="50" r="15" fill="none" stroke="#5a4018" stroke-width="11"/>'
                '<circle cx="24" cy="50" r="15" fill="none" stroke="#e6bc62" stroke-width="7"/>'
                '<rect x="36" y="45" width="10" height="10" fill="#d8a850"/>')


def s1_guizi20_bg():
    """The study door's lock: a brass keypad plate on dark wood."""
    b = study_defs() + closeup_bg("#4a3020", "#1a0e08")
    b += '<rect x="180" y="0" width="920" height="720" fill="url(#door)"/>'
    b += '<rect x="240" y="40" width="800" height="640" fill="none" stroke="#2a1a0e" stroke-width="8"/>'
    b += '<rect x="252" y="52" width="776" height="616" fill="none" stroke="#8a6040" stroke-width="3" opacity="0.5"/>'
    b += '<rect x="862" y="300" width="76" height="250" rx="10" fill="url(#brass)" stroke="#5a4018" stroke-width="3"/>'
    b += '<circle cx="900" cy="420" r="48" fill="url(#brass)" stroke="#5a4018" stroke-width="4"/><rect x="890" y="420" width="120" height="26" rx="12" fill="url(#brass)"/>'
    b += '<path d="M896 478 L892 512 L908 512 L904 478 Z" fill="#1a120a"/><circle cx="900" cy="474" r="8" fill="#1a120a"/>'
    b += '<rect x="240" y="640" width="800" height="40" fill="url(#brass)" opacity="0.85"/>'
    for x in (270, 1010):
        b += '<circle cx="%d" cy="660" r="6" fill="#7a5a22"/>' % x
    return b


def keypad_body():
    b = study_defs()
    b += '<rect x="0" y="0" width="470" height="680" rx="30" fill="url(#brass)" stroke="#5a4018" stroke-width="6"/>'
    b += '<rect x="18" y="18" width="434" height="644" rx="22" fill="none" stroke="#fff2c0" stroke-width="3" opacity="0.5"/>'
    return b + '<rect x="53" y="48" width="364" height="104" rx="10" fill="#c4dca8" stroke="#3a2a10" stroke-width="5"/>'


def keypad_key(face_top, face_bottom, rim):
    """One key of the door's keypad: a brass button, sunk a little into the housing."""
    b = "<defs>%s</defs>" % lin("keyFace", [(0, face_top), (1, face_bottom)])
    b += '<rect x="3" y="6" width="94" height="72" rx="14" fill="#5a4018" opacity="0.55"/>'
    b += '<rect x="3" y="3" width="94" height="72" rx="14" fill="url(#keyFace)" stroke="%s" stroke-width="4"/>' % rim
    return b + '<rect x="12" y="9" width="76" height="7" rx="3.5" fill="#fff8dc" opacity="0.45"/>'


def phone_screen_panel():
    """The answering machine's message, as a panel: the machine with its tape turning."""
    b = study_defs() + closeup_bg("#2a1e1a", "#0e0806")
    b += '<rect x="340" y="120" width="600" height="300" rx="24" fill="url(#beige)" stroke="#6a604a" stroke-width="5"/>'
    b += '<rect x="380" y="160" width="300" height="140" rx="10" fill="#3a3226"/>'
    b += '<circle cx="450" cy="230" r="40" fill="#6a5a40"/><circle cx="610" cy="230" r="40" fill="#6a5a40"/>'
    b += '<circle cx="450" cy="230" r="12" fill="#2a2218"/><circle cx="610" cy="230" r="12" fill="#2a2218"/>'
    b += '<circle cx="840" cy="220" r="34" fill="#c0392b" stroke="#5a1a12" stroke-width="4"/>'
    b += '<rect x="380" y="330" width="520" height="50" rx="6" fill="#8a7e60"/>'
    for k in range(12):
        b += '<rect x="%d" y="344" width="26" height="22" rx="4" fill="#3a3226"/>' % (394 + k * 42)
    return b


def panel_bubble():
    return ('<rect x="4" y="54" width="892" height="172" rx="26" fill="#fbf7ec" stroke="#6a5a40" stroke-width="5"/>'
            '<path d="M420 54 L450 4 L480 54 Z" fill="#fbf7ec" stroke="#6a5a40" stroke-width="5"/>'
            '<rect x="424" y="47" width="52" height="14" fill="#fbf7ec"/>')


def reading_bg():
    """The dark blotter the reading panels lie on."""
    return ("<defs>%s</defs>" % lin("rb", [(0, "#2a3a30"), (1, "#10180f")])
            + '<rect width="1280" height="720" fill="url(#rb)"/>'
            + '<rect x="120" y="40" width="1040" height="640" rx="20" fill="none" stroke="#5a7a5a" stroke-width="4" opacity="0.5"/>')


# ---------------------------------------------------------------- items

def item_scraps():
    return scraps_art()


def item_note():
    return '<g transform="translate(3 3) scale(0.2)">' + torn_note() + '</g>'


def item_key():
    b = study_defs()
    return b + ('<circle cx="26" cy="45" r="16" fill="none" stroke="url(#brass)" stroke-width="8"/>'
                '<path d="M42 45 L84 45 M72 45 L72 60 M82 45 L82 56" stroke="#c09244" stroke-width="8" fill="none" stroke-linecap="round"/>')


# ---------------------------------------------------------------- hint pages

def hint(page, body, note):
    b = '<rect x="0" y="0" width="440" height="440" rx="18" fill="#3e2621"/>'
    b += '<rect x="0" y="340" width="440" height="100" fill="#2a1a10"/>'
    write("help/6/%d" % page, 440, 440, study_defs() + b + body, note=note)


def hints():
    hint(1, basket(150, 200, 140, 150) + '<path d="M340 120 L250 210" stroke="#ffd45c" stroke-width="10" stroke-linecap="round"/>'
         + '<path d="M236 186 L250 212 L278 200" stroke="#ffd45c" stroke-width="10" fill="none" stroke-linecap="round"/>'
         + '<g transform="translate(60 60)">' + scraps_art() + '</g>',
         "Hint 1 of level 6: the torn scraps lie in the waste-paper basket under the window.")
    hint(2, '<g transform="translate(40 40) scale(0.86)">' + torn_note() + '</g>',
         "Hint 2 of level 6: select the scraps and swap neighbouring pieces until the note is whole.")
    hint(3, '<g transform="translate(60 150) scale(1.6)">' + telephone(0, 0) + '</g>'
         + '<circle cx="316" cy="248" r="26" fill="none" stroke="#ffd45c" stroke-width="8"/>',
         "Hint 3 of level 6: the red button of the answering machine plays the stranger's message.")
    hint(4, phone_icon(40, 60, 140, "#1f3a7a") + digits("4713", 196, 92, 52, "#f4ead2", width=8)
         + '<path d="M120 250 L300 250" stroke="#ffd45c" stroke-width="10"/>' + key_icon(160, 280, 120, "#e0b050"),
         "Hint 4 of level 6: dial the note's 4713 on the telephone; its base drawer gives a small key.")
    hint(5, '<g transform="translate(40 60) scale(0.7)">' + cabinet_open() + '</g>' + key_icon(60, 300, 90, "#e0b050"),
         "Hint 5 of level 6: the key opens the filing cabinet; its card shows four clocks at 3, 8, 1 and 6.")
    hint(6, computer_icon(60, 60, 150, "#e8dfc6") + digits("3816", 226, 100, 48, "#9ad8c8", width=7)
         + '<g transform="translate(70 230) scale(0.5)">' + screen_deed() + '</g>',
         "Hint 6 of level 6: type 3816 on the computer; the deed opens on the screen.")
    pad = '<rect x="150" y="236" width="140" height="190" rx="12" fill="url(#brass)" stroke="#5a4018" stroke-width="3"/>'
    # laid out as the door's keys: 7 8 9, 4 5 6, 1 2 3, then 0 and the red clear key
    for r in range(4):
        for c in range(3):
            if (r, c) == (3, 1):
                continue
            lit = (r, c) in ((2, 0), (0, 2), (1, 1), (0, 1))  # the keys 1, 9, 5 and 8
            fill = "#ffd45c" if lit else "#c8643e" if (r, c) == (3, 2) else "#d8c8b0"
            pad += '<rect x="%d" y="%d" width="34" height="34" rx="6" fill="%s" stroke="#3a2a14" stroke-width="2"/>' % (
                162 + c * 42, 248 + r * 42, fill)
    hint(7, door_icon(60, 80, 140, "#e8dfc6") + digits("1958", 214, 124, 52, "#ffd45c", width=8) + pad,
         "Hint 7 of level 6: the deed's door number, 1958, goes into the keypad of the door.")
    hint(8, '<g transform="translate(150 60) scale(0.9)">' + door(0, 0, 150, 300, open_=True) + '</g>',
         "Hint 8 of level 6: tap the open door to go on.")


def main():
    write("game6/scene1_bg", 1280, 720, scene1(), note="The study: the window, the desk with the computer, the telephone and the answering machine, the waste-paper basket, and the door with its keypad. Nothing the player needs lies beyond x 1080 (the inventory bar).")
    write("game6/scene1_doorOpen", 150, 410, scene1_door_open(), note="The study door standing open on a lit landing.")
    write("game6/scene2_bg", 1280, 720, scene2(), note="The other wall of the study: the bookcase, the armchair under its lamp, and the grey filing cabinet with its keyhole.")
    write("game6/s1_guizi1_bg", 1280, 720, s1_guizi1_bg(), note="The computer seen close.")
    write("game6/s1_guizi1_login", 600, 380, screen_login(), note="The log-in screen.")
    write("game6/s1_guizi1_deed", 600, 380, screen_deed(), note="The deed on screen: the house, its seal, a door and 1958.")
    write("game6/scene1_screenOn", 162, 116, scene1_screen_on(), note="The study's monitor once the computer is unlocked: the deed on its screen.")
    write("game6/s1_guizi2_bg", 1280, 720, s1_guizi2_bg(), note="The telephone and the answering machine seen close.")
    write("game6/s1_guizi2_dial", 520, 520, dial_overlay_art(), note="The dial of the telephone come up close.")
    write("game6/s1_guizi2_key", 80, 80, dial_key_art(), note="One finger hole of the dial.")
    dial_template()
    write("game6/s1_guizi2_drawer", 360, 70, phone_drawer_open(), note="The little drawer of the telephone's base, pulled out.")
    write("game6/s1_guizi3_bg", 1280, 720, s1_guizi3_bg(), note="The waste-paper basket from above.")
    write("game6/s2_guizi1_bg", 1280, 720, s2_guizi1_bg(), note="The filing cabinet seen close.")
    write("game6/s2_guizi1_shut", 500, 540, cabinet_shut(), note="Its three drawers shut.")
    write("game6/s2_guizi1_open", 520, 300, cabinet_open(), note="The top drawer out: a card with a computer and clocks at 3, 8, 1, 6.")
    write("game6/s2_guizi1_keyhole", 100, 100, keyhole_art(), note="The cabinet's lock.")
    write("game6/s2_guizi1_keyIn", 100, 100, key_in_lock(), note="The small key turned in the lock.")
    write("game6/s1_guizi20_bg", 1280, 720, s1_guizi20_bg(), note="The study door seen close.")
    write("game6/s1_guizi20_body", 470, 680, keypad_body(), note="The brass housing of the door's keypad.")
    write("game6/s1_guizi20_key", 100, 80, keypad_key("#f6e3ae", "#c9a45a", "#6a4a1c"), note="A brass key of the door's keypad.")
    write("game6/s1_guizi20_clear", 100, 80, keypad_key("#e89a7a", "#b4502e", "#5a2410"), note="The keypad's clear key, in red enamel.")
    write("game6/Event_phone_bg", 1280, 720, phone_screen_panel(), note="The answering machine playing its message.")
    write("game6/Event_phone_bubble", 900, 230, panel_bubble(), note="The speech box the message is written in.")
    write("game6/reading_bg", 1280, 720, reading_bg(), note="The blotter the reading panels lie on.")
    write("game6/note_whole", 520, 360, note_card(), note="The mended note shown large.")
    whole = torn_note()
    write("game6/note_full", 420, 420, whole, note="The torn note whole.")
    write("game6/note_board", 460, 460, '<rect width="460" height="460" rx="10" fill="#2a1a10"/><rect x="14" y="14" width="432" height="432" fill="#4a3020"/>', note="The board the scraps are laid on.")
    for k in range(9):
        r, c = divmod(k, 3)
        write("game6/note_piece%d" % (k + 1), 140, 140, whole + tile_frame().replace('x="1" y="1"', 'x="%d" y="%d"' % (c * 140 + 1, r * 140 + 1)),
              view=(c * 140, r * 140, 140, 140), note="Piece %d of the torn note." % (k + 1))
    write("item/L6_suipian", 90, 90, item_scraps(), view=(0, -40, 200, 200), note="Torn scraps of squared paper.")
    write("item/L6_dianhuahaoma", 90, 90, item_note(), note="The mended note: a telephone, 4713 and a key.")
    write("item/L6_key", 90, 90, item_key(), note="A small brass key.")
    hints()


if __name__ == "__main__":
    main()
