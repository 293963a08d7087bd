#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
#   ./test.sh              normal build (build/)
#   ./test.sh --sanitize   with AddressSanitizer and UndefinedBehaviorSanitizer (build-san/)
set -euo pipefail
cd "$(dirname "$0")"
source tools/einrichten.sh

dir=build
opts=(-DTAMERIX_WERROR=ON)
if [ "${1:-}" = "--sanitize" ]; then
    dir=build-san
    opts+=(-DTAMERIX_SANITIZE=ON)
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi

tamerix_pakete_installieren
tamerix_locale_anlegen
tamerix_bauen "$dir" "${opts[@]}"
tamerix_daten_anlegen build/daten "$dir"
# Tests that open a window get a virtual screen; sound goes nowhere.
export ALSOFT_DRIVERS=null
# -noreset: an X server that resets whenever its last client leaves refuses
# the connections tried meanwhile, and SFML aborts on a refused display.
xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)"
