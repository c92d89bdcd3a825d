"""The page on a phone: below 480 CSS px one column with large text and
targets, no horizontal scrolling, the Overview's example by taps; from 480 px
up the window as it is. Screenshots docs/screenshots/web-telefon-*.png."""

import pytest
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.interaction import POINTER_TOUCH
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

from conftest import SEITE, WURZEL, element

BILDSCHIRMFOTOS = WURZEL / "docs" / "screenshots"
TELEFONE = [(360, 640), (412, 915)]


def geraet(browser, breite, hoehe, mobil=True):
    browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": breite, "height": hoehe, "deviceScaleFactor": 1, "mobile": mobil})
    browser.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                            {"enabled": mobil, "maxTouchPoints": 5})


@pytest.fixture
def telefon(browser, request):
    breite, hoehe = request.param
    geraet(browser, breite, hoehe)
    browser.get(SEITE.as_uri())
    WebDriverWait(browser, 20).until(
        lambda b: b.execute_script("return document.documentElement.dataset.bereit") == "ja")
    yield browser
    browser.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
    browser.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})


def tippe(browser, ziel):
    """A tap with a finger at the element's centre."""
    browser.execute_script("arguments[0].scrollIntoView({block: 'center'})", ziel)
    finger = ActionBuilder(browser, mouse=PointerInput(POINTER_TOUCH, "finger"))
    finger.pointer_action.move_to(ziel).pointer_down().pointer_up()
    finger.perform()


def foto(browser, name):
    """A screenshot once the page has drawn what it last changed, with the
    mouse over nothing that reacts to it: a hover left by an earlier click (a
    scale box's, say) would come and go with the timing of the scroll before."""
    assert browser.execute_script("return document.elementFromPoint(0, 0)?.tagName") == "BODY"
    browser.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": 0, "y": 0})
    browser.execute_async_script(
        "requestAnimationFrame(() => requestAnimationFrame(arguments[arguments.length - 1]))")
    browser.save_screenshot(str(BILDSCHIRMFOTOS / name))


# What the user sees and can act on: visible elements with text of their
# own, and every control.
SICHTBAR = """
  const sichtbar = (e) => { const r = e.getBoundingClientRect();
    return r.width > 0 && r.height > 0 && getComputedStyle(e).visibility !== 'hidden'; };
  const text = [...document.querySelectorAll('body *')].filter((e) => sichtbar(e)
    && [...e.childNodes].some((k) => k.nodeType === 3 && k.textContent.trim()))
    .concat([...document.querySelectorAll('input:not([type=radio]), select, textarea')]
      .filter(sichtbar));
  const klein = text.filter((e) => parseFloat(getComputedStyle(e).fontSize) < 16)
    .map((e) => e.id || e.className || e.tagName);
  const ziele = [...document.querySelectorAll(
      'button, input, select, textarea, a[href], label.werkstoffpunkt')].filter(sichtbar)
    .map((e) => [e.id || e.name || e.className, e.getBoundingClientRect()])
    .filter(([, r]) => r.width < 44 || r.height < 44)
    .map(([n, r]) => `${n} ${Math.round(r.width)}x${Math.round(r.height)}`);
  return {klein, ziele, breite: document.documentElement.scrollWidth, fenster: innerWidth,
          zoom: visualViewport.scale};
"""


@pytest.mark.parametrize("telefon", TELEFONE, indirect=True, ids=["360x640", "412x915"])
def test_eine_spalte_gross_genug(telefon):
    # The link and the run's controls shown too, as during and after a run.
    telefon.execute_script("""
        for (const id of ['StapelLauf', 'StapelErgebnis']) document.getElementById(id).hidden = false;
        document.getElementById('StapelErgebnis').href = '#';
        document.getElementById('StapelErgebnis').textContent = 'Ergebnis herunterladen: x';""")
    for knopf in ["SpeedButtonUmwertung", "SpeedButtonInfo2", "SpeedButtonHilfe"]:
        element(telefon, knopf).click()
        befund = telefon.execute_script(SICHTBAR)
        assert befund["zoom"] == 1
        assert befund["breite"] <= befund["fenster"], "waagrecht gescrollt"
        assert befund["klein"] == [], "Schrift unter 16 px"
        assert befund["ziele"] == [], "Ziele unter 44 x 44 px"
    for feld in ["Edit1", "Edit2", "Edit3"]:
        assert element(telefon, feld).get_attribute("inputmode") == "decimal"
    # One column: page bar above the materials, the fields, Start, the result.
    oben = [element(telefon, i).rect["y"] for i in
            ("PanelButton", "Werkstoff", "Edit1", "SpeedButtonStart", "EditResult", "Zusatz")]
    assert oben == sorted(oben)


@pytest.mark.parametrize("telefon", TELEFONE, indirect=True, ids=["360x640", "412x915"])
def test_beispiel_getippt(telefon):
    breite = telefon.execute_script("return innerWidth")
    tippe(telefon, telefon.find_element(By.CSS_SELECTOR, "input[name=Werkstoff][value='2']"))
    Select(element(telefon, "ComboBox3")).select_by_visible_text("HRC")
    Select(element(telefon, "ComboBox3a")).select_by_visible_text("HV")
    tippe(telefon, element(telefon, "Edit1"))
    ActionChains(telefon).send_keys(Keys.BACK_SPACE, "45").perform()
    tippe(telefon, element(telefon, "SpeedButtonStart"))
    ergebnis = element(telefon, "EditResult")
    assert ergebnis.get_attribute("value") == "Umwertung ISO 18265 - 440 HV - B.2 - HRC"
    # The whole line in view, nothing scrolled away inside the field.
    assert telefon.execute_script("return arguments[0].scrollWidth <= arguments[0].clientWidth",
                                  ergebnis)
    # The tab order stays the window's.
    telefon.execute_script("document.querySelector('input[name=Werkstoff]:checked').focus()")
    reihe = []
    for _ in range(4):
        ActionChains(telefon).send_keys(Keys.TAB).perform()
        reihe.append(telefon.execute_script("return document.activeElement.id"))
    assert reihe == ["Edit1", "Edit2", "Edit3", "EditResult"]
    telefon.execute_script("document.activeElement.blur(); scrollTo(0, 0)")
    BILDSCHIRMFOTOS.mkdir(parents=True, exist_ok=True)
    # The whole page at once: the viewport as tall as the page.
    hoehe = telefon.execute_script("return document.documentElement.scrollHeight")
    geraet(telefon, breite, hoehe)
    foto(telefon, f"web-telefon-{breite}-umwerten.png")
    element(telefon, "SpeedButtonInfo2").click()
    foto(telefon, f"web-telefon-{breite}-vickers.png")


@pytest.mark.parametrize("breite, fenster", [(479, False), (480, True), (640, True)])
def test_ab_480_das_fenster(browser, breite, fenster):
    geraet(browser, breite, 800, mobil=False)
    try:
        browser.get(SEITE.as_uri())
        WebDriverWait(browser, 20).until(
            lambda b: b.execute_script("return document.documentElement.dataset.bereit") == "ja")
        groesse = element(browser, "Formular1").size
        assert ((groesse["width"], groesse["height"]) == (478, 339)) == fenster
    finally:
        browser.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


# The scale list the keys open: on a phone the column's text and items a
# finger's height, six at a time; from 480 px up the window's 13 px and 16 px.
@pytest.mark.parametrize("breite, schrift, zeile", [(360, 16, 44), (480, 13, 16)])
def test_skalenliste_der_tasten(browser, breite, schrift, zeile):
    geraet(browser, breite, 800, mobil=breite < 480)
    try:
        browser.get(SEITE.as_uri())
        WebDriverWait(browser, 20).until(
            lambda b: b.execute_script("return document.documentElement.dataset.bereit") == "ja")
        browser.execute_script("document.getElementById('Edit1').focus()")
        ActionChains(browser).send_keys(Keys.F4).perform()
        masse = browser.execute_script("""
            const l = document.getElementById('Skalenliste');
            return [l.hidden, document.activeElement === l, l.children.length > 6,
                    parseFloat(getComputedStyle(l).fontSize),
                    l.firstElementChild.getBoundingClientRect().height, l.clientHeight];""")
        assert masse == [False, True, True, schrift, zeile, 6 * zeile]
    finally:
        browser.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        browser.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})


# The curve as shown: its viewBox width, and its smallest label in CSS px
# (the SVG's units times the picture's width over its viewBox).
KURVENSCHRIFT = """
  const bild = document.getElementById('KurvenBild');
  const svg = decodeURIComponent(bild.getAttribute('src').split(',')[1]);
  const doc = new DOMParser().parseFromString(svg, 'image/svg+xml');
  const einheiten = doc.documentElement.viewBox.baseVal.width;
  const groesse = (e) => {
    for (; e && e.getAttribute; e = e.parentNode)
      if (e.getAttribute('font-size')) return parseFloat(e.getAttribute('font-size'));
    return 16;
  };
  const kleinste = Math.min(...[...doc.querySelectorAll('text')].map(groesse));
  return [einheiten, kleinste * bild.getBoundingClientRect().width / einheiten];
"""


def test_kurve_und_methodentext_in_der_spalte(browser):
    """At 360 x 640 the engine's narrow curve, no label below 12 px, and the
    method texts as running text; widened to the window, the wide curve and
    the window's lines come back without a new Start."""
    geraet(browser, 360, 640)
    try:
        browser.get(SEITE.as_uri())
        WebDriverWait(browser, 20).until(
            lambda b: b.execute_script("return document.documentElement.dataset.bereit") == "ja")
        tippe(browser, browser.find_element(By.CSS_SELECTOR, "input[name=Werkstoff][value='2']"))
        Select(element(browser, "ComboBox3")).select_by_visible_text("HRC")
        Select(element(browser, "ComboBox3a")).select_by_visible_text("HV")
        tippe(browser, element(browser, "Edit1"))
        ActionChains(browser).send_keys(Keys.BACK_SPACE, "45").perform()
        tippe(browser, element(browser, "SpeedButtonStart"))
        WebDriverWait(browser, 10).until(
            lambda b: not b.execute_script("return document.getElementById('Kurve').hidden"))
        einheiten, kleinste = browser.execute_script(KURVENSCHRIFT)
        assert einheiten == 320
        assert kleinste >= 12, kleinste
        vickers = element(browser, "MemoVickers").get_attribute("value")
        assert "geraden Pyramide mit einer" in vickers
        assert "vermessen.\n\nDie Vickershärte" in vickers
        for memo in ("MemoBrinell", "MemoRockwell"):
            text = element(browser, memo).get_attribute("value")
            assert " \n" not in text and "\n\n" in text, memo

        geraet(browser, 640, 800, mobil=False)
        WebDriverWait(browser, 10).until(
            lambda b: b.execute_script(KURVENSCHRIFT)[0] == 480)
        assert "geraden \nPyramide" in element(browser, "MemoVickers").get_attribute("value")
    finally:
        browser.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        browser.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
