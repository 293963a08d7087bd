#!/bin/sh
# Records the stored-record goldens anew with the build in $1 (default
# build) and packs them into tests/game/golden.tar.xz.
set -e
bau=$(cd "${1:-build}" && pwd)
quelle=$(cd "$(dirname "$0")/.." && pwd)
ordner=$(mktemp -d)
lauf=$(mktemp -d)
(cd "$lauf" && TAMERIX_GOLDEN_NEU=1 TAMERIX_GOLDEN_NEU_IN="$ordner" ALSOFT_DRIVERS=null \
    "$bau/tests/game/test_game_golden")
(cd "$ordner" && LC_ALL=C tar --sort=name --owner=0 --group=0 --numeric-owner --mtime=@0 -cJf \
    "$quelle/tests/game/golden.tar.xz" .)
rm -rf "$ordner" "$lauf"
