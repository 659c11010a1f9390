#!/bin/sh
# Runs a journey in a fresh data folder into which the test bundles are installed by hand, each as a mod of
# its own: <root>/<id>/<name>/<name>.zavlevel, with a preview, beside a mod of every other kind.
set -e
build=$1
journey=$2
baked=${3:-$build/baked}  # A sanitized build reads the content that another build baked.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
root="$data/mod_service/3721/mods"
id=101
for bundle in "$build"/bundles/*.zavlevel; do
  name=$(basename "$bundle" .zavlevel)
  # Ridgeback came from the service long ago, as its first mod: the service has a newer file of it now.
  this=$id
  [ "$name" = Ridgeback ] && this=1001
  mkdir -p "$root/$this/$name"
  cp "$bundle" "$root/$this/$name/"
  cp "$baked/UI/Levels/Dovrel.jpg" "$root/$this/$name/preview.jpg"
  id=$((id + 1))
done
printf '{"id": 1001, "date_updated": 1, "file_name": "ridgeback_old.zip", "file_version": "0.1"}' \
  > "$root/1001/version.json"
# And one mod of each other kind, as a player would unpack them.
cp -r "$(dirname "$0")"/installed/* "$root/"
# An older version of the game kept mods in the folder Mods; one of them is installed in both places.
case "$journey" in
*legacy*)
  mkdir -p "$data/Mods/301/Old Suit" "$data/Mods/201/Lime Suit"
  cp "$(dirname "$0")/installed/201/Lime Suit/gear_suit.png" "$data/Mods/301/Old Suit/"
  cp "$(dirname "$0")/installed/201/Lime Suit/gear_suit.png" "$data/Mods/201/Lime Suit/old_copy.png"
  ;;
esac
"$build/zav-drive" --data "$data" "$journey"
