#!/usr/bin/python3
"""Runs two builds of morvalen-umwerten on one sample of requests and
compares their answers byte for byte: exit status, standard output,
standard error and every file a request leaves in its folder.

    tools/ausgabe_vergleichen.py --vorher ALT --nachher NEU [--anzahl N]
                                 [--jobs J] [--saat S] [--zeigen K]

The proof for a restructuring that must not change behaviour: build the
program before the change, keep that build (with morvalen-pdf.so beside
it, which --bericht loads from the program's folder), and compare it with
the build after the change. Exit 0 only when every request answered alike.

The sample is drawn from a fixed seed, so the same seed gives the same
requests on every run and every machine; the tables and scales come from
data/iso18265. It covers every form of the command line: the single
conversion, --alle, --grenzen (UNTEN OBEN, a drawing's notation, scales as
testers write them, --unsicherheit, --csv, --datei with --spalte, --teil
and --trenner), --csv (standard input and files), the conversion of an
export with --datei, --tabelle, --kurve, --bericht, --json beside every
form that takes it, --hilfe, --version, and refusals of every kind: unknown
options, missing values, forms that exclude each other, bad numbers,
unknown tables and scales, bytes that are no UTF-8, empty input, files
that cannot be read or written.

Most requests are cheap: the lines of a batch (--csv) and the rows of an
export all go through one process each, and each counts as one request.
A twelfth of the sample (8 333 of 100 000) are separate process runs,
which is what the reading of the command line is proven by.

Every process runs in a fresh folder of its own under the system's
temporary folder, with a fixed environment (PATH, SOURCE_DATE_EPOCH, the
locale a request names), so that a report carries a fixed time and its
PDF compares byte for byte, and nothing is written where the tool is run.
"""
import argparse
import concurrent.futures
import csv
import dataclasses
import difflib
import os
import pathlib
import random
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

DATEN = pathlib.Path(__file__).resolve().parents[1] / "data" / "iso18265"
PDF_MODUL = "morvalen-pdf.so"
ZEITLIMIT = 120  # seconds for one process
# GLib's warnings (cairo, pango, librsvg in the report module) begin with
# the process id and the time of day; only that prefix is masked.
GLIB_KOPF = re.compile(rb"^\([^()\s]+:\d+\): ([\w.-]+-[A-Z]+ \*\*): \d\d:\d\d:\d\d\.\d{3}:",
                       re.MULTILINE)

# The options of the command line, with --version-json, which a later
# version may bring: unknown before, it is refused like any unknown option.
OPTIONEN_OHNE_WERT = ["--alle", "--csv", "--grenzen", "--herkunft", "--json", "--hilfe", "--help",
                      "--version", "--version-json"]
OPTIONEN_MIT_WERT = ["--tabelle", "--kurve", "--bericht", "--bezeichnung", "--probe", "--auftrag",
                     "--kunde", "--pruefer", "--freigabe", "--geraet", "--pruefdatum", "--dezimal",
                     "--unsicherheit", "--datei", "--spalte", "--teil", "--trenner"]
BERICHTSFELDER = ["--bezeichnung", "--probe", "--auftrag", "--kunde", "--pruefer", "--freigabe",
                  "--geraet", "--pruefdatum"]

# Locales as a user's shell sets them; the decimal separator each gives,
# as far as a request needs to know it to write mostly valid readings.
UMGEBUNGEN = [
    ({}, "."),
    ({"LANG": "de_DE.UTF-8"}, ","),
    ({"LC_ALL": "de_DE.UTF-8"}, ","),
    ({"LC_NUMERIC": "de_AT.UTF-8", "LANG": "C"}, ","),
    ({"LC_ALL": "", "LANG": "fr_FR.UTF-8"}, ","),
    ({"LC_ALL": "C", "LANG": "de_DE.UTF-8"}, "."),
    ({"LANG": "en_US.UTF-8"}, "."),
    ({"LANG": "de_CH.UTF-8"}, "."),
    ({"LANG": "POSIX"}, "."),
    ({"LANG": "xx_YY.UTF-8"}, "."),
    ({"LANG": "ar_EG.UTF-8"}, "\u066b"),
]
UMGEBUNGSGEWICHTE = [20, 25, 8, 5, 5, 4, 8, 3, 2, 2, 2]
EPOCHEN = ["1765000000", "0", "1700000000", "4102444799"]

TEXTE = ["Probe 17/4", "Welle Ø 40", "", "Härteprüfer HV 10, kalibriert 2025-03-01",
         "A\x01B\x7f", "rechts\u202elinks", "\ufffe\ufdd0", "x" * 230, "Zeile\nzwei",
         "\udcff kaputt", "Müller; Meier", "\"zitiert\""]


@dataclasses.dataclass
class Anfrage:
    Form: str
    Argumente: list  # str; a lone surrogate stands for a byte that is no UTF-8
    Eingabe: bytes = b""  # standard input
    Dateien: dict = dataclasses.field(default_factory=dict)  # name -> bytes, put beside
    Umgebung: dict = dataclasses.field(default_factory=dict)
    Anzahl: int = 1  # the requests it stands for: lines of a batch, rows of an export
    AusgabeVoll: bool = False  # standard output on /dev/full


@dataclasses.dataclass
class Lauf:
    Status: object  # the exit status, or "Zeitlimit"
    Ausgabe: bytes
    Fehler: bytes
    Dateien: dict  # name -> (mode, bytes); a folder -> (mode, None)
    Dauer: float = dataclasses.field(default=0.0, compare=False)
    Maskiert: bool = dataclasses.field(default=False, compare=False)


class Tabelle:
    def __init__(self, name, kopf, daten):
        self.Name = name
        self.Skalen = kopf
        # scale -> its filled cells as printed
        self.Spalten = {s: [z[i] for z in daten if z[i] != "0"] for i, s in enumerate(kopf)}
        self.Zeilen = [{s: float(z[i]) for i, s in enumerate(kopf) if z[i] != "0"} for z in daten]

    def bereich(self, skala):
        werte = [float(w) for w in self.Spalten[skala]]
        return min(werte), max(werte)

    def ungefaehr(self, von, nach, wert):
        """Roughly what `wert` in the scale `von` is in `nach`, to draw
        readings near a converted limit; None beyond the common rows."""
        paare = sorted((z[von], z[nach]) for z in self.Zeilen if von in z and nach in z)
        for (x0, y0), (x1, y1) in zip(paare, paare[1:]):
            if x0 <= wert <= x1:
                return y0 + (y1 - y0) * (wert - x0) / (x1 - x0)
        return None


def lies_tabellen(ordner):
    with open(ordner / "werkstoffe.csv", newline="", encoding="utf-8") as f:
        katalog = [zeile for zeile in csv.reader(f) if zeile][1:]
    tabellen = []
    for zeile in katalog:
        name = zeile[1]
        with open(ordner / f"{name}.csv", newline="", encoding="utf-8") as f:
            kopf, *daten = [z for z in csv.reader(f) if z]
        tabellen.append(Tabelle(name, kopf, daten))
    return tabellen


def utf8(text):
    return text.encode("utf-8", "surrogateescape")


class Stichprobe:
    """Draws the requests; one Random, so the seed alone fixes them."""

    def __init__(self, saat, tabellen, optionen):
        self.r = random.Random(saat)
        self.tabellen = tabellen
        self.alle_skalen = sorted({s for t in tabellen for s in t.Skalen})
        self.optionen = optionen

    # -- the pieces of a request -----------------------------------------

    def ja(self, p):
        return self.r.random() < p

    def umgebung(self):
        umgebung, dezimal = self.r.choices(UMGEBUNGEN, UMGEBUNGSGEWICHTE)[0]
        umgebung = dict(umgebung)
        umgebung["SOURCE_DATE_EPOCH"] = self.r.choice(EPOCHEN)
        return umgebung, dezimal

    def dezimaloption(self, ortsdezimal, stapel=False):
        """The tokens of --dezimal (or none) and the separator readings use."""
        r = self.r
        x = r.random()
        if x < 0.40:
            return [], ortsdezimal
        if x < 0.65:
            zeichen = ","
        elif x < 0.85:
            zeichen = "."
        elif x < 0.95:
            zeichen = r.choice(["x", "'", "\u00b7", "\u066b", "\"", ":", "\u2396"])
        else:
            zeichen = r.choice(["", "ab", "5", "-", "+", " ", "E", "e", ";", ",,", "\udcff"])
        gueltig = len(zeichen) == 1 and zeichen not in "0123456789+- Ee\udcff"
        if stapel and zeichen == ";":
            gueltig = False
        return self.mit_wert("--dezimal", zeichen), zeichen if gueltig else ortsdezimal

    def mit_wert(self, option, wert):
        if self.ja(0.5):
            return [f"{option}={wert}"]
        return [option, wert]

    def tabelle(self):
        return self.r.choice(self.tabellen)

    def tabellenname(self, tabelle):
        if self.ja(0.97):
            return tabelle.Name
        return self.r.choice([tabelle.Name.lower(), tabelle.Name.replace(".", ""),
                              tabelle.Name + " ", "X.9", "", "A.1,", "b.2", "\udcffA.1"])

    def skala(self, tabelle, ausser=None):
        skalen = [s for s in tabelle.Skalen if s != ausser] or tabelle.Skalen
        return self.r.choice(skalen)

    def skalenname(self, tabelle, skala, schreibweisen=0.1):
        """The scale as given: mostly as the table writes it, else as a
        tester writes it, or one the table has not."""
        r = self.r
        if not self.ja(schreibweisen):
            return skala
        varianten = [skala.lower(), " ".join(skala), skala + " ", "HK", "HS", "", "HV1", "HV5",
                     "HV 0,5", r.choice(self.alle_skalen), "H\udcffV"]
        if skala == "HV":
            varianten += ["HV10", "HV30", "hv 10", "HV100", "HV50", "HV20"]
        if skala == "HB":
            varianten += ["HBW", "HBW 10/3000", "hbw"]
        return r.choice(varianten)

    def zahl(self, wert, stellen, dezimal):
        return f"{wert:.{stellen}f}".replace(".", dezimal)

    def messwert(self, tabelle, skala, dezimal, fehler=0.25, bereich=None):
        """A reading of the scale: mostly in the table's range (or in
        `bereich`), some at and beyond its ends; with the odds `fehler` one
        that does not count or that the rules of the fields refuse."""
        r = self.r
        unten, oben = bereich or tabelle.bereich(skala)
        if not self.ja(fehler):
            # Near limits, most readings between them, so that a series
            # passes as often as it fails.
            x = r.random() * 0.58 / 0.9 if bereich and self.ja(0.9) else r.random()
            if x < 0.58:
                return self.zahl(r.uniform(unten, oben), r.choice([0, 0, 1, 1, 2]), dezimal)
            if x < 0.73:
                return r.choice(tabelle.Spalten[skala]).replace(".", dezimal)
            if x < 0.85:
                spanne = (oben - unten) * 0.1
                wert = r.choice([unten - r.uniform(0, spanne), oben + r.uniform(0, spanne)])
                return self.zahl(max(wert, 0.1), r.choice([0, 1]), dezimal)
            if x < 0.89:
                return self.zahl(r.choice([oben * 10, unten / 10]), r.choice([0, 2]), dezimal)
            if x < 0.95:
                mantisse = self.zahl(r.uniform(unten, oben) / 10, 1, dezimal)
                return mantisse + r.choice(["E1", "e1", "E+1", "E01"])
            return r.choice([" ", "\t", "  "]) + self.zahl(r.uniform(unten, oben), 1, dezimal) + \
                r.choice(["", " "])
        x = r.random()
        if x < 0.2:
            return r.choice(["0", "-5", "0" + dezimal + "0", "-" + self.zahl(unten, 0, dezimal)])
        if x < 0.3:
            return ""
        if x < 0.4:
            anders = "." if dezimal != "." else ","
            return self.zahl(r.uniform(unten, oben), 1, anders)
        if x < 0.5:
            return r.choice(["3E38", "1E39", "99999", "100000", "1E-40", "3" + dezimal + "4E38"])
        return r.choice(["abc", "45,5,5", "1.000,5", "+", "-", "E5", "4 5", "NaN", "inf",
                         "0x1A", "\u0661\u0662\u0663", "45\u00b0", "\u00bd", "\udcff45",
                         "45\udcfe", "4,5E", "1E400", "+45", "000045", ".5", ",5", "5.",
                         "5,", "1" * 40, "\u221245"])

    def messwerte(self, tabelle, skala, dezimal, n, fehler=0.25, bereich=None):
        return [self.messwert(tabelle, skala, dezimal, fehler, bereich) for _ in range(n)]

    def text(self):
        return self.r.choice(TEXTE)

    def berichtsoptionen(self, datei="bericht.pdf"):
        tokens = self.mit_wert("--bericht", datei)
        for feld in self.r.sample(BERICHTSFELDER, self.r.randint(0, 4)):
            tokens += self.mit_wert(feld, self.text())
        return tokens

    def verteile(self, operanden, gruppen, trennen=0.05):
        """The option groups among the operands, in any order, as the
        command line allows; sometimes all before "--" and the operands."""
        self.r.shuffle(gruppen)
        if self.ja(trennen):
            return [t for g in gruppen for t in g] + ["--"] + operanden
        stellen = sorted(self.r.randint(0, len(operanden)) for _ in gruppen)
        tokens, vorne = [], 0
        for stelle, gruppe in zip(stellen, gruppen):
            tokens += operanden[vorne:stelle] + gruppe
            vorne = stelle
        return tokens + operanden[vorne:]

    def anfrage(self, form, operanden, gruppen, umgebung, **weiter):
        argumente = self.verteile(operanden, gruppen)
        return Anfrage(form, argumente, Umgebung=umgebung, AusgabeVoll=self.ja(0.015), **weiter)

    # -- the forms --------------------------------------------------------

    def einzeln(self):
        umgebung, ortsdezimal = self.umgebung()
        gruppen = []
        dezimaltokens, dezimal = self.dezimaloption(ortsdezimal)
        if dezimaltokens:
            gruppen.append(dezimaltokens)
        t = self.tabelle()
        ein = self.skala(t)
        aus = ein if self.ja(0.05) else self.skala(t, ein)
        n = self.r.choices([0, 1, 2, 3, 4], [3, 40, 27, 27, 3])[0]
        operanden = [self.tabellenname(t), self.skalenname(t, ein, 0.05),
                     self.skalenname(t, aus, 0.05)] + self.messwerte(t, ein, dezimal, n)
        for option, p in (("--herkunft", 0.3), ("--json", 0.3)):
            if self.ja(p):
                gruppen.append([option])
        if self.ja(0.04):
            gruppen.append(self.berichtsoptionen(self.r.choice(["bericht.pdf", "bericht.pdf",
                                                                "-", "fehlt/b.pdf"])))
        elif self.ja(0.01):
            gruppen.append(self.mit_wert(self.r.choice(BERICHTSFELDER), "ohne Bericht"))
        return self.anfrage("einzeln", operanden, gruppen, umgebung)

    def alle(self):
        umgebung, ortsdezimal = self.umgebung()
        gruppen = [["--alle"]]
        dezimaltokens, dezimal = self.dezimaloption(ortsdezimal)
        if dezimaltokens:
            gruppen.append(dezimaltokens)
        t = self.tabelle()
        ein = self.skala(t)
        n = self.r.choices([0, 1, 2, 3, 4], [3, 40, 27, 27, 3])[0]
        operanden = [self.tabellenname(t), self.skalenname(t, ein, 0.05)] + \
            self.messwerte(t, ein, dezimal, n)
        for option, p in (("--herkunft", 0.3), ("--json", 0.3)):
            if self.ja(p):
                gruppen.append([option])
        if self.ja(0.04):
            gruppen.append(self.berichtsoptionen())
        return self.anfrage("--alle", operanden, gruppen, umgebung)

    def grenzangaben(self, t, skala, dezimal, gemessen):
        """UNTEN OBEN, or one operand in a drawing's notation; and the range
        in the measured scale that readings near these limits are drawn from."""
        r = self.r
        unten, oben = t.bereich(skala)
        stellen = r.choice([0, 0, 1])
        mitte, breite = r.uniform(unten, oben), (oben - unten) * r.uniform(0.01, 0.15)
        a, b = max(mitte - breite, unten), min(mitte + breite, oben)
        ua, ub = t.ungefaehr(skala, gemessen, a), t.ungefaehr(skala, gemessen, b)
        bereich = None
        if ua is not None and ub is not None:
            rand = (ub - ua) * r.choice([0, 0, 0.1, 0.3])
            bereich = (max(ua - rand, 0.1), ub + rand)
        return self.grenzschreibweise(a, b, stellen, dezimal), bereich

    def grenzschreibweise(self, a, b, stellen, dezimal):
        r = self.r
        za, zb = self.zahl(a, stellen, dezimal), self.zahl(b, stellen, dezimal)
        if self.ja(0.35):
            mitte = self.zahl((a + b) / 2, stellen, dezimal)
            toleranz = self.zahl(max((b - a) / 2, 0.1), stellen or 1, dezimal)
            vorlage = r.choice([
                "{a}-{b}", "{a} bis {b}", "{a}\u2026{b}", "{a}...{b}", "{a}\u2013{b}",
                "{m}\u00b1{t}", "{m} \u00b1{t}", "{m} \u00b1 {t}", "{m}+-{t}", "{m}+/-{t}",
                "{a}+{t}", "min {a}", "mind. {a}", "min. {a}", "mindestens {a}", "\u2265{a}",
                ">= {a}", "max {b}", "max. {b}", "h\u00f6chstens {b}", "\u2264{b}", "<={b}",
                "MAX {b}", "{a}/{b}", "ca. {a}", "{a}-", "-{a}", "{a}--{b}", "{b}-{a}", "",
                "min", "{a} bis"])
            return [vorlage.format(a=za, b=zb, m=mitte, t=toleranz)]
        x = r.random()
        if x < 0.10:
            za = "-"
        elif x < 0.20:
            zb = "-"
        elif x < 0.22:
            za = zb = "-"
        elif x < 0.26:
            za, zb = zb, za
        elif x < 0.30:
            za = r.choice(["abc", "0", "-3", "", "1E2", "\udcff"])
        return [za, zb]

    def grenzen(self):
        r = self.r
        umgebung, ortsdezimal = self.umgebung()
        gruppen = [["--grenzen"]]
        dezimaltokens, dezimal = self.dezimaloption(ortsdezimal, stapel=True)
        if dezimaltokens:
            gruppen.append(dezimaltokens)
        t = self.tabelle()
        zeichnung = self.skala(t)
        gemessen = zeichnung if self.ja(0.3) else self.skala(t, zeichnung)
        n = r.choices([0, r.randint(1, 10), r.randint(11, 60), r.randint(200, 3000), 100001],
                      [10, 60, 20, 8, 0.3])[0]
        # One more than a series may hold, short enough for the kernel's
        # limit on a command line.
        grenzen, bereich = self.grenzangaben(t, zeichnung, dezimal, gemessen)
        messwerte = [r.choice("123456789") for _ in range(n)] if n > 100000 else \
            self.messwerte(t, gemessen, dezimal, n, r.choice([0, 0.01, 0.05]), bereich)
        operanden = [self.tabellenname(t), self.skalenname(t, zeichnung)] + grenzen + \
            [self.skalenname(t, gemessen)] + messwerte
        if self.ja(0.25):
            gruppen.append(self.mit_wert("--unsicherheit", r.choice(
                ["0", "0" + dezimal + "5", "1", "2", "10", "-1", "abc", "", "1E1", "1" + dezimal])))
        ausgabe = r.choices(["", "--csv", "--json", "beide"], [55, 20, 22, 3])[0]
        gruppen += {"": [], "--csv": [["--csv"]], "--json": [["--json"]],
                    "beide": [["--csv"], ["--json"]]}[ausgabe]
        if n <= 60 and self.ja(0.04):
            gruppen.append(self.berichtsoptionen())
        if self.ja(0.01):
            gruppen.append([r.choice(["--alle", "--herkunft", "--tabelle", "--teil"])])
        return self.anfrage("--grenzen", operanden, gruppen, umgebung)

    def exportdatei(self, t, skala, dezimal, zeilen, bereich=None, fehler=0.06):
        """A tester's export: its bytes, the separator, the names and
        numbers of its reading and part columns."""
        r = self.r
        trenner = r.choice([";", ";", ",", "\t"])
        messspalte = r.choice([f"H\u00e4rte {skala}", skala, "Messwert", "Wert; roh"])
        spalten = ["Nr", "Teil", messspalte, "Datum"]
        if self.ja(0.3):
            r.shuffle(spalten)

        def feld(text):
            if trenner in text or "\"" in text or self.ja(0.05):
                return "\"" + text.replace("\"", "\"\"") + "\""
            return text

        teile = r.sample(["A", "B", "Teil 3", "\u00dc-7", "X;Y", "", "\"Q\""], r.randint(1, 4))
        zeilenende = "\r\n" if self.ja(0.2) else "\n"
        text = "\ufeff" if self.ja(0.1) else ""
        text += trenner.join(feld(s) for s in spalten) + zeilenende
        for nr in range(1, zeilen + 1):
            werte = {"Nr": str(nr), "Teil": r.choice(teile), "Datum": "2025-06-0" + str(nr % 9 + 1),
                     messspalte: "" if self.ja(0.04) else self.messwert(t, skala, dezimal, fehler, bereich)}
            felder = [feld(werte[s]) for s in spalten]
            if self.ja(0.03):
                felder = felder[:r.randint(1, len(felder))]
            if self.ja(0.03):
                felder += ["", ""]
            text += trenner.join(felder) + zeilenende
            if self.ja(0.03):
                text += zeilenende
        daten = utf8(text)
        if self.ja(0.02):
            daten += b"9;\xff\xfe;640;x\n"
        if self.ja(0.1):
            daten = daten.rstrip(b"\r\n")
        return daten, trenner, messspalte, spalten.index(messspalte) + 1, spalten.index("Teil") + 1

    def spaltenangabe(self, name, nummer, anzahl=4):
        r = self.r
        x = r.random()
        if x < 0.45:
            return name
        if x < 0.55:
            return "  " + name.upper() + " "
        if x < 0.9:
            return str(nummer)
        return r.choice(["0", str(anzahl + 1), "abc", "-1", "", "01"])

    def dateiangaben(self, gruppen, t, skala, dezimal, zeilen, mit_teil, bereich=None,
                     fehler=0.06):
        """The options of --datei with their file; the standard input."""
        r = self.r
        daten, trenner, messspalte, messnr, teilnr = self.exportdatei(t, skala, dezimal, zeilen,
                                                                      bereich, fehler)
        name = r.choice(["export.csv", "export.csv", "Pr\u00fcfung 1.txt"])
        dateien, eingabe = {}, b""
        x = r.random()
        if x < 0.15:
            datei, eingabe = "-", daten
        elif x < 0.18:
            datei = r.choice(["fehlt.csv", ".", ""])
        elif x < 0.21:
            datei = name
            dateien[name] = r.choice([b"", b"\n\n", b"\xef\xbb\xbf"])
        else:
            datei = name
            dateien[name] = daten
        gruppen.append(self.mit_wert("--datei", datei))
        if self.ja(0.97):
            gruppen.append(self.mit_wert("--spalte", self.spaltenangabe(messspalte, messnr)))
        if mit_teil and self.ja(0.6):
            gruppen.append(self.mit_wert("--teil", self.spaltenangabe("Teil", teilnr)))
        if self.ja(0.3):
            angabe = r.choice([trenner] * 4 + ["\\t" if trenner == "\t" else trenner, ";", ",",
                                                "\\t", "|", ""])
            gruppen.append(self.mit_wert("--trenner", angabe))
        return dateien, eingabe, datei

    def grenzen_datei(self):
        r = self.r
        umgebung, ortsdezimal = self.umgebung()
        gruppen = [["--grenzen"]]
        dezimaltokens, dezimal = self.dezimaloption(ortsdezimal, stapel=True)
        if dezimaltokens:
            gruppen.append(dezimaltokens)
        t = self.tabelle()
        zeichnung = self.skala(t)
        gemessen = zeichnung if self.ja(0.3) else self.skala(t, zeichnung)
        zeilen = r.choices([r.randint(1, 40), r.randint(41, 1500)], [85, 15])[0]
        grenzen, bereich = self.grenzangaben(t, zeichnung, dezimal, gemessen)
        dateien, eingabe, datei = self.dateiangaben(gruppen, t, gemessen, dezimal, zeilen, True,
                                                    bereich)
        operanden = [self.tabellenname(t), self.skalenname(t, zeichnung)] + grenzen + \
            [self.skalenname(t, gemessen)]
        if self.ja(0.03):
            operanden += self.messwerte(t, gemessen, dezimal, 2)
        if self.ja(0.25):
            gruppen.append(self.mit_wert("--unsicherheit", r.choice(["0", "1", "2" + dezimal + "5"])))
        gruppen += r.choices([[], [["--csv"]], [["--json"]]], [55, 20, 25])[0]
        if zeilen <= 40 and self.ja(0.06):
            gruppen.append(self.berichtsoptionen(datei if self.ja(0.2) and datei != "-"
                                                 else "bericht.pdf"))
        return self.anfrage("--grenzen --datei", operanden, gruppen, umgebung,
                            Eingabe=eingabe, Dateien=dateien)

    def datei_umwertung(self, zeilen=None):
        r = self.r
        umgebung, ortsdezimal = self.umgebung()
        alle = self.ja(0.35)
        gruppen = [["--alle"]] if alle else []
        dezimaltokens, dezimal = self.dezimaloption(ortsdezimal)
        if dezimaltokens:
            gruppen.append(dezimaltokens)
        t = self.tabelle()
        ein = self.skala(t)
        zeilen = zeilen or r.randint(1, 60)
        # One faulty row makes the status 1: half of the exports have none.
        dateien, eingabe, _ = self.dateiangaben(gruppen, t, ein, dezimal, zeilen, False,
                                                fehler=r.choice([0, 0.06]))
        operanden = [self.tabellenname(t), self.skalenname(t, ein, 0.03)]
        if not alle:
            operanden.append(self.skalenname(t, self.skala(t, ein), 0.03))
        if self.ja(0.03):
            operanden.append(self.messwert(t, ein, dezimal))
        if self.ja(0.3):
            gruppen.append(["--json"])
        if self.ja(0.02):
            gruppen.append(r.choice([self.berichtsoptionen(), ["--teil", "2"],
                                     ["--unsicherheit", "1"], ["--herkunft"]]))
        form = "--alle --datei" if alle else "einzeln --datei"
        return self.anfrage(form, operanden, gruppen, umgebung, Eingabe=eingabe, Dateien=dateien,
                            Anzahl=zeilen)

    def stapelzeile(self, dezimal):
        r = self.r
        t = self.tabelle()
        ein = self.skala(t)
        aus = ein if self.ja(0.03) else self.skala(t, ein)
        felder = [self.tabellenname(t), self.skalenname(t, ein, 0.03),
                  self.skalenname(t, aus, 0.03)] + \
            self.messwerte(t, ein, dezimal, r.choices([1, 2, 3], [50, 25, 25])[0], 0.1)
        x = r.random()
        if x < 0.80:
            pass
        elif x < 0.83:
            felder = felder[:3]
        elif x < 0.85:
            felder += ["1", "2", "3", "4"]
        elif x < 0.87:
            return ",".join(felder)
        elif x < 0.91:
            felder = ["\"" + f.replace("\"", "\"\"") + "\"" for f in felder]
        elif x < 0.93:
            felder[3] = "\"4;5\""
        elif x < 0.95:
            felder += ["", ""]
        elif x < 0.96:
            felder[3] = "3E38"
            felder.append("3E38")
        elif x < 0.97:
            felder[0] = "\"A.1"
        elif x < 0.975:
            felder.append("9" * r.choice([4090, 5000]))
        elif x < 0.98:
            return "\udcff\udcfe;HV;HRC;45"
        elif x < 0.99:
            return ""
        else:
            return r.choice(["Tabelle;Ein;Aus;Wert", ";;;", "\"", "B.2;HRC;HV;45;;;;"])
        return ";".join(felder)

    def stapeltext(self, dezimal, zeilen):
        r = self.r
        ende = "\r\n" if self.ja(0.2) else "\n"
        text = "\ufeff" if self.ja(0.1) else ""
        if self.ja(0.3):
            text += r.choice(["Tabelle;Ein;Aus;Wert 1;Wert 2;Wert 3", "TABELLE;EIN;AUS;WERT",
                              "\"Tabelle\";\"Ein\""]) + ende
        text += "".join(self.stapelzeile(dezimal) + ende for _ in range(zeilen))
        if self.ja(0.2):
            text = text[:-len(ende)]
        return utf8(text)

    def stapel(self, zeilen, bericht=0.0):
        r = self.r
        umgebung, ortsdezimal = self.umgebung()
        gruppen = [["--csv"]]
        dezimaltokens, dezimal = self.dezimaloption(ortsdezimal, stapel=True)
        if dezimaltokens:
            gruppen.append(dezimaltokens)
        daten = self.stapeltext(dezimal, zeilen)
        operanden, eingabe, dateien = [], b"", {}
        x = r.random()
        if x < 0.5:
            eingabe = daten
        elif x < 0.6:
            operanden, eingabe = ["-"], daten
        elif x < 0.97:
            name = r.choice(["reihe.csv", "Messreihe M\u00e4rz.csv"])
            operanden, dateien = [name], {name: daten}
        else:
            operanden = [r.choice(["fehlt.csv", ".", "a.csv b.csv"])]
            if operanden[0] == "a.csv b.csv":
                operanden = ["a.csv", "b.csv"]
                dateien = {"a.csv": daten, "b.csv": daten}
        if self.ja(0.3):
            gruppen.append(["--json"])
        if self.ja(bericht):
            gruppen.append(self.berichtsoptionen(
                r.choice(["bericht.pdf", "bericht.pdf", "-"] + operanden[:1])))
        if self.ja(0.01):
            gruppen.append([r.choice(["--herkunft", "--tabelle", "--alle"])])
        return self.anfrage("--csv", operanden, gruppen, umgebung, Eingabe=eingabe,
                            Dateien=dateien, Anzahl=zeilen)

    def kleiner_stapel(self):
        r = self.r
        zeilen = r.choice([0, 1, 2, 5, 20, 60])
        a = self.stapel(max(zeilen, 1), bericht=0.15)
        if zeilen == 0:
            leer = r.choice([b"", b"\n", b"\xef\xbb\xbf", b"\r\n\r\n", b"Tabelle;Ein;Aus;Wert\n"])
            a.Eingabe = leer if a.Eingabe else b""
            a.Dateien = {n: leer for n in a.Dateien}
        return a

    def tabellenausgabe(self):
        r = self.r
        umgebung, ortsdezimal = self.umgebung()
        gruppen = []
        dezimaltokens, _ = self.dezimaloption(ortsdezimal)
        if dezimaltokens:
            gruppen.append(dezimaltokens)
        t = self.tabelle()
        operanden = [self.tabellenname(t)]
        x = r.random()
        if x < 0.05:
            operanden = []
        elif x < 0.1:
            operanden.append(self.tabelle().Name)
        elif x < 0.18:
            gruppen.append([r.choice(["--json", "--herkunft", "--alle", "--grenzen"])])
        elif x < 0.2:
            gruppen.append(self.berichtsoptionen())
        # "--tabelle=A.1" is an unknown option; now and then it is asked.
        if operanden and self.ja(0.1):
            gruppen.append(["--tabelle=" + operanden.pop(0)])
        elif operanden and self.ja(0.5):
            gruppen.append(["--tabelle", operanden.pop(0)])
        else:
            gruppen.append(["--tabelle"])
        return self.anfrage("--tabelle", operanden, gruppen, umgebung)

    def kurve(self):
        r = self.r
        umgebung, ortsdezimal = self.umgebung()
        gruppen = []
        dezimaltokens, dezimal = self.dezimaloption(ortsdezimal)
        if dezimaltokens:
            gruppen.append(dezimaltokens)
        datei = r.choices(["kurve.svg", "-", "fehlt/k.svg", "", "/dev/full", "Kurve \u00fc.svg"],
                          [70, 15, 4, 2, 2, 7])[0]
        gruppen.append(self.mit_wert("--kurve", datei))
        t = self.tabelle()
        ein = self.skala(t)
        aus = ein if self.ja(0.03) else self.skala(t, ein)
        n = r.choices([0, 1, 2, 3, 4], [35, 30, 15, 15, 5])[0]
        operanden = [self.tabellenname(t), self.skalenname(t, ein, 0.03),
                     self.skalenname(t, aus, 0.03)] + self.messwerte(t, ein, dezimal, n)
        if self.ja(0.25):
            gruppen.append(["--herkunft"])
        if self.ja(0.05):
            gruppen.append(r.choice([["--json"], self.berichtsoptionen(), ["--alle"],
                                     ["--kurve", "zwei.svg"]]))
        dateien = {}
        if datei == "kurve.svg" and self.ja(0.1):
            dateien[datei] = b"<svg>alt</svg>\n"
        return self.anfrage("--kurve", operanden, gruppen, umgebung, Dateien=dateien)

    def zufallstoken(self):
        r = self.r
        x = r.random()
        if x < 0.35:
            return r.choice(self.optionen)
        if x < 0.45:
            return r.choice(OPTIONEN_MIT_WERT + OPTIONEN_OHNE_WERT) + "=" + r.choice(
                ["", ",", "x", "1", "a.csv", "HRC", "\udcff"])
        if x < 0.55:
            return self.tabelle().Name
        if x < 0.65:
            return r.choice(self.alle_skalen)
        if x < 0.80:
            t = self.tabelle()
            return self.messwert(t, self.skala(t), r.choice([",", "."]))
        return r.choice(["--", "-", "---", "--=", "--x", "--unbekannt", "--JSON", "--Alle",
                         "\u2014alle", "\u2013-csv", "-h", "-v", "--hilf", "--csv-", "\udcff",
                         "", " ", "--dezimal=,,", "58-62", "max. 250", "kurve.svg", "x" * 300,
                         "--grenzen=1", "--bericht="])

    def gemischt(self):
        """Any tokens in any order: what the reading of the command line
        makes of them, mostly refusals."""
        r = self.r
        umgebung, _ = self.umgebung()
        n = r.choices([0, 1, 2, 3, 4, 5, 6, 7, 8], [2, 8, 10, 14, 16, 16, 14, 10, 10])[0]
        argumente = [self.zufallstoken() for _ in range(n)]
        return Anfrage("gemischt", argumente, Umgebung=umgebung, AusgabeVoll=self.ja(0.01))

    def hilfe(self):
        r = self.r
        umgebung, _ = self.umgebung()
        argumente = [self.zufallstoken() for _ in range(r.choice([0, 0, 0, 1, 2, 4]))]
        argumente.insert(r.randint(0, len(argumente)),
                         r.choice(["--hilfe", "--help", "--version"] * 3 + ["--version-json"]))
        return Anfrage("--hilfe/--version", argumente, Umgebung=umgebung,
                       AusgabeVoll=self.ja(0.05))

    # -- the whole sample ------------------------------------------------

    def ziehe(self, anzahl):
        """`anzahl` requests: a twelfth separate process runs over every
        form, the rest as lines of batches and rows of exports."""
        formen = [(self.einzeln, 17), (self.alle, 8), (self.grenzen, 14), (self.grenzen_datei, 6),
                  (self.datei_umwertung, 4), (self.kleiner_stapel, 5), (self.tabellenausgabe, 3),
                  (self.kurve, 8), (self.hilfe, 3), (self.gemischt, 22)]
        erzeuger, gewichte = zip(*formen)
        aufrufe = max(len(formen), anzahl // 12)
        anfragen, summe = [], 0
        while len(anfragen) < aufrufe and summe < anzahl:
            a = self.r.choices(erzeuger, gewichte)[0]()
            anfragen.append(a)
            summe += a.Anzahl
        while summe < anzahl:
            rest = anzahl - summe
            if self.ja(0.85):
                zeilen = min(rest, self.r.choice([self.r.randint(200, 2000)] * 9 + [20000]))
                a = self.stapel(zeilen, bericht=0.0)
            else:
                a = self.datei_umwertung(min(rest, self.r.randint(100, 1500)))
            anfragen.append(a)
            summe += a.Anzahl
        return anfragen


# -- running ---------------------------------------------------------------

def sammle_dateien(ordner):
    dateien = {}
    for wurzel, ordnernamen, dateinamen in os.walk(ordner):
        for name in ordnernamen:
            pfad = pathlib.Path(wurzel) / name
            dateien[str(pfad.relative_to(ordner)) + "/"] = (pfad.lstat().st_mode, None)
        for name in dateinamen:
            pfad = pathlib.Path(wurzel) / name
            dateien[str(pfad.relative_to(ordner))] = (pfad.lstat().st_mode, pfad.read_bytes())
    return dateien


def fuehre_aus(programm, anfrage, basis, seite):
    ordner = pathlib.Path(tempfile.mkdtemp(prefix=seite + "-", dir=basis))
    try:
        for name, inhalt in anfrage.Dateien.items():
            (ordner / name).write_bytes(inhalt)
        umgebung = {"PATH": "/usr/bin:/bin"}
        umgebung.update(anfrage.Umgebung)
        argumente = [os.fsencode(a) for a in [programm] + anfrage.Argumente]
        ausgabe = open("/dev/full", "wb") if anfrage.AusgabeVoll else subprocess.PIPE
        beginn = time.monotonic()
        try:
            p = subprocess.run(argumente, input=anfrage.Eingabe, stdout=ausgabe,
                               stderr=subprocess.PIPE, cwd=ordner, env=umgebung,
                               timeout=ZEITLIMIT)
            status, stdout, stderr = p.returncode, p.stdout or b"", p.stderr
        except subprocess.TimeoutExpired as e:
            status, stdout, stderr = "Zeitlimit", e.stdout or b"", e.stderr or b""
        except OSError as e:
            status, stdout, stderr = f"nicht gestartet ({e.strerror})", b"", b""
        finally:
            if anfrage.AusgabeVoll:
                ausgabe.close()
        dauer = time.monotonic() - beginn
        stderr, maskiert = GLIB_KOPF.subn(rb"(process:PID): \1: HH:MM:SS.mmm:", stderr)
        return Lauf(status, stdout, stderr, sammle_dateien(ordner), dauer, maskiert > 0)
    finally:
        shutil.rmtree(ordner, ignore_errors=True)


def vergleiche(vorher, nachher, anfrage, basis):
    alt = fuehre_aus(vorher, anfrage, basis, "vorher")
    neu = fuehre_aus(nachher, anfrage, basis, "nachher")
    return alt, neu


# -- reporting -------------------------------------------------------------

def zeige_argument(a):
    roh = os.fsencode(a)
    druckbar = all(c.isprintable() and not 0xDC80 <= ord(c) <= 0xDCFF for c in a)
    if druckbar and a and all(c.isalnum() or c in "-_=.,/:+@%" for c in a):
        return a
    if druckbar and "'" not in a:
        return "'" + a + "'"
    zeichen = []
    for b in roh:
        if 0x20 <= b < 0x7F and b not in (0x27, 0x5C):
            zeichen.append(chr(b))
        else:
            zeichen.append(f"\\x{b:02x}")
    return "$'" + "".join(zeichen) + "'"


def auszug(daten, zeilen=6):
    text = daten.decode("utf-8", "backslashreplace").splitlines()
    kopf = "\n".join("      " + z[:160] for z in text[:zeilen])
    rest = f"\n      ... ({len(text)} Zeilen, {len(daten)} Bytes)" if len(text) > zeilen else ""
    return kopf + rest


def ist_text(daten):
    if b"\0" in daten[:4096] or daten.startswith(b"%PDF"):
        return False
    try:
        daten.decode("utf-8")
        return True
    except UnicodeDecodeError:
        return b"\n" in daten


def pdftext(daten):
    if not shutil.which("pdftotext"):
        return None
    with tempfile.NamedTemporaryFile(suffix=".pdf") as f:
        f.write(daten)
        f.flush()
        p = subprocess.run(["pdftotext", "-layout", f.name, "-"], capture_output=True)
    return p.stdout if p.returncode == 0 else None


def textdiff(alt, neu, name, zeilen=40):
    a = alt.decode("utf-8", "backslashreplace").splitlines(keepends=True)
    b = neu.decode("utf-8", "backslashreplace").splitlines(keepends=True)
    gleich = 0
    while gleich < min(len(a), len(b)) and a[gleich] == b[gleich]:
        gleich += 1
    von = max(0, gleich - 3)
    diff = list(difflib.unified_diff(a[von:gleich + zeilen], b[von:gleich + zeilen],
                                     f"vorher/{name}", f"nachher/{name}", lineterm="", n=3))
    text = "\n".join("    " + z.rstrip("\n") for z in diff[:zeilen])
    return f"    (ab Zeile {gleich + 1})\n" + text if gleich else text


def unterschied(alt, neu, name):
    if ist_text(alt) and ist_text(neu):
        return textdiff(alt, neu, name)
    erstes = next((i for i, (x, y) in enumerate(zip(alt, neu)) if x != y), min(len(alt), len(neu)))
    text = f"    binär: {len(alt)} gegen {len(neu)} Bytes, erstes verschiedenes Byte bei {erstes}"
    if alt.startswith(b"%PDF") and neu.startswith(b"%PDF"):
        ta, tn = pdftext(alt), pdftext(neu)
        if ta is not None and tn is not None:
            text += "\n    pdftotext -layout:\n" + (textdiff(ta, tn, name) if ta != tn
                                                   else "    (gleicher Text)")
    return text


def beschreibe(anfrage, alt, neu):
    zeilen = [f"  Form: {anfrage.Form}"]
    umgebung = " ".join(f"{k}={zeige_argument(v)}" for k, v in sorted(anfrage.Umgebung.items()))
    zeilen.append("  Aufruf: " + umgebung + " morvalen-umwerten " +
                  " ".join(zeige_argument(a) for a in anfrage.Argumente)[:2000] +
                  (" > /dev/full" if anfrage.AusgabeVoll else ""))
    if anfrage.Eingabe:
        zeilen.append("  Standardeingabe:\n" + auszug(anfrage.Eingabe))
    for name, inhalt in anfrage.Dateien.items():
        zeilen.append(f"  Datei {name}:\n" + auszug(inhalt))
    if alt.Status != neu.Status:
        zeilen.append(f"  Rückgabewert: vorher {alt.Status}, nachher {neu.Status}")
    for teil, a, n in (("Standardausgabe", alt.Ausgabe, neu.Ausgabe),
                       ("Standardfehlerausgabe", alt.Fehler, neu.Fehler)):
        if a != n:
            zeilen.append(f"  {teil}:\n" + unterschied(a, n, teil))
    for name in sorted(set(alt.Dateien) | set(neu.Dateien)):
        a, n = alt.Dateien.get(name), neu.Dateien.get(name)
        if a == n:
            continue
        if a is None or n is None:
            zeilen.append(f"  Datei {name}: nur {'nachher' if a is None else 'vorher'}")
        elif a[0] != n[0]:
            zeilen.append(f"  Datei {name}: Modus vorher {a[0]:o}, nachher {n[0]:o}")
        if a is not None and n is not None and a[1] != n[1]:
            zeilen.append(f"  Datei {name}:\n" + unterschied(a[1], n[1], name))
    return "\n".join(zeilen)


def pruefe_programm(pfad, name):
    if not os.access(pfad, os.X_OK) or os.path.isdir(pfad):
        sys.exit(f"ausgabe_vergleichen: {name} „{pfad}“ ist kein ausführbares Programm.")
    modul = pathlib.Path(pfad).resolve().parent / PDF_MODUL
    if not modul.exists():
        print(f"Achtung: neben {name} „{pfad}“ liegt kein {PDF_MODUL}; --bericht wird dort "
              "abgelehnt.", file=sys.stderr)


def optionen_aus_hilfe(programme):
    """Options a binary's help names that the sample does not know yet:
    they join the pool of tokens, with a note."""
    bekannt = set(OPTIONEN_MIT_WERT + OPTIONEN_OHNE_WERT)
    neu = set()
    for programm in programme:
        p = subprocess.run([programm, "--hilfe"], capture_output=True, env={"PATH": "/usr/bin:/bin"})
        for zeile in p.stdout.decode("utf-8", "replace").splitlines():
            for wort in zeile.replace(",", " ").replace("[", " ").replace("]", " ").split():
                name = wort.split("=")[0].rstrip(".,:;)")
                if name.startswith("--") and len(name) > 2 and name[2].isalpha() and \
                        name not in bekannt:
                    neu.add(name)
    for name in sorted(neu):
        print(f"Hinweis: {name} steht in der Hilfe, die Stichprobe kannte es nicht; es kommt "
              "nur in gemischten Aufrufen vor.", file=sys.stderr)
    return sorted(bekannt | neu)


def version(programm):
    p = subprocess.run([programm, "--version"], capture_output=True, env={"PATH": "/usr/bin:/bin"})
    return p.stdout.decode("utf-8", "replace").strip()


def main():
    parser = argparse.ArgumentParser(
        description="Vergleicht die Antworten zweier Builds von morvalen-umwerten auf eine "
                    "feste Stichprobe von Anfragen, Byte für Byte.")
    parser.add_argument("--vorher", required=True, help="das Programm vor der Änderung")
    parser.add_argument("--nachher", required=True, help="das Programm nach der Änderung")
    parser.add_argument("--anzahl", type=int, default=100000,
                        help="Anfragen der Stichprobe (Zeilen einer Reihe zählen je eine)")
    parser.add_argument("--jobs", type=int, default=3, help="Prozesse nebeneinander")
    parser.add_argument("--saat", type=int, default=18265, help="Saat der Stichprobe")
    parser.add_argument("--zeigen", type=int, default=5,
                        help="so viele Unterschiede mit Anfrage und Diff zeigen")
    parser.add_argument("--daten", type=pathlib.Path, default=DATEN,
                        help="der Ordner der Tabellen (data/iso18265)")
    args = parser.parse_args()
    if args.anzahl < 1 or args.jobs < 1:
        parser.error("--anzahl und --jobs brauchen eine Zahl ab 1")
    os.umask(0o022)
    vorher = os.path.abspath(args.vorher)
    nachher = os.path.abspath(args.nachher)
    pruefe_programm(vorher, "--vorher")
    pruefe_programm(nachher, "--nachher")
    va, vn = version(vorher), version(nachher)
    if va != vn:
        print(f"Achtung: verschiedene Versionen („{va}“, „{vn}“): jede Ausgabe mit der Version "
              "unterscheidet sich.", file=sys.stderr)

    beginn = time.monotonic()
    stichprobe = Stichprobe(args.saat, lies_tabellen(args.daten),
                            optionen_aus_hilfe([vorher, nachher]))
    anfragen = stichprobe.ziehe(args.anzahl)

    formen = {}
    for a in anfragen:
        formen.setdefault(a.Form, {"Anfragen": 0, "Aufrufe": 0, "gleich": 0, "verschieden": 0,
                                   "Status": {}, "Zeit": 0.0})
    gezeigt = []
    verschieden = 0
    maskiert = 0
    sperre = threading.Lock()
    basis = tempfile.mkdtemp(prefix="ausgabe-vergleich-")
    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            laeufe = {pool.submit(vergleiche, vorher, nachher, a, basis): (i, a)
                      for i, a in enumerate(anfragen)}
            for zukunft in concurrent.futures.as_completed(laeufe):
                nummer, a = laeufe[zukunft]
                alt, neu = zukunft.result()
                f = formen[a.Form]
                with sperre:
                    f["Anfragen"] += a.Anzahl
                    f["Aufrufe"] += 1
                    f["Zeit"] += alt.Dauer + neu.Dauer
                    maskiert += alt.Maskiert or neu.Maskiert
                    schluessel = str(alt.Status)
                    f["Status"][schluessel] = f["Status"].get(schluessel, 0) + 1
                    if alt == neu and isinstance(alt.Status, int):
                        f["gleich"] += 1
                    else:
                        f["verschieden"] += 1
                        verschieden += 1
                        # Only the first few by their place in the sample are kept.
                        gezeigt.append((nummer, a, alt, neu))
                        if len(gezeigt) > 2 * args.zeigen:
                            gezeigt = sorted(gezeigt, key=lambda g: g[0])[:args.zeigen]
    finally:
        shutil.rmtree(basis, ignore_errors=True)
    dauer = time.monotonic() - beginn

    aufrufe = len(anfragen)
    print(f"Stichprobe: {args.anzahl} Anfragen in {aufrufe} Aufrufen je Programm (Saat "
          f"{args.saat}), {args.jobs} Jobs, {dauer:.0f} s")
    print(f"vorher:  {vorher} ({va})\nnachher: {nachher} ({vn})\n")
    kopf = f"{'Form':<20} {'Anfragen':>9} {'Aufrufe':>8} {'gleich':>8} {'verschieden':>12} " \
           f"{'Zeit':>6}  Rückgabewerte vorher"
    print(kopf)
    print("-" * len(kopf))
    summe = {"Anfragen": 0, "Aufrufe": 0, "gleich": 0, "verschieden": 0}
    for name in sorted(formen):
        f = formen[name]
        status = " ".join(f"{s}:{n}" for s, n in sorted(f["Status"].items()))
        print(f"{name:<20} {f['Anfragen']:>9} {f['Aufrufe']:>8} {f['gleich']:>8} "
              f"{f['verschieden']:>12} {f['Zeit']:>5.0f}s  {status}")
        for k in summe:
            summe[k] += f[k]
    print("-" * len(kopf))
    print(f"{'zusammen':<20} {summe['Anfragen']:>9} {summe['Aufrufe']:>8} {summe['gleich']:>8} "
          f"{summe['verschieden']:>12}")
    print("\nZeit: die Laufzeit der Prozesse beider Programme zusammen, je Form.")
    if maskiert:
        print(f"In {maskiert} Aufrufen schrieb GLib Warnungen auf die Standardfehlerausgabe; "
              "deren Prozessnummer und Uhrzeit sind vor dem Vergleich maskiert.")
    if not gezeigt:
        print("\nAlle Antworten gleich: Rückgabewert, Standardausgabe, Standardfehlerausgabe "
              "und geschriebene Dateien.")
        return 0
    gezeigt.sort(key=lambda g: g[0])
    print(f"\n{verschieden} Aufrufe antworten verschieden; die ersten "
          f"{min(args.zeigen, verschieden)}:")
    for nummer, a, alt, neu in gezeigt[:args.zeigen]:
        print(f"\nAufruf {nummer + 1}:\n" + beschreibe(a, alt, neu))
    return 1


if __name__ == "__main__":
    sys.exit(main())
