// The npm package morvalen in Node: one conversion, many values at once,
// a part against its drawing, and a failure. Run with: node --test
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { umwerten, umwertenArray, grenzenPruefen, version, MorvalenFehler, Reihenart }
    from 'morvalen';

test('eine Umwertung', () => {
    const r = umwerten('B.2', 'HRC', 'HV', 45);
    assert.equal(r.text, 'Umwertung ISO 18265 - 440 HV - B.2 - HRC');
    assert.equal(r.wert, 440);
    assert.equal(r.naeherungswert, false);
    assert.deepEqual(r.zeilen.map((z) => z.nummer), [25, 26]);
    // Up to three readings, averaged; texts with the decimal comma.
    assert.equal(umwerten('B.2', 'HRC', 'HV', ['44', 46], { dezimal: ',' }).text,
        'Umwertung ISO 18265 - 440 HV - B.2 - HRC');
    assert.equal(umwerten('A.1', 'HV', 'HRC', 640, { dezimal: ',' }).text,
        'Umwertung ISO 18265 - 57,3 HRC - A.1 - HV');
});

test('viele Werte, jeder für sich', () => {
    const r = umwertenArray('B.2', 'HRC', 'HV', new Float64Array([45, 19, 80]));
    assert.deepEqual(Array.from(r.wert), [440, 228, NaN]);
    assert.deepEqual(Array.from(r.naeherungswert), [0, 1, 0]);
    assert.deepEqual(Array.from(r.art),
        [Reihenart.ERGEBNISZEILE, Reihenart.ERGEBNISZEILE, Reihenart.MELDUNG]);
});

test('Grenzwerte der Zeichnung', () => {
    const p = grenzenPruefen('C.2', 'HRC', 58, 62, 'HV', [652, 701, 744]);
    assert.equal(p.unten.wert, 648);
    assert.equal(p.oben.wert, 740);
    assert.deepEqual(p.messungen.map((m) => m.urteil),
        ['in Ordnung', 'in Ordnung', 'nicht in Ordnung']);
    assert.equal(p.inOrdnung, false);
});

test('ein Fehler mit Satz und Code', () => {
    assert.throws(() => umwerten('X.9', 'HRC', 'HV', 45), (e) =>
        e instanceof MorvalenFehler && e.code === 'tabelle' && e.message.startsWith('Unbekannte Tabelle'));
    assert.match(version, /^\d+\.\d+\.\d+$/);
});
