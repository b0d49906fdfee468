// Read by every test before its own includes (cmake/Precompiled.cmake).
#pragma once

#include "tests/support/TimeFactor.h"

#include <QtTest>

// QtTest's QTRY_ forms without a timeout wait a fixed 5 s; here they wait
// that long times the suite's time factor, as every other wait of the suite.
#undef QTRY_VERIFY
#undef QTRY_VERIFY2
#undef QTRY_COMPARE
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT((expr), TestSupport::scaledMs(5000))
#define QTRY_VERIFY2(expr, messageExpression)                                                  \
    QTRY_VERIFY2_WITH_TIMEOUT((expr), (messageExpression), TestSupport::scaledMs(5000))
#define QTRY_COMPARE(expr, expected)                                                           \
    QTRY_COMPARE_WITH_TIMEOUT((expr), expected, TestSupport::scaledMs(5000))
