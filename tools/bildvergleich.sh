#!/bin/bash
# The drawing of two builds compared: the pictures of seven levels at frame
# 300 (fixed random ring, dialogs closed with Enter, nothing else pressed),
# each played afresh in the build's test driver on an X server of its own at
# 1280 x 1024, and the rule of tests/common/BildVergleich.h: the same, or
# differing only along anti-aliased edges.
#
#   tools/bildvergleich.sh aufnehmen BUILD FOLDER
#       writes BUILD's seven pictures as FOLDER/<level>.png
#   tools/bildvergleich.sh vergleiche BUILD A B [MAPS]
#       compares A's pictures with B's using BUILD's tool, per level
#       "identical" or the differing pixels and the largest difference;
#       maps of the differences into MAPS. Status 0 when all pass the rule.
#
# BUILD is a build folder configured with the tests; its target
# bildvergleich (tests/bild) must be built.
set -euo pipefail

fehler() { echo "bildvergleich.sh: $*" >&2; exit 2; }
[ $# -ge 3 ] || fehler "usage: $0 aufnehmen BUILD FOLDER | vergleiche BUILD A B [MAPS]"
art=$1
werkzeug=$(cd "$2" && pwd)/tests/bild/bildvergleich
[ -x "$werkzeug" ] || fehler "no $werkzeug: build the target bildvergleich"

case $art in
  aufnehmen)
    ordner=$3
    mkdir -p "$ordner"
    status=0
    # One process per level: each program's world wants a fresh one.
    for level in $("$werkzeug" liste); do
      ALSOFT_DRIVERS=null "$werkzeug" aufnehmen "$ordner" "$level" || status=1
    done
    exit $status
    ;;
  vergleiche)
    [ $# -ge 4 ] || fehler "usage: $0 vergleiche BUILD A B [MAPS]"
    exec "$werkzeug" vergleiche "${@:3}"
    ;;
  *)
    fehler "unknown mode $art"
    ;;
esac
