# The Windows build's program file and what ships it: the icon and version
# record, a folder with the programs and every DLL and plugin they load
# (windows-deploy), and from that folder the NSIS installer and a portable
# zip (windows-installer).

set(TESSAVEL_WINDOWS_DIR ${PROJECT_SOURCE_DIR}/packaging/windows)
set(TESSAVEL_WINDOWS_ICON ${TESSAVEL_WINDOWS_DIR}/tessavel.ico)
configure_file(${TESSAVEL_WINDOWS_DIR}/tessavel.rc.in ${PROJECT_BINARY_DIR}/tessavel.rc @ONLY)
target_sources(tessavel PRIVATE ${PROJECT_BINARY_DIR}/tessavel.rc)
# A window, no console behind it.
set_target_properties(tessavel PROPERTIES WIN32_EXECUTABLE ON)

# The program and the command-line twins, those the tree has.
set(TESSAVEL_WINDOWS_PROGRAMS)
foreach(program tessavel tessavel-convert tessavel-check)
    if(TARGET ${program})
        list(APPEND TESSAVEL_WINDOWS_PROGRAMS ${program})
    endif()
endforeach()

# Plugins Qt loads by name, which no import table shows: the platform, the
# native style, and the image formats the pictures use that QtGui does not
# read itself (the tutorial cards are JPEG; PNG and PPM are built in).
set(TESSAVEL_WINDOWS_PLUGINS
    platforms/qwindows.dll
    styles/qwindowsvistastyle.dll
    imageformats/qjpeg.dll)

set(TESSAVEL_DEPLOY_DIR ${PROJECT_BINARY_DIR}/deploy/Tessavel)
set(_programs)
foreach(program IN LISTS TESSAVEL_WINDOWS_PROGRAMS)
    list(APPEND _programs $<TARGET_FILE:${program}>)
endforeach()
add_custom_target(windows-deploy
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/windows-deploy ${TESSAVEL_DEPLOY_DIR}
            ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}
            "${TESSAVEL_WINDOWS_PLUGINS}" ${PROJECT_SOURCE_DIR}/LICENSE ${_programs}
    DEPENDS ${TESSAVEL_WINDOWS_PROGRAMS}
    COMMENT "Collecting the programs, their DLLs and plugins in ${TESSAVEL_DEPLOY_DIR}"
    VERBATIM)

set(TESSAVEL_SETUP_FILE ${PROJECT_BINARY_DIR}/tessavel-setup-${PROJECT_VERSION}.exe)
set(TESSAVEL_PORTABLE_ZIP ${PROJECT_BINARY_DIR}/tessavel-${PROJECT_VERSION}-windows-x86_64.zip)
add_custom_target(windows-installer
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/windows-installer
            ${TESSAVEL_WINDOWS_DIR}/tessavel.nsi ${TESSAVEL_DEPLOY_DIR}
            ${PROJECT_VERSION} ${TESSAVEL_WINDOWS_ICON}
            ${TESSAVEL_SETUP_FILE} ${TESSAVEL_PORTABLE_ZIP}
    DEPENDS windows-deploy
    COMMENT "Making ${TESSAVEL_SETUP_FILE} and the portable zip"
    VERBATIM)
