# Writes the browser page: the shell with the view page's stylesheet, the
# step script's data and the scripts inline, each style element and each
# script allowed by the page's Content-Security-Policy through the base64
# SHA-256 of its bytes.
# Run with -DSHELL=... -DSTYLE=... -DDATA=... -DSTEP=... -DGLUE=... -DMODULE=... -DWASM=... -DSTART=...
# -DOUTPUT=...
# -P assemble.cmake.
# New policies: no @VAR@ references read in quoted arguments, where the
# placeholders stand.
cmake_minimum_required(VERSION 3.20)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/base64sha256.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/compactasset.cmake")

# Fails when the text that goes inline into an element named name holds the
# element's end, or "<!--", which changes how the browser reads on.
function(sorttrace_check_inline file name)
  file(READ "${file}" text)
  string(TOLOWER "${text}" lower)
  foreach(marker IN ITEMS "</${name}" "<!--")
    string(FIND "${lower}" "${marker}" clash)
    if(NOT clash EQUAL -1)
      message(FATAL_ERROR "${file} holds \"${marker}\"")
    endif()
  endforeach()
endfunction()

file(READ "${SHELL}" page)
foreach(placeholder IN ITEMS "@PAGESTYLE@" "@PAGEDATA@" "@STYLEHASHES@" "@SCRIPTHASHES@" "@STEP@" "@GLUE@"
                            "@MODULE@")
  string(FIND "${page}" "${placeholder}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${SHELL} has no ${placeholder}")
  endif()
endforeach()

sorttrace_check_inline("${STYLE}" style)
file(READ "${STYLE}" stylesheet)
string(REPLACE "@PAGESTYLE@" "${stylesheet}" page "${page}")
# The data is the C++'s HTML, as the view's page has it: it holds neither a
# style nor a script.
file(READ "${DATA}" data)
foreach(marker IN ITEMS "<style" "<script")
  string(FIND "${data}" "${marker}" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${DATA} holds \"${marker}\"")
  endif()
endforeach()
string(REPLACE "@PAGEDATA@" "${data}" page "${page}")

# Every style element of the page: the shell's own and the view's.
set(hashes "")
set(rest "${page}")
while(TRUE)
  string(FIND "${rest}" "<style>" open)
  if(open EQUAL -1)
    break()
  endif()
  math(EXPR start "${open} + 7")
  string(SUBSTRING "${rest}" ${start} -1 rest)
  string(FIND "${rest}" "</style>" close)
  string(SUBSTRING "${rest}" 0 ${close} style)
  sorttrace_base64_sha256_text("${style}" hash)
  string(APPEND hashes "'sha256-${hash}' ")
  string(SUBSTRING "${rest}" ${close} -1 rest)
endwhile()
string(STRIP "${hashes}" hashes)
string(REPLACE "@STYLEHASHES@" "${hashes}" page "${page}")

set(hashes "")
foreach(part IN ITEMS STEP GLUE MODULE)
  file(READ "${${part}}" script_${part})
  # The project's own scripts go in without their comments and indentation,
  # the step script compacted as the view's page has it; the module as
  # Emscripten writes it.
  if(part STREQUAL "STEP")
    sorttrace_compact_script("${script_${part}}" script_${part})
  elseif(part STREQUAL "GLUE")
    sorttrace_compact_asset("${script_${part}}" script_${part})
  else()
    # The glue as a function of the page's Module, run once the WebAssembly
    # it carries packed is unpacked (startmodule.js).
    file(READ "${WASM}" packed)
    file(READ "${START}" start)
    sorttrace_compact_asset("${start}" start)
    set(script_${part} "function startsorttrace(Module) {\n${script_${part}}\n}\nconst sorttracewasm = \"${packed}\";\n${start}")
  endif()
  sorttrace_base64_sha256_text("${script_${part}}" hash)
  string(APPEND hashes "'sha256-${hash}' ")
endforeach()
string(REPLACE "@SCRIPTHASHES@" "${hashes}" page "${page}")
foreach(part IN ITEMS STEP GLUE MODULE)
  sorttrace_check_inline("${${part}}" script)
  set(script "${script_${part}}")
  string(REPLACE "@${part}@" "${script}" page "${page}")
endforeach()
file(WRITE "${OUTPUT}" "${page}")
