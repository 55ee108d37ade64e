#!/bin/sh
# Pelmora installed as a desktop program: `cmake --install` into a temporary prefix puts the
# programs in bin/ and the cascade and stamps in share/pelmora/, the programs find their data
# there and again after the prefix is moved; the menu entry and AppStream metadata pass their
# validators, speak English, Japanese and the window's other languages, and the entry claims no
# file type; the icons have the sizes their folders name; the user's guide in both languages and
# README are in share/doc/pelmora; the files only a Debian package wants are left out. Then the
# Debian package: its declared dependencies and its files, the Debian-only ones included, unpacked
# into a folder of its own, where the tool still finds the cascade; its licences stated; its
# programs hardened and stripped; the same package again from a second run; and lintian, which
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

debian_only="share/doc/pelmora/copyright share/doc/pelmora/changelog.Debian.gz
             share/lintian/overrides/pelmora"

# check_tree ROOT [debian]: the installed files under ROOT, and the programs answering from there;
# the Debian-only files there with "debian", and not there without.
check_tree() {
  root=$1
  for file in bin/pelmora bin/pelmora-detect share/pelmora/haarcascade_frontalface_default.xml \
              share/pelmora/haarcascade_frontalface_alt2.xml \
              "share/pelmora/stamps/ねこみみ.png" share/applications/$app_id.desktop \
              share/metainfo/$app_id.metainfo.xml share/icons/hicolor/scalable/apps/pelmora.svg \
              share/man/man1/pelmora.1.gz share/man/man1/pelmora-detect.1.gz \
              share/man/ja/man1/pelmora.1.gz share/man/ja/man1/pelmora-detect.1.gz; do
    [ -f "$root/$file" ] || fail "$root: $file missing"
  done
  # The user's guide in both languages, as pages the browser shows offline with their pictures,
  # and README.
  for language in en ja; do
    page=$root/share/doc/pelmora/user-guide.$language.html
    grep -q "<html lang=\"$language\">" "$page" 2>/dev/null || fail "$root: no user's guide in $language"
    grep -q '<h2 id=' "$page" 2>/dev/null || fail "$root: the $language guide has no sections"
    for picture in $(sed -n 's/.*<img src="\([^"]*\)".*/\1/p' "$page" 2>/dev/null); do
      [ -f "$root/share/doc/pelmora/$picture" ] || fail "$root: the $language guide's $picture missing"
    done
  done
  grep -q 'F1' "$root/share/doc/pelmora/user-guide.en.html" 2>/dev/null || fail "$root: the guide names no keys"
  grep -q 'Ctrl+Shift+R' "$root/share/doc/pelmora/user-guide.ja.html" 2>/dev/null ||
    fail "$root: the Japanese guide names no keys"
  [ -f "$root/share/doc/pelmora/README.md" ] || fail "$root: README missing"
  for file in $debian_only; do
    if [ "${2:-}" = debian ]; then
      [ -f "$root/$file" ] || fail "$root: $file missing from the package"
    else
      [ -e "$root/$file" ] && fail "$root: the Debian-only $file is installed"
    fi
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
# Its one remark may be the hint that it is in more than one main category: the booth takes photos
# and records clips, so it is meant to be in the menus of both graphics and sound and video.
grep -v 'contains more than one main category' "$work/desktop.log" > "$work/desktop-remarks.log"
[ -s "$work/desktop-remarks.log" ] && { cat "$work/desktop-remarks.log"; fail "desktop-file-validate has remarks"; }
appstreamcli validate --no-net --strict "$work/prefix/share/metainfo/$app_id.metainfo.xml" > "$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log"; fail "appstreamcli validate"; }
# The entry takes any number of files, claims no file type, and announces the window it starts;
# its texts are in English and in the window's other languages.
desktop=$work/prefix/share/applications/$app_id.desktop
for line in "Exec=pelmora %F" "StartupNotify=true" "StartupWMClass=Pelmora" "Keywords=webcam;" \
            "Categories=AudioVideo;Video;Recorder;Graphics;Photography;"; do
  grep -qx "$line.*" "$desktop" || fail "the menu entry has no line $line"
done
# The name is Pelmora in every language, so it has no Japanese line repeating it.
grep -qx "Name=Pelmora" "$desktop" || fail "the menu entry's name is not Pelmora"
grep -q '^Name\[' "$desktop" && fail "the menu entry repeats its name: $(grep '^Name\[' "$desktop")"
for key in GenericName Comment Keywords; do
  grep -q "^$key=[ -~]*$" "$desktop" || fail "the menu entry has no English $key"
  for language in ja zh_CN ko de fr es; do
    grep -q "^$key\[$language\]=." "$desktop" || fail "the menu entry has no $key in $language"
  done
done
grep -q '^MimeType=' "$desktop" && fail "the menu entry claims file types: $(grep '^MimeType=' "$desktop")"
metainfo=$work/prefix/share/metainfo/$app_id.metainfo.xml
grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "the metadata does not state the MIT licence"
grep -q '<url type="help">https://' "$metainfo" || fail "the metadata names no help page"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata has no release entry for $version"
for language in ja en zh_CN ko de fr es; do
  grep -q "<lang[^>]*>$language</lang>" "$metainfo" ||
    fail "the metadata does not declare the user interface in $language"
done
# Each description has a paragraph in each of the window's languages for every English one, and
# each summary and caption one in each: software centres drop a language whose description is not
# whole.
python3 - "$metainfo" <<'PYTHON' || fail "the metadata's texts are not whole in every language"
import sys
import xml.etree.ElementTree as tree
LANG = "{http://www.w3.org/XML/1998/namespace}lang"
LANGUAGES = {"en", "ja", "zh_CN", "ko", "de", "fr", "es"}
root = tree.parse(sys.argv[1]).getroot()
for description in root.iter("description"):
    languages = [p.get(LANG, "en") for p in description]
    if set(languages) != LANGUAGES or any(
            languages.count(language) != languages.count("en") for language in LANGUAGES):
        sys.exit("description paragraphs: %s" % languages)
for parent in [root] + list(root.iter("screenshot")):
    for element in ("summary", "caption"):
        found = sorted(e.get(LANG, "en") for e in parent.findall(element))
        if found and found != sorted(LANGUAGES):
            sys.exit("%s: %s" % (element, found))
PYTHON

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
  [ "$(dpkg-deb -f "$deb" Recommends)" = "gstreamer1.0-libav, xdg-utils, qt6-wayland" ] ||
    fail "package does not recommend gstreamer1.0-libav, xdg-utils and qt6-wayland: $(dpkg-deb -f "$deb" Recommends)"
  [ "$(dpkg-deb -f "$deb" Suggests)" = "pipewire-pulse | pulseaudio" ] ||
    fail "package does not suggest a sound server for the clips' sound: $(dpkg-deb -f "$deb" Suggests)"
  dpkg-deb -f "$deb" Description | grep -q 'Japanese, English, Simplified Chinese,' ||
    fail "the package's description does not say the window speaks other languages too"
  # The package's version is the newest entry of its changelog.
  dpkg-deb -x "$deb" "$work/unpacked"
  check_tree "$work/unpacked/usr" debian
  # The cascade's licence in the copyright file is the one in the cascade's own header.
  copyright=$work/unpacked/usr/share/doc/pelmora/copyright
  awk 'BEGIN { RS = "" } /^License: OpenCV-Intel\n/' "$copyright" | sed '1d; s/^ //; s/^\.$//; s/ *$//' |
    grep -v '^$' > "$work/cascade-licence"
  sed -n '/IMPORTANT: READ BEFORE/,/-->/p' "$work/unpacked/usr/share/pelmora/haarcascade_frontalface_default.xml" |
    sed '$d; s/ *$//' | grep -v '^$' > "$work/cascade-header"
  [ -s "$work/cascade-header" ] && cmp -s "$work/cascade-licence" "$work/cascade-header" ||
    fail "the copyright file's licence of the cascade is not the cascade's own"
  grep -q '^Files: stamps/\*.png resources/pelmora.png' "$copyright" || fail "no copyright stanza for the stamps and icon"
  # Beside the guide and README, the licence of the program itself.
  grep -q 'Permission is hereby granted, free of charge' "$copyright" || fail "the copyright file holds no MIT licence text"

  # The software centres' catalogue, composed from the package as a distribution's does, keeps
  # the description in each of the window's languages (it drops a language whose description is
  # not whole).
  appstreamcli compose --origin pelmora --result-root="$work/catalog" "$work/unpacked" > "$work/compose.log" 2>&1 ||
    { cat "$work/compose.log"; fail "appstreamcli compose"; }
  zcat "$work/catalog/usr/share/swcatalog/xml/pelmora.xml.gz" > "$work/catalog.xml" 2>/dev/null
  for language in ja zh_CN ko de fr es; do
    grep -q "<description xml:lang=\"$language\">" "$work/catalog.xml" ||
      fail "the composed catalogue has no description in $language"
  done

  # A desktop with only the package installed, its menu entries indexed as the package's trigger
  # does: no file type opens with Pelmora by default (a MimeType in the entry would make it the
  # default wherever none is set).
  mkdir -p "$work/xdg/home" "$work/xdg/config" "$work/xdg/config-dirs"
  update-desktop-database "$work/unpacked/usr/share/applications" || fail "update-desktop-database"
  for type in image/jpeg image/png video/mp4 video/webm; do
    default=$(PATH=$work/unpacked/usr/bin:$PATH XDG_DATA_HOME=$work/xdg/home \
              XDG_DATA_DIRS=$work/unpacked/usr/share XDG_CONFIG_HOME=$work/xdg/config \
              XDG_CONFIG_DIRS=$work/xdg/config-dirs gio mime "$type" 2>&1)
    case "$default" in *"$app_id"*) fail "gio mime $type answers Pelmora: $(echo "$default" | head -n 1)" ;; esac
  done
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
    readelf -SW "$file" | grep -q ' \.comment ' && fail "$program keeps its .comment section"
  done

  # Compressed with xz, and the same sources make the same package: a second run, by a builder
  # whose umask lets the group write, gives the very same bytes; no folder or file in it is
  # writable by others than root; unless SOURCE_DATE_EPOCH says otherwise, no file in it is dated
  # after the changelog's newest entry.
  ar t "$deb" | grep -qx 'data.tar.xz' || fail "the package's data is not compressed with xz: $(ar t "$deb" | tr '\n' ' ')"
  sleep 1
  (umask 002 && cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/again" > "$work/cpack-again.log" 2>&1) ||
    { cat "$work/cpack-again.log"; fail "cpack -G DEB, the second time"; }
  cmp -s "$deb" "$work/again/$(basename "$deb")" ||
    fail "a second cpack run, under umask 002, makes another package"
  writable=$(dpkg-deb --fsys-tarfile "$work/again/$(basename "$deb")" | tar -tv | awk '$1 ~ /^.....w|^........w/ { print $1, $6 }')
  [ -z "$writable" ] || fail "the package built under umask 002 has entries others may write:
$writable"
  # Nor is a build's or a checkout's time in the program: rcc would hold each resource's
  # modification time (in milliseconds, big-endian) beside it, the catalogue's being the time it
  # was made, so that two builds would differ.
  python3 - "$work/unpacked/usr/bin/pelmora" "$build/app/i18n/pelmora_en.qm" \
    "$(dirname "$0")/../../resources/aqua_light_slate.qss" "$(dirname "$0")/../../resources/pelmora.png" <<'PYTHON' ||
import os, struct, sys
program = open(sys.argv[1], "rb").read()
dated = [f for f in sys.argv[2:] if struct.pack(">Q", os.stat(f).st_mtime_ns // 1000000) in program]
sys.exit("the program holds the modification time of %s" % ", ".join(dated) if dated else 0)
PYTHON
    fail "the program depends on when its resources were made"
  release=$(date -u -d "$(zcat "$work/unpacked/usr/share/doc/pelmora/changelog.Debian.gz" | sed -n 's/^ -- .*>  //p' | head -n 1)" +%s)
  newer=$(dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time | awk '{ print $4 "T" $5 "Z" }' | sort -u |
          while read -r stamp; do [ "$(date -u -d "$stamp" +%s)" -gt "$release" ] && echo "$stamp"; done)
  [ -z "$newer" ] || [ -n "${SOURCE_DATE_EPOCH:-}" ] || fail "the package has files dated after the release: $newer"

  # lintian: no errors; warnings and notes are shown.
  lintian --display-info "$deb" > "$work/lintian.log" 2>&1
  grep -v '^N: ' "$work/lintian.log" | grep -v '^$'
  grep -q '^E: ' "$work/lintian.log" && fail "lintian found errors"
fi

[ $failures -eq 0 ] && echo "install, relocation and package checks passed"
exit $failures
