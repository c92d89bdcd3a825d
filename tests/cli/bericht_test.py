#!/usr/bin/env python3
"""The PDF report of morvalen-umwerten, read back with poppler's tools.

Usage: bericht_test.py MORVALEN-UMWERTEN
"""
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "testdaten"))
import katalog  # noqa: E402

# Seconds a run of the program may take; a sanitizer build sets a factor.
ZEITGRENZE = 120 * int(os.environ.get("MORVALEN_ZEITFAKTOR", "1"))

PROGRAMM = None
# The same moment for every report: 2026-12-17 14:30:00 UTC.
UMGEBUNG = dict(os.environ, SOURCE_DATE_EPOCH="1797517800", LC_ALL="C")


def starte(*argumente, eingabe=None, umgebung=UMGEBUNG):
    return subprocess.run([PROGRAMM, *argumente], input=eingabe, capture_output=True,
                          env=umgebung, timeout=ZEITGRENZE)


def werkzeug(*argumente):
    return subprocess.run(argumente, capture_output=True, check=True, text=True).stdout


def seiten_text(pdf, seite=None):
    bereich = [] if seite is None else ["-f", str(seite), "-l", str(seite)]
    return werkzeug("pdftotext", "-layout", *bereich, str(pdf), "-")


def einzeilig(text):
    return re.sub(r"\s+", " ", text)


class Ordner(unittest.TestCase):
    def setUp(self):
        self._tmp = tempfile.TemporaryDirectory()
        self.ordner = pathlib.Path(self._tmp.name)

    def tearDown(self):
        self._tmp.cleanup()


class Inhalt(Ordner):
    def test_beispiel_eine_seite_a4_eingebettet_mit_spur(self):
        pdf = self.ordner / "bericht.pdf"
        r = starte("--dezimal", ",", "--bericht", str(pdf), "A.1", "HV", "HRC", "640")
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        # The answer on stdout is the same as without a report.
        self.assertEqual(r.stdout.decode(), "Umwertung ISO 18265 - 57,3 HRC - A.1 - HV\n")
        info = werkzeug("pdfinfo", str(pdf))
        self.assertRegex(info, r"Pages:\s+1\n")
        self.assertIn("(A4)", info)
        self.assertRegex(info, r"Title:\s+Härteumwertung nach EN ISO 18265\n")
        self.assertRegex(info, r"Author:\s+Morvalen\n")
        self.assertRegex(info, r"CreationDate:\s+Thu Dec 17 14:30:00 2026")
        zeilen = werkzeug("pdffonts", str(pdf)).splitlines()[2:]
        self.assertTrue(zeilen)
        for zeile in zeilen:
            self.assertIn("LiberationSans", zeile)
            self.assertRegex(zeile, r"\byes yes yes\b", zeile)  # embedded, subset, unicode
        # The curve drawn as vectors: no raster image in the file.
        self.assertEqual(werkzeug("pdfimages", "-list", str(pdf)).splitlines()[2:], [])
        text = seiten_text(pdf)
        self.assertIn("Umwertung ISO 18265 - 57,3 HRC - A.1 - HV",
                      [zeile.strip() for zeile in text.splitlines()])
        flach = einzeilig(text)
        for erwartet in [
            "Härteumwertung nach EN ISO 18265",
            "17.12.2026, 14:30 Uhr",
            "Morvalen 1.0.0",
            "Unlegierter und niedriglegierter Stahl und Stahlguß",
            "Herkunft: Tabelle A.1, Zeile 79 (640 HV = 57,3 HRC) und Zeile 80 "
            "(650 HV = 57,8 HRC); keine Zelle abgeleitet.",
            "A.1 (Ausgabe 2003); in der Ausgabe 2013 Tabelle A.1",
            # The curve's own text: its heading, title and description.
            "Umwertungskurve", "Tabelle A.1: Unlegierter und niedriglegierter Stahl",
            "Umwertungskurve nach EN ISO 18265, Tabelle A.1",
            "Umgewertete Werte sind Anhaltswerte: Sie gelten für die Werkstoffgruppe der "
            "Tabelle A.1 und ersetzen keine Prüfung im gesuchten Verfahren.",
            "Seite 1 von 1",
        ]:
            self.assertIn(erwartet, flach)

    def test_formen_und_ihre_angaben(self):
        faelle = [
            # The 2013 number differs; a series gets its statistics.
            (["B.2", "HRC", "HV", "44", "45", "46"],
             ["B.2 (Ausgabe 2003); in der Ausgabe 2013 Tabelle B.1", "Anzahl n 3",
              "Standardabweichung s 1,0 HRC", "Spannweite 2 HRC",
              "Umwertung ISO 18265 - 440 HV - B.2 - HRC"]),
            # A derived cell and a sentence instead of a value.
            (["E.2", "HV50", "HRA", "860"], ["Hinweis: Der Wert beruht auf abgeleiteten Zellen"]),
            (["A.1", "HV", "HRC", "237"],
             ["Näherungswert - 19,7 HRC - A.1 - HV", "Hinweis: Näherungswert. Das Ergebnis "
              "19,7 HRC liegt außerhalb des Bereichs, in dem HRC definiert ist (20 bis 70 HRC)."]),
            (["A.1", "HV", "HRC", "20"], ["Eingabe muss mindestens 80,0 HV betragen !"]),
            (["--alle", "B.4", "HRC", "54"],
             ["Umwertung ISO 18265 - 580 HV - B.4 - HRC", "in der Ausgabe 2013 Tabelle B.3"]),
            # The limits with each reading's and the series' judgment.
            (["--grenzen", "C.2", "HRC", "58", "62", "HV", "652", "701", "744"],
             ["Untere Grenze: 58 HRC = 648 HV", "Obere Grenze: 62 HRC = 740 HV",
              "Messwert 1: 652 HV in Ordnung",
              "Messwert 3: 744 HV nicht in Ordnung, über der oberen Grenze 740 HV",
              "Reihe: nicht in Ordnung (1 von 3 Messwerten außerhalb der Grenzen)",
              "Statistik: n = 3"]),
        ]
        for argumente, erwartet in faelle:
            with self.subTest(argumente=argumente):
                pdf = self.ordner / "b.pdf"
                ohne = starte("--dezimal", ",", *argumente)
                r = starte("--dezimal", ",", "--bericht", str(pdf), *argumente)
                self.assertEqual((r.returncode, r.stdout), (ohne.returncode, ohne.stdout))
                flach = einzeilig(seiten_text(pdf))
                for e in erwartet:
                    self.assertIn(e, flach)

    def test_bezeichnung_harmlos_gezeigt(self):
        pdf = self.ordner / "b.pdf"
        boese = "Probe\x1b[31m rot\u202eknirps\x07" + "x" * 400
        r = starte("--bericht", str(pdf), "--bezeichnung", boese, "B.2", "HRC", "HV", "45")
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        text = seiten_text(pdf)
        self.assertNotIn("\x1b", text)
        self.assertNotIn("\u202e", text)
        self.assertNotIn("\x07", text)
        flach = einzeilig(text).replace(" ", "")
        # 200 characters, the three marks and the blank among them, then the cut.
        self.assertIn("Probe\ufffd[31mrot\ufffdknirps\ufffd" + "x" * 178 + "…", flach)
        self.assertNotIn("x" * 179, flach)

    def test_nichtzeichen_ersetzt_und_die_seite_ganz(self):
        # cairo stops drawing a page at a noncharacter; cleaned, the report is whole.
        zeichen = ["\ufffe", "\uffff", "\ufdd0", "\ufdef", "\U0001fffe", "\U0010ffff"]
        for z in zeichen:
            with self.subTest(zeichen=hex(ord(z))):
                pdf = self.ordner / "b.pdf"
                r = starte("--dezimal", ",", "--bericht", str(pdf), "--bezeichnung", f"P {z} 4711",
                           "B.2", "HRC", "HV", "45")
                self.assertEqual(r.returncode, 0, r.stderr.decode())
                flach = einzeilig(seiten_text(pdf))
                for e in ["Bezeichnung P \ufffd 4711", "Umwertung ISO 18265 - 440 HV - B.2 - HRC",
                          "Umwertungskurve nach EN ISO 18265", "Umgewertete Werte sind",
                          "Seite 1 von 1"]:
                    self.assertIn(e, flach)
        # One such field in a long batch leaves every line and every page.
        zeilen = [f"A.1;HV;HRC;{100 + i}" for i in range(500)]
        zeilen[3] = "A.1\uffff;HV;HRC;640"
        eingabe = ("\n".join(zeilen) + "\n").encode()
        pdf = self.ordner / "stapel.pdf"
        r = starte("--dezimal", ",", "--csv", "--bericht", str(pdf), eingabe=eingabe)
        self.assertEqual(r.returncode, 1, r.stderr.decode())
        ergebnisse = [z.rsplit(";", 1)[1] for z in r.stdout.decode().splitlines()[1:]]
        flach = einzeilig(werkzeug("pdftotext", "-raw", str(pdf), "-"))
        self.assertIn("Zeile 4: Unbekannte Tabelle „A.1\ufffd“", flach)
        for e in ergebnisse:
            self.assertIn(einzeilig(e.replace("\uffff", "\ufffd")), flach)
        seiten = int(re.search(r"Pages:\s+(\d+)", werkzeug("pdfinfo", str(pdf))).group(1))
        self.assertIn(f"Seite {seiten} von {seiten}", seiten_text(pdf, seiten))

    def test_namen_zahlen_und_bezeichnung_ungebrochen(self):
        zeilen = ["B.4;HRC;HR30N;60", "E.2;HV50;HRA;860", "X.9;HRC;HV;45"]
        zeilen += [f"A.1;HV;HRC;{100 + i % 800}" for i in range(997)]
        eingabe = ("\n".join(zeilen) + "\n").encode()
        # An order number longer than a line, and words that only just fit.
        nummer = "A" + "".join(f"{i:02}" for i in range(37))
        worte = " ".join(["Prüfauftragsbestätigung", "Härteprüfungsreihe"] * 2)
        pdf = self.ordner / "stapel.pdf"
        r = starte("--dezimal", ",", "--csv", "--bericht", str(pdf), "--bezeichnung",
                   f"{worte} {nummer}", eingabe=eingabe)
        self.assertEqual(r.returncode, 1, r.stderr.decode())
        roh = werkzeug("pdftotext", "-raw", str(pdf), "-")
        flach = einzeilig(roh)
        # Scale names, row numbers and words of a cell stay whole, with no hyphen
        # that is not in the text.
        self.assertIn("2 E.2 HV50 HRA 860 860,0 5 und 6 (abgeleitet: ja)", flach)
        self.assertIn("1 B.4 HRC HR30N 60 60,0 14 und 15 Umwertung ISO 18265 - 77,4 HR30N", flach)
        self.assertRegex(flach, r" 1000 A\.1 HV HRC \d+ \d+,\d ")
        # Lines break at blanks only; pango alone would break "B.3" after the point.
        self.assertIn(f"Zeile 3: Unbekannte Tabelle „X.9“ (bekannt sind "
                      f"{katalog.BEKANNTE_TABELLEN}).", flach)
        self.assertNotRegex(roh, r"\w-\n")
        # The free line: each word on one line, the long number whole but for line ends.
        for wort in set(worte.split()):
            self.assertEqual(flach.count(wort), 2, wort)
        self.assertIn(nummer, re.sub(r"\s+", "", roh))

    def test_stapel_von_500_zeilen_blaettert_mit_kopf_auf_jeder_seite(self):
        zeilen = [f"A.1;HV;HRC;{100 + i}" for i in range(497)]
        zeilen += ["X;HV;HRC;5", "A.1;HV;HRC;abc", "A.1;HV;HRC;960"]
        eingabe = ("\n".join(zeilen) + "\n").encode()
        pdf = self.ordner / "stapel.pdf"
        ohne = starte("--dezimal", ",", "--csv", eingabe=eingabe)
        r = starte("--dezimal", ",", "--csv", "--bericht", str(pdf), eingabe=eingabe)
        self.assertEqual((r.returncode, r.stdout), (ohne.returncode, ohne.stdout))
        seiten = int(re.search(r"Pages:\s+(\d+)", werkzeug("pdfinfo", str(pdf))).group(1))
        self.assertGreater(seiten, 5)
        nummern = []
        for n in range(1, seiten + 1):
            text = seiten_text(pdf, n)
            with self.subTest(seite=n):
                self.assertIn(f"Seite {n} von {seiten}", text)
                self.assertRegex(einzeilig(text), r"Nr\. Tabelle Ein Aus Messwerte Mittelwert "
                                                  r"Zeilen Ergebnis")
            nummern += [int(z) for z in re.findall(r"^\s*(\d+)\s+(?:A\.1|X)\s", text, re.M)]
        naeherung = sum(z.split(";")[8] == "ja" for z in ohne.stdout.decode().splitlines()[1:])
        self.assertGreater(naeherung, 0)
        flach = einzeilig(seiten_text(pdf))
        for e in ["Zeilen 500", "Fehlerhafte Zeilen 2", f"Näherungswerte {naeherung}",
                  "596 596,0 75 und 76 Umwertung ISO 18265 - 55,0 HRC - A.1 - HV",
                  "Zeile 498: Unbekannte Tabelle „X“"]:
            self.assertIn(e, flach)
        # Every line once, none lost at a page break.
        self.assertEqual(nummern, list(range(1, 501)))


class Dateipruefung(Ordner):
    """The report of a tester's export checked by part: the file and its
    columns, each part's readings with their lines, its statistics and
    judgment, the faulty line, the file's line and the stated rule, as the
    text form says them."""

    EXPORT = ("Prüfstück;Messwert\r\nW-101;652\r\nW-101;701\r\nW-102;752\r\n"
              "W-103;700\r\nW-103;69O\r\n").encode("utf-8")
    ARGUMENTE = ["--dezimal", ",", "--grenzen", "C.2", "HRC", "58-62", "HV10", "--spalte",
                 "Messwert", "--teil", "Prüfstück", "--unsicherheit", "5"]

    def test_jede_zeile_der_textform_im_bericht(self):
        export = self.ordner / "export.csv"
        export.write_bytes(self.EXPORT)
        pdf = self.ordner / "b.pdf"
        argumente = [*self.ARGUMENTE, "--datei", str(export)]
        ohne = starte(*argumente)
        r = starte("--bericht", str(pdf), "--probe", "P-7", *argumente)
        self.assertEqual((r.returncode, r.stdout, r.stderr),
                         (ohne.returncode, ohne.stdout, ohne.stderr))
        self.assertEqual(r.returncode, 1)
        flach = einzeilig(seiten_text(pdf))
        zeilen = ohne.stdout.decode().splitlines()
        self.assertTrue(any(z.startswith("Entscheidungsregel: ISO 14253-1") for z in zeilen))
        # The note stands once, as the closing sentence says it.
        for z in zeilen:
            if not z.startswith("Hinweis:"):
                self.assertIn(einzeilig(z), flach)
        for e in [f"Datei {export}", "Spalte der Messwerte Messwert",
                  "Spalte der Prüfstücke Prüfstück", "Probe P-7",
                  "Datei: 1 von 3 Teilen nicht in Ordnung; 1 nicht entschieden; "
                  "1 Zeile fehlerhaft"]:
            self.assertIn(e, flach)
        self.assertLess(flach.index("Teil „W-101“: Messwert 1 (Zeile 2)"),
                        flach.index("Teil „W-102“: Messwert 1 (Zeile 4)"))

    def test_kaputte_bytes_im_export_ersetzt(self):
        # A part's name and a faulty field with bytes that are no UTF-8: the
        # text form passes them on as read, the report shows U+FFFD for them
        # and is written all the same.
        export = self.ordner / "export.csv"
        export.write_bytes(b"Nr;Teil;HV\n1;A;650\n2;\xff\xfe;640\n3;B;6\xe44\n")
        pdf = self.ordner / "b.pdf"
        argumente = ["--grenzen", "C.2", "HRC", "58", "62", "HV", "--datei", str(export),
                     "--spalte", "3", "--teil", "2"]
        ohne = starte(*argumente)
        r = starte(*argumente, "--bericht", str(pdf))
        self.assertEqual((r.returncode, r.stdout, r.stderr),
                         (ohne.returncode, ohne.stdout, ohne.stderr))
        self.assertEqual(r.returncode, 1)
        flach = einzeilig(seiten_text(pdf))
        self.assertIn("Teil „\ufffd\ufffd“: Messwert 1 (Zeile 3)", flach)
        self.assertIn("Zeile 4: „6\ufffd4“ ist keine Zahl", flach)

    def test_standardeingabe_und_bericht_auf_die_standardausgabe(self):
        r = starte("--bericht", "-", *self.ARGUMENTE, "--datei", "-", eingabe=self.EXPORT)
        self.assertEqual(r.returncode, 1, r.stderr.decode())
        self.assertTrue(r.stdout.startswith(b"%PDF-"))
        self.assertIn("Datei: 1 von 3 Teilen nicht in Ordnung", r.stderr.decode())
        pdf = self.ordner / "b.pdf"
        pdf.write_bytes(r.stdout)
        self.assertIn("Datei Standardeingabe", einzeilig(seiten_text(pdf)))

    def test_bericht_ueberschreibt_den_export_nicht(self):
        export = self.ordner / "export.csv"
        export.write_bytes(self.EXPORT)
        r = starte(*self.ARGUMENTE, "--datei", str(export), "--bericht",
                   str(self.ordner / "." / "export.csv"))
        self.assertEqual(r.returncode, 2)
        self.assertIn("würde die Eingabedatei", r.stderr.decode())
        self.assertEqual(r.stdout, b"")
        self.assertEqual(export.read_bytes(), self.EXPORT)

    def test_zu_viele_messwerte(self):
        for n, status in ((10001, 2), (10000, 0)):
            with self.subTest(n=n):
                pdf = self.ordner / f"{n}.pdf"
                eingabe = ("HV\n" + "700\n" * n).encode()
                r = starte("--grenzen", "C.2", "HRC", "58-62", "HV", "--datei", "-",
                           "--spalte", "HV", "--bericht", str(pdf), eingabe=eingabe)
                self.assertEqual(r.returncode, status, r.stderr.decode())
                self.assertEqual(pdf.exists(), status == 0)


def berichtsnummer(pdf):
    return re.search(r"Berichtsnummer\s+(\d{8}-\d{6}-[0-9A-F]{8})", seiten_text(pdf)).group(1)


class Felder(Ordner):
    FELDER = [("--probe", "Probe", "Welle 17/4, Lage 3"), ("--auftrag", "Auftrag", "A-2026-0815"),
              ("--kunde", "Kunde", "Müller Antriebstechnik GmbH"),
              ("--geraet", "Prüfgerät", "UH 250 Nr. 4711, kalibriert 03.11.2026"),
              ("--pruefdatum", "Prüfdatum", "16.12.2026"),
              ("--bezeichnung", "Bezeichnung", "Härtung Charge 12")]

    def argumente(self, pdf):
        felder = [a for option, _, wert in self.FELDER for a in (option, wert)]
        return ["--dezimal", ",", "--bericht", str(pdf), *felder, "--pruefer=J. Sommer",
                "--freigabe", "Dr. K. Winter"]

    def test_jedes_feld_auf_einer_seite(self):
        pdf = self.ordner / "voll.pdf"
        r = starte(*self.argumente(pdf), "A.1", "HV", "HRC", "640", "650", "660")
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        self.assertRegex(werkzeug("pdfinfo", str(pdf)), r"Pages:\s+1\n")
        flach = einzeilig(seiten_text(pdf))
        nummer = berichtsnummer(pdf)
        self.assertTrue(nummer.startswith("20261217-143000-"), nummer)
        for _, name, wert in self.FELDER:
            self.assertIn(f"{name} {wert}", flach)
        for e in ["Erstellt 17.12.2026, 14:30 Uhr (UTC)",
                  "Quelle der Werte: Öffentlich zugängliche Abschriften der Norm.",
                  "J. Sommer Dr. K. Winter Geprüft: Datum, Unterschrift Freigegeben: Datum, "
                  "Unterschrift", f"Bericht {nummer} · Seite 1 von 1"]:
            self.assertIn(e, flach)
        # The limit check states its decision rule.
        r = starte(*self.argumente(pdf), "--grenzen", "C.2", "HRC", "58", "62", "HV", "652")
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        flach = einzeilig(seiten_text(pdf))
        self.assertIn("Entscheidungsregel: einfache Annahme nach ISO 14253-1", flach)
        self.assertEqual(flach.count("Entscheidungsregel:"), 1)
        # With U, the report states that rule and no other.
        r = starte(*self.argumente(pdf), "--grenzen", "C.2", "HRC", "58", "62", "HV", "652",
                   "--unsicherheit", "5")
        self.assertEqual(r.returncode, 4, r.stderr.decode())
        flach = einzeilig(seiten_text(pdf))
        self.assertIn("Entscheidungsregel: ISO 14253-1 mit der Messunsicherheit U = 5 HV", flach)
        self.assertEqual(flach.count("Entscheidungsregel:"), 1)

    def test_ueberschrift_der_kurve_bei_der_kurve(self):
        # Every field and four readings: the curve no longer fits on the first page,
        # and its heading once stayed behind there alone.
        pdf = self.ordner / "grenzen.pdf"
        r = starte(*self.argumente(pdf), "--grenzen", "C.2", "HRC", "58", "62", "HV", "652",
                   "701", "744", "749")
        self.assertEqual(r.returncode, 1, r.stderr.decode())
        seiten = int(re.search(r"Pages:\s+(\d+)", werkzeug("pdfinfo", str(pdf))).group(1))
        self.assertEqual(seiten, 2)
        for seite in (1, 2):
            zeilen = [z.strip() for z in seiten_text(pdf, seite).splitlines()]
            self.assertEqual("Umwertungskurve" in zeilen,
                             any(z.startswith("Umwertungskurve nach EN ISO 18265") for z in zeilen),
                             f"Seite {seite}")

    def test_nichtzeichen_in_einem_feld(self):
        pdf = self.ordner / "b.pdf"
        r = starte("--bericht", str(pdf), "--kunde", "Müller\uffff GmbH", "--pruefer",
                   "J.\ufdd0 Sommer", "B.2", "HRC", "HV", "45")
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        flach = einzeilig(seiten_text(pdf))
        for e in ["Kunde Müller\ufffd GmbH", "J.\ufffd Sommer", "Seite 1 von 1",
                  "Umwertung ISO 18265 - 440 HV - B.2 - HRC"]:
            self.assertIn(e, flach)

    def test_nummer_auf_jeder_seite_und_je_bericht_eine_andere(self):
        eingabe = "".join(f"A.1;HV;HRC;{100 + i % 800}\n" for i in range(10000)).encode()
        pdf = self.ordner / "gross.pdf"
        r = starte(*self.argumente(pdf), "--csv", eingabe=eingabe)
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        seiten = int(re.search(r"Pages:\s+(\d+)", werkzeug("pdfinfo", str(pdf))).group(1))
        self.assertGreater(seiten, 100)
        text = seiten_text(pdf)
        nummer = berichtsnummer(pdf)
        fuesse = re.findall(r"Bericht (\S+) · Seite (\d+) von (\d+)", text)
        self.assertEqual(fuesse, [(nummer, str(n), str(seiten)) for n in range(1, seiten + 1)])
        # The same report made again in the same second: the same number; another
        # report, or the same one a second later, another.
        nummern = {nummer}
        r = starte(*self.argumente(pdf), "--csv", eingabe=eingabe)
        self.assertEqual(berichtsnummer(pdf), nummer)
        for eingabe, umgebung in [(eingabe.replace(b"HV;HRC;100", b"HV;HRC;101", 1), UMGEBUNG),
                                  (eingabe, dict(UMGEBUNG, SOURCE_DATE_EPOCH="1797517801"))]:
            r = starte(*self.argumente(pdf), "--csv", eingabe=eingabe, umgebung=umgebung)
            self.assertEqual(r.returncode, 0, r.stderr.decode())
            nummern.add(berichtsnummer(pdf))
        self.assertEqual(len(nummern), 3)

    def test_felder_nur_mit_bericht(self):
        for option in ["--probe", "--auftrag", "--kunde", "--pruefer", "--freigabe", "--geraet",
                       "--pruefdatum"]:
            with self.subTest(option):
                r = starte(option, "x", "B.2", "HRC", "HV", "45")
                self.assertEqual(r.returncode, 2)
                self.assertIn(f"{option} gilt nur mit --bericht.", r.stderr.decode())
                r = starte("--bericht", str(self.ordner / "b.pdf"), "B.2", "HRC", "HV", "45",
                           option)
                self.assertEqual(r.returncode, 2)
                self.assertIn(f"{option} braucht einen TEXT.", r.stderr.decode())


class Abgelehnt(Ordner):
    def test_zu_viele_zeilen(self):
        eingabe = ("A.1;HV;HRC;640\n" * 10001).encode()
        pdf = self.ordner / "gross.pdf"
        r = starte("--csv", "--bericht", str(pdf), eingabe=eingabe)
        self.assertEqual(r.returncode, 2)
        self.assertEqual(r.stdout, b"")
        self.assertIn("Ein Bericht fasst höchstens 10000 Zeilen", r.stderr.decode())
        self.assertEqual(list(self.ordner.iterdir()), [])
        # 10000 lines are still a report.
        r = starte("--csv", "--bericht", str(pdf), eingabe=("A.1;HV;HRC;640\n" * 10000).encode())
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        self.assertTrue(pdf.exists())

    def test_schlechte_pfade_exit_3_ohne_datei(self):
        (self.ordner / "ordner.pdf").mkdir()
        faelle = [
            ("fehlender Ordner", str(self.ordner / "fehlt" / "b.pdf")),
            ("Pfad ist ein Ordner", str(self.ordner / "ordner.pdf")),
            ("volle Platte", "/dev/full"),
            ("nicht beschreibbar", "/proc/morvalen-bericht.pdf"),
        ]
        for name, pfad in faelle:
            with self.subTest(name):
                vorher = sorted(self.ordner.rglob("*"))
                r = starte("--bericht", pfad, "B.2", "HRC", "HV", "45")
                self.assertEqual(r.returncode, 3, r.stderr.decode())
                self.assertIn("lässt sich nicht schreiben", r.stderr.decode())
                self.assertEqual(sorted(self.ordner.rglob("*")), vorher)

    def test_strich_ist_die_standardausgabe(self):
        # The PDF alone on standard output, the answer on standard error, in
        # every form; no file "-" is made.
        datei = self.ordner / "b.pdf"
        faelle = [
            ["B.2", "HRC", "HV", "45"],
            ["--alle", "B.2", "HRC", "45"],
            ["--grenzen", "C.2", "HRC", "58", "62", "HV", "700"],
        ]
        for angaben in faelle:
            with self.subTest(angaben=angaben):
                r = subprocess.run([PROGRAMM, "--bericht", "-", *angaben], capture_output=True,
                                   env=UMGEBUNG, cwd=self.ordner, timeout=ZEITGRENZE)
                self.assertEqual(r.returncode, 0, r.stderr.decode())
                self.assertTrue(r.stdout.startswith(b"%PDF-"))
                self.assertTrue(r.stdout.rstrip().endswith(b"%%EOF"))
                inDatei = starte("--bericht", str(datei), *angaben)
                self.assertEqual(r.stderr, inDatei.stdout)
                self.assertEqual(sorted(p.name for p in self.ordner.iterdir()), ["b.pdf"])
                # The same report, read back.
                (self.ordner / "strich.pdf").write_bytes(r.stdout)
                self.assertEqual(seiten_text(self.ordner / "strich.pdf"), seiten_text(datei))
                (self.ordner / "strich.pdf").unlink()
        r = starte("--csv", "-", "--bericht", "-", eingabe=b"A.1;HV;HRC;640\n")
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        self.assertTrue(r.stdout.startswith(b"%PDF-"))
        self.assertIn(b"A.1;HV;HRC;640;;;640.0;57.3;", r.stderr)

    def test_bericht_ueberschreibt_die_eingabe_nicht(self):
        reihe = self.ordner / "reihe.csv"
        reihe.write_bytes(b"A.1;HV;HRC;640\n")
        r = starte("--csv", str(reihe), "--bericht", str(self.ordner / "." / "reihe.csv"))
        self.assertEqual(r.returncode, 2)
        self.assertIn("würde die Eingabedatei", r.stderr.decode())
        self.assertEqual(reihe.read_bytes(), b"A.1;HV;HRC;640\n")

    def test_modul_fehlt(self):
        pdf = self.ordner / "b.pdf"
        umgebung = dict(UMGEBUNG, MORVALEN_PDF_MODUL=str(self.ordner / "kein-modul.so"))
        r = starte("--bericht", str(pdf), "B.2", "HRC", "HV", "45", umgebung=umgebung)
        self.assertEqual(r.returncode, 3)
        self.assertIn("Das Modul morvalen-pdf fehlt", r.stderr.decode())
        self.assertFalse(pdf.exists())

    def test_falsche_aufrufe(self):
        faelle = [
            (["--bezeichnung", "x", "B.2", "HRC", "HV", "45"], "--bezeichnung gilt nur mit"),
            (["--bericht", "b.pdf", "--tabelle", "B.2"], "--bericht gilt für"),
            (["B.2", "HRC", "HV", "45", "--bericht"], "--bericht braucht eine DATEI."),
            (["--bericht=", "B.2", "HRC", "HV", "45"], "--bericht braucht eine DATEI."),
        ]
        for argumente, satz in faelle:
            with self.subTest(argumente=argumente):
                r = subprocess.run([PROGRAMM, *argumente], capture_output=True, env=UMGEBUNG,
                                   cwd=self.ordner)
                self.assertEqual(r.returncode, 2)
                self.assertIn(satz, r.stderr.decode())
                self.assertEqual(list(self.ordner.iterdir()), [])


if __name__ == "__main__":
    PROGRAMM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
