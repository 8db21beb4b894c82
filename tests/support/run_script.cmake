# Runs one vbxrun script in WORKDIR; it fails when vbxrun fails (a refused line)
# and, given EXPECTED, when what it prints (without the standard mouse and key
# events) differs from that file.
#   cmake -DVBXRUN=... -DSCRIPT=name.vbr [-DEXPECTED=name.out] [-DEXPECTED_ERR=name.err] -DWORKDIR=... -P run_script.cmake
file(MAKE_DIRECTORY ${WORKDIR})
execute_process(COMMAND ${VBXRUN} ${SCRIPT} WORKING_DIRECTORY ${WORKDIR}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(DEFINED EXPECTED_ERR AND NOT EXPECTED_ERR STREQUAL "")
  # A script that must be refused: exit status 1 and exactly these errors.
  file(READ ${EXPECTED_ERR} expected_err)
  if(NOT rc EQUAL 1 OR NOT err STREQUAL expected_err)
    message(FATAL_ERROR "vbxrun (${rc}) errors differ from ${EXPECTED_ERR}:\n${err}")
  endif()
elseif(NOT rc EQUAL 0)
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
