#!/bin/sh
# Pelmora installed as a desktop program: `cmake --install` into a temporary prefix puts the
# programs in bin/ and the cascade and stamps in share/pelmora/, the programs find their data
# there and again after the prefix is moved; the menu entry and AppStream metadata pass their
# validators; the icons have the sizes their folders name; the licences are stated. Then the
# Debian package: its declared dependencies and its files, unpacked into a folder of its own,
# where the tool still finds the cascade; its programs hardened and stripped; and lintian, which
# must find no error (its warnings are printed).
# Usage: install_test.sh BUILD_DIR VERSION [SANITIZER]
# (with a sanitizer, glibc's checked functions are left out: the sanitizer checks the same)
set -u
build=$1
version=$2
sanitizer=${3:-}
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
              share/metainfo/$app_id.metainfo.xml share/icons/hicolor/scalable/apps/pelmora.svg \
              share/man/man1/pelmora.1.gz share/man/man1/pelmora-detect.1.gz \
              share/doc/pelmora/copyright share/doc/pelmora/changelog.Debian.gz; do
    [ -f "$root/$file" ] || fail "$root: $file missing"
  done
  # Each PNG icon is as large as its folder says (the width and height of its header).
  for size in 16 24 32 48 64 128 256; do
    icon=$root/share/icons/hicolor/${size}x$size/apps/pelmora.png
    [ "$(od -An -tu4 --endian=big -j16 -N8 "$icon" 2>/dev/null | tr -s ' ')" = " $size $size" ] ||
      fail "$root: no $size x $size icon"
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
# The entry opens pictures and videos as the camera, and announces the window it starts.
for line in "Exec=pelmora %f" "StartupNotify=true" "StartupWMClass=Pelmora" "MimeType=image/png;image/jpeg;video/mp4;" \
            "Keywords=webcam;"; do
  grep -q "^$line" "$work/prefix/share/applications/$app_id.desktop" || fail "the menu entry has no line $line"
done
grep -q '<project_license>MIT</project_license>' "$work/prefix/share/metainfo/$app_id.metainfo.xml" ||
  fail "the metadata does not state the MIT licence"
grep -q "<release version=\"$version\"" "$work/prefix/share/metainfo/$app_id.metainfo.xml" ||
  fail "the metadata has no release entry for $version"
# The cascade's licence in the copyright file is the one in the cascade's own header.
copyright=$work/prefix/share/doc/pelmora/copyright
awk 'BEGIN { RS = "" } /^License: OpenCV-Intel\n/' "$copyright" | sed '1d; s/^ //; s/^\.$//; s/ *$//' |
  grep -v '^$' > "$work/cascade-licence"
sed -n '/IMPORTANT: READ BEFORE/,/-->/p' "$work/prefix/share/pelmora/haarcascade_frontalface_default.xml" |
  sed '$d; s/ *$//' | grep -v '^$' > "$work/cascade-header"
[ -s "$work/cascade-header" ] && cmp -s "$work/cascade-licence" "$work/cascade-header" ||
  fail "the copyright file's licence of the cascade is not the cascade's own"
grep -q '^Files: stamps/\*.png resources/pelmora.png' "$copyright" || fail "no copyright stanza for the stamps and icon"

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
  [ "$(dpkg-deb -f "$deb" Recommends)" = "gstreamer1.0-libav, xdg-utils" ] ||
    fail "package does not recommend gstreamer1.0-libav and xdg-utils: $(dpkg-deb -f "$deb" Recommends)"
  # The package's version is the newest entry of its changelog.
  dpkg-deb -x "$deb" "$work/unpacked"
  check_tree "$work/unpacked/usr"
  changelog_version=$(zcat "$work/unpacked/usr/share/doc/pelmora/changelog.Debian.gz" | head -n 1 | sed -n 's/^pelmora (\(.*\)).*/\1/p')
  [ "$(dpkg-deb -f "$deb" Version)" = "$changelog_version" ] || fail "package version $(dpkg-deb -f "$deb" Version), changelog $changelog_version"
  case "$changelog_version" in "$version"-*) ;; *) fail "changelog version $changelog_version is not for $version" ;; esac

  # Debian's hardening on both programs: position-independent, read-only relocations bound at
  # start, the stack protector and glibc's checked functions; and no symbol tables left.
  for program in pelmora pelmora-detect; do
    file=$work/unpacked/usr/bin/$program
    readelf -h "$file" | grep -q 'Type: *DYN' || fail "$program is not position-independent"
    readelf -lW "$file" | grep -q GNU_RELRO || fail "$program has no read-only relocations"
    readelf -dW "$file" | grep -q 'FLAGS.*BIND_NOW' || fail "$program does not bind at start"
    readelf --dyn-syms -W "$file" | grep -q '__stack_chk_fail' || fail "$program has no stack protector"
    [ -n "$sanitizer" ] || readelf --dyn-syms -W "$file" | grep -q '__[a-z]*_chk@' ||
      fail "$program uses no checked functions"
    readelf -SW "$file" | grep -q ' \.symtab ' && fail "$program is not stripped"
  done

  # lintian: no errors; warnings and notes are shown.
  lintian --display-info "$deb" > "$work/lintian.log" 2>&1
  grep -v '^N: ' "$work/lintian.log" | grep -v '^$'
  grep -q '^E: ' "$work/lintian.log" && fail "lintian found errors"
fi

[ $failures -eq 0 ] && echo "install, relocation and package checks passed"
exit $failures
