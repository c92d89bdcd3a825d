"""Readings of a whole plant converted on a Dask cluster.

A Dask DataFrame with the columns of ``morvalen-umwerten --csv``'s input
(``tabelle``, ``ein``, ``aus``, ``wert``) gets the columns ``ergebniswert``,
``naeherungswert``, ``tabellenzeile_1`` and ``tabellenzeile_2``: each
partition is converted where it lies, each group of one table and scale pair
by one call of ``morvalen.umwerten_array``, with no Python loop per value.

    python3 dask_umwerten.py            # 10 million readings, 4 workers
"""

from __future__ import annotations

import numpy as np
import pandas as pd

import morvalen

#: The columns the conversion adds, and their types.
ERGEBNISSPALTEN = {
    "ergebniswert": "float64",
    "naeherungswert": "bool",
    "tabellenzeile_1": "int32",
    "tabellenzeile_2": "int32",
}


def umwerten_teil(teil: pd.DataFrame) -> pd.DataFrame:
    """One partition: every reading converted on its own."""
    n = len(teil)
    wert = np.full(n, np.nan)
    naeherung = np.zeros(n, dtype=bool)
    zeilen = np.zeros((n, 2), dtype=np.int32)
    werte = teil["wert"].to_numpy(dtype=np.float64)
    gruppen = teil.groupby(["tabelle", "ein", "aus"], sort=False, observed=True).indices
    for (tabelle, ein, aus), stellen in gruppen.items():
        # One thread per task: the worker runs as many tasks as it has threads.
        r = morvalen.umwerten_array(tabelle, ein, aus, werte[stellen], threads=1)
        wert[stellen] = r.wert
        naeherung[stellen] = r.naeherungswert
        zeilen[stellen] = r.zeilen
    return teil.assign(ergebniswert=wert, naeherungswert=naeherung,
                       tabellenzeile_1=zeilen[:, 0], tabellenzeile_2=zeilen[:, 1])


def umwerten_dask(ddf):
    """The Dask DataFrame ``ddf`` with the result columns, lazily."""
    meta = ddf._meta.assign(**{name: pd.Series(dtype=typ)
                               for name, typ in ERGEBNISSPALTEN.items()})
    return ddf.map_partitions(umwerten_teil, meta=meta)


# Readings as a plant's testers send them: a few table and scale pairs,
# values across each input scale and beyond it, with one decimal.
PAARE = [("B.2", "HRC", "HV", 15.0, 70.0), ("A.1", "HV", "HRC", 60.0, 1000.0),
         ("C.2", "HRC", "HV", 15.0, 70.0), ("E.2", "HV50", "HRA", 700.0, 2000.0),
         ("A.1", "HB", "MPa", 70.0, 700.0)]


def messreihe(teil: int, zeilen: int) -> pd.DataFrame:
    """Partition ``teil`` of made-up readings, the same for the same numbers."""
    rng = np.random.default_rng(teil)
    wahl = rng.integers(0, len(PAARE), zeilen)
    unten = np.array([p[3] for p in PAARE])[wahl]
    oben = np.array([p[4] for p in PAARE])[wahl]
    werte = np.round(rng.uniform(unten, oben), 1)

    def spalte(k: int) -> pd.Categorical:
        namen = sorted({p[k] for p in PAARE})
        codes = np.array([namen.index(p[k]) for p in PAARE], dtype=np.int8)
        return pd.Categorical.from_codes(codes[wahl], namen)

    return pd.DataFrame({
        "nr": np.arange(teil * zeilen, (teil + 1) * zeilen, dtype=np.int64),
        "tabelle": spalte(0), "ein": spalte(1), "aus": spalte(2), "wert": werte,
    })


def messreihen(teile: int, zeilen: int):
    """A Dask DataFrame of ``teile`` partitions, each made on its worker."""
    import dask.dataframe as dd

    return dd.from_map(messreihe, range(teile), zeilen=zeilen, meta=messreihe(0, 0))


def main() -> None:
    from distributed import Client, LocalCluster

    with LocalCluster(n_workers=4, threads_per_worker=1, dashboard_address=None) as cluster, \
            Client(cluster):
        ergebnis = umwerten_dask(messreihen(40, 250_000))
        zusammen = ergebnis.groupby(["tabelle", "ein", "aus"], observed=True).agg(
            {"ergebniswert": ["count", "mean"], "naeherungswert": "sum"}).compute()
        print(zusammen)


if __name__ == "__main__":
    main()
