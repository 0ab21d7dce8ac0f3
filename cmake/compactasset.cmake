# Drops what a page's reader never needs from a stylesheet or a script
# before it is embedded: comments standing on lines of their own, CSS
# comments, and the indentation. The files in src/ stay as written, for
# their developers.
function(sorttrace_compact_asset content out)
  # Lines that only hold a // comment (a script's), and the indentation.
  string(REGEX REPLACE "\n[ \t]*//[^\n]*" "" text "${content}")
  string(REGEX REPLACE "^[ \t]*//[^\n]*\n" "" text "${text}")
  string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" text "${text}")
  string(REGEX REPLACE "\n[ \t]+" "\n" text "${text}")
  string(REGEX REPLACE "\n\n+" "\n" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
