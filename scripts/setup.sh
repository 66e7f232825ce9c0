#!/usr/bin/env bash
# Installs the Debian packages that building (and, with "test", testing) needs.
# Only missing packages are installed, so on a ready machine this does nothing.
set -euo pipefail

build_packages=(
  build-essential cmake pkg-config clang
  libwebkit2gtk-4.1-dev libx11-dev libbrotli-dev libpng-dev libcairo2-dev
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
)
test_packages=(xvfb openbox xdotool x11-utils imagemagick chromium)

wanted=("${build_packages[@]}")
if [[ "${1:-}" == "test" ]]; then
  wanted+=("${test_packages[@]}")
  command -v node >/dev/null && command -v npm >/dev/null || wanted+=(nodejs npm)
fi

missing=()
for p in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
((${#missing[@]} == 0)) && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=""
((EUID == 0)) || sudo=sudo
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
