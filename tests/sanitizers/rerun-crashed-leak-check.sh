#!/usr/bin/env bash
# Runs one sanitized test. LeakSanitizer checks for leaks at exit by
# stopping every thread from a tracer. That tracer has crashed ("Tracer
# caught signal 11", then "LeakSanitizer has encountered a fatal error")
# after every check of the test had passed: on a thread-local block it
# misread, which the suite's options now leave out (tests/CMakeLists.txt,
# sanitizers/dynamic_tls.cpp). A crash of the tracer itself proves nothing
# either way about leaks, so such a run is run once more.
# Anything else (a failed check, an AddressSanitizer or UndefinedBehavior
# report, a leak found) fails as it is.
set -u
log="$(mktemp)"
trap 'rm -f "$log"' EXIT

run() {
  "$@" 2>&1 | tee "$log"
  return "${PIPESTATUS[0]}"
}

run "$@"
rc=$?
if [ "$rc" -ne 0 ] \
  && grep -q "LeakSanitizer has encountered a fatal error" "$log" \
  && ! grep -qE "^FAIL!|ERROR: (AddressSanitizer|LeakSanitizer: detected)|runtime error:" "$log"; then
  echo "== the leak check itself crashed after the test passed: running the test again"
  run "$@"
  rc=$?
fi
exit "$rc"
