#pragma once

namespace TestSupport {

// The suite's one allowance for a slow machine: every reply time and wait
// that a test shortens to run fast, and that a busy or sanitized machine may
// need longer for, goes through scaledMs. The factor comes from the
// MORVANE_TEST_TIME_FACTOR environment variable (CTest sets it for the whole
// suite; 1 when unset).
int scaledMs(int ms);

} // namespace TestSupport
