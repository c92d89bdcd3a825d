"""Many readings at once: each as the batch form converts its line."""

import math
import threading
import time

import numpy as np
import pytest

import morvalen


def _raster(tabelle: morvalen.Tabelle, spalte: int) -> np.ndarray:
    # Every cell of the column, the midpoints between them, and values
    # before, after and far outside the column's run, 0 and below.
    zellen = tabelle.werte[:, spalte]
    zellen = zellen[~np.isnan(zellen)]
    mitten = (zellen[1:] + zellen[:-1]) / 2
    aussen = [zellen[0] * 0.5, zellen[0] - 0.1, zellen[-1] + 0.1, zellen[-1] * 1.5, 0.0, -5.0]
    return np.round(np.concatenate([zellen, mitten, aussen]), 2)


def _faelle():
    for tabelle in morvalen.tabellen():
        for i, ein in enumerate(tabelle.skalen):
            for aus in tabelle.skalen:
                yield tabelle, i, ein, aus


def test_jede_tabelle_und_skala_wie_csv(umwerten_csv):
    faelle = list(_faelle())
    zeilen, erwartet = [], []
    for tabelle, i, ein, aus in faelle:
        werte = _raster(tabelle, i)
        erwartet.append((tabelle.name, ein, aus, werte))
        zeilen += [f"{tabelle.name};{ein};{aus};{w!r}" for w in werte]
    csv = iter(umwerten_csv(zeilen))
    verglichen = 0
    for name, ein, aus, werte in erwartet:
        r = morvalen.umwerten_array(name, ein, aus, werte)
        for k in range(len(werte)):
            zeile = next(csv)
            text = zeile["Ergebniswert"]
            if text:
                assert r.art[k] == morvalen.Reihenart.ERGEBNISZEILE
                assert r.wert[k] == float(text), (name, ein, aus, werte[k])
                assert r.naeherungswert[k] == (zeile["Näherungswert"] == "ja")
                assert r.zeilen[k].tolist() == [int(zeile["Tabellenzeile 1"]),
                                                int(zeile["Tabellenzeile 2"])]
                verglichen += 1
            else:
                assert r.art[k] == morvalen.Reihenart.MELDUNG, (name, ein, aus, werte[k], zeile)
                assert math.isnan(r.wert[k]) and not r.naeherungswert[k]
                assert r.zeilen[k].tolist() == [0, 0]
    assert next(csv, None) is None
    assert verglichen > 10000  # the grid reaches into every table, not only its sentences


def test_nicht_gemittelt_und_wie_einzeln():
    werte = [45, 10, 80, 44, 46]
    r = morvalen.umwerten_array("B.2", "HRC", "HV", werte)
    for k, w in enumerate(werte):
        einzeln = morvalen.umwerten("B.2", "HRC", "HV", w)
        assert (r.wert[k] == einzeln.wert) or (math.isnan(r.wert[k]) and math.isnan(einzeln.wert))
        assert r.naeherungswert[k] == einzeln.naeherungswert
    assert r.wert[0] == 440.0 and r.wert[3] != r.wert[4]


def test_werte_die_kein_feld_nimmt():
    werte = np.array([np.nan, np.inf, -np.inf, 1e39, -1e39, 1e-50, 3.4e38, 45.0])
    r = morvalen.umwerten_array("B.2", "HRC", "HV", werte)
    assert r.art.tolist() == [2, 2, 2, 2, 2, 1, 1, 0]
    assert np.isnan(r.wert[:7]).all() and r.wert[7] == 440.0


def test_form_und_typen_der_eingabe():
    werte = np.array([[45, 10], [80, 58]], dtype=np.float32)
    r = morvalen.umwerten_array("B.2", "HRC", "HV", werte)
    assert r.wert.shape == (2, 2) and r.naeherungswert.shape == (2, 2)
    assert r.art.shape == (2, 2) and r.zeilen.shape == (2, 2, 2)
    assert r.wert.dtype == np.float64 and r.naeherungswert.dtype == np.bool_
    assert r.wert[0, 0] == 440.0
    # Not contiguous, integers, a list, a scalar, nothing.
    voll = np.arange(20.0, 60.0)
    assert np.array_equal(morvalen.umwerten_array("B.2", "HRC", "HV", voll[::3]).wert,
                          morvalen.umwerten_array("B.2", "HRC", "HV", voll)[0][::3],
                          equal_nan=True)
    assert morvalen.umwerten_array("B.2", "HRC", "HV", np.array([45], np.int16)).wert[0] == 440
    assert morvalen.umwerten_array("B.2", "HRC", "HV", 45).wert.shape == ()
    assert morvalen.umwerten_array("B.2", "HRC", "HV", []).wert.shape == (0,)
    # A float32 reading is exactly its single, as its shortest text is.
    f = np.float32(45.3)
    assert morvalen.umwerten_array("B.2", "HRC", "HV", [f]).wert[0] == \
        morvalen.umwerten("B.2", "HRC", "HV", f).wert


def test_dezimal_aendert_nur_die_texte():
    werte = np.linspace(20, 70, 501)
    punkt = morvalen.umwerten_array("A.1", "HRC", "HRA", werte)
    komma = morvalen.umwerten_array("A.1", "HRC", "HRA", werte, dezimal=",")
    assert np.array_equal(punkt.wert, komma.wert, equal_nan=True)


@pytest.mark.parametrize("werte, code", [
    (np.array(["45", "46"]), "reihe"),
    (["45,5"], "reihe"),
    (np.array([True, False]), "reihe"),
    (np.array([1 + 2j]), "reihe"),
])
def test_keine_zahlen(werte, code):
    with pytest.raises(morvalen.MorvalenFehler) as fehler:
        morvalen.umwerten_array("B.2", "HRC", "HV", werte)
    assert fehler.value.code == code and fehler.value.satz


@pytest.mark.parametrize("argumente, optionen, code", [
    (("X.9", "HRC", "HV"), {}, "tabelle"),
    (("B.2", "HRC", "HVX"), {}, "skala_aus"),
    (("B.2", "HRC", "HV"), {"dezimal": ";;"}, "dezimal"),
])
def test_fehler_der_wahl(argumente, optionen, code):
    with pytest.raises(morvalen.MorvalenFehler) as fehler:
        morvalen.umwerten_array(*argumente, [45.0], **optionen)
    assert fehler.value.code == code


def test_threads_nebeneinander_gleich():
    # Eight threads on the same and on different tables at once give what
    # one thread gives: the engine keeps no state between values.
    rng = np.random.default_rng(7)
    auftraege = [("B.2", "HRC", "HV"), ("A.1", "HV", "HRC"), ("E.2", "HV50", "HRA"),
                 ("C.2", "HRC", "HV")] * 2
    werte = [rng.uniform(0, 2000, 200_000) for _ in auftraege]
    erwartet = [morvalen.umwerten_array(*a, w).wert for a, w in zip(auftraege, werte)]
    ergebnisse = [None] * len(auftraege)

    def lauf(i):
        for _ in range(3):
            ergebnisse[i] = morvalen.umwerten_array(*auftraege[i], werte[i]).wert

    threads = [threading.Thread(target=lauf, args=(i,)) for i in range(len(auftraege))]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    for e, r in zip(erwartet, ergebnisse):
        assert np.array_equal(e, r, equal_nan=True)


def test_gil_frei_waehrend_der_umwertung():
    # While one thread converts a long array, another runs Python code in
    # the middle of that call: it could not, were the GIL held throughout
    # (then it would run only at the call's ends, for a switch interval).
    werte = np.random.default_rng(1).uniform(20, 70, 5_000_000)
    zeiten = {}
    fertig = threading.Event()

    def umwerten():
        zeiten["anfang"] = time.perf_counter()
        morvalen.umwerten_array("B.2", "HRC", "HV", werte)
        zeiten["ende"] = time.perf_counter()
        fertig.set()

    t = threading.Thread(target=umwerten)
    schritte = []
    t.start()
    while not fertig.is_set():
        schritte.append(time.perf_counter())
        time.sleep(0.001)
    t.join()
    dauer = zeiten["ende"] - zeiten["anfang"]
    mitte = [s for s in schritte
             if zeiten["anfang"] + 0.4 * dauer <= s <= zeiten["anfang"] + 0.6 * dauer]
    assert mitte, (dauer, len(schritte))
