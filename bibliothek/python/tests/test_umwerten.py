"""One conversion: the same answer as morvalen-umwerten, and its errors."""

import math
import pickle

import numpy as np
import pytest

import morvalen

# (table, in, out, readings, separator): each against the command line.
FAELLE = [
    ("B.2", "HRC", "HV", ("45",), ","),
    ("B.2", "HRC", "HV", ("44", "46", "-5"), ","),
    ("B.2", "HRC", "HV", ("10", "28"), ","),         # Näherungswert
    ("A.1", "HV", "HRC", ("640,5",), ","),
    ("A.1", "HV", "HRC", ("70",), ","),              # below the table: a sentence
    ("A.1", "HV", "HRC", ("0",), "."),               # no reading: a sentence
    ("A.1", "HV", "HV", ("300",), "."),              # the same scale
    ("E.2", "HV50", "HRA", ("860",), "."),           # derived cells
    ("C.2", "HRC", "HV", ("58", "1e1", " 62 "), "."),
    ("D.2", "HV", "HRC", ("1.5E2",), "."),
]


@pytest.mark.parametrize("tabelle, ein, aus, werte, dezimal", FAELLE)
def test_wie_die_befehlszeile(umwerten_cli, tabelle, ein, aus, werte, dezimal):
    lauf = umwerten_cli("--dezimal", dezimal, "--herkunft", tabelle, ein, aus, *werte)
    zeilen = lauf.stdout.splitlines()
    r = morvalen.umwerten(tabelle, ein, aus, *werte, dezimal=dezimal)
    assert r.text == zeilen[0]
    assert str(r) == zeilen[0]
    assert r.ist_ergebnis == (lauf.returncode == 0)
    assert r.herkunft == (zeilen[1] if len(zeilen) > 1 else "")
    if r.ist_ergebnis:
        assert r.wert_text in r.text
        assert r.wert == float(r.wert_text.replace(dezimal, "."))
        assert r.naeherungswert == r.text.startswith("Näherungswert")
        assert r.zeilen[1].nummer == r.zeilen[0].nummer + 1
    else:
        assert math.isnan(r.wert) and r.zeilen == () and not r.naeherungswert


def test_zahlen_wie_ihr_text(umwerten_cli):
    # A float is the reading its shortest text is: 45.3 is "45.3", not the
    # single next to it; a float32 is exactly its single.
    assert morvalen.umwerten("B.2", "HRC", "HV", 45.3).text == \
        umwerten_cli("--dezimal", ".", "B.2", "HRC", "HV", "45.3").stdout.strip()
    assert morvalen.umwerten("B.2", "HRC", "HV", 45.3, dezimal=",").text == \
        morvalen.umwerten("B.2", "HRC", "HV", "45,3", dezimal=",").text
    assert morvalen.umwerten("A.1", "HV", "HRC", np.float32(640.5), np.int64(640)).text == \
        morvalen.umwerten("A.1", "HV", "HRC", "640.5", "640").text
    r = morvalen.umwerten("B.2", "HRC", "HV", 45)
    assert (r.text, r.wert, r.wert_text) == ("Umwertung ISO 18265 - 440 HV - B.2 - HRC", 440.0, "440")
    # One decimal below 100 comes back as the decimal, not as a single.
    assert morvalen.umwerten("A.1", "HV", "HRC", 640).wert == 57.3


def test_zeilen_sind_die_der_tabelle():
    r = morvalen.umwerten("B.2", "HRC", "HV", 45)
    df = morvalen.tabelle("B.2").als_dataframe()
    for z in r.zeilen:
        assert (df.loc[z.nummer, "HRC"], df.loc[z.nummer, "HV"]) == (z.ein, z.aus)
    e2 = morvalen.umwerten("E.2", "HV50", "HRA", 860)
    assert e2.abgeleitet and any(z.aus_abgeleitet for z in e2.zeilen)


FEHLER = [
    (("X.9", "HRC", "HV", 45), {}, "tabelle"),
    (("B.2", "HRX", "HV", 45), {}, "skala_ein"),
    (("B.2", "HRC", "HVX", 45), {}, "skala_aus"),
    (("B.2", "HRC", "HV", "45,5"), {}, "messwert"),
    (("B.2", "HRC", "HV", "abc"), {}, "messwert"),
    (("B.2", "HRC", "HV", 1e39), {}, "messwert"),
    (("B.2", "HRC", "HV", 10**400), {}, "messwert"),
    (("B.2", "HRC", "HV", float("nan")), {}, "messwert"),
    (("B.2", "HRC", "HV", float("inf")), {}, "messwert"),
    (("B.2", "HRC", "HV", True), {}, "messwert"),
    (("B.2", "HRC", "HV", 3e38, 3e38), {}, "ueberlauf"),
    (("B.2", "HRC", "HV"), {}, "anzahl"),
    (("B.2", "HRC", "HV", 1, 2, 3, 4), {}, "anzahl"),
    (("B.2", "HRC", "HV", 45), {"dezimal": ""}, "dezimal"),
    (("B.2", "HRC", "HV", 45), {"dezimal": ",,"}, "dezimal"),
    (("B.2", "HRC", "HV", 45), {"dezimal": "5"}, "dezimal"),
]


@pytest.mark.parametrize("argumente, optionen, code", FEHLER)
def test_fehler_mit_satz_und_code(argumente, optionen, code):
    with pytest.raises(morvalen.MorvalenFehler) as fehler:
        morvalen.umwerten(*argumente, **optionen)
    assert fehler.value.code == code
    assert str(fehler.value) == fehler.value.satz and fehler.value.satz
    assert isinstance(fehler.value, ValueError)


@pytest.mark.parametrize("argumente", [
    ("X.9", "HRC", "HV", "45"),
    ("B.2", "HRC", "HVX", "45"),
    ("B.2", "HRC", "HV", "abc"),
])
def test_fehlersatz_ist_der_der_befehlszeile(umwerten_cli, argumente):
    lauf = umwerten_cli("--dezimal", ".", *argumente)
    with pytest.raises(morvalen.MorvalenFehler) as fehler:
        morvalen.umwerten(*argumente)
    assert fehler.value.satz in lauf.stderr


def test_fehler_reist_zwischen_prozessen():
    fehler = morvalen.MorvalenFehler("Satz", "tabelle")
    zurueck = pickle.loads(pickle.dumps(fehler))
    assert (zurueck.satz, zurueck.code, str(zurueck)) == ("Satz", "tabelle", "Satz")
