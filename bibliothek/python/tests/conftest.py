"""The command line the module is held against, and its batch form."""

import csv
import io
import os
import pathlib
import subprocess

import pytest

QUELLEN = pathlib.Path(os.environ.get("MORVALEN_QUELLEN", pathlib.Path(__file__).parents[3]))


def _umwerten_pfad() -> str:
    pfad = os.environ.get("MORVALEN_UMWERTEN")
    if not pfad:
        pytest.fail("MORVALEN_UMWERTEN nennt morvalen-umwerten nicht (ctest setzt es).")
    return pfad


def cli(*argumente: str, eingabe: str | None = None) -> subprocess.CompletedProcess:
    """morvalen-umwerten with these arguments, in no locale."""
    umgebung = {k: v for k, v in os.environ.items() if k not in ("LC_ALL", "LC_NUMERIC", "LANG")}
    return subprocess.run([_umwerten_pfad(), *argumente], input=eingabe, capture_output=True,
                          text=True, env=umgebung, check=False)


def cli_csv(zeilen: list[str], dezimal: str = ".") -> list[dict[str, str]]:
    """The rows --csv writes for these input lines, by column name."""
    lauf = cli("--dezimal", dezimal, "--csv", eingabe="".join(z + "\n" for z in zeilen))
    assert lauf.returncode in (0, 1), lauf.stderr
    return list(csv.DictReader(io.StringIO(lauf.stdout), delimiter=";"))


@pytest.fixture(scope="session")
def umwerten_cli():
    return cli


@pytest.fixture(scope="session")
def umwerten_csv():
    return cli_csv
