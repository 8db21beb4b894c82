# vx_control_library(NAME VXTREE SOURCES ... [COMMON part...] [RESOURCES script] [TITLE "..."] [VERSION "..."]
#                    [STANDALONE])
#
# One control library: the ELF shared object ${VX_VBX_DIR}/NAME.VBX, built with
# hidden visibility (only VXAPI entry points are exported), with the per-control
# module of common/ compiled in, and linked against win16 and win16dll only.
# The resources every library carries (palette bitmaps 8000, 8001, 8003, 8006,
# the icon MAIN and the ABOUT dialog with the library's caption, title and
# version lines) are added from common/resources; RESOURCES names the
# library's own script, if it has one. The title and version lines come from
# VX_ABOUT_LINES below; TITLE and VERSION are needed only for a NAME without a
# row there, and must match the row otherwise.
# A library that exports GETCONTROLCOLOR adds the compile definition
# VX_EXPORT_GETCONTROLCOLOR to its target.
# COMMON names shared routines of common/src that only some libraries compile
# in: subclass (the subclassing table and the table form of LibMain),
# sizeenum (ENUMSIZECONTROLS).
# STANDALONE: a library of the tests that talks to the host on its own, without
# the module of common/ and its resources; RESOURCES is then compiled as it is.

set(VX_COMMON_DIR ${CMAKE_CURRENT_LIST_DIR}/../common)
get_filename_component(VX_COMMON_DIR ${VX_COMMON_DIR} ABSOLUTE)
set(VX_COMMON_SOURCES
  ${VX_COMMON_DIR}/src/hostcalls.cpp
  ${VX_COMMON_DIR}/src/library.cpp
  ${VX_COMMON_DIR}/src/border.cpp
  ${VX_COMMON_DIR}/src/picture.cpp
  ${VX_COMMON_DIR}/src/draw.cpp
  ${VX_COMMON_DIR}/src/model.cpp)

# The About dialog's title and version lines of every control library, by NAME.
set(VX_ABOUT_LINES
  "VXTREE|vxTREE Custom Control|Version 1.4"
  "VXFOLD|vxFOLD Custom Control|Version 2.2"
  "VXMONTH|vxMONTH Monthly Calendar Control|Version 1.0"
  "VXLIST|vxLIST Custom Control|Version 1.0"
  "VXCLOCK|vxCLOCK Custom Control|Version 1.0"
  "VXDATE|vxDATE Custom Control|Version 2.3"
  "VXSLIDE|vxSLIDE Custom Control|Version 1.1"
  "VXTEXT|vxTEXT Custom Control|Version 1.2"
  "VXPUSH|vxPUSH Custom Control|Version 2.01"
  "VXDATA|vxDATA Custom Control|Version 1.3"
  "VXDIAL|vxDIAL Custom Control|Version 1.0"
  "VXGAUGE|vxGAUGE Custom Control|Version 1.1"
  "VXSIZE|vxSIZE Sizing Custom Control|Version 1.0"
  "VXSCHED|vxSCHEDule Custom Control|Version 1.1"
  "VXTABS|vxTABS Custom Control|Version 2.3"
  "VXRULER|vxRULER Custom Control|Version 1.0"
  "VXMOVE|vxMOVE Custom Control|Version 1.0"
  "VXSPLIT|vxSPLIT Splitter Bar Custom Control|Version 2.0"
  "VXRADIO|vxRADIO Custom Control|Version 1.4"
  "VXCHECK|vxCHECK Custom Control|Version 1.4"
  "VXFRMFX|vxFRMFX Form Effects Custom Control|Version 1.0"
  "VXSPIN|vxSPIN Custom Control|Version 1.1"
  "VXTIPS|vxTIPS Help Tips Custom Control|Version 1.4"
  "VXFILE|vxFILE Common Dialogue Custom Control|Version 1.0"
  "VXCLIP|vxCLIP Custom Control|Version 1.0"
  "VXMETER|vxMETER Custom Control|Version 1.0"
  "VXFRAME|vxFRAME Custom Control|Version 1.1"
  "VXGROUP|vxGROUP Custom Control|Version 1.2"
  "VXFONT|vxFONT Common Dialogue Custom Control|Version 1.0"
  "VXCOLOR|vxCOLOR Common Dialogue Custom Control|Version 1.0"
  "VXMENU|vxMENU Menu Notification Custom Control|Version 1.2")

# vx_about_lines(NAME TITLE_VAR VERSION_VAR): the table's row for NAME; both
# variables are left unset when NAME has no row.
function(vx_about_lines name title_var version_var)
  unset(${title_var} PARENT_SCOPE)
  unset(${version_var} PARENT_SCOPE)
  foreach(row IN LISTS VX_ABOUT_LINES)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 key)
    if(key STREQUAL name)
      list(GET fields 1 title)
      list(GET fields 2 version)
      set(${title_var} "${title}" PARENT_SCOPE)
      set(${version_var} "${version}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# vx_about_caption(NAME VAR): "About " + the file name with its "VX" prefix in
# lower case + ".vbx Custom Control", e.g. "About vxFRMFX.vbx Custom Control".
function(vx_about_caption name var)
  string(SUBSTRING "${name}" 0 2 prefix)
  string(SUBSTRING "${name}" 2 -1 rest)
  string(TOLOWER "${prefix}" prefix)
  set(${var} "About ${prefix}${rest}.vbx Custom Control" PARENT_SCOPE)
endfunction()

function(vx_control_library)
  cmake_parse_arguments(V "STANDALONE" "NAME;RESOURCES;TITLE;VERSION" "SOURCES;COMMON" ${ARGN})
  if(NOT V_NAME MATCHES "^VX[A-Z0-9_]+$")
    message(FATAL_ERROR "vx_control_library: NAME must be the upper-case file name, e.g. VXTREE")
  endif()
  if(V_STANDALONE)
    vx_library_target(${V_NAME} ${V_SOURCES})
    if(V_RESOURCES)
      vx_add_resources(${V_NAME} ${V_RESOURCES})
    endif()
    return()
  endif()
  # The About lines come from the table; a library without a row (the test
  # libraries) passes both. TITLE and VERSION given for a library with a row
  # must agree with it.
  vx_about_lines(${V_NAME} title version)
  if(DEFINED title)
    foreach(field TITLE VERSION)
      string(TOLOWER ${field} known)
      if(DEFINED V_${field} AND NOT "${V_${field}}" STREQUAL "${${known}}")
        message(FATAL_ERROR "vx_control_library(${V_NAME}): ${field} \"${V_${field}}\" differs from the library's \"${${known}}\"")
      endif()
    endforeach()
    set(V_TITLE "${title}")
    set(V_VERSION "${version}")
  elseif(NOT DEFINED V_TITLE OR NOT DEFINED V_VERSION)
    message(FATAL_ERROR "vx_control_library(${V_NAME}): not a known control library: pass TITLE and VERSION")
  endif()
  vx_about_caption(${V_NAME} caption)

  set(extra "")
  foreach(part IN LISTS V_COMMON)
    if(NOT EXISTS ${VX_COMMON_DIR}/src/${part}.cpp)
      message(FATAL_ERROR "vx_control_library(${V_NAME}): no common routine '${part}'")
    endif()
    list(APPEND extra ${VX_COMMON_DIR}/src/${part}.cpp)
  endforeach()
  vx_library_target(${V_NAME} ${V_SOURCES} ${VX_COMMON_SOURCES} ${extra})
  target_include_directories(${V_NAME} PRIVATE ${VX_COMMON_DIR}/include)
  # Every library, with its About lines, for the tests that go over all of them.
  set_property(GLOBAL APPEND PROPERTY VX_CONTROL_LIBRARIES ${V_NAME})
  set_target_properties(${V_NAME} PROPERTIES
    VX_ABOUT_CAPTION "${caption}" VX_ABOUT_TITLE "${V_TITLE}" VX_ABOUT_VERSION "${V_VERSION}")

  # The common resources, with this library's caption, title and version, and
  # the library's own script included after them.
  set(VX_ABOUT_CAPTION "${caption}")
  set(VX_ABOUT_TITLE "${V_TITLE}")
  set(VX_ABOUT_VERSION "${V_VERSION}")
  set(VX_COMMON_RES "${VX_COMMON_DIR}/resources")
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${V_NAME}.rc)
  configure_file(${VX_COMMON_DIR}/resources/about.rc.in ${script}.in @ONLY)
  file(READ ${script}.in text)
  if(V_RESOURCES)
    get_filename_component(own ${V_RESOURCES} ABSOLUTE)
    string(APPEND text "\ninclude \"${own}\"\n")
  endif()
  file(WRITE ${script}.tmp "${text}")
  file(COPY_FILE ${script}.tmp ${script} ONLY_IF_DIFFERENT)
  vx_add_resources(${V_NAME} ${script})
endfunction()

# The shared object NAME.VBX from the sources, as every control library is built.
function(vx_library_target name)
  add_library(${name} SHARED ${ARGN})
  set_target_properties(${name} PROPERTIES
    PREFIX "" SUFFIX ".VBX" OUTPUT_NAME ${name}
    LIBRARY_OUTPUT_DIRECTORY ${VX_VBX_DIR}
    CXX_VISIBILITY_PRESET hidden C_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  vx_warnings(${name})
  target_link_libraries(${name} PRIVATE vxhost_contract win16 win16dll)
  if(NOT VX_SANITIZE)
    target_link_options(${name} PRIVATE -Wl,-z,defs)
  endif()
endfunction()
