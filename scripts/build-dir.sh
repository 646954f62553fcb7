#!/usr/bin/env bash
# Prints the build folder for the compiler and checks asked for, so that a
# clang or sanitizer build never reconfigures the everyday gcc build in build/.
#   (nothing)        build/
#   CXX=clang++      build-clang/
#   SANITIZE=1       build-asan/
#   both             build-clang-asan/
set -euo pipefail
dir=build
case "$(basename "${CXX:-}")" in clang*) dir+=-clang ;; esac
case "${SANITIZE:-0}" in ''|0) ;; *) dir+=-asan ;; esac
echo "$dir"
