#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install` into a fresh prefix: every file in its standard place, the icon at
# every size it claims, and the desktop entry and metainfo as the desktop's own
# validators read them.
#   test_install.sh BUILD_DIR
set -uo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }

id=id.voltara.Voltara
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
for program in voltara voltara-rekap; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not an installed program"
done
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
[ -x "$prefix/bin/$(key Exec)" ] || fail "Exec=$(key Exec) is not installed in bin/"
[ "$(key Icon)" = "$id" ] || fail "Icon=$(key Icon) is not the installed icon"
# The English course straight from the menu.
case ";$(key Actions)" in *";english;"*) ;; *) fail "no English action in the desktop entry" ;; esac
[ "$(action english Name)" = "Voltara (English)" ] || fail "the English action is named '$(action english Name)'"
[ "$(action english Exec)" = "voltara --lang en" ] || fail "the English action runs '$(action english Exec)'"

command -v desktop-file-validate >/dev/null || fail "desktop-file-validate missing (scripts/install-deps.sh installs it)"
command -v appstreamcli >/dev/null || fail "appstreamcli missing (scripts/install-deps.sh installs it)"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
# The tree as a software centre reads it: the metainfo's launchable is there.
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"

[ "$failures" -eq 0 ] || exit 1
echo "install layout, desktop entry and metainfo: all good"
