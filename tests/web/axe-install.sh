#!/usr/bin/env bash
# Installs axe-core, the accessibility checker the browser tests inject into the pages,
# with npm into DIR/node_modules. Exits 77 when npm is missing.
#
#   tests/web/axe-install.sh DIR
set -euo pipefail
dir=$1
if ! command -v npm >/dev/null; then
  echo "SKIP: npm is not installed (apt-get install npm): axe-core cannot be installed" >&2
  exit 77
fi
mkdir -p "$dir"
if [ -f "$dir/node_modules/axe-core/axe.min.js" ]; then exit 0; fi
npm install --no-audit --no-fund --prefix "$dir" axe-core@4.14.1
