#!/usr/bin/env bash
# Fuzzes request answering for a bounded time (default 60 s):
#   scripts/fuzz.sh [seconds]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
"$root/scripts/setup.sh"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKRELVANE_FUZZ=ON -DKRELVANE_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target request_fuzz
mkdir -p "$build/corpus"
printf '/index.html' >"$build/corpus/page"
printf '/images/items/Alarm%%20Clock.png?x#y' >"$build/corpus/picture"
printf '/%%C3%%A9%%zz' >"$build/corpus/escapes"
"$build/tests/fuzz/request_fuzz" -max_total_time="${1:-60}" -max_len=4096 "$build/corpus"
