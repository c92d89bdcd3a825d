#!/usr/bin/env python3
"""The build's layering check: the real engine passes, and each kind of
wrong include or misplaced file in a small engine stops it with the place.

    schichten_pruefen_test.py PRUEFER ENGINE_ORDNER RAUM [RAUM ...]"""

import pathlib
import subprocess
import sys
import tempfile
import unittest

PRUEFER, ENGINE, RAEUME = sys.argv[1], sys.argv[2], sys.argv[3:]
sys.argv[1:] = []


def Pruefe(engine, raeume):
    with tempfile.TemporaryDirectory() as ort:
        stempel = pathlib.Path(ort) / "stempel"
        lauf = subprocess.run([sys.executable, PRUEFER, str(engine), str(stempel), *raeume],
                              capture_output=True, text=True, check=False)
        return lauf.returncode, lauf.stderr, stempel.exists()


class Schichten(unittest.TestCase):
    def test_die_engine_haelt_ihre_schichten(self):
        code, fehler, gestempelt = Pruefe(ENGINE, RAEUME)
        self.assertEqual((code, fehler), (0, ""))
        self.assertTrue(gestempelt)

    def test_jeder_verstoss_nennt_seine_stelle(self):
        faelle = [
            # (files of a small engine, the place the message must name)
            ({"unten/a.h": '#include "oben/b.h"\n', "oben/b.h": ""},
             "engine/unten/a.h:1: der Raum unten bindet oben/b.h ein, aus dem höheren Raum oben"),
            ({"unten/a.cpp": '// x\n#  include "oben/b.h"\n', "oben/b.h": ""},
             "engine/unten/a.cpp:2:"),
            ({"oben/b.h": '#include "programm.h"\n'},
             "engine/oben/b.h:1: programm.h ist kein Kopf eines Raums"),
            ({"oben/b.h": '#include "cli/programm.h"\n'},
             "engine/oben/b.h:1: cli/programm.h ist kein Kopf"),
            ({"lose.cpp": ""}, "engine/lose.cpp: liegt in keinem Raum"),
            ({"keller/c.h": ""}, "engine/keller: ein Raum, der in der Reihenfolge"),
        ]
        for dateien, stelle in faelle:
            with self.subTest(stelle=stelle), tempfile.TemporaryDirectory() as ort:
                engine = pathlib.Path(ort) / "engine"
                for name, inhalt in dateien.items():
                    (engine / name).parent.mkdir(parents=True, exist_ok=True)
                    (engine / name).write_text(inhalt, encoding="utf-8")
                (engine / "oben").mkdir(exist_ok=True)
                code, fehler, gestempelt = Pruefe(engine, ["unten", "oben"])
                self.assertEqual(code, 1)
                self.assertIn(stelle, fehler)
                self.assertFalse(gestempelt)

    def test_von_oben_nach_unten_und_im_raum_ist_erlaubt(self):
        with tempfile.TemporaryDirectory() as ort:
            engine = pathlib.Path(ort) / "engine"
            for name, inhalt in {"unten/a.h": '#include <vector>\n',
                                 "oben/b.h": '#include "unten/a.h"\n#include "oben/c.h"\n'
                                             '#include "katalogdaten.h"\n',
                                 "oben/c.h": ""}.items():
                (engine / name).parent.mkdir(parents=True, exist_ok=True)
                (engine / name).write_text(inhalt, encoding="utf-8")
            self.assertEqual(Pruefe(engine, ["unten", "oben"])[:2], (0, ""))


if __name__ == "__main__":
    unittest.main()
