"""What the Python and browser tests expect of the catalogue, read from
data/iso18265 and not from the program: a table added by its CSV file and
its catalogue line changes these expectations with it.

    import sys, pathlib
    sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[N] / "tests" / "testdaten"))
    import katalog
"""
import csv
import pathlib

ORDNER = pathlib.Path(__file__).resolve().parents[2] / "data" / "iso18265"


def _lies(pfad):
    with open(pfad, newline="", encoding="utf-8") as f:
        return [zeile for zeile in csv.reader(f) if zeile]


def _katalog():
    zeilen = _lies(ORDNER / "werkstoffe.csv")
    katalog = []
    for werkstoff, tabelle, ein, aus, tabelle2013 in zeilen[1:]:
        kopf, *daten = _lies(ORDNER / f"{tabelle}.csv")
        katalog.append({"werkstoff": werkstoff, "tabelle": tabelle, "ein": ein, "aus": aus,
                        "tabelle2013": tabelle2013, "skalen": kopf, "zeilen": len(daten)})
    return katalog


# werkstoffe.csv in the order of its lines: one dict per material.
KATALOG = _katalog()
# The tables in the order of the material items.
TABELLEN = [w["tabelle"] for w in KATALOG]


def aufzaehlung(namen):
    """A German list: "A.1, B.2 und E.2"."""
    namen = list(namen)
    return namen[0] if len(namen) == 1 else ", ".join(namen[:-1]) + " und " + namen[-1]


# The table names sorted, as the sentence about an unknown table lists them.
BEKANNTE_TABELLEN = aufzaehlung(sorted(TABELLEN))
