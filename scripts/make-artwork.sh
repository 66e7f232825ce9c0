#!/usr/bin/env bash
# Regenerates the artwork (item pictures, logo, application icon) from
# dist-web/data.json: builds the generator into build-artwork/ and runs it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-artwork
cmake -S "$root/tools/artwork" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target krelvane-artwork -j"$(nproc)"
"$build/krelvane-artwork" "$root"
