"""Hardness values converted by the tables of EN ISO 18265.

Morvalen converts hardness and tensile strength of metals and hardmetal from
one test scale to another, exactly as its window, its command line
``morvalen-umwerten`` and its browser page do: the same engine, the same
result lines, the same German sentences.

One conversion (one to three readings, averaged as Start averages them)::

    >>> import morvalen
    >>> r = morvalen.umwerten("B.2", "HRC", "HV", 45)
    >>> r.text
    'Umwertung ISO 18265 - 440 HV - B.2 - HRC'
    >>> r.wert, r.naeherungswert
    (440.0, False)

Many readings, each converted on its own (numpy; no Python loop, the GIL
released while the engine runs)::

    >>> import numpy as np
    >>> reihe = morvalen.umwerten_array("B.2", "HRC", "HV", np.array([45, 19, 80]))
    >>> reihe.wert
    array([440., 228.,  nan])
    >>> reihe.naeherungswert
    array([False,  True, False])

A part judged against its drawing (``grenzen_pruefen``), the tables
(``tabelle``, ``tabellen``; ``Tabelle.als_dataframe()`` with pandas), the
version (``__version__``). A request the engine cannot take raises
``MorvalenFehler`` with the German sentence and a code.

Readings and limits may be numbers (a float is taken as the shortest text
that reads back as it, so ``45.3`` is the reading "45.3") or texts as a
tester types them, with the decimal separator given by ``dezimal``
(default ``"."``; ``dezimal=","`` reads "45,3" and writes "44,5 HRC").
"""

from __future__ import annotations

import numbers
import sys
from dataclasses import dataclass, field
from enum import IntEnum
from typing import TYPE_CHECKING, Any, NamedTuple, Optional, Tuple, Union

from ._fehler import MorvalenFehler
from . import _morvalen as _kern

if TYPE_CHECKING:
    import numpy as np

# numpy is imported by what needs it (umwerten_array, the tables): a single
# conversion and the limits check work in a Python without it.

__all__ = [
    "MAX_MESSWERTE",
    "MAX_WERTE",
    "Grenze",
    "Grenzpruefung",
    "MorvalenFehler",
    "Messurteil",
    "Reihenart",
    "Reihenergebnis",
    "Statistik",
    "Tabelle",
    "Tabellenzeile",
    "Umwertung",
    "__version__",
    "grenzen_pruefen",
    "tabelle",
    "tabellen",
    "umwerten",
    "umwerten_array",
    "version",
]

#: The version of Morvalen, as ``morvalen-umwerten --version`` gives it.
__version__: str = _kern.VERSION
#: The most readings one conversion takes (the window's three fields).
MAX_WERTE: int = _kern.MAX_WERTE
#: The most readings ``grenzen_pruefen`` judges at once.
MAX_MESSWERTE: int = _kern.MAX_MESSWERTE

Wert = Union[str, float, int]


def version() -> str:
    """The version of Morvalen, as ``morvalen-umwerten --version`` gives it."""
    return __version__


def _lesewert(wert: Any) -> Union[str, float]:
    # A number goes in as a float (the engine writes its shortest text), a
    # number beyond the float range and anything else as its text: the
    # engine's rules for a typed text decide.
    if isinstance(wert, bool):
        return str(wert)
    if isinstance(wert, float):
        return wert
    if isinstance(wert, numbers.Real):
        try:
            return float(wert)
        except OverflowError:
            return str(wert)
    return str(wert)


@dataclass(frozen=True)
class Tabellenzeile:
    """One of the two table rows the straight line ran through.

    ``nummer`` counts from 1 as ``morvalen-umwerten --tabelle`` does;
    ``ein`` and ``aus`` are its cells in the input and the output scale as
    the standard prints them; ``*_abgeleitet`` is true for a cell no copy of
    the standard prints (derived by a rule, see the information page).
    """

    nummer: int
    ein: float
    aus: float
    ein_abgeleitet: bool
    aus_abgeleitet: bool


@dataclass(frozen=True)
class Umwertung:
    """The answer of one conversion, as the window shows it after Start.

    ``text`` is the result field's text: the result line
    ("Umwertung ISO 18265 - 440 HV - B.2 - HRC", or "Näherungswert - ..."
    outside a Rockwell scale's defined range) or the German sentence why the
    table gives no value ("Eingabe muss mindestens 80.0 HV betragen !").
    ``wert`` is the number the result line shows (NaN for a sentence),
    ``wert_text`` the same as text; ``mittelwert`` the mean of the positive
    readings that was converted; ``zeilen`` the two table rows behind the
    result and ``herkunft`` the same in words ("Herkunft: Tabelle B.2, ...");
    ``abgeleitet`` is true when one of their four cells is derived.
    """

    art: str
    text: str
    wert: float
    wert_text: str
    naeherungswert: bool
    mittelwert: float
    zeilen: Tuple[Tabellenzeile, ...]
    abgeleitet: bool
    herkunft: str
    tabelle: str
    ein: str
    aus: str

    @property
    def ist_ergebnis(self) -> bool:
        """True for a result line, false for a sentence."""
        return self.art == "Ergebniszeile"

    def __str__(self) -> str:
        return self.text


def umwerten(tabelle: str, ein: str, aus: str, *werte: Wert, dezimal: str = ".") -> Umwertung:
    """Convert one to three readings as the window's Start does.

    ``tabelle`` is one of the tables (``"A.1"``, ``"B.2"``, ... see
    ``tabellen()``), ``ein`` the scale measured and ``aus`` the one wanted,
    named as the window lists them (``"HRC"``, ``"HV"``, ``"HR30N"``).
    The positive readings are averaged and the mean is read off the table;
    a reading of 0 or below counts as none.

    >>> umwerten("B.2", "HRC", "HV", 44, 46).text
    'Umwertung ISO 18265 - 440 HV - B.2 - HRC'
    >>> umwerten("A.1", "HV", "HRC", "640,5", dezimal=",").text
    'Umwertung ISO 18265 - 57,3 HRC - A.1 - HV'

    A value the table cannot give is no error: ``text`` holds the sentence
    and ``wert`` is NaN. ``MorvalenFehler`` is raised for an unknown table
    or scale, a reading the fields refuse, no reading or more than three,
    and a bad ``dezimal``.
    """
    d = _kern.umwerten(tabelle, ein, aus, [_lesewert(w) for w in werte], dezimal)
    d["zeilen"] = tuple(Tabellenzeile(**z) for z in d["zeilen"])
    return Umwertung(**d)


class Reihenart(IntEnum):
    """What became of one value of ``umwerten_array`` (its ``art``)."""

    #: converted: ``wert`` holds the number the result line shows
    ERGEBNISZEILE = 0
    #: the table gives no value for it, or it is not above 0
    MELDUNG = 1
    #: no reading a field takes: NaN, infinite or beyond the single range
    FEHLER = 2


class Reihenergebnis(NamedTuple):
    """The answer of ``umwerten_array``, arrays of the input's shape.

    ``wert`` (float64) is the number each result line shows, NaN where the
    table gives no value; ``naeherungswert`` (bool) marks approximate values;
    ``art`` (uint8, a ``Reihenart``) says why a value is NaN; ``zeilen``
    (int32, one more axis of 2) are the two table rows behind each result,
    0 where there is none.
    """

    wert: np.ndarray
    naeherungswert: np.ndarray
    art: np.ndarray
    zeilen: np.ndarray


def umwerten_array(tabelle: str, ein: str, aus: str, werte: Any, *,
                   dezimal: str = ".", threads: Optional[int] = None) -> Reihenergebnis:
    """Convert every value of an array on its own (not averaged).

    Each value is converted as the only reading of Start would be, so
    ``umwerten_array(t, e, a, x).wert[i]`` is the number of
    ``umwerten(t, e, a, x[i])``'s result line, and the same as the column
    "Ergebniswert" of ``morvalen-umwerten --csv``. A float64 is taken as
    the nearest single-precision number, as a typed text is.

    ``werte`` is anything numpy makes a number array of (a list, an array
    of any shape, a pandas Series); the answer has its shape. The loop runs
    in the engine with the GIL released, so threads (a Dask worker's) run
    side by side. A long array is cut among ``threads`` threads of the
    engine's own (default: one per core, at most 4, as ``--csv`` does;
    ``threads=1`` converts in the calling thread alone, as a Dask worker
    that is one of many should).
    ``dezimal`` only matters for the texts behind the values.

    >>> r = umwerten_array("C.2", "HRC", "HV", [58, 62, 75])
    >>> r.wert
    array([648., 740.,  nan])
    >>> Reihenart(r.art[2]).name
    'MELDUNG'

    ``MorvalenFehler`` is raised for an unknown table or scale, a bad
    ``dezimal``, and an array of anything but numbers (code ``"reihe"``).
    """
    import numpy as np

    feld = np.asarray(werte)
    if feld.dtype.kind not in "iuf":
        raise MorvalenFehler(_kern.REIHENMELDUNG, "reihe")
    feld = feld.astype(np.float64, order="C", copy=False)
    if threads is None:
        threads = min(_kern.KERNE, 4)
    wert, naeherung, art, zeilen = _kern.umwerten_array(tabelle, ein, aus, feld.reshape(-1),
                                                        dezimal, max(1, int(threads)))
    form = feld.shape
    return Reihenergebnis(wert.reshape(form), naeherung.view(np.bool_).reshape(form),
                          art.reshape(form), zeilen.reshape(form + (2,)))


@dataclass(frozen=True)
class Grenze:
    """One limit of the drawing, converted into the measured scale.

    ``art``: ``"offen"`` (not given), ``"umgewertet"`` (converted by the
    table; ``ergebnis`` is Start's result line, ``herkunft`` its rows),
    ``"uebernommen"`` (given in the measured scale), ``"meldung"`` (the
    table cannot convert it; ``ergebnis`` is the sentence). ``wert`` is the
    limit judged by, as ``wert_text`` shows it.
    """

    art: str
    eingabe: float
    eingabe_text: str
    wert: float
    wert_text: str
    naeherungswert: bool
    ergebnis: str
    herkunft: str


@dataclass(frozen=True)
class Messurteil:
    """The judgment of one reading: ``urteil`` "in Ordnung" or "nicht in
    Ordnung" (or "nicht beurteilbar"), ``verletzt`` "unten"/"oben" for the
    limit it breaks, ``naeherungswert`` when that limit is approximate."""

    wert: float
    wert_text: str
    urteil: str
    verletzt: Optional[str]
    naeherungswert: bool


@dataclass(frozen=True)
class Statistik:
    """Count, mean, sample standard deviation (n - 1; NaN for one
    reading), smallest, largest, range, and the line as printed."""

    anzahl: int
    mittelwert: float
    standardabweichung: float
    kleinster: float
    groesster: float
    spannweite: float
    text: str


@dataclass(frozen=True)
class Grenzpruefung:
    """The answer of ``grenzen_pruefen``.

    ``zeilen`` are the lines ``morvalen-umwerten --grenzen`` prints, ``csv``
    what it writes with ``--csv``, ``status`` its exit status (0 in order,
    1 a reading out or a limit not convertible); ``urteil`` is the series'
    judgment, ``ansage`` what a screen reader is told.
    """

    tabelle: str
    skala_grenzen: str
    skala_messung: str
    unten: Grenze
    oben: Grenze
    messungen: Tuple[Messurteil, ...]
    statistik: Optional[Statistik]
    urteil: str
    nicht_in_ordnung: int
    naeherungswert: bool
    zeilen: Tuple[str, ...]
    csv: str
    status: int
    ansage: str

    @property
    def in_ordnung(self) -> bool:
        """True when the series (or, without readings, every limit) is in order."""
        return self.status == 0

    def __str__(self) -> str:
        return "\n".join(self.zeilen)


def grenzen_pruefen(tabelle: str, skala_grenzen: str, unten: Optional[Wert],
                    oben: Optional[Wert], skala_messung: str,
                    messwerte: Any = (), *, dezimal: str = ".") -> Grenzpruefung:
    """Judge readings against a drawing's limits, as ``--grenzen`` does.

    The limits ``unten`` and ``oben`` (``None`` or ``"-"`` leaves a side
    open) are given in ``skala_grenzen`` and converted into
    ``skala_messung`` exactly as Start converts that one value; every
    reading is then judged against the limits as shown:
    lower <= reading <= upper passes.

    >>> p = grenzen_pruefen("C.2", "HRC", 58, 62, "HV", [652, 701, 744])
    >>> p.unten.wert, p.oben.wert, p.urteil
    (648.0, 740.0, 'nicht in Ordnung')
    >>> [m.urteil for m in p.messungen]
    ['in Ordnung', 'in Ordnung', 'nicht in Ordnung']

    ``messwerte`` is any sequence (or numpy array) of numbers or texts.
    ``MorvalenFehler`` is raised for what the command line refuses with a
    sentence (unknown table or scale, no limit, a limit or reading that is
    no number, lower above upper, more than ``MAX_MESSWERTE`` readings).
    """
    np = sys.modules.get("numpy")
    if np is not None and isinstance(messwerte, np.ndarray):
        messwerte = messwerte.reshape(-1).tolist()
    d = _kern.grenzen_pruefen(tabelle, skala_grenzen,
                              "-" if unten is None else _lesewert(unten),
                              "-" if oben is None else _lesewert(oben), skala_messung,
                              [_lesewert(w) for w in messwerte], dezimal)
    d["unten"] = Grenze(**d["unten"])
    d["oben"] = Grenze(**d["oben"])
    d["messungen"] = tuple(Messurteil(**m) for m in d["messungen"])
    d["statistik"] = None if d["statistik"] is None else Statistik(**d["statistik"])
    d["zeilen"] = tuple(d["zeilen"])
    return Grenzpruefung(**d)


@dataclass(frozen=True)
class Tabelle:
    """One table of EN ISO 18265 as Morvalen holds it.

    ``name`` is the table's number in the 2003 edition ("B.2"),
    ``name_2013`` in the 2013 edition ("B.1"); ``werkstoff`` the material;
    ``skalen`` the scales, first column first; ``werte`` the cells as the
    standard prints them (rows x scales, NaN for an empty cell) and
    ``abgeleitet`` where a cell is derived rather than printed. Row ``i``
    (from 0) is "Tabellenzeile" ``i + 1`` of ``--tabelle``, ``--csv`` and
    ``Umwertung.zeilen``.
    """

    name: str
    name_2013: str
    werkstoff: str
    skalen: Tuple[str, ...]
    standard_ein: str
    standard_aus: str
    werte: np.ndarray = field(repr=False)
    abgeleitet: np.ndarray = field(repr=False)

    def als_dataframe(self) -> Any:
        """The table as a pandas DataFrame (needs pandas).

        Columns are the scales, the index "Tabellenzeile" counts from 1;
        ``attrs["abgeleitet"]`` is a DataFrame of the same shape that marks
        the derived cells, ``attrs["tabelle"]`` the table's name.
        """
        import pandas as pd  # optional: only this method needs it

        index = pd.RangeIndex(1, len(self.werte) + 1, name="Tabellenzeile")
        df = pd.DataFrame(self.werte, index=index, columns=list(self.skalen))
        df.attrs["tabelle"] = self.name
        df.attrs["abgeleitet"] = pd.DataFrame(self.abgeleitet, index=index,
                                              columns=list(self.skalen))
        return df


def _tabelle(d: dict) -> Tabelle:
    return Tabelle(name=d["tabelle"], name_2013=d["tabelle_2013"], werkstoff=d["werkstoff"],
                   skalen=tuple(d["skalen"]), standard_ein=d["standard_ein"],
                   standard_aus=d["standard_aus"], werte=d["werte"],
                   abgeleitet=d["abgeleitet"])


def tabellen() -> Tuple[Tabelle, ...]:
    """Every table, in the order of the window's material items."""
    return tuple(_tabelle(d) for d in _kern.katalog())


def tabelle(name: str) -> Tabelle:
    """The table ``name`` ("A.1" ... "E.2"); ``MorvalenFehler`` for another name.

    >>> tabelle("B.2").als_dataframe().loc[25, ["HRC", "HV"]].tolist()
    [45.7, 450.0]
    """
    return _tabelle(_kern.tabelle(name))
