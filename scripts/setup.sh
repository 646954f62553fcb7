#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, only
# those still missing, so a second run costs nothing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev libzip-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  zip unzip
  xvfb xauth fonts-dejavu-core
  libxml2-dev libxml2-utils poppler-utils
)

install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    local sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# CXX=clang++ (or clang++-N) asks for clang; it is only installed then.
cxx=$(basename "${CXX:-}")
case $cxx in
  clang++) packages+=(clang) ;;
  clang++-*) packages+=("clang-${cxx#clang++-}") ;;
esac

install_missing "${packages[@]}"

# clang's sanitizer run-time and the symbolizer that names the frames of a
# report are only recommended by the clang packages.
case $cxx in
  clang*)
    case "${SANITIZE:-0}" in
      ''|0) ;;
      *)
        v=$("$CXX" -dumpversion)
        install_missing "libclang-rt-${v%%.*}-dev" "llvm-${v%%.*}"
        ;;
    esac
    ;;
esac
