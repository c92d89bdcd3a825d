#!/usr/bin/env python3
"""Writes the compiled-in catalogue and tables from data/iso18265.

Usage: tools/tabellen_erzeugen.py DATA-FOLDER OUTPUT-CPP OUTPUT-HEADER

The build runs this on every change of a CSV file, so the program always
carries what the CSV files say. werkstoffe.csv is the catalogue: one line
per material item, in the order of the material radio group, with its
caption, its table, the scales selected at start and the table's number
in the 2013 edition; each table's CSV
header gives its scale names. The header file carries the counts that
sizes depend on (materials, largest rows and columns); the C++ file the
catalogue and every table. Every value is written as printed (whole or one
decimal) with an f suffix, so the compiler stores the nearest single.

Each table is checked before anything is written, and a fault stops the
build with a message naming the table, the row and the column: the first
column is filled in every row, each column's filled cells form one
unbroken run that rises strictly and holds at least ten cells, and every
cell is a whole number or one with one decimal (at most five digits before
the point; no sign, exponent or digit separator).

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
import re
import sys
from fractions import Fraction

CATALOGUE = "werkstoffe.csv"
CATALOGUE_HEADER = ["werkstoff", "tabelle", "ein", "aus", "tabelle2013"]
NUMBER = re.compile(r"[0-9]{1,5}(\.[0-9])?")
TABLE_NAME = re.compile(r"[A-Z]\.[0-9]{1,2}")
SCALE_NAME = re.compile(r"[A-Za-z][A-Za-z0-9]{0,7}")
MIN_RUN = 10
# A row's marks of derived cells are 16 bits wide.
MAX_COLUMNS = 16


class DataError(Exception):
    pass


def cname(prefix, ident):
    return prefix + ident.replace(".", "_")


def read_csv(path):
    with open(path, newline="", encoding="utf-8") as f:
        return [r for r in csv.reader(f)]


def read_catalogue(folder):
    """[(caption, table, input scale, output scale, 2013 number)] in the items' order."""
    path = folder / CATALOGUE
    rows = read_csv(path)
    if not rows or rows[0] != CATALOGUE_HEADER:
        raise DataError(f"{path.name}: header must be {','.join(CATALOGUE_HEADER)}")
    entries = []
    for n, r in enumerate(rows[1:], 2):
        where = f"{path.name} line {n}"
        if len(r) != len(CATALOGUE_HEADER):
            raise DataError(f"{where}: {len(CATALOGUE_HEADER)} fields expected")
        caption, ident, ein, aus, ident2013 = (v.strip() for v in r)
        if not caption or any(ord(c) < 32 for c in caption):
            raise DataError(f"{where}: the material caption is empty or holds a control character")
        if not TABLE_NAME.fullmatch(ident):
            raise DataError(f"{where}: {ident!r} is no table name such as A.1")
        if ident in (e[1] for e in entries):
            raise DataError(f"{where}: table {ident} listed twice")
        if not TABLE_NAME.fullmatch(ident2013):
            raise DataError(f"{where}: {ident2013!r} is no 2013 table number such as B.1")
        entries.append((caption, ident, ein, aus, ident2013))
    if not entries:
        raise DataError(f"{path.name}: no material")
    return entries


def read_table(folder, ident):
    path = folder / f"{ident}.csv"
    rows = read_csv(path)
    if not rows:
        raise DataError(f"{path.name}: empty")
    header, data = [v.strip() for v in rows[0]], rows[1:]
    for c, name in enumerate(header, 1):
        if not SCALE_NAME.fullmatch(name):
            raise DataError(f"{ident} column {c}: {name!r} is no scale name")
    if len(set(header)) != len(header):
        raise DataError(f"{ident}: a scale is named twice in the header")
    if not 2 <= len(header) <= MAX_COLUMNS:
        raise DataError(f"{ident}: {len(header)} columns, 2 to {MAX_COLUMNS} allowed")
    texts = []
    for n, r in enumerate(data, 1):
        if len(r) != len(header):
            raise DataError(f"{path.name}: row {n} has {len(r)} cells, the header {len(header)}")
        row = []
        for c, v in enumerate(r):
            v = v.strip()
            if not NUMBER.fullmatch(v):
                raise DataError(f"{ident} row {n}, column {header[c]}: {v!r} is not a whole "
                                "number or one with one decimal")
            row.append(v)
        texts.append(row)
    check_runs(ident, header, texts)
    return header, texts


def check_runs(ident, header, texts):
    """The lookup's invariants; rows are named as the program counts them, from 1."""
    if len(texts) < MIN_RUN:
        raise DataError(f"{ident}: {len(texts)} rows, at least {MIN_RUN} needed")
    value = [[Fraction(v) for v in row] for row in texts]
    for n, row in enumerate(value, 1):
        if row[0] == 0:
            raise DataError(f"{ident} row {n}, column {header[0]}: the first column is empty")
    for c, name in enumerate(header):
        filled = [r for r in range(len(value)) if value[r][c] != 0]
        if not filled:
            raise DataError(f"{ident} column {name}: no value")
        for r in range(filled[0], filled[-1] + 1):
            if value[r][c] == 0:
                raise DataError(f"{ident} row {r + 1}, column {name}: an empty cell "
                                "inside the column's run")
            if r > filled[0] and value[r][c] <= value[r - 1][c]:
                raise DataError(f"{ident} row {r + 1}, column {name}: {texts[r][c]} does not "
                                f"rise above {texts[r - 1][c]} of row {r}")
        if len(filled) < MIN_RUN:
            raise DataError(f"{ident} column {name}: {len(filled)} cells, at least {MIN_RUN} "
                            f"needed (rows {filled[0] + 1} to {filled[-1] + 1})")


def read_derived(folder, tables):
    """{ident: {(row index from 0, column): rule}}"""
    path = folder / "abgeleitet.csv"
    derived = {ident: {} for ident in tables}
    rows = read_csv(path)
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


def cpp_string(text):
    """A C++ string_view literal; the source is UTF-8, as every text."""
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"sv'


def marks(rows, cells):
    out = [0] * rows
    for (r, c) in cells:
        out[r] |= 1 << c
    return out


def mark_array(name, values):
    lines = [f"constexpr std::array<std::uint16_t, {len(values)}> {name} = {{"]
    for i in range(0, len(values), 10):
        lines.append("    " + ", ".join(f"0x{m:03x}" for m in values[i:i + 10]) + ",")
    lines.append("};")
    return lines


def generate(folder):
    """(C++ file, header file) as texts."""
    catalogue = read_catalogue(folder)
    tables = {ident: read_table(folder, ident) for _, ident, _, _, _ in catalogue}
    derived = read_derived(folder, tables)
    for caption, ident, ein, aus, ident2013 in catalogue:
        header = tables[ident][0]
        for role, scale in (("input", ein), ("output", aus)):
            if scale not in header:
                raise DataError(f"{CATALOGUE}: table {ident} has no {role} scale {scale!r}")
    out = [
        "// Generated by tools/tabellen_erzeugen.py from data/iso18265; do not edit.",
        "// 0 marks an empty cell; bit c of a row's mark is set where the cell of",
        "// column c is derived, not printed, and in the curve mark where its rule",
        "// is the curve.",
        '#include "tabellen/werkstoffkatalog.h"',
        "",
        "namespace morvalen {",
        "namespace {",
        "",
        "using namespace std::string_view_literals;",
        "",
        "// clang-format off",
    ]
    for _, ident, _, _, _ in catalogue:
        header, texts = tables[ident]
        check_derived(ident, header, texts, derived[ident])
        rows, cols = len(texts), len(header)
        out.append("")
        out.append(f"// {ident}: {rows} rows, {cols} columns: {', '.join(header)}")
        out.append(f"constexpr std::array<float, {rows} * {cols}> {cname('Tabelle', ident)} = {{")
        for row in texts:
            out.append("    " + ", ".join((v if "." in v else v + ".0") + "f" for v in row) + ",")
        out.append("};")
        cells = derived[ident]
        out += mark_array(cname("Abgeleitet", ident), marks(rows, cells))
        out += mark_array(cname("Kurve", ident),
                          marks(rows, [k for k, rule in cells.items() if rule == "curve"]))
        out.append(f"constexpr std::array {cname('Skalen', ident)}{{"
                   + ", ".join(cpp_string(h) for h in header) + "};")
    out.append("// clang-format on")
    out.append("")
    out.append("}  // namespace")
    out.append("")
    out.append("const std::array<Werkstoffeintrag, AnzahlWerkstoffe> Werkstoffkatalog{{")
    for caption, ident, ein, aus, ident2013 in catalogue:
        header, texts = tables[ident]
        quelle = (f"{{{cname('Tabelle', ident)}, {len(texts)}, {len(header)}, "
                  f"{cname('Abgeleitet', ident)}, {cname('Kurve', ident)}}}")
        out.append(f"    {{{cpp_string(ident)}, {quelle}, {cname('Skalen', ident)}, "
                   f"{header.index(ein)}, {header.index(aus)},")
        out.append(f"     {cpp_string(' ' + caption + ' ')}, {cpp_string(caption)}, "
                   f"{cpp_string(ident2013)}}},")
    out.append("}};")
    out.append("")
    out.append("}  // namespace morvalen")

    largest_rows = max(len(t[1]) for t in tables.values())
    largest_cols = max(len(t[0]) for t in tables.values())
    head = [
        "#pragma once",
        "// Generated by tools/tabellen_erzeugen.py from data/iso18265; do not edit.",
        "// The counts of the catalogue (data/iso18265/werkstoffe.csv) and its tables.",
        "",
        "namespace morvalen {",
        "",
        f"inline constexpr int AnzahlWerkstoffe = {len(catalogue)};",
        f"inline constexpr int MaxZeilen = {largest_rows};  // rows of the largest table",
        f"inline constexpr int MaxSpalten = {largest_cols};  // columns of the widest table",
        "",
        "}  // namespace morvalen",
    ]
    return "\n".join(out) + "\n", "\n".join(head) + "\n"


def write_whole(target, text):
    # Written whole or not at all: a failed run leaves no half file behind.
    # An unchanged file is left alone, so that nothing including it rebuilds.
    if target.exists() and target.read_text(encoding="utf-8") == text:
        return
    tmp = target.with_name(target.name + ".neu")
    tmp.write_text(text, encoding="utf-8")
    tmp.replace(target)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__.split("\n\n")[1])
    folder = pathlib.Path(sys.argv[1])
    source, header = pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    try:
        text, head = generate(folder)
    except (DataError, OSError) as e:
        sys.exit(f"tabellen_erzeugen: {e}")
    write_whole(header, head)
    write_whole(source, text)


if __name__ == "__main__":
    main()
