/*
 * Translates between script words and numbers through constant tables. Condition names and value
 * words go through the same linear, case-blind search, which hands back a table entry or null, and
 * each caller picks its own fallback for null. The way back, from code to keyword, needs no
 * search: the code's distance from 1001 is the index into the keyword table. Nothing is changed at
 * run time, so the calls may come in any order.
 */
#include "tasks/BedingungsNamen.h"

#include <cstddef>

namespace {

// One spelling and its code; two spellings may share a code, as 1047 shows.
struct NameCode {
    const char* name;
    int32_t code;
};

// Only GEO_UMLFR_EA is also accepted without the prefix.
constexpr NameCode kBedingungen[] = {
    {"AFGB_SB_ZUFALL", 1001},
    {"AFGB_SB_FELDLOOP", 1004},
    {"AFGB_SB_AKTV", 1005},
    {"AFGB_SB_TWSTOPP", 1006},
    {"AFGB_SB_TWSTART", 1007},
    {"AFGB_SB_AKKUHALBVOLL", 1008},
    {"AFGB_SB_KWTANKHALBVOLL", 1009},
    {"AFGB_SB_TWTANKHALBVOLL", 1010},
    {"AFGB_SB_MUNLAGERHALBVOLL", 1011},
    {"AFGB_SB_AKKUVOLL", 1012},
    {"AFGB_SB_KWTANKVOLL", 1013},
    {"AFGB_SB_TWTANKVOLL", 1014},
    {"AFGB_SB_MUNLAGERVOLL", 1015},
    {"AFGB_SB_OBJEKTAKTIV", 1017},
    {"AFGB_SB_OBJEKTFERTIG", 1018},
    {"AFGB_SB_INUMLAUFBAHN", 1019},
    {"AFGB_SB_AMZIEL", 1020},
    {"AFGB_SB_AUSWEICHMANOVER", 1021},
    {"AFGB_SB_WARTENAUFFEIND", 1022},
    {"AFGB_SB_JAGERANGRIFFMITRAKETEAUF", 1023},
    {"AFGB_SB_JAGERANGRIFFMITKANONENAUF", 1024},
    {"AFGB_SB_JAGERANGRIFFMITKANONENAUF_PANIK", 1025},
    {"AFGB_SB_JAGERANGRIFFMITKANONENAUF_KEINEMUNMEHR", 1026},
    {"AFGB_SB_KEINERAKETENMEHR", 1027},
    {"AFGB_SB_MARK_MAUSAKTIV", 1028},
    {"AFGB_SB_ZOOMGRENZ", 1029},
    {"AFGB_SB_UBSFENZEIGA1", 1030},
    {"AFGB_SB_AREAMITTEAREAMBL", 1031},
    {"AFGB_SB_SPRUNGZIEL", 1032},
    {"AFGB_SB_MARK_MBLS_ALLE_SICHTBAREN", 1033},
    {"AFGB_SB_ZMARK_GRAV_MAX", 1037},
    {"AFGB_SB_MARK_GESAMTINFO", 1038},
    {"AFGB_SB_MARK_OBJEKTINFO", 1039},
    {"AFGB_SB_MARK_INFOKURZ", 1040},
    {"AFGB_SB_MARK_INFOLANG", 1041},
    {"AFGB_SB_MARK_GEO_SPR_EA", 1042},
    {"AFGB_SB_MARK_GEO_WOHER_EA", 1043},
    {"AFGB_SB_MARK_GEO_WOHIN_EA", 1044},
    {"AFGB_SB_GEO_WOHIN_ZIVM", 1045},
    {"AFGB_SB_GEO_WOHIN_ZIVP", 1046},
    {"AFGB_SB_GEO_UMLFR_EA", 1047},
    {"GEO_UMLFR_EA", 1047},
    {"AFGB_SB_PEILMESSUNG", 1048},
    {"AFGB_SB_ANZAHL_OBJK", 1049},
    {"AFGB_SB_ANZAHL_GRVS", 1050},
    {"AFGB_SB_ANZAHL_MBLS", 1051},
    {"AFGB_SB_ANZAHL_KUGL", 1052},
    {"AFGB_SB_ANZAHL_BOJS", 1053},
    {"AFGB_SB_ANZAHL_MEGAGRAV", 1054},
    {"AFGB_SB_ANZAHL_PLAN", 1055},
    {"AFGB_SB_ANZAHL_GRAV", 1056},
    {"AFGB_SB_ANZAHL_ASTR", 1057},
    {"AFGB_SB_ANZAHL_KMTN", 1058},
    {"AFGB_SB_ANZAHL_FOMBLS", 1059},
    {"AFGB_SB_ANZAHL_ZKRS", 1060},
    {"AFGB_SB_GLEICHER_TON", 1061},
};

// AFGB_SB_ZUFALL stands in both tables with the same code; the other words here are unknown as
// condition names and give 0 there.
constexpr NameCode kWerte[] = {
    {"AFGB_SB_ZUFALL", 1001}, {"AFGB_SB_DEFAULT", 1002}, {"AFGB_SB_NICHT", 1003},
    {"AFGB_SB_WAHR", 1},      {"AFGB_SB_FALSCH", 0},
};

// Keywords of the codes 1001 ... 1061 in order.
constexpr const char* kKennworte[] = {
    "ZUFALL",
    "DEFAULT",
    "NICHT",
    "FELDLOOP",
    "AKTV",
    "TWSTOPP",
    "TWSTART",
    "AKKUHALBVOLL",
    "KWTANKHALBVOLL",
    "TWTANKHALBVOLL",
    "MUNLAGERHALBVOLL",
    "AKKUVOLL",
    "KWTANKVOLL",
    "TWTANKVOLL",
    "MUNLAGERVOLL",
    "VORHALTRI",
    "OBJEKTAKTIV",
    "OBJEKTFERTIG",
    "INUMLAUFBAHN",
    "AMZIEL",
    "AUSWEICHMANOVER",
    "WARTENAUFFEIND",
    "JAGERANGRIFFMITRAKETEAUF",
    "JAGERANGRIFFMITKANONENAUF",
    "UNBEKANNT",
    "UNBEKANNT",
    "KEINERAKETENMEHR",
    "MARK_MAUSAKTIV",
    "ZOOMGRENZ",
    "UBSFENZEIGA1",
    "AREAMITTEAREAMBL",
    "SPRUNGZIEL",
    "MARK_MBLS_ALLE_SICHTBAREN",
    "MARK_ASTE_ALLE_SICHTBAREN",
    "MARK_PLAN_ALLE_SICHTBAREN",
    "MARK_GRAV_ALLE_SICHTBAREN",
    "ZMARK_GRAV_MAX",
    "MARK_GESAMTINFO",
    "MARK_OBJEKTINFO",
    "_MARK_INFOKURZ",
    "MARK_INFOLANG",
    "MARK_GEO_SPR_EA",
    "MARK_GEO_WOHER_EA",
    "MARK_GEO_WOHIN_EA",
    "GEO_WOHIN_ZIVM",
    "GEO_WOHIN_ZIVP",
    "GEO_UMLFR_EA",
    "PEILMESSUNG",
    "ANZAHL_OBJK",
    "ANZAHL_GRVS",
    "ANZAHL_MBLS",
    "ANZAHL_KUGL",
    "ANZAHL_BOJS",
    "ANZAHL_MEGAGRAV",
    "ANZAHL_PLAN",
    "ANZAHL_GRAV",
    "ANZAHL_ASTR",
    "ANZAHL_KMTN",
    "ANZAHL_FOMBLS",
    "ANZAHL_ZKRS",
    "GLEICHER_TON",
};
constexpr int32_t kErsterCode = 1001;
constexpr int32_t kKennwortZahl = static_cast<int32_t>(sizeof(kKennworte) / sizeof(kKennworte[0]));
// Stops the build when the number of keywords changes; two swapped entries pass unnoticed, so
// their order must be kept by hand.
static_assert(kKennwortZahl == 61, "one keyword per code 1001 ... 1061");

template <std::size_t N>
const NameCode* Finde(const NameCode (&tabelle)[N], const CQString& name) {
    for (const NameCode& e : tabelle)
        if (name.EqualsNoCase(e.name)) return &e;
    // Null marks a miss, since a code of 0 is a proper hit for AFGB_SB_FALSCH.
    return nullptr;
}

}  // namespace

int32_t GibBedingungsCode(const CQString& name) {
    const NameCode* e = Finde(kBedingungen, name);
    return e ? e->code : 0;
}

double GibVergleichsWert(const CQString& text) {
    const NameCode* e = Finde(kWerte, text);
    // A miss is read as a number: "2.5" gives 2.5. AFGB_SB_ZUFALL gives 1001.0, as does the text
    // "1001", so the result alone does not tell them apart.
    return e ? static_cast<double>(e->code) : ZuDouble(text);
}

const char* GibBedingungsKennwort(int32_t code) {
    // Keeps the index inside the table: 1001 + 61 = 1062 is the first code refused at the upper
    // end, and the 0 of an unknown name is refused at the lower.
    if (code < kErsterCode || code >= kErsterCode + kKennwortZahl) return "UNBEKANNT";
    // 1004 gives index 3, FELDLOOP; 1061 gives 60, the last entry. 1025 and 1026 find "UNBEKANNT"
    // in the table itself, so that word does not prove a code out of range.
    return kKennworte[code - kErsterCode];
}
