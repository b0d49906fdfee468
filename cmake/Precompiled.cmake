# Precompiled headers for the tests: QtTest, QtWidgets and the rest of what
# the test executables read are parsed once, by the test support library,
# and reused by every test (REUSE_FROM works because they share one set of
# compile flags). The layers need none: each compiles as one unit (unity
# build, cmake/MorvaneTargets.cmake). Sources keep their own includes;
# -DMORVANE_PCH=OFF builds without. Either way every test source reads
# tests/support/ScaledWaits.h first: QtTest's waits follow the suite's time
# factor.
option(MORVANE_PCH "Precompile the headers the tests share" ON)

function(morvane_test_headers target)
  if(MORVANE_PCH)
    target_precompile_headers(${target} ${ARGN})
  else()
    target_compile_options(${target} PRIVATE
      "SHELL:-include ${PROJECT_SOURCE_DIR}/tests/support/ScaledWaits.h")
  endif()
endfunction()

# The host: a library that links what every test links.
function(morvane_test_pch_host target)
  morvane_test_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/TestHeaders.h)
endfunction()

function(morvane_test_pch target host)
  morvane_test_headers(${target} REUSE_FROM ${host})
endfunction()
