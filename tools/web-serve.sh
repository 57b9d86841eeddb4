#!/usr/bin/env bash
# Serves the site that tools/web-build.sh made, on the loopback only, and prints its
# address (the voice drill's page; the practice sheet's is pimox.html beside it).
#
#   tools/web-serve.sh [BUILD_DIR] [PORT]      (defaults build-web, 8018)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-web}
port=${2:-8018}
if [ ! -f "$dir/site/index.html" ]; then
  echo "web-serve: no site in $dir/site: run tools/web-build.sh ${1:-} first" >&2
  exit 1
fi
exec /usr/bin/python3 tools/web_serve.py "$dir/site" "$port"
