# The Debian package: `cpack -G DEB` in a build folder.
set(CPACK_PACKAGE_NAME zimbrel)
set(CPACK_PACKAGE_VENDOR Vantoro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "register of children and their labels")
set(CPACK_PACKAGE_DESCRIPTION
    "Keeps the register of the children of a church or community children's\nprogramme and prints one adhesive label per child, ten to an A4 sheet.\nzimbrel-labels prints the labels without a window.")
set(CPACK_PACKAGE_CONTACT "Zimbrel <zimbrel@localhost>")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the libraries' list cannot show: the labels measure Arial as Liberation
# Sans, and the window registers Tahoma from wine's fonts folder. Qt's platform
# and picture format plugins come with libqt6gui6, which the list has.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-wine")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups")

include(CPack)
