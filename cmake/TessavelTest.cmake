# tessavel_add_test(<name> SOURCES <files...> LIBS <targets...>
#                   [XSERVER | OPENBOX | XFWM4 | WESTON | XWAYLAND])
#
# Tests without a display option run on Qt's offscreen platform and need no
# display. XSERVER tests need a real X server: they run under
# scripts/with-xvfb, which starts a private Xvfb for the one test, so
# clipboard owners and screen contents never leak from one test into the
# next. OPENBOX tests get a 1920x1080 Xvfb with openbox as window manager
# (scripts/with-openbox), XFWM4 tests the same with xfwm4 on a private
# session bus (scripts/with-xfwm4); both are told the manager's _NET_WM_NAME
# in TESSAVEL_WINDOW_MANAGER, so one source can serve both and know which
# one it met. WESTON tests run natively on a private headless
# weston (scripts/with-weston), XWAYLAND ones on its Xwayland. SESSION_BUS
# gives a WESTON or XWAYLAND test a private session bus that starts no
# service (tests/support/private-bus.conf), for a fake portal.
#
# In the Windows build the tests run under Wine (cmake/WindowsTest.cmake);
# tests that look at a display server themselves are not built there.
function(tessavel_add_test name)
    cmake_parse_arguments(ARG "XSERVER;OPENBOX;XFWM4;WESTON;XWAYLAND;SESSION_BUS" "NOT_UNDER_WINE" "SOURCES;LIBS" ${ARGN})
    if(WIN32)
        # NOT_UNDER_WINE "why": a test that does not yet run under Wine,
        # with the reason at the call.
        if(NOT (ARG_XSERVER OR ARG_OPENBOX OR ARG_XFWM4 OR ARG_WESTON OR ARG_XWAYLAND OR ARG_NOT_UNDER_WINE))
            tessavel_add_wine_test(${name} SOURCES ${ARG_SOURCES} LIBS ${ARG_LIBS})
        endif()
        return()
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
    if(ARG_OPENBOX OR ARG_XFWM4)
        if(ARG_OPENBOX)
            set(manager openbox)
            set(manager_name Openbox)
        else()
            set(manager xfwm4)
            set(manager_name Xfwm4)
        endif()
        target_compile_definitions(${name} PRIVATE TESSAVEL_WINDOW_MANAGER="${manager_name}")
        add_test(NAME ${name}
                 COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-${manager} $<TARGET_FILE:${name}>)
        set_tests_properties(${name} PROPERTIES
            LABELS "xserver;desktop"
            ENVIRONMENT "QT_QPA_PLATFORM=xcb;QT_SCALE_FACTOR=1;LC_ALL=C.UTF-8")
    elseif(ARG_WESTON OR ARG_XWAYLAND)
        if(ARG_WESTON)
            set(platform wayland)
        else()
            set(platform xcb)
        endif()
        set(bus)
        if(ARG_SESSION_BUS)
            set(bus dbus-run-session
                --config-file=${PROJECT_SOURCE_DIR}/tests/support/private-bus.conf --)
        endif()
        add_test(NAME ${name}
                 COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-weston ${platform} ${bus} $<TARGET_FILE:${name}>)
        set_tests_properties(${name} PROPERTIES
            LABELS "wayland;desktop"
            ENVIRONMENT "QT_SCALE_FACTOR=1;LC_ALL=C.UTF-8")
    elseif(ARG_XSERVER)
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

# tessavel_add_test_at_200(<name> <xserver test target> [SCREEN <WxHxD>])
#
# Runs an XSERVER test's executable again at 200% scale, on a screen of
# SCREEN when the window needs more room than the default one gives.
function(tessavel_add_test_at_200 name target)
    if(WIN32)
        return()
    endif()
    cmake_parse_arguments(ARG "" "SCREEN" "" ${ARGN})
    set(environment "QT_QPA_PLATFORM=xcb;QT_SCALE_FACTOR=2;LC_ALL=C.UTF-8")
    if(ARG_SCREEN)
        list(APPEND environment "XVFB_SCREEN=${ARG_SCREEN}")
    endif()
    add_test(NAME ${name}
             COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-xvfb $<TARGET_FILE:${target}>)
    set_tests_properties(${name} PROPERTIES LABELS xserver ENVIRONMENT "${environment}")
endfunction()

if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/WindowsTest.cmake)
endif()
