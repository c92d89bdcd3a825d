"""The page as a whole: the controls' ids, the page bar, no network, and a
screenshot of every page (docs/screenshots/web-*.png)."""

import pytest
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

import katalog
from conftest import SEITE, WURZEL, element
from test_umwertung import ergebnis_der_seite, tippe_messwert

BILDSCHIRMFOTOS = WURZEL / "docs" / "screenshots"

# page button, page, screenshot
SEITEN = [
    ("SpeedButtonUmwertung", "PanelUmwerten", "web-umwerten.png"),
    ("SpeedButtonInfo2", "PanelHV", "web-vickers.png"),
    ("SpeedButtonInfo3", "PanelHB", "web-brinell.png"),
    ("SpeedButtonInfo4", "PanelHR", "web-rockwell.png"),
    ("SpeedButtonHilfe", "PanelHilfe", "web-hilfe.png"),
    ("SpeedButtonInfo", "PanelInfo", "web-info.png"),
]


def vorn(seite, ident):
    """Is the page `ident` the one the user sees (on top at its centre)?"""
    return seite.execute_script("""
        const r = document.getElementById(arguments[0]).getBoundingClientRect();
        return document.elementFromPoint(r.x + r.width / 2, r.y + 140).closest('.seite').id;
        """, ident) == ident


def test_die_ids_der_steuerelemente(seite):
    art = lambda ident: seite.execute_script(  # noqa: E731
        "const e = document.getElementById(arguments[0]);"
        "return e ? e.tagName.toLowerCase() + (e.type ? ':' + e.type : '') : null", ident)
    for ident in ["Edit1", "Edit2", "Edit3"]:
        assert art(ident) == "input:text"
    assert art("EditResult") == "input:text"
    assert element(seite, "EditResult").get_attribute("readonly") is not None
    assert art("SpeedButtonStart") == "button:button"
    anzahl = len(katalog.TABELLEN)
    for m in range(1, anzahl + 1):
        assert art(f"ComboBox{m}") == "select:select-one"
        assert art(f"ComboBox{m}a") == "select:select-one"
    werte = [k.get_attribute("value")
             for k in seite.find_elements(By.CSS_SELECTOR, "input[type=radio][name=Werkstoff]")]
    assert werte == [str(i) for i in range(anzahl)]
    # Seven items at most; a material beyond them is chosen from a list below the window.
    punkte = seite.find_elements(By.CSS_SELECTOR, "label.werkstoffpunkt input[name=Werkstoff]")
    assert len(punkte) == min(anzahl, 7)
    assert bool(seite.find_elements(By.ID, "WeitereWahl")) == (anzahl > 7)
    assert seite.find_element(By.CSS_SELECTOR, "input[name=Werkstoff][value='6']").find_element(
        By.XPATH, "..").text.strip() == "Hartmetall"
    assert [o.text for o in element(seite, "ComboBox6a").find_elements(By.TAG_NAME, "option")] == \
        ["HV", "HRA", "HRC", "HR15N", "HR30N", "HR45N"]


def test_namen_fuer_bildschirmleser_wie_im_fenster(seite):
    name = lambda ident: element(seite, ident).get_attribute("aria-label")  # noqa: E731
    assert [name(f"Edit{i}") for i in (1, 2, 3)] == [f"Messwert Nr. {i}" for i in (1, 2, 3)]
    assert name("EditResult") == "Ergebnis"
    assert name("ComboBox3") == "Messgröße"
    assert name("ComboBox3a") == "Gesuchte Größe"
    assert [name(p) for p in ("PanelUmwerten", "PanelHV", "PanelInfo")] == \
        ["Umwerten", "Vickers", "Info"]


def test_beschriftungen_wie_im_fenster(seite):
    text = lambda css: seite.execute_script(  # noqa: E731
        "return document.querySelector(arguments[0]).textContent", css)
    assert text("#Werkstoff legend") == " Welcher Werkstoff liegt vor ? "
    assert text("#GroupBoxEingabe legend") == " Bitte Messwerte 1 bis 3 eintragen ! "
    assert text("#GroupBoxResult legend") == " Ergebnis der Umwertung "
    assert [text(f"#Label{i}") for i in (4, 5, 6)] == ["Nr. 1 : ", "Nr. 2 : ", "Nr. 3 : "]
    assert text("#SpeedButtonStart") == "Start"
    assert [text(f"#{k}") for k in ("SpeedButtonUmwertung", "SpeedButtonHilfe", "SpeedButtonEnde")] \
        == ["Umwerten", "Hilfe", " Ende "]


def test_das_fenster_hat_seine_groesse(seite):
    groesse = element(seite, "Formular1").size
    assert (groesse["width"], groesse["height"]) == (478, 339)


def test_kein_netz_nach_dem_laden(seite):
    # Everything came with the file: no resource was fetched from anywhere.
    geholt = seite.execute_script(
        "return performance.getEntriesByType('resource').map(e => e.name)"
        ".filter(n => !n.startsWith('data:') && !n.startsWith('blob:'))")
    assert geholt == []
    assert seite.execute_script("return document.cookie") == ""


def test_seitenleiste_und_fokus(seite):
    assert seite.execute_script("return document.activeElement.name") == "Werkstoff"
    for knopf, panel, _ in SEITEN:
        element(seite, knopf).click()
        assert vorn(seite, panel)
        assert element(seite, knopf).get_attribute("aria-pressed") == "true"
        gedrueckt = seite.find_elements(By.CSS_SELECTOR, ".seitenknopf[aria-pressed=true]")
        assert [k.get_attribute("id") for k in gedrueckt] == [knopf]
    # A page button takes no focus.
    assert seite.execute_script("return document.activeElement.name") == "Werkstoff"


@pytest.mark.parametrize("knopf, memo", [("SpeedButtonHilfe", "MemoHilfe"),
                                         ("SpeedButtonInfo", "MemoInfo")])
def test_hilfe_und_info_oeffnen_oben(seite, knopf, memo):
    element(seite, knopf).click()
    seite.execute_script("arguments[0].scrollTop = 100000", element(seite, memo))
    element(seite, "SpeedButtonInfo2").click()
    element(seite, knopf).click()
    assert seite.execute_script("return arguments[0].scrollTop", element(seite, memo)) == 0


def test_hilfetext_zeile_fuer_zeile(seite):
    zeilen = element(seite, "MemoHilfe").get_attribute("value").split("\n")
    assert len(zeilen) == 87
    assert zeilen[5] == "folgenden Tabellen:    "
    assert zeilen[36] == 'Beispiel "Umwertung ISO 18265 - 57,3 HRC - A.1 - HV" bedeutet:'


def test_bildschirmfotos(seite):
    BILDSCHIRMFOTOS.mkdir(parents=True, exist_ok=True)
    element(seite, "SpeedButtonInfo3").click()
    element(seite, "SpeedButtonUmwertung").click()
    # The converter page as after the Overview's example.
    seite.find_element(By.CSS_SELECTOR, "input[name=Werkstoff][value='2']").click()
    ergebnis_der_seite(seite, 2, "HRC", "HV", ["45"], mit="Start")
    # No blinking caret: the same page gives the same picture.
    seite.execute_script("document.activeElement.blur()")
    for knopf, panel, datei in SEITEN:
        element(seite, knopf).click()
        assert vorn(seite, panel)
        element(seite, "Formular1").screenshot(str(BILDSCHIRMFOTOS / datei))


def test_tabulatorreihenfolge(seite):
    reihe = []
    for _ in range(9):
        ActionChains(seite).send_keys(Keys.TAB).perform()
        reihe.append(seite.execute_script("return document.activeElement.id"))
    # No scale box and no picture button is a tab stop, and no text of a
    # covered page: after the result field the controls below the window.
    assert reihe[:5] == ["Edit1", "Edit2", "Edit3", "EditResult", "Dezimalwahl"]
    assert not [r for r in reihe if r.startswith(("ComboBox", "SpeedButton", "Memo"))], reihe


def test_feldtext_nach_wechsel_des_dezimalzeichens(seite):
    # "1,5" accepted with the comma no longer converts with the point: Start
    # reports it and leaves the result field alone.
    tippe_messwert(seite, element(seite, "Edit1"), "1,5")
    Select(element(seite, "Dezimalwahl")).select_by_value(".")
    element(seite, "SpeedButtonStart").click()
    assert element(seite, "Fehlermeldung").get_attribute("open") is not None
    assert element(seite, "FehlermeldungText").text == '"1,5" ist kein gültiger Gleitkommawert.'
    assert element(seite, "EditResult").get_attribute("value") == "?"


def test_ende_sagt_dass_die_seite_geschlossen_werden_kann(seite):
    hinweis = element(seite, "EndeHinweis")
    assert not hinweis.is_displayed()
    element(seite, "SpeedButtonEnde").click()
    assert hinweis.is_displayed()
    assert hinweis.text == "Diese Seite kann jetzt geschlossen werden."
    assert hinweis.get_attribute("role") == "status"


def test_bereit_dann_umwerten(browser):
    # No other wait than for the mark: right after it the page converts.
    browser.get(SEITE.as_uri())
    WebDriverWait(browser, 20, poll_frequency=0.01).until(
        lambda b: b.execute_script("return document.documentElement.dataset.bereit"))
    assert browser.execute_script("return document.documentElement.dataset.bereit") == "ja"
    assert browser.execute_script("return performance.getEntriesByName('bereit').length") == 1
    assert (ergebnis_der_seite(browser, 2, "HRC", "HV", ["45"], mit="Start")
            == "Umwertung ISO 18265 - 440 HV - B.2 - HRC")
