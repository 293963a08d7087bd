/*
 * Finds the "[LEVEL]" line in a script and works through the lines after it until "[]", matching
 * each against a table of key prefixes. The values collect in w, and some go straight to the world
 * or the player as their line is read, so they have taken effect even when Lese returns false for
 * a missing end line. A level may span several files: a later call without neuAnfang keeps w,
 * except for the chained file and the completion text, which start empty in each call. The caller
 * therefore has to fetch those two before it reads the next file.
 */
#include "levels/CQLevelLeserLevl.h"

#include <cstddef>
#include <cstring>

#include "game/CQSpieler.h"
#include "game/CQTamerixWelt.h"

namespace {

enum class Schluessel {
    StartZufall,
    LevelTyp,
    LevelGruppe,
    LevelGruppenStart,
    LevelNummer,
    LevelName,
    LevelWeiter,
    LevelSpielZeit,
    StartPause,
    LevelLaden,
    LevelSpielFeld,
    LevelFertig
};

struct SchluesselZeile {
    const char* text;    // matched at the line's start, "=" included, case counts
    bool nurErsteDatei;  // a chained file may not change the level's identity
    Schluessel art;
};

// The equals sign belongs to the prefix, so "LEVELGRUPPE=" cannot catch a "LEVELGRUPPENSTART="
// line and the order of the rows does not matter.
constexpr SchluesselZeile kSchluessel[] = {
    {"STARTZUFALL=", true, Schluessel::StartZufall},
    {"LEVELTYP=", true, Schluessel::LevelTyp},
    {"LEVELGRUPPE=", true, Schluessel::LevelGruppe},
    {"LEVELGRUPPENSTART=", true, Schluessel::LevelGruppenStart},
    {"LEVELNUMMER=", true, Schluessel::LevelNummer},
    {"LEVELNAME=", true, Schluessel::LevelName},
    {"LEVELWEITER=", true, Schluessel::LevelWeiter},
    {"LEVELSPIELZEIT=", true, Schluessel::LevelSpielZeit},
    {"STARTPAUSE=", true, Schluessel::StartPause},
    {"LEVELLADEN=", false, Schluessel::LevelLaden},
    {"LEVELSPIELFELD=", false, Schluessel::LevelSpielFeld},
    {"LEVELFERTIG=", false, Schluessel::LevelFertig},
};

bool BeginntMit(const CQString& zeile, const char* kopf) {
    // A line shorter than the prefix compares as unequal; starting at 0 is valid even for an empty
    // line.
    return zeile.GibText().compare(0, std::strlen(kopf), kopf) == 0;
}

}  // namespace

CQLevelLeserLevl::CQLevelLeserLevl() { Init(); }

// Detaches the lent definitions before the base class is destroyed.
CQLevelLeserLevl::~CQLevelLeserLevl() { SetzTextTabelle(nullptr); }

void CQLevelLeserLevl::Init() { w = Werte{}; }

bool CQLevelLeserLevl::Lese(CQTamerixWelt* welt, std::vector<CQString*>* zeilen,
                            CQMapStringToString* definitionen, const int32_t& durchgang,
                            const int32_t& neuAnfang) {
    SetzTextTabelle(definitionen);
    if (neuAnfang == 1) {
        w = Werte{};
        // Replaces the start value of Werte, so a level without a STARTZUFALL= line is read as 0,
        // no reseeding.
        w.StartZufall = 0;
    } else {
        // A continuation adds to the level already read and must not count as a new one.
        w.Neu = false;
    }
    // If the old name stayed, a chained file without its own LEVELLADEN= line would appear to name
    // a further file again.
    w.LevelLaden.Empty();
    w.LevelFertig.Empty();
    if (!welt || !zeilen) return false;

    std::size_t i = 0;
    for (; i < zeilen->size(); ++i) {
        CQString* zeile = (*zeilen)[i];
        if (!zeile) continue;
        // Trims the caller's own strings in place, here and in the loop below. Null entries are
        // skipped.
        zeile->TrimLeft();
        if (BeginntMit(*zeile, "[LEVEL]")) break;
    }
    if (i == zeilen->size()) return false;

    for (++i; i < zeilen->size(); ++i) {
        CQString* zeile = (*zeilen)[i];
        if (!zeile) continue;
        zeile->TrimLeft();
        if (BeginntMit(*zeile, "[]")) return true;
        LeseZeile(*welt, *zeile, durchgang == 1);
    }
    return false;
}

void CQLevelLeserLevl::LeseZeile(CQTamerixWelt& welt, const CQString& zeile, bool ersteDatei) {
    for (const SchluesselZeile& s : kSchluessel) {
        if (!BeginntMit(zeile, s.text)) continue;
        // In a chained file such a line is recognised and dropped without effect.
        if (s.nurErsteDatei && !ersteDatei) return;
        switch (s.art) {
        case Schluessel::StartZufall:
            w.StartZufall = HoleGanzzahl(zeile);
            break;
        case Schluessel::LevelTyp:
            w.Neu = HoleText(zeile) == "NEU";
            break;
        case Schluessel::LevelGruppe:
            w.LevelGruppe = HoleGanzzahl(zeile);
            welt.SetzLevelGruppe(w.LevelGruppe);
            break;
        case Schluessel::LevelGruppenStart: {
            const int32_t gruppe = HoleGanzzahl(zeile);
            CQSpieler* spieler = welt.HolSpieler();
            if (!spieler) break;
            // 0 clears all results and 1 to 3 clear one group; other numbers do nothing.
            if (gruppe == 0)
                spieler->LoescheErgebnisse();
            else if (gruppe >= 1 && gruppe <= 3)
                spieler->LoescheGruppe(gruppe);
            break;
        }
        case Schluessel::LevelNummer:
            w.LevelNummer = HoleGanzzahl(zeile);
            welt.SetzLevelNummer(w.LevelNummer);
            break;
        case Schluessel::LevelName:
            w.LevelName = HoleText(zeile);
            welt.SetzLevelName(w.LevelName);
            break;
        case Schluessel::LevelWeiter:
            w.LevelWeiter = HoleText(zeile);
            // An empty entry becomes "KEINER", whereas a missing line leaves w at its start value
            // and the world untouched.
            if (w.LevelWeiter.GetLength() == 0) w.LevelWeiter = "KEINER";
            welt.sLevelWeiter = w.LevelWeiter;
            break;
        case Schluessel::LevelSpielZeit:
            w.LevelSpielZeit = HoleGanzzahl(zeile);
            welt.SetzSpielZeit(w.LevelSpielZeit);
            break;
        case Schluessel::StartPause:
            w.StartPause = HoleGanzzahl(zeile);
            break;
        case Schluessel::LevelLaden:
            w.LevelLaden = HoleText(zeile);
            break;
        case Schluessel::LevelSpielFeld:
            // The play area is the only kind of play field.
            if (HoleText(zeile) == "AREA") w.SpielFeldArt = 0;
            break;
        case Schluessel::LevelFertig:
            NimmLevelFertig(zeile);
            break;
        }
        return;
    }
}

void CQLevelLeserLevl::NimmLevelFertig(const CQString& zeile) {
    // The parameter behind the first ":" is kept apart, so that a defined
    // code name may carry one.
    const int32_t doppelpunkt = zeile.Find(":");
    // Only the part before the colon goes through HoleText; the rest is appended as written. With
    // "LEVELFERTIG= X:5" the text for X gets ":5" added. Several lines are joined with ", " in
    // script order.
    CQString eintrag = HoleText(doppelpunkt < 0 ? zeile : zeile.Left(doppelpunkt));
    if (doppelpunkt >= 0) {
        const CQString parameter = zeile.Mid(doppelpunkt + 1);
        if (parameter.GetLength() > 0) eintrag += ":" + parameter;
    }
    if (w.LevelFertig.GetLength() == 0)
        w.LevelFertig = eintrag;
    else
        w.LevelFertig += ", " + eintrag;
}
