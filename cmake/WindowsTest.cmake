# Tests of the Windows build run under Wine. ctest starts every test
# executable through scripts/with-wine, the cross-compiling emulator, which
# hands the host's QT_* variables on to the program (Wine keeps them from
# Windows programs, since they are meant for the host's Qt) and finds the
# DLLs of the cross-built Qt and of the MinGW runtime.
#
# All tests of one run share a private Wine prefix in the build folder: made
# afresh by a setup test, so that nothing from an earlier run or from the
# user's own prefix leaks in, and shut down by a cleanup test.

set(TESSAVEL_WINE_PREFIX ${PROJECT_BINARY_DIR}/wine-prefix)
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/with-wine)
endif()

# The folders Windows would find the DLLs in next to an installed program:
# Qt's bin folder and the compiler's runtime (libstdc++, libgcc_s,
# libwinpthread).
set(_wine_dll_path ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
foreach(dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE _dll_file OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(_dll_folder ${_dll_file} DIRECTORY)
    get_filename_component(_dll_folder ${_dll_folder} REALPATH)
    list(APPEND _wine_dll_path ${_dll_folder})
endforeach()
list(REMOVE_DUPLICATES _wine_dll_path)
string(REPLACE ";" ":" TESSAVEL_WINE_DLL_PATH "${_wine_dll_path}")

# Qt's offscreen platform on Windows reads font files from one folder, not
# from the system: a folder of links to the host's CJK fonts, the same
# faces the Linux tests see, gives the Chinese texts their glyphs.
set(TESSAVEL_WINE_FONT_DIR ${PROJECT_BINARY_DIR}/wine-fonts)
file(MAKE_DIRECTORY ${TESSAVEL_WINE_FONT_DIR})
foreach(font truetype/arphic/uming.ttc
             opentype/noto/NotoSansCJK-Regular.ttc opentype/noto/NotoSansCJK-Bold.ttc
             opentype/noto/NotoSerifCJK-Regular.ttc opentype/noto/NotoSerifCJK-Bold.ttc)
    if(EXISTS /usr/share/fonts/${font})
        get_filename_component(_font_name ${font} NAME)
        file(CREATE_LINK /usr/share/fonts/${font} ${TESSAVEL_WINE_FONT_DIR}/${_font_name} SYMBOLIC)
    endif()
endforeach()

set(TESSAVEL_WINE_ENVIRONMENT
    "WINEPREFIX=${TESSAVEL_WINE_PREFIX}"
    "TESSAVEL_WINE_DLL_PATH=${TESSAVEL_WINE_DLL_PATH}"
    "LC_ALL=C.UTF-8")

add_test(NAME wine_prefix_setup
         COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-wine --new-prefix)
add_test(NAME wine_prefix_shutdown
         COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-wine --shut-down)
set_tests_properties(wine_prefix_setup PROPERTIES
    FIXTURES_SETUP wine_prefix ENVIRONMENT "${TESSAVEL_WINE_ENVIRONMENT}" TIMEOUT 180)
set_tests_properties(wine_prefix_shutdown PROPERTIES
    FIXTURES_CLEANUP wine_prefix ENVIRONMENT "${TESSAVEL_WINE_ENVIRONMENT}")

# tessavel_add_wine_test(<name> SOURCES <files...> LIBS <targets...>): a test
# without X server, on Qt's offscreen platform, under Wine.
function(tessavel_add_wine_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    # QtTest writes to the debugger, not to stderr, unless told otherwise.
    set_tests_properties(${name} PROPERTIES
        LABELS offscreen
        FIXTURES_REQUIRED wine_prefix
        ENVIRONMENT "${TESSAVEL_WINE_ENVIRONMENT};QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=1;QT_FORCE_STDERR_LOGGING=1;QT_QPA_FONTDIR=${TESSAVEL_WINE_FONT_DIR}")
endfunction()
