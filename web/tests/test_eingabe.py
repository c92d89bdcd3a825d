"""The entry fields typed key by key: text, caret and result field after a
table of accepted and refused keystrokes (decimal comma)."""

import pytest
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

from conftest import element, ohne_axe

ALLES = (Keys.CONTROL, "a")


def einfuegen(browser, feld, text):
    """A real paste: the text copied from a scratch field, Ctrl+V into `feld`."""
    with ohne_axe():
        browser.execute_script("""
            const t = document.createElement('textarea');
            t.id = 'Ablage'; t.value = arguments[0];
            document.body.append(t); t.focus(); t.select();""", text)
        ActionChains(browser).key_down(Keys.CONTROL).send_keys("c").key_up(Keys.CONTROL).perform()
        browser.execute_script("document.getElementById('Ablage').remove(); arguments[0].focus();",
                               feld)
    ActionChains(browser).key_down(Keys.CONTROL).send_keys("v").key_up(Keys.CONTROL).perform()


def fuehre_aus(browser, feld, schritte):
    for schritt in schritte:
        if schritt == "klick":
            feld.click()
        elif schritt == ALLES:
            ActionChains(browser).key_down(Keys.CONTROL).send_keys("a").key_up(
                Keys.CONTROL).perform()
        elif isinstance(schritt, tuple) and schritt[0] == "einfuegen":
            einfuegen(browser, feld, schritt[1])
        else:
            # One key after the other, each pressed and released.
            ActionChains(browser).send_keys(schritt).perform()


# name, steps in Edit1 (starting from "0"), field text, caret, value the engine last accepted
FAELLE = [
    ("ZifferHinterDieNull", ["klick", "5"], "05", 2, 5.0),
    ("FalscheTasteOhneGutenText", ["klick", "x"], "", 0, 0.0),
    ("FalscheTasteInDerMitte", ["klick", ALLES, "12", Keys.LEFT, "x"], "12", 1, 12.0),
    ("LoeschenDannFalscheTaste", ["klick", ALLES, "12", ALLES, Keys.DELETE, "a"], "12", 0, 12.0),
    ("MinusErstVorDerZahl", ["klick", ALLES, Keys.BACK_SPACE, "-", "5", Keys.HOME, "-"],
     "-5", 1, -5.0),
    ("KommaAllein", ["klick", ALLES, ","], ",", 1, 0.0),
    ("KommaFuenf", ["klick", ALLES, ",5"], ",5", 2, 0.5),
    ("PunktIstKeinDezimalzeichen", ["klick", ALLES, "1."], "1", 1, 1.0),
    ("ExponentMitVorzeichen", ["klick", ALLES, "1E-3"], "1E-3", 4, 0.001),
    ("ExponentOhneZiffer", ["klick", ALLES, "E"], "", 0, 0.0),
    ("UeberDemSingleBereich", ["klick", ALLES, "4E38"], "4E3", 3, 4000.0),
    ("LeerzeichenInDerZahl", ["klick", ALLES, "1 2"], "1 ", 2, 1.0),
    ("HoechstensFuenfZeichen", ["klick", ALLES, "123456"], "12345", 5, 12345.0),
    ("Ruecktaste", ["klick", ALLES, "123", Keys.BACK_SPACE], "12", 2, 12.0),
    ("EinfuegenAngenommen", ["klick", ALLES, ("einfuegen", "1,25")], "1,25", 4, 1.25),
    ("EinfuegenAbgelehnt", ["klick", ALLES, "12", ALLES, ("einfuegen", "3x")], "12", 0, 12.0),
    ("EinfuegenZuLang", ["klick", ALLES, ("einfuegen", "1234567")], "12345", 5, 12345.0),
]


@pytest.mark.parametrize("schritte, text, cursor, wert",
                         [f[1:] for f in FAELLE], ids=[f[0] for f in FAELLE])
def test_tastenfolge(seite, schritte, text, cursor, wert):
    element(seite, "SpeedButtonStart").click()
    assert element(seite, "EditResult").get_attribute("value") == "Nichts zu berechnen !"

    feld = element(seite, "Edit1")
    fuehre_aus(seite, feld, schritte)

    assert feld.get_attribute("value") == text
    assert seite.execute_script("return arguments[0].selectionStart", feld) == cursor
    assert seite.execute_script("return Morvalen.Zustand().LetzterWert") == pytest.approx(wert)
    assert element(seite, "EditResult").get_attribute("value") == "?"


def test_rueckgaengig_nach_anderem_feld(seite):
    # Edit2 edited in between: the undo brings back Edit1's own text, its
    # value and the caret that the last key release in any field remembered.
    edit1, edit2 = element(seite, "Edit1"), element(seite, "Edit2")
    fuehre_aus(seite, edit1, ["klick", ALLES, "123", Keys.LEFT, Keys.LEFT])
    fuehre_aus(seite, edit2, ["klick", ALLES, "7"])
    seite.execute_script("arguments[0].focus()", edit1)
    ActionChains(seite).send_keys("x").perform()
    assert edit1.get_attribute("value") == "123"
    assert seite.execute_script("return arguments[0].selectionStart", edit1) == 1
    assert seite.execute_script("return Morvalen.Zustand().LetzterWert") == 123.0


def test_punkt_wenn_gewaehlt(seite):
    Select(element(seite, "Dezimalwahl")).select_by_value(".")
    feld = element(seite, "Edit1")
    fuehre_aus(seite, feld, ["klick", ALLES, "1,"])
    assert feld.get_attribute("value") == "1"
    fuehre_aus(seite, feld, [".5"])
    assert feld.get_attribute("value") == "1.5"



@pytest.mark.parametrize("schritt", [("einfuegen", "6"), "7", ("einfuegen", "12")],
                         ids=["Einfuegen", "Taste", "EinfuegenZweiZeichen"])
def test_volles_feld_laesst_das_ergebnis(seite, schritt):
    # A paste or key into a full field leaves its text: the result stays, as
    # in the window, where only a change of text marks it "?".
    feld = element(seite, "Edit1")
    fuehre_aus(seite, feld, ["klick", ALLES, "12345", Keys.END])
    element(seite, "SpeedButtonStart").click()
    ergebnis = element(seite, "EditResult").get_attribute("value")
    assert ergebnis != "?"
    fuehre_aus(seite, feld, [schritt])
    assert feld.get_attribute("value") == "12345"
    assert element(seite, "EditResult").get_attribute("value") == ergebnis
