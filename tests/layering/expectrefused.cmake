# Builds TARGET in BUILD and expects the compiler to refuse it for not
# finding HEADER: a layer that includes a higher layer's header fails to build.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${TARGET} --config ${CONFIG}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(REPLACE "." "\\." header "${HEADER}")
if(status EQUAL 0)
  message(FATAL_ERROR "${TARGET} compiled: ${HEADER} is within reach of a lower layer")
endif()
# GCC and MinGW: "x.h: No such file"; clang: "'x.h' file not found";
# MSVC: "Cannot open include file: 'x.h'".
if(NOT output MATCHES "${header}: No such file|'${header}' file not found|Cannot open include file: '${header}'")
  message(FATAL_ERROR "${TARGET} failed, but not for want of ${HEADER}:\n${output}")
endif()
message(STATUS "${TARGET}: ${HEADER} refused, as it should be")
