#!/usr/bin/env python3
"""The records of --json and the limits table of --grenzen --csv, read back
with python's json and csv modules and held field by field against the text
forms of the same requests.

Usage: datensatz_test.py MORVALEN-UMWERTEN HANDBUCH VERSION WERKSTOFFE.CSV
"""
import csv
import io
import json
import os
import re
import struct
import subprocess
import sys
import unittest

# Seconds a run of the program may take; a sanitizer build sets a factor.
ZEITGRENZE = 120 * int(os.environ.get("MORVALEN_ZEITFAKTOR", "1"))

PROGRAMM = HANDBUCH = VERSION = WERKSTOFFE = None
UMGEBUNG = dict(os.environ, LC_ALL="C")


def starte(*argumente, eingabe=None):
    return subprocess.run([PROGRAMM, *argumente], input=eingabe, capture_output=True,
                          env=UMGEBUNG, timeout=ZEITGRENZE)


def text(lauf):
    return lauf.stdout.decode()


def einfach(zahl):
    """The single-precision number nearest to a Python float."""
    return struct.unpack("f", struct.pack("f", zahl))[0]


def als_zahl(anzeige):
    return float(anzeige.replace(",", "."))


def fest(wert, dezimalen):
    """A single's fixed text, half away from zero on its exact value, with ","."""
    from decimal import Decimal, ROUND_HALF_UP
    gerundet = Decimal(einfach(wert)).quantize(Decimal(1).scaleb(-dezimalen), ROUND_HALF_UP)
    return str(gerundet).replace(".", ",")


def lies_dokument(testfall, lauf):
    """The whole standard output as one JSON document, and nothing else."""
    ausgabe = text(lauf)
    testfall.assertTrue(ausgabe.endswith("}\n"), ausgabe)
    return json.loads(ausgabe)


def satz_auf_stderr(lauf):
    return lauf.stderr.decode().split("\n")[0].removeprefix("morvalen-umwerten: ")


KATALOG = {}


def katalog():
    if not KATALOG:
        with open(WERKSTOFFE, encoding="utf-8") as datei:
            for zeile in csv.DictReader(datei):
                KATALOG[zeile["tabelle"]] = zeile
    return KATALOG


URTEILE = {"in Ordnung": "pass", "nicht in Ordnung": "fail", "nicht beurteilbar": "not_judgeable"}


class Umwertungsfelder:
    """Checks of a result object against the CSV columns and the Herkunft line."""

    def pruefe_tabelle(self, tabelle, name):
        eintrag = katalog()[name]
        self.assertEqual(tabelle, {"edition_2003": name, "edition_2013": eintrag["tabelle2013"],
                                   "material": eintrag["werkstoff"]})

    def pruefe_ergebnis(self, ergebnis, herkunft, skala_ein, skala_aus):
        self.assertEqual(ergebnis["scale"], skala_aus)
        if ergebnis["kind"] != "result_line":
            for feld in ("value", "shown", "rows", "straight_line", "derived", "provenance"):
                self.assertIsNone(ergebnis[feld], feld)
            self.assertIsNotNone(ergebnis["code"])
            return
        self.assertIsNone(ergebnis["code"])
        self.assertIsNone(ergebnis["sentence"])
        # The number the line gave, rounded as the result line shows it.
        wert = ergebnis["value"]
        self.assertEqual(fest(wert, 1 if einfach(wert) < 100 else 0), ergebnis["shown"])
        self.assertIn(f" - {ergebnis['shown']} {skala_aus} - ", ergebnis["text"])
        self.assertEqual(ergebnis["approximate"], ergebnis["text"].startswith("Näherungswert"))
        self.assertEqual(ergebnis["provenance"], herkunft)
        zeilen = re.findall(r"Zeile (\d+) \(([\d,]+) \S+ = ([\d,]+) \S+\)", herkunft)
        self.assertEqual(len(zeilen), 2, herkunft)
        for zeile, (nummer, ein, aus) in zip(ergebnis["rows"], zeilen):
            self.assertEqual(zeile["row"], int(nummer))
            self.assertEqual((zeile["from"]["shown"], zeile["to"]["shown"]), (ein, aus))
            # A cell is the single nearest to its printed text, written as that text.
            for zelle in (zeile["from"], zeile["to"]):
                self.assertEqual(zelle["value"], als_zahl(zelle["shown"]))
                self.assertEqual(zelle["rule"] is not None, zelle["derived"])
        zellen = [z for zeile in ergebnis["rows"] for z in (zeile["from"], zeile["to"])]
        self.assertEqual(ergebnis["derived"], any(z["derived"] for z in zellen))
        self.assertEqual(ergebnis["derived"], "abgeleitet:" in herkunft)
        regeln = {z["rule"] for z in zellen} - {None}
        self.assertEqual("curve_fit" in regeln, "(Kurve" in herkunft)
        self.assertEqual("neighbour_mean" in regeln, "(Mittelwert der" in herkunft)
        lage = ergebnis["straight_line"]
        self.assertEqual(lage == "extended_before_first_row", "liegt vor Zeile" in herkunft)
        self.assertEqual(lage == "input_column_ends", f"die Spalte {skala_ein} endet" in herkunft)
        self.assertEqual(lage == "output_column_ends", f"die Spalte {skala_aus} endet" in herkunft)

    def pruefe_gegen_csv(self, datensatz, spalten):
        """A record of a conversion against its line of --csv."""
        ergebnis = datensatz["result"]
        mittel = datensatz["mean"]
        self.assertEqual(spalten[6], mittel["shown"] if mittel else "")
        if mittel:
            # Shown with one decimal, from the exact mean of the digits typed.
            self.assertLessEqual(abs(mittel["value"] - als_zahl(mittel["shown"])), 0.05 + 1e-6)
        zeile = ergebnis["kind"] == "result_line"
        self.assertEqual(spalten[7], ergebnis["shown"] if zeile else "")
        self.assertEqual(spalten[8], ("ja" if ergebnis["approximate"] else "nein") if zeile else "")
        rows = ergebnis["rows"] or [None, None]
        for i, r in enumerate(rows):
            self.assertEqual(spalten[9 + 3 * i: 12 + 3 * i],
                             [str(r["row"]), r["from"]["shown"], r["to"]["shown"]] if r
                             else ["", "", ""])
        self.assertEqual(spalten[15], ("ja" if ergebnis["derived"] else "nein") if zeile else "")
        self.assertEqual(spalten[16], ergebnis["text"])


# Requests of the single form: the code of a sentence, or None for a result line.
EINZELFAELLE = [
    (["B.2", "HRC", "HV", "45"], None),
    (["A.1", "HV", "HRC", "512"], None),
    (["A.1", "HV", "HRC", "237"], None),  # Näherungswert
    (["E.2", "HV50", "HRA", "860"], None),  # derived by the curve
    (["A.1", "HB", "HRB", "250"], None),  # derived as the neighbours' mean
    (["C.2", "HB", "HV", "595"], None),  # the input column ends
    (["A.1", "HV", "HB", "645"], None),  # the output column ends
    (["B.2", "HRC", "HV", "45", "0", "46"], None),
    (["B.2", "HRC", "HV", "10", "28"], None),
    (["A.1", "HV", "HRC", "70"], "below_table"),
    (["A.1", "HV", "HRC", "950"], "above_table"),
    (["A.1", "HV", "HB", "655"], "no_result"),
    (["B.3", "HV", "HR45N", "165"], "no_result"),  # the line runs below 0
    (["B.2", "HRC", "HRC", "45"], "nothing_to_convert"),
    (["B.2", "HRC", "HV", "-5"], "nothing_to_convert"),
    (["B.2", "HRC", "HV", "3E38", "3E38"], "sum_overflow"),
]


class Einzeln(unittest.TestCase, Umwertungsfelder):
    def test_jede_anfrage_wie_die_textform(self):
        for argumente, code in EINZELFAELLE:
            with self.subTest(argumente=argumente):
                ohne = starte("--dezimal", ",", *argumente)
                herkunft = text(starte("--dezimal", ",", "--herkunft", *argumente)).split("\n")
                lauf = starte("--dezimal", ",", "--json", *argumente)
                self.assertEqual((lauf.returncode, lauf.stderr), (ohne.returncode, ohne.stderr))
                d = lies_dokument(self, lauf)
                self.assertEqual((d["record"], d["schema"], d["program"]),
                                 ("conversion", 1, {"name": "Morvalen", "version": VERSION}))
                self.assertEqual(d["request"], {"table": argumente[0], "from": argumente[1],
                                                "to": argumente[2], "readings": argumente[3:],
                                                "decimal_separator": ","})
                self.assertIsNone(d["error"])
                self.pruefe_tabelle(d["table"], argumente[0])
                for messwert, gegeben in zip(d["readings"], argumente[3:], strict=True):
                    self.assertEqual(messwert["text"], gegeben)
                    self.assertEqual(einfach(messwert["value"]),
                                     einfach(als_zahl(messwert["shown"])))
                    self.assertEqual(messwert["counted"], messwert["value"] > 0)
                ergebnis = d["result"]
                self.assertEqual(ergebnis["text"], text(ohne).rstrip("\n"))
                self.assertEqual(ergebnis["code"], code)
                self.assertEqual(ergebnis["kind"], "result_line" if code is None
                                 else "error" if code == "sum_overflow" else "message")
                self.assertEqual(ergebnis["kind"] == "result_line", ohne.returncode == 0)
                if ergebnis["kind"] == "message":
                    self.assertEqual(ergebnis["sentence"], ergebnis["text"])
                if ergebnis["kind"] == "error":
                    self.assertEqual(ergebnis["text"], "?")
                    self.assertEqual(ergebnis["sentence"], satz_auf_stderr(ohne))
                self.pruefe_ergebnis(ergebnis, herkunft[1] if len(herkunft) > 2 else None,
                                     argumente[1], argumente[2])
                if code == "sum_overflow":
                    continue  # a bad line in a batch
                stapel = starte("--dezimal", ",", "--csv", eingabe=";".join(argumente).encode())
                spalten = list(csv.reader(io.StringIO(text(stapel)), delimiter=";"))[1]
                self.pruefe_gegen_csv(d, spalten)

    def test_abgelehnte_aufrufe_sind_datensaetze(self):
        faelle = [
            (["X.9", "HRC", "HV", "45"], "conversion", "unknown_table"),
            (["D.2", "HB", "HV", "45"], "conversion", "unknown_scale_from"),
            (["E.2", "HV50", "HV", "45"], "conversion", "unknown_scale_to"),
            (["B.2", "HRC", "HV", "45.5"], "conversion", "reading_rejected"),
            (["--alle", "B.2", "HRC", "4x"], "conversion_all", "reading_rejected"),
            (["B.2", "HRC", "HV"], "command_line", "usage"),
            (["--unbekannt", "B.2", "HRC", "HV", "45"], "command_line", "usage"),
            (["--tabelle", "B.2"], "command_line", "usage"),
        ]
        for argumente, art, code in faelle:
            with self.subTest(argumente=argumente):
                lauf = starte("--dezimal", ",", "--json", *argumente)
                self.assertEqual(lauf.returncode, 2)
                # The text form says the same on standard error.
                ohne = starte("--dezimal", ",", *argumente)
                if ohne.returncode == 2:
                    self.assertEqual(lauf.stderr, ohne.stderr)
                d = lies_dokument(self, lauf)
                self.assertEqual((d["record"], d["error"]["code"]), (art, code))
                self.assertEqual(d["error"]["sentence"], satz_auf_stderr(lauf))
                self.assertEqual(list(d)[-1], "error")
                if art == "command_line":
                    self.assertEqual(d["request"]["arguments"][-len(argumente):], argumente)

    def test_handbuchbeispiel_ist_die_ausgabe(self):
        with open(HANDBUCH, encoding="utf-8") as datei:
            handbuch = datei.read()
        block = handbuch.split('.\\" Beispiel: --dezimal , --json B.2 HRC HV 45\n', 1)[1]
        block = block.split("\n.fi\n", 1)[0].split("\n", 1)[1]
        for roff, zeichen in [("\\-", "-"), ("\\(:a", "ä"), ("\\(:o", "ö"), ("\\(:u", "ü"),
                              ("\\(Bq", "„"), ("\\(lq", "“"), ("\\(ss", "ß"), ("\\(aq", "'"),
                              ("@PROJECT_VERSION@", VERSION)]:
            block = block.replace(roff, zeichen)
        lauf = starte("--dezimal", ",", "--json", "B.2", "HRC", "HV", "45")
        self.assertEqual(block + "\n", text(lauf))


class Alle(unittest.TestCase, Umwertungsfelder):
    def test_jede_skala_wie_die_textform(self):
        for argumente in (["B.4", "HRC", "54"], ["A.1", "HV", "640"], ["E.2", "HV50", "860"],
                          ["A.1", "HRC", "75"]):
            with self.subTest(argumente=argumente):
                ohne = starte("--dezimal", ",", "--alle", *argumente)
                herkunft = text(starte("--dezimal", ",", "--herkunft", "--alle", *argumente))
                lauf = starte("--dezimal", ",", "--json", "--alle", *argumente)
                self.assertEqual((lauf.returncode, lauf.stderr), (ohne.returncode, ohne.stderr))
                d = lies_dokument(self, lauf)
                self.assertEqual(d["record"], "conversion_all")
                self.assertNotIn("to", d["request"])
                self.pruefe_tabelle(d["table"], argumente[0])
                zeilen = text(ohne).splitlines()
                self.assertEqual(len(d["results"]), len(zeilen))
                herkunft_je_skala = {}
                skala = None
                for zeile in herkunft.splitlines():
                    if zeile.startswith("Herkunft: "):
                        herkunft_je_skala[skala] = zeile
                    else:
                        skala = zeile.split(";")[0]
                for ergebnis, zeile in zip(d["results"], zeilen):
                    skala, ergebnistext = zeile.split(";", 1)
                    self.assertEqual((ergebnis["scale"], ergebnis["text"]), (skala, ergebnistext))
                    self.pruefe_ergebnis(ergebnis, herkunft_je_skala.get(skala), argumente[1],
                                         skala)
                mittel = d["mean"]
                self.assertEqual(mittel["shown"] if mittel else None,
                                 None if len(argumente) < 3 else fest(int(argumente[2]), 1))


def grenzzeilen(lauf):
    """The text form of --grenzen by what each line is."""
    zeilen = {"Herkunft": [], "Messwert": []}
    for zeile in text(lauf).splitlines():
        art = zeile.split(" ")[0].rstrip(":")
        if art in ("Untere", "Obere"):
            zeilen[art] = zeile
            zeilen["zuletzt"] = art
        elif art == "Herkunft":
            zeilen[zeilen["zuletzt"] + " Herkunft"] = zeile
        elif art == "Messwert":
            zeilen["Messwert"].append(zeile)
        else:
            zeilen[art] = zeile
    return zeilen


GRENZFAELLE = [
    ["C.2", "HRC", "58", "62", "HV", "652", "701", "744", "749"],
    ["A.1", "HB", "-", "250", "HRB", "98,5", "101,5"],  # on a Näherungswert
    ["B.2", "HRC", "50", "58", "HV", "400", "600"],  # the upper one cannot be converted
    ["C.2", "HRC", "58", "62", "HV"],  # no readings
    ["C.2", "HV", "650", "-", "HV", "640", "700"],  # the measured scale: nothing converted
    ["C.2", "HRC", "58", "62", "HV", "700"],  # one reading: no s
]


class Grenzen(unittest.TestCase, Umwertungsfelder):
    def test_jede_pruefung_wie_die_textform(self):
        for argumente in GRENZFAELLE:
            with self.subTest(argumente=argumente):
                ohne = starte("--dezimal", ",", "--grenzen", *argumente)
                lauf = starte("--dezimal", ",", "--json", "--grenzen", *argumente)
                self.assertEqual((lauf.returncode, lauf.stderr), (ohne.returncode, ohne.stderr))
                t = grenzzeilen(ohne)
                d = lies_dokument(self, lauf)
                self.assertEqual(d["record"], "limit_check")
                self.assertEqual(d["request"], dict(zip(
                    ["table", "limits_scale", "lower", "upper", "measured_scale"], argumente),
                    readings=argumente[5:], uncertainty=None, decimal_separator=","))
                self.pruefe_tabelle(d["table"], argumente[0])
                skala = argumente[4]
                for seite, wort in (("lower", "Untere"), ("upper", "Obere")):
                    grenze = d["limits"][seite]
                    self.assertEqual(grenze["text"], t[wort])
                    gegeben = argumente[2 if seite == "lower" else 3]
                    if grenze["kind"] == "open":
                        self.assertEqual(gegeben, "-")
                        self.assertEqual(t[wort], f"{wort} Grenze: offen")
                        continue
                    self.assertEqual(grenze["given"], {"value": als_zahl(gegeben),
                                                       "shown": gegeben, "scale": argumente[1]})
                    if grenze["kind"] == "not_converted":
                        self.assertIsNone(grenze["value"])
                        self.assertIn(" nicht umgewertet: " + grenze["conversion"]["sentence"],
                                      t[wort])
                        continue
                    # Judged by the limit as shown: its number is the shown text read back.
                    self.assertEqual(grenze["value"], als_zahl(grenze["shown"]))
                    if grenze["kind"] == "same_scale":
                        self.assertIsNone(grenze["conversion"])
                        continue
                    self.assertIn(f" = {grenze['shown']} {skala} ", t[wort])
                    self.pruefe_ergebnis(grenze["conversion"], t[wort + " Herkunft"],
                                         argumente[1], skala)
                self.assertEqual(d["limits"]["check_rule"], t["Geprüft"])
                self.assertEqual(len(d["readings"]), len(argumente) - 5)
                for i, (messwert, zeile) in enumerate(zip(d["readings"], t["Messwert"]), 1):
                    self.assertEqual(messwert["text"], zeile)
                    self.assertEqual((messwert["number"], messwert["part"]), (i, None))
                    self.assertEqual(messwert["value"], als_zahl(messwert["shown"]))
                    kopf = f"Messwert {i}: {messwert['shown']} {skala} "
                    self.assertTrue(zeile.startswith(kopf), zeile)
                    wort = re.match(r"(nicht in Ordnung|nicht beurteilbar|in Ordnung)",
                                    zeile[len(kopf):]).group(1)
                    self.assertEqual(messwert["verdict"], URTEILE[wort])
                    self.assertEqual(messwert["limit_broken"],
                                     "lower" if "unter der unteren" in zeile
                                     else "upper" if "über der oberen" in zeile else None)
                    self.assertEqual(messwert["approximate"], "Näherungswert" in zeile)
                statistik = d["statistics"]
                if not argumente[5:]:
                    self.assertIsNone(statistik)
                    self.assertIsNone(d["judgment"]["text"])
                    self.assertEqual(d["judgment"]["verdict"],
                                     "pass" if ohne.returncode == 0 else "not_judgeable")
                    continue
                self.assertEqual(statistik["text"], t["Statistik"])
                self.assertIn(f"n = {statistik['n']}; Mittelwert {statistik['mean']['shown']} ",
                              t["Statistik"])
                for feld, wort in (("min", "kleinster Wert"), ("max", "größter Wert"),
                                   ("range", "Spannweite")):
                    self.assertIn(f"{wort} {statistik[feld]['shown']} {skala}", t["Statistik"])
                if statistik["s"] is None:
                    self.assertIn("s entfällt", t["Statistik"])
                else:
                    self.assertIn(f"s = {statistik['s']['shown']} {skala}", t["Statistik"])
                    self.assertEqual(fest(statistik["s"]["value"], 1), statistik["s"]["shown"])
                reihe = d["judgment"]
                self.assertEqual(reihe["text"], t["Reihe"])
                self.assertTrue(t["Reihe"].startswith(
                    f"Reihe: {dict(map(reversed, URTEILE.items()))[reihe['verdict']]} "
                    f"({reihe['out_of_tolerance']} von {reihe['n']} "))
                self.assertEqual(reihe["verdict"] == "pass", ohne.returncode == 0)
                self.assertEqual(d["decision_rule"], {
                    "kind": "simple_acceptance", "uncertainty": None, "scale": skala,
                    "text": t["Entscheidungsregel"]})
                self.assertEqual(d["read_as"], [])
                self.assertEqual(d["note"], t.get("Hinweis"))

    def test_beispiel_ohne_deutsch_gelesen(self):
        lauf = starte("--json", "--grenzen", "C.2", "HRC", "58", "62", "HV",
                      "652", "701", "744", "749")
        self.assertEqual(lauf.returncode, 1)
        d = json.loads(text(lauf))
        self.assertEqual(d["judgment"]["verdict"], "fail")
        self.assertEqual([(m["value"], m["verdict"], m["limit_broken"]) for m in d["readings"]],
                         [(652, "pass", None), (701, "pass", None), (744, "fail", "upper"),
                          (749, "fail", "upper")])
        self.assertEqual([d["limits"][s]["value"] for s in ("lower", "upper")], [648, 740])
        self.assertEqual([r["row"] for r in d["limits"]["lower"]["conversion"]["rows"]], [45, 46])
        self.assertEqual(d["statistics"]["mean"]["value"], 711.5)
        self.assertAlmostEqual(d["statistics"]["s"]["value"], 45.1405, places=4)

    def test_abgelehnte_pruefungen(self):
        faelle = [
            (["X.9", "HRC", "58", "62", "HV"], "unknown_table", None),
            (["C.2", "HRX", "58", "62", "HV"], "unknown_limits_scale", None),
            (["C.2", "HRC", "58", "62", "HVX"], "unknown_measured_scale", None),
            (["C.2", "HRC", "-", "-", "HV"], "no_limit", None),
            (["C.2", "HRC", "5x", "62", "HV"], "limit_not_a_number", None),
            (["C.2", "HRC", "62", "58", "HV"], "lower_above_upper", None),
            (["C.2", "HRC", "58", "62", "HV", "700", "70O"], "reading_not_a_number", 2),
            (["C.2", "HRC", "58", "62", "HV", "1E38", "-3E38"], "reading_not_a_hardness", 1),
        ]
        for argumente, code, nummer in faelle:
            with self.subTest(code=code):
                ohne = starte("--dezimal", ",", "--grenzen", *argumente)
                lauf = starte("--dezimal", ",", "--json", "--grenzen", *argumente)
                self.assertEqual((lauf.returncode, lauf.stderr), (2, ohne.stderr))
                d = lies_dokument(self, lauf)
                self.assertEqual(d["error"]["code"], code)
                self.assertEqual(d["error"]["sentence"], satz_auf_stderr(ohne))
                self.assertEqual(d["error"]["reading_number"], nummer)
        lauf = starte("--json", "--csv", "--grenzen", "C.2", "HRC", "58", "62", "HV")
        self.assertEqual(lauf.returncode, 2)
        self.assertEqual(json.loads(text(lauf))["error"]["code"], "usage")


class GrenzenAusDatei(unittest.TestCase):
    """A tester's export by part as a record: every reading with its part and
    line, each part's judgment, the faulty lines and the file's judgment,
    the same as the text form says."""

    EXPORT = ("Prüfstück;Messwert\r\nW-101;652\r\nW-101;701\r\nW-102;752\r\n"
              "W-103;700\r\nW-103;69O\r\n").encode("utf-8")
    ARGUMENTE = ["--dezimal", ",", "--grenzen", "C.2", "HRC", "58-62", "HV10", "--datei", "-",
                 "--spalte", "Messwert", "--teil", "Prüfstück", "--unsicherheit", "5"]

    def test_teile_zeilen_und_urteil_der_datei(self):
        ohne = starte(*self.ARGUMENTE, eingabe=self.EXPORT)
        lauf = starte("--json", *self.ARGUMENTE, eingabe=self.EXPORT)
        self.assertEqual((lauf.returncode, lauf.stderr), (ohne.returncode, ohne.stderr))
        self.assertEqual(lauf.returncode, 1)
        d = lies_dokument(self, lauf)
        zeilen = text(ohne).splitlines()
        self.assertEqual(d["request"]["file"], {"name": "-", "column": "Messwert",
                                                "part_column": "Prüfstück", "separator": ";"})
        self.assertEqual(d["request"]["uncertainty"], "5")
        self.assertEqual(d["read_as"], zeilen[:2])
        self.assertEqual(d["decision_rule"]["kind"], "iso_14253_1_with_uncertainty")
        self.assertEqual(d["decision_rule"]["uncertainty"], {"value": 5, "shown": "5"})
        self.assertIn(d["decision_rule"]["text"], zeilen)
        self.assertEqual([(m["part"], m["line"], m["shown"], m["verdict"]) for m in d["readings"]],
                         [("W-101", 2, "652", "undecidable"), ("W-101", 3, "701", "pass"),
                          ("W-102", 4, "752", "fail"), ("W-103", 5, "700", "pass")])
        for m in d["readings"]:
            self.assertIn(f"Teil „{m['part']}“: " + m["text"].replace(
                ":", f" (Zeile {m['line']}):", 1), zeilen)
        self.assertEqual([(t["part"], t["judgment"]["verdict"]) for t in d["parts"]],
                         [("W-101", "undecidable"), ("W-102", "fail"), ("W-103", "pass")])
        self.assertEqual(d["faulty_lines"], [
            {"line": 6, "sentence": "„69O“ ist keine Zahl (Dezimalzeichen „,“)."}])
        self.assertEqual(d["judgment"], {
            "verdict": "fail", "out_of_tolerance": 1, "n": 3,
            "text": "Datei: 1 von 3 Teilen nicht in Ordnung; 1 nicht entschieden; "
                    "1 Zeile fehlerhaft"})
        self.assertIn(d["judgment"]["text"], zeilen)

    def test_spalte_fehlt_als_datensatz(self):
        lauf = starte("--json", *self.ARGUMENTE[:10], "HV", eingabe=self.EXPORT)
        self.assertEqual(lauf.returncode, 2)
        d = lies_dokument(self, lauf)
        self.assertEqual((d["record"], d["error"]["code"]), ("command_line", "usage"))
        self.assertIn("Die Spalte „HV“ gibt es in der Datei nicht", d["error"]["sentence"])


class UmwertungAusDatei(unittest.TestCase):
    """The single form and --alle over an export with --json: one record per
    line with a reading, read back to the same values as the columns the
    text form writes back into the file."""

    # From the write-back cases of exportdatei_test.cpp.
    FAELLE = [
        ("Nr;Prüfstück;Messwert\n1;A;45,5\n2;B;\n3;C;abc\n4;D;80\n", ";",
         ["--spalte", "MESSWERT", "B.2", "HRC", "HV"], [2, 4, 5], 1),
        ("\ufeffID,Prüfstück,Messwert,Datum\r\n\"1\",\"W,101\",\"45,5\",1.1.\r\n2,W-102,46\r\n",
         ",", ["--spalte", "messwert", "B.2", "HRC", "HV"], [2, 3], 0),
        ("a\tb\n45\tX\t\t\n46\n", "\t", ["--spalte", "1", "B.2", "HRC", "HV"], [2, 3], 0),
        ("Wert,Teil\n860,A\n", ",", ["--spalte", "Wert", "--alle", "E.2", "HV50"], [2], 0),
        ("Wert;Teil\n860;A\n20;B\n", ";", ["--spalte", "Wert", "--alle", "E.2", "HV50"],
         [2, 3], 1),
    ]

    def test_werte_wie_die_zurueckgeschriebenen_spalten(self):
        for eingabe, trenner, argumente, nummern, status in self.FAELLE:
            with self.subTest(eingabe=eingabe, argumente=argumente):
                roh = eingabe.encode("utf-8")
                argumente = ["--dezimal", ",", "--datei", "-", *argumente]
                ohne = starte(*argumente, eingabe=roh)
                lauf = starte("--json", *argumente, eingabe=roh)
                self.assertEqual((lauf.returncode, lauf.stderr), (ohne.returncode, ohne.stderr))
                self.assertEqual(lauf.returncode, status)
                tabelle = list(csv.reader(io.StringIO(ohne.stdout.decode("utf-8-sig"), newline=""),
                                          delimiter=trenner))
                kopf, zeilen = tabelle[0], tabelle[1:]
                self.assertTrue(text(lauf).endswith("}\n"))
                datensaetze = [json.loads(z) for z in text(lauf).splitlines()]
                self.assertEqual([d["line"] for d in datensaetze], nummern)
                alle = "--alle" in argumente
                spalte = argumente[argumente.index("--spalte") + 1]
                lesespalte = (int(spalte) - 1 if spalte.isdigit() else
                              [k.strip().lower() for k in kopf].index(spalte.lower()))
                for d in datensaetze:
                    zeile = dict(zip(kopf, zeilen[d["line"] - 2]))
                    self.assertEqual(d["record"], "conversion_all" if alle else "conversion")
                    self.assertEqual(d["request"]["file"], {
                        "name": "-", "column": spalte, "part_column": None,
                        "separator": trenner})
                    self.assertEqual(d["request"]["readings"],
                                     [zeilen[d["line"] - 2][lesespalte].strip()])
                    if d["error"]:
                        self.assertEqual(d["error"]["code"], "reading_rejected")
                        self.assertEqual(d["error"]["sentence"], zeile["Meldung"])
                        continue
                    ergebnisse = d["results"] if alle else [d["result"]]
                    saetze = []
                    for e in ergebnisse:
                        skala = e["scale"]
                        if e["kind"] != "result_line":
                            self.assertEqual(zeile[skala], "")
                            saetze.append(f"{skala}: {e['text']}")
                            continue
                        self.assertEqual(zeile[skala], e["shown"])
                        stellen = len(e["shown"].partition(",")[2])
                        self.assertAlmostEqual(e["value"], als_zahl(zeile[skala]),
                                               delta=0.5 * 10 ** -stellen)
                        self.assertEqual(zeile[skala + " Näherungswert"],
                                         "ja" if e["approximate"] else "nein")
                        self.assertEqual([zeile[skala + " Zeile 1"], zeile[skala + " Zeile 2"]],
                                         [str(r["row"]) for r in e["rows"]])
                    self.assertEqual(zeile["Meldung"], " ".join(saetze))
                # A line with an empty field has no record and no results.
                for i, z in enumerate(zeilen, 2):
                    if i not in nummern:
                        self.assertEqual(z[lesespalte].strip(), "")

    def test_datei_fehlt_als_datensatz_und_satz(self):
        # The sentence on standard error too: a status 3 was once taken for
        # a failed write of the record, and the sentence went missing.
        for form in (["B.2", "HRC", "HV"], ["--alle", "B.2", "HRC"],
                     ["--grenzen", "C.2", "HRC", "58-62", "HV"]):
            with self.subTest(form=form):
                lauf = starte("--json", "--datei", "/nicht/da.csv", "--spalte", "1", *form)
                self.assertEqual(lauf.returncode, 3)
                d = lies_dokument(self, lauf)
                self.assertEqual((d["record"], d["error"]["code"]),
                                 ("command_line", "input_unreadable"))
                self.assertEqual(d["error"]["sentence"], satz_auf_stderr(lauf))
                self.assertIn("/nicht/da.csv", d["error"]["sentence"])


class Grenztabelle(unittest.TestCase):
    """The limits table as a spreadsheet reads it, against the text form."""

    def test_gleiche_spalten_und_werte_wie_die_textform(self):
        # ";" separates the table's fields and is refused as the decimal sign there.
        for dezimal in (",", "."):
            for argumente in GRENZFAELLE:
                argumente = [a.replace(",", dezimal) for a in argumente]
                with self.subTest(dezimal=dezimal, argumente=argumente):
                    ohne = starte("--dezimal", dezimal, "--grenzen", *argumente)
                    lauf = starte("--dezimal", dezimal, "--csv", "--grenzen", *argumente)
                    self.assertEqual((lauf.returncode, lauf.stderr),
                                     (ohne.returncode, ohne.stderr))
                    self.pruefe(grenzzeilen(ohne), text(lauf), argumente)

    def pruefe(self, t, ausgabe, argumente):
        self.assertTrue(ausgabe.endswith("\n"))
        kopf, *zeilen = csv.reader(io.StringIO(ausgabe, newline=""), delimiter=";")
        self.assertEqual(kopf[:9], ["Art", "Teil", "Nr.", "Größe", "Wert", "Skala", "Urteil",
                                    "Verletzte Grenze", "Näherungswert"])
        zeilen = [dict(zip(kopf, z, strict=True)) for z in zeilen]
        arten = [z["Art"] for z in zeilen]
        n = len(argumente) - 5
        self.assertEqual(arten, ["Grenzen", "Entscheidungsregel"] + ["Messwert"] * n
                         + (["Statistik"] * 6 + ["Reihe"] if n else []))
        regel = zeilen.pop(1)
        self.assertEqual((regel["Größe"], regel["Wert"], regel["Hinweis"]),
                         ("einfache Annahme", "", t["Entscheidungsregel"]))
        self.assertTrue(all(z["Zeile"] == "" for z in zeilen))
        skala = argumente[4]
        hinweis = [f"{wort} Grenze: " + t[wort].split(" nicht umgewertet: ")[1]
                   for wort in ("Untere", "Obere") if " nicht umgewertet: " in t[wort]]
        for z in zeilen:
            self.assertEqual(z["Teil"], "")
            self.assertEqual((z["Zeichnung unten"], z["Zeichnung oben"], z["Skala Zeichnung"]),
                             (argumente[2].strip("-"), argumente[3].strip("-"), argumente[1]))
            for wort in ("Untere", "Obere"):
                zeile = t[wort]
                umgewertet = re.search(r" = (\S+) " + skala + r" \(", zeile)
                gleich = "(Skala der Messung" in zeile
                self.assertEqual(z[wort + " Grenze"], umgewertet.group(1) if umgewertet
                                 else zeile.split(" ")[2] if gleich else "")
                zeilennummern = re.findall(r"Zeile (\d+) \(", t.get(wort + " Herkunft", ""))
                self.assertEqual([z[f"{wort} Grenze Zeile {i}"] for i in (1, 2)],
                                 zeilennummern or ["", ""])
        self.assertEqual(zeilen[0]["Hinweis"], " ".join(hinweis))
        self.assertTrue(all(z["Hinweis"] == "" for z in zeilen[1:]))
        for i, (z, zeile) in enumerate(zip(zeilen[1:1 + n], t["Messwert"]), 1):
            self.assertEqual((z["Nr."], z["Größe"], z["Skala"]), (str(i), "Messwert", skala))
            self.assertTrue(zeile.startswith(f"Messwert {i}: {z['Wert']} {skala} {z['Urteil']}"))
            self.assertEqual(z["Verletzte Grenze"],
                             "untere Grenze" if "unter der unteren" in zeile
                             else "obere Grenze" if "über der oberen" in zeile else "")
            self.assertEqual(z["Näherungswert"], "ja" if "Näherungswert" in zeile else "nein")
        if not n:
            return
        statistik = {z["Größe"]: z for z in zeilen[1 + n:1 + n + 6]}
        self.assertEqual(list(statistik), ["n", "Mittelwert", "s", "kleinster Wert",
                                           "größter Wert", "Spannweite"])
        zeile = t["Statistik"]
        self.assertIn(f"n = {statistik['n']['Wert']};", zeile)
        for name in ("Mittelwert", "kleinster Wert", "größter Wert", "Spannweite"):
            self.assertIn(f"{name} {statistik[name]['Wert']} {skala}", zeile)
            self.assertEqual(statistik[name]["Skala"], skala)
        self.assertEqual(statistik["s"]["Wert"] == "", "s entfällt" in zeile)
        if statistik["s"]["Wert"]:
            self.assertIn(f"s = {statistik['s']['Wert']} {skala}", zeile)
        reihe = zeilen[-1]
        self.assertTrue(t["Reihe"].startswith(
            f"Reihe: {reihe['Urteil']} ({reihe['Wert']} von {n} "), t["Reihe"])
        self.assertEqual(reihe["Näherungswert"], "ja" if "Näherungswert" in t["Reihe"] else "nein")


# A batch with every kind of line: header, quotes, CRLF, blank lines, bad
# bytes, too long, too few and too many fields, an unknown table, a refused
# reading, a sum beyond the single range and a Näherungswert.
STAPEL = (b"\xef\xbb\xbfTabelle;Ein;Aus;Wert\n"
          b"B.2;HRC;HV;45,3;46\n"
          b"\"B.2\";\"HRC\";\"HV\";\"45\"\r\n"
          b"\n"
          b"X.9;HRC;HV;45\n"
          b"B.2;HRC;HV;4\xff5\n"
          b"B.2;HRC;HV\n"
          b"B.2;HRC;HV;1;2;3;4\n"
          b"B.2;HRC;HV;45.5\n"
          b"B.2;HRC;HV;3E38;3E38\n"
          b"A.1;HV;HRC;237\n"
          b"E.2;HV50;HRA;860\n"
          b"A.1;HV;HRC;70\n"
          + b"B.2;HRC;HV;" + b"4" * 5000 + b"\n"
          b"\"B;2\";HRC;HV;45")


class JsonZeilen(unittest.TestCase, Umwertungsfelder):
    def stapel(self, *argumente, eingabe):
        ohne = starte("--dezimal", ",", "--csv", *argumente, eingabe=eingabe)
        lauf = starte("--dezimal", ",", "--json", "--csv", *argumente, eingabe=eingabe)
        self.assertEqual((lauf.returncode, lauf.stderr), (ohne.returncode, ohne.stderr))
        self.assertTrue(text(lauf).endswith("\n"))
        datensaetze = [json.loads(z) for z in text(lauf).split("\n")[:-1]]
        zeilen = list(csv.reader(io.StringIO(text(ohne), newline=""), delimiter=";"))[1:]
        self.assertEqual(len(datensaetze), len(zeilen))
        return datensaetze, zeilen

    def test_eine_zeile_je_datenzeile_wie_die_csv_ausgabe(self):
        datensaetze, zeilen = self.stapel(eingabe=STAPEL)
        nummern = [i for i, z in enumerate(STAPEL.split(b"\n"), 1) if z.strip(b"\r") and i > 1]
        self.assertEqual([d["line"] for d in datensaetze], nummern)
        codes = []
        for d, spalten in zip(datensaetze, zeilen):
            self.assertEqual(d["record"], "batch_line")
            anfrage = d["request"]
            if d["error"]:
                codes.append(d["error"]["code"])
                self.assertEqual(spalten[16], f"Zeile {d['line']}: {d['error']['sentence']}")
                self.assertEqual(list(d)[-1], "error")
                if anfrage is not None:
                    self.assertEqual([anfrage["table"], anfrage["from"], anfrage["to"]]
                                     + anfrage["readings"][:3], spalten[:3 + len(
                                         anfrage["readings"][:3])])
                continue
            codes.append(d["result"]["code"])
            self.assertEqual([anfrage["table"], anfrage["from"], anfrage["to"]]
                             + anfrage["readings"], [s for s in spalten[:6] if s])
            self.pruefe_tabelle(d["table"], anfrage["table"])
            self.pruefe_gegen_csv(d, spalten)
        self.assertEqual(codes, [None, None, "unknown_table", "reading_rejected", "too_few_fields",
                                 "too_many_fields", "reading_rejected", "sum_overflow", None, None,
                                 "below_table", "line_too_long", "unknown_table"])
        # Bytes that are no UTF-8 come out as U+FFFD, as in the CSV output.
        self.assertEqual(datensaetze[3]["request"]["readings"], ["4\ufffd5"])
        self.assertIsNone(datensaetze[11]["request"])

    def test_viele_zeilen_in_der_reihenfolge_der_eingabe(self):
        # More lines than one block, so that several threads convert them.
        eingabe = "".join(f"A.1;HV;HRC;{80 + i % 870},{i % 10}\n" if i % 7 else "X;HV;HRC;1\n"
                          for i in range(5000)).encode()
        datensaetze, zeilen = self.stapel(eingabe=eingabe)
        self.assertEqual([d["line"] for d in datensaetze], list(range(1, 5001)))
        for d, spalten in zip(datensaetze, zeilen):
            if not d["error"]:
                self.assertEqual(d["result"]["text"], spalten[16])

    def test_unlesbare_eingabe(self):
        lauf = starte("--json", "--csv", "/nicht/da.csv")
        self.assertEqual(lauf.returncode, 3)
        d = json.loads(text(lauf))
        self.assertEqual((d["record"], d["line"], d["error"]["code"]),
                         ("batch_line", None, "input_unreadable"))
        self.assertEqual(d["error"]["sentence"], satz_auf_stderr(lauf))


if __name__ == "__main__":
    PROGRAMM, HANDBUCH, VERSION, WERKSTOFFE = sys.argv[1:5]
    unittest.main(argv=sys.argv[:1])
