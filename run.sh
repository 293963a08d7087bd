#!/usr/bin/env bash
# Installs what is missing, builds, lays out the data folder and starts a game
# in it (build/daten). Further arguments go to the program.
#   ./run.sh [kinder|bahn|bahntest|klavier|lieder] [/VollBild] [/FilmAb=N] [/LvlName=NAME] [/Sprache=de|en|fr]
set -euo pipefail
cd "$(dirname "$0")"
source tools/einrichten.sh

# Without a program name (nothing, or a switch first): the children's edition.
programm=kinder
if [ $# -gt 0 ] && [ "${1#/}" = "$1" ]; then
    programm="$1"
    shift
fi
case "$programm" in
    kinder|bahn|bahntest|klavier|lieder) ;;
    *) echo "Unknown program '$programm'. Choose one of: kinder bahn bahntest klavier lieder." >&2; exit 2 ;;
esac

tamerix_pakete_installieren
tamerix_bauen build
tamerix_daten_anlegen build/daten build

if [ ! -x "build/$programm" ]; then
    echo "The build did not produce 'build/$programm'." >&2
    exit 1
fi
cd build/daten
exec "../$programm" "$@"
