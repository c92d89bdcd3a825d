#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs them side by side, one per
# core, so that the whole run takes about the given seconds (default 60) of
# wall time: with fewer cores than targets each gets its share. Prints the
# inputs each target ran and the total, and fails when one found a crash, a
# leak, a timeout or ran out of memory; what it found lies in
# build-fuzz/funde-ZIEL/. The number texts run twice: as the native build
# formats them and as the browser edition does (without the floating-point
# to_chars).
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden=${1:-60}
# The slowest first, so that a queue of targets ends with the quick ones.
ziele=(fuzz_kurve fuzz_bericht fuzz_grenzen fuzz_grenzangaben fuzz_stapelstrom
       fuzz_berechnewert fuzz_zahltext fuzz_zahltext_ersatz)
kerne=$(nproc)
bahnen=$(( kerne < ${#ziele[@]} ? kerne : ${#ziele[@]} ))
runden=$(( (${#ziele[@]} + bahnen - 1) / bahnen ))
je=$(( sekunden / runden ))
(( je >= 1 )) || je=1

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DMORVALEN_FUZZ=ON -DMORVALEN_GUI=OFF -DBUILD_TESTING=OFF \
      -DMORVALEN_SANITIZE=address,undefined >/dev/null
cmake --build build-fuzz -j"$kerne" --target "${ziele[@]}"

# ASan's default quarantine of 256 MB keeps every freed block out of reuse
# for long, so each input touched fresh pages: page faults were a seventh
# of the time. A use after free within one input is still caught.
export ASAN_OPTIONS=quarantine_size_mb=32
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

laufe() {
    local ziel=$1
    local optionen=(-max_total_time="$je" -timeout=10 -print_final_stats=1)
    # The number texts take at most 64 bytes; longer inputs would be no test.
    if [[ $ziel == fuzz_zahltext* ]]; then optionen+=(-max_len=64); else optionen+=(-max_len=256); fi
    [[ -f fuzz/$ziel.dict ]] && optionen+=(-dict="fuzz/$ziel.dict")
    local korpus=build-fuzz/korpus-$ziel funde=build-fuzz/funde-$ziel
    mkdir -p "$korpus" "$funde"
    rm -f "$funde"/*
    local status=0 TIMEFORMAT='%U %S'
    { time build-fuzz/fuzz/$ziel "${optionen[@]}" -artifact_prefix="$funde/" "$korpus" \
        >build-fuzz/log-$ziel.txt 2>&1 || status=$?; } 2>build-fuzz/zeit-$ziel.txt
    echo "$status" >build-fuzz/status-$ziel.txt
}

echo "== ${#ziele[@]} Ziele, $bahnen gleichzeitig, je $je s"
anfang=$(date +%s)
laufend=0
for ziel in "${ziele[@]}"; do
    if (( laufend == bahnen )); then
        wait -n || true
        laufend=$(( laufend - 1 ))
    fi
    laufe "$ziel" &
    laufend=$(( laufend + 1 ))
done
wait
dauer=$(( $(date +%s) - anfang ))

gesamt=0
cpu=0
fehler=()
for ziel in "${ziele[@]}"; do
    eingaben=$(sed -n 's/^stat::number_of_executed_units: *//p' build-fuzz/log-$ziel.txt)
    status=$(cat build-fuzz/status-$ziel.txt)
    # CPU seconds beside the count: on a busy machine the wall time says little.
    sek=$(awk '{ printf "%.0f", $1 + $2 }' build-fuzz/zeit-$ziel.txt)
    printf '%-22s %10s Eingaben, %4s s CPU\n' "$ziel" "${eingaben:-?}" "$sek"
    gesamt=$(( gesamt + ${eingaben:-0} ))
    cpu=$(( cpu + sek ))
    if [[ $status != 0 ]] || [[ -n $(ls -A build-fuzz/funde-$ziel) ]]; then
        grep -E '^(==[0-9]+==|SUMMARY)|ERROR|deadly|runtime error' build-fuzz/log-$ziel.txt | head -n 20
        fehler+=("$ziel: $(ls build-fuzz/funde-$ziel | tr '\n' ' ')(Status $status)")
    fi
done
echo "Gesamt: $gesamt Eingaben in $dauer s, $cpu s CPU"
if (( ${#fehler[@]} > 0 )); then
    printf 'Fuzzer fand einen Fehler: %s\n' "${fehler[@]}"
    exit 1
fi
