# Shared set-up of run.sh and test.sh: installs what is missing, builds and
# lays out the data folder.
# Sourced, not run; expects the repo root as working directory.

# Debian packages the build, the tests and the game need.
# libgl1-mesa-dri: the software OpenGL driver that windows on the virtual screen need.
# libx11-dev: the end-to-end test finds, closes and photographs the program's windows.
TAMERIX_PAKETE=(cmake ninja-build g++ libgtest-dev locales libsfml-dev xvfb xauth fonts-liberation libgl1-mesa-dri libx11-dev)

tamerix_pakete_installieren() {
    local fehlend=()
    for p in "${TAMERIX_PAKETE[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
    done
    [ ${#fehlend[@]} -eq 0 ] && return 0
    echo "Installing: ${fehlend[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
}

# A German locale lets the tests check that numbers never follow the user's locale.
tamerix_locale_anlegen() {
    locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8 >/dev/null 2>&1 || echo "Note: no German locale; one test will be skipped."
}

# tamerix_bauen BUILD_DIR [cmake options...]
tamerix_bauen() {
    local dir="$1"
    shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$dir" --parallel "$(nproc)"
}

# tamerix_daten_anlegen [DATA_DIR] [BUILD_DIR]
# Lays out the data folder the programs run in (default build/daten): the two
# fonts from Debian's Liberation fonts (not kept in the repository), the
# language files from data/Txt, the built-in sprite pictures in ./Texturen,
# drawn by the picture generator of BUILD_DIR (default build), and the empty
# folders the game reads and writes. Saves already there are kept.
tamerix_daten_anlegen() {
    local ziel="${1:-build/daten}"
    local bau="${2:-build}"
    local schriften=/usr/share/fonts/truetype/liberation
    local maler="$bau/tools/bildmaler"
    mkdir -p "$ziel"/{Fonts,Txt,Save,Klang,Texturen,Ini,Lvl} "$ziel"/FilmUndBild/{HgBilder,VgBilder}
    cp -f "$schriften/LiberationSans-Regular.ttf" "$ziel/Fonts/arial.ttf"
    cp -f "$schriften/LiberationMono-Bold.ttf" "$ziel/Fonts/courbd.ttf"
    cp -f data/Txt/* "$ziel/Txt/"
    if [ ! -x "$maler" ]; then
        echo "No picture generator at $maler: build first." >&2
        return 1
    fi
    # The generator writes the pixel sheet last; a sheet newer than the
    # generator means the pictures are complete and current.
    if [ ! "$ziel/Texturen/\$Pixel1\$.png" -nt "$maler" ]; then
        "$maler" "$ziel/Texturen" || return 1
    fi
}
