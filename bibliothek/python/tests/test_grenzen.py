"""The limits check: the lines and the CSV of morvalen-umwerten --grenzen."""

import math

import numpy as np
import pytest

import morvalen

# (table, limits' scale, lower, upper, measured scale, readings, separator)
FAELLE = [
    ("C.2", "HRC", "58", "62", "HV", ["652", "701", "744", "749"], ","),
    ("C.2", "HRC", "58", "-", "HV", ["640", "700"], "."),
    ("A.1", "HV", "-", "300", "HRC", ["20,5", "35"], ","),        # upper below the table's HRC
    ("A.1", "HV", "100", "900", "HV", ["500"], "."),              # taken over, not converted
    ("B.2", "HRC", "10", "45", "HV", [], "."),                    # no readings: limits only
    ("E.2", "HV50", "860", "1500", "HRA", ["84", "83.1"], "."),
]


@pytest.mark.parametrize("tabelle, skala, unten, oben, messung, werte, dezimal", FAELLE)
def test_wie_die_befehlszeile(umwerten_cli, tabelle, skala, unten, oben, messung, werte, dezimal):
    lauf = umwerten_cli("--dezimal", dezimal, "--grenzen", tabelle, skala, unten, oben,
                        messung, *werte)
    csv = umwerten_cli("--dezimal", dezimal, "--csv", "--grenzen", tabelle, skala, unten, oben,
                       messung, *werte)
    p = morvalen.grenzen_pruefen(tabelle, skala, None if unten == "-" else unten, oben, messung,
                                 werte, dezimal=dezimal)
    assert "\n".join(p.zeilen) + "\n" == lauf.stdout
    assert str(p) + "\n" == lauf.stdout
    assert p.csv == csv.stdout
    assert p.status == lauf.returncode
    assert p.in_ordnung == (lauf.returncode == 0)
    assert len(p.messungen) == len(werte)
    assert p.nicht_in_ordnung == sum(m.urteil == "nicht in Ordnung" for m in p.messungen)


def test_teile_der_antwort():
    p = morvalen.grenzen_pruefen("C.2", "HRC", 58, 62, "HV", np.array([652, 701, 744, 749]))
    assert (p.unten.art, p.unten.wert, p.unten.wert_text) == ("umgewertet", 648.0, "648")
    assert p.unten.ergebnis == "Umwertung ISO 18265 - 648 HV - C.2 - HRC"
    assert p.unten.herkunft.startswith("Herkunft: Tabelle C.2, Zeile 45")
    assert p.oben.wert == 740.0
    assert [m.verletzt for m in p.messungen] == [None, None, "oben", "oben"]
    assert (p.urteil, p.nicht_in_ordnung, p.status) == ("nicht in Ordnung", 2, 1)
    s = p.statistik
    assert (s.anzahl, s.mittelwert, s.kleinster, s.groesster, s.spannweite) == \
        (4, 711.5, 652.0, 749.0, 97.0)
    assert round(s.standardabweichung, 1) == 45.1
    offen = morvalen.grenzen_pruefen("C.2", "HRC", None, 62, "HV", [700])
    assert offen.unten.art == "offen" and math.isnan(offen.unten.wert)
    assert morvalen.grenzen_pruefen("C.2", "HRC", 58, 62, "HV", [700]).statistik.text
    assert math.isnan(morvalen.grenzen_pruefen("C.2", "HRC", 58, 62, "HV", [700])
                      .statistik.standardabweichung)
    assert morvalen.grenzen_pruefen("C.2", "HRC", 58, 62, "HV").statistik is None


@pytest.mark.parametrize("argumente, code", [
    (("X.9", "HRC", 58, 62, "HV", [700]), "tabelle"),
    (("C.2", "HRX", 58, 62, "HV", [700]), "skala_grenzen"),
    (("C.2", "HRC", 58, 62, "HVX", [700]), "skala_messung"),
    (("C.2", "HRC", None, None, "HV", [700]), "keine_grenze"),
    (("C.2", "HRC", "abc", 62, "HV", [700]), "grenze"),
    (("C.2", "HRC", 62, 58, "HV", [700]), "unten_ueber_oben"),
    (("C.2", "HRC", 58, 62, "HV", [700, "x"]), "messwert"),
    (("C.2", "HRC", 58, 62, "HV", [700, float("nan")]), "messwert"),
    (("C.2", "HRC", 58, 62, "HV", np.full(morvalen.MAX_MESSWERTE + 1, 700.0)), "anzahl"),
])
def test_fehler(umwerten_cli, argumente, code):
    with pytest.raises(morvalen.MorvalenFehler) as fehler:
        morvalen.grenzen_pruefen(*argumente)
    assert fehler.value.code == code
    if code not in ("anzahl", "messwert"):
        texte = ["-" if a is None else str(a) for a in argumente[:5]]
        lauf = umwerten_cli("--dezimal", ".", "--grenzen", *texte, *map(str, argumente[5]))
        assert fehler.value.satz in lauf.stderr
