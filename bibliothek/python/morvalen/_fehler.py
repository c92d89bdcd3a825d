"""The exception of the package, apart so that the compiled module can raise it."""


class MorvalenFehler(ValueError):
    """A request the engine cannot take, with its German sentence.

    ``str(fehler)`` and ``fehler.satz`` are the sentence, exactly as the
    command line prints it; ``fehler.code`` says what was wrong, for a
    program to act on:

    ``"tabelle"``, ``"skala_ein"``, ``"skala_aus"``
        an unknown table or a scale the table does not have;
    ``"messwert"``
        a reading the entry fields refuse (not a number by their rules,
        or beyond the single-precision range);
    ``"messwert_keine_haerte"``
        a reading of a series (``grenzen_pruefen``) of 0 or below, or too
        large to be a hardness;
    ``"anzahl"``
        no reading or more than three (``grenzen_pruefen``: more than
        ``MAX_MESSWERTE``);
    ``"dezimal"``
        a decimal separator that is not exactly one character that can
        separate decimals;
    ``"ueberlauf"``
        the sum of the readings, or the statistics of a series, leave the
        number range;
    ``"reihe"``
        ``umwerten_array`` was given no numbers;
    ``"skala_grenzen"``, ``"skala_messung"``, ``"keine_grenze"``,
    ``"grenze"``, ``"unten_ueber_oben"``
        the limits check: a scale the table does not have, both limits
        open, a limit that is no number, the lower limit above the upper;
    ``"notation"``
        the limits check: a drawing's notation ("58-62") that cannot be read.
    """

    def __init__(self, satz: str, code: str) -> None:
        super().__init__(satz)
        self.satz = satz
        self.code = code

    def __reduce__(self):
        # So that a Dask or multiprocessing worker can send it back.
        return (type(self), (self.satz, self.code))
