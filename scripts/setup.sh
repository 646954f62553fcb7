#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, only
# those still missing, so a second run costs nothing: all of them are asked
# about in one query, and not at all while nothing was installed or removed
# since the last run found them all (a stamp in build/ newer than dpkg's
# status file, naming the same packages).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build ccache mold pkg-config
  qt6-base-dev libzip-dev zlib1g-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  zip unzip
  xvfb xauth fonts-dejavu-core
  libxml2-dev libxml2-utils poppler-utils xdg-utils
  libcsv-dev
  libqpdf-dev qt6-pdf-dev
  # The print service and its PDF back end, which the PDF printer setup adds
  # the program's printer to; its tests run a private print service.
  cups-daemon cups-client printer-driver-cups-pdf
)

# CXX=clang++ (or clang++-N) asks for clang; it is only installed then.
cxx=$(basename "${CXX:-}")
case $cxx in
  clang++) packages+=(clang) ;;
  clang++-*) packages+=("clang-${cxx#clang++-}") ;;
esac

stamp=build/.packages-installed
wanted="${packages[*]} sanitize=${SANITIZE:-0} cxx=$cxx"
status=/var/lib/dpkg/status
if [ -f "$stamp" ] && [ -f "$status" ] && [ "$stamp" -nt "$status" ]; then
  IFS= read -r checked <"$stamp" || true
  [ "$checked" != "$wanted" ] || exit 0
fi

install_missing() {
  local missing=() p installed=" "
  local name state
  # One query for all; a package dpkg has never heard of is not listed.
  while IFS=$'\t' read -r name state; do
    [ "$state" = "install ok installed" ] && installed+="$name "
  done < <(dpkg-query -W -f='${Package}\t${Status}\n' "$@" 2>/dev/null || true)
  for p in "$@"; do
    [[ $installed == *" $p "* ]] || missing+=("$p")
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

mkdir -p build
printf '%s\n' "$wanted" >"$stamp"
