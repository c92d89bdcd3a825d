"""Conversions through the page, each compared with the command line's
answer for the same table, scales and readings."""

import pytest
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

import katalog
from conftest import element, umwerten

TABELLEN = katalog.TABELLEN


def waehle(seite, werkstoff, ein, aus):
    if werkstoff < 7:
        seite.find_element("css selector", f"input[name=Werkstoff][value='{werkstoff}']").click()
    else:  # beyond the group's seven items: from the list below the window
        Select(element(seite, "WeitereWahl")).select_by_value(str(werkstoff))
        assert not seite.find_elements("css selector", "label.werkstoffpunkt input:checked")
    Select(element(seite, f"ComboBox{werkstoff + 1}")).select_by_visible_text(ein)
    Select(element(seite, f"ComboBox{werkstoff + 1}a")).select_by_visible_text(aus)


def tippe_messwert(seite, feld, wert):
    """Typed as a user must: a minus sign only goes in front of a number."""
    feld.click()
    tasten = ActionChains(seite).key_down(Keys.CONTROL).send_keys("a").key_up(Keys.CONTROL)
    if wert == "":
        tasten.send_keys(Keys.BACK_SPACE)
    elif wert.startswith("-"):
        tasten.send_keys(wert[1:], Keys.HOME, "-")
    else:
        tasten.send_keys(wert)
    tasten.perform()


def ergebnis_der_seite(seite, werkstoff, ein, aus, werte, mit="Return"):
    waehle(seite, werkstoff, ein, aus)
    assert element(seite, "EditResult").get_attribute("value") == "?"
    for nummer, wert in enumerate(werte, start=1):
        tippe_messwert(seite, element(seite, f"Edit{nummer}"), wert)
    if mit == "Return":
        ActionChains(seite).send_keys(Keys.RETURN).perform()
    else:
        element(seite, "SpeedButtonStart").click()
    return element(seite, "EditResult").get_attribute("value")


# name, material index, input scale, output scale, readings
FAELLE = [
    ("TabellenwertA1", 0, "HV", "HRC", ["500"]),
    ("ZwischenZweiZeilenA1", 0, "HV", "HRC", ["512"]),
    ("UnterDerGrenze", 0, "HV", "HRC", ["70"]),
    ("UeberDerGrenze", 0, "HV", "HRC", ["950"]),
    ("AusgabespalteEndet", 0, "HV", "HB", ["645"]),
    ("NaeherungswertAusgabe", 0, "HV", "HRC", ["237"]),
    ("RundungspunktDoppelt", 0, "HRA", "HRC", ["61"]),
    ("ZugfestigkeitAusgabe", 0, "HV", "MPa", ["300", "310", "320"]),
    ("NegativerMesswertZaehltNicht", 0, "HV", "HB", ["-5", "300"]),
    ("LeeresFeldWirdNull", 0, "HV", "HB", ["200", "", "210"]),
    ("Exponent", 0, "HRC", "HV", ["4E1"]),
    ("GleicheSkala", 0, "HV", "HV", ["300"]),
    ("KeinPositiverMesswert", 0, "HV", "HB", ["0", "0,0", "-1"]),
    ("KleinsteHRCvonB3", 1, "HRC", "HV", ["1"]),
    ("GeradeUnterNull", 1, "HV", "HR45N", ["165"]),
    ("Uebersicht", 2, "HRC", "HV", ["45"]),
    ("NaeherungswertB2", 2, "HV", "HRC", ["210"]),
    ("GehaertetB4", 3, "HRC", "HR30N", ["56,9", "57"]),
    ("EingabelaufEndetC2", 4, "HB", "HV", ["595"]),
    ("SchnellarbeitsstahlD2", 5, "HRC", "HV", ["62"]),
    ("HartmetallE2", 6, "HRA", "HV50", ["90", "91"]),
    ("HartmetallUnterDerGrenze", 6, "HV50", "HRA", ["700"]),
]


def _zweite_zeile(tabelle):
    with open(katalog.ORDNER / f"{tabelle}.csv", encoding="utf-8") as f:
        return f.read().splitlines()[2].split(",")[0]


# A material beyond the seven items, where the catalogue has one: its start
# scales and the first column's second row.
FAELLE += [(f"Weiterer{w['tabelle']}", m, w["ein"], w["aus"], [_zweite_zeile(w["tabelle"])])
           for m, w in enumerate(katalog.KATALOG) if m >= 7]


@pytest.mark.parametrize("werkstoff, ein, aus, werte", [f[1:] for f in FAELLE],
                         ids=[f[0] for f in FAELLE])
def test_wie_die_befehlszeile(seite, werkstoff, ein, aus, werte):
    erwartet = umwerten("--dezimal", ",", TABELLEN[werkstoff], ein, aus, *werte)
    assert ergebnis_der_seite(seite, werkstoff, ein, aus, werte) == erwartet.decode().rstrip("\n")


def test_uebersicht_mit_start(seite):
    assert (ergebnis_der_seite(seite, 2, "HRC", "HV", ["45"], mit="Start")
            == "Umwertung ISO 18265 - 440 HV - B.2 - HRC")


def test_punkt_als_dezimalzeichen(seite):
    Select(element(seite, "Dezimalwahl")).select_by_value(".")
    erwartet = umwerten("--dezimal", ".", "A.1", "HRA", "HRC", "61.5")
    assert erwartet.decode().rstrip("\n") == ergebnis_der_seite(seite, 0, "HRA", "HRC", ["61.5"])
    assert "." in erwartet.decode()


def test_jeder_werkstoff_behaelt_seine_skalen(seite):
    waehle(seite, 0, "HV", "HRC")
    seite.find_element("css selector", "input[name=Werkstoff][value='4']").click()
    assert Select(element(seite, "ComboBox5a")).first_selected_option.text == "HB"
    seite.find_element("css selector", "input[name=Werkstoff][value='0']").click()
    assert Select(element(seite, "ComboBox1a")).first_selected_option.text == "HRC"
    # The pair of the chosen material lies in front, and Edit1 has the focus
    # with its whole text selected.
    vorn = seite.execute_script(
        "const r = document.getElementById('ComboBox1a').getBoundingClientRect();"
        "return document.elementFromPoint(r.x + 5, r.y + 5).id")
    assert vorn == "ComboBox1a"
    assert seite.execute_script(
        "const e = document.activeElement;"
        "return [e.id, e.selectionStart, e.selectionEnd]") == ["Edit1", 0, 1]
