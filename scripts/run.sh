#!/usr/bin/env bash
# Installs what is missing, builds the program alone (optimised, without the
# tests, benchmarks and fuzz harnesses, in its own folder) and starts Morvane.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

PROGRAM_BUILD_DIR="${MORVANE_PROGRAM_BUILD_DIR:-$ROOT/build-release}"

install_missing_packages
# Configured once; later runs only build what changed (the build reruns the
# configure step itself when a CMakeLists.txt changes).
if [ ! -f "$PROGRAM_BUILD_DIR/build.ninja" ]; then
  configure "$PROGRAM_BUILD_DIR" -DCMAKE_BUILD_TYPE="${MORVANE_BUILD_TYPE:-Release}" \
    -DMORVANE_TESTS=OFF -DMORVANE_BENCH=OFF -DMORVANE_FUZZ=OFF -DMORVANE_SANITIZE=OFF
fi
build "$PROGRAM_BUILD_DIR" Morvane
exec "$PROGRAM_BUILD_DIR/app/Morvane" "$@"
