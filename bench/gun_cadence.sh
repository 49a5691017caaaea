#!/usr/bin/env bash
# Runs the gun-cadence benchmark on a screenless X server: a stage of the real game played by a
# perfect reader, with the figures printed at the end.
# Usage: bench/gun_cadence.sh BUILD_FOLDER
set -euo pipefail
build=$(cd "${1:-build/ci}" && pwd)
for number in $(seq 150 199); do
    [ -e "/tmp/.X$number-lock" ] || break
done
Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    xdpyinfo -display ":$number" >/dev/null 2>&1 && break
    sleep 0.1
done
DISPLAY=":$number" SDL_AUDIODRIVER=dummy "$build/gun_cadence_bench"
