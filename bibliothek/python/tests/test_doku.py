"""Every example of the Python documentation runs and shows what it says."""

import doctest
import os
import re
import subprocess
import sys

from conftest import QUELLEN

DOKU = QUELLEN / "bibliothek" / "python" / "README.md"


def test_doctests_der_doku():
    ergebnis = doctest.testfile(str(DOKU), module_relative=False,
                                optionflags=doctest.NORMALIZE_WHITESPACE)
    assert ergebnis.failed == 0 and ergebnis.attempted > 20


def test_dask_beispiel_der_doku(tmp_path):
    # The block as it stands, on fewer readings: the full size runs in test_dask.py.
    bloecke = [b for b in re.findall(r"```python\n(.*?)```", DOKU.read_text(), re.S)
               if ">>>" not in b]
    assert len(bloecke) == 1
    skript = bloecke[0].replace("messreihen(40, 250_000)", "messreihen(4, 1000)")
    assert skript != bloecke[0]
    (tmp_path / "beispiel.py").write_text(skript)
    pfade = [os.environ.get("PYTHONPATH", ""), str(QUELLEN / "beispiele" / "python")]
    lauf = subprocess.run([sys.executable, "beispiel.py"], cwd=tmp_path, capture_output=True,
                          text=True, check=False,
                          env=dict(os.environ, PYTHONPATH=os.pathsep.join(p for p in pfade if p)))
    assert lauf.returncode == 0, lauf.stderr
    assert 0 < int(lauf.stdout.split()[-1]) < 4000
