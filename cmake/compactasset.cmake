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

# The step script compacted further: after sorttrace_compact_asset, outside
# its string literals, the blanks beside punctuation ({ } ( ) [ ] , ; : = < >
# ! & | ?) go, and so does a line end after one that can end no statement
# ({ ( [ , = & | ? :) or after a semicolon, where no semicolon is inserted
# either way. This holds for the project's own script as it is written: a
# comment stands on a line of its own, and no regular expression literal
# holds a quote or a blank (tests/scriptwords.py checks both).
function(sorttrace_compact_script content out)
  sorttrace_compact_asset("${content}" rest)
  set(text "")
  while(NOT rest STREQUAL "")
    # The code up to the next quote, then the literal that quote opens.
    string(REGEX MATCH "^[^'\"`]+" code "${rest}")
    if(NOT code STREQUAL "")
      string(LENGTH "${code}" length)
      string(SUBSTRING "${rest}" ${length} -1 rest)
      string(REGEX REPLACE "[ \t]*([][{}(),;:=<>!&|?])[ \t]*" "\\1" code "${code}")
      string(REGEX REPLACE "([[{(,;=&|?:])\n" "\\1" code "${code}")
      string(APPEND text "${code}")
    endif()
    string(REGEX MATCH "^('([^'\\\\\n]|\\\\.)*'|\"([^\"\\\\\n]|\\\\.)*\"|`([^`\\\\]|\\\\.)*`)" literal "${rest}")
    if(literal STREQUAL "" AND NOT rest STREQUAL "")
      string(SUBSTRING "${rest}" 0 80 at)
      message(FATAL_ERROR "the script holds a quote that opens no literal: ${at}")
    endif()
    string(LENGTH "${literal}" length)
    string(SUBSTRING "${rest}" ${length} -1 rest)
    string(APPEND text "${literal}")
  endwhile()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The stylesheet compacted further: after sorttrace_compact_asset, outside
# its string literals, the blanks and line ends beside { } ; , and > go, and
# those after a colon. A blank before a colon stays: in a selector it is a
# descendant combinator (tr :focus).
function(sorttrace_compact_style content out)
  sorttrace_compact_asset("${content}" rest)
  set(text "")
  while(NOT rest STREQUAL "")
    string(REGEX MATCH "^[^'\"]+" code "${rest}")
    if(NOT code STREQUAL "")
      string(LENGTH "${code}" length)
      string(SUBSTRING "${rest}" ${length} -1 rest)
      string(REGEX REPLACE "[ \t\n]*([{};,>])[ \t\n]*" "\\1" code "${code}")
      string(REGEX REPLACE ":[ \t\n]+" ":" code "${code}")
      string(APPEND text "${code}")
    endif()
    string(REGEX MATCH "^('([^'\\\\\n]|\\\\.)*'|\"([^\"\\\\\n]|\\\\.)*\")" literal "${rest}")
    if(literal STREQUAL "" AND NOT rest STREQUAL "")
      string(SUBSTRING "${rest}" 0 80 at)
      message(FATAL_ERROR "the stylesheet holds a quote that opens no literal: ${at}")
    endif()
    string(LENGTH "${literal}" length)
    string(SUBSTRING "${rest}" ${length} -1 rest)
    string(APPEND text "${literal}")
  endwhile()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
