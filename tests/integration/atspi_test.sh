#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program with a real accessibility bus: a private session bus, the AT-SPI bus
# launcher on it, the toolkit's bridge always on, and a virtual X server.
# atspi_test.sh PROGRAM [ARGUMENTS...]; exit 77 (skipped) where a part is missing.
set -eu
launcher=/usr/libexec/at-spi-bus-launcher
for tool in dbus-run-session Xvfb /usr/bin/python3 "$launcher"; do
    command -v "$tool" >/dev/null 2>&1 || { echo "missing: $tool" >&2; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "missing: python3-pyatspi" >&2; exit 77; }
xserver="$(cd "$(dirname "$0")" && pwd)/xvfb.sh"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
# A runtime folder of this run's own: the launcher puts the accessibility bus's socket there
# (without one, in the shared ~/.cache/at-spi/bus, which the launcher of any other run removes
# when it ends, and the next client of this run finds no bus).
runtime="$(mktemp -d "${TMPDIR:-/tmp}/kelvana-atspi.XXXXXX")"
export XDG_RUNTIME_DIR="$runtime"
status=0
dbus-run-session -- sh -c '
    '"$launcher"' --launch-immediately &
    launcher=$!
    bash "'"$xserver"'" 1366x768x24 "$@"
    status=$?
    kill "$launcher" 2>/dev/null || true
    exit $status' sh "$@" || status=$?
rm -rf "$runtime"
exit "$status"
