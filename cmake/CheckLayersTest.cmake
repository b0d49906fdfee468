# The layering check's own test. Run with -DROOT=<source tree>
# -DTABLE=<layers-table.cmake> -DSCRATCH=<empty folder to use>.
# A scratch copy of the tree passes the check; the same copy with one upward
# include, or with an include between two sibling layers, fails it and the
# check names the file and both layers.
cmake_minimum_required(VERSION 3.16)

file(REMOVE_RECURSE ${SCRATCH})
foreach(top common app)
  file(COPY ${ROOT}/${top} DESTINATION ${SCRATCH}
    FILES_MATCHING PATTERN "*.h" PATTERN "*.cpp")
endforeach()

function(run_check out_result out_text)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DROOT=${SCRATCH} -DTABLE=${TABLE}
            -P ${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake
    RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_VARIABLE text)
  set(${out_result} ${result} PARENT_SCOPE)
  set(${out_text} "${text}" PARENT_SCOPE)
endfunction()

run_check(result text)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the unchanged copy fails the check:\n${text}")
endif()

# file to break | header it now includes | text the check must print
set(cases
  "common/communication/records/ConnectionInfo.h|app/communication/stand/StandResult.h|CommonRecords may not use RynStand"
  "common/data/settings/KivoLineItem.cpp|common/data/csv/CsvSettings.h|CommonSettings may not use CommonCsv"
  "app/communication/codec/StandCodec.cpp|app/stand/programs/App.h|RynCodec may not use RynPrograms")
foreach(case ${cases})
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 victim)
  list(GET fields 1 header)
  list(GET fields 2 expected)
  file(READ ${SCRATCH}/${victim} original)
  file(APPEND ${SCRATCH}/${victim} "\n#include \"${header}\"\n")
  run_check(result text)
  file(WRITE ${SCRATCH}/${victim} "${original}")
  if(result EQUAL 0)
    message(FATAL_ERROR "${victim} including ${header} passes the check")
  endif()
  string(FIND "${text}" "${victim}: includes ${header}: ${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not name ${victim} and '${expected}':\n${text}")
  endif()
endforeach()
message("The check refuses every upward or sideways include tried")
