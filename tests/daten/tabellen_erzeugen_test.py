#!/usr/bin/env python3
"""The generator refuses data that breaks the tables' invariants, a
catalogue it cannot build, and derived cells that do not follow their rules.

Usage: tabellen_erzeugen_test.py GENERATOR DATA-FOLDER
"""
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "testdaten"))
import katalog  # noqa: E402

GENERATOR = DATA = None


def replace_line(path, start, new):
    lines = path.read_text(encoding="utf-8").split("\n")
    hits = [i for i, line in enumerate(lines) if line.startswith(start)]
    assert len(hits) == 1, (path, start)
    lines[hits[0]] = new
    path.write_text("\n".join(lines), encoding="utf-8")


def append_line(path, line):
    with open(path, "a", encoding="utf-8") as f:
        f.write(line + "\n")


def set_cells(path, column, rows, value):
    """Cell `column` of data rows `rows` (counted from 1) set to `value`."""
    lines = path.read_text(encoding="utf-8").split("\n")
    for r in rows:
        cells = lines[r].split(",")
        cells[column] = value
        lines[r] = ",".join(cells)
    path.write_text("\n".join(lines), encoding="utf-8")


# name, change to the copied data (None: none), part of the expected message
CASES = [
    # The invariants of every table, named by table, row and column.
    ("first column empty", lambda d: set_cells(d / "E.2.csv", 0, [2], "0"),
     "E.2 row 2, column HV50: the first column is empty"),
    ("gap inside a run", lambda d: set_cells(d / "B.4.csv", 2, [3], "0"),
     "B.4 row 3, column HRA: an empty cell inside the column's run"),
    ("falling cell", lambda d: set_cells(d / "B.4.csv", 1, [3], "570"),
     "B.4 row 3, column HB: 570 does not rise above 576 of row 2"),
    ("equal cells", lambda d: set_cells(d / "D.2.csv", 2, [5], "55.7"),
     "D.2 row 5, column HRC: 55.7 does not rise above 55.7 of row 4"),
    ("run of nine cells", lambda d: set_cells(d / "B.4.csv", 3, range(10, 16), "0"),
     "B.4 column HRC: 9 cells, at least 10 needed (rows 1 to 9)"),
    ("exponent", lambda d: set_cells(d / "B.4.csv", 3, [2], "544e-1"),
     "B.4 row 2, column HRC: '544e-1' is not a whole number or one with one decimal"),
    ("huge", lambda d: set_cells(d / "A.1.csv", 10, [3], "1e40"),
     "A.1 row 3, column MPa: '1e40' is not a whole number"),
    ("digit separator", lambda d: set_cells(d / "B.4.csv", 3, [2], "5_4.4"),
     "B.4 row 2, column HRC: '5_4.4' is not a whole number"),
    ("two decimals", lambda d: set_cells(d / "B.4.csv", 3, [2], "54.45"),
     "B.4 row 2, column HRC: '54.45' is not a whole number"),
    ("sign", lambda d: set_cells(d / "B.4.csv", 3, [2], "+54.4"),
     "B.4 row 2, column HRC: '+54.4' is not a whole number"),
    # The catalogue.
    ("default scale not in its table",
     lambda d: replace_line(d / "werkstoffe.csv", "Schnellarbeitsstahl,",
                            "Schnellarbeitsstahl,D.2,HV,HB,D.2"),
     "werkstoffe.csv: table D.2 has no output scale 'HB'"),
    ("material without caption", lambda d: replace_line(d / "werkstoffe.csv", "Hartmetall,",
                                                        ",E.2,HV50,HRA,E.2"),
     "werkstoffe.csv line 8: the material caption is empty"),
    ("table listed twice", lambda d: append_line(d / "werkstoffe.csv", "Noch einmal,A.1,HV,HB,A.1"),
     f"werkstoffe.csv line {len(katalog.KATALOG) + 2}: table A.1 listed twice"),
    ("table without its file", lambda d: append_line(d / "werkstoffe.csv", "Neu,X.9,HV,HB,X.9"),
     "X.9.csv"),
    ("derived E.2 cell off its curve", lambda d: replace_line(d / "E.2.csv", "860,", "860,83.6"),
     "E.2 HRA at 860: 83.6 does not follow the curve rule (83.7)"),
    ("the old straight-line value in B.2 HR15T",
     lambda d: replace_line(d / "B.2.csv", "270,",
                            "270,266,63.4,103.9,26.2,72,46.5,26.3,92.9,84.5,75.7,845"),
     "B.2 HR15T at 270: 92.9 does not follow the curve rule (93.0)"),
    # A printed cell corrected: the derived one beside it must follow.
    ("printed neighbour of a midpoint changed",
     lambda d: replace_line(d / "A.1.csv", "110,", "110,105,0,62.5,0,0,90.5,0,0,0,350"),
     "A.1 HRB at 105: 59.2 does not follow the midpoint rule (59.4)"),
    ("printed cell listed as derived", lambda d: append_line(d / "abgeleitet.csv",
                                                             "A.1,HRB,90,midpoint"),
     "A.1 HRB at 90: 48 does not follow the midpoint rule (46.5)"),
    ("a curve through two printed cells", lambda d: append_line(d / "abgeleitet.csv",
                                                                "E.2,HRA,1380,curve"),
     "a curve needs three printed cells in the column"),
    ("empty cell listed as derived", lambda d: append_line(d / "abgeleitet.csv",
                                                           "A.1,HRB,80,midpoint"),
     "A.1 HRB at 80: listed as derived but empty"),
    ("unknown scale", lambda d: append_line(d / "abgeleitet.csv", "D.2,HB,600,midpoint"),
     "table D.2 has no scale 'HB'"),
    ("row too short", lambda d: replace_line(d / "B.4.csv", "600,", "600,580,78.6"),
     "B.4.csv: row 3 has 3 cells, the header 7"),
]


class Generator(unittest.TestCase):
    def run_on(self, change):
        with tempfile.TemporaryDirectory() as tmp:
            data = pathlib.Path(tmp) / "iso18265"
            shutil.copytree(DATA, data)
            if change:
                change(data)
            out = pathlib.Path(tmp) / "quelltabellen.cpp"
            head = pathlib.Path(tmp) / "katalogdaten.h"
            r = subprocess.run([sys.executable, GENERATOR, str(data), str(out), str(head)],
                               capture_output=True, text=True)
            self.assertEqual(out.exists(), head.exists(), "both files or neither")
            return r, out.read_text(encoding="utf-8") if out.exists() else None, \
                head.read_text(encoding="utf-8") if head.exists() else None

    def test_repository_data(self):
        r, text, head = self.run_on(None)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertIn("    860.0f, 83.7f,\n", text)
        self.assertIn("AbgeleitetE_2", text)
        self.assertIn('" Hartmetall "sv, "Hartmetall"sv', text)
        self.assertIn(f"AnzahlWerkstoffe = {len(katalog.KATALOG)};", head)
        self.assertIn(f"MaxZeilen = {max(w['zeilen'] for w in katalog.KATALOG)};", head)
        self.assertIn(f"MaxSpalten = {max(len(w['skalen']) for w in katalog.KATALOG)};", head)

    def test_refused(self):
        for name, change, message in CASES:
            with self.subTest(name):
                r, text, _ = self.run_on(change)
                self.assertNotEqual(r.returncode, 0)
                self.assertIn(message, r.stderr)
                self.assertIsNone(text, "no file is written")


if __name__ == "__main__":
    GENERATOR, DATA = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=1)
