#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
#
#   CXX=clang++ ./test.sh   builds with clang into build-clang/
#   SANITIZE=1 ./test.sh    builds with ASan and UBSan into build-asan/
#                           (build-clang-asan/ with both)
# CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL limit the jobs.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
dir=$(scripts/build-dir.sh)
scripts/build.sh "$dir"
case "${SANITIZE:-0}" in
  ''|0) ;;
  *)
    # Leaks are checked; only third-party leaks at exit are suppressed.
    export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:check_initialization_order=1:strict_init_order=1:print_summary=1}"
    export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp:print_suppressions=0}"
    export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
    if [ -z "${ASAN_SYMBOLIZER_PATH:-}" ] && command -v llvm-symbolizer >/dev/null; then
      export ASAN_SYMBOLIZER_PATH="$(command -v llvm-symbolizer)"
    fi
    ;;
esac
cd "$dir"
ctest --output-on-failure -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}" "$@"
