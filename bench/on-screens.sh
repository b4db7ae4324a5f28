#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a benchmark on two private X servers with a window manager, at 640 x 480 and at
# 1920 x 1080, one after the other:
#   bench/on-screens.sh ./build/bench/bench_page_turns --runs 10
# The display numbers (default 90 and 91) can be chosen with BENCH_DISPLAYS="92 93".
# Without a session bus in the environment the benchmark runs inside one, as a learner's
# desktop session has (otherwise every start would launch a bus on demand first).
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 BENCHMARK [ARGUMENTS...]" >&2; exit 2; }
read -r -a displays <<<"${BENCH_DISPLAYS:-90 91}"
sizes=(640x480x24 1920x1080x24)
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT
for i in 0 1; do
  Xvfb ":${displays[$i]}" -screen 0 "${sizes[$i]}" -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
done
sleep 1
for i in 0 1; do
  DISPLAY=":${displays[$i]}" openbox >/dev/null 2>&1 &
  pids+=($!)
done
sleep 1
session=()
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || session=(dbus-run-session --)
for i in 0 1; do
  echo "== ${sizes[$i]%x24}"
  DISPLAY=":${displays[$i]}" "${session[@]}" "$@"
done
