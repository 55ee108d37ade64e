#!/usr/bin/env bash
# Retakes every picture of the window in docs/, so that they follow each change of look:
#   docs/screenshot.png          the demo camera (a public-domain portrait), the shutter focused
#   docs/screenshot-en.png       the same window in English
#   docs/no-camera.png           the hint shown while no camera is listed (on a machine without one)
#   docs/webcam_screenshot.png   a virtual 1280 x 720 motion-JPEG webcam
#   docs/menu.png, docs/live.png, docs/fullscreen-countdown.png   the preview's options
#   docs/effects.png             the preview's menu with the picture effects' submenu
# Builds with the benchmarks (their camera program drives the virtual webcam) and runs everything on
# a virtual X server, with a home of its own so that no remembered choice or own stamp shows.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh -DPELMORA_BUILD_BENCH=ON
bin=${PELMORA_BUILD_DIR:-build}/bin
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
chmod 700 "$home"
export HOME=$home XDG_RUNTIME_DIR=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share
unset QT_QPA_PLATFORM LANG LC_MESSAGES LANGUAGE
# Japanese, as where no language is set; the English picture asks for its language.
export LC_ALL=C.UTF-8
on_display() { xvfb-run -a -s "-screen 0 1280x1024x24" "$@"; }

on_display "$bin/pelmora" --camera-file data/grace_hopper_512x512.jpg --screenshot docs/screenshot.png
if compgen -G "/dev/video*" >/dev/null; then
  echo "docs/no-camera.png kept: this machine has a camera, so the hint would not show"
else
  on_display "$bin/pelmora" --screenshot docs/no-camera.png
fi
on_display "$bin/pelmora_camera_bench" screenshot docs/webcam_screenshot.png
on_display "$bin/pelmora_camera_bench" docs docs
# Last, as the language asked for is remembered in the home made for this script.
on_display "$bin/pelmora" --language en --camera-file data/grace_hopper_512x512.jpg \
  --screenshot docs/screenshot-en.png
echo "pictures retaken in docs/"
