#!/usr/bin/python3
"""Puts the browser edition together from the page sources (web/seite), the
engine's glue and wasm (built by emcmake) and the window's pictures (ui/bilder):

  ZIEL/morvalen.html   one self-contained file: scripts inlined, wasm as
                       base64, pictures as data: URLs; opens from file://
  ZIEL/server/         the same as separate files for a web server

The page's JavaScript modules are inlined for the single file, because a
browser does not load module files from file://. Each module becomes a
function scope whose exports its importers destructure; the modules keep to
the forms read here (named imports of ./x.js, export before a declaration).
"""

import argparse
import base64
import json
import re
import shutil
import sys
from pathlib import Path

WURZEL = Path(__file__).resolve().parent.parent
SEITE = WURZEL / "web" / "seite"
BILDER = WURZEL / "ui" / "bilder"
EINSTIEG = "seite.js"

IMPORT = re.compile(r"^import \{([^}]*)\} from '\./([\w]+)\.js';\n", re.M)
EXPORT = re.compile(r"^export (?:async function|function|const|let|class) (\w+)", re.M)

# The page needs no network after loading: the single file may not connect
# anywhere at all; served, it may fetch its own wasm.
SICHERHEIT_DATEI = ("default-src 'none'; script-src 'unsafe-inline' 'wasm-unsafe-eval'; "
                    "style-src 'unsafe-inline'; img-src data:; connect-src 'none'; "
                    "base-uri 'none'; form-action 'none'")
SICHERHEIT_SERVER = ("default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; "
                     "style-src 'self' 'unsafe-inline'; img-src 'self' data:; "
                     "connect-src 'self'; base-uri 'none'; form-action 'none'")


def sicherheit(richtlinie):
    return f'<meta http-equiv="Content-Security-Policy" content="{richtlinie}">'


def bildliste():
    """{name: {"x1": path, "x2": path or None}} of the window's pictures."""
    liste = {}
    for bild in sorted(BILDER.glob("*.png")):
        # The variants of other factors are the window's; the page takes 1x and 2x.
        if "@" in bild.stem:
            continue
        doppelt = bild.with_name(bild.stem + "@2x.png")
        liste[bild.stem] = {"x1": bild, "x2": doppelt if doppelt.exists() else None}
    return liste


def als_daten_url(pfad):
    return "data:image/png;base64," + base64.b64encode(pfad.read_bytes()).decode("ascii")


def eingebettet(text):
    """Text inside an inline <script>: it must not end the element early."""
    if re.search(r"</script", text, re.I):
        text = re.sub(r"</(script)", r"<\\/\1", text, flags=re.I)
    return text


def module_in_reihenfolge():
    """The page's modules, each after the modules it imports."""
    reihe, gesehen = [], set()

    def besuche(name, pfad):
        if name in gesehen:
            return
        gesehen.add(name)
        quelle = (SEITE / name).read_text(encoding="utf-8")
        for _, abhaengig in IMPORT.findall(quelle):
            besuche(abhaengig + ".js", pfad + [name])
        reihe.append((name, quelle))

    besuche(EINSTIEG, [])
    return reihe


def gebuendelt():
    """All modules as one module script."""
    teile = []
    for name, quelle in module_in_reihenfolge():
        stamm = name[:-3]
        exporte = EXPORT.findall(quelle)
        koerper = IMPORT.sub(lambda m: f"const {{{m.group(1)}}} = __{m.group(2)};\n", quelle)
        koerper = re.sub(r"^export (?=async function|function|const|let|class)", "", koerper,
                         flags=re.M)
        if re.search(r"^\s*(import|export)\b", koerper, re.M):
            sys.exit(f"{name}: eine Form von import/export, die buendeln.py nicht kennt")
        teile.append(f"// {name}\nconst __{stamm} = (() => {{\n{koerper}"
                     f"return {{ {', '.join(exporte)} }};\n}})();\n")
    return "\n".join(teile)


def seite(vorlage, sicher, kopf, skripte):
    html = vorlage.replace("<!--@SICHERHEIT-->", sicher)
    html = html.replace("<!--@KOPF-->", kopf)
    return html.replace("<!--@SKRIPTE-->", skripte)


def bilder_json(liste, wert):
    daten = {name: {"x1": wert(b["x1"]), **({"x2": wert(b["x2"])} if b["x2"] else {})}
             for name, b in liste.items()}
    return ('<script type="application/json" id="Bilder">'
            + eingebettet(json.dumps(daten, separators=(",", ":"))) + "</script>")


def einzeldatei(vorlage, glue, wasm, liste, ziel):
    stil = (SEITE / "morvalen.css").read_text(encoding="utf-8")
    kopf = (f'<link rel="icon" href="{als_daten_url(liste["morvalen"]["x1"])}">\n'
            f"<style>\n{stil}</style>")
    skripte = "\n".join([
        bilder_json(liste, als_daten_url),
        '<script type="application/octet-stream" id="MorvalenWasm">'
        + base64.b64encode(wasm).decode("ascii") + "</script>",
        "<script>\n" + eingebettet(glue) + "\n</script>",
        '<script type="module">\n' + eingebettet(gebuendelt()) + "</script>",
    ])
    ziel.write_text(seite(vorlage, sicherheit(SICHERHEIT_DATEI), kopf, skripte),
                    encoding="utf-8")


def serverdateien(vorlage, wasm_ordner, liste, ziel):
    if ziel.exists():
        shutil.rmtree(ziel)
    (ziel / "bilder").mkdir(parents=True)
    for name, _ in module_in_reihenfolge():
        shutil.copy(SEITE / name, ziel / name)
    shutil.copy(SEITE / "morvalen.css", ziel / "morvalen.css")
    shutil.copy(wasm_ordner / "morvalen.js", ziel / "morvalen.js")
    shutil.copy(wasm_ordner / "morvalen.wasm", ziel / "morvalen.wasm")
    for b in liste.values():
        for pfad in filter(None, (b["x1"], b["x2"])):
            shutil.copy(pfad, ziel / "bilder" / pfad.name)
    kopf = ('<link rel="icon" href="bilder/morvalen.png">\n'
            '<link rel="stylesheet" href="morvalen.css">')
    skripte = "\n".join([
        bilder_json(liste, lambda p: "bilder/" + p.name),
        '<script src="morvalen.js"></script>',
        f'<script type="module" src="{EINSTIEG}"></script>',
    ])
    (ziel / "index.html").write_text(seite(vorlage, sicherheit(SICHERHEIT_SERVER), kopf, skripte),
                                     encoding="utf-8")


def main():
    teile = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    teile.add_argument("--wasm", type=Path, required=True, help="Ordner mit morvalen.js/.wasm")
    teile.add_argument("--ziel", type=Path, required=True)
    args = teile.parse_args()

    vorlage = (SEITE / "index.html").read_text(encoding="utf-8")
    glue = (args.wasm / "morvalen.js").read_text(encoding="utf-8")
    wasm = (args.wasm / "morvalen.wasm").read_bytes()
    liste = bildliste()
    args.ziel.mkdir(parents=True, exist_ok=True)
    einzeldatei(vorlage, glue, wasm, liste, args.ziel / "morvalen.html")
    serverdateien(vorlage, args.wasm, liste, args.ziel / "server")
    groesse = (args.ziel / "morvalen.html").stat().st_size
    print(f"{args.ziel / 'morvalen.html'}: {groesse} Bytes (wasm {len(wasm)} Bytes)")


if __name__ == "__main__":
    main()
