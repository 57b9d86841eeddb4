#!/usr/bin/env bash
# A private Wine inside a private desktop, for what drives the Windows programs from
# the shell (tools/wine-startup.sh): tests/harness/wine_session.py, which says what it
# sets up and keeps in STATE_DIR.
#
#   wine-session.sh STATE_DIR COMMAND [ARGS...]
#
# Exits 77 (skipped) when Wine or the locale sources are missing, else with COMMAND's
# status.
exec /usr/bin/python3 "$(dirname "$0")/../harness/wine_session.py" "$@"
