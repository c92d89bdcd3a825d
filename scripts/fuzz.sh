#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a quarter of the
# given seconds (default 60), printing how many inputs each one ran. The
# number texts run twice: as the native build formats them and as the
# browser edition does (without the floating-point to_chars).
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden=${1:-60}
ziele=(fuzz_zahltext fuzz_zahltext_ersatz fuzz_berechnewert fuzz_stapelstrom fuzz_kurve)
je=$(( sekunden / ${#ziele[@]} ))
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DMORVALEN_FUZZ=ON -DMORVALEN_GUI=OFF -DBUILD_TESTING=OFF \
      -DMORVALEN_SANITIZE=address,undefined >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${ziele[@]}"
for ziel in "${ziele[@]}"; do
    korpus=build-fuzz/korpus-$ziel
    mkdir -p "$korpus"
    echo "== $ziel, $je s"
    build-fuzz/fuzz/$ziel -max_total_time="$je" -max_len=256 -print_final_stats=1 \
        "$korpus" 2>&1 | grep -E '^(Done|stat::number_of_executed_units|==|SUMMARY)|ERROR|deadly' || true
    # A crash leaves a crash- file and a non-zero exit; run once more to fail loudly.
    if ls crash-* leak-* timeout-* oom-* >/dev/null 2>&1; then
        echo "Fuzzer fand einen Fehler: $(ls crash-* leak-* timeout-* oom-* 2>/dev/null)"
        exit 1
    fi
done
