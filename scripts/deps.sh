#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, and only those that are missing.
# Works as root without sudo; uses sudo when run as another user.
set -euo pipefail

packages=(
  # build tools
  build-essential cmake ninja-build pkg-config
  # kit: window, sound, text
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libfontconfig-dev fonts-ipafont-mincho
  # pictures
  libpng-dev zlib1g-dev libjpeg-dev
  # sound and music
  libvorbis-dev libogg-dev
  # movies
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # the reset test reads the game library's symbol table
  binutils
  # fuzz targets: clang and its libFuzzer runtime (the test build skips them, saying so, without these)
  clang libclang-rt-dev
  # end-to-end runs in a real window
  xvfb xauth xdotool x11-utils imagemagick
)

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "deps: installing ${missing[*]}" >&2
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
