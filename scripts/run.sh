#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds and runs the program. Without a
# display it says so and runs the demo on a virtual display instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [[ -n "${DISPLAY:-}" ]] && command -v xdpyinfo >/dev/null && xdpyinfo >/dev/null 2>&1; then
  "$root/scripts/setup.sh"
  "$root/scripts/build.sh"
  exec "$root/build/shell/krelvane-loot-helper"
fi
echo "No display found (DISPLAY is unset or cannot be opened): running the demo on a virtual display instead."
"$root/scripts/setup.sh" demo
"$root/scripts/build.sh"
exec node "$root/scripts/demo.mjs" "$root/out/demo"
