# `make package`: a Debian package built by CPack from the install rules in
# cmake/Install.cmake.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessavel)
set(CPACK_PACKAGE_VENDOR Ombrecht)
set(CPACK_PACKAGE_CONTACT "Ombrecht <support@ombrecht.net>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://www.ombrecht.net/tessavel/)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
"Tessavel is a desktop tool for people who build site templates for the
PhpCMS V9 content management system. Its buttons insert pc tags with their
loop blocks, page variables, template functions and small HTML blocks into
an output editor, ready to be copied into a template file. It also builds
paged list blocks and content-collection filter rules, lists the common tag
attributes with worked examples and picks screen colours as HTML codes.

The user interface is in Simplified Chinese.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the libraries the program links to. What Qt loads at
# run time it cannot see: the X11 platform plugin lives in qt6-qpa-plugins,
# the Wayland one in qt6-wayland; without the right one the program cannot
# open a window on that desktop (or falls back to Xwayland, where its colour
# picker cannot read the screen). Every text is Chinese, so a CJK font is
# needed as well; the program looks for these two families.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-wayland, fonts-noto-cjk | fonts-arphic-uming")
# The template check asks PHP's own parser as well where php is there, and
# says it skipped that where it is not: wanted, not needed.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "php-cli")

include(CPack)
