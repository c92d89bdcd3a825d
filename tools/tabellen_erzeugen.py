#!/usr/bin/env python3
"""Writes the compiled-in tables (quelltabellen.cpp) from data/iso18265.

Usage: tools/tabellen_erzeugen.py DATA-FOLDER OUTPUT-FILE

The build runs this on every change of a CSV file, so the program always
carries what the CSV files say. Every value is written as printed (whole or
one decimal) with an f suffix, so the compiler stores the nearest single.

abgeleitet.csv lists the cells that no copy of the standard prints. Each is
checked against its rule before anything is written, so a corrected cell
that no longer follows its rule (or one that was printed after all and is
still listed) stops the build instead of being marked wrongly:

  midpoint  the mean of the printed cells in the rows above and below
  curve     y = a + b/sqrt(x) + c/x, least squares through the column's
            printed cells (x the first column)

both rounded to one decimal with ties to even.
"""
import csv
import math
import pathlib
import sys
from fractions import Fraction

ORDER = ["A.1", "B.3", "B.2", "B.4", "C.2", "D.2", "E.2"]


class DataError(Exception):
    pass


def cname(prefix, ident):
    return prefix + ident.replace(".", "_")


def read_table(folder, ident):
    path = folder / f"{ident}.csv"
    with open(path, newline="", encoding="utf-8") as f:
        rows = [r for r in csv.reader(f)]
    header, data = rows[0], rows[1:]
    texts = []
    for n, r in enumerate(data, 1):
        if len(r) != len(header):
            raise DataError(f"{path.name}: row {n} has {len(r)} cells, the header {len(header)}")
        row = []
        for v in r:
            v = v.strip()
            try:
                Fraction(v)
            except ValueError:
                raise DataError(f"{path.name}: row {n}: {v!r} is not a number") from None
            row.append(v)
        texts.append(row)
    return header, texts


def read_derived(folder, tables):
    """{ident: {(row index from 0, column): rule}}"""
    path = folder / "abgeleitet.csv"
    derived = {ident: {} for ident in ORDER}
    with open(path, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))
    if rows[0] != ["table", "scale", "hv", "rule"]:
        raise DataError(f"{path.name}: header must be table,scale,hv,rule")
    for n, r in enumerate(rows[1:], 2):
        where = f"{path.name} line {n}"
        if len(r) != 4:
            raise DataError(f"{where}: four fields expected")
        ident, scale, hv, rule = (v.strip() for v in r)
        if ident not in tables:
            raise DataError(f"{where}: unknown table {ident!r}")
        header, texts = tables[ident]
        if scale not in header[1:]:
            raise DataError(f"{where}: table {ident} has no scale {scale!r}")
        rows_at = [i for i, row in enumerate(texts) if Fraction(row[0]) == Fraction(hv)]
        if not rows_at:
            raise DataError(f"{where}: table {ident} has no row at {hv}")
        if rule not in ("midpoint", "curve"):
            raise DataError(f"{where}: unknown rule {rule!r}")
        key = (rows_at[0], header.index(scale))
        if key in derived[ident]:
            raise DataError(f"{where}: listed twice")
        derived[ident][key] = rule
    return derived


def solve3(m, v):
    """Gaussian elimination with partial pivoting on a 3 x 3 system."""
    a = [row[:] + [v[i]] for i, row in enumerate(m)]
    for c in range(3):
        p = max(range(c, 3), key=lambda r: abs(a[r][c]))
        a[c], a[p] = a[p], a[c]
        for r in range(c + 1, 3):
            f = a[r][c] / a[c][c]
            for k in range(c, 4):
                a[r][k] -= f * a[c][k]
    x = [0.0] * 3
    for r in (2, 1, 0):
        x[r] = (a[r][3] - sum(a[r][k] * x[k] for k in range(r + 1, 3))) / a[r][r]
    return x


def curve(points):
    # x in thousands keeps the three basis functions of similar size.
    def basis(x):
        x = x / 1000.0
        return [1.0, 1.0 / math.sqrt(x), 1.0 / x]

    m = [[0.0] * 3 for _ in range(3)]
    v = [0.0] * 3
    for x, y in points:
        b = basis(x)
        for i in range(3):
            v[i] += b[i] * y
            for j in range(3):
                m[i][j] += b[i] * b[j]
    coef = solve3(m, v)
    return lambda x: sum(c * b for c, b in zip(coef, basis(x)))


def check_derived(ident, header, texts, derived):
    value = [[Fraction(v) for v in row] for row in texts]
    for (r, c), rule in sorted(derived.items()):
        where = f"{ident} {header[c]} at {texts[r][0]}"
        if value[r][c] == 0:
            raise DataError(f"{where}: listed as derived but empty")
        if rule == "midpoint":
            if r == 0 or r + 1 == len(texts):
                raise DataError(f"{where}: a midpoint needs a row above and below")
            above, below = value[r - 1][c], value[r + 1][c]
            if 0 in (above, below) or (r - 1, c) in derived or (r + 1, c) in derived:
                raise DataError(f"{where}: a midpoint needs printed cells above and below")
            expected = round((above + below) / 2, 1)
        else:
            printed = [(float(value[i][0]), float(value[i][c])) for i in range(len(texts))
                       if value[i][c] != 0 and (i, c) not in derived]
            if len(printed) < 3:
                raise DataError(f"{where}: a curve needs three printed cells in the column")
            expected = Fraction(round(curve(printed)(float(value[r][0])), 1)).limit_denominator(10)
        if value[r][c] != expected:
            raise DataError(f"{where}: {texts[r][c]} does not follow the {rule} rule "
                            f"({float(expected):.1f})")


def generate(folder):
    tables = {ident: read_table(folder, ident) for ident in ORDER}
    derived = read_derived(folder, tables)
    out = [
        "// Generated by tools/tabellen_erzeugen.py from data/iso18265; do not edit.",
        "// 0 marks an empty cell; bit c of a row's mark is set where the cell of",
        "// column c is derived, not printed.",
        '#include "quelltabellen.h"',
        "",
        "namespace morvalen {",
        "",
        "// clang-format off",
    ]
    for ident in ORDER:
        header, texts = tables[ident]
        check_derived(ident, header, texts, derived[ident])
        rows, cols = len(texts), len(header)
        out.append("")
        out.append(f"// {ident}: {rows} rows, {cols} columns: {', '.join(header)}")
        out.append(f"const std::array<float, {rows} * {cols}> {cname('Tabelle', ident)} = {{")
        for row in texts:
            out.append("    " + ", ".join((v if "." in v else v + ".0") + "f" for v in row) + ",")
        out.append("};")
        marks = [0] * rows
        for (r, c) in derived[ident]:
            marks[r] |= 1 << c
        out.append(f"const std::array<std::uint16_t, {rows}> {cname('Abgeleitet', ident)} = {{")
        for i in range(0, rows, 10):
            out.append("    " + ", ".join(f"0x{m:03x}" for m in marks[i:i + 10]) + ",")
        out.append("};")
    out.append("// clang-format on")
    out.append("")
    out.append("}  // namespace morvalen")
    return "\n".join(out) + "\n"


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.split("\n\n")[1])
    folder, target = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    try:
        text = generate(folder)
    except (DataError, OSError) as e:
        sys.exit(f"tabellen_erzeugen: {e}")
    # Written whole or not at all: a failed run leaves no half file behind.
    tmp = target.with_name(target.name + ".neu")
    tmp.write_text(text, encoding="utf-8")
    tmp.replace(target)


if __name__ == "__main__":
    main()
