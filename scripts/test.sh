#!/usr/bin/env bash
# Installs what is missing, builds everything twice and runs every test:
#  1. gcc, warnings as errors: the suite;
#  2. clang, warnings as errors, AddressSanitizer + LeakSanitizer +
#     UndefinedBehaviorSanitizer: the suite again, then every fuzz harness
#     for FUZZ_SECONDS (default 10) seconds.
# MORVANE_SKIP_SANITIZED=1 stops after the first.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_missing_packages "${SANITIZER_PACKAGES[@]}"

# Both builds link the layers as shared libraries and carry line tables
# only: enough for a backtrace and a sanitizer report, a fraction of the
# time of full debug information.
TEST_BUILD_ARGS=(-DCMAKE_BUILD_TYPE=Debug -DMORVANE_WERROR=ON -DMORVANE_SHARED_LAYERS=ON)

# Most tests spend their time waiting for a simulated device's answers, so
# the gcc suite runs three tests a processor at once. The sanitized suite
# computes far more (its allowances are scaled for it) and runs two.
CORES="$(nproc)"
run_suite() {
  local dir="$1" per_core="$2"
  (cd "$dir" && exec ctest --output-on-failure --parallel "$((CORES * per_core))")
}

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

if [ "${MORVANE_SKIP_SANITIZED:-0}" = 1 ]; then
  echo "== the suite"
  run_suite "$BUILD_DIR" 3
  exit 0
fi

# The gcc suite mostly waits, so it runs while the sanitized build compiles;
# its report follows the build. ctest is the background job itself (not
# run_suite's subshell), so a failed build can end it.
SUITE_LOG="$BUILD_DIR/suite.log"
echo "== the suite, beside the sanitized build (report: $SUITE_LOG)"
(cd "$BUILD_DIR" && exec ctest --output-on-failure --parallel "$((CORES * 3))") >"$SUITE_LOG" 2>&1 &
suite_pid=$!
trap 'kill "$suite_pid" 2>/dev/null || true' EXIT

SANITIZED_DIR="${MORVANE_SANITIZED_BUILD_DIR:-$BUILD_DIR-sanitized}"
export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-14
echo "== clang build with AddressSanitizer and UndefinedBehaviorSanitizer, warnings as errors"
# The benchmarks are timed in the gcc build and never run here.
CC=clang CXX=clang++ configure "$SANITIZED_DIR" "${TEST_BUILD_ARGS[@]}" \
  -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only -DMORVANE_SANITIZE=ON -DMORVANE_FUZZ=ON \
  -DMORVANE_BENCH=OFF
build "$SANITIZED_DIR"

echo "== the suite (gcc build)"
suite_status=0
wait "$suite_pid" || suite_status=$?
trap - EXIT
cat "$SUITE_LOG"
[ "$suite_status" -eq 0 ] || exit "$suite_status"

echo "== the suite under the sanitizers"
run_suite "$SANITIZED_DIR" 2

if [ -x "$ROOT/scripts/fuzz.sh" ]; then
  echo "== every fuzz harness for ${FUZZ_SECONDS:-10} s"
  FUZZ_BUILD_DIR="$SANITIZED_DIR" "$ROOT/scripts/fuzz.sh" "${FUZZ_SECONDS:-10}"
fi
