"""The small pieces every level's art script draws with: writing an SVG into assets/, gradient
definitions and the soft shadow under an object. Gradients are written in percentages, which
every SVG reader takes the same way; a glow round a lamp or a window is placed in the picture's own
pixels instead (`rad(..., user=True)`), so it stays round on a wide rect and sits on the light."""
import os

ASSETS = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "assets")


def write(rel, w, h, body, view=None, note=""):
    path = os.path.join(ASSETS, rel + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    vb = view or (0, 0, w, h)
    with open(path, "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%g %g %g %g">\n'
                % (w, h, vb[0], vb[1], vb[2], vb[3]))
        if note:
            f.write("  <!-- %s -->\n" % note)
        f.write(body)
        f.write("\n</svg>\n")


def stop_list(stops):
    """Stops are (offset, colour) or (offset, colour, opacity); opacity is written only when it is not 1."""
    return "".join('<stop offset="%g" stop-color="%s"%s/>' % (st[0], st[1], ' stop-opacity="%g"' % st[2] if len(st) > 2 else "")
                   for st in stops)


def lin(id_, stops, x1=0, y1=0, x2=0, y2=1):
    return '<linearGradient id="%s" x1="%g%%" y1="%g%%" x2="%g%%" y2="%g%%">%s</linearGradient>' % (
        id_, x1 * 100, y1 * 100, x2 * 100, y2 * 100, stop_list(stops))


def rad(id_, stops, cx=0.5, cy=0.5, r=0.5, user=False):
    """With user, cx, cy and r are pixels of the picture rather than fractions of the filled shape."""
    if user:
        return '<radialGradient id="%s" cx="%g" cy="%g" r="%g" gradientUnits="userSpaceOnUse">%s</radialGradient>' % (
            id_, cx, cy, r, stop_list(stops))
    return '<radialGradient id="%s" cx="%g%%" cy="%g%%" r="%g%%">%s</radialGradient>' % (
        id_, cx * 100, cy * 100, r * 100, stop_list(stops))


def with_defs(defs, body):
    """A picture's body led by the gradients it uses (none: the body alone)."""
    return ("<defs>%s</defs>" % defs if defs else "") + body


def shadow(cx, cy, rx, ry, op=0.35):
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#000" opacity="%g"/>' % (cx, cy, rx, ry, op)
