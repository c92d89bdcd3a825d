#!/usr/bin/env python3
"""Every example of docs/bibliothek.md, run against an installed tree.

Each fenced code block follows a marker comment that says how it is checked:

  <!-- datei: PFAD -->    the block is the file PFAD as it is
  <!-- auszug: PFAD -->   every line of the block is a line of PFAD
  <!-- ausgabe: PFAD -->  the block is what the example PFAD prints
                          (.c, .cpp built by beispiele/CMakeLists.txt; .py run by python3)
  <!-- sitzung -->        "$ " lines are run by bash in a copy of beispiele/,
                          the lines after each what it prints
  <!-- doctest -->        Python ">>>" lines with what they print, run by doctest
  <!-- dask -->           the Dask recipe, run as it stands on fewer readings
  <!-- anleitung -->      install steps that need root; not run
  <!-- papier -->         code for what Debian does not carry (Spark); not run

The Python examples run with the interpreter the module is built for
(MORVALEN_PYTHON); a build without the module (the sanitizers') skips them.

A block without a marker fails the test, so no example goes unchecked.

    dokument_test.py BUILD-VERZEICHNIS QUELLVERZEICHNIS
"""

import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

BUILD = pathlib.Path(sys.argv[1]).resolve()
QUELLEN = pathlib.Path(sys.argv[2]).resolve()
DOKUMENT = QUELLEN / "docs" / "bibliothek.md"

MARKE = re.compile(
    r"^<!--\s*(datei|auszug|ausgabe|sitzung|doctest|dask|anleitung|papier)(?::\s*(\S+))?\s*-->$")
PYTHON = os.environ.get("MORVALEN_PYTHON", "")


def Bloecke(text):
    """(art, pfad, inhalt, zeilennummer) for each fenced block."""
    zeilen = text.split("\n")
    bloecke = []
    i = 0
    marke = None
    while i < len(zeilen):
        zeile = zeilen[i]
        treffer = MARKE.match(zeile.strip())
        if treffer:
            marke = (treffer.group(1), treffer.group(2))
        elif zeile.startswith("```"):
            anfang = i + 1
            i += 1
            while not zeilen[i].startswith("```"):
                i += 1
            inhalt = "\n".join(zeilen[anfang:i]) + "\n"
            art, pfad = marke if marke else (None, None)
            bloecke.append((art, pfad, inhalt, anfang))
            marke = None
        elif zeile.strip():
            marke = None
        i += 1
    return bloecke


class Dokument(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.arbeit = pathlib.Path(tempfile.mkdtemp())
        cls.praefix = cls.arbeit / "praefix"
        subprocess.run(["cmake", "--install", str(BUILD), "--prefix", str(cls.praefix)],
                       check=True, stdout=subprocess.DEVNULL)
        cls.beispiele = cls.arbeit / "beispiele"
        shutil.copytree(QUELLEN / "beispiele", cls.beispiele)
        umgebung = dict(os.environ)
        # With a sanitized library, every program built against it carries
        # the sanitizers' runtime too: CMake reads the flags from the
        # environment, and cc and c++ get them from a wrapper before them.
        saniert = os.environ.get("MORVALEN_SANITIZE", "")
        hilfen = cls.arbeit / "hilfen"
        hilfen.mkdir()
        if saniert:
            zusatz = f"-fsanitize={saniert}"
            for name in ("cc", "c++"):
                huelle = hilfen / name
                huelle.write_text(f'#!/bin/sh\nexec /usr/bin/{name} {zusatz} "$@"\n')
                huelle.chmod(0o755)
            for name in ("CFLAGS", "CXXFLAGS", "LDFLAGS"):
                umgebung[name] = zusatz
        cls.bau = cls.arbeit / "bau"
        subprocess.run(["cmake", "-S", str(cls.beispiele), "-B", str(cls.bau),
                        f"-DCMAKE_PREFIX_PATH={cls.praefix}",
                        "-DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF"],
                       check=True, stdout=subprocess.DEVNULL, env=umgebung)
        subprocess.run(["cmake", "--build", str(cls.bau)], check=True, stdout=subprocess.DEVNULL,
                       env=umgebung)
        pc = next(cls.praefix.rglob("morvalen.pc")).parent
        bibliothek = next(cls.praefix.rglob("libmorvalen.so.1")).parent
        python = cls.praefix / "lib" / "python3" / "dist-packages"
        umgebung.update({
            "PATH": f"{hilfen}:{cls.praefix / 'bin'}:{umgebung.get('PATH', '/usr/bin:/bin')}",
            "PKG_CONFIG_PATH": str(pc),
            "CMAKE_PREFIX_PATH": str(cls.praefix),
            "LD_LIBRARY_PATH": str(bibliothek),
            "PYTHONPATH": str(python),
            "LC_ALL": "C.UTF-8",
        })
        cls.umgebung = umgebung
        cls.bloecke = Bloecke(DOKUMENT.read_text(encoding="utf-8"))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.arbeit, ignore_errors=True)

    def Starte(self, befehl, **art):
        return subprocess.run(befehl, cwd=self.beispiele, env=self.umgebung,
                              capture_output=True, text=True, **art)

    def test_jeder_block_hat_eine_marke(self):
        ohne = [zeile for art, _, _, zeile in self.bloecke if art is None]
        self.assertEqual(ohne, [], "Blöcke ohne Marke ab Zeile")
        self.assertTrue(any(art == "datei" for art, _, _, _ in self.bloecke))

    def test_dateien_wie_sie_sind(self):
        for art, pfad, inhalt, zeile in self.bloecke:
            if art == "datei":
                with self.subTest(pfad=pfad, zeile=zeile):
                    self.assertEqual(inhalt, (QUELLEN / pfad).read_text(encoding="utf-8"))
            elif art == "auszug":
                with self.subTest(pfad=pfad, zeile=zeile):
                    datei = (QUELLEN / pfad).read_text(encoding="utf-8").split("\n")
                    for z in inhalt.rstrip("\n").split("\n"):
                        self.assertIn(z, datei)

    def test_ausgaben(self):
        for art, pfad, inhalt, zeile in self.bloecke:
            if art != "ausgabe":
                continue
            with self.subTest(pfad=pfad, zeile=zeile):
                quelle = pathlib.Path(pfad)
                if quelle.suffix in (".c", ".cpp"):
                    programm = self.bau / f"{quelle.stem}_{quelle.suffix[1:]}"
                    lauf = self.Starte([str(programm)])
                elif quelle.suffix == ".py":
                    if not PYTHON:
                        continue
                    lauf = self.Starte([PYTHON, str(QUELLEN / pfad)])
                else:
                    self.fail(f"Keine Art, {pfad} laufen zu lassen")
                self.assertEqual(lauf.stdout, inhalt, lauf.stderr)

    def test_sitzungen(self):
        for art, _, inhalt, zeile in self.bloecke:
            if art != "sitzung":
                continue
            befehl = None
            erwartet = []
            schritte = []
            for z in inhalt.rstrip("\n").split("\n"):
                if z.startswith("$ "):
                    if befehl is not None:
                        schritte.append((befehl, erwartet))
                    befehl, erwartet = z[2:], []
                else:
                    erwartet.append(z)
            schritte.append((befehl, erwartet))
            for befehl, erwartet in schritte:
                with self.subTest(befehl=befehl, zeile=zeile):
                    lauf = self.Starte(["bash", "-c", befehl])
                    self.assertEqual(lauf.returncode, 0, lauf.stderr)
                    self.assertEqual(lauf.stdout, "".join(e + "\n" for e in erwartet))

    def PythonBloecke(self, gesucht):
        if not PYTHON:
            self.skipTest("ohne das Python-Modul gebaut")
        return [(inhalt, zeile) for art, _, inhalt, zeile in self.bloecke if art == gesucht]

    def test_doctests(self):
        # One session from top to bottom, as a reader goes: later blocks use
        # what earlier ones imported.
        bloecke = self.PythonBloecke("doctest")
        self.assertTrue(bloecke)
        for inhalt, zeile in bloecke:
            self.assertIn(">>> ", inhalt, f"Block ab Zeile {zeile}")
        pruefung = ("import doctest, sys\n"
                    "test = doctest.DocTestParser().get_doctest(sys.stdin.read(), {},"
                    " 'docs/bibliothek.md', None, 0)\n"
                    "ergebnis = doctest.DocTestRunner("
                    "optionflags=doctest.NORMALIZE_WHITESPACE).run(test)\n"
                    "sys.exit(1 if ergebnis.failed or not ergebnis.attempted else 0)\n")
        lauf = self.Starte([PYTHON, "-c", pruefung],
                           input="\n".join(inhalt for inhalt, _ in bloecke))
        self.assertEqual(lauf.returncode, 0, lauf.stdout + lauf.stderr)

    def test_dask_rezept(self):
        # As it stands, on fewer readings: the full size is the Python tests' Dask test.
        bloecke = self.PythonBloecke("dask")
        self.assertEqual(len(bloecke), 1)
        skript = bloecke[0][0].replace("messreihen(40, 250_000)", "messreihen(4, 1000)")
        self.assertNotEqual(skript, bloecke[0][0])
        umgebung = dict(self.umgebung)
        umgebung["PYTHONPATH"] += os.pathsep + str(QUELLEN / "beispiele" / "python")
        datei = self.arbeit / "dask_rezept.py"
        datei.write_text(skript, encoding="utf-8")
        lauf = subprocess.run([PYTHON, str(datei)], cwd=self.beispiele, env=umgebung,
                              capture_output=True, text=True, check=False)
        self.assertEqual(lauf.returncode, 0, lauf.stderr)
        self.assertTrue(0 < int(lauf.stdout.split()[-1]) < 4000, lauf.stdout)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
