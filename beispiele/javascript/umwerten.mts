// The same in TypeScript: checked by tsc against the package's types.
import { umwerten, umwertenArray, grenzenPruefen, version, MorvalenFehler } from 'morvalen';
import type { Umwertung, Reihenergebnis, Grenzpruefung } from 'morvalen';

const r: Umwertung = umwerten('B.2', 'HRC', 'HV', 45);
const text: string = r.text;
const reihe: Reihenergebnis = umwertenArray('B.2', 'HRC', 'HV', new Float64Array([45, 19, 80]));
const werte: Float64Array = reihe.wert;
const p: Grenzpruefung = grenzenPruefen('C.2', 'HRC', 58, null, 'HV', ['652', 701],
    { dezimal: ',' });
const urteil: 'in Ordnung' | 'nicht in Ordnung' | 'nicht beurteilbar' = p.urteil;
try {
    umwerten('X.9', 'HRC', 'HV', [44, '46']);
} catch (e) {
    if (e instanceof MorvalenFehler)
        console.log(e.code, e.satz);
}
console.log(text, werte[0], urteil, version);
