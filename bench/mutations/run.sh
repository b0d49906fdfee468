#!/usr/bin/env bash
# The mutation check of the random stand sessions: each regression kept here
# (a patch on the product, its header naming the invariant that must catch
# it and the steps that show it) is applied to a copy of the tree, the random
# session test is built, the steps are replayed (they must fail with that
# invariant), then random sessions alone, no named rows, are played seed
# after seed until one fails. One line a regression: the invariant that
# killed it and after how many sessions, or "survived".
#
#   bench/mutations/run.sh [name ...]     # all patches when none is named
#
# The tree as it is plays the same seeds first (MUTATION_BASELINE=0: not);
# a seed it fails is left out for the regressions, and named (without it,
# MUTATION_SKIP_SEEDS="s1 s2" names the seeds to leave out).
# MUTATION_SESSIONS (300): sessions before a regression counts as survived;
# MUTATION_PER_SEED (10) sessions a seed, MUTATION_SEED (500000) the first
# seed, MUTATION_JOBS (3) seeds played side by side, MUTATION_WORK the copy
# (build/mutation), MORVANE_TEST_TIME_FACTOR (2).
set -u
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=${MUTATION_WORK:-$root/build/mutation}
max=${MUTATION_SESSIONS:-300}
per=${MUTATION_PER_SEED:-10}
seed0=${MUTATION_SEED:-500000}
jobs=${MUTATION_JOBS:-3}
export MORVANE_TEST_TIME_FACTOR=${MORVANE_TEST_TIME_FACTOR:-2}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-4}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$root")}

tree=$work/tree
stage=$work/stage
logs=$work/logs
rm -rf "$stage" "$logs"
mkdir -p "$tree" "$stage" "$logs"
# The tree as it is checked out, tracked files only; a file is copied over
# only when it differs, so that a later run rebuilds what changed alone.
(cd "$root" && git ls-files -z | xargs -0 tar cf -) | tar xf - -C "$stage"
(cd "$stage" && find . -type f -print0) | while IFS= read -r -d '' file; do
  if ! cmp -s "$stage/$file" "$tree/$file"; then
    mkdir -p "$(dirname "$tree/$file")"
    cp "$stage/$file" "$tree/$file"
  fi
done
# ccache, where installed, keeps the rebuild per patch short; it is not
# required (and a copy configured with it elsewhere forgets it here).
launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=)
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$tree" -B "$tree/build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMORVANE_WERROR=ON \
  -DMORVANE_SHARED_LAYERS=ON -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  "${launcher[@]}" >"$logs/configure.log" 2>&1 || {
  echo "configure failed: $logs/configure.log"; exit 2; }
test=$tree/build/tests/tst_randomstandsessions

if [ $# -gt 0 ]; then
  patches=()
  for name in "$@"; do patches+=("$here/${name%.patch}.patch"); done
else
  patches=("$here"/*.patch)
fi

field() { sed -n "s/^$1: //p" "$2" | head -n1; }
# The invariant a failure names first, "(a)".
invariantOf() { sed -n 's/.*First violation, [^:]*: \(([a-z])\).*/\1/p' "$1" | head -n1; }

# Random sessions alone, seed after seed, a few side by side: sets
# killedBy (the first failure's invariant, or "survived") and sessions.
# The tree as it is plays every seed; a seed it fails (a fault of the
# program's or the test's own) is left out for the regressions.
playRandom() {
  local name=$1 seed=$seed0 s j n log batch
  killedBy=survived; sessions="> $max"
  while [ $(( (seed - seed0) * per )) -lt "$max" ] && [ "$killedBy" = survived ]; do
    batch=()
    for ((j = 0; j < jobs && (seed - seed0 + j) * per < max; ++j)); do
      s=$((seed + j))
      case " $baselineFailed " in *" $s "*) continue ;; esac
      batch+=("$s")
      MORVANE_STAND_SEED=$s MORVANE_STAND_SESSIONS=$per \
        "$test" randomSessions >"$logs/$name.seed$s.log" 2>&1 &
    done
    wait
    for s in "${batch[@]}"; do
      log=$logs/$name.seed$s.log
      if grep -q "^FAIL!" "$log"; then
        if [ "$name" = baseline ]; then
          baselineFailed="$baselineFailed $s"
          baselineKilledBy="$baselineKilledBy $(invariantOf "$log")@$s"
          continue
        fi
        killedBy=$(invariantOf "$log"); killedBy=${killedBy:-"(?)"}
        n=$(sed -n 's/.*after \([0-9]*\) tests.*/\1/p' "$log" | head -n1)
        sessions=$(( (s - seed0) * per + ${n:-$per} ))
        break
      fi
    done
    seed=$((seed + j))
  done
}

printf '%-36s %-9s %-9s %s\n' regression fixture killed-by sessions
status=0
baselineFailed=${MUTATION_SKIP_SEEDS:-}
baselineKilledBy=""
# The tree as it is: the same seeds must find nothing, or a kill below says
# nothing of its regression.
if [ "${MUTATION_BASELINE:-1}" = 1 ]; then
  if cmake --build "$tree/build" --target tst_randomstandsessions >"$logs/baseline.build.log" 2>&1; then
    playRandom baseline
    printf '%-36s %-9s %-9s %s\n' "(none: the tree as it is)" - \
      "${baselineKilledBy:- survived}" "$max (seeds left out:${baselineFailed:- none})"
    [ -z "$baselineFailed" ] || status=1
  else
    echo "the tree does not build: $logs/baseline.build.log"; exit 2
  fi
fi
for patch in "${patches[@]}"; do
  name=$(basename "$patch" .patch)
  want=$(field Invariant "$patch")
  read -r runLength travel steps <<<"$(field Fixture "$patch")"
  if ! patch -s -d "$tree" -p1 --no-backup-if-mismatch -r - <"$patch" >/dev/null; then
    printf '%-36s does not apply\n' "$name"; status=1; continue
  fi
  if ! cmake --build "$tree/build" --target tst_randomstandsessions >"$logs/$name.build.log" 2>&1; then
    printf '%-36s does not build (%s)\n' "$name" "$logs/$name.build.log"; status=1
    patch -s -d "$tree" -p1 -R --no-backup-if-mismatch -r - <"$patch" >/dev/null; continue
  fi
  # The fixture: its steps fail with the invariant named.
  MORVANE_STAND_STEPS="$steps" MORVANE_STAND_RUN=$runLength MORVANE_STAND_TRAVEL=$travel \
    "$test" foundSessions >"$logs/$name.fixture.log" 2>&1
  if grep -q "^FAIL!.*($want " "$logs/$name.fixture.log"; then
    fixture=fails
  else
    fixture=PASSES; status=1
  fi
  playRandom "$name"
  [ "$killedBy" = survived ] && status=1
  printf '%-36s %-9s %-9s %s\n' "$name" "$fixture" "$killedBy" "$sessions"
  patch -s -d "$tree" -p1 -R --no-backup-if-mismatch -r - <"$patch" >/dev/null
done
exit $status
