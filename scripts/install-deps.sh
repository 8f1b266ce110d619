#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Velmora need; does nothing when all are there.
set -euo pipefail

PACKAGES=(
  # build and tests
  cmake ninja-build g++ make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  # the dense solver and inverse: LAPACK (LAPACKE) and BLAS of OpenBLAS
  libopenblas-dev liblapacke-dev
  # locales of the user-interface languages (decimal comma), iconv for Windows-1252
  locales-all
  # Qt 6: widgets, printing, web engine, translations, designer forms
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-webengine-dev qt6-webengine-dev-tools qt6-svg-dev libgl-dev
  # Qt's own dialogs in the GUI languages
  qt6-translations-l10n
  # fonts that fix text metrics in tests
  fonts-liberation2 fonts-dejavu-core
  # Chinese glyphs of the Chinese user interface and report
  fonts-noto-cjk
  # tools used by the tests
  poppler-utils xauth python3-html5lib
  # programs no one here wrote that read back the DXF and VRML exports
  python3-ezdxf python3-vtk9
)

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

SUDO=()
[[ $(id -u) -eq 0 ]] || SUDO=(sudo)
echo "Installing: ${missing[*]}"
"${SUDO[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
