#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# CPack's .deb holds the same install under /usr, carries the build's version, names
# what the program needs to start on a plain desktop (the Qt libraries and the
# stand-in fonts), and passes lintian without an error or a warning. Making it leaves
# the build's install_manifest.txt (the README's uninstall reads it) as it was.
#   test_package.sh BUILD_DIR VERSION
set -uo pipefail
build=$1
version=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

manifest=$build/install_manifest.txt
manifest_before=$(cat "$manifest" 2>/dev/null || echo absent)
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; echo "FAIL: cpack"; exit 1; }
[ "$(cat "$manifest" 2>/dev/null || echo absent)" = "$manifest_before" ] || fail "cpack changed $manifest"
shopt -s nullglob
debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "FAIL: cpack made ${#debs[@]} .deb files"; exit 1; }
deb=${debs[0]}

files=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for path in ./usr/bin/voltara ./usr/bin/voltara-rekap \
            ./usr/share/applications/id.voltara.Voltara.desktop \
            ./usr/share/metainfo/id.voltara.Voltara.metainfo.xml \
            ./usr/share/icons/hicolor/scalable/apps/id.voltara.Voltara.svg \
            ./usr/share/icons/hicolor/48x48/apps/id.voltara.Voltara.png \
            ./usr/share/doc/voltara/copyright ./usr/share/doc/voltara/changelog.gz \
            ./usr/share/man/man1/voltara.1.gz ./usr/share/man/man1/voltara-rekap.1.gz; do
  grep -qxF "$path" <<<"$files" || fail "the package lacks $path"
done
depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-liberation2 libqt6gui6 libqt6widgets6; do
  grep -q "\b$needed\b" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = voltara ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version $(dpkg-deb -f "$deb" Version), not $version"

# Informational tags (hardening hints) may stay; errors and warnings may not.
if command -v lintian >/dev/null; then
  tags=$(lintian --fail-on none "$deb" 2>/dev/null | grep -E '^[EW]: ')
  [ -z "$tags" ] || fail "lintian: $tags"
else
  fail "lintian missing (scripts/install-deps.sh installs it)"
fi

[ "$failures" -eq 0 ] || exit 1
echo "$(basename "$deb"): files and dependencies all good"
