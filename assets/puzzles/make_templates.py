#!/usr/bin/env python3
"""Writes the puzzle templates under assets/puzzles/ (one per puzzle kind) and the puzzle gallery.

The templates are plain JSON that a level places as nested templates, overriding the puzzle's
answer and its completion recipe (the baseGuizi fields). They are generated because several hold
hundreds of nodes (a 4 x 4 tile puzzle keeps every piece's picture in every tile); edit this file
and run it again rather than the JSON. The pictures come from make_art.py.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FULL = [1280, 720]


def node(name, pos=(0, 0), size=(100, 100), components=None, children=None, active=None, scale=None):
    n = {"name": name, "rect": {"pos": list(pos), "size": list(size)}}
    if scale is not None:
        n["rect"]["scale"] = list(scale)
    if active is not None:
        n["active"] = active
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def image(sprite=None, color=None, raycast=None):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if raycast is not None:
        c["raycastTarget"] = raycast
    return c


def text(value, size, color="#3a2410ff", align="MiddleCenter", bold=False):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
         "raycastTarget": False, "wrap": False}
    if bold:
        c["bold"] = True
    return c


def outline():
    return {"type": "Outline", "effectColor": [1, 0.85, 0.2, 1], "effectDistance": [5, -5], "enabled": False}


def backdrop():
    """The dark full-screen backdrop of an overlay; a tap on it closes the overlay."""
    return image(color=[0, 0, 0, 0.7])


def catcher(size):
    """Swallows taps on the overlay's panel so that only the backdrop closes it."""
    return node("catcher", size=size, components=[image(color=[0, 0, 0, 0]), {"type": "Button"}])


def grid(cols, rows, step):
    """Cell centres row by row, y up, centred on the origin."""
    return [((c - (cols - 1) / 2) * step, ((rows - 1) / 2 - r) * step) for r in range(rows) for c in range(cols)]


def save(rel, doc, comment):
    path = os.path.join(HERE, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write("// " + comment + "\n")
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


# ---------------------------------------------------------------- tile puzzles

def tiles(name, count, cols, step, puzzle):
    pieces = count
    children = []
    for t, (x, y) in enumerate(grid(cols, count // cols, step), start=1):
        pics = [node(str(p), size=(step, step), active=False,
                     components=[image("puzzles/%s/piece%d" % (name, p)), outline()]) for p in range(1, pieces + 1)]
        children.append(node(str(t), (x, y), (step, step), children=pics))
    side = cols * step + 40
    return node(name, size=(side, side), components=[image("puzzles/%s/board" % name), puzzle], children=children)


def pingtu16():
    doc = tiles("pingtu16", 16, 4, 110, {"type": "pingtuOP", "ansStr": "6,2,11,4,1,16,7,8,9,10,3,12,13,14,15,5"})
    save("pingtu16", doc, "A 4 x 4 picture of tiles that any two taps swap (pingtuOP); the answer fits its pictures.")


def pingtu9():
    doc = tiles("pingtu9", 9, 3, 140, {"type": "pingtuOP_1", "ansStr": "1,2,3,4,5,6,7,8,9"})
    save("pingtu9", doc, "A 3 x 3 picture whose neighbouring tiles swap (pingtuOP_1), from its fixed scramble.")


def rotate6():
    cells = grid(3, 2, 130)
    children = [node(str(k), (x, y), (130, 130), components=[image("puzzles/rotate6/piece%d" % k)])
                for k, (x, y) in enumerate(cells, start=1)]
    puzzle = {"type": "pic_ro", "btnCount": 6, "jiaodu": 90,
              "star1": 1, "star2": 3, "star3": 2, "star4": 0, "star5": 3, "star6": 1,
              "a1": 0, "a2": 0, "a3": 0, "a4": 0, "a5": 0, "a6": 0}
    doc = node("rotate6", size=(430, 300), components=[image("puzzles/rotate6/board"), puzzle], children=children)
    save("rotate6", doc, "Six picture pieces that turn a quarter at each tap (pic_ro); upright is the answer.")


# ---------------------------------------------------------------- sliding bars

STOPS = [-195, -65, 65, 195]


def bars_h():
    ys = [152, 76, 0, -76, -152]
    knobs = [node(str(k), (0, y), (64, 64), components=[image("puzzles/barsH/knob%d" % k)])
             for k, y in enumerate(ys, start=1)]
    puzzle = {"type": "pic_R_L_move", "btnCount": 5, "levelCount": 4,
              "targetPos1": STOPS[0], "targetPos2": STOPS[1], "targetPos3": STOPS[2], "targetPos4": STOPS[3],
              "lock1": 0, "lock2": 2, "lock3": 1, "lock4": 3, "lock5": 0,
              "ans1": 2, "ans2": 0, "ans3": 3, "ans4": 1, "ans5": 2}
    doc = node("barsH", size=FULL, components=[backdrop(), puzzle], children=[
        node("Image", size=(700, 440), components=[image("puzzles/barsH/plate")]),
        node("op", children=knobs)])
    save("barsH", doc, "An overlay of five knobs sliding left and right (pic_R_L_move); the red marks are the answer.")


def bars_v():
    xs = [-165, -55, 55, 165]
    knobs = [node(str(k), (x, 0), (64, 64), components=[image("puzzles/barsV/knob%d" % k)])
             for k, x in enumerate(xs, start=1)]
    stops = [-150, -50, 50, 150]
    puzzle = {"type": "pic_UP_Down_move", "btnCount": 4, "levelCount": 4,
              "targetPos1": stops[0], "targetPos2": stops[1], "targetPos3": stops[2], "targetPos4": stops[3],
              "lock1": 0, "lock2": 0, "lock3": 3, "lock4": 1,
              "ans1": 1, "ans2": 3, "ans3": 0, "ans4": 2}
    doc = node("barsV", size=(520, 460), components=[image("puzzles/barsV/plate"), puzzle],
               children=[node("op", children=knobs)])
    save("barsV", doc, "Four knobs sliding up and down (pic_UP_Down_move); the red marks are the answer.")


# ---------------------------------------------------------------- picture slots

def slots4():
    xs = [-210, -70, 70, 210]
    children = []
    for k, x in enumerate(xs, start=1):
        pics = [node(str(p), size=(120, 120), active=False, components=[image("puzzles/slots4/symbol%d" % p)])
                for p in range(1, 5)]
        children.append(node(str(k), (x, 0), (120, 120), components=[image(color=[0, 0, 0, 0])], children=pics))
    puzzle = {"type": "Change_picture_op", "btnCount": 4, "MAXImage": 4,
              "start1": 1, "start2": 2, "start3": 3, "start4": 4, "a1": 2, "a2": 4, "a3": 1, "a4": 3}
    doc = node("slots4", size=(600, 200), components=[image("puzzles/slots4/board"), puzzle], children=children)
    save("slots4", doc, "Four slots that show sun, moon, star and leaf in turn (Change_picture_op).")


# ---------------------------------------------------------------- grid and sequence

def slide9():
    cells = grid(3, 3, 130)
    blocks, markers = [], []
    for k, (x, y) in enumerate(cells, start=1):
        markers.append(node(str(k), (x, y), (10, 10)))
        if k == 9:
            blocks.append(node("9", (x, y), (130, 130)))  # the gap
            continue
        number = node("number", (-46, 46), (30, 30), components=[text(str(k), 22, "#fff8e0ff", bold=True)])
        blocks.append(node(str(k), (x, y), (130, 130), components=[image("puzzles/slide9/piece%d" % k), {"type": "btnClick"}],
                           children=[number]))
    doc = node("slide9", size=(430, 430), components=[image("puzzles/slide9/board"), {"type": "move_fk"}], children=[
        node("posRoot", children=markers), node("btnRoot", children=blocks)])
    save("slide9", doc, "The 3 x 3 sliding blocks (move_fk): blocks 1 ... 8 and the gap 9, shuffled at every showing.")


def lights9():
    cells = grid(3, 3, 120)
    lit = [node(str(k), (x, y), (110, 110), active=False, components=[image("puzzles/lights9/lampOn", raycast=False)])
           for k, (x, y) in enumerate(cells, start=1)]
    dark = [node(str(k), (x, y), (110, 110), components=[image("puzzles/lights9/lampOff", raycast=False)])
            for k, (x, y) in enumerate(cells, start=1)]
    buttons = [node(str(k), (x, y), (116, 116), components=[image(color=[0, 0, 0, 0])])
               for k, (x, y) in enumerate(cells, start=1)]
    doc = node("lights9", size=FULL, components=[backdrop(), {"type": "change_color_9gge"}], children=[
        catcher((400, 400)),
        node("board", size=(400, 400), components=[image("puzzles/lights9/board", raycast=False)]),
        node("dianLiangRoot", children=lit), node("ximieRoot ", children=dark), node("btnRoot", children=buttons)])
    save("lights9", doc, "An overlay of nine lamps; a tap switches a lamp and its neighbours (change_color_9gge).")


def keycap(name, pos, sprite, label, size=(110, 100), relay=True):
    comps = [image(sprite)]
    if relay:
        comps.append({"type": "btnClick"})
    return node(name, pos, size, components=comps,
                children=[node("label", (0, 4), size, components=[text(label, 44, "#2e353bff", bold=True)])])


def tap_keypad():
    keys = []
    for i, (x, y) in enumerate(grid(3, 3, 125), start=1):
        keys.append(keycap(str(i), (x, y + 40), "puzzles/tapKeypad/key", str(i)))
    keys.append(keycap("0", (0, -210), "puzzles/tapKeypad/key", "0"))
    doc = node("tapKeypad", size=FULL, components=[backdrop(), {"type": "click_by_one_by", "Answerstr": "3,1,4,1,5"}],
               children=[catcher((420, 560)),
                         node("pad", size=(420, 560), components=[image("puzzles/tapKeypad/pad", raycast=False)]),
                         node("keys", children=keys)])
    save("tapKeypad", doc, "An overlay keypad whose digits must be tapped in the order of Answerstr (click_by_one_by).")


# ---------------------------------------------------------------- code entry

def wheels6():
    wheels = []
    for k in range(1, 7):
        x = -275 + 110 * (k - 1)
        wheels.append(node(str(k), (x, -15), (90, 150), components=[image("puzzles/wheels6/wheel")],
                           children=[node("Text", size=(90, 90), components=[text("0", 64, "#222222ff", bold=True)])]))
    puzzle = {"type": "inputNumbPassWord", "btnCount": 4, "a1": "2", "a2": "4", "a3": "1", "a4": "3"}
    doc = node("wheels6", size=FULL, components=[backdrop(), puzzle], children=[
        catcher((760, 360)),
        node("safe", size=(760, 360), components=[image("puzzles/wheels6/safe", raycast=False)])] + wheels)
    save("wheels6", doc, "An overlay safe with six digit wheels (inputNumbPassWord); the first btnCount count.")


def typed_code():
    fields = []
    for k in range(1, 5):
        x = -195 + 130 * (k - 1)
        fields.append(node(str(k), (x, -40), (120, 100), components=[
            image("puzzles/typedCode/field"),
            {"type": "InputField", "characterLimit": 1, "contentType": "Alphanumeric", "textComponent": "Text"}],
            children=[node("Text", size=(100, 90), components=[text("", 60, "#1a1a1aff", bold=True)])]))
    puzzle = {"type": "inputPasword", "btnCount": 4, "a1": "O", "a2": "P", "a3": "E", "a4": "N"}
    doc = node("typedCode", size=(720, 420), components=[image("puzzles/typedCode/paper"), puzzle], children=[
        node("hint", (30, 120), (600, 60), components=[text("The word on every door:", 34, "#3a2a1aff")])] + fields)
    save("typedCode", doc, "A note with four letter fields typed on the keyboard (inputPasword).")


def calculator():
    rows = []
    layout = [["7", "8", "9"], ["4", "5", "6"], ["1", "2", "3"], ["0"]]
    for r, names in enumerate(layout, start=1):
        keys = [keycap(n, ((i - 1) * 120, 0), "puzzles/calculator/key", n, size=(100, 80)) for i, n in enumerate(names)]
        rows.append(node("row%d" % r, (0, 60 - (r - 1) * 100), children=keys))
    clear = keycap("ReSetBtn", (120, -240), "puzzles/calculator/clear", "C", size=(100, 80), relay=False)
    # the digits stop short of the window's right edge, where its frame would cut the last one
    display = node("InputText", (-12, 219), (300, 90), components=[text("", 56, "#1a2a1aff", align="MiddleRight")])
    doc = node("calculator", size=(440, 620), components=[image("puzzles/calculator/body"),
                                                          {"type": "jisuanqiPassWord", "Answerstr": "1379"}],
               children=[display, clear] + rows)
    save("calculator", doc, "A calculator whose keys append to the display until it is as long as the code (jisuanqiPassWord).")


# ---------------------------------------------------------------- the gallery

# (template, flag of the gallery room its recipe sets, overlay?, label)
PUZZLES = [
    ("pingtu16", 1, False, "Swap tiles"), ("pingtu9", 2, False, "Neighbour swap"), ("rotate6", 3, False, "Turn pieces"),
    ("barsH", 4, True, "Slide left-right"), ("barsV", 5, False, "Slide up-down"), ("slots4", 6, False, "Picture slots"),
    ("slide9", 10, False, "Sliding blocks"), ("lights9", 11, True, "Lights"), ("tapKeypad", 12, True, "Tap sequence"),
    ("wheels6", 13, True, "Digit wheels"), ("typedCode", 14, False, "Typed code"), ("calculator", 15, False, "Calculator"),
]
PREVIEW = {"pingtu16": "puzzles/pingtu16/whole", "pingtu9": "puzzles/pingtu9/whole", "rotate6": "puzzles/rotate6/whole",
           "barsH": "puzzles/barsH/plate", "barsV": "puzzles/barsV/plate", "slots4": "puzzles/slots4/symbol3",
           "slide9": "puzzles/slide9/whole", "lights9": "puzzles/lights9/lampOn", "tapKeypad": "puzzles/tapKeypad/pad",
           "wheels6": "puzzles/wheels6/safe", "typedCode": "puzzles/typedCode/paper", "calculator": "puzzles/calculator/body"}


def recipe(flag, badge, close):
    r = {"CallObjName": "galleryRoom", "CallOverMethod": "Over%d" % flag, "完成后要打开的OBJ": badge}
    r.update(close)
    return r


def gallery():
    buttons, closeups = [], []
    for i, (name, flag, overlay, label) in enumerate(PUZZLES):
        x = -500 + (i % 6) * 200
        y = 130 - (i // 6) * 250
        buttons.append(node(name, (x, y), (180, 200), components=[image("puzzles/gallery/frame")], children=[
            node("preview", (0, 18), (140, 120), components=[image(PREVIEW[name], raycast=False)]),
            node("label", (0, -72), (180, 40), components=[text(label, 22, "#fff3d6ff")]),
            node("done", (60, 70), (56, 56), active=False, components=[image("puzzles/gallery/tick", raycast=False)])]))
        puzzle_type = TYPES[name]
        if overlay:
            closeups.append({"template": "puzzles/" + name, "name": name, "active": False, "components": [
                dict({"type": puzzle_type}, **recipe(flag, "../../buttons/%s/done" % name, {"完成后是否隐藏自己": True}))]})
        else:
            closeups.append(node(name, size=FULL, active=False, components=[image(color=[0.05, 0.04, 0.08, 0.85])], children=[
                {"template": "puzzles/" + name, "name": "puzzle", "components": [
                    dict({"type": puzzle_type}, **recipe(flag, "../../../buttons/%s/done" % name, {"完成后要关闭的OBJ": ".."}))]},
                keycap("return", (560, 300), "puzzles/gallery/back", "←", size=(110, 80), relay=False)]))
    room = node("galleryRoom", size=FULL, components=[
        image("puzzles/gallery/wall"),
        {"type": "scenePanel_common", "Cur_scene": 1},
        {"type": "puzzleGallery", "level": 9}], children=[
        node("title", (0, 315), (1000, 60), components=[text("Puzzle gallery", 40, "#fff3d6ff", bold=True)]),
        node("count", (0, -330), (800, 40), components=[text("", 26, "#fff3d6ff")]),
        node("buttons", children=buttons),
        node("closeups", children=closeups)])
    save("gallery/galleryRoom", room, "The puzzle gallery's room: a frame per puzzle kind opens it; each reports to this room.")
    scene = {"name": "puzzleGallery", "children": [
        node("Canvas_scene", size=FULL, components=[{"type": "Canvas", "sortOrder": 0}], children=[
            node("PanelRoot", size=FULL, children=[{"template": "puzzles/gallery/galleryRoom", "name": "galleryRoom"}])]),
        node("Canvas_ui", size=FULL, components=[{"type": "Canvas", "sortOrder": 10}], children=[node("Root", size=FULL)]),
        node("audio", components=[{"type": "addMusicManager"}])]}
    path = os.path.join(HERE, "..", "scenes", "puzzleGallery.json")
    with open(path, "w") as f:
        f.write("// Every puzzle kind of the game in one room, each solvable by taps (tests and screenshots).\n")
        json.dump(scene, f, ensure_ascii=False, indent=1)
        f.write("\n")


TYPES = {"pingtu16": "pingtuOP", "pingtu9": "pingtuOP_1", "rotate6": "pic_ro", "barsH": "pic_R_L_move",
         "barsV": "pic_UP_Down_move", "slots4": "Change_picture_op", "slide9": "move_fk", "lights9": "change_color_9gge",
         "tapKeypad": "click_by_one_by", "wheels6": "inputNumbPassWord", "typedCode": "inputPasword",
         "calculator": "jisuanqiPassWord"}


def main():
    pingtu16()
    pingtu9()
    rotate6()
    bars_h()
    bars_v()
    slots4()
    slide9()
    lights9()
    tap_keypad()
    wheels6()
    typed_code()
    calculator()
    gallery()


if __name__ == "__main__":
    main()
