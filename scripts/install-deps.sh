#!/bin/sh
# Installs the Debian packages the game needs to build, run and test.
# One list, one place: add a package here with the reason beside it.
#
#   scripts/install-deps.sh              the list below
#   scripts/install-deps.sh PACKAGE...   those packages instead (the check scripts' own tools)
set -e

PACKAGES="
build-essential
cmake
ninja-build
pkg-config
qt6-base-dev
qt6-translations-l10n
libfreetype-dev
libfontconfig-dev
libstb-dev
fonts-ipafont-gothic
libgtest-dev
libgmock-dev
libbenchmark-dev
xvfb
xauth
clang
libclang-rt-14-dev
llvm
"
# ninja-build             the build tool CMake drives
# qt6-base-dev            the window toolkit (Widgets) behind src/qt
# qt6-translations-l10n   qtbase_ja.qm, so standard buttons read はい/いいえ
# libfreetype-dev         glyph rendering for text drawn on pictures
# libfontconfig-dev       finding the Japanese faces the game asks for
# libstb-dev              stb_image: built-in and debug pictures
# fonts-ipafont-gothic    IPAGothic / IPAPGothic, the faces the game's fonts map to
# libgtest-dev, libgmock-dev, libbenchmark-dev   tests and benchmarks
# xvfb, xauth             `make run` on a machine without a display, and screenshots
# clang                   `make fuzz`: the fuzz targets are built with clang for libFuzzer
# libclang-rt-14-dev      libFuzzer and clang's sanitizer runtimes
# llvm                    llvm-symbolizer: source lines in the fuzz targets' reports

[ $# -gt 0 ] && PACKAGES="$*"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
else
    SUDO="sudo"
fi

echo "Installing:$missing"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
