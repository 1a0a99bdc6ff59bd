#!/usr/bin/env python3
"""Draws the property page's two 16 x 16 picture buttons: a folder (load a picture) and a cross (remove it)."""
import os
import struct
import zlib

LADO = 16


def png(pixels):
    """RGBA rows to PNG bytes."""
    cru = b"".join(b"\x00" + bytes(v for px in linha for v in px) for linha in pixels)

    def bloco(tipo, dados):
        return struct.pack(">I", len(dados)) + tipo + dados + struct.pack(">I", zlib.crc32(tipo + dados) & 0xFFFFFFFF)

    cabecalho = struct.pack(">IIBBBBB", LADO, LADO, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + bloco(b"IHDR", cabecalho) + bloco(b"IDAT", zlib.compress(cru, 9)) + bloco(b"IEND", b"")


def vazio():
    return [[(0, 0, 0, 0) for _ in range(LADO)] for _ in range(LADO)]


def pasta():
    p = vazio()
    contorno = (120, 80, 10, 255)
    # The tab, then the body shaded from light to dark amber, then the open front flap.
    for x in range(1, 7):
        p[2][x] = contorno
    for y in range(3, 5):
        for x in range(1, 8):
            p[y][x] = (236, 190, 70, 255)
        p[y][0] = contorno
    for y in range(4, 14):
        for x in range(0, 15):
            tom = 250 - (y - 4) * 6
            p[y][x] = (tom, int(tom * 0.78), 60, 255)
        p[y][0] = contorno
        p[y][14] = contorno
    for x in range(0, 15):
        p[4][x] = contorno
        p[13][x] = contorno
    for y in range(7, 14):
        desloc = (y - 7) // 3
        for x in range(2 + desloc, 16 - desloc):
            p[y][x] = (255, 222, 120, 255)
        p[y][1 + desloc] = contorno
        p[y][min(15, 15 - desloc)] = contorno
    for x in range(1, 16):
        p[7][x] = contorno
    return p


def cruz():
    p = vazio()
    for i in range(3, 13):
        for d in (-1, 0, 1):
            for (x, y) in ((i + d, i), (15 - i + d, i)):
                if 0 <= x < LADO:
                    escuro = d != 0
                    p[y][x] = (170, 0, 0, 255) if escuro else (230, 30, 30, 255)
    return p


def main():
    destino = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
    for nome, figura in (("cmdOpenDlg.png", pasta()), ("cmdDelPanelsPicture.png", cruz())):
        with open(os.path.join(destino, nome), "wb") as f:
            f.write(png(figura))


if __name__ == "__main__":
    main()
