#!/usr/bin/env bash
# Installs what is missing, builds everything twice and runs every test:
#  1. gcc, warnings as errors: the suite;
#  2. clang, warnings as errors, AddressSanitizer + LeakSanitizer +
#     UndefinedBehaviorSanitizer: the suite again, then every fuzz harness
#     for FUZZ_SECONDS (default 20) seconds.
# MORVANE_SKIP_SANITIZED=1 stops after the first.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_missing_packages "${SANITIZER_PACKAGES[@]}"

# Both builds link the layers as shared libraries and carry line tables
# only: enough for a backtrace and a sanitizer report, a fraction of the
# time of full debug information.
TEST_BUILD_ARGS=(-DCMAKE_BUILD_TYPE=Debug -DMORVANE_WERROR=ON -DMORVANE_SHARED_LAYERS=ON)

echo "== gcc build, warnings as errors"
configure "$BUILD_DIR" "${TEST_BUILD_ARGS[@]}" -DCMAKE_CXX_FLAGS_DEBUG=-g1
build "$BUILD_DIR"

# portkeeper's Windows build, cross-compiled with mingw-w64 to prove that its COM back-end
# compiles, and compiles without warnings.
forget_other_generator "$BUILD_DIR/portkeeper-windows"
cmake -S "$ROOT/tools/portkeeper" -B "$BUILD_DIR/portkeeper-windows" -G Ninja \
  -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_CXX_COMPILER=x86_64-w64-mingw32-g++-posix \
  -DCMAKE_CXX_FLAGS=-Werror
build "$BUILD_DIR/portkeeper-windows"

echo "== the suite"
(cd "$BUILD_DIR" && ctest --output-on-failure --parallel "$(nproc)")

[ "${MORVANE_SKIP_SANITIZED:-0}" = 1 ] && exit 0

SANITIZED_DIR="${MORVANE_SANITIZED_BUILD_DIR:-$BUILD_DIR-sanitized}"
export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-14
echo "== clang build with AddressSanitizer and UndefinedBehaviorSanitizer, warnings as errors"
CC=clang CXX=clang++ configure "$SANITIZED_DIR" "${TEST_BUILD_ARGS[@]}" \
  -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only -DMORVANE_SANITIZE=ON -DMORVANE_FUZZ=ON
build "$SANITIZED_DIR"

echo "== the suite under the sanitizers"
(cd "$SANITIZED_DIR" && ctest --output-on-failure --parallel "$(nproc)")

if [ -x "$ROOT/scripts/fuzz.sh" ]; then
  echo "== every fuzz harness for ${FUZZ_SECONDS:-20} s"
  FUZZ_BUILD_DIR="$SANITIZED_DIR" "$ROOT/scripts/fuzz.sh" "${FUZZ_SECONDS:-20}"
fi
