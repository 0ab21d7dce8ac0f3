# Cross build for Windows with Debian's MinGW-w64 compilers:
#   cmake -S . -B build-win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake                       (32-bit)
#   cmake -S . -B build-win64 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DSORTTRACE_WINDOWS_ARCH=x86_64
set(SORTTRACE_WINDOWS_ARCH "i686" CACHE STRING "Windows target: i686 (32-bit) or x86_64 (64-bit)")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES SORTTRACE_WINDOWS_ARCH)

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${SORTTRACE_WINDOWS_ARCH})
set(triple ${SORTTRACE_WINDOWS_ARCH}-w64-mingw32)
# The posix thread model: std::thread and friends work, and -static links its runtime in.
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests run under Wine where it is installed (64-bit only on this kind of host).
find_program(SORTTRACE_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(SORTTRACE_WINE AND SORTTRACE_WINDOWS_ARCH STREQUAL "x86_64")
  set(CMAKE_CROSSCOMPILING_EMULATOR ${SORTTRACE_WINE})
endif()
