#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install --strip` into a fresh prefix: every file in its standard place, the
# programs without debugging data, the icon at every size it claims, the man pages and
# the copyright, and the desktop entry and metainfo as the desktop's own validators read
# them. The build's own install_manifest.txt (the README's uninstall reads it) is left
# as it was.
#   test_install.sh BUILD_DIR VERSION
set -uo pipefail
build=$1
version=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

manifest=$build/install_manifest.txt
manifest_before=$(cat "$manifest" 2>/dev/null || echo absent)
# Every install rule is in the one unnamed component; installing it by name writes
# install_manifest_Unspecified.txt instead of the build's own manifest.
cmake --install "$build" --prefix "$prefix" --strip --component Unspecified >/dev/null ||
  { echo "FAIL: cmake --install"; exit 1; }
[ "$(cat "$manifest" 2>/dev/null || echo absent)" = "$manifest_before" ] ||
  fail "the install test changed $manifest"

id=id.voltara.Voltara
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
for program in voltara voltara-rekap; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not an installed program"
  if readelf -S --wide "$prefix/bin/$program" | grep -qE '\.(debug_info|symtab)\b'; then
    fail "bin/$program is installed with its debugging data"
  fi
  page=$prefix/share/man/man1/$program.1.gz
  if [ -f "$page" ]; then
    # The page is the program's own --help: every option it lists is in the page.
    for option in $("$prefix/bin/$program" --help | grep -oE '^ +(-[a-z], )?--[a-z-]+' | grep -oE -- '--[a-z-]+'); do
      zcat "$page" | sed 's/\\-/-/g' | grep -qF -- "$option" || fail "the man page of $program lacks $option"
    done
  else
    fail "no man page share/man/man1/$program.1.gz"
  fi
done
doc=$prefix/share/doc/voltara
grep -qx 'License: GPL-3.0-or-later' "$doc/copyright" 2>/dev/null || fail "share/doc/voltara/copyright names no licence"
zcat "$doc/changelog.gz" 2>/dev/null | head -1 | grep -qF "voltara ($version)" ||
  fail "share/doc/voltara/changelog.gz does not start with version $version"
[ -f "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
for size in 16 22 24 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  if [ ! -f "$png" ]; then
    fail "no ${size}x${size} icon"
    continue
  fi
  # The PNG header: signature, then width and height as big-endian words at bytes 16..23.
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w x $h" = "$size x $size" ] || fail "${size}x${size} icon is $w x $h"
done

# The entry a desktop menu shows: the names in both languages, the menu sections, and a
# program and an icon that the install really holds.
key() { sed -n "/^\[Desktop Entry\]/,/^\[/{s/^$1=//p}" "$desktop"; }
action() { sed -n "/^\[Desktop Action $1\]/,/^\[/{s/^$2=//p}" "$desktop"; }
[ "$(key 'Name\[id\]')" != "" ] || fail "desktop entry has no Indonesian name"
[ "$(key 'Comment\[id\]')" != "" ] || fail "desktop entry has no Indonesian comment"
[ "$(key Name)" != "" ] && [ "$(key Comment)" != "" ] || fail "desktop entry has no English name or comment"
case ";$(key Categories)" in *";Education;"*) ;; *) fail "not in the Education menu" ;; esac
case ";$(key Categories)" in *";Science;"*) ;; *) fail "not in the Science menu" ;; esac
exec_line=$(key Exec)
[ -x "$prefix/bin/${exec_line%% *}" ] || fail "Exec=$exec_line is not installed in bin/"
[ "$(key Icon)" = "$id" ] || fail "Icon=$(key Icon) is not the installed icon"
# The English course straight from the menu.
case ";$(key Actions)" in *";english;"*) ;; *) fail "no English action in the desktop entry" ;; esac
[ "$(action english Name)" = "Voltara (English)" ] || fail "the English action is named '$(action english Name)'"
[ "$(action english Exec)" = "voltara --documents --lang en" ] || fail "the English action runs '$(action english Exec)'"

command -v desktop-file-validate >/dev/null || fail "desktop-file-validate missing (scripts/install-deps.sh installs it)"
command -v appstreamcli >/dev/null || fail "appstreamcli missing (scripts/install-deps.sh installs it)"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
# The tree as a software centre reads it: the metainfo's launchable is there.
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"
grep -qF "<release version=\"$version\" date=" "$metainfo" || fail "the metainfo's release is not $version"
grep -qF '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "the metainfo names no licence"

[ "$failures" -eq 0 ] || exit 1
echo "install layout, desktop entry and metainfo: all good"
