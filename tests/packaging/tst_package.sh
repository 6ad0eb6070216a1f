#!/bin/bash
# Builds the Debian package, lets lintian, desktop-file-validate and appstreamcli judge it, unpacks
# it into a scratch root and runs the programs from there: the CLI, the widget host with the
# installed plug-in and the app's self-test. Nothing may come from the build folder.
# Usage: tst_package.sh BUILD_DIR   (run under tests/support/run-isolated)
set -euo pipefail
build=$(cd "$1" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$build/tivanel_${version}_$(dpkg --print-architecture).deb"
(cd "$build" && cpack -G DEB >cpack.log 2>&1) || { cat "$build/cpack.log"; fail "cpack"; }
[ -f "$deb" ] || fail "no $deb"

# Library dependencies from dpkg-shlibdeps, and the ones listed by hand.
depends=$(dpkg-deb -f "$deb" Depends)
for want in libc6 libqt6core6 libqt6quick6 libsqlite3-0 qml6-module-qtquick-controls fonts-inter; do
  grep -q "\b$want\b" <<<"$depends" || fail "Depends has no $want: $depends"
done

# lintian: no errors (warnings are printed for the reader).
lintian --fail-on error --allow-root --suppress-tags-from-file /dev/null "$deb" || fail "lintian found errors"

root=$(mktemp -d "${TMPDIR:-/tmp}/tivanel-root.XXXXXX")
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"

for f in usr/bin/tivanel usr/bin/tivanel-cli usr/bin/tivanel-widget-host usr/bin/tivanel-reminders \
         usr/lib/tivanel/libTivanelWidget.so \
         usr/share/applications/com.vorn.tivanel.desktop \
         usr/share/metainfo/com.vorn.tivanel.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/com.vorn.tivanel.svg \
         usr/share/icons/hicolor/48x48/apps/com.vorn.tivanel.png \
         usr/share/icons/hicolor/128x128/apps/com.vorn.tivanel.png \
         usr/share/icons/hicolor/256x256/apps/com.vorn.tivanel.png \
         usr/share/man/man1/tivanel-cli.1.gz \
         usr/share/doc/tivanel/copyright usr/share/doc/tivanel/changelog.gz; do
  [ -e "$root/$f" ] || fail "missing /$f"
done
desktop-file-validate "$root/usr/share/applications/com.vorn.tivanel.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$root/usr/share/metainfo/com.vorn.tivanel.metainfo.xml" || fail "metainfo"
zcat "$root/usr/share/man/man1/tivanel-cli.1.gz" | man -l - >/dev/null 2>&1 || fail "man page"

# Hardened as the distribution's own packages: a relocation table made read-only and bound at
# start, the stack protector, and no RUNPATH (Qt comes from the system's library folders only).
for f in "$root"/usr/bin/* "$root"/usr/lib/tivanel/*.so; do
  dynamic=$(readelf -dW "$f")
  grep -Eq 'BIND_NOW|FLAGS_1.* NOW' <<<"$dynamic" || fail "$f is not bound at start (-z now)"
  # Read whole before grep -q looks (it stops at the first match, and pipefail would count the
  # writer's broken pipe as a failure).
  headers=$(readelf -lW "$f")
  grep -q GNU_RELRO <<<"$headers" || fail "$f has no read-only relocations (-z relro)"
  if grep -Eq 'RPATH|RUNPATH' <<<"$dynamic"; then fail "$f carries a run path"; fi
  symbols=$(readelf --dyn-syms -W "$f")
  grep -q __stack_chk_fail <<<"$symbols" || fail "$f is built without the stack protector"
done
symbols=$(readelf --dyn-syms -W "$root/usr/bin/tivanel")
grep -Eq '__[a-z0-9_]+_chk\b' <<<"$symbols" || fail "tivanel uses no checked libc calls"

# No program may know where it was built.
for f in "$root"/usr/bin/* "$root"/usr/lib/tivanel/*; do
  if grep -qF "$build" "$f"; then fail "$f names the build folder $build"; fi
done

# Hide the build folder from the unpacked programs' sight altogether.
export PATH="$root/usr/bin:/usr/bin:/bin"
cd "$root"

tivanel-cli add 123 --at 2026-03-04T08:15 --notes "from the package" || fail "cli add"
list=$(tivanel-cli list) || fail "cli list"
grep -q "123" <<<"$list" || fail "cli list shows no 123: $list"
grep -q "from the package" <<<"$list" || fail "cli list shows no note: $list"

# The host loads only the plug-in in its lib folder: a library of that name beside it is ignored.
printf 'not a plug-in' >"$root/usr/bin/libTivanelWidget.so"
out="$root/widget.png"
tivanel-widget-host --render medium --now 2026-03-04T09:00:00 "$out" || fail "widget host"
[ "$(head -c 8 "$out" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || fail "widget PNG"

tivanel --self-test || fail "self-test"
echo "package ok: $deb"
