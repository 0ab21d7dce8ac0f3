# Joins the step script's modules (src/pages/assets/stepscript.cmake names
# them and their order) into the one script that the view's page and the web
# page embed, inside one function of their own: they share its scope, and
# leave nothing on the page's global object but what start.js puts there.
# Run with -DASSETS=src/pages/assets -DOUTPUT=... -P joinscript.cmake.
include("${ASSETS}/stepscript.cmake")

set(script "// Made at build time from src/pages/assets/stepscript.cmake's modules; edit those files, not this one.\n")
string(APPEND script "(function () {\n'use strict';\n")
foreach(module IN LISTS SORTTRACE_STEP_MODULES)
  file(READ "${ASSETS}/${module}" content)
  string(APPEND script "\n// --- ${module}\n${content}")
endforeach()
string(APPEND script "})();\n")
# Only a real change touches the script, so that nothing rebuilds needlessly.
file(WRITE "${OUTPUT}.new" "${script}")
configure_file("${OUTPUT}.new" "${OUTPUT}" COPYONLY)
file(REMOVE "${OUTPUT}.new")
