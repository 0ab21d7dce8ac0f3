# Writes a header that holds the view page's stylesheet and step script as
# string_views, and the script's hash for the page's Content-Security-Policy.
# Run with -DSTYLESHEETS=a.css|b.css -DSCRIPT=... -DOUTPUT=... -P embedpage.cmake; the
# stylesheets are joined in the order given. Another page's assets take
# -DSTYLENAME=, -DSCRIPTNAME= and -DGUARD= for the names in its own header
# (the view page's, pagestylesheet, stepscript and SORTTRACE_PAGEASSETS_H, by
# default); the script's hash is named SCRIPTNAME then "hash".
include("${CMAKE_CURRENT_LIST_DIR}/base64sha256.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/compactasset.cmake")

set(delimiter "pageasset")
if(NOT DEFINED STYLENAME)
  set(STYLENAME pagestylesheet)
endif()
if(NOT DEFINED SCRIPTNAME)
  set(SCRIPTNAME stepscript)
endif()
if(NOT DEFINED GUARD)
  set(GUARD SORTTRACE_PAGEASSETS_H)
endif()
string(REPLACE "|" ";" stylesheets "${STYLESHEETS}")
foreach(file IN ITEMS ${stylesheets} "${SCRIPT}")
  file(READ "${file}" content)
  string(FIND "${content}" ")${delimiter}\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${file} holds the raw string's closing delimiter")
  endif()
endforeach()

# Every page carries the stylesheet and the script: they go in without
# their comments and indentation, which are for the readers of the files,
# and the script without the blanks and line ends it needs no more.
set(stylesheet "")
foreach(file IN LISTS stylesheets)
  file(READ "${file}" part)
  string(APPEND stylesheet "${part}\n")
endforeach()
file(READ "${SCRIPT}" script)
sorttrace_compact_style("${stylesheet}" stylesheet)
sorttrace_compact_script("${script}" script)
# The policy allows the script by the hash of exactly the bytes the page holds.
sorttrace_base64_sha256_text("${script}" scripthash)

file(WRITE "${OUTPUT}.new" "// Made at build time from src/pages/assets/; edit those files, not this one.
#ifndef ${GUARD}
#define ${GUARD}

#include <string_view>

namespace sorttrace {

inline constexpr std::string_view ${STYLENAME} = R\"${delimiter}(${stylesheet})${delimiter}\";
inline constexpr std::string_view ${SCRIPTNAME} = R\"${delimiter}(${script})${delimiter}\";
// The base64 SHA-256 of ${SCRIPTNAME}, which the page's policy allows by hash.
inline constexpr std::string_view ${SCRIPTNAME}hash = \"${scripthash}\";

}  // namespace sorttrace

#endif
")
# Only a real change touches the header, so that nothing rebuilds needlessly.
configure_file("${OUTPUT}.new" "${OUTPUT}" COPYONLY)
file(REMOVE "${OUTPUT}.new")
