#!/bin/sh
# Starts the game on the desktop; without a display, on a virtual one (Xvfb).
set -e
exe="$1"
if [ -n "$DISPLAY" ] || [ -n "$WAYLAND_DISPLAY" ]; then
    exec "$exe"
fi
echo "No display found: starting the game on a virtual X display (Xvfb)."
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$exe"
