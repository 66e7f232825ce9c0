#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds and runs the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
exec "$root/build/shell/krelvane-loot-helper"
