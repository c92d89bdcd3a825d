"""The npm package installed from its tarball into an empty folder."""

import os
import pathlib
import subprocess
import sys

import pytest

QUELLEN = pathlib.Path(__file__).resolve().parents[3]
# What the tests expect of the catalogue: tests/testdaten/katalog.py.
sys.path.insert(0, str(QUELLEN / "tests" / "testdaten"))


def _paket() -> pathlib.Path:
    pfad = os.environ.get("MORVALEN_NPM_PAKET")
    if pfad:
        return pathlib.Path(pfad)
    pakete = sorted((QUELLEN / "build-web" / "npm-paket").glob("morvalen-*.tgz"))
    if not pakete:
        pytest.fail("Kein Paket in build-web/npm-paket: erst scripts/npm_paket.sh")
    return pakete[-1]


@pytest.fixture(scope="session")
def ordner(tmp_path_factory):
    """An empty folder with nothing but the package installed from its tarball."""
    ziel = tmp_path_factory.mktemp("npm")
    subprocess.run(["npm", "install", "--no-audit", "--no-fund", "--offline",
                    "--loglevel=error", str(_paket())], cwd=ziel, check=True,
                   capture_output=True)
    return ziel
