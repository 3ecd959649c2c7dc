# The Debian package: `cpack -G DEB` in the build directory makes norrel_<version>_<arch>.deb.
# Its dependencies are worked out by dpkg-shlibdeps from the libraries the program links, so no
# list is kept by hand. The package has no maintainer scripts: the menu, icon and file-type
# caches are refreshed by the triggers of the packages that own them, and removing it leaves
# the users' data directories alone.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME norrel)
set(CPACK_PACKAGE_VENDOR "Norrel maintainers")
set(CPACK_PACKAGE_CONTACT "Norrel maintainers <maintainers@users.noreply.c-seed-ed8cc58a.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drill game for memorising multiple-choice question sets")
set(CPACK_PACKAGE_DESCRIPTION
    "Norrel is a drill game in Japanese for memorising multiple-choice
question sets. A game asks eight timed questions; every answer moves the
question's frequency, so questions answered fast come up less often and
slow ones more often. Six strategies choose which questions may be asked,
the home screen graphs the last 30 games, and several members share one
installation, each with a record of their own. Sample sets are included.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows are laid out for faces whose line is one em high: the IPA faces have those metrics.
# The libraries found by dpkg-shlibdeps are added to these.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-mincho, fonts-ipafont-gothic")
# Not needed to run, but to look right where the IPA faces lack a character, and Qt's own
# translations for the standard buttons (はい / いいえ).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, qt6-translations-l10n")
include(CPack)
