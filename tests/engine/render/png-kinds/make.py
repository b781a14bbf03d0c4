#!/usr/bin/env python3
"""Writes the small PNGs of the kinds no shipped picture is (palette, grey, low and 16-bit depths,
single-colour transparency, interlacing) into this folder, for the decoder's tests and the
picture fuzzer's seeds. Each is 13 × 7 pixels of a pattern that gives every channel many values.
  tests/engine/render/png-kinds/make.py"""
import os
import struct
import zlib

W, H = 13, 7
HERE = os.path.dirname(os.path.abspath(__file__))


def chunk(kind, data):
    body = kind + data
    return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)


def value(x, y, channel, top):
    """A channel value in 0…TOP for pixel (x, y)."""
    return (x * 37 + y * 91 + channel * 53 + x * y * 7) % (top + 1)


def pack_row(samples, depth):
    if depth >= 8:
        width = depth // 8
        return b''.join(s.to_bytes(width, 'big') for s in samples)
    out, acc, bits = bytearray(), 0, 0
    for s in samples:
        acc = (acc << depth) | s
        bits += depth
        if bits == 8:
            out.append(acc)
            acc, bits = 0, 0
    if bits:
        out.append(acc << (8 - bits))
    return bytes(out)


ADAM7 = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]


def image_data(pixel, depth, interlaced):
    """PIXEL(x, y) → the samples of that pixel; the filtered (filter 0) scanlines."""
    if not interlaced:
        passes = [(0, 0, 1, 1)]
    else:
        passes = ADAM7
    raw = bytearray()
    for x0, y0, dx, dy in passes:
        xs = list(range(x0, W, dx))
        for y in range(y0, H, dy):
            if not xs:
                continue
            raw += b'\0' + pack_row([s for x in xs for s in pixel(x, y)], depth)
    return bytes(raw)


def write(name, colour, depth, pixel, extra=b'', interlaced=False):
    ihdr = struct.pack('>IIBBBBB', W, H, depth, colour, 0, 0, 1 if interlaced else 0)
    png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', ihdr) + extra
    png += chunk(b'IDAT', zlib.compress(image_data(pixel, depth, interlaced), 9)) + chunk(b'IEND', b'')
    with open(os.path.join(HERE, name), 'wb') as f:
        f.write(png)


def channels(n, top):
    return lambda x, y: [value(x, y, c, top) for c in range(n)]


palette = b''.join(bytes([(i * 40) % 256, (i * 90 + 30) % 256, (255 - i * 20) % 256]) for i in range(12))
indices = lambda x, y: [value(x, y, 0, 11)]
write('palette.png', 3, 8, indices, chunk(b'PLTE', palette))
write('palette-4bit.png', 3, 4, indices, chunk(b'PLTE', palette))
# Index 5 fully transparent, the rest opaque: SDL_image keyed that colour out.
write('palette-one-clear.png', 3, 8, indices, chunk(b'PLTE', palette) + chunk(b'tRNS', bytes([255] * 5 + [0])))
write('palette-translucent.png', 3, 8, indices,
      chunk(b'PLTE', palette) + chunk(b'tRNS', bytes([(i * 60) % 256 for i in range(12)])))
for depth in (1, 2, 4, 8, 16):
    write(f'grey-{depth}bit.png', 0, depth, channels(1, (1 << depth) - 1))
write('grey-alpha.png', 4, 8, channels(2, 255))
write('grey-alpha-16bit.png', 4, 16, channels(2, 65535))
write('rgb-16bit.png', 2, 16, channels(3, 65535))
write('rgba-16bit.png', 6, 16, channels(4, 65535))
# One colour of the picture marked transparent.
key = value(2, 1, 0, 255), value(2, 1, 1, 255), value(2, 1, 2, 255)
write('rgb-clear-colour.png', 2, 8, channels(3, 255), chunk(b'tRNS', struct.pack('>HHH', *key)))
write('rgba-interlaced.png', 6, 8, channels(4, 255), interlaced=True)
write('palette-interlaced.png', 3, 2, lambda x, y: [value(x, y, 0, 3)], chunk(b'PLTE', palette[:12]), interlaced=True)
# A grey marked transparent: the PNG's own rule, unlike SDL_image, which keyed out black.
write('grey-clear-grey.png', 0, 8, channels(1, 255), chunk(b'tRNS', struct.pack('>H', value(3, 2, 0, 255))))
