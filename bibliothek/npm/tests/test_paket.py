"""The npm package: the tarball of scripts/npm_paket.sh installed into an
empty folder, the example under node --test, the types under tsc, and the
answers against the native morvalen-umwerten."""

import csv
import re
import io
import json
import os
import pathlib
import shutil
import subprocess

import pytest

import katalog  # tests/testdaten, on the path by conftest.py

QUELLEN = pathlib.Path(__file__).resolve().parents[3]
BEISPIELE = QUELLEN / "beispiele" / "javascript"


def _umwerten(*argumente, eingabe=None):
    programm = os.environ.get("MORVALEN_UMWERTEN", str(QUELLEN / "build/cli/morvalen-umwerten"))
    umgebung = {k: v for k, v in os.environ.items() if k not in ("LC_ALL", "LC_NUMERIC", "LANG")}
    return subprocess.run([programm, *argumente], input=eingabe, capture_output=True, text=True,
                          env=umgebung, check=False)


def _node(ordner, skript, eingabe=None):
    datei = ordner / "anfrage.mjs"
    datei.write_text(skript)
    lauf = subprocess.run(["node", str(datei)], cwd=ordner, input=eingabe, capture_output=True,
                          text=True, check=False)
    assert lauf.returncode == 0, lauf.stderr
    return lauf.stdout


def test_paket_wie_npm_es_erwartet(ordner):
    paket = ordner / "node_modules" / "morvalen"
    angaben = json.loads((paket / "package.json").read_text())
    assert angaben["type"] == "module"
    export = angaben["exports"]["."]
    assert list(export)[0] == "types"          # types first, as TypeScript needs
    for datei in export.values():
        assert (paket / datei).is_file()
    assert (paket / "morvalen-kern.wasm").is_file()
    version = _umwerten("--version").stdout.split()[-1]
    assert angaben["version"] == version


def test_beispiel_unter_node_test(ordner):
    shutil.copy(BEISPIELE / "umwerten.test.mjs", ordner)
    lauf = subprocess.run(["node", "--test"], cwd=ordner, capture_output=True, text=True,
                          check=False)
    assert lauf.returncode == 0, lauf.stdout + lauf.stderr
    assert "# fail 0" in lauf.stdout


def test_beispiel_der_bibliotheksdoku(ordner):
    # docs/bibliothek.md's JavaScript form of the one example of all four forms.
    skript = (BEISPIELE / "beispiel.mjs").read_text()
    assert _node(ordner, skript) == "Umwertung ISO 18265 - 440 HV - B.2 - HRC\n"


def test_typen_mit_tsc(ordner):
    for datei in ("umwerten.mts", "tsconfig.json"):
        shutil.copy(BEISPIELE / datei, ordner)
    lauf = subprocess.run(["tsc", "-p", "tsconfig.json"], cwd=ordner, capture_output=True,
                          text=True, check=False)
    assert lauf.returncode == 0, lauf.stdout + lauf.stderr
    # The types are checked, not only read: a wrong one is an error.
    falsch = (ordner / "umwerten.mts").read_text().replace(
        "const text: string = r.text;", "const text: number = r.text;")
    (ordner / "falsch.mts").write_text(falsch)
    lauf = subprocess.run(["tsc", "--noEmit", "--strict", "--module", "node16",
                           "--moduleResolution", "node16", "falsch.mts"], cwd=ordner,
                          capture_output=True, text=True, check=False)
    assert lauf.returncode != 0 and "TS2322" in lauf.stdout


def test_die_zeile_des_fensters(ordner):
    ausgabe = _node(ordner, "import { umwerten } from 'morvalen';\n"
                            "console.log(umwerten('B.2', 'HRC', 'HV', 45).text);\n")
    assert ausgabe == "Umwertung ISO 18265 - 440 HV - B.2 - HRC\n"


def _skalen(tabelle):
    kopf = _umwerten("--tabelle", tabelle).stdout.splitlines()
    zeilen = list(csv.reader(io.StringIO("\n".join(kopf)), delimiter=";"))
    skalen = zeilen[0][1:-1]
    spalten = {s: [float(z[1 + i]) for z in zeilen[1:] if z[1 + i]] for i, s in enumerate(skalen)}
    return skalen, spalten


TABELLEN = katalog.TABELLEN


def test_viele_werte_wie_die_befehlszeile(ordner):
    auftraege, zeilen = [], []
    for tabelle in TABELLEN:
        skalen, spalten = _skalen(tabelle)
        for ein in skalen:
            zellen = spalten[ein]
            werte = zellen + [(a + b) / 2 for a, b in zip(zellen, zellen[1:])] + \
                [zellen[0] * 0.5, zellen[-1] * 1.5, 0.0, -5.0]
            werte = [round(w, 2) for w in werte]
            for aus in skalen:
                auftraege.append({"t": tabelle, "e": ein, "a": aus, "w": werte})
                zeilen += [f"{tabelle};{ein};{aus};{w!r}" for w in werte]
    antworten = json.loads(_node(ordner, """
import { umwertenArray } from 'morvalen';
let text = '';
for await (const stueck of process.stdin) text += stueck;
const antworten = JSON.parse(text).map(({ t, e, a, w }) => {
    const r = umwertenArray(t, e, a, w);
    return { wert: Array.from(r.wert, (x) => Number.isNaN(x) ? null : x),
             naeherung: Array.from(r.naeherungswert), zeilen: Array.from(r.zeilen) };
});
console.log(JSON.stringify(antworten));
""", json.dumps(auftraege)))
    lauf = _umwerten("--dezimal", ".", "--csv", eingabe="".join(z + "\n" for z in zeilen))
    erwartet = iter(csv.DictReader(io.StringIO(lauf.stdout), delimiter=";"))
    verglichen = 0
    for auftrag, antwort in zip(auftraege, antworten):
        for k in range(len(auftrag["w"])):
            z = next(erwartet)
            if z["Ergebniswert"]:
                assert antwort["wert"][k] == float(z["Ergebniswert"]), (auftrag["t"], z)
                assert antwort["naeherung"][k] == (z["Näherungswert"] == "ja")
                assert antwort["zeilen"][2 * k:2 * k + 2] == [int(z["Tabellenzeile 1"]),
                                                             int(z["Tabellenzeile 2"])]
                verglichen += 1
            else:
                assert antwort["wert"][k] is None, (auftrag["t"], z)
    assert next(erwartet, None) is None and verglichen > 10000


# (table, in, out, readings as JSON, separator): numbers and texts.
EINZELN = [
    ("B.2", "HRC", "HV", [45.3], ","),
    ("B.2", "HRC", "HV", [44, "46", -5], ","),
    ("A.1", "HV", "HRC", [640.5], ","),
    ("A.1", "HV", "HRC", [70], "."),
    ("E.2", "HV50", "HRA", [0.1 + 859.9], "."),
    ("D.2", "HV", "HRC", ["1.5E2"], "."),
    ("C.2", "HRC", "HV", [1e-7, 58], "."),
]


def _text(wert, dezimal):
    # What a tester types for the number: its shortest text, with the separator.
    return wert if isinstance(wert, str) else str(wert).replace(".", dezimal)


def test_einzeln_und_grenzen_wie_die_befehlszeile(ordner):
    anfragen = [{"t": t, "e": e, "a": a, "w": w, "d": d} for t, e, a, w, d in EINZELN]
    antworten = json.loads(_node(ordner, """
import { umwerten, grenzenPruefen } from 'morvalen';
let text = '';
for await (const stueck of process.stdin) text += stueck;
const { einzeln, grenzen } = JSON.parse(text);
console.log(JSON.stringify({
    einzeln: einzeln.map(({ t, e, a, w, d }) => umwerten(t, e, a, w, { dezimal: d }).text),
    grenzen: grenzen.map((g) => grenzenPruefen(...g.a, { dezimal: g.d }).zeilen),
}));
""", json.dumps({"einzeln": anfragen, "grenzen": [
        {"a": ["C.2", "HRC", 58, 62, "HV", [652, 701, 744, 749]], "d": ","},
        {"a": ["A.1", "HV", None, "300", "HRC", ["20,5", 35]], "d": ","},
    ]})))
    for (t, e, a, w, d), text in zip(EINZELN, antworten["einzeln"]):
        erwartet = _umwerten("--dezimal", d, t, e, a, *[_text(x, d) for x in w]).stdout
        assert text + "\n" == erwartet
    erwartet = [
        _umwerten("--dezimal", ",", "--grenzen", "C.2", "HRC", "58", "62", "HV",
                  "652", "701", "744", "749").stdout,
        _umwerten("--dezimal", ",", "--grenzen", "A.1", "HV", "-", "300", "HRC",
                  "20,5", "35").stdout,
    ]
    assert ["\n".join(z) + "\n" for z in antworten["grenzen"]] == erwartet


def test_fehlercodes_der_grenzen_nach_namen(ordner):
    # Each refusal its own code, also those that come after the limits' ones.
    codes = json.loads(_node(ordner, """
import { grenzenPruefen, MorvalenFehler } from 'morvalen';
const faelle = [['C.2', 'HRC', 62, 58, 'HV', [700]], ['C.2', 'HRC', '58/62', null, 'HV', [700]],
                ['C.2', 'HRC', 58, 62, 'HV', [700, 'x']], ['C.2', 'HRC', 58, 62, 'HV', [700, -5]]];
console.log(JSON.stringify(faelle.map((a) => {
    try { grenzenPruefen(...a, { dezimal: ',' }); return null; }
    catch (e) { return e instanceof MorvalenFehler ? e.code : String(e); }
})));
"""))
    assert codes == ["unten_ueber_oben", "notation", "messwert", "messwert_keine_haerte"]


def test_beispiele_der_doku(ordner):
    # Each js block of the README, run in the folder, prints the text block after it.
    text = (QUELLEN / "bibliothek" / "npm" / "paket" / "README.md").read_text()
    paare = re.findall(r"```js\n(.*?)```\s*\n\s*prints\s*\n\s*```text\n(.*?)```", text, re.S)
    assert len(paare) == 2
    for skript, ausgabe in paare:
        assert _node(ordner, skript) == ausgabe
