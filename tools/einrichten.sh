# Shared set-up of run.sh and test.sh: installs what is missing, builds and
# lays out the data folder; reads run.sh's arguments and picks the sound
# driver. Sourced, not run; expects the repo root as working directory.

TAMERIX_PROGRAMME=(kinder bahn bahntest klavier lieder)

# tamerix_start_argumente ARG...
# Sets tamerix_programm (kinder when none is named) and the array
# tamerix_schalter: the arguments starting with "/", in their order, before
# or after the program name. An argument that is neither, or a second
# program name, is refused with the list of programs on standard error and
# return code 2.
tamerix_start_argumente() {
    tamerix_programm=""
    tamerix_schalter=()
    local a p bekannt
    for a in "$@"; do
        if [ "${a#/}" != "$a" ]; then
            tamerix_schalter+=("$a")
            continue
        fi
        bekannt=""
        for p in "${TAMERIX_PROGRAMME[@]}"; do
            [ "$a" = "$p" ] && bekannt=1
        done
        if [ -z "$bekannt" ] || [ -n "$tamerix_programm" ]; then
            if [ -n "$bekannt" ]; then
                echo "Only one program at a time: '$a' after '$tamerix_programm'." >&2
            else
                echo "Unknown argument '$a': neither a program nor a switch starting with '/'." >&2
            fi
            echo "Programs: ${TAMERIX_PROGRAMME[*]}" >&2
            return 2
        fi
        tamerix_programm="$a"
    done
    [ -n "$tamerix_programm" ] || tamerix_programm=kinder
    return 0
}

# tamerix_ton_waehlen [CARDS_FILE]
# On a machine that lists no sound card (default /proc/asound/cards) OpenAL
# would try ALSA and print its errors: the sound goes to OpenAL's null
# driver then. ALSOFT_DRIVERS set by the user is kept.
tamerix_ton_waehlen() {
    local karten="${1:-/proc/asound/cards}"
    [ -n "${ALSOFT_DRIVERS+gesetzt}" ] && return 0
    grep -qE '^ *[0-9]+ \[' "$karten" 2>/dev/null || export ALSOFT_DRIVERS=null
    return 0
}

# tamerix_stempel_aktuell BUILD_DIR PROGRAM
# True when the stamp of the last complete set-up (BUILD_DIR/.start-stempel)
# is newer than every file and folder of the repository outside the build
# folders (sources, CMake files, data/, tools/), and the program, the pixel
# sheet, the sound files and the fonts of BUILD_DIR/daten are there. A
# deleted file changes its folder, so it counts too.
tamerix_stempel_aktuell() {
    local bau="$1" programm="$2"
    local stempel="$bau/.start-stempel"
    [ -f "$stempel" ] && [ -x "$bau/$programm" ] && [ -f "$bau/daten/Texturen/\$Pixel1\$.png" ] &&
        [ -f "$bau/daten/Klang/_QKrach/SoundLaden1.ogg" ] && [ -f "$bau/daten/Fonts/arial.ttf" ] &&
        [ -f "$bau/daten/Fonts/courbd.ttf" ] || return 1
    [ -z "$(find . \( -path ./.git -o -path "./$bau" -o -path './build' -o -path './build-*' \) -prune -o \
        -newer "$stempel" -print -quit)" ]
}

# Debian packages the build, the tests and the game need.
# libgl1-mesa-dri: the software OpenGL driver that windows on the virtual screen need.
# libx11-dev: the end-to-end test finds, closes and photographs the program's windows.
# libxtst-dev: the input test presses keys and buttons on the virtual screen.
# libcurl4-openssl-dev: the high-score client's HTTP posts.
TAMERIX_PAKETE=(cmake ninja-build g++ libgtest-dev locales libsfml-dev xvfb xauth fonts-liberation libgl1-mesa-dri libx11-dev libxtst-dev libcurl4-openssl-dev clang-tools)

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

# tamerix_konfigurieren BUILD_DIR [cmake options...]
tamerix_konfigurieren() {
    local dir="$1"
    shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
}

# tamerix_bauen BUILD_DIR [cmake options...]
# Configures BUILD_DIR and builds every target, the tests included.
tamerix_bauen() {
    tamerix_konfigurieren "$@" && cmake --build "$1" --parallel "$(nproc)"
}

# tamerix_zum_spielen_bauen BUILD_DIR [cmake options...]
# Configures BUILD_DIR and builds only the target "spielen": the programs
# and the generators the data folder is made with.
tamerix_zum_spielen_bauen() {
    tamerix_konfigurieren "$@" && cmake --build "$1" --parallel "$(nproc)" --target spielen
}

# tamerix_daten_anlegen [DATA_DIR] [BUILD_DIR]
# Lays out the data folder the programs run in (default build/daten): the two
# fonts from Debian's Liberation fonts (not kept in the repository), the
# language files from data/Txt, the type definition files from data/Ini (its
# high-score settings only where none are yet), the
# built-in sprite pictures in ./Texturen (with the editor pictures' info
# texts from data/Texturen/_DiaBilder_), the mouse cursors (".cur") in the
# folder itself, the level-end pictures in ./FilmUndBild/VgBilder and the
# level backgrounds in ./FilmUndBild/HgBilder, all
# drawn by the picture generator of BUILD_DIR (default build), the effects,
# music and note samples in ./Klang made by its sound generator, and the
# empty folders the game reads and writes. Saves already there are kept.
tamerix_daten_anlegen() {
    local ziel="${1:-build/daten}"
    local bau="${2:-build}"
    local schriften=/usr/share/fonts/truetype/liberation
    local maler="$bau/tools/bildmaler"
    local klang="$bau/tools/klangmaler"
    mkdir -p "$ziel"/{Fonts,Txt,Save,Klang,Texturen,Ini,Lvl} "$ziel"/FilmUndBild/{HgBilder,VgBilder}
    cp -f "$schriften/LiberationSans-Regular.ttf" "$ziel/Fonts/arial.ttf"
    cp -f "$schriften/LiberationMono-Bold.ttf" "$ziel/Fonts/courbd.ttf"
    cp -f data/Txt/* "$ziel/Txt/"
    # The high-score settings are the player's: laid out empty once, kept after.
    local ini
    for ini in data/Ini/*; do
        if [ "${ini##*/}" = "HighScore.ini" ]; then
            [ -e "$ziel/Ini/HighScore.ini" ] || cp "$ini" "$ziel/Ini/"
        else
            cp -f "$ini" "$ziel/Ini/"
        fi
    done
    if [ ! -x "$maler" ]; then
        echo "No picture generator at $maler: build first." >&2
        return 1
    fi
    if [ ! -x "$klang" ]; then
        echo "No sound generator at $klang: build first." >&2
        return 1
    fi
    # The generator writes the pixel sheet last; a sheet newer than the
    # generator means the pictures are complete and current.
    if [ ! "$ziel/Texturen/\$Pixel1\$.png" -nt "$maler" ]; then
        "$maler" "$ziel/Texturen" || return 1
    fi
    # The editor panels' info texts beside their pictures.
    mkdir -p "$ziel/Texturen/_DiaBilder_"
    cp -f data/Texturen/_DiaBilder_/*.txt "$ziel/Texturen/_DiaBilder_/"
    # Likewise the cursors, "vschieber.cur" written last.
    if [ ! "$ziel/vschieber.cur" -nt "$maler" ]; then
        "$maler" --cursor "$ziel" || return 1
    fi
    # And the level-end pictures, "Ende_TamerixLevel.png" written last.
    if [ ! "$ziel/FilmUndBild/VgBilder/Ende_TamerixLevel.png" -nt "$maler" ]; then
        "$maler" --ende "$ziel/FilmUndBild/VgBilder" || return 1
    fi
    # And the level backgrounds, "TamerixLevel_K30.png" written last.
    if [ ! "$ziel/FilmUndBild/HgBilder/TamerixLevel_K30.png" -nt "$maler" ]; then
        "$maler" --hintergrund "$ziel/FilmUndBild/HgBilder" || return 1
    fi
    # The sounds, "_QKrach/SoundLaden1.ogg" written last.
    if [ ! "$ziel/Klang/_QKrach/SoundLaden1.ogg" -nt "$klang" ]; then
        "$klang" "$ziel/Klang" || return 1
    fi
}
