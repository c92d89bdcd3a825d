"""The tables, as --tabelle prints them, and pandas as an option."""

import csv
import io
import subprocess
import sys

import numpy as np
import pytest

import morvalen


def test_tabellen_wie_befehlszeile(umwerten_cli):
    tabellen = morvalen.tabellen()
    assert [t.name for t in tabellen] == [morvalen.tabelle(t.name).name for t in tabellen]
    for t in tabellen:
        lauf = umwerten_cli("--dezimal", ".", "--tabelle", t.name)
        zeilen = list(csv.reader(io.StringIO(lauf.stdout), delimiter=";"))
        kopf, daten = zeilen[0], zeilen[1:]
        assert kopf[1:-1] == list(t.skalen)
        assert t.werte.shape == (len(daten), len(t.skalen)) == t.abgeleitet.shape
        for i, zeile in enumerate(daten):
            assert int(zeile[0]) == i + 1
            zellen = [float(z) if z else np.nan for z in zeile[1:-1]]
            assert np.array_equal(t.werte[i], zellen, equal_nan=True), (t.name, i)
            abgeleitet = set(zeile[-1].split())
            assert {s for s, a in zip(t.skalen, t.abgeleitet[i]) if a} == abgeleitet


def test_dataframe():
    pd = pytest.importorskip("pandas")
    df = morvalen.tabelle("B.2").als_dataframe()
    assert isinstance(df, pd.DataFrame)
    assert df.index.name == "Tabellenzeile" and df.index[0] == 1
    assert list(df.columns) == list(morvalen.tabelle("B.2").skalen)
    assert df.attrs["tabelle"] == "B.2"
    assert df.attrs["abgeleitet"].shape == df.shape
    r = morvalen.umwerten("B.2", "HRC", "HV", 45)
    for z in r.zeilen:
        assert df.loc[z.nummer, ["HRC", "HV"]].tolist() == [z.ein, z.aus]


def test_ohne_pandas():
    # pandas stays optional: without it everything but als_dataframe works.
    skript = (
        "import sys; sys.modules['pandas'] = None\n"
        "import morvalen\n"
        "print(morvalen.umwerten('B.2', 'HRC', 'HV', 45).text)\n"
        "print(morvalen.tabelle('B.2').werte.shape)\n"
        "try:\n"
        "    morvalen.tabelle('B.2').als_dataframe()\n"
        "except ImportError:\n"
        "    print('ImportError')\n"
    )
    lauf = subprocess.run([sys.executable, "-c", skript], capture_output=True, text=True,
                          check=True)
    zeilen = lauf.stdout.splitlines()
    assert zeilen[0] == "Umwertung ISO 18265 - 440 HV - B.2 - HRC"
    assert zeilen[2] == "ImportError"


def test_unbekannte_tabelle():
    with pytest.raises(morvalen.MorvalenFehler) as fehler:
        morvalen.tabelle("X.9")
    assert fehler.value.code == "tabelle" and "X.9" in fehler.value.satz
