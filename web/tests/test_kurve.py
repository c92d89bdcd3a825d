"""The conversion curve below the window: after Start the same SVG as
morvalen-umwerten --kurve for the same request, its description as the
picture's text, redrawn on every Start, gone when a scale changes; on a
phone within the column. Screenshot docs/screenshots/web-kurve.png."""

import re
import subprocess
import tempfile
import urllib.parse
from pathlib import Path

import pytest
from selenium.webdriver.support.ui import Select, WebDriverWait

from conftest import SEITE, UMWERTEN, WURZEL, element
from test_telefon import geraet, tippe
from test_umwertung import TABELLEN, ergebnis_der_seite, tippe_messwert

VORSILBE = "data:image/svg+xml;charset=utf-8,"


def svg_der_seite(seite):
    """The SVG the page shows, None while it shows none."""
    if not element(seite, "Kurve").is_displayed():
        return None
    quelle = element(seite, "KurvenBild").get_attribute("src")
    assert quelle.startswith(VORSILBE)
    return urllib.parse.unquote(quelle[len(VORSILBE):])


def svg_der_befehlszeile(dezimal, *angaben):
    with tempfile.TemporaryDirectory() as ordner:
        datei = Path(ordner) / "kurve.svg"
        subprocess.run([str(UMWERTEN), "--dezimal", dezimal, "--kurve", str(datei), *angaben],
                       capture_output=True, check=False, env={"LANG": "C"})
        return datei.read_text(encoding="utf-8")


def geladen(seite):
    WebDriverWait(seite, 5).until(lambda b: b.execute_script(
        "const b = document.getElementById('KurvenBild'); return b.complete && b.naturalWidth"))


@pytest.mark.parametrize("werkstoff, ein, aus, werte, dezimal", [
    (2, "HRC", "HV", ["45"], ","),
    (6, "HV50", "HRA", ["1500", "1550"], "."),
    (0, "HV", "HRC", ["70"], ","),
], ids=["Uebersicht", "AbgeleiteteZellen", "UnterDerGrenze"])
def test_kurve_wie_die_befehlszeile(seite, werkstoff, ein, aus, werte, dezimal):
    Select(element(seite, "Dezimalwahl")).select_by_value(dezimal)
    assert svg_der_seite(seite) is None
    ergebnis_der_seite(seite, werkstoff, ein, aus, werte, mit="Start")
    svg = svg_der_seite(seite)
    assert svg == svg_der_befehlszeile(dezimal, TABELLEN[werkstoff], ein, aus, *werte)
    # The picture's text is the description the SVG carries.
    alt = element(seite, "KurvenBild").get_attribute("alt")
    assert alt.startswith(f"Umwertungskurve nach EN ISO 18265, Tabelle {TABELLEN[werkstoff]}")
    assert f"<desc>{alt}</desc>" in svg
    geladen(seite)


def test_jeder_start_zeichnet_neu_ein_wechsel_raeumt_ab(seite):
    Select(element(seite, "Dezimalwahl")).select_by_value(",")
    ergebnis_der_seite(seite, 2, "HRC", "HV", ["45"], mit="Start")
    erste = svg_der_seite(seite)
    assert ">440 HV</text>" in erste
    tippe_messwert(seite, element(seite, "Edit1"), "50")
    element(seite, "SpeedButtonStart").click()
    zweite = svg_der_seite(seite)
    assert zweite == svg_der_befehlszeile(",", "B.2", "HRC", "HV", "50")
    assert zweite != erste
    # Another scale: the curve goes with the result, until the next Start.
    Select(element(seite, "ComboBox3a")).select_by_visible_text("HB")
    assert svg_der_seite(seite) is None
    element(seite, "SpeedButtonStart").click()
    assert svg_der_seite(seite) == svg_der_befehlszeile(",", "B.2", "HRC", "HB", "50")
    # The same scale twice has no curve.
    Select(element(seite, "ComboBox3a")).select_by_visible_text("HRC")
    element(seite, "SpeedButtonStart").click()
    assert element(seite, "EditResult").get_attribute("value") == "Nichts zu berechnen !"
    assert svg_der_seite(seite) is None


def test_bildschirmfoto(seite):
    """The page at a desktop size with the Overview's example and its curve."""
    breite, hoehe = 640, 740
    geraet(seite, breite, hoehe, mobil=False)
    try:
        Select(element(seite, "Dezimalwahl")).select_by_value(",")
        ergebnis_der_seite(seite, 2, "HRC", "HV", ["45"], mit="Start")
        seite.execute_script("document.activeElement.blur(); scrollTo(0, 0)")
        geladen(seite)
        rahmen = element(seite, "Kurve").rect
        assert rahmen["y"] + rahmen["height"] <= hoehe
        seite.execute_async_script(
            "requestAnimationFrame(() => requestAnimationFrame(arguments[arguments.length - 1]))")
        seite.save_screenshot(str(WURZEL / "docs" / "screenshots" / "web-kurve.png"))
    finally:
        seite.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


@pytest.mark.parametrize("breite", [320, 360])
def test_telefon_ohne_waagrechtes_scrollen(browser, breite):
    geraet(browser, breite, 700)
    try:
        browser.get(SEITE.as_uri())
        WebDriverWait(browser, 20).until(
            lambda b: b.execute_script("return document.documentElement.dataset.bereit") == "ja")
        tippe(browser, browser.find_element("css selector", "input[name=Werkstoff][value='2']"))
        tippe(browser, element(browser, "SpeedButtonStart"))
        svg = svg_der_seite(browser)
        assert svg is not None
        geladen(browser)
        befund = browser.execute_script("""
            const r = document.getElementById('KurvenBild').getBoundingClientRect();
            return {links: r.left, rechts: r.right, hoehe: r.height, breite: r.width,
                    seite: document.documentElement.scrollWidth, fenster: innerWidth};""")
        assert befund["seite"] <= befund["fenster"], "waagrecht gescrollt"
        assert befund["links"] >= 0 and befund["rechts"] <= befund["fenster"]
        # The engine's narrow drawing, and it keeps its proportions.
        b, h = map(float, re.search(r'viewBox="0 0 ([0-9.]+) ([0-9.]+)"', svg).groups())
        assert b == 320
        assert befund["hoehe"] == pytest.approx(befund["breite"] * h / b, abs=1)
    finally:
        browser.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        browser.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
