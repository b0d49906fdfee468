#!/bin/sh
# Regenerates the S-record fixtures of the firmware upload tests: small
# binaries (the decimal numbers 1, 2, 3, ... one a line) turned into
# S-records of 16 data bytes a line by objcopy, which ends lines with CR LF.
#   three_lines.S19          16 bytes: S0, one S1, S9
#   five_lines.S19           48 bytes: S0, three S1, S9
#   five_lines_lf.S19        the same with LF line ends and no end on the last line
#   three_hundred_lines.S19  4768 bytes: S0, 298 S1, S9
set -e
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
make() { # name bytes
    seq 1 100000 | head -c "$2" > "$tmp/$1.bin"
    objcopy -I binary -O srec --srec-len=16 "$tmp/$1.bin" "$1.S19"
}
make three_lines 16
make five_lines 48
make three_hundred_lines 4768
tr -d '\r' < five_lines.S19 | head -c -1 > five_lines_lf.S19
