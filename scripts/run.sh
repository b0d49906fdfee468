#!/usr/bin/env bash
# Installs what is missing, builds everything and starts Morvane.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_missing_packages
configure_and_build
PROGRAM="$BUILD_DIR/app/Morvane"
if [ ! -x "$PROGRAM" ]; then
  echo "Morvane is not built yet: the application's entry point does not exist in this tree." >&2
  exit 1
fi
exec "$PROGRAM" "$@"
