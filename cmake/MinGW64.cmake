# Cross build for 64-bit Windows with Debian's MinGW-w64 (package g++-mingw-w64-x86-64): the
# platform file layer and its case table (preset windows-cross). Its programs run under Wine
# (package wine64) when it is there.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
# The POSIX thread model: GoogleTest needs std::mutex.
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
find_program(LUMICOR_WINE64 wine64 PATHS /usr/lib/wine)
if(LUMICOR_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${LUMICOR_WINE64})
endif()
