# Writes the browser page: the shell with its scripts inline, each allowed by
# the page's Content-Security-Policy through the base64 SHA-256 of its bytes.
# Run with -DSHELL=... -DSTEP=... -DGLUE=... -DMODULE=... -DOUTPUT=... -P assemble.cmake.
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/base64sha256.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/compactasset.cmake")

file(READ "${SHELL}" page)
set(hashes "")
foreach(part IN ITEMS STEP GLUE MODULE)
  file(READ "${${part}}" script_${part})
  # The project's own scripts go in without their comments and indentation;
  # the module as Emscripten writes it.
  if(NOT part STREQUAL "MODULE")
    sorttrace_compact_asset("${script_${part}}" script_${part})
  endif()
  file(WRITE "${OUTPUT}.part" "${script_${part}}")
  sorttrace_base64_sha256("${OUTPUT}.part" hash)
  file(REMOVE "${OUTPUT}.part")
  string(APPEND hashes "'sha256-${hash}' ")
endforeach()
string(REPLACE "@SCRIPTHASHES@" "${hashes}" page "${page}")
foreach(part IN ITEMS STEP GLUE MODULE)
  set(script "${script_${part}}")
  # An inline script ends at the first "</script", and "<!--" changes how
  # the browser reads on; none of these may hold either.
  string(TOLOWER "${script}" lower)
  foreach(marker IN ITEMS "</script" "<!--")
    string(FIND "${lower}" "${marker}" clash)
    if(NOT clash EQUAL -1)
      message(FATAL_ERROR "${${part}} holds \"${marker}\"")
    endif()
  endforeach()
  string(FIND "${page}" "@${part}@" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${SHELL} has no @${part}@")
  endif()
  string(REPLACE "@${part}@" "${script}" page "${page}")
endforeach()
file(WRITE "${OUTPUT}" "${page}")
