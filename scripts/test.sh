#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds, and runs every test: unit tests (ctest),
# then the catalogue, page and end-to-end tests (node's test runner).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" test
"$root/scripts/build.sh"
(cd "$root/build" && ctest --output-on-failure -j"$(nproc)")
cd "$root"
npm ci --no-audit --no-fund --loglevel=error
node --test --test-concurrency=1 tests/
