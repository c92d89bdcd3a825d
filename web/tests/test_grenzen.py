"""The limit check below the window: the same lines as
morvalen-umwerten --grenzen, readings out of tolerance marked by more than
colour, and the series' judgment in a polite live region."""

import pytest
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select, WebDriverWait

import katalog
from conftest import axe_pruefen, element, umwerten

TABELLEN = katalog.TABELLEN


def pruefe(seite, tabelle, skala, unten, oben, messskala, messwerte, dezimal=",",
           unsicherheit="", spalte="", teil=""):
    Select(element(seite, "Dezimalwahl")).select_by_value(dezimal)
    seite.find_element(
        By.CSS_SELECTOR, f"input[name=Werkstoff][value='{TABELLEN.index(tabelle)}']").click()
    assert element(seite, "GrenzTabelle").text == tabelle
    Select(element(seite, "GrenzSkala")).select_by_visible_text(skala)
    Select(element(seite, "GrenzMessskala")).select_by_visible_text(messskala)
    for ident, text in (("GrenzUnten", unten), ("GrenzOben", oben),
                        ("GrenzUnsicherheit", unsicherheit), ("GrenzSpalte", spalte),
                        ("GrenzTeil", teil)):
        element(seite, ident).clear()
        element(seite, ident).send_keys(text)
    # Set as a paste sets it: a tab typed would move the focus on.
    seite.execute_script("arguments[0].value = arguments[1]", element(seite, "GrenzMesswerte"),
                         messwerte)
    element(seite, "GrenzKnopf").click()
    return element(seite, "GrenzAntwort").find_elements(By.CSS_SELECTOR, "p")


def zeilen_der_befehlszeile(*argumente):
    return umwerten("--dezimal", ",", "--grenzen", *argumente).decode("utf-8").splitlines()


@pytest.mark.parametrize("messwerte", ["", "652\n701\n744\n749", "652;701 744\t749\r\n"],
                         ids=["OhneMesswerte", "JeZeileEiner", "GemischtGetrennt"])
def test_c2_wie_die_befehlszeile(seite, messwerte):
    absaetze = pruefe(seite, "C.2", "HRC", "58", "62", "HV", messwerte)
    assert [a.text for a in absaetze] == zeilen_der_befehlszeile(
        "C.2", "HRC", "58", "62", "HV", *messwerte.replace(";", " ").split())
    assert seite.find_element(By.ID, "GrenzAntwort").get_attribute("data-status") == (
        "0" if not messwerte else "1")


def test_nicht_in_ordnung_sichtbar_und_angesagt(seite):
    absaetze = pruefe(seite, "C.2", "HRC", "58", "62", "HV", "652\n744")
    markiert = [a for a in absaetze if a.get_attribute("data-urteil") == "NichtInOrdnung"]
    assert [a.text for a in markiert] == [
        "Messwert 2: 744 HV nicht in Ordnung, über der oberen Grenze 740 HV",
        "Reihe: nicht in Ordnung (1 von 2 Messwerten außerhalb der Grenzen)"]
    # Not by colour alone: a sign in front and a bar beside it, which a
    # line in order lacks.
    zeichen = seite.execute_script(
        "return getComputedStyle(arguments[0], '::before').content", markiert[0])
    assert "\u2717" in zeichen
    assert markiert[0].value_of_css_property("border-left-style") == "solid"
    in_ordnung = absaetze[[a.text for a in absaetze].index("Messwert 1: 652 HV in Ordnung")]
    assert in_ordnung.value_of_css_property("border-left-style") == "none"
    # In the page's polite live region, where the result line is said too.
    ansage = element(seite, "Ansage")
    assert ansage.get_attribute("aria-live") == "polite"
    WebDriverWait(seite, 5).until(lambda b: ansage.get_attribute("textContent") ==
                                  "Reihe: nicht in Ordnung (1 von 2 Messwerten außerhalb der Grenzen)")


def test_grenzen_wie_in_der_zeichnung(seite):
    # The lower-limit field takes the drawing's notation when the upper one
    # is empty, as the command line takes it in place of UNTEN OBEN.
    absaetze = pruefe(seite, "C.2", "HRC", "60 ±2", "", "HV", "652\n744")
    texte = [a.text for a in absaetze]
    assert texte == zeilen_der_befehlszeile("C.2", "HRC", "60 ±2", "HV", "652", "744")
    assert texte[0] == "Grenzen der Zeichnung: 58 bis 62 HRC"
    assert seite.find_element(By.ID, "GrenzAntwort").get_attribute("data-status") == "1"


def test_falsche_eingabe_ein_satz(seite):
    absaetze = pruefe(seite, "C.2", "HRC", "62", "58", "HV", "700")
    assert [a.text for a in absaetze] == [
        "Die untere Grenze 62 HRC liegt über der oberen Grenze 58 HRC."]
    absaetze = pruefe(seite, "C.2", "HRC", "58", "62", "HV", "700\nx")
    assert [a.text for a in absaetze] == ["Messwert 2 „x“ ist keine Zahl (Dezimalzeichen „,“)."]


EXPORT = ("\ufeffDatum;Prüfstück;Messwert\r\n"
          "17.12.2026;W-101;652\r\n17.12.2026;W-101;701\r\n"
          "17.12.2026;W-102;752\r\n"
          "17.12.2026;W-103;700\r\n17.12.2026;W-103;69O\r\n")


def test_eingefuegter_export_je_teil_mit_unsicherheit(seite, tmp_path):
    # The same lines as --datei gives for that export, judged by part with U.
    absaetze = pruefe(seite, "C.2", "HRC", "58-62", "", "HV", EXPORT, unsicherheit="5",
                      spalte="messwert", teil="Prüfstück")
    datei = tmp_path / "export.csv"
    datei.write_text(EXPORT, encoding="utf-8", newline="")
    texte = [a.text for a in absaetze]
    assert texte == zeilen_der_befehlszeile(
        "C.2", "HRC", "58-62", "HV", "--datei", str(datei), "--spalte", "messwert", "--teil",
        "Prüfstück", "--unsicherheit", "5")
    assert "Datei: 1 von 3 Teilen nicht in Ordnung; 1 nicht entschieden; 1 Zeile fehlerhaft" in texte
    assert element(seite, "GrenzAntwort").get_attribute("data-status") == "1"
    markiert = [a.text for a in absaetze if a.get_attribute("data-urteil") == "NichtInOrdnung"]
    assert markiert[-1].startswith("Datei: 1 von 3")
    # A column the export does not have gets the sentence naming those it has.
    absaetze = pruefe(seite, "C.2", "HRC", "58-62", "", "HV", EXPORT, spalte="HV")
    assert [a.text for a in absaetze] == [
        "Die Spalte „HV“ gibt es in der Datei nicht (da sind 1 „Datum“, 2 „Prüfstück“ und 3 "
        "„Messwert“)."]


def test_unsicherheit_ohne_export(seite):
    absaetze = pruefe(seite, "C.2", "HRC", "58", "62", "HV", "652\n700", unsicherheit="5")
    assert [a.text for a in absaetze] == zeilen_der_befehlszeile(
        "C.2", "HRC", "58", "62", "HV", "652", "700", "--unsicherheit", "5")
    assert element(seite, "GrenzAntwort").get_attribute("data-status") == "4"


def test_axe_mit_antwort_ohne_untere_grenze(seite):
    pruefe(seite, "A.1", "HB", "", "250", "HRB", "98,5\n101,5")
    axe_pruefen(seite, "Antwort")
