# Runs one vbxrun script in WORKDIR; it fails when vbxrun fails (a refused line)
# and, given EXPECTED, when what it prints (without the standard mouse and key
# events) differs from that file.
#   cmake -DVBXRUN=... -DSCRIPT=name.vbr [-DEXPECTED=name.out] -DWORKDIR=... -P run_script.cmake
file(MAKE_DIRECTORY ${WORKDIR})
execute_process(COMMAND ${VBXRUN} ${SCRIPT} WORKING_DIRECTORY ${WORKDIR}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "vbxrun failed (${rc}):\n${err}")
endif()
if(NOT DEFINED EXPECTED OR EXPECTED STREQUAL "")
  return()
endif()
string(REGEX REPLACE "event [^ ]+ (Mouse|Key)[A-Za-z]*\\([^\n]*\\)\n" "" out "${out}")
file(READ ${EXPECTED} expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "output differs from ${EXPECTED}:\n${out}")
endif()
