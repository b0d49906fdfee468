#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_missing_packages
configure_and_build

# portkeeper's Windows build, cross-compiled with mingw-w64 to prove that its COM back-end
# compiles, and compiles without warnings.
cmake -S "$ROOT/tools/portkeeper" -B "$BUILD_DIR/portkeeper-windows" \
  -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_CXX_COMPILER=x86_64-w64-mingw32-g++-posix \
  -DCMAKE_CXX_FLAGS=-Werror
cmake --build "$BUILD_DIR/portkeeper-windows" --parallel "$(nproc)"

cd "$BUILD_DIR"
ctest --output-on-failure --parallel "$(nproc)"
