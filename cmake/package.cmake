# `cpack -G DEB` from a release build: the installed layout as a Debian package whose library
# dependencies dpkg-shlibdeps computes. The window's fonts and the toolkit's Japanese texts are
# plain dependencies, since no library links them.
set(CPACK_PACKAGE_NAME kiriwame)
set(CPACK_PACKAGE_VENDOR "The Kiriwame developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Calculator for resistors and LEDs (Japanese)")
set(CPACK_PACKAGE_DESCRIPTION
  "Combined resistance of two, three or four resistors, the series resistor of an LED chain, an LED's half-value angle and the resistor colour code, with a Japanese user interface.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Kiriwame developers")
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, qt6-translations-l10n")

include(CPack)
