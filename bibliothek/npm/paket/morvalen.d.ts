// Types of the npm package morvalen (node.js and browser.js alike).

/** The decimal separator of readings, limits and the texts of the answer. */
export interface Optionen {
    /** One character, "." unless given ("," reads "45,3" and writes "44,5 HRC"). */
    dezimal?: string;
}

/** A reading or limit: a number, or a text as a tester types it. */
export type Wert = number | string;

/** A request the engine cannot take: the German sentence and a code. */
export declare class MorvalenFehler extends Error {
    readonly name: 'MorvalenFehler';
    readonly satz: string;
    /** "tabelle", "skala_ein", "skala_aus", "messwert", "anzahl", "dezimal",
     *  "ueberlauf", "reihe", and for grenzenPruefen "skala_grenzen",
     *  "skala_messung", "keine_grenze", "grenze", "unten_ueber_oben",
     *  "notation" (a drawing's notation that cannot be read),
     *  "messwert_keine_haerte". */
    readonly code: string;
    constructor(satz: string, code: string);
}

/** One of the two table rows the straight line ran through. */
export interface Tabellenzeile {
    nummer: number;
    ein: number;
    aus: number;
    einAbgeleitet: boolean;
    ausAbgeleitet: boolean;
}

/** The answer of one conversion, as the window shows it after Start. */
export interface Umwertung {
    art: 'Ergebniszeile' | 'Meldung';
    /** The result line, or the sentence why the table gives no value. */
    text: string;
    /** The number the result line shows; NaN for a sentence. */
    wert: number;
    wertText: string;
    naeherungswert: boolean;
    mittelwert: number;
    zeilen: Tabellenzeile[];
    abgeleitet: boolean;
    herkunft: string;
    tabelle: string;
    ein: string;
    aus: string;
}

/** What became of one value of umwertenArray. */
export declare const Reihenart: {
    readonly ERGEBNISZEILE: 0;
    readonly MELDUNG: 1;
    readonly FEHLER: 2;
};

export interface Reihenergebnis {
    /** The number each result line shows; NaN where the table gives none. */
    wert: Float64Array;
    /** 1 for a "Näherungswert". */
    naeherungswert: Uint8Array;
    /** A Reihenart value per reading. */
    art: Uint8Array;
    /** The two table rows behind each result (0 where none), two per reading. */
    zeilen: Int32Array;
}

export interface Grenze {
    art: 'offen' | 'umgewertet' | 'uebernommen' | 'meldung';
    eingabe: number;
    eingabeText: string;
    wert: number;
    wertText: string;
    naeherungswert: boolean;
    ergebnis: string;
    herkunft: string;
}

export interface Messurteil {
    wert: number;
    wertText: string;
    urteil: 'in Ordnung' | 'nicht in Ordnung' | 'nicht beurteilbar';
    verletzt: 'unten' | 'oben' | null;
    naeherungswert: boolean;
}

export interface Statistik {
    anzahl: number;
    mittelwert: number;
    standardabweichung: number;
    kleinster: number;
    groesster: number;
    spannweite: number;
    text: string;
}

export interface Grenzpruefung {
    tabelle: string;
    skalaGrenzen: string;
    skalaMessung: string;
    unten: Grenze;
    oben: Grenze;
    messungen: Messurteil[];
    statistik: Statistik | null;
    urteil: 'in Ordnung' | 'nicht in Ordnung' | 'nicht beurteilbar';
    nichtInOrdnung: number;
    naeherungswert: boolean;
    /** The lines morvalen-umwerten --grenzen prints. */
    zeilen: string[];
    csv: string;
    /** Its exit status: 0 in order, 1 a reading out or a limit not convertible. */
    status: 0 | 1;
    inOrdnung: boolean;
    ansage: string;
}

/** One to three readings converted as the window's Start converts them. */
export declare function umwerten(tabelle: string, ein: string, aus: string,
    werte: Wert | Wert[], optionen?: Optionen): Umwertung;

/** Every value converted on its own, as the only reading of Start. */
export declare function umwertenArray(tabelle: string, ein: string, aus: string,
    werte: ArrayLike<number> | Float64Array | Float32Array, optionen?: Optionen): Reihenergebnis;

/** Readings judged against a drawing's limits (null leaves a side open). */
export declare function grenzenPruefen(tabelle: string, skalaGrenzen: string,
    unten: Wert | null, oben: Wert | null, skalaMessung: string,
    messwerte?: Iterable<Wert>, optionen?: Optionen): Grenzpruefung;

/** The version of Morvalen, as morvalen-umwerten --version gives it. */
export declare const version: string;
