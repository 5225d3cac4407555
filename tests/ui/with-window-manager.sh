#!/bin/sh
# Runs a window test on the X display that xvfb-run made, under a window
# manager, as on a desktop: windows are then mapped only when the manager
# has placed them.
twm >/dev/null 2>&1 &
wm=$!
sleep 0.5
QT_QPA_PLATFORM=xcb "$@"
rc=$?
kill "$wm" 2>/dev/null
exit "$rc"
