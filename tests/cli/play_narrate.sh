#!/usr/bin/env bash
# `zorvanka play --narrate` reads the game aloud through the sound device (SDL's disk driver writes
# the mix to a file), with sound effects off in the settings and nosound in about.dat; without
# --narrate the same game makes no sound at all. Lines given at once are heard to the end.
set -u
zorvanka=$1
fixture=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp -r "$fixture" "$dir/game"
echo nosound >>"$dir/game/game/about.dat"
mkdir -p "$dir/docs/Zorvanka" "$dir/config"
printf '\000\001\000\000\001' >"$dir/docs/Zorvanka/oxuclient.cfg"  # intro on, sound effects off

# Non-zero bytes of a raw mix file after its first buffer (4,096 bytes, always silent).
loud_bytes() { [ -f "$1" ] && tail -c +4097 "$1" | tr -d '\000' | wc -c || echo 0; }

run() {
  local mix=$1; shift
  printf 'new\ngo n\n' | ZORVANKA_DOCUMENTS=$dir/docs XDG_CONFIG_HOME=$dir/config SDL_AUDIODRIVER=disk \
    SDL_DISKAUDIOFILE=$mix SDL_DISKAUDIODELAY=1 timeout 60 "$zorvanka" play --game "$dir/game" "$@" >"$dir/out" 2>&1
}

run "$dir/narrated.raw" --narrate || { echo "play --narrate failed:"; cat "$dir/out"; exit 1; }
narrated=$(loud_bytes "$dir/narrated.raw")
# A room's name and text, the walk's status line: seconds of speech, a few hundred kilobytes.
if [ "$narrated" -lt 100000 ]; then
  echo "play --narrate left $narrated non-zero bytes of mix; its output:"
  cat "$dir/out"
  exit 1
fi
if grep -q '(no narration' "$dir/out"; then
  echo "play --narrate said why it could not read:"; cat "$dir/out"; exit 1
fi

run "$dir/quiet.raw" || { echo "play failed:"; cat "$dir/out"; exit 1; }
quiet=$(loud_bytes "$dir/quiet.raw")
if [ "$quiet" -ne 0 ]; then
  echo "play without --narrate and with sound off made $quiet non-zero bytes of mix"
  exit 1
fi
echo "narrated: $narrated non-zero bytes; without narration: $quiet"
