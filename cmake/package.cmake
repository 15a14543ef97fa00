# `cpack -G DEB` from a release build: the installed layout as a Debian package whose library
# dependencies dpkg-shlibdeps computes. The window's fonts and the toolkit's Japanese texts are
# plain dependencies, since no library links them.
set(CPACK_PACKAGE_NAME kiriwame)
set(CPACK_PACKAGE_VENDOR "The Kiriwame developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Calculator for resistors and LEDs (Japanese)")
# The extended description, in lines that fit the 80 columns Debian's tools show.
set(CPACK_PACKAGE_DESCRIPTION "\
Combined resistance of two, three or four resistors, the series resistor of
an LED chain, an LED's half-value angle and the resistor colour code, with a
Japanese user interface. The calculation driver kiriwame-calc answers the same
calculations as JSON lines.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

# A packager sets KIRIWAME_MAINTAINER to a name with an address (lintian asks for one).
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KIRIWAME_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, qt6-translations-l10n")

include(CPack)
