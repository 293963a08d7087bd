#!/usr/bin/env bash
# Keeps the lower folders layers: platform/ includes nothing of ours but
# platform/, base/ also platform/, draw/ also base/. An include whose first
# path part is another folder of the tree, or that climbs with "..", fails.
#   schichten_pruefen.sh WURZEL        checks the tree at WURZEL
#   schichten_pruefen.sh --selbsttest  checks that a breach is found
set -u

erlaubt() {
    case "$1" in
        platform) echo "platform" ;;
        base) echo "platform base" ;;
        draw) echo "platform base draw" ;;
    esac
}

# Prints every breach as "file:line: include"; fails when there is one.
pruefe() {
    local wurzel="$1" ordner verstoesse=0 ordnerListe
    ordnerListe="$(cd "$wurzel" && find . -mindepth 1 -maxdepth 1 -type d -printf '%f ')"
    for ordner in platform base draw; do
        [ -d "$wurzel/$ordner" ] || continue
        grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' \
            '^[[:space:]]*#[[:space:]]*include' "$wurzel/$ordner" |
            awk -v ordner="$ordner" -v erlaubt=" $(erlaubt "$ordner") " -v alle=" $ordnerListe " \
                -v wurzel="$wurzel/" '
                {
                    if (!match($0, /include[[:space:]]*[<"][^>"]*[>"]/)) next
                    pfad = substr($0, RSTART, RLENGTH)
                    sub(/^include[[:space:]]*[<"]/, "", pfad)
                    sub(/[>"]$/, "", pfad)
                    erster = pfad
                    sub(/\/.*/, "", erster)
                    fremd = erster != pfad && index(alle, " " erster " ") && !index(erlaubt, " " erster " ")
                    if (index(pfad, "..") || fremd) {
                        split($0, teil, ":")
                        datei = teil[1]
                        if (index(datei, wurzel) == 1) datei = substr(datei, length(wurzel) + 1)
                        printf "%s:%s: %s/ includes \"%s\"\n", datei, teil[2], ordner, pfad > "/dev/stderr"
                        gefunden = 1
                    }
                }
                END { exit gefunden }' || verstoesse=1
    done
    [ "$verstoesse" -eq 0 ]
}

selbsttest() {
    local tmp
    tmp="$(mktemp -d)" || return 1
    trap 'rm -rf "$tmp"' RETURN
    mkdir -p "$tmp"/{platform,base,draw,ui}
    printf '#include <vector>\n#include "platform/A.h"\n' >"$tmp/platform/A.cpp"
    printf '#include "platform/A.h"\n#include "base/B.h"\n' >"$tmp/base/B.cpp"
    printf '#include "base/B.h"\n#include "draw/C.h"\n#include "C2.h"\n' >"$tmp/draw/C.cpp"
    pruefe "$tmp" 2>/dev/null || { echo "a clean tree was rejected" >&2; return 1; }
    local fall
    for fall in 'platform/X.cpp:#include "base/B.h"' 'base/X.h:#include <draw/C.h>' \
                'draw/X.cpp:  #  include "ui/D.h"' 'draw/X.cpp:#include "../ui/D.h"'; do
        printf '%s\n' "${fall#*:}" >"$tmp/${fall%%:*}"
        if pruefe "$tmp" 2>/dev/null; then
            echo "breach not found: $fall" >&2
            return 1
        fi
        rm -f "$tmp/${fall%%:*}"
    done
}

if [ "${1:-}" = "--selbsttest" ]; then
    selbsttest
else
    pruefe "${1:?tree root}"
fi
