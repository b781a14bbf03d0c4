#!/usr/bin/python3
"""Finds the game's clips in a recording of its mixer output.

    listen.py RECORDING.wav CLIP.wav...

For each clip, the places where the recording holds it: the normalised cross-correlation of the
clip with the recording (both mono, 11025 Hz) peaks where the clip was mixed in, above the
music and other sounds playing at the time. Prints one line per clip: its name, how many times
it was found and when (seconds), or "not heard".
"""
import sys
import wave

import numpy as np

RATE = 11025


def mono(path):
    with wave.open(path) as w:
        frames = w.readframes(w.getnframes())
        data = np.frombuffer(frames, dtype=np.int16).astype(np.float64)
        data = data.reshape(-1, w.getnchannels()).mean(axis=1)
        step = w.getframerate() // RATE
    return data[::step] / 32768.0


def ncc(recording, clip):
    """Normalised cross-correlation of CLIP at every offset of RECORDING."""
    n = len(clip)
    size = 1 << int(np.ceil(np.log2(len(recording) + n)))
    corr = np.fft.irfft(np.fft.rfft(recording, size) * np.conj(np.fft.rfft(clip, size)), size)[: len(recording) - n + 1]
    energy = np.convolve(recording**2, np.ones(n), "valid")
    return corr / (np.sqrt(np.maximum(energy, 1e-12)) * np.linalg.norm(clip))


def main():
    recording = mono(sys.argv[1])
    for path in sys.argv[2:]:
        name = path.rsplit("/", 1)[-1].rsplit(".", 1)[0]
        clip = mono(path)
        clip = clip[: RATE * 5]  # a music loop is recognised by its first five seconds
        score = ncc(recording, clip)
        found, end = [], -1
        for i in np.nonzero(score > 0.6)[0]:
            if i <= end:
                continue
            j = i + int(np.argmax(score[i : i + len(clip)]))
            found.append((j / RATE, score[j]))
            end = j + len(clip)
        if found:
            print(f"{name:12s} heard {len(found)}x at " + ", ".join(f"{t:.1f}s ({s:.2f})" for t, s in found))
        else:
            print(f"{name:12s} not heard (best match {score.max():.2f})")


if __name__ == "__main__":
    main()
