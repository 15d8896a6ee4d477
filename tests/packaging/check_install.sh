#!/usr/bin/env bash
# The game as a package would lay it out: installed with DESTDIR and a prefix,
# then moved elsewhere, it still finds its pictures (a shot of the menu is the
# same as the build tree's); the desktop entry and the AppStream file pass the
# distribution's validators; the Debian package names its libraries and fonts
# and runs from where dpkg would unpack it.
#   check_install.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

replay="$work/replay.txt"
printf 'wait 500\nkey 1\nwait 500\nshot %s\nstate\n' '@SHOT@' >"$replay.in"
shot_of() {   # program, shot file
  sed "s|@SHOT@|$2|" "$replay.in" >"$replay"
  "$1" --headless --data-dir "$work/data-$(basename "$2")" --replay "$replay" >/dev/null
}

DESTDIR="$work/stage" cmake --install "$build" --prefix /opt/tarnhold >/dev/null
mv "$work/stage/opt/tarnhold" "$work/moved"
root="$work/moved"
for f in bin/tarnhold lib/tarnhold/tarnhold lib/tarnhold/Screen10.bmp lib/tarnhold/MainTop.bmp \
         share/applications/invalid.tarnhold.Tarnhold.desktop share/metainfo/invalid.tarnhold.Tarnhold.metainfo.xml \
         share/man/man6/tarnhold.6 share/icons/hicolor/32x32/apps/tarnhold.png; do
  [ -e "$root/$f" ] || fail "not installed: $f"
done
[ "$(readlink "$root/bin/tarnhold")" = ../lib/tarnhold/tarnhold ] || fail "bin/tarnhold is not a relative link"
shot_of "$build/bin/tarnhold" "$work/built.png"
shot_of "$root/bin/tarnhold" "$work/installed.png"
cmp -s "$work/built.png" "$work/installed.png" || fail "the moved installation draws another menu (pictures not found?)"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/share/applications/invalid.tarnhold.Tarnhold.desktop" || fail "desktop entry"
else echo "no desktop-file-validate: desktop entry not validated"; fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$root/share/metainfo/invalid.tarnhold.Tarnhold.metainfo.xml" >"$work/as.txt" ||
    { cat "$work/as.txt"; fail "metainfo"; }
else echo "no appstreamcli: metainfo not validated"; fi

if command -v dpkg-deb >/dev/null && command -v dpkg-shlibdeps >/dev/null; then
  (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >/dev/null)
  deb="$(ls "$work"/pkg/tarnhold_*.deb)"
  depends="$(dpkg-deb -f "$deb" Depends)"
  for d in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libfreetype6 libfontconfig1 libpng16-16 fonts-wine fonts-dejavu-extra; do
    [[ "$depends" == *"$d"* ]] || fail "the package does not depend on $d: $depends"
  done
  dpkg-deb -x "$deb" "$work/unpacked"
  shot_of "$work/unpacked/usr/bin/tarnhold" "$work/unpacked.png"
  cmp -s "$work/built.png" "$work/unpacked.png" || fail "the unpacked package draws another menu"
else echo "no dpkg-deb or dpkg-shlibdeps: the Debian package not built"; fi
echo "install checks passed"
