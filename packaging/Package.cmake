# `cpack -G DEB` in the build folder makes belote_<version>_<arch>.deb from the install rules.
set(CPACK_PACKAGE_NAME "belote")
set(CPACK_PACKAGE_VENDOR "The Belote developers")
set(CPACK_PACKAGE_CONTACT "${BELOTE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "single-player French Belote card game")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# The libraries' packages come from the binaries (dpkg-shlibdeps); the font is read as a file.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# The extended description under the summary; CPack indents its lines as the control file wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Belote is the French trick-taking card game for four players in two teams.
You sit South; your partner and both opponents are computer players. Rounds
are dealt, bid on the turned-up card and played trick by trick until a team
reaches the target of the table: 201, 501 or 1001 points. An unfinished game
resumes where it stood. English, French, German and Spanish.

The package also holds belote-sim, which plays whole games without a window
for statistics about the computer players.")

include(CPack)
