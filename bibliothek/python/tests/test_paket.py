"""The package as Python users meet it: docstrings, help(), stubs, version."""

import ast
import doctest
import inspect
import pathlib
import pydoc
import subprocess
import sys

import morvalen

PAKET = pathlib.Path(morvalen.__file__).parent


def test_beispiele_der_docstrings():
    # Every example in the docstrings runs and prints what it says.
    ergebnis = doctest.testmod(morvalen, optionflags=doctest.NORMALIZE_WHITESPACE)
    assert ergebnis.attempted > 10 and ergebnis.failed == 0


def test_help_erklaert():
    text = pydoc.render_doc(morvalen, renderer=pydoc.plaintext)
    for name in ("umwerten(tabelle", "umwerten_array(tabelle",
                 "grenzen_pruefen(tabelle", "class MorvalenFehler", "Näherungswert", "EN ISO 18265"):
        assert name in text
    for name in morvalen.__all__:
        objekt = getattr(morvalen, name)
        if callable(objekt):
            assert objekt.__doc__, name


def test_stubs_nennen_was_das_paket_hat():
    baum = ast.parse((PAKET / "__init__.pyi").read_text())
    namen = set()
    for knoten in baum.body:
        if isinstance(knoten, (ast.FunctionDef, ast.ClassDef)):
            namen.add(knoten.name)
        elif isinstance(knoten, ast.AnnAssign):
            namen.add(knoten.target.id)
        elif isinstance(knoten, ast.Assign):
            namen.update(t.id for t in knoten.targets)
    assert set(morvalen.__all__) <= namen
    assert (PAKET / "py.typed").exists()
    # Every stub's function takes the parameters the function takes.
    for knoten in baum.body:
        if isinstance(knoten, ast.FunctionDef):
            echt = list(inspect.signature(getattr(morvalen, knoten.name)).parameters)
            stub = [a.arg for a in knoten.args.args + knoten.args.kwonlyargs]
            if knoten.args.vararg:
                stub.insert(len(knoten.args.args), knoten.args.vararg.arg)
            assert echt == stub, knoten.name


def test_version_wie_befehlszeile(umwerten_cli):
    assert umwerten_cli("--version").stdout.split()[-1] == morvalen.__version__
    assert morvalen.version() == morvalen.__version__


def test_ohne_numpy():
    # A Python without numpy still converts one reading and checks limits;
    # only the arrays and the tables need it.
    skript = (
        "import sys; sys.modules['numpy'] = None\n"
        "import morvalen\n"
        "print(morvalen.umwerten('B.2', 'HRC', 'HV', 45).text)\n"
        "print(morvalen.grenzen_pruefen('C.2', 'HRC', 58, 62, 'HV', [700]).urteil)\n"
    )
    lauf = subprocess.run([sys.executable, "-c", skript], capture_output=True, text=True,
                          check=True)
    assert lauf.stdout.splitlines() == ["Umwertung ISO 18265 - 440 HV - B.2 - HRC", "in Ordnung"]
