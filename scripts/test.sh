#!/usr/bin/env bash
# Installs what is needed, builds, runs every test (the Windows file layer's case table under
# Wine too), then builds the Debian package and checks it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
ctest --preset default --parallel 2
# The platform file layer for Windows: cross-compiled with MinGW-w64, its case table run under Wine.
cmake --preset windows-cross
cmake --build --preset windows-cross
ctest --preset windows-cross
scripts/check-package.sh
