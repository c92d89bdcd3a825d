#!/usr/bin/env python3
"""The engine's rooms and their order: a room may include its own headers and
those of the rooms below it, never one above. Run by the build before the
engine compiles; a wrong include stops the build with the file and line.

    schichten_pruefen.py ENGINE_ORDNER STEMPEL RAUM [RAUM ...]

The rooms are given bottom first. A folder of the engine that is not in the
list fails too, so that a new room is placed in the order on purpose."""

import pathlib
import re
import sys

EINBINDUNG = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def Verstoesse(engine, raeume):
    rang = {raum: i for i, raum in enumerate(raeume)}
    fehler = []
    for ordner in sorted(p for p in engine.iterdir() if p.is_dir()):
        if ordner.name not in rang:
            fehler.append(f"{ordner.relative_to(engine.parent)}: ein Raum, der in der "
                          "Reihenfolge der Räume fehlt")
    for datei in sorted(engine.rglob("*")):
        if datei.suffix not in (".h", ".cpp"):
            continue
        if datei.parent == engine:
            fehler.append(f"{datei.relative_to(engine.parent)}: liegt in keinem Raum")
            continue
        raum = datei.relative_to(engine).parts[0]
        if raum not in rang:
            continue
        for nummer, zeile in enumerate(datei.read_text(encoding="utf-8").splitlines(), 1):
            treffer = EINBINDUNG.match(zeile)
            if not treffer:
                continue
            ziel = treffer.group(1)
            teile = ziel.split("/")
            if len(teile) == 2 and teile[0] in rang:
                if rang[teile[0]] > rang[raum]:
                    fehler.append(f"{datei.relative_to(engine.parent)}:{nummer}: der Raum "
                                  f"{raum} bindet {ziel} ein, aus dem höheren Raum {teile[0]}")
                continue
            # Generated headers of the build (catalogue, version) stand outside
            # the rooms; anything else from outside is a front-end's.
            if ziel in ("katalogdaten.h", "morvalen/version.h"):
                continue
            fehler.append(f"{datei.relative_to(engine.parent)}:{nummer}: {ziel} ist kein "
                          "Kopf eines Raums der Engine (RAUM/DATEI.h)")
    return fehler


def main():
    engine = pathlib.Path(sys.argv[1])
    stempel = pathlib.Path(sys.argv[2])
    fehler = Verstoesse(engine, sys.argv[3:])
    if fehler:
        for f in fehler:
            print(f, file=sys.stderr)
        return 1
    stempel.write_text("ok\n", encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
