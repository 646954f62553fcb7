#!/usr/bin/env bash
# Configures once and builds everything with Ninja into build/, or into the
# folder given as the first argument.
#
# SANITIZE=1 builds with AddressSanitizer and UndefinedBehaviorSanitizer; any
# UB report is fatal so a test cannot pass over it. CXX picks the compiler as
# CMake usually does. Both only matter when the folder is configured.
# CMAKE_BUILD_PARALLEL_LEVEL limits the jobs (all cores otherwise).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
if [ ! -f "$dir/build.ninja" ]; then
  args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
  case "${SANITIZE:-0}" in
    ''|0) ;;
    *)
      san="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
      args+=("-DCMAKE_CXX_FLAGS=$san"
             "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined"
             "-DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=address,undefined"
             "-DCMAKE_MODULE_LINKER_FLAGS=-fsanitize=address,undefined")
      ;;
  esac
  cmake -S . -B "$dir" -G Ninja "${args[@]}"
fi
cmake --build "$dir" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
