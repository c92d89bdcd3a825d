// Takes the comments, the indentation and the blank lines out of a
// script for the single file (the served files keep them): read from
// standard input, written to standard output. Strings and template
// literals stay as they are; a comment that spans lines leaves one line
// break, so that no two lines run into one.
//   node web/kuerzen.js module|script < quelle.js > kurz.js

'use strict';

const acorn = require('acorn');

const art = process.argv[2] === 'module' ? 'module' : 'script';
const quelle = require('fs').readFileSync(0, 'utf8');
const kommentare = [];
const geschuetzt = [];
acorn.parse(quelle, {
  ecmaVersion: 'latest',
  sourceType: art,
  allowHashBang: true,
  onComment: (block, text, anfang, ende) => kommentare.push([anfang, ende, /[\n\r]/.test(text)]),
  onToken: (t) => {
    if (t.type === acorn.tokTypes.template || t.type === acorn.tokTypes.string) {
      geschuetzt.push([t.start, t.end]);
    }
  },
});

const n = quelle.length;
const weg = new Uint8Array(n);  // inside a comment
const umbruch = new Uint8Array(n);  // a comment over lines starts here
for (const [anfang, ende, mehrzeilig] of kommentare) {
  weg.fill(1, anfang, ende);
  if (mehrzeilig) umbruch[anfang] = 1;
}
const schutz = new Uint8Array(n + 1);  // inside a string or template
for (const [anfang, ende] of geschuetzt) schutz.fill(1, anfang + 1, ende);

const zeilen = [];
let zeile = '';
let anfangGeschuetzt = false;
const beende = (umbruchGeschuetzt) => {
  let z = zeile;
  if (!anfangGeschuetzt) z = z.replace(/^[ \t]+/, '');
  if (!umbruchGeschuetzt) z = z.replace(/[ \t]+$/, '');
  if (z !== '' || anfangGeschuetzt || umbruchGeschuetzt) zeilen.push(z);
  zeile = '';
  anfangGeschuetzt = umbruchGeschuetzt;
};
for (let i = 0; i < n; ++i) {
  if (weg[i]) {
    if (umbruch[i]) beende(false);
  } else if (quelle[i] === '\n') {
    beende(schutz[i] === 1);
  } else {
    zeile += quelle[i];
  }
}
beende(false);
process.stdout.write(zeilen.join('\n') + '\n');
