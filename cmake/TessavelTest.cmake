# tessavel_add_test(<name> SOURCES <files...> LIBS <targets...> [XSERVER])
#
# Tests without XSERVER run on Qt's offscreen platform and need no display.
# XSERVER tests need a real X server: they run under scripts/with-xvfb,
# which starts a private Xvfb for the one test, so clipboard owners and
# screen contents never leak from one test into the next.
function(tessavel_add_test name)
    cmake_parse_arguments(ARG "XSERVER" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
    if(ARG_XSERVER)
        add_test(NAME ${name}
                 COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-xvfb $<TARGET_FILE:${name}>)
        set_tests_properties(${name} PROPERTIES
            LABELS xserver
            ENVIRONMENT "QT_QPA_PLATFORM=xcb;QT_SCALE_FACTOR=1;LC_ALL=C.UTF-8")
    else()
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES
            LABELS offscreen
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=1;LC_ALL=C.UTF-8")
    endif()
endfunction()
