"""The page by keyboard alone and what a screen reader meets: the scale lists
and pages by their keys, the spoken result, only the front exposed, axe-core,
and the pictures drawn for the display's pixel ratio."""

import pytest
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

import katalog
from conftest import axe_pruefen, element, umwerten
from test_seiten import vorn
from test_telefon import geraet
from test_umwertung import tippe_messwert

TABELLEN = katalog.TABELLEN


def tasten(seite, *folge):
    ActionChains(seite).send_keys(*folge).perform()


def mit_alt(seite, taste):
    ActionChains(seite).key_down(Keys.ALT).send_keys(taste).key_up(Keys.ALT).perform()


def zurueck(seite, anzahl=1):
    ActionChains(seite).key_down(Keys.SHIFT).send_keys(Keys.TAB * anzahl).key_up(Keys.SHIFT) \
        .perform()


def fokus(seite):
    return seite.execute_script("return document.activeElement.id || document.activeElement.name")


def skalen(seite, werkstoff):
    return [Select(element(seite, f"ComboBox{werkstoff + 1}{a}")).first_selected_option.text
            for a in ("", "a")]


def liste(seite):
    """The open scale list: its name and its items with the marked one, or None."""
    return seite.execute_script("""
        const l = document.getElementById('Skalenliste');
        if (!l || l.hidden) return null;
        return [l.getAttribute('aria-label'),
                [...l.children].map(p => p.textContent),
                [...l.children].findIndex(p => p.getAttribute('aria-selected') === 'true'),
                document.activeElement === l];
        """)


def waehle_in_liste(seite, skala, taste):
    """In the open list from its top to `skala`, taken with `taste`."""
    name, punkte, _, im_fokus = liste(seite)
    assert im_fokus
    tasten(seite, Keys.HOME, *[Keys.DOWN] * punkte.index(skala), taste)


# material, measured, wanted, reading, the scales before
UMWERTUNGEN = [
    pytest.param(0, "HRC", "HB", "40", ["HV", "HB"], id="UnlegierterStahl"),
    pytest.param(2, "HRC", "HV", "45", ["HV", "HB"], id="B2"),
]


@pytest.mark.parametrize("werkstoff, ein, aus, wert, vorher", UMWERTUNGEN)
def test_umwertung_nur_mit_tasten(seite, werkstoff, ein, aus, wert, vorher):
    assert fokus(seite) == "Werkstoff"
    for schritt in range(werkstoff):
        # A new material sends the focus to Nr. 1; Shift+Tab goes back.
        if schritt:
            zurueck(seite)
        tasten(seite, Keys.DOWN)
        assert fokus(seite) == "Edit1"
    if not werkstoff:
        tasten(seite, Keys.TAB)
    assert skalen(seite, werkstoff) == vorher

    mit_alt(seite, Keys.DOWN)
    assert liste(seite)[0] == "Messgröße"
    waehle_in_liste(seite, ein, Keys.RETURN)
    # As a click in the box's list: its change, "?" and the focus to Nr. 1.
    assert liste(seite) is None
    assert fokus(seite) == "Edit1"

    tasten(seite, Keys.TAB, Keys.TAB, Keys.TAB)
    assert fokus(seite) == "EditResult"
    tasten(seite, Keys.F4)
    assert liste(seite)[0] == "Gesuchte Größe"
    waehle_in_liste(seite, aus, Keys.SPACE)
    assert fokus(seite) == "Edit1"
    assert skalen(seite, werkstoff) == [ein, aus]

    tasten(seite, wert, Keys.RETURN)
    erwartet = umwerten("--dezimal", ",", TABELLEN[werkstoff], ein, aus, wert).decode().rstrip("\n")
    assert element(seite, "EditResult").get_attribute("value") == erwartet
    # Said politely, the focus left in Nr. 1.
    WebDriverWait(seite, 5).until(lambda s: element(s, "Ansage").text == erwartet)
    assert element(seite, "Ansage").tag_name == "output"
    assert element(seite, "Ansage").get_attribute("aria-live") == "polite"
    assert fokus(seite) == "Edit1"


def test_die_liste_bewegt_sich_und_escape_aendert_nichts(seite):
    tasten(seite, Keys.TAB, "300", Keys.RETURN)
    zeile = element(seite, "EditResult").get_attribute("value")
    assert zeile != "?"
    tasten(seite, Keys.F4)
    name, punkte, markiert, _ = liste(seite)
    assert (punkte[markiert], len(punkte)) == ("HV", 11)
    # Six items in view, a page moves by five; at the ends it stops.
    for taste, erwartet in [(Keys.END, 10), (Keys.DOWN, 10), (Keys.PAGE_UP, 5), (Keys.UP, 4),
                            (Keys.HOME, 0), (Keys.UP, 0), (Keys.PAGE_DOWN, 5)]:
        tasten(seite, taste)
        assert liste(seite)[2] == erwartet, taste
    tasten(seite, Keys.ESCAPE)
    assert liste(seite) is None
    assert skalen(seite, 0) == ["HV", "HB"]
    assert element(seite, "EditResult").get_attribute("value") == zeile
    assert fokus(seite) == "Edit1"
    # The mouse keeps the box's own list.
    Select(element(seite, "ComboBox1")).select_by_visible_text("HRA")
    assert skalen(seite, 0) == ["HRA", "HB"]
    assert element(seite, "EditResult").get_attribute("value") == "?"


# access key, page, its button, its first tab stop
SEITENTASTEN = [
    ("v", "PanelHV", "SpeedButtonInfo2", "MemoVickers"),
    ("b", "PanelHB", "SpeedButtonInfo3", "MemoBrinell"),
    ("r", "PanelHR", "SpeedButtonInfo4", "MemoRockwell"),
    ("h", "PanelHilfe", "SpeedButtonHilfe", "MemoHilfe"),
    ("i", "PanelInfo", "SpeedButtonInfo", "MemoInfo"),
    ("u", "PanelUmwerten", "SpeedButtonUmwertung", "Werkstoff"),
    (Keys.F1, "PanelHilfe", "SpeedButtonHilfe", "MemoHilfe"),
]


def test_jede_seite_mit_ihrer_taste(seite):
    tasten(seite, Keys.TAB)
    assert fokus(seite) == "Edit1"
    seite.execute_script("document.getElementById('MemoHilfe').scrollTop = 500")
    for taste, panel, knopf, stopp in SEITENTASTEN:
        if taste == Keys.F1:
            tasten(seite, Keys.F1)
        else:
            # The first letter of the button's caption.
            assert element(seite, knopf).get_attribute("accesskey") == \
                element(seite, knopf).text.strip()[0] == taste.upper()
            mit_alt(seite, taste)
        assert vorn(seite, panel), taste
        gedrueckt = [k.get_attribute("id") for k in seite.find_elements(
            "css selector", ".seitenknopf[aria-pressed=true]")]
        assert gedrueckt == [knopf]
        assert fokus(seite) == stopp
    # Help opens at its first line, as on a click.
    assert seite.execute_script("return document.getElementById('MemoHilfe').scrollTop") == 0


def ax_baum(seite):
    return seite.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]


def ax_wert(knoten, feld):
    return (knoten.get(feld) or {}).get("value", "")


def ax_knoten(seite):
    """The exposed nodes of Chromium's accessibility tree: (role, name, value)."""
    return [(ax_wert(k, "role"), ax_wert(k, "name"), ax_wert(k, "value"))
            for k in ax_baum(seite) if not k.get("ignored")]


def textfelder_im_fenster(seite, knoten):
    """The exposed text boxes' names, without the controls below the window."""
    unten = set(seite.execute_script("""
        return [...document.querySelectorAll('input, textarea')]
            .filter((e) => !e.closest('#Formular1') && e.labels && e.labels.length)
            .map((e) => e.labels[0].textContent);"""))
    return [n for r, n, _ in knoten if r == "textbox" and n not in unten]


def ax_skalenlisten(seite):
    """The exposed scale lists: (name, value, [items])."""
    baum = ax_baum(seite)
    nach_id = {k["nodeId"]: k for k in baum}

    def punkte(k):
        for kind in map(nach_id.get, k.get("childIds", [])):
            if kind is None or kind.get("ignored") and not kind.get("childIds"):
                continue
            if ax_wert(kind, "role") == "option" and not kind.get("ignored"):
                yield ax_wert(kind, "name")
            else:
                yield from punkte(kind)

    return [(ax_wert(k, "name"), ax_wert(k, "value"), list(punkte(k))) for k in baum
            if ax_wert(k, "role") == "combobox" and not k.get("ignored")
            and ax_wert(k, "name") in ("Messgröße", "Gesuchte Größe")]


def memoname(seite, ident):
    return element(seite, ident).get_attribute("aria-label")


def test_nur_was_vorn_liegt_ist_ausgesetzt(seite):
    tasten(seite, Keys.TAB)
    # The front pair with its scales and items; no covered pair, no covered page.
    skalen_a1 = [o.text for o in element(seite, "ComboBox1").find_elements("tag name", "option")]
    assert ax_skalenlisten(seite) == [("Messgröße", "HV", skalen_a1),
                                      ("Gesuchte Größe", "HB", skalen_a1)]
    knoten = ax_knoten(seite)
    assert textfelder_im_fenster(seite, knoten) == \
        ["Messwert Nr. 1", "Messwert Nr. 2", "Messwert Nr. 3", "Ergebnis"]
    assert not any(n.startswith("Formel") for _, n, _ in knoten)
    # A covered list cannot take the focus, so keys cannot change it.
    seite.execute_script("document.getElementById('ComboBox2').focus()")
    assert fokus(seite) == "Edit1"

    mit_alt(seite, "v")
    knoten = ax_knoten(seite)
    assert ax_skalenlisten(seite) == []
    assert not any(r == "radio" for r, _, _ in knoten)
    assert textfelder_im_fenster(seite, knoten) == [memoname(seite, "MemoVickers")]
    bilder = [n for r, n, _ in knoten if r == "image"]
    assert len(bilder) == 1 and "HV = 0,1891 · F / d²" in bilder[0]


def stopp_ist_zu_sehen(seite):
    """The focused element is the one at its own centre: nothing covers it."""
    return seite.execute_script("""
        const e = document.activeElement;
        if (!e || e === document.body) return false;
        e.scrollIntoView({block: 'nearest'});
        const r = e.getBoundingClientRect();
        const da = document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2);
        return da !== null && (da === e || e.contains(da));""")


# page key, the window's stops with that page in front
RUNDEN = [
    ("u", ["Werkstoff", "Edit1", "Edit2", "Edit3", "EditResult"]),
    ("h", ["MemoHilfe"]),
    ("v", ["MemoVickers"]),
    ("b", ["MemoBrinell"]),
    ("r", ["MemoRockwell"]),
    ("i", ["MemoInfo"]),
]


FENSTERSTOPPS = {stopp for _, kette in RUNDEN for stopp in kette}


@pytest.fixture(params=[None, (360, 740)], ids=["Fenster", "Telefon"])
def groesse(request, seite):
    """The page as the window, and in a phone's column, where the pages lie
    one over the other in the flow and a covered one may be the longer."""
    if request.param:
        geraet(seite, *request.param)
        seite.refresh()
        WebDriverWait(seite, 20).until(
            lambda b: b.execute_script("return document.documentElement.dataset.bereit") == "ja")
    yield request.param
    if request.param:
        seite.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        seite.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})


@pytest.mark.parametrize("taste,fenster", RUNDEN, ids=[r[0] for r in RUNDEN])
def test_tab_geht_rund_ueber_die_vordere_seite(seite, groesse, taste, fenster):
    # Tab a whole round and Shift+Tab back: the page in front's stops, then
    # the controls below the window, and from the last to the first again;
    # each stop is on screen, none on a covered page, never the body.
    mit_alt(seite, taste)
    assert fokus(seite) == fenster[0]
    vor = []
    for _ in range(60):
        tasten(seite, Keys.TAB)
        assert stopp_ist_zu_sehen(seite), (fokus(seite), vor)
        vor.append(fokus(seite))
        if vor[-1] == fenster[0]:
            break
    assert [v for v in vor if v in FENSTERSTOPPS] == fenster[1:] + fenster[:1], vor
    assert "Dezimalwahl" in vor and "GrenzKnopf" in vor, vor
    rueck = []
    for _ in vor:
        zurueck(seite)
        assert stopp_ist_zu_sehen(seite), (fokus(seite), rueck)
        rueck.append(fokus(seite))
    assert rueck == list(reversed(vor[:-1])) + [fenster[0]], rueck


def test_tab_vom_verdeckten_feld_in_die_vordere_seite(seite):
    # A click on a page button leaves the focus on the covered field; Tab
    # goes into the page in front, Shift+Tab from the decimal chooser back.
    tasten(seite, Keys.TAB)
    assert fokus(seite) == "Edit1"
    element(seite, "SpeedButtonInfo2").click()
    tasten(seite, Keys.TAB)
    assert fokus(seite) == "MemoVickers" and stopp_ist_zu_sehen(seite)
    element(seite, "Dezimalwahl").click()
    tasten(seite, Keys.ESCAPE)
    zurueck(seite)
    assert fokus(seite) == "MemoVickers"


def test_werkstoff_und_skala_werden_angesagt(seite):
    ansage = lambda: element(seite, "Ansage").text  # noqa: E731
    tasten(seite, Keys.DOWN)
    assert fokus(seite) == "Edit1"
    WebDriverWait(seite, 5).until(lambda s: ansage())
    assert ansage() == ("Werkstoff Vergütungsstahl im weichgeglühten und normalisierten "
                        "Zustand, Tabelle B.3. Messgröße HV, gesuchte Größe HB.")
    mit_alt(seite, Keys.DOWN)
    name, punkte, markiert, im_fokus = liste(seite)
    assert name == "Messgröße" and punkte[markiert] == "HV" and im_fokus
    waehle_in_liste(seite, "HRC", Keys.ENTER)
    WebDriverWait(seite, 5).until(lambda s: ansage() == "Messgröße HRC. Ergebnis ?")
    assert liste(seite) is None and fokus(seite) == "Edit1"


def test_axe_in_jedem_zustand(seite):
    # Each state through axe, as every test's are around each action: the
    # open list, after Start, and every page in front.
    axe_pruefen(seite, "Anfang")
    tasten(seite, Keys.TAB)
    mit_alt(seite, Keys.DOWN)
    assert liste(seite) is not None
    axe_pruefen(seite, "offene Skalenliste")
    tasten(seite, Keys.ESCAPE)
    tippe_messwert(seite, element(seite, "Edit1"), "200")
    tasten(seite, Keys.ENTER)
    WebDriverWait(seite, 5).until(lambda s: element(s, "EditResult").get_attribute("value")
                                  != "?")
    axe_pruefen(seite, "nach Start")
    for taste in "hvbri":
        mit_alt(seite, taste)
        axe_pruefen(seite, "Seite " + taste)


def test_fokusrahmen_der_memos(seite):
    mit_alt(seite, "b")
    rahmen = seite.execute_script("""
        const s = getComputedStyle(document.activeElement);
        return [s.outlineStyle, parseFloat(s.outlineWidth), s.outlineColor];""")
    assert rahmen[0] == "solid" and rahmen[1] >= 2
    kanal = [int(c) / 255 for c in rahmen[2][4:-1].split(",")[:3]]
    linear = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in kanal]
    hell = 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
    flaeche = 0.2126 * 0.8632 + 0.7152 * 0.8632 + 0.0722 * 0.8632  # #efefef
    assert (flaeche + 0.05) / (hell + 0.05) >= 3


def rohbreite(seite, ident):
    """The pixel width of the drawing the picture shows."""
    return seite.execute_async_script("""
        const fertig = arguments[arguments.length - 1];
        const b = new Image();
        b.onload = () => fertig(b.naturalWidth);
        b.src = document.getElementById(arguments[0]).currentSrc;""", ident)


def test_bild_fuer_das_pixelverhaeltnis(seite):
    assert seite.execute_script("return devicePixelRatio") == 1
    assert [rohbreite(seite, b) for b in ("Image1", "Image2", "Image3")] == [91, 91, 91]
    groesse = seite.get_window_size()
    seite.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": groesse["width"], "height": groesse["height"], "deviceScaleFactor": 2,
        "mobile": False})
    try:
        WebDriverWait(seite, 10).until(lambda s: rohbreite(s, "Image1") == 182)
    finally:
        seite.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
    WebDriverWait(seite, 10).until(lambda s: rohbreite(s, "Image1") == 91)


def test_meldung_gibt_den_fokus_dem_verdeckten_feld_zurueck(seite):
    # The focus stays in Nr. 1 when a page button is clicked; the message of
    # a Start from there gives it back to Nr. 1, on its covered page.
    tippe_messwert(seite, element(seite, "Edit1"), "1,5")
    Select(element(seite, "Dezimalwahl")).select_by_value(".")
    element(seite, "Edit1").click()
    element(seite, "SpeedButtonInfo2").click()
    assert vorn(seite, "PanelHV") and fokus(seite) == "Edit1"
    tasten(seite, Keys.RETURN)
    assert element(seite, "Fehlermeldung").get_attribute("open") is not None
    tasten(seite, Keys.ESCAPE)
    assert element(seite, "Fehlermeldung").get_attribute("open") is None
    assert fokus(seite) == "Edit1"
    # No scale list of the covered pair opens.
    tasten(seite, Keys.F4)
    assert liste(seite) is None
