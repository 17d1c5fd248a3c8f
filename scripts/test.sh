#!/usr/bin/env bash
# Installs what is needed, builds, runs every test, then builds the Debian package and checks it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
ctest --preset default --parallel 2
scripts/check-package.sh
