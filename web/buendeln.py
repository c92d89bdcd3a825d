#!/usr/bin/python3
"""Puts the browser edition together from the page sources (web/seite), the
engine's glue and wasm (built by emcmake) and the window's pictures (ui/bilder):

  ZIEL/morvalen.html   one self-contained file: scripts inlined, wasm as
                       base64, pictures as data: URLs; opens from file://
  ZIEL/server/         the same as separate files for a web server

The pictures are made transparent here, as the window draws them (the
colour of the bottom-left pixel), so that the page shows them as they come;
only the 1x and 2x pictures go in, the ones the page chooses from.

The page's JavaScript modules are inlined for the single file, because a
browser does not load module files from file://. There, scripts and style
go in without their comments, indentation and blank lines (kuerzen.js, with
the JavaScript parser that Emscripten's tools use too); the served files
stay as they are written. Each module becomes a
function scope whose exports its importers destructure; the modules keep to
the forms read here (named imports of ./x.js, export before a declaration).
"""

import argparse
import base64
import gzip
import io
import json
import re
import os
import shutil
import struct
import subprocess
import sys
import zlib
from pathlib import Path

from PIL import Image

WURZEL = Path(__file__).resolve().parent.parent
SEITE = WURZEL / "web" / "seite"
BILDER = WURZEL / "ui" / "bilder"
EINSTIEG = "seite.js"
# The batch worker: a classic script of its own, not one of the modules.
ARBEITER = "stapel_arbeiter.js"
# Starts compiling the wasm the single file carries: a classic script too.
VORAB = "wasm_vorab.js"

IMPORT = re.compile(r"^import \{([^}]*)\} from '\./([\w]+)\.js';\n", re.M)
EXPORT = re.compile(r"^export (?:async function|function|const|let|class) (\w+)", re.M)

# The page needs no network after loading: the single file may not connect
# anywhere at all; served, it may fetch its own wasm.
# The batch worker starts from a blob: URL made of the page's own scripts.
SICHERHEIT_DATEI = ("default-src 'none'; script-src 'unsafe-inline' 'wasm-unsafe-eval'; "
                    "worker-src blob:; "
                    "style-src 'unsafe-inline'; img-src data:; connect-src 'none'; "
                    "base-uri 'none'; form-action 'none'")
SICHERHEIT_SERVER = ("default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; worker-src 'self'; "
                     "style-src 'self' 'unsafe-inline'; img-src 'self' data:; "
                     "connect-src 'self'; base-uri 'none'; form-action 'none'")


def kurz(quelle, art):
    """A script without comments, indentation and blank lines (kuerzen.js)."""
    umgebung = dict(os.environ)
    umgebung["NODE_PATH"] = "/usr/share/nodejs" + (
        ":" + umgebung["NODE_PATH"] if umgebung.get("NODE_PATH") else "")
    lauf = subprocess.run(["node", str(WURZEL / "web" / "kuerzen.js"), art], input=quelle,
                          capture_output=True, text=True, encoding="utf-8", env=umgebung)
    if lauf.returncode != 0:
        sys.exit(f"kuerzen.js ({art}): {lauf.stderr.strip()}")
    return lauf.stdout


def kurzer_stil(stil):
    """The style sheet without comments, indentation and blank lines."""
    if '"/*' in stil or "'/*" in stil:
        sys.exit("morvalen.css: /* in einer Zeichenkette, die kurzer_stil nicht kennt")
    stil = re.sub(r"/\*.*?\*/", "", stil, flags=re.S)
    return "".join(z.strip() + "\n" for z in stil.splitlines() if z.strip())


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


def png_chunk(art, daten):
    return (struct.pack(">I", len(daten)) + art + daten
            + struct.pack(">I", zlib.crc32(art + daten) & 0xFFFFFFFF))


def transparent(pfad):
    """The PNG with every pixel of the bottom-left pixel's colour transparent.
    A palette picture keeps its bytes and gains a tRNS chunk after PLTE."""
    roh = pfad.read_bytes()
    bild = Image.open(io.BytesIO(roh))
    unten_links = (0, bild.height - 1)
    if bild.mode == "P" and "transparency" not in bild.info:
        palette = bild.getpalette()
        farbe = palette[3 * bild.getpixel(unten_links):][:3]
        alpha = bytes(0 if palette[3 * i:3 * i + 3] == farbe else 255
                      for i in range(len(palette) // 3))
        alpha = alpha[:max(i for i, a in enumerate(alpha) if a == 0) + 1]
        pos, neu = 8, [roh[:8]]
        while pos < len(roh):
            laenge, art = struct.unpack(">I4s", roh[pos:pos + 8])
            ende = pos + 12 + laenge
            neu.append(roh[pos:ende])
            if art == b"PLTE":
                neu.append(png_chunk(b"tRNS", alpha))
            pos = ende
        return b"".join(neu)
    bild = bild.convert("RGBA")
    farbe = bild.getpixel(unten_links)[:3]
    bild.putdata([(r, g, b, 0) if (r, g, b) == farbe else (r, g, b, a)
                  for r, g, b, a in bild.getdata()])
    ausgabe = io.BytesIO()
    bild.save(ausgabe, format="PNG", optimize=True)
    return ausgabe.getvalue()


def als_daten_url(pfad):
    return "data:image/png;base64," + base64.b64encode(transparent(pfad)).decode("ascii")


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
    """All modules as one module script, each shortened."""
    teile = []
    for name, quelle in module_in_reihenfolge():
        quelle = kurz(quelle, "module")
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
    stil = kurzer_stil((SEITE / "morvalen.css").read_text(encoding="utf-8"))
    kopf = (f'<link rel="icon" href="{als_daten_url(liste["morvalen"]["x1"])}">\n'
            f"<style>\n{stil}</style>")
    arbeiter = kurz((SEITE / ARBEITER).read_text(encoding="utf-8"), "script")
    skripte = "\n".join([
        bilder_json(liste, als_daten_url),
        # gzip, which the page unpacks with DecompressionStream: a third of the size.
        '<script type="application/octet-stream" id="MorvalenWasm" data-packung="gzip">'
        + base64.b64encode(gzip.compress(wasm, 9, mtime=0)).decode("ascii") + "</script>",
        # Compiling starts here, while the rest of the page is read.
        "<script>\n" + eingebettet(kurz((SEITE / VORAB).read_text(encoding="utf-8"), "script"))
        + "</script>",
        '<script id="MorvalenGlue">\n' + eingebettet(glue) + "\n</script>",
        # Not run here: the page starts the batch worker from it and the glue.
        '<script type="text/plain" id="StapelArbeiter">\n' + eingebettet(arbeiter) + "</script>",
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
    shutil.copy(SEITE / ARBEITER, ziel / ARBEITER)
    shutil.copy(SEITE / "morvalen.css", ziel / "morvalen.css")
    shutil.copy(wasm_ordner / "morvalen.js", ziel / "morvalen.js")
    shutil.copy(wasm_ordner / "morvalen.wasm", ziel / "morvalen.wasm")
    for b in liste.values():
        for pfad in filter(None, (b["x1"], b["x2"])):
            (ziel / "bilder" / pfad.name).write_bytes(transparent(pfad))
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
