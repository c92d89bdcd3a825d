from enum import IntEnum
from typing import Any, NamedTuple, Optional, Sequence, Tuple, Union

import numpy as np
import numpy.typing as npt

__version__: str
MAX_WERTE: int
MAX_MESSWERTE: int

Wert = Union[str, float, int]

class MorvalenFehler(ValueError):
    satz: str
    code: str
    def __init__(self, satz: str, code: str) -> None: ...

def version() -> str: ...

class Tabellenzeile:
    nummer: int
    ein: float
    aus: float
    ein_abgeleitet: bool
    aus_abgeleitet: bool

class Umwertung:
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
    def ist_ergebnis(self) -> bool: ...

def umwerten(tabelle: str, ein: str, aus: str, *werte: Wert, dezimal: str = ...) -> Umwertung: ...

class Reihenart(IntEnum):
    ERGEBNISZEILE = 0
    MELDUNG = 1
    FEHLER = 2

class Reihenergebnis(NamedTuple):
    wert: npt.NDArray[np.float64]
    naeherungswert: npt.NDArray[np.bool_]
    art: npt.NDArray[np.uint8]
    zeilen: npt.NDArray[np.int32]

def umwerten_array(tabelle: str, ein: str, aus: str, werte: npt.ArrayLike, *,
                   dezimal: str = ..., threads: Optional[int] = ...) -> Reihenergebnis: ...

class Grenze:
    art: str
    eingabe: float
    eingabe_text: str
    wert: float
    wert_text: str
    naeherungswert: bool
    ergebnis: str
    herkunft: str

class Messurteil:
    wert: float
    wert_text: str
    urteil: str
    verletzt: Optional[str]
    naeherungswert: bool

class Statistik:
    anzahl: int
    mittelwert: float
    standardabweichung: float
    kleinster: float
    groesster: float
    spannweite: float
    text: str

class Grenzpruefung:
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
    def in_ordnung(self) -> bool: ...

def grenzen_pruefen(tabelle: str, skala_grenzen: str, unten: Optional[Wert],
                    oben: Optional[Wert], skala_messung: str,
                    messwerte: Union[Sequence[Wert], npt.ArrayLike] = ..., *,
                    dezimal: str = ...) -> Grenzpruefung: ...

class Tabelle:
    name: str
    name_2013: str
    werkstoff: str
    skalen: Tuple[str, ...]
    standard_ein: str
    standard_aus: str
    werte: npt.NDArray[np.float64]
    abgeleitet: npt.NDArray[np.bool_]
    def als_dataframe(self) -> Any: ...

def tabellen() -> Tuple[Tabelle, ...]: ...
def tabelle(name: str) -> Tabelle: ...
