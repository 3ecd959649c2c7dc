#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what lands there: every file in its place
# and nothing else, the menu entry, the software-centre description and the file type valid, the
# icons at their sizes, the samples as in the tree, the manual page well formed, the version the
# same everywhere, and the installed program answering --help, --version and a wrong option
# without a display.
# usage: check-install.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
build=$1 source=$2 version=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

id=org.norrel.Norrel
sizes=(16 22 24 32 48 64 128 256)
samples=()
for f in "$source"/samples/*.mon "$source"/samples/*.bmp; do samples+=("${f##*/}"); done
expected=$(
  {
    echo bin/norrel
    echo lib/norrel/norrel_print.so
    echo lib/norrel/norrel_sound.so
    echo share/applications/$id.desktop
    echo share/metainfo/$id.metainfo.xml
    echo share/mime/packages/$id.xml
    echo share/icons/hicolor/scalable/apps/$id.svg
    for s in "${sizes[@]}"; do echo "share/icons/hicolor/${s}x${s}/apps/$id.png"; done
    echo share/man/man1/norrel.1.gz
    echo share/man/ja/man1/norrel.1.gz
    echo share/norrel/help/manual.html
    echo share/norrel/help/play.html
    grep -o '](docs/[^)]*)' "$source/README.ja.md" | sed 's|^](|share/norrel/help/|; s|)$||' | sort -u
    for f in "${samples[@]}"; do echo "share/norrel/samples/$f"; done
  } | sort
)
installed=$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort)
diff <(echo "$expected") <(echo "$installed") >&2 || fail "installed files differ from the list (< missing, > unexpected)"
[ -x "$prefix/bin/norrel" ] || fail "bin/norrel is not executable"

desktop=$prefix/share/applications/$id.desktop
out=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$out" ] || fail "desktop-file-validate: $out"
grep -qx 'Exec=norrel %f' "$desktop" || fail "the menu entry does not start norrel on the file it is given"
grep -qx "Icon=$id" "$desktop" || fail "the menu entry does not name the installed icon"

metainfo=$prefix/share/metainfo/$id.metainfo.xml
out=$(appstreamcli validate --no-net --explain "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"

# The file type: the database built from the package file maps *.mon onto it.
out=$(update-mime-database "$prefix/share/mime" 2>&1) || fail "update-mime-database: $out"
grep -qx '[0-9]*:application/x-norrel-question-set:\*\.mon' "$prefix/share/mime/globs2" ||
  fail "the mime database does not map *.mon"

for s in "${sizes[@]}"; do
  png=$prefix/share/icons/hicolor/${s}x${s}/apps/$id.png
  # Width and height are the two big-endian words after the PNG signature and the IHDR header.
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4, $7*256+$8}')
  [ "$w $h" = "$s $s" ] || fail "$png is $w x $h"
done

for f in "${samples[@]}"; do
  cmp -s "$source/samples/$f" "$prefix/share/norrel/samples/$f" || fail "sample $f differs from the tree"
done

man=$prefix/share/man/man1/norrel.1.gz
warnings=$(zcat "$man" | groff -man -ww -z 2>&1)
[ -z "$warnings" ] || fail "manual page: $warnings"
zcat "$man" | grep -q "^\.TH NORREL 1 .*\"Norrel $version\"" || fail "the manual page is not of version $version"
# The Japanese page: Japanese text has no blanks to break at, so only overlong lines may be said.
man_ja=$prefix/share/man/ja/man1/norrel.1.gz
warnings=$(zcat "$man_ja" | groff -k -Tutf8 -man -ww -z 2>&1 | grep -v "can't break line" || true)
[ -z "$warnings" ] || fail "Japanese manual page: $warnings"
zcat "$man_ja" | grep -q "^\.TH NORREL 1 .*\"Norrel $version\"" || fail "the Japanese manual page is not of version $version"

# The installed program, without any display: help, version and usage need none.
norrel() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES "$@"; }
[ "$(norrel LANG=C "$prefix/bin/norrel" --version)" = "norrel $version" ] || fail "--version"
[ "$(norrel LANG=ja_JP.UTF-8 "$prefix/bin/norrel" --version)" = "norrel バージョン $version" ] ||
  fail "--version under a Japanese locale"
norrel LANG=C "$prefix/bin/norrel" --help | grep -q '^Usage: norrel \[DIRECTORY | SET.mon\]$' || fail "--help"
norrel LANG=ja_JP.UTF-8 "$prefix/bin/norrel" --help | grep -q '^使い方: norrel' || fail "--help under a Japanese locale"
status=0
errors=$(norrel LANG=C "$prefix/bin/norrel" --no-such-option 2>&1 >/dev/null) || status=$?
[ "$status" = 2 ] || fail "an unknown option exits with $status, not 2"
grep -q '^Usage: norrel' <<<"$errors" || fail "an unknown option does not show the usage"
echo "installed tree in order: $(echo "$installed" | wc -l) files"
