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
# A display whose number another server still answers on (one that lost its lock file) would
# turn this run's clients away: the server is taken only once a client of ours got through.
unset XAUTHORITY WAYLAND_DISPLAY || true
for attempt in 1 2 3 4 5; do
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    server=$!
    for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
    [[ -s $work/display ]] || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$(tr -dc 0-9 <"$work/display")"
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    echo "xvfb.sh: the X server on $DISPLAY takes no client (attempt $attempt)" >&2
    { kill "$server" && wait "$server"; } 2>/dev/null || true
    server=
    [[ $attempt == 5 ]] && exit 1
done
status=0
"$@" || status=$?
exit "$status"
