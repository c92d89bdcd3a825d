"""10 million readings in 40 partitions on a LocalCluster of 4 worker
processes, converted by the recipe in beispiele/python/dask_umwerten.py; a
sample of rows against morvalen-umwerten --csv."""

import os
import sys
import time

import numpy as np
import pytest

from conftest import QUELLEN

dask = pytest.importorskip("dask")
distributed = pytest.importorskip("distributed")

BEISPIELE = QUELLEN / "beispiele" / "python"
sys.path.insert(0, str(BEISPIELE))
import dask_umwerten  # noqa: E402


@pytest.fixture(scope="module")
def cluster(tmp_path_factory):
    # The workers are processes of their own: they import morvalen and the
    # recipe by PYTHONPATH, as a real cluster's workers would.
    pfade = [os.environ.get("PYTHONPATH", ""), str(BEISPIELE)]
    alt = os.environ.get("PYTHONPATH")
    os.environ["PYTHONPATH"] = os.pathsep.join(p for p in pfade if p)
    try:
        with distributed.LocalCluster(n_workers=4, threads_per_worker=1, processes=True,
                                      dashboard_address=None, memory_limit="1GiB",
                                      local_directory=str(tmp_path_factory.mktemp("dask"))) \
                as lokal, distributed.Client(lokal) as client:
            yield client
    finally:
        if alt is None:
            os.environ.pop("PYTHONPATH", None)
        else:
            os.environ["PYTHONPATH"] = alt


def test_zehn_millionen_wie_die_befehlszeile(cluster, umwerten_csv):
    assert len(cluster.scheduler_info()["workers"]) == 4
    anfang = time.monotonic()
    ddf = dask_umwerten.messreihen(40, 250_000)
    assert ddf.npartitions == 40
    ergebnis = dask_umwerten.umwerten_dask(ddf)
    probe = ergebnis[ergebnis.nr % 4999 == 0]
    with distributed.get_task_stream(client=cluster) as aufgaben:
        anzahl, probe, leer, umgewertet = dask.compute(
            ergebnis.shape[0], probe, ergebnis.ergebniswert.isna().sum(),
            ergebnis.ergebniswert.count())
    dauer = time.monotonic() - anfang
    print(f"\n10 000 000 Messwerte auf 4 Workern: {dauer:.1f} s")

    assert anzahl == 10_000_000 and leer + umgewertet == anzahl
    assert 0 < leer < anzahl // 2   # readings beyond the scales give no value
    assert len(probe) == 2001 and sorted(probe.nr) == list(range(0, 10_000_000, 4999))
    # Every worker process took part.
    assert len({a["worker"] for a in aufgaben.data}) == 4

    zeilen = [f"{t};{e};{a};{w!r}" for t, e, a, w in
              zip(probe.tabelle, probe.ein, probe.aus, probe.wert)]
    csv = umwerten_csv(zeilen)
    assert len(csv) == len(probe)
    for (_, r), z in zip(probe.iterrows(), csv):
        if z["Ergebniswert"]:
            assert r.ergebniswert == float(z["Ergebniswert"]), (r.to_dict(), z)
            assert r.naeherungswert == (z["Näherungswert"] == "ja")
            assert (r.tabellenzeile_1, r.tabellenzeile_2) == \
                (int(z["Tabellenzeile 1"]), int(z["Tabellenzeile 2"]))
        else:
            assert np.isnan(r.ergebniswert) and not r.naeherungswert, (r.to_dict(), z)
