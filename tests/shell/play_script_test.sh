#!/usr/bin/env bash
# ./play answers --help and --version as the game does, on a fresh checkout, with nothing to build with.
# Usage: play_script_test.sh CHECKOUT GAME
set -euo pipefail
checkout=$1 game=$2
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
mkdir -p "$fresh/cmake" "$fresh/tools"
cp "$checkout/play" "$checkout/CMakeLists.txt" "$checkout/packages.txt" "$fresh/"
cp "$checkout/cmake/prepare.sh" "$fresh/cmake/"
# Anything that would install or build fails loudly.
for tool in cmake apt-get sudo dpkg-query; do
  printf '#!/bin/sh\necho "%s was run" >&2\nexit 1\n' "$tool" >"$fresh/tools/$tool"
  chmod +x "$fresh/tools/$tool"
done
export PATH="$fresh/tools:$PATH"

diff <("$fresh/play" --help) <("$game" --help)
diff <("$fresh/play" --size 800x600 --version) <("$game" --version)
