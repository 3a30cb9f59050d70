#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# xvfb.sh WxHxD COMMAND...: runs COMMAND on a virtual X server of its own, with one screen of
# that size. Xvfb picks a free display number itself (-displayfd), so servers started at the
# same moment, by this build's tests or anyone else's, never share one (xvfb-run -a's may).
set -euo pipefail
screen=$1
shift
work=$(mktemp -d)
server=
cleanup() {
    [[ -n $server ]] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
# -noreset: a bare X server resets whenever its last client leaves, and a client connecting in
# that moment may be turned away (seen on a loaded machine as "could not connect to display").
# The program keeps its first look at the screen connected until the toolkit has connected;
# the tests' servers do not reset at all.
unset XAUTHORITY WAYLAND_DISPLAY || true
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
server=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(tr -dc 0-9 <"$work/display")"
status=0
"$@" || status=$?
exit "$status"
