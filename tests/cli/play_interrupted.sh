#!/usr/bin/env bash
# `zorvanka play` stopped by Ctrl+C while it waits for a command ends with status 130, as an
# interrupted program does, and not with 0 as if the player had typed quit.
set -u
zorvanka=$1
game=$2
dir=$(mktemp -d)
trap 'exec 3>&-; rm -rf "$dir"' EXIT
mkfifo "$dir/in"
ZORVANKA_DOCUMENTS=$dir/docs SDL_AUDIODRIVER=dummy "$zorvanka" play --game "$game" <"$dir/in" >"$dir/out" 2>&1 &
pid=$!
exec 3>"$dir/in"  # held open: play waits for the next line instead of reading the end
echo new >&3
# Wait for the prompt after "new": the game is on and play is reading again.
for _ in $(seq 200); do
  [ "$(grep -o '> ' "$dir/out" | wc -l)" -ge 2 ] && break
  sleep 0.05
done
sleep 0.2
kill -INT "$pid"
wait "$pid"
status=$?
if [ "$status" -ne 130 ]; then
  echo "zorvanka play ended with status $status after SIGINT, expected 130; its output:"
  cat "$dir/out"
  exit 1
fi
echo "status 130"
