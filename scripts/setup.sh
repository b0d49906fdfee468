# Shared set-up of run.sh and test.sh: install missing Debian packages,
# configure and build. Sourced, not run.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${MORVANE_BUILD_DIR:-$ROOT/build}"

PACKAGES=(
  cmake ninja-build lld g++ make pkg-config
  qtbase5-dev libqt5serialport5-dev libqwt-qt5-dev libqt5svg5-dev
  qttools5-dev-tools qttools5-dev qttranslations5-l10n
  fonts-dejavu-core poppler-utils librapidcheck-dev
  g++-mingw-w64-x86-64-posix
)
# The sanitized suite and the fuzzers (test.sh only): clang with its sanitizer
# and libFuzzer runtimes, and the symbolizer that names frames in reports.
SANITIZER_PACKAGES=(clang libclang-rt-14-dev llvm-14)

# Installs PACKAGES and any further package names given.
install_missing_packages() {
  local missing=()
  for p in "${PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Missing packages (${missing[*]}) and not root" >&2; return 1; }
    sudo=sudo
  fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Ninja builds every folder; one configured earlier with another generator
# starts anew.
forget_other_generator() {
  local dir="$1"
  if [ -f "$dir/CMakeCache.txt" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$dir/CMakeCache.txt"; then
    rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
  fi
}

# configure <build folder> [extra cmake arguments...]
configure() {
  local dir="$1"
  shift
  forget_other_generator "$dir"
  cmake -S "$ROOT" -B "$dir" -G Ninja "$@"
}

# build <build folder> [targets...]: everything, or the targets named.
build() {
  local dir="$1"
  shift
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}"
}
