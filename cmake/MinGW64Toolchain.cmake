# Cross-compiling for Windows x86-64 with Debian's MinGW-w64 (the posix
# thread flavour: std::thread and std::mutex need it).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TESSAVEL_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TESSAVEL_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TESSAVEL_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TESSAVEL_MINGW_TRIPLE}-windres)

# Libraries and headers come from the MinGW sysroot only; programs (moc,
# rcc, ninja) from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${TESSAVEL_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
