// What node.js and browser.js export, bound to one instance of the engine.
// The answers are the engine's; this only hands them on and throws its
// failures as MorvalenFehler.

export class MorvalenFehler extends Error {
    constructor(satz, code) {
        super(satz);
        this.name = 'MorvalenFehler';
        this.satz = satz;
        this.code = code;
    }
}

// A number stays a number (the engine writes its shortest text), anything
// else goes in as its text, for the engine's rules of a typed text.
function lesewert(wert) {
    return typeof wert === 'number' ? wert : String(wert);
}

function grenzwert(wert) {
    return wert === null || wert === undefined ? '-' : lesewert(wert);
}

export function binde(modul) {
    const pruefe = (antwort) => {
        if (antwort.fehler)
            throw new MorvalenFehler(antwort.fehler.satz, antwort.fehler.code);
        return antwort;
    };
    const reihenmeldung = modul.reihenmeldung();

    function umwerten(tabelle, ein, aus, werte, { dezimal = '.' } = {}) {
        const liste = Array.isArray(werte) ? werte : [werte];
        return pruefe(modul.umwerten(String(tabelle), String(ein), String(aus),
            liste.map(lesewert), String(dezimal)));
    }

    function umwertenArray(tabelle, ein, aus, werte, { dezimal = '.' } = {}) {
        let feld = werte;
        if (!(feld instanceof Float64Array)) {
            const zahlen = ArrayBuffer.isView(feld) && !(feld instanceof DataView) &&
                !(feld instanceof BigInt64Array) && !(feld instanceof BigUint64Array);
            if (!zahlen) {
                if (!Array.isArray(feld) || !feld.every((w) => typeof w === 'number'))
                    throw new MorvalenFehler(reihenmeldung, 'reihe');
            }
            feld = Float64Array.from(feld);
        }
        const antwort = pruefe(modul.umwertenArray(String(tabelle), String(ein), String(aus),
            feld, String(dezimal)));
        return {
            wert: antwort.wert,
            naeherungswert: antwort.naeherungswert,
            art: antwort.art,
            zeilen: antwort.zeilen,
        };
    }

    function grenzenPruefen(tabelle, skalaGrenzen, unten, oben, skalaMessung, messwerte = [],
        { dezimal = '.' } = {}) {
        const liste = Array.from(messwerte, lesewert);
        const antwort = pruefe(modul.pruefeGrenzen(String(tabelle), String(skalaGrenzen),
            grenzwert(unten), grenzwert(oben), String(skalaMessung), liste, String(dezimal)));
        antwort.inOrdnung = antwort.status === 0;
        return antwort;
    }

    return { umwerten, umwertenArray, grenzenPruefen, version: modul.version() };
}

// The wasm instantiated from its bytes or its response, as Emscripten's
// instantiateWasm hook wants it.
export function wasmLader(holeInstanz) {
    return {
        instantiateWasm(imports, fertig) {
            holeInstanz(imports).then((ergebnis) => fertig(ergebnis.instance, ergebnis.module));
            return {};
        },
    };
}

export const Reihenart = Object.freeze({ ERGEBNISZEILE: 0, MELDUNG: 1, FEHLER: 2 });
