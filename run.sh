#!/usr/bin/env bash
# Installs what is missing, builds, lays out the data folder and starts a game.
#   ./run.sh [kinder|bahn|bahntest|klavier|lieder]
set -euo pipefail
cd "$(dirname "$0")"
source tools/einrichten.sh

programm="${1:-kinder}"
case "$programm" in
    kinder|bahn|bahntest|klavier|lieder) ;;
    *) echo "Unknown program '$programm'. Choose one of: kinder bahn bahntest klavier lieder." >&2; exit 2 ;;
esac

tamerix_pakete_installieren
tamerix_bauen build
tamerix_daten_anlegen build/daten

if [ ! -x "build/$programm" ]; then
    echo "No program exists yet: '$programm' is not built by this version of the game." >&2
    exit 1
fi
