#!/usr/bin/env python3
"""Draws the shared controls' pictures: the About box banner and the pointing-hand cursor (run from this folder)."""
import struct
import zlib


def png(path, width, height, rows, alpha):
    """Writes rows of (r, g, b[, a]) tuples as a PNG, 8 bits a channel."""
    kind = 6 if alpha else 2
    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in rows)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, kind, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


# The cursor: X outline, . white inside, blank transparent; the fingertip is the hot spot (5, 0).
MAO = [
    "     XX",
    "    X..X",
    "    X..X",
    "    X..X",
    "    X..X",
    "    X..XXX",
    "    X..X..XXX",
    "    X..X..X..XX",
    " XX X..X..X..X.X",
    "X..XX........X.X",
    "X...X..........X",
    " X.............X",
    "  X............X",
    "  X...........X",
    "   X..........X",
    "   X.........X",
    "    X........X",
    "    X........X",
    "    XXXXXXXXXX",
]


def cursor():
    rows = []
    for y in range(32):
        line = MAO[y] if y < len(MAO) else ""
        row = []
        for x in range(32):
            c = line[x] if x < len(line) else " "
            row.append({"X": (0, 0, 0, 255), ".": (255, 255, 255, 255)}.get(c, (0, 0, 0, 0)))
        rows.append(row)
    png("Mao.png", 32, 32, rows, True)


# A 5 x 7 capital alphabet for the letters of the maker's name.
LETRAS = {
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "Q": ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "N": ["10001", "11001", "10101", "10101", "10011", "10001", "10001"],
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
}

# Bright colours of the suite's palette, for the row of round counters.
PALETA = [(0, 0, 128), (0, 128, 0), (0, 128, 128), (128, 0, 0), (128, 0, 128), (128, 128, 0), (0, 0, 255),
          (0, 255, 0), (0, 255, 255), (255, 0, 0), (255, 0, 255), (255, 255, 0)]


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def banner():
    W, H = 291, 98
    img = [[(0, 0, 0)] * W for _ in range(H)]
    # Sky-blue to white, with a faint grid of crossword cells.
    for y in range(H):
        base = mix((0, 120, 215), (235, 248, 255), y / (H - 1))
        for x in range(W):
            c = base
            if x % 12 == 0 or y % 12 == 0:
                c = mix(base, (255, 255, 255), 0.25)
            img[y][x] = c

    def box(x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(H, y1)):
            for x in range(max(0, x0), min(W, x1)):
                img[y][x] = c

    # The maker's name on letter tiles, two words on two rows.
    tile, gap = 18, 2
    for row, word in enumerate(["ORLIM", "QUARVENICH"]):
        total = len(word) * (tile + gap) - gap
        x0 = (W - total) // 2
        y0 = 14 + row * (tile + 6)
        for i, ch in enumerate(word):
            tx = x0 + i * (tile + gap)
            box(tx + 2, y0 + 2, tx + tile + 2, y0 + tile + 2, (0, 60, 115))  # shadow
            box(tx, y0, tx + tile, y0 + tile, (0, 40, 90))
            box(tx + 1, y0 + 1, tx + tile - 1, y0 + tile - 1, (255, 250, 225))
            glyph = LETRAS[ch]
            for gy, bits in enumerate(glyph):
                for gx, bit in enumerate(bits):
                    if bit == "1":
                        px, py = tx + 4 + gx * 2, y0 + 2 + gy * 2
                        box(px, py, px + 2, py + 2, (0, 40, 90))
    # A row of round counters in the palette's colours below the name.
    cy = 80
    n = len(PALETA)
    step = 20
    start = (W - (n - 1) * step) // 2
    for i, c in enumerate(PALETA):
        cx = start + i * step
        for y in range(cy - 7, cy + 8):
            for x in range(cx - 7, cx + 8):
                d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
                if d <= 6.5:
                    light = max(0.0, 1 - ((x - cx + 2.5) ** 2 + (y - cy + 2.5) ** 2) ** 0.5 / 6)
                    img[y][x] = mix(c, (255, 255, 255), 0.6 * light)
                elif d <= 7.5:
                    img[y][x] = mix(c, (0, 0, 0), 0.45)
    # A thin dark rule above the counters.
    box(20, 68, W - 20, 69, (0, 60, 115))
    png("Autor.png", W, H, img, False)


if __name__ == "__main__":
    cursor()
    banner()
