#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_missing_packages
configure_and_build
cd "$BUILD_DIR"
ctest --output-on-failure --parallel "$(nproc)"
