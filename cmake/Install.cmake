# What `cmake --install` puts on a Linux desktop: the program, its menu
# entry, its software-centre record and its icon in every size the hicolor
# theme looks for. The desktop file and the metainfo carry the application
# id in their names, which is how desktops and software centres pair them.
include(GNUInstallDirs)

set(TESSAVEL_ICON_NAME tessavel)
set(TESSAVEL_ICON_SIZES 16 24 32 48 64 128 256)
set(TESSAVEL_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

# The program finds Qt in the system's library path; the $ORIGIN search path
# that Qt's project setup gives it is for bundles that ship their own copy.
set_target_properties(tessavel tessavel-check PROPERTIES INSTALL_RPATH "")
install(TARGETS tessavel tessavel-check RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${TESSAVEL_PACKAGING_DIR}/${TESSAVEL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TESSAVEL_PACKAGING_DIR}/${TESSAVEL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(_icon_root ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
foreach(size IN LISTS TESSAVEL_ICON_SIZES)
    install(FILES ${TESSAVEL_PACKAGING_DIR}/icons/${TESSAVEL_ICON_NAME}-${size}.png
            DESTINATION ${_icon_root}/${size}x${size}/apps
            RENAME ${TESSAVEL_ICON_NAME}.png)
endforeach()
install(FILES ${TESSAVEL_PACKAGING_DIR}/icons/${TESSAVEL_ICON_NAME}.svg
        DESTINATION ${_icon_root}/scalable/apps)

# Debian looks for the licence in a folder named after the package.
install(FILES ${TESSAVEL_PACKAGING_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tessavel)

# Installing and packaging take the build as it is: `make package` builds
# first, and the package test must not start a build of its own while ctest
# is running.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
