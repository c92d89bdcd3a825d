// The package in a browser or a bundler: the wasm fetched from beside this
// file (bundlers copy it by the new URL(..., import.meta.url) below).
import erzeugeMorvalen from './morvalen-kern.mjs';
import { binde, wasmLader } from './kern.js';

const adresse = new URL('./morvalen-kern.wasm', import.meta.url);

async function instanz(imports) {
    const antwort = await fetch(adresse);
    if (WebAssembly.instantiateStreaming &&
        antwort.headers.get('Content-Type') === 'application/wasm')
        return WebAssembly.instantiateStreaming(antwort, imports);
    return WebAssembly.instantiate(await antwort.arrayBuffer(), imports);
}

const modul = await erzeugeMorvalen(wasmLader(instanz));

export const { umwerten, umwertenArray, grenzenPruefen, version } = binde(modul);
export { MorvalenFehler, Reihenart } from './kern.js';
