#!/usr/bin/env python3
"""Writes the game's two music loops and its chimes as General MIDI files, for
tools/make-sounds.sh to render.

    compose.py OUT_DIR [REPEATS]   prints each loop's name and the seconds of one pass

home.mid  "music/mainMusic": the home screen. A minor, 3/4 at 72 bpm, 28 bars (70 s): a music
          box sings over a flowing piano, soft strings join in the middle.
level.mid "music/levelMusic": the rooms. D minor, 4/4 at 60 bpm, 16 bars (64 s): a sparse piano
          line over slow strings and a cello, a celesta answers in the middle.

Each piece is written REPEATS times back to back (default 3). make-sounds.sh keeps only the
middle pass of the rendering: it starts with the reverb tail of the pass before, exactly what
follows the end when the game loops it, so the loop has no seam.
"""
import struct
import sys

TICKS = 480  # per beat

NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """'C#5' -> MIDI number (C4 = 60)."""
    base = NOTE[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        base += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return base + 12 * (int(rest) + 1)


CHORDS = {  # root, third, fifth as note names without octave
    "Am": ("A", "C", "E"), "F": ("F", "A", "C"), "C": ("C", "E", "G"), "G": ("G", "B", "D"),
    "E": ("E", "G#", "B"), "Em": ("E", "G", "B"), "Dm": ("D", "F", "A"), "Bb": ("Bb", "D", "F"),
    "Gm": ("G", "Bb", "D"), "A": ("A", "C#", "E"), "E7": ("E", "G#", "D"),
}


def tone(name, octave):
    return pitch(name + str(octave))


class Track:
    def __init__(self, channel, program, volume=100, pan=64):
        self.channel = channel
        self.events = []  # (tick, order, bytes)
        self.program = program
        self.volume = volume
        self.pan = pan

    def note(self, start_beats, length_beats, midi, velocity):
        on = round(start_beats * TICKS)
        off = round((start_beats + length_beats) * TICKS)
        self.events.append((on, 1, bytes([0x90 | self.channel, midi, velocity])))
        self.events.append((off, 0, bytes([0x80 | self.channel, midi, 0])))

    def encode(self, name, end_tick):
        c = self.channel
        head = [(0, 0, bytes([0xC0 | c, self.program])),
                (0, 0, bytes([0xB0 | c, 7, self.volume])),
                (0, 0, bytes([0xB0 | c, 10, self.pan])),
                (0, 0, bytes([0xB0 | c, 91, 70]))]  # reverb send
        events = sorted(head + self.events, key=lambda e: (e[0], e[1]))
        data = meta(0x03, name.encode())
        last = 0
        for tick, _, payload in events:
            data += varlen(tick - last) + payload
            last = tick
        data += varlen(max(0, end_tick - last)) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(data)) + data


def varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def meta(kind, payload):
    return b"\x00\xff" + bytes([kind]) + varlen(len(payload)) + payload


def write(path, tracks, bpm, beats_per_bar, total_beats):
    end_tick = round(total_beats * TICKS)
    tempo = meta(0x51, struct.pack(">I", round(60_000_000 / bpm))[1:])
    signature = meta(0x58, bytes([beats_per_bar, 2, 24, 8]))
    conductor = tempo + signature + varlen(end_tick) + b"\xff\x2f\x00"
    chunks = [b"MTrk" + struct.pack(">I", len(conductor)) + conductor]
    chunks += [t.encode(n, end_tick) for n, t in tracks]
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), TICKS)
    with open(path, "wb") as f:
        f.write(header + b"".join(chunks))


def melody(track, bars, beats_per_bar, offset, velocity, transpose=0):
    """BARS: one list of (note name or None for a rest, beats) per bar."""
    for i, bar in enumerate(bars):
        t = offset + i * beats_per_bar
        for name, beats in bar:
            if name:
                track.note(t, beats * 0.98, pitch(name) + transpose, velocity)
            t += beats


def home(repeats):
    chords = ("Am F C G Am F E E "
              "F G Em Am Dm G C E "
              "Am F C G Am Dm E Am "
              "F G E E").split()
    tune = [
        [("E5", 2), ("A5", 1)], [("C6", 1.5), ("B5", 0.5), ("A5", 1)], [("G5", 2), ("E5", 1)], [("D5", 3)],
        [("E5", 1), ("A5", 1), ("B5", 1)], [("C6", 2), ("D6", 1)], [("B5", 1.5), ("A5", 0.5), ("G#5", 1)], [("E5", 3)],
        [("A5", 1), ("C6", 1), ("F6", 1)], [("E6", 2), ("D6", 1)], [("B5", 2), ("G5", 1)], [("A5", 3)],
        [("F5", 1), ("A5", 1), ("D6", 1)], [("D6", 1.5), ("C6", 0.5), ("B5", 1)], [("C6", 1), ("G5", 1), ("E5", 1)], [("G#5", 2), ("B5", 1)],
        [("E5", 2), ("A5", 1)], [("C6", 1.5), ("B5", 0.5), ("A5", 1)], [("G5", 2), ("E5", 1)], [("D5", 1), ("E5", 1), ("G5", 1)],
        [("A5", 1), ("C6", 1), ("E6", 1)], [("D6", 2), ("F5", 1)], [("E5", 1), ("G#5", 1), ("B5", 1)], [("A5", 3)],
        [("C6", 2), ("A5", 1)], [("B5", 2), ("D6", 1)], [("B5", 1), ("G#5", 1), ("E5", 1)], [(None, 3)],
    ]
    bpb = 3
    length = len(chords) * bpb
    box = Track(0, 10, volume=96, pan=72)        # Music Box
    piano = Track(1, 0, volume=84, pan=56)       # Acoustic Grand Piano
    strings = Track(2, 49, volume=70, pan=64)    # Slow String Ensemble
    for r in range(repeats):
        start = r * length
        melody(box, tune, bpb, start, 72)
        for i, name in enumerate(chords):
            root, third, fifth = CHORDS[name]
            t = start + i * bpb
            # A flowing broken chord in quavers: root, fifth, third, fifth, third, fifth.
            low = 2 if root in ("A", "G", "F") else 3
            figure = [tone(root, low), tone(fifth, 3), tone(third, 4), tone(fifth, 4), tone(third, 4), tone(fifth, 3)]
            for k, midi in enumerate(figure):
                piano.note(t + k * 0.5, 0.9 if k == 0 else 0.5, midi, 50 if k == 0 else 38)
            if 8 <= i < 24:  # the strings carry the middle of the piece
                for midi in (tone(root, 3), tone(third, 4), tone(fifth, 4)):
                    strings.note(t, bpb, midi, 44)
    write_to = [("music box", box), ("piano", piano), ("strings", strings)]
    return write_to, 72, bpb, length * repeats, length


def level(repeats):
    chords = "Dm Bb Gm A Dm F Gm A Bb F C Dm Gm Dm E7 A".split()
    tune = [
        [("A4", 2), ("D5", 1), ("E5", 1)], [("F5", 3), ("D5", 1)], [("G4", 2), ("Bb4", 1), ("D5", 1)], [("C#5", 4)],
        [("A4", 2), ("F5", 1), ("E5", 1)], [("C5", 3), ("A4", 1)], [("Bb4", 1), ("A4", 1), ("G4", 1), ("Bb4", 1)], [("A4", 4)],
        [("D5", 2), ("F5", 2)], [("A5", 2), ("G5", 1), ("F5", 1)], [("E5", 2), ("G5", 1), ("E5", 1)], [("D5", 4)],
        [("Bb4", 2), ("D5", 1), ("G5", 1)], [("F5", 2), ("E5", 1), ("D5", 1)], [("B4", 2), ("D5", 1), ("G#4", 1)], [("A4", 3), (None, 1)],
    ]
    bpb = 4
    length = len(chords) * bpb
    piano = Track(0, 0, volume=90, pan=60)       # Acoustic Grand Piano
    celesta = Track(1, 8, volume=70, pan=80)     # Celesta
    strings = Track(2, 49, volume=72, pan=64)    # Slow String Ensemble
    cello = Track(3, 42, volume=70, pan=48)      # Cello
    for r in range(repeats):
        start = r * length
        melody(piano, tune, bpb, start, 62)
        melody(celesta, tune[8:12], bpb, start + 8 * bpb, 34, transpose=12)
        for i, name in enumerate(chords):
            root, third, fifth = CHORDS[name]
            t = start + i * bpb
            for k, midi in enumerate((tone(root, 3), tone(fifth, 3), tone(third, 4), tone(fifth, 3))):
                piano.note(t + k, 0.95, midi, 30)
            for midi in (tone(root, 3), tone(third, 4), tone(fifth, 4)):
                strings.note(t, bpb, midi, 38)
            if i >= 4:
                cello.note(t, bpb, tone(root, 2), 46)
    return [("piano", piano), ("celesta", celesta), ("strings", strings), ("cello", cello)], 60, bpb, length * repeats, length


def chime(notes, program, velocity, bpm=120):
    """A short effect: NOTES are (start beat, beats, note name); one beat is half a second."""
    track = Track(0, program, volume=110)
    for start, beats, name in notes:
        track.note(start, beats, pitch(name), velocity)
    end = max(s + b for s, b, _ in notes) + 2  # room for the ring to die away
    return [("chime", track)], bpm, 4, end


EFFECTS = {
    # An item taken into the bag: two rising music-box notes.
    "getItem": chime([(0, 0.5, "E6"), (0.25, 1, "B6")], 10, 96),
    # A puzzle solved: a bright rising arpeggio on the celesta.
    "solved": chime([(0, 1, "C6"), (0.25, 1, "E6"), (0.5, 1, "G6"), (0.75, 2, "C7")], 8, 100),
    # An item picked up for a close look: one soft celesta note.
    "lookItem": chime([(0, 1, "A6")], 8, 70),
}


def main():
    out = sys.argv[1]
    repeats = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    for name, piece in (("home", home), ("level", level)):
        tracks, bpm, bpb, total, one = piece(repeats)
        write(f"{out}/{name}.mid", tracks, bpm, bpb, total)
        print(f"{name} {one * 60 / bpm:g}")  # seconds of one pass
    for name, (tracks, bpm, bpb, total) in EFFECTS.items():
        write(f"{out}/{name}.mid", tracks, bpm, bpb, total)


if __name__ == "__main__":
    main()
