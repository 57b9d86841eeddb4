#!/usr/bin/env bash
# Installs what is missing, builds, and starts the voice drill.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh run
tools/build.sh
exec build/bin/pimo
