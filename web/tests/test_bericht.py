"""The report below the window and in the limit check: a view laid out for
printing on A4, the same document as morvalen-umwerten --bericht, which
Chromium prints to a PDF with the result line as text."""

import base64
import subprocess

import pytest
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from conftest import axe_pruefen, element, umwerten
from test_grenzen import EXPORT, pruefe
from test_telefon import SICHTBAR, TELEFONE, telefon  # noqa: F401 (the fixture)
from test_umwertung import ergebnis_der_seite, tippe_messwert


def als_pdf_text(seite, ordner):
    pdf = base64.b64decode(seite.execute_cdp_cmd("Page.printToPDF", {
        "preferCSSPageSize": True, "printBackground": True})["data"])
    datei = ordner / "bericht.pdf"
    datei.write_bytes(pdf)
    info = subprocess.run(["pdfinfo", str(datei)], capture_output=True, text=True,
                          check=True).stdout
    text = subprocess.run(["pdftotext", "-layout", str(datei), "-"], capture_output=True,
                          text=True, check=True).stdout
    return info, text


def sichtbar(seite, ident):
    return seite.execute_script(
        "const e = document.getElementById(arguments[0]);"
        "return !!e && e.getClientRects().length > 0", ident)


def test_nach_start_gedruckt_mit_ergebniszeile(seite, tmp_path):
    assert not sichtbar(seite, "BerichtKnopf")
    zeile = ergebnis_der_seite(seite, 0, "HV", "HRC", ["640"], mit="Start")
    assert zeile == "Umwertung ISO 18265 - 57,3 HRC - A.1 - HV"
    element(seite, "BerichtKnopf").click()
    assert sichtbar(seite, "Berichtsansicht")
    assert not sichtbar(seite, "Formular1")
    # The focus on the report's title, the view named for a screen reader.
    assert seite.switch_to.active_element.get_attribute("id") == "BerichtTitel"
    assert element(seite, "Berichtsansicht").get_attribute("aria-label") == "Bericht zum Drucken"
    info, text = als_pdf_text(seite, tmp_path)
    assert "(A4)" in info
    # The result line as one line of text, exactly.
    assert "Umwertung ISO 18265 - 57,3 HRC - A.1 - HV" in [z.strip() for z in text.splitlines()]
    flach = " ".join(text.split())
    for erwartet in ["Härteumwertung nach EN ISO 18265",
                     "Herkunft: Tabelle A.1, Zeile 79 (640 HV = 57,3 HRC)",
                     "in der Ausgabe 2013 Tabelle A.1", "Seite 1 von 1"]:
        assert erwartet in flach
    # The view's own buttons are not printed.
    assert "Zurück zum Fenster" not in flach
    # Escape goes back, to the button that opened the view.
    ActionChains(seite).send_keys(Keys.ESCAPE).perform()
    assert sichtbar(seite, "Formular1")
    assert not sichtbar(seite, "Berichtsansicht")
    assert seite.switch_to.active_element.get_attribute("id") == "BerichtKnopf"


def test_knopf_nur_solange_das_ergebnis_steht(seite):
    ergebnis_der_seite(seite, 2, "HRC", "HV", ["45"], mit="Start")
    assert sichtbar(seite, "BerichtKnopf")
    tippe_messwert(seite, element(seite, "Edit1"), "46")
    assert element(seite, "EditResult").get_attribute("value") == "?"
    assert not sichtbar(seite, "BerichtKnopf")


def test_grenzen_bericht_mit_urteilen(seite, tmp_path):
    assert not sichtbar(seite, "GrenzBericht")
    pruefe(seite, "C.2", "HRC", "58", "62", "HV", "652\n744")
    element(seite, "GrenzBericht").click()
    _, text = als_pdf_text(seite, tmp_path)
    flach = " ".join(text.split())
    for erwartet in ["Untere Grenze: 58 HRC = 648 HV", "Messwert 1: 652 HV in Ordnung",
                     "Messwert 2: 744 HV nicht in Ordnung, über der oberen Grenze 740 HV",
                     "Reihe: nicht in Ordnung (1 von 2 Messwerten außerhalb der Grenzen)"]:
        assert erwartet in flach
    element(seite, "BerichtZurueck").click()
    assert seite.switch_to.active_element.get_attribute("id") == "GrenzBericht"
    # A changed form takes the report of the old check away.
    element(seite, "GrenzOben").send_keys("1")
    assert not sichtbar(seite, "GrenzBericht")


def test_bericht_eines_eingefuegten_exports_wie_auf_der_befehlszeile(seite, tmp_path):
    argumente = ["C.2", "HRC", "58-62", "HV", "--spalte", "messwert", "--teil", "Prüfstück",
                 "--unsicherheit", "5"]
    pruefe(seite, "C.2", "HRC", "58-62", "", "HV", EXPORT, unsicherheit="5", spalte="messwert",
           teil="Prüfstück")
    element(seite, "GrenzBericht").click()
    _, text = als_pdf_text(seite, tmp_path)
    flach = " ".join(text.split())
    pdf = tmp_path / "befehlszeile.pdf"
    zeilen = umwerten("--dezimal", ",", "--grenzen", *argumente, "--datei", "-", "--bericht",
                      str(pdf), eingabe=EXPORT.encode()).decode().splitlines()
    befehlszeile = " ".join(subprocess.run(["pdftotext", "-layout", str(pdf), "-"],
                                           capture_output=True, text=True,
                                           check=True).stdout.split())
    # Every line of the answer but the note, which the closing sentence says.
    for zeile in zeilen:
        if not zeile.startswith("Hinweis:"):
            assert " ".join(zeile.split()) in flach
            assert " ".join(zeile.split()) in befehlszeile
    for erwartet in ["Spalte der Messwerte messwert", "Spalte der Prüfstücke Prüfstück",
                     "Teil „W-102“: Messwert 1 (Zeile 4): 752 HV nicht in Ordnung",
                     "Zeile 6: „69O“ ist keine Zahl"]:
        assert erwartet in flach and erwartet in befehlszeile
    assert "Datei eingefügter Export" in flach
    assert "Datei Standardeingabe" in befehlszeile


@pytest.mark.parametrize("telefon", TELEFONE, indirect=True, ids=["360x640", "412x915"])
def test_auf_dem_telefon(telefon):
    ergebnis_der_seite(telefon, 2, "HRC", "HV", ["45"], mit="Start")
    for schritt in ("Knopf", "Ansicht"):
        if schritt == "Ansicht":
            element(telefon, "BerichtKnopf").click()
        befund = telefon.execute_script(SICHTBAR)
        assert befund["breite"] <= befund["fenster"], f"{schritt}: waagrecht gescrollt"
        assert befund["klein"] == [], f"{schritt}: Schrift unter 16 px"
        assert befund["ziele"] == [], f"{schritt}: Ziele unter 44 x 44 px"


# A free line as a lab may paste it: a tab, an escape, a direction mark and
# more than the report takes (200 characters).
BEZEICHNUNG = "Probe\t4711\x1b[2J \u202eAuftrag " + " ".join(f"Teil{i:03}" for i in range(40))


def bezeichnung_im_bericht(seite):
    """The free line of the report view, or None without one."""
    return seite.execute_script("""
        const dt = [...document.querySelectorAll('#BerichtInhalt dt')]
          .find((e) => e.textContent === 'Bezeichnung');
        return dt ? dt.nextElementSibling.textContent : null;""")


def flach(text):
    return " ".join(text.split())


def test_bezeichnung_wie_auf_der_befehlszeile(seite, tmp_path):
    datei = tmp_path / "befehlszeile.pdf"
    umwerten("--bericht", str(datei), "--bezeichnung", BEZEICHNUNG, "A.1", "HV", "HRC", "640")
    befehlszeile = subprocess.run(["pdftotext", "-layout", str(datei), "-"],
                                  capture_output=True, text=True, check=True).stdout

    ergebnis_der_seite(seite, 0, "HV", "HRC", ["640"], mit="Start")
    element(seite, "BerichtKnopf").click()
    assert bezeichnung_im_bericht(seite) is None
    # Named for a screen reader by the report's own caption; Tab goes from
    # back to the field, through the labelled fields, and on to print.
    feld = element(seite, "BerichtBezeichnung")
    assert seite.execute_script("return arguments[0].labels[0].textContent.trim()",
                                feld) == "Bezeichnung"
    element(seite, "BerichtZurueck").send_keys("")
    for ident in ("BerichtBezeichnung", *[f"BerichtFeld{i}" for i in range(7)], "BerichtDrucken"):
        ActionChains(seite).send_keys(Keys.TAB).perform()
        assert seite.switch_to.active_element.get_attribute("id") == ident
    # Typed, the sheet follows at once; pasted, the engine makes it harmless.
    feld.send_keys("Probe")
    assert bezeichnung_im_bericht(seite) == "Probe"
    seite.execute_script("""arguments[0].select();
        document.execCommand('insertText', false, arguments[1]);""", feld, BEZEICHNUNG)
    harmlos = bezeichnung_im_bericht(seite)
    assert harmlos.startswith("Probe 4711\ufffd[2J \ufffdAuftrag Teil000")
    assert len(harmlos) == 201 and harmlos.endswith("…")
    # The same line as in the command line's PDF.
    assert f"Bezeichnung {flach(harmlos)}" in flach(befehlszeile)

    # Printed with the line, the field not: no form in the PDF, and
    # "Bezeichnung" only as the sheet's caption.
    info, text = als_pdf_text(seite, tmp_path)
    assert ["Form:", "none"] in [z.split() for z in info.splitlines()]
    assert flach(text).count("Bezeichnung") == 1
    assert f"Bezeichnung {flach(harmlos)}" in flach(text)
    # The open view is the page's one main landmark, nothing outside one.
    axe_pruefen(seite, "Bericht mit Bezeichnung")

    # Kept while the page lives: back, a new report, and the limit check's.
    ActionChains(seite).send_keys(Keys.ESCAPE).perform()
    element(seite, "BerichtKnopf").click()
    assert bezeichnung_im_bericht(seite) == harmlos
    element(seite, "BerichtZurueck").click()
    pruefe(seite, "C.2", "HRC", "58", "62", "HV", "652")
    element(seite, "GrenzBericht").click()
    assert bezeichnung_im_bericht(seite) == harmlos
    # Emptied, the line leaves the sheet.
    element(seite, "BerichtBezeichnung").clear()
    seite.execute_script("arguments[0].dispatchEvent(new Event('input'))",
                         element(seite, "BerichtBezeichnung"))
    assert bezeichnung_im_bericht(seite) is None
    assert element(seite, "BerichtBezeichnung").get_attribute("autocomplete") == "off"


def angaben_im_bericht(seite):
    """The report view's labelled values, label to value."""
    return seite.execute_script("""
        const paare = {};
        for (const dt of document.querySelectorAll('#BerichtInhalt dt'))
          paare[dt.textContent] = dt.nextElementSibling.textContent;
        return paare;""")


# The unused fields show "0"; the report lists the readings as the command
# line's does, from the same engine function.
@pytest.mark.parametrize("werkstoff, tabelle, ein, aus, werte, erwartet", [
    (0, "A.1", "HV", "HRC", ["640"], {"Messwert": "640", "Mittelwert": "640,0 HV"}),
    (2, "B.2", "HRC", "HV", ["10", "28"],
     {"Messwerte": "10; 28", "Mittelwert": "19,0 HRC", "Anzahl n": "2"}),
    # Start puts "0" in place of the negative reading, on both.
    (0, "A.1", "HV", "HB", ["-5", "300"], {"Messwert": "300", "Mittelwert": "300,0 HV"}),
], ids=["ein Messwert", "zwei Messwerte", "ein negativer"])
def test_messwerte_ohne_leere_felder(seite, tmp_path, werkstoff, tabelle, ein, aus, werte,
                                     erwartet):
    ergebnis_der_seite(seite, werkstoff, ein, aus, werte, mit="Start")
    element(seite, "BerichtKnopf").click()
    angaben = angaben_im_bericht(seite)
    for name, wert in erwartet.items():
        assert angaben.get(name) == wert, name
    # Only the one label of the two.
    assert not ({"Messwert", "Messwerte"} - set(erwartet)) & set(angaben)
    datei = tmp_path / "befehlszeile.pdf"
    umwerten("--dezimal", ",", "--bericht", str(datei), tabelle, ein, aus, *werte)
    befehlszeile = flach(subprocess.run(["pdftotext", "-layout", str(datei), "-"],
                                        capture_output=True, text=True, check=True).stdout)
    for name, wert in erwartet.items():
        assert f"{name} {wert}" in befehlszeile


# The view offers the command line's labelled fields, under the same captions,
# and the sheet carries them, the signature lines and the report's number.
def test_felder_wie_auf_der_befehlszeile(seite, tmp_path):
    felder = [("Probe", "--probe", "Welle 17/4"), ("Auftrag", "--auftrag", "A-2026-0815"),
              ("Kunde", "--kunde", "Müller\uffff GmbH"), ("Prüfer", "--pruefer", "J. Sommer"),
              ("Freigabe", "--freigabe", "Dr. K. Winter"),
              ("Prüfgerät", "--geraet", "UH 250, kalibriert 03.11.2026"),
              ("Prüfdatum", "--pruefdatum", "16.12.2026")]
    ergebnis_der_seite(seite, 0, "HV", "HRC", ["640"], mit="Start")
    element(seite, "BerichtKnopf").click()
    for i, (name, _, wert) in enumerate(felder):
        feld = element(seite, f"BerichtFeld{i}")
        assert seite.execute_script("return arguments[0].labels[0].textContent.trim()",
                                    feld) == name
        feld.send_keys(wert)
    angaben = angaben_im_bericht(seite)
    for name, _, wert in felder:
        if name not in ("Prüfer", "Freigabe"):
            assert angaben[name] == wert.replace("\uffff", "\ufffd"), name
    nummer = angaben["Berichtsnummer"]
    assert len(nummer) == len("20261217-143000-1A2B3C4D")
    info, text = als_pdf_text(seite, tmp_path)
    assert "Pages:           1" in info
    gedruckt = flach(text)
    for e in ["J. Sommer", "Dr. K. Winter", "Geprüft: Datum, Unterschrift",
              "Freigegeben: Datum, Unterschrift", f"Bericht {nummer} · Seite 1 von 1",
              "Quelle der Werte: Öffentlich zugängliche Abschriften der Norm."]:
        assert e in gedruckt
    datei = tmp_path / "befehlszeile.pdf"
    umwerten("--bericht", str(datei), *[a for _, o, w in felder for a in (o, w)],
             "A.1", "HV", "HRC", "640")
    befehlszeile = flach(subprocess.run(["pdftotext", "-layout", str(datei), "-"],
                                        capture_output=True, text=True, check=True).stdout)
    for name, _, wert in felder:
        if name not in ("Prüfer", "Freigabe"):
            assert f"{name} {wert.replace(chr(0xffff), chr(0xfffd))}" in befehlszeile
