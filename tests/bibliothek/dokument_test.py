#!/usr/bin/env python3
"""Every example of docs/bibliothek.md, run against an installed tree.

Each fenced code block follows a marker comment that says how it is checked:

  <!-- datei: PFAD -->    the block is the file PFAD as it is
  <!-- auszug: PFAD -->   every line of the block is a line of PFAD
  <!-- ausgabe: PFAD -->  the block is what the example PFAD prints
                          (.c, .cpp built by beispiele/CMakeLists.txt; .py run by python3)
  <!-- sitzung -->        "$ " lines are run by bash in a copy of beispiele/,
                          the lines after each what it prints
  <!-- anleitung -->      install steps that need root; not run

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

MARKE = re.compile(r"^<!--\s*(datei|auszug|ausgabe|sitzung|anleitung)(?::\s*(\S+))?\s*-->$")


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
                    lauf = self.Starte([sys.executable, str(QUELLEN / pfad)])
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


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
