/* Morvalen as a library: hardness values and tensile strength converted by
 * the tables of EN ISO 18265, with the same rules, numbers and sentences as
 * the window and morvalen-umwerten.
 *
 * Conventions of every function here:
 * - Texts in and out are UTF-8 and end with a NUL byte.
 * - The decimal separator is passed in as a text holding exactly one
 *   character, "," or "." (no locale is read, ever).
 * - There is no global state: every call works on its arguments alone, and
 *   any number of threads may call any function at the same time, as long
 *   as no two of them write the same result object.
 * - Ownership: pointers you pass in are only read during the call and never
 *   kept. Pointers the library hands out are either
 *     "static"  (catalogue and table data: valid until the program ends,
 *                never freed), or
 *     "owned by the result" (valid until you pass that result to its
 *                *_freigeben function, which frees them all at once).
 *   Every *_freigeben function accepts a result that was zeroed, already
 *   freed or filled by a failed call, so it may always be called.
 * - Functions that can fail return a status: MORVALEN_ERGEBNIS (0) for a
 *   result, MORVALEN_SATZ (1) when the table gives no value (as the window
 *   says with a sentence), a MORVALEN_FEHLER_* code otherwise. With every
 *   status but 0 a German sentence says why (the result's `text` or
 *   `satz`).
 */
#ifndef MORVALEN_MORVALEN_H
#define MORVALEN_MORVALEN_H

#include <stddef.h>
#include <stdint.h>

#if defined(MORVALEN_BAUT_BIBLIOTHEK)
#define MORVALEN_API __attribute__((visibility("default")))
#else
#define MORVALEN_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Status codes. */
enum {
    MORVALEN_ERGEBNIS = 0,         /* a result line */
    MORVALEN_SATZ = 1,             /* no value: the window's sentence says why */
    MORVALEN_FEHLER_TABELLE = 2,   /* unknown table */
    MORVALEN_FEHLER_SKALA_EIN = 3, /* the input scale is not in the table */
    MORVALEN_FEHLER_SKALA_AUS = 4, /* the output scale is not in the table */
    MORVALEN_FEHLER_WERT = 5,      /* a reading the entry field refuses */
    MORVALEN_FEHLER_ANZAHL = 6,    /* not 1 to 3 readings */
    MORVALEN_FEHLER_DEZIMAL = 7,   /* the separator is not one fitting character */
    MORVALEN_FEHLER_ARGUMENT = 8,  /* a pointer that must be given is NULL */
    MORVALEN_FEHLER_UEBERLAUF = 9, /* the readings' sum leaves the number range */
    MORVALEN_FEHLER_PLATZ = 10,    /* the caller's array is too small */
    MORVALEN_FEHLER_GRENZEN = 11,  /* the limits check refused its request */
    MORVALEN_FEHLER_SPEICHER = 12  /* out of memory */
};

/* The most readings one conversion averages, as the window's three fields. */
#define MORVALEN_MAX_WERTE 3
/* The most scales a table has; --alle gives at most one less. */
#define MORVALEN_MAX_SKALEN 16

/* The two table rows the straight line ran through. */
typedef struct morvalen_zeilenpaar {
    int zeile[2];   /* rows k and k + 1, counted from 1 as --tabelle names
                       them; 0 and 0 when there is no result */
    double ein[2];  /* their cells in the input scale */
    double aus[2];  /* ... and in the output scale */
    int abgeleitet; /* nonzero when one of the four cells is derived, not printed */
} morvalen_zeilenpaar;

/* One conversion. */
typedef struct morvalen_ergebnis {
    double wert;        /* the converted value (single precision, widened);
                           NaN unless the status is MORVALEN_ERGEBNIS */
    double mittelwert;  /* the mean of the positive readings; NaN without one */
    int naeherungswert; /* nonzero for a "Näherungswert - " line */
    morvalen_zeilenpaar zeilen;
    const char* text;        /* the result line or the sentence, exactly as the
                                window's result field shows it; for a
                                MORVALEN_FEHLER_* status the sentence of the
                                fault. Owned by the result. */
    const char* wert_text;   /* `wert` as the line shows it ("440", "57,3"); "" without */
    const char* herkunft;    /* "Herkunft: Tabelle B.2, Zeile 24 ..." (as --herkunft
                                prints it); "" without a result line */
    const char* einheit_aus; /* the output scale's name; static */
    void* intern_;           /* the library's; do not touch */
} morvalen_ergebnis;

/* Converts one to three readings (texts, as typed into the window's fields
 * Nr. 1 to 3) from scale `ein` into scale `aus` by table `tabelle` ("B.2"),
 * with the decimal separator `dezimal` (",").
 *   morvalen_umwerten("B.2", "HRC", "HV", werte, 1, ",", &ergebnis) with
 *   werte = {"45"}: status 0, text "Umwertung ISO 18265 - 440 HV - B.2 - HRC".
 * `ergebnis` is always filled (also on a fault) and must be freed with
 * morvalen_ergebnis_freigeben; it need not be initialised before. */
MORVALEN_API int morvalen_umwerten(const char* tabelle, const char* ein, const char* aus,
                                   const char* const* werte, size_t anzahl, const char* dezimal,
                                   morvalen_ergebnis* ergebnis);

/* Frees what the result owns and zeroes it. */
MORVALEN_API void morvalen_ergebnis_freigeben(morvalen_ergebnis* ergebnis);

/* --alle: the readings converted into every other scale of the table, in the
 * table's order, one result each into the caller's array `ergebnisse` of
 * `platz` entries (MORVALEN_MAX_SKALEN - 1 are always enough). `*anzahl_aus`
 * gets how many were filled. Status 0 when at least one scale gave a
 * result line, MORVALEN_SATZ when none did. On a fault `ergebnisse[0]`
 * holds its sentence and `*anzahl_aus` is 1 (0 when `platz` is 0). Free
 * each filled entry with morvalen_ergebnis_freigeben. */
MORVALEN_API int morvalen_umwerten_alle(const char* tabelle, const char* ein,
                                        const char* const* werte, size_t anzahl,
                                        const char* dezimal, morvalen_ergebnis* ergebnisse,
                                        size_t platz, size_t* anzahl_aus);

/* Marks of one value of morvalen_umwerten_reihe. */
enum {
    MORVALEN_MARKE_WERT = 1,           /* converted: a result line */
    MORVALEN_MARKE_NAEHERUNGSWERT = 2, /* ... marked "Näherungswert" */
    MORVALEN_MARKE_ABGELEITET = 4,     /* ... read off a derived cell */
    MORVALEN_MARKE_ABGELEHNT = 8       /* NaN, infinite or beyond the single range:
                                          no field would take it */
};

/* Many readings at once, each converted on its own as a single reading
 * (not averaged), into the caller's arrays of `anzahl` entries:
 * `ergebnisse` the converted value (NaN where the table gives none, a value
 * not above 0 included), `marken` the MORVALEN_MARKE_* bits, `zeilen` the
 * rows behind each value (zeroed where there is none). `marken` and
 * `zeilen` may be NULL. `satz`, when not NULL, gets the sentence of a fault
 * (owned by the caller: free it with morvalen_text_freigeben) and NULL
 * otherwise. Status 0 whatever the single values gave. */
MORVALEN_API int morvalen_umwerten_reihe(const char* tabelle, const char* ein, const char* aus,
                                         const double* werte, size_t anzahl, double* ergebnisse,
                                         uint8_t* marken, morvalen_zeilenpaar* zeilen, char** satz);

/* Frees a text the library gave to the caller (`satz` above). NULL is fine. */
MORVALEN_API void morvalen_text_freigeben(char* text);

/* The limits check of a drawing (--grenzen). */
enum {
    MORVALEN_GRENZE_OFFEN = 0,       /* not given */
    MORVALEN_GRENZE_UMGEWERTET = 1,  /* converted by the table */
    MORVALEN_GRENZE_UEBERNOMMEN = 2, /* given in the measured scale */
    MORVALEN_GRENZE_MELDUNG = 3      /* the table cannot convert it: `ergebnis` says why */
};
/* MORVALEN_NICHT_ENTSCHEIDBAR: within the uncertainty of a limit; this
 * interface takes no uncertainty yet, so it does not come back from it. */
enum {
    MORVALEN_IN_ORDNUNG = 0,
    MORVALEN_NICHT_IN_ORDNUNG = 1,
    MORVALEN_NICHT_BEURTEILBAR = 2,
    MORVALEN_NICHT_ENTSCHEIDBAR = 3
};
enum { MORVALEN_SEITE_KEINE = 0, MORVALEN_SEITE_UNTEN = 1, MORVALEN_SEITE_OBEN = 2 };

typedef struct morvalen_grenze {
    int art;               /* MORVALEN_GRENZE_* */
    double eingabe;        /* the limit as given, in the drawing's scale */
    double wert;           /* the limit judged by, in the measured scale */
    const char* wert_text; /* ... as shown ("648") */
    int naeherungswert;
    const char* ergebnis; /* Start's result line or sentence for it; "" when open */
    const char* herkunft; /* the rows behind a converted limit; "" otherwise */
    morvalen_zeilenpaar zeilen;
} morvalen_grenze;

typedef struct morvalen_messurteil {
    double wert;
    const char* wert_text; /* the reading as shown */
    int urteil;            /* MORVALEN_IN_ORDNUNG ... */
    int verletzt;          /* MORVALEN_SEITE_*: the limit it breaks */
    int naeherungswert;    /* the judgment rests on an approximate limit */
} morvalen_messurteil;

typedef struct morvalen_grenzpruefung {
    int urteil;       /* the series': MORVALEN_IN_ORDNUNG ... */
    const char* satz; /* the sentence of a fault; "" otherwise */
    morvalen_grenze unten;
    morvalen_grenze oben;
    const morvalen_messurteil* messungen; /* one per reading */
    size_t anzahl_messungen;
    size_t nicht_in_ordnung; /* readings out of tolerance */
    int hat_statistik;       /* nonzero with readings */
    size_t anzahl;           /* n */
    double mittelwert;
    double standardabweichung; /* s with n - 1; NaN for one reading */
    double kleinster;
    double groesster;
    double spannweite;
    const char* const* zeilen; /* the answer as morvalen-umwerten --grenzen
                                  prints it, one line each, without line end */
    size_t anzahl_zeilen;
    const char* csv; /* the same as --grenzen --csv writes it */
    void* intern_;
} morvalen_grenzpruefung;

/* Judges readings (texts) measured in `skala_messung` against the limits
 * `unten` and `oben` given in `skala_grenzen` (either "-" or "" for an open
 * side). Every text pointer of the result is owned by it. Status:
 * 0 when the series is in order, MORVALEN_SATZ when a reading is out or a
 * limit cannot be converted, MORVALEN_FEHLER_GRENZEN (with `satz`) when the
 * request is refused. Free with morvalen_grenzen_freigeben. */
MORVALEN_API int morvalen_grenzen_pruefen(const char* tabelle, const char* skala_grenzen,
                                          const char* unten, const char* oben,
                                          const char* skala_messung, const char* const* messwerte,
                                          size_t anzahl, const char* dezimal,
                                          morvalen_grenzpruefung* pruefung);
MORVALEN_API void morvalen_grenzen_freigeben(morvalen_grenzpruefung* pruefung);

/* The catalogue: the materials in the window's order, each with its table.
 * Everything here is static. */
typedef struct morvalen_werkstoff {
    const char* tabelle;      /* "B.2" */
    const char* tabelle_2013; /* the same table's number in the 2013 edition ("B.1") */
    const char* name;         /* the material as the window names it */
    size_t anzahl_skalen;
    const char* const* skalen; /* column 0 first */
    int standard_ein;          /* the scales the window selects at start */
    int standard_aus;
    size_t zeilen;
    const float* zellen;        /* zeilen * anzahl_skalen cells, row by row; 0 is empty */
    const uint16_t* abgeleitet; /* per row: bit c set where column c is derived */
} morvalen_werkstoff;

MORVALEN_API size_t morvalen_anzahl_werkstoffe(void);
/* Index 0 ... morvalen_anzahl_werkstoffe() - 1; NULL outside. */
MORVALEN_API const morvalen_werkstoff* morvalen_werkstoff_nr(size_t index);
/* The material of a table ("B.2"); NULL for an unknown table. */
MORVALEN_API const morvalen_werkstoff* morvalen_werkstoff_von(const char* tabelle);

/* The conversion curve as --kurve draws it. */
typedef struct morvalen_kurvenpunkt {
    int zeile;
    double ein;
    double aus;
    int ein_abgeleitet;
    int aus_abgeleitet;
} morvalen_kurvenpunkt;

/* One straight line of the lookup: every x with von < x <= bis converts to
 * steigung * x + achsenabschnitt (in single precision, as the lookup does);
 * a piece with von == bis is one cell alone, the start of the column. */
typedef struct morvalen_kurvenstueck {
    double von;
    double bis;
    int zeilen[2];
    double steigung;
    double achsenabschnitt;
} morvalen_kurvenstueck;

typedef struct morvalen_kurve {
    const char* satz;                   /* why there is no curve; "" otherwise */
    const morvalen_kurvenpunkt* punkte; /* by row */
    size_t anzahl_punkte;
    const morvalen_kurvenstueck* stuecke; /* by x */
    size_t anzahl_stuecke;
    int hat_bereich_ein; /* the defined range of a Rockwell scale */
    double bereich_ein[2];
    int hat_bereich_aus;
    double bereich_aus[2];
    const char* svg;          /* the SVG document --kurve writes */
    const char* beschreibung; /* what it shows, in a few sentences */
    void* intern_;
} morvalen_kurve;

/* The curve of `tabelle` from `ein` to `aus`; with readings (0 to 3 texts)
 * the result is marked on it as --kurve marks it. Status 0 for a curve,
 * a MORVALEN_FEHLER_* or MORVALEN_SATZ (same scale twice) with `satz`.
 * Free with morvalen_kurve_freigeben. */
MORVALEN_API int morvalen_kurve_berechnen(const char* tabelle, const char* ein, const char* aus,
                                          const char* const* werte, size_t anzahl,
                                          const char* dezimal, morvalen_kurve* kurve);
MORVALEN_API void morvalen_kurve_freigeben(morvalen_kurve* kurve);

/* The library's version, "1.0.0"; static. */
MORVALEN_API const char* morvalen_version(void);

#ifdef __cplusplus
}
#endif

#endif
