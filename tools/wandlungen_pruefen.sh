#!/usr/bin/env bash
# Keeps every float-to-integer conversion of the program's code in the
# saturating conversions of base/Geometrie.h: a conversion from a floating
# type to an integer type, explicit or implicit, and a call of the rounding
# functions that return an integer (lround, lrint and their kin) fail when
# they stand anywhere below the root but in tests/, tools/, build*/,
# base/Geometrie.h/.cpp and platform/Wandlung.h. Parses the translation
# units of the compile database with clang-query; a header is seen through
# the units that include it.
#   wandlungen_pruefen.sh WURZEL BAU [ORDNER...]  checks the tree at WURZEL
#       with BAU/compile_commands.json; ORDNER... narrows units and findings
#       to those folders
#   wandlungen_pruefen.sh --selbsttest            checks that a conversion is found
set -u

# The folders and files that may convert directly, relative to the root:
# the saturating conversions themselves, and their copy for platform/,
# which cannot include base/.
ausgenommen() {
    case "$1" in
        tests/* | tools/* | build*/* | base/Geometrie.h | base/Geometrie.cpp | platform/Wandlung.h) return 0 ;;
    esac
    return 1
}

# A compound assignment of a floating value to an integer converts without a
# cast node of its own.
abfrage() {
    cat <<'EOF'
set output diag
match castExpr(hasCastKind("CK_FloatingToIntegral"), unless(isExpansionInSystemHeader()))
match binaryOperator(hasAnyOperatorName("+=","-=","*=","/="), hasLHS(hasType(isInteger())), hasRHS(hasType(hasCanonicalType(realFloatingPointType()))), unless(isExpansionInSystemHeader()))
match callExpr(callee(functionDecl(hasAnyName("lround","llround","lrint","llrint","lroundf","llroundf","lrintf","llrintf","lroundl","llroundl","lrintl","llrintl"))), unless(isExpansionInSystemHeader()))
EOF
}

# True when the path (relative to the root) lies in one of the folders
# given, or when none is given.
im_filter() {
    local pfad="$1" o
    shift
    [ $# -eq 0 ] && return 0
    for o in "$@"; do
        case "$pfad" in "${o%/}"/*) return 0 ;; esac
    done
    return 1
}

# Prints every finding as "file:line:col: line" on standard error; fails when
# there is one, or when a unit could not be parsed.
pruefe() {
    local wurzel bau datenbank tmp
    wurzel="$(cd "$1" && pwd -P)" || return 2
    bau="$(cd "$2" && pwd -P)" || return 2
    shift 2
    datenbank="$bau/compile_commands.json"
    if ! command -v clang-query >/dev/null 2>&1; then
        echo "clang-query is missing (Debian package clang-tools): conversions cannot be checked" >&2
        return 2
    fi
    if [ ! -f "$datenbank" ]; then
        echo "no compile database at $datenbank (CMAKE_EXPORT_COMPILE_COMMANDS)" >&2
        return 2
    fi
    tmp="$(mktemp -d)" || return 2
    trap 'rm -rf "$tmp"' RETURN
    abfrage >"$tmp/abfrage"

    # The program's units, each once.
    local datei rel
    grep -o '"file": *"[^"]*"' "$datenbank" | sed 's/^"file": *"//; s/"$//' | sort -u |
        while IFS= read -r datei; do
            case "$datei" in "$wurzel"/*) ;; *) continue ;; esac
            rel="${datei#"$wurzel"/}"
            ausgenommen "$rel" && continue
            im_filter "$rel" "$@" || continue
            printf '%s\n' "$datei"
        done >"$tmp/einheiten"
    if [ ! -s "$tmp/einheiten" ]; then
        echo "no units of the program in $datenbank" >&2
        return 2
    fi

    # A few units per call, one call per core, each into its own file. The
    # shell gets the scratch folder as $0 and the build folder as $1, then
    # the units. clang-query reports a unit that does not parse, but does
    # not fail for it. -w: warnings are the compiler's business, and -Werror
    # would make them errors here.
    local kerne rc
    kerne="$(nproc 2>/dev/null || echo 4)"
    xargs -d '\n' -n 4 -P "$kerne" <"$tmp/einheiten" sh -c '
        bau="$1"; shift
        out="$(mktemp "$0/teil.XXXXXX")" || exit 1
        clang-query -p "$bau" --extra-arg=-w -f "$0/abfrage" "$@" >"$out" 2>&1 && ! grep -qaE ": (fatal )?error: " "$out" ||
            { echo "clang-query failed on: $*" >&2; grep -aE ": (fatal )?error: " "$out" >&2; exit 1; }' "$tmp" "$bau"
    rc=$?
    if [ "$rc" -ne 0 ]; then
        echo "clang-query could not parse every unit" >&2
        return 2
    fi

    # Locations of the matches, each once, in the program's own files.
    local ort pfad zeile spalte gefunden=0
    cat "$tmp"/teil.* 2>/dev/null | grep -a ': note: "root" binds here$' |
        sed 's/: note: "root" binds here$//' | sort -u >"$tmp/orte"
    while IFS= read -r ort; do
        spalte="${ort##*:}"
        pfad="${ort%:*}"
        zeile="${pfad##*:}"
        pfad="${pfad%:*}"
        pfad="$(realpath -m "$pfad")"
        case "$pfad" in "$wurzel"/*) ;; *) continue ;; esac
        rel="${pfad#"$wurzel"/}"
        ausgenommen "$rel" && continue
        im_filter "$rel" "$@" || continue
        printf '%s:%s:%s: %s\n' "$rel" "$zeile" "$spalte" "$(sed -n "${zeile}{s/^[[:space:]]*//;p;q}" "$pfad")"
    done <"$tmp/orte" | sort -t: -k1,1 -k2,2n -k3,3n -u >"$tmp/funde"
    gefunden="$(wc -l <"$tmp/funde")"
    if [ "$gefunden" -gt 0 ]; then
        echo "float-to-integer conversions outside base/Geometrie.h (use ZuGanz, RundeGanz, ZuInt32, Runde ...):" >&2
        cat "$tmp/funde" >&2
        echo "$gefunden found" >&2
        return 1
    fi
    echo "$(wc -l <"$tmp/einheiten") units checked, no float-to-integer conversion outside base/Geometrie.h"
    return 0
}

# A compile database for the units given, relative to the root.
selbst_datenbank() {
    local wurzel="$1" d eintraege=""
    shift
    for d in "$@"; do
        eintraege="$eintraege${eintraege:+,}{\"directory\": \"$wurzel/bau\", \"command\": \"c++ -I$wurzel -std=c++17 -c $wurzel/$d\", \"file\": \"$wurzel/$d\"}"
    done
    printf '[%s]\n' "$eintraege" >"$wurzel/bau/compile_commands.json"
}

selbsttest() {
    local tmp
    tmp="$(mktemp -d)" || return 1
    trap 'rm -rf "$tmp"' RETURN
    mkdir -p "$tmp"/{base,ui,tests,bau}
    printf '#include <cmath>\ninline int Schneide(double d) { return static_cast<int>(d); }\n' >"$tmp/base/Geometrie.h"
    printf '#include "base/Geometrie.h"\nint Sauber(double d) { return Schneide(d) + (d > 0.5); }\n' >"$tmp/ui/A.cpp"
    printf '#include <cmath>\nint Test(double d) { return d; }\n' >"$tmp/tests/T.cpp"
    printf 'bool Wahr(double d) { return d; }\n' >"$tmp/ui/B.cpp"
    selbst_datenbank "$tmp" ui/A.cpp tests/T.cpp ui/B.cpp
    pruefe "$tmp" "$tmp/bau" >/dev/null 2>&1 || { echo "a clean tree was rejected" >&2; return 1; }

    local faelle=('int f(double d) { return d; }' 'void f(double d) { int i = 0; i += d; (void)i; }'
                  'long f(double d) { return std::lround(d); }' 'long f(float d) { return lrintf(d); }'
                  'int f(float d) { return (int)d; }' 'void g(int); void f(double d) { g(d); }'
                  'unsigned char f(long double d) { return static_cast<unsigned char>(d); }')
    local i einheiten=(ui/A.cpp tests/T.cpp ui/B.cpp) aus
    for i in "${!faelle[@]}"; do
        printf '#include <cmath>\n%s\n' "${faelle[$i]}" >"$tmp/ui/F$i.cpp"
        einheiten+=("ui/F$i.cpp")
    done
    selbst_datenbank "$tmp" "${einheiten[@]}"
    aus="$(pruefe "$tmp" "$tmp/bau" 2>&1)"
    [ $? -eq 1 ] || { echo "conversions were not found" >&2; printf '%s\n' "$aus" >&2; return 1; }
    for i in "${!faelle[@]}"; do
        grep -q "^ui/F$i.cpp:2:" <<<"$aus" || { echo "conversion not found: ${faelle[$i]}" >&2; return 1; }
    done
    if grep -qE '^(ui/A|ui/B|tests/|base/)' <<<"$aus"; then
        echo "a permitted place was listed:" >&2
        printf '%s\n' "$aus" >&2
        return 1
    fi

    printf 'int f( { return 0; }\n' >"$tmp/ui/B.cpp"
    selbst_datenbank "$tmp" ui/A.cpp ui/B.cpp
    pruefe "$tmp" "$tmp/bau" >/dev/null 2>&1
    [ $? -eq 2 ] || { echo "a unit that does not parse passed" >&2; return 1; }
}

if [ "${1:-}" = "--selbsttest" ]; then
    selbsttest
else
    pruefe "${1:?tree root}" "${2:?build folder}" "${@:3}"
fi
