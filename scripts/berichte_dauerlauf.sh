#!/usr/bin/env bash
# Many PDF reports at once, of every form, each read back: a report that
# aborts, ends with another status or answer than the same run without a
# report, or lacks one of its result lines is counted as a failure.
#
#   scripts/berichte_dauerlauf.sh PROGRAMM [ANZAHL [GLEICHZEITIG [FORM...]]]
#
# ANZAHL reports of each FORM (einzeln, alle, grenzen, datei, csv10, csv500; all
# of them when none is named), GLEICHZEITIG at a time (xargs -P). Prints
# one line of counts per form; the status is 1 when any report failed.
set -euo pipefail

programm=$(realpath "${1:?PROGRAMM fehlt}")
anzahl=${2:-1000}
gleichzeitig=${3:-16}
shift $(($# < 3 ? $# : 3))
formen=("$@")
[ ${#formen[@]} -gt 0 ] || formen=(einzeln alle grenzen datei csv10 csv500)

ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
export LC_ALL=C

# A batch of `n` lines over every table, with scale names such as HR30N,
# long rows, a derived cell and two lines that get a sentence.
stapel() {
    python3 - "$1" <<'EOF'
import sys
n = int(sys.argv[1])
muster = ["A.1;HV;HRC;{}", "B.4;HRC;HR30N;{}", "E.2;HV50;HRA;{}", "B.2;HRC;HV;{};{}",
          "A.1;HV;HB;{}", "C.2;HRC;HV;{}", "D.2;HV;HR45N;{}"]
werte = [lambda i: 100 + i % 800, lambda i: 54 + i % 14, lambda i: 860 + i % 900,
         lambda i: 20 + i % 40, lambda i: 90 + i % 500, lambda i: 20 + i % 48,
         lambda i: 200 + i % 600]
for i in range(n):
    if i % 97 == 5:
        print("X.9;HRC;HV;45")
        continue
    k = i % len(muster)
    w = werte[k](i)
    print(muster[k].format(w, w + 1) if "{};{}" in muster[k] else muster[k].format(w))
EOF
}

argumente() {
    case $1 in
        einzeln) echo "B.2 HRC HV 45" ;;
        alle) echo "--alle B.4 HRC 54" ;;
        grenzen) echo "--grenzen C.2 HRC 58 62 HV 652 701 744 749" ;;
        datei) echo "--grenzen C.2 HRC 58-62 HV10 --datei $ordner/export.csv" \
                    "--spalte Messwert --teil Teil --unsicherheit 5" ;;
        csv10) echo "--csv $ordner/csv10.csv" ;;
        csv500) echo "--csv $ordner/csv500.csv" ;;
        *) echo "Unbekannte Form: $1" >&2; exit 2 ;;
    esac
}

stapel 10 >"$ordner/csv10.csv"
# A tester's export: three parts, one faulty line.
printf 'Teil;Messwert\r\nW-1;652\r\nW-1;701\r\nW-2;752\r\nW-3;700\r\nW-3;69O\r\n' \
    >"$ordner/export.csv"
stapel 500 >"$ordner/csv500.csv"

fehler=0
for form in "${formen[@]}"; do
    read -ra arg <<<"$(argumente "$form")"
    mkdir "$ordner/$form"
    # The answer without a report, which every run with one must repeat.
    set +e
    "$programm" --dezimal , "${arg[@]}" >"$ordner/$form.soll" 2>/dev/null
    echo $? >"$ordner/$form.sollrc"
    set -e
    seq "$anzahl" | xargs -P "$gleichzeitig" -I{} \
        bash -c '"$0" --dezimal , --bericht "$1/{}.pdf" "${@:2}" >"$1/{}.out" 2>"$1/{}.err";
                 echo $? >"$1/{}.rc"' "$programm" "$ordner/$form" "${arg[@]}"
    if ! python3 - "$form" "$ordner" "$anzahl" <<'EOF'; then
import pathlib, re, subprocess, sys
form, ordner, anzahl = sys.argv[1], pathlib.Path(sys.argv[2]), int(sys.argv[3])
soll = (ordner / f"{form}.soll").read_text()
sollrc = int((ordner / f"{form}.sollrc").read_text())
flach = lambda t: re.sub(r"\s+", " ", t).strip()
if form.startswith("csv"):
    # The result-field text, the last field of each line after the header.
    zeilen = [z.rsplit(";", 1)[1] for z in soll.splitlines()[1:]]
elif form == "alle":
    # "HV;Umwertung ...": the scale, then the result line.
    zeilen = [z.split(";", 1)[1] for z in soll.splitlines()]
elif form in ("grenzen", "datei"):
    # The report leaves out only the closing note, which its last sentence says.
    zeilen = [z for z in soll.splitlines() if not z.startswith("Hinweis:")]
else:
    zeilen = soll.splitlines()
zeilen = [flach(z) for z in zeilen]
abbrueche = status = fehlend = 0
for n in range(1, anzahl + 1):
    rc = int((ordner / form / f"{n}.rc").read_text())
    if rc >= 128:
        abbrueche += 1
        continue
    if rc != sollrc or (ordner / form / f"{n}.out").read_text() != soll:
        status += 1
        continue
    pdf = ordner / form / f"{n}.pdf"
    text = flach(subprocess.run(["pdftotext", "-raw", str(pdf), "-"], capture_output=True,
                                text=True).stdout) if pdf.exists() else ""
    if any(z not in text for z in zeilen):
        fehlend += 1
    pdf.unlink(missing_ok=True)
print(f"{form}: {anzahl} Berichte, {abbrueche} abgebrochen, {status} mit anderem Status "
      f"oder anderer Antwort, {fehlend} ohne alle Ergebniszeilen")
sys.exit(1 if abbrueche or status or fehlend else 0)
EOF
        fehler=1
        grep -h . "$ordner/$form"/*.err 2>/dev/null | sort | uniq -c | head -5 >&2 || true
    fi
    rm -rf "${ordner:?}/$form"
done
exit "$fehler"
