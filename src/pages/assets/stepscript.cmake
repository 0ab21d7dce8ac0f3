# The step script's modules, in the order cmake/joinscript.cmake joins them
# into the one script the page embeds. They share one function's scope:
# each declares its functions and state for the others, and start.js, last,
# sets the page's table up once every module's state stands.
set(SORTTRACE_STEP_MODULES
    words.js
    address.js
    mode.js
    controls.js
    play.js
    stepping.js
    recursion.js
    predictions.js
    exercise.js
    quiz.js
    printing.js
    start.js)
