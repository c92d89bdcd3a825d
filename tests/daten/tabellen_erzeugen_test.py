#!/usr/bin/env python3
"""The generator refuses data whose derived cells do not follow their rules.

Usage: tabellen_erzeugen_test.py GENERATOR DATA-FOLDER
"""
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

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


# name, change to the copied data (None: none), part of the expected message
CASES = [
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
            r = subprocess.run([sys.executable, GENERATOR, str(data), str(out)],
                               capture_output=True, text=True)
            return r, out.read_text(encoding="utf-8") if out.exists() else None

    def test_repository_data(self):
        r, text = self.run_on(None)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertIn("    860.0f, 83.7f,\n", text)
        self.assertIn("AbgeleitetE_2", text)

    def test_refused(self):
        for name, change, message in CASES:
            with self.subTest(name):
                r, text = self.run_on(change)
                self.assertNotEqual(r.returncode, 0)
                self.assertIn(message, r.stderr)
                self.assertIsNone(text, "no file is written")


if __name__ == "__main__":
    GENERATOR, DATA = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=1)
