#!/usr/bin/env bash
# Installs the Debian packages that building needs; with "demo" also what the
# demo on a virtual display needs, with "test" also what the tests need.
# Only missing packages are installed, so on a ready machine this does nothing.
set -euo pipefail

build_packages=(
  build-essential cmake pkg-config clang
  libwebkit2gtk-4.1-dev libx11-dev libbrotli-dev libpng-dev libcairo2-dev
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation fonts-noto-color-emoji x11-utils
)
demo_packages=(xvfb openbox xdotool x11-utils imagemagick)
test_packages=("${demo_packages[@]}" chromium)

wanted=("${build_packages[@]}")
case "${1:-}" in
  demo) wanted+=("${demo_packages[@]}") ;;
  test) wanted+=("${test_packages[@]}") ;;
esac
if [[ -n "${1:-}" ]] && ! { command -v node && command -v npm; } >/dev/null; then
  wanted+=(nodejs npm)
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
