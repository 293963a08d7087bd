#!/usr/bin/env python3
"""Turns the point-symbol bitmaps below into the run table
draw/CQPixel_SymbolDaten.cpp.

Bitmap rows run from top to bottom: 'X' a pixel that is put, '.' one that is
left alone, the anchor 'O' when it is put and 'o' when not. Every entry gives
its pixel count and its extent relative to the anchor; the script refuses a
bitmap that does not match them.

Run from the repository root:  python3 tools/symbol_tabelle.py
"""

import sys

# kind, pixels, columns (from, to), rows (from, to), rows of the bitmap
SYMBOLE = [
    (1, 1, (0, 0), (0, 0), "O"),
    # Kind 2: relative to the anchor rounded down to even x and y.
    (2, 4, (0, 1), (0, 1), "OX XX"),
    (3, 9, (-1, 1), (-1, 1), "XXX XOX XXX"),
    (4, 5, (-1, 1), (-1, 1), ".X. XOX .X."),
    (5, 5, (-1, 1), (-1, 1), "X.X .O. X.X"),
    (6, 8, (-1, 1), (-1, 1), "XXX XoX XXX"),
    (7, 4, (-1, 1), (-1, 1), "X.X .o. X.X"),
    (8, 4, (-1, 1), (-1, 1), ".X. XoX .X."),
    (9, 4, (-1, 1), (-1, 1), ".X. XoX .X."),
    (10, 13, (-2, 2), (-2, 2), "..X.. .XXX. XXOXX .XXX. ..X.."),
    (11, 37, (-3, 3), (-3, 3),
     "..XXX.. .XXXXX. XXXXXXX XXXOXXX XXXXXXX .XXXXX. ..XXX.."),

    (100, 17, (-3, 3), (-3, 3), """
        X.....X
        .X...X.
        ..XXX..
        ..XOX..
        ..XXX..
        .X...X.
        X.....X"""),
    (101, 18, (-2, 2), (-3, 2), """
        ..X..
        ..X..
        .XXX.
        .XOX.
        XXXXX
        XXXXX"""),
    (102, 29, (-3, 3), (-3, 3), """
        ...X...
        .XXXXX.
        .XXXXX.
        XXXOXXX
        .XXXXX.
        .XXXXX.
        ...X..."""),
    (103, 13, (-2, 2), (-2, 2), """
        .XXX.
        X...X
        X.O.X
        X...X
        .XXX."""),
    (104, 25, (-3, 3), (-3, 3), """
        ...X...
        ...X...
        ..XXX..
        .XXOXX.
        .XXXXX.
        XXX.XXX
        XX...XX"""),
    (105, 21, (-3, 3), (-3, 3), """
        XX...XX
        XX...XX
        ...X...
        ..XOX..
        ...X...
        XX...XX
        XX...XX"""),
    (106, 27, (-3, 3), (-3, 3), """
        XX.X.XX
        XX.X.XX
        ...X...
        XX.O.XX
        XX.X.XX
        ...X...
        .XXXXX."""),
    (107, 26, (-3, 3), (-2, 3), """
        XXXXXXX
        XXXXXXX
        ..XOX..
        ..XXX..
        ..XXX..
        ..XXX.."""),
    (108, 13, (-3, 3), (-3, 3), """
        .X.....
        XXX....
        .X.X...
        ...O...
        ...X.X.
        ....XXX
        .....X."""),
    (109, 12, (-3, 2), (-1, 0), """
        XXXXXX
        XXXOXX"""),
    (200, 61, (-6, 6), (-6, 6), """
        X...........X
        .X.........X.
        ..X.......X..
        ...XXXXXXX...
        ...XXXXXXX...
        ...XXXXXXX...
        ...XXXOXXX...
        ...XXXXXXX...
        ...XXXXXXX...
        ...XXXXXXX...
        ..X.......X..
        .X.........X.
        X...........X"""),
    (201, 50, (-5, 3), (-5, 4), """
        ....X....
        ....X....
        ...XXX...
        ...XXX...
        ..XXXXX..
        ..XXXOX..
        .XXXXXXX.
        .XXXXXXX.
        XXXXXXXXX
        XXXXXXXXX"""),
    (202, 77, (-6, 6), (-6, 6), """
        ......X......
        ......X......
        ....XXXXX....
        ...XXXXXXX...
        ..XXXXXXXXX..
        ..XXXXXXXXX..
        XXXXXXOXXXXXX
        ..XXXXXXXXX..
        ..XXXXXXXXX..
        ...XXXXXXX...
        ....XXXXX....
        ......X......
        ......X......"""),
    (203, 37, (-4, 4), (-4, 4), """
        .XXXXXXX.
        X.......X
        X.......X
        X..XXX..X
        X..XOX..X
        X..XXX..X
        X.......X
        X.......X
        .XXXXXXX."""),
    (204, 65, (-6, 6), (-6, 6), """
        ......X......
        .....XXX.....
        .....XXX.....
        .....XXX.....
        ....XXXXX....
        ....XXXXX....
        ....XXOXX....
        ....XXXXX....
        ...XXXXXXX...
        ...XXXXXXX...
        ...XXXXXXX...
        .XXXX...XXXX.
        XXX.......XXX"""),
    (205, 75, (-6, 6), (-6, 6), """
        XXX....XX..XX
        .XX.....XX.XX
        ..XXX..XXX...
        ...XX...XXX..
        ........XXXX.
        XX.......XXX.
        XX....OX.....
        XXX...XX...XX
        ..XXX......XX
        ...XXX....XX.
        ....XX...XX..
        ..XX...XX..XX
        XXXXXXXXX..XX"""),
    (206, 84, (-5, 5), (-6, 6), """
        XXX.XXX.XXX
        XXX.XXX.XXX
        XXX.XXX.XXX
        ...........
        ....XXX....
        XXX.XXX.XXX
        XXX.XOX.XXX
        XXX.XXX.XXX
        ...........
        ....XXX....
        ..XXXXXXX..
        .XXXXXXXXX.
        XXXX...XXXX"""),
    (207, 60, (-6, 5), (-6, 4), """
        XXXXXXXXXXXX
        XXXXXXXXXXXX
        XXXXXXXXXXXX
        .....XXX....
        .....XXX....
        .....XXX....
        .....XOX....
        .....XXX....
        .....XXX....
        .....XXX....
        .....XXX...."""),
    (208, 26, (-6, 6), (-4, 5), """
        XX..X...X..XX
        ..XX.....XX..
        .X..XX.XX..X.
        ......X......
        ......O......
        ......X......
        ......X......
        ....XXXX.....
        ......X......
        ......X......"""),
    (209, 40, (-5, 4), (-2, 1), """
        XXXXXXXXXX
        XXXXXXXXXX
        XXXXXOXXXX
        XXXXXXXXXX"""),
]

# Anchor ranges of the pictograms: kind -> (x from, W - x to, y from, H - y to).
BEREICHE = {}
for arten, bereich in [
    ((100, 102, 104, 105, 106, 107, 108), (4, 4, 4, 4)),
    ((101,), (3, 3, 4, 3)),
    ((103,), (3, 3, 3, 3)),
    ((109,), (4, 4, 2, 2)),
    ((200, 202, 204, 205, 206, 207, 208), (7, 7, 7, 7)),
    ((201,), (6, 6, 6, 6)),
    ((203,), (5, 5, 5, 5)),
    ((209,), (6, 6, 3, 3)),
]:
    for art in arten:
        BEREICHE[art] = bereich


def laeufe(art, pixel, spalten, reihen, bild):
    zeilen = bild.split()
    breite = spalten[1] - spalten[0] + 1
    hoehe = reihen[1] - reihen[0] + 1
    if len(zeilen) != hoehe or any(len(z) != breite for z in zeilen):
        sys.exit(f"kind {art}: bitmap is not {breite} x {hoehe}")
    anker = [(r, s) for r, z in enumerate(zeilen) for s, c in enumerate(z) if c in "Oo"]
    if anker != [(-reihen[0], -spalten[0])]:
        sys.exit(f"kind {art}: anchor not at column 0, row 0")
    if any(c not in "X.Oo" for z in zeilen for c in z):
        sys.exit(f"kind {art}: unknown character")
    ergebnis = []
    for r, z in enumerate(zeilen):
        s = 0
        while s < breite:
            if z[s] in "XO":
                a = s
                while s < breite and z[s] in "XO":
                    s += 1
                ergebnis.append((reihen[0] + r, spalten[0] + a, s - a))
            else:
                s += 1
    if sum(n for _, _, n in ergebnis) != pixel:
        sys.exit(f"kind {art}: {sum(n for _, _, n in ergebnis)} pixels, not {pixel}")
    return zeilen, ergebnis


def main():
    aus = []
    aus.append("// Generated by tools/symbol_tabelle.py from its bitmaps; edit those and")
    aus.append("// run it again.")
    aus.append("")
    aus.append('#include "draw/CQPixel_SymbolDaten.h"')
    aus.append("")
    aus.append("namespace {")
    aus.append("")
    aus.append("// row, first column, length; relative to the anchor")
    aus.append("constexpr CQSymbolLauf kLaeufe[] = {")
    bilder = []
    anzahl = 0
    for art, pixel, spalten, reihen, bild in SYMBOLE:
        zeilen, liste = laeufe(art, pixel, spalten, reihen, bild)
        aus.append(f"    // kind {art}")
        for z in zeilen:
            aus.append(f"    //   {z}")
        for dy, dx, n in liste:
            aus.append(f"    {{{dy}, {dx}, {n}}},")
        bilder.append((art, pixel, spalten, reihen, anzahl, len(liste)))
        anzahl += len(liste)
    aus.append("};")
    aus.append("")
    aus.append("// kind, pixels, columns, rows, anchor range, first run, runs")
    aus.append("constexpr CQSymbolBild kBilder[] = {")
    for art, pixel, spalten, reihen, erster, n in bilder:
        b = BEREICHE.get(art, (0, 0, 0, 0))
        aus.append(f"    {{{art}, {pixel}, {spalten[0]}, {spalten[1]}, {reihen[0]}, {reihen[1]}, "
                   f"{b[0]}, {b[1]}, {b[2]}, {b[3]}, &kLaeufe[{erster}], {n}}},")
    aus.append("};")
    aus.append("")
    aus.append("}  // namespace")
    aus.append("")
    aus.append("const CQSymbolBild* GibSymbolBild(int32_t art) {")
    aus.append("    // kinds 1..11, 100..109 and 200..209 lie in this order in kBilder")
    aus.append("    if (art >= 1 && art <= 11)")
    aus.append("        return &kBilder[art - 1];")
    aus.append("    if (art >= 100 && art <= 109)")
    aus.append("        return &kBilder[11 + (art - 100)];")
    aus.append("    if (art >= 200 && art <= 209)")
    aus.append("        return &kBilder[21 + (art - 200)];")
    aus.append("    return nullptr;")
    aus.append("}")
    arten = [s[0] for s in SYMBOLE]
    if arten != list(range(1, 12)) + list(range(100, 110)) + list(range(200, 210)):
        sys.exit("kinds out of order")
    with open("draw/CQPixel_SymbolDaten.cpp", "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(aus) + "\n")


if __name__ == "__main__":
    main()
