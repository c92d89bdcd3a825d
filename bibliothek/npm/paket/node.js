// The package in Node: the wasm read from beside this file.
import { readFile } from 'node:fs/promises';

import erzeugeMorvalen from './morvalen-kern.mjs';
import { binde, wasmLader } from './kern.js';

const bytes = await readFile(new URL('./morvalen-kern.wasm', import.meta.url));
const modul = await erzeugeMorvalen(wasmLader((imports) => WebAssembly.instantiate(bytes, imports)));

export const { umwerten, umwertenArray, grenzenPruefen, version } = binde(modul);
export { MorvalenFehler, Reihenart } from './kern.js';
