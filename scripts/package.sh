#!/usr/bin/env bash
# Builds the Debian package from the normal build, build/norrel_<version>_<arch>.deb, and checks
# that it holds the program and its modules, the menu entry, the icons, the file type, the
# software-centre description, the samples, the help pages and the manual pages, and that its
# dependencies came from the libraries the program and the modules link, with the faces the windows
# are drawn in. Install it with: bash scripts/install.sh
set -euo pipefail
cd "$(dirname "$0")/.."
fail() { echo "FAIL: $*" >&2; exit 1; }
bash scripts/build.sh normal >/dev/null
rm -f build/norrel_*.deb
out=$(cd build && cpack -G DEB 2>&1) || fail "cpack: $out"
debs=(build/norrel_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single package: ${debs[*]}"
deb=${debs[0]}

contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
id=org.norrel.Norrel
wanted=(./usr/bin/norrel ./usr/lib/norrel/norrel_sound.so ./usr/lib/norrel/norrel_print.so ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml
        ./usr/share/mime/packages/$id.xml ./usr/share/icons/hicolor/scalable/apps/$id.svg
        ./usr/share/icons/hicolor/48x48/apps/$id.png ./usr/share/man/man1/norrel.1.gz
        ./usr/share/man/ja/man1/norrel.1.gz ./usr/share/norrel/help/manual.html ./usr/share/norrel/help/play.html)
for f in samples/*.mon samples/*.bmp; do wanted+=("./usr/share/norrel/samples/${f##*/}"); done
for path in "${wanted[@]}"; do
  grep -qxF "$path" <<<"$contents" || fail "$deb does not hold $path"
done

depends=$(dpkg-deb --field "$deb" Depends)
for library in libqt6widgets6 libqt6core6 libqt6multimedia6 libsodium libstdc++6 fonts-ipafont-mincho fonts-ipafont-gothic; do
  grep -q "$library" <<<"$depends" || fail "$deb does not depend on $library (Depends: $depends)"
done
echo "== package $deb: ${#wanted[@]} files checked; Depends: $depends"
