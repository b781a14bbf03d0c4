#!/usr/bin/python3
"""The game's font, cut down to the characters its texts use.

Noto Sans CJK is about 20 MB a weight; the game's texts use about a thousand characters. The
build runs this in two steps (cmake/FontSubset.cmake):

  tools/font-subset.py collect --source . --out build/test/fonts/characters.txt
  tools/font-subset.py make --characters build/test/fonts/characters.txt --faces SC JP \
      --regular NotoSansCJK-Regular.ttc --bold NotoSansCJK-Bold.ttc --out build/test/fonts

collect writes every character a player can be shown: the text tables and templates under
assets/, the string literals of the code (the texts panels set themselves, in every language
they have), and printable ASCII for typed codes. make cuts each face's regular and bold weight
down to them, as build/test/fonts/NotoSansCJKsc-Regular.otf, …-Bold.otf and so on. check says
which character of a shipped text a subset lacks, and where it is used, and fails when any is.
"""
import argparse
import json
import re
import sys
import unicodedata
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

# The code folders whose string literals can reach the screen.
CODE_FOLDERS = ("engine", "game", "app")
# Typed codes are letters and digits; ASCII as a whole costs a few kilobytes.
ALWAYS = "".join(chr(c) for c in range(0x20, 0x7F))
WEIGHTS = ("Regular", "Bold")


def json_strings(text):
    """The string values of a template (JSON with // and /* */ comments)."""
    for match in re.finditer(r'//[^\n]*|/\*.*?\*/|"((?:[^"\\\n]|\\.)*)"', text, re.S):
        if match.group(1) is not None:
            try:
                yield json.loads('"' + match.group(1) + '"')
            except json.JSONDecodeError:
                yield match.group(1)


def code_strings(text):
    """The string literals of a C++ file, raw ones too, without its comments and characters."""
    pattern = r'//[^\n]*|/\*.*?\*/|R"([^(\s]*)\((.*?)\)\1"|"((?:[^"\\\n]|\\.)*)"|\'(?:[^\'\\\n]|\\.)*\''
    for match in re.finditer(pattern, text, re.S):
        literal = match.group(2) if match.group(2) is not None else match.group(3)
        if literal is not None:
            yield literal


def xml_strings(text, name):
    try:
        root = ElementTree.fromstring(text.encode("utf-8"))
    except ElementTree.ParseError as error:
        sys.exit(f"{name}: {error}")
    return root.itertext()


def shipped_texts(source):
    """(file, text) for every text that can be drawn, from SOURCE, the repository's top."""
    assets = source / "assets"
    for path in sorted(assets.rglob("*.xml")):
        for text in xml_strings(path.read_text(encoding="utf-8"), path):
            yield path, text
    for path in sorted(assets.rglob("*.json")):
        for text in json_strings(path.read_text(encoding="utf-8")):
            yield path, text
    for folder in CODE_FOLDERS:
        for path in sorted((source / folder).rglob("*")):
            if path.suffix in (".cpp", ".h"):
                for text in code_strings(path.read_text(encoding="utf-8")):
                    yield path, text


def characters(source):
    """Every character to draw, each with the first file that uses it."""
    found = {c: "ASCII" for c in ALWAYS}
    for path, text in shipped_texts(source):
        for c in text:
            if unicodedata.category(c) != "Cc" and c not in found:
                found[c] = str(path.relative_to(source))
    return found


def face_index(collection_file, family):
    """The number of FAMILY's face in a font collection."""
    collection = TTCollection(str(collection_file), lazy=True)
    for index, font in enumerate(collection.fonts):
        if font["name"].getDebugName(1) == family:
            return index
    sys.exit(f"{collection_file}: no face \"{family}\"")


def subset_file(out, face, weight):
    return out / f"NotoSansCJK{face.lower()}-{weight}.otf"


def collect(args):
    """Writes the character list, and leaves it untouched while it holds: the subsets are made
    again only when a text brings a new character."""
    lines = "".join(sorted(characters(args.source.resolve()))) + "\n"
    if not args.out.exists() or args.out.read_text(encoding="utf-8") != lines:
        args.out.parent.mkdir(parents=True, exist_ok=True)
        args.out.write_text(lines, encoding="utf-8")
    return 0


def make(args):
    text = args.characters.read_text(encoding="utf-8").rstrip("\n")
    args.out.mkdir(parents=True, exist_ok=True)
    for weight, collection in zip(WEIGHTS, (args.regular, args.bold)):
        for face in args.faces:
            target = subset_file(args.out, face, weight)
            partial = target.with_suffix(".part")
            # pyftsubset's default layout features are the ones horizontal text is shaped with.
            subset.main([str(collection), f"--font-number={face_index(collection, 'Noto Sans CJK ' + face)}",
                         f"--text={text}", f"--output-file={partial}"])
            partial.replace(target)
    return 0


def check(args):
    chars = characters(args.source.resolve())
    missing = 0
    for weight in WEIGHTS:
        for face in args.faces:
            target = subset_file(args.out, face, weight)
            if not target.exists():
                print(f"{target}: not made (build the game)")
                missing += 1
                continue
            cmap = TTFont(str(target), lazy=True).getBestCmap()
            for c, where in sorted(chars.items()):
                if ord(c) not in cmap:
                    print(f"{target.name}: no glyph for U+{ord(c):04X} {c} ({where})")
                    missing += 1
    print(f"{len(chars)} characters checked in {len(WEIGHTS) * len(args.faces)} subsets: {missing} missing")
    return 1 if missing else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    steps = parser.add_subparsers(dest="step", required=True)
    step = steps.add_parser("collect", help="write the characters of every shipped text")
    step.add_argument("--source", type=Path, required=True, help="the repository's top folder")
    step.add_argument("--out", type=Path, required=True, help="the character list to write")
    step.set_defaults(run=collect)
    step = steps.add_parser("make", help="cut the faces down to a character list")
    step.add_argument("--characters", type=Path, required=True, help="the list collect wrote")
    step.add_argument("--regular", type=Path, required=True, help="the regular weight's collection")
    step.add_argument("--bold", type=Path, required=True, help="the bold weight's collection")
    step.add_argument("--faces", nargs="+", required=True, help="Noto Sans CJK faces: SC JP KR TC HK")
    step.add_argument("--out", type=Path, required=True, help="the folder the subsets are written to")
    step.set_defaults(run=make)
    step = steps.add_parser("check", help="say which characters of the shipped texts the subsets lack")
    step.add_argument("--source", type=Path, required=True, help="the repository's top folder")
    step.add_argument("--faces", nargs="+", required=True, help="Noto Sans CJK faces: SC JP KR TC HK")
    step.add_argument("--out", type=Path, required=True, help="the folder holding the subsets")
    step.set_defaults(run=check)
    args = parser.parse_args()
    return args.run(args)


if __name__ == "__main__":
    sys.exit(main())
