#!/usr/bin/env bash
# Installs what is missing, builds, lays out the data folder and starts a game
# in it (build/daten). Switches ("/...") go to the program, before or after
# its name; when nothing changed since the last start, it starts at once.
#   ./run.sh [kinder|bahn|bahntest|klavier|lieder] [/VollBild] [/FilmAb=N] [/LvlName=NAME] [/Sprache=de|en|fr]
set -euo pipefail
cd "$(dirname "$0")"
source tools/einrichten.sh

tamerix_start_argumente "$@" || exit 2

if tamerix_stempel_aktuell build "$tamerix_programm"; then
    echo "Nothing changed since the last start: starting $tamerix_programm."
else
    # Made before the build: a file changed meanwhile is newer than it.
    mkdir -p build
    touch build/.start-stempel.neu
    tamerix_pakete_installieren
    # The programs and the data folder's generators; test.sh builds the rest.
    tamerix_zum_spielen_bauen build
    tamerix_daten_anlegen build/daten build
    if [ ! -x "build/$tamerix_programm" ]; then
        echo "The build did not produce 'build/$tamerix_programm'." >&2
        exit 1
    fi
    mv -f build/.start-stempel.neu build/.start-stempel
fi

tamerix_ton_waehlen
cd build/daten
exec "../$tamerix_programm" "${tamerix_schalter[@]}"
