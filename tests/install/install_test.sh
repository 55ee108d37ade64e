#!/bin/sh
# Pelmora installed as a desktop program: `cmake --install` into a temporary prefix puts the
# programs in bin/ and the cascade and stamps in share/pelmora/, the programs find their data
# there and again after the prefix is moved, and the menu entry and AppStream metadata pass
# their validators. Then the Debian package: its declared dependencies and its files, unpacked
# into a folder of its own, where the tool still finds the cascade.
# Usage: install_test.sh BUILD_DIR VERSION
set -u
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
app_id=io.github.pelmora.Pelmora
cascade_info='{"stages": 25, "weak_classifiers": 2913, "features": 2913, "width": 24, "height": 24}'

# check_tree ROOT: the installed files under ROOT, and the programs answering from there.
check_tree() {
  root=$1
  for file in bin/pelmora bin/pelmora-detect share/pelmora/haarcascade_frontalface_default.xml \
              "share/pelmora/stamps/ねこみみ.png" share/applications/$app_id.desktop \
              share/metainfo/$app_id.metainfo.xml share/icons/hicolor/256x256/apps/pelmora.png; do
    [ -f "$root/$file" ] || fail "$root: $file missing"
  done
  [ -e "$root/bin/stamps" ] && fail "$root: stamps beside the program"
  [ "$("$root/bin/pelmora-detect" --info 2>&1)" = "$cascade_info" ] || fail "$root: pelmora-detect finds no cascade"
  [ "$("$root/bin/pelmora" --version 2>&1)" = "pelmora $version" ] || fail "$root: pelmora --version"
}

cmake --install "$build" --prefix "$work/prefix" > "$work/install.log" 2>&1 || { cat "$work/install.log"; fail "cmake --install"; }
check_tree "$work/prefix"
desktop-file-validate "$work/prefix/share/applications/$app_id.desktop" > "$work/desktop.log" 2>&1 ||
  { cat "$work/desktop.log"; fail "desktop-file-validate"; }
[ -s "$work/desktop.log" ] && { cat "$work/desktop.log"; fail "desktop-file-validate has remarks"; }
appstreamcli validate --no-net --strict "$work/prefix/share/metainfo/$app_id.metainfo.xml" > "$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log"; fail "appstreamcli validate"; }

# A relocated install finds its data by the same relative path.
mv "$work/prefix" "$work/moved"
check_tree "$work/moved"

# The Debian package.
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" > "$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log"; fail "cpack -G DEB"; }
deb=$(ls "$work"/package/pelmora_*.deb 2>/dev/null | head -n 1)
if [ -z "$deb" ]; then
  fail "no package made"
else
  depends=$(dpkg-deb -f "$deb" Depends)
  for needed in libqt6widgets6 gstreamer1.0-plugins-good libpugixml1v5 libjpeg62-turbo \
                "fonts-ipafont-gothic | fonts-noto-cjk"; do
    case "$depends" in *"$needed"*) ;; *) fail "package does not depend on $needed: $depends" ;; esac
  done
  [ "$(dpkg-deb -f "$deb" Recommends)" = "gstreamer1.0-libav" ] || fail "package does not recommend gstreamer1.0-libav"
  dpkg-deb -x "$deb" "$work/unpacked"
  check_tree "$work/unpacked/usr"
fi

[ $failures -eq 0 ] && echo "install, relocation and package checks passed"
exit $failures
