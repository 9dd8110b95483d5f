#!/usr/bin/env bash
# Runs a Windows test executable under Wine on an X screen of its own (Xvfb), so that tests
# of two Wine prefixes can run at the same time without sharing the mouse. The screen's number
# is searched from QUORVANE_FIRST_DISPLAY up. The test keeps the working directory it was given.
Here=$PWD
source "$(dirname "$0")/common.sh"
cd "$Here" || exit 1
exec xvfb-run "${XVFB_ARGS[@]}" -n "${QUORVANE_FIRST_DISPLAY:-100}" "$QUORVANE_ROOT/scripts/wine-exec.sh" "$@"
