#!/usr/bin/env bash
# Runs every built libFuzzer harness for a while, as many at once as there are
# processors, each on a scratch copy of its seed corpus (the tree is never
# written). Exits non-zero when any harness finds something and names the
# harness and the input that shows it.
#
#   scripts/fuzz.sh [SECONDS]        # 20 s per harness by default
#
# FUZZ_BUILD_DIR names the build folder configured with -DMORVANE_FUZZ=ON
# (default: the sanitized build of scripts/test.sh). LSAN_SUPPRESSIONS names
# the LeakSanitizer suppressions (default: the sanitized suite's,
# tests/sanitizers/lsan.supp); FUZZ_JOBS caps how many harnesses run at once.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SECONDS_EACH="${1:-20}"
BUILD="${FUZZ_BUILD_DIR:-${MORVANE_BUILD_DIR:-$ROOT/build}-sanitized}"
CORPORA="$ROOT/fuzz/corpus"
JOBS="${FUZZ_JOBS:-$(nproc)}"

# Inputs longer than this add time, not coverage: every harness reads lines,
# replies, small files or a few firmware blocks.
max_len_of() {
  case "$1" in
    stand_firmware_file) echo 8192 ;;
    *) echo 4096 ;;
  esac
}

# Qt's JSON parser leaks on some inputs (see the suppressions). Qt is built
# without frame pointers, so only the slow unwinder reaches the Qt frame the
# suppression names; it halves the speed, so only where it is needed.
asan_options_of() {
  case "$1" in
    program_json) echo "$ASAN_OPTIONS:fast_unwind_on_malloc=0" ;;
    *) echo "$ASAN_OPTIONS" ;;
  esac
}

mapfile -t HARNESSES < <(find "$BUILD/fuzz" -maxdepth 1 -type f -name 'fuzz_*' -perm -u+x 2>/dev/null | sort)
if [ ${#HARNESSES[@]} -eq 0 ]; then
  echo "fuzz.sh: no harnesses in $BUILD/fuzz (configure with -DMORVANE_FUZZ=ON and build)" >&2
  exit 2
fi

SCRATCH="$(mktemp -d "${TMPDIR:-/tmp}/morvane-fuzz.XXXXXX")"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
SUPPRESSIONS="${LSAN_SUPPRESSIONS:-$ROOT/tests/sanitizers/lsan.supp}"
if [ -f "$SUPPRESSIONS" ]; then
  export LSAN_OPTIONS="suppressions=$SUPPRESSIONS:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
fi
export QT_QPA_PLATFORM=offscreen

# One harness: its own folder with the corpus copy, the findings and the log.
run_one() {
  local binary="$1" name dir
  name="$(basename "$binary")"
  name="${name#fuzz_}"
  dir="$SCRATCH/$name"
  mkdir -p "$dir/corpus" "$dir/findings"
  if [ -d "$CORPORA/$name" ]; then
    cp -R "$CORPORA/$name/." "$dir/corpus/"
  fi
  if ASAN_OPTIONS="$(asan_options_of "$name")" "$binary" -max_total_time="$SECONDS_EACH" -max_len="$(max_len_of "$name")" -timeout=10 \
       -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$dir/findings/" \
       "$dir/corpus" >"$dir/log" 2>&1; then
    echo "ok      $name"
  else
    echo "FAILED  $name"
    touch "$dir/failed"
  fi
}
export -f run_one max_len_of asan_options_of
export SCRATCH CORPORA SECONDS_EACH

echo "Fuzzing ${#HARNESSES[@]} harnesses for ${SECONDS_EACH} s each, $JOBS at a time"
printf '%s\n' "${HARNESSES[@]}" | xargs -P "$JOBS" -I{} bash -c 'run_one "$@"' _ {}

failed=0
for binary in "${HARNESSES[@]}"; do
  name="$(basename "$binary")"
  name="${name#fuzz_}"
  dir="$SCRATCH/$name"
  [ -e "$dir/failed" ] || continue
  failed=1
  echo
  echo "=== finding in harness $name (log: $dir/log)"
  grep -m1 -E "ERROR: |runtime error|property violated" "$dir/log" || tail -n 5 "$dir/log"
  for input in "$dir"/findings/*; do
    [ -e "$input" ] && echo "input: $input  (rerun: $binary $input)"
  done
done

if [ "$failed" -ne 0 ]; then
  echo
  echo "fuzz.sh: findings kept in $SCRATCH"
  exit 1
fi
rm -rf "$SCRATCH"
echo "fuzz.sh: no findings"
