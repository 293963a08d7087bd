/*
 * Builds the script of a built-in level in memory and keeps its score values. A level name is
 * reduced to its number, the edition looks the number up, and BaueLevel lets a fill function write
 * into a temporary container whose lines and values are then taken over. Saving and loading share
 * one field list, so both follow the same order.
 */
#include "levels/CQLevelSpiel.h"

#include <climits>
#include <cstdlib>

#include "base/CQBinStream.h"
#include "base/CQEdition.h"
#include "base/CQFeldStrom.h"
#include "base/Ganzzahl.h"
#include "game/CQTamerixWelt.h"

CQLevelSpiel::FabrikZustand CQLevelSpiel::Fabrik;

namespace {

// Where the number starts in "TamerixLevel_KK10", "TamerixLevel_K7",
// "TamerixLevel_5": after the 12 characters of "TamerixLevel" come "_KK",
// "_K" or "_".
int32_t NummernAnfang(const CQString& name) {
    // "_KK" has to be tested first: "_K" matches it too and would leave "K10", which reads as 0.
    if (name.Mid(12, 3) == "_KK") return 15;
    if (name.Mid(12, 2) == "_K") return 14;
    return 13;
}

// As the C library's atol reads it: blanks, sign, digits up to the first
// other character; none gives 0. Out of range saturates.
int32_t LiesZahl(const CQString& name, int32_t ab) {
    if (ab >= name.GetLength()) return 0;
    // Where long has 64 bits, strtol alone would not keep the number within 32 bits.
    return Klemme32(std::strtol(name.CStr() + ab, nullptr, 10));
}

}  // namespace

CQLevelSpiel::CQLevelSpiel() { KlassenName = "CQLevelSpiel"; }

CQLevelSpiel::CQLevelSpiel(CQTamerixWelt* welt) : CQLevelSpiel() { Welt = welt; }

CQLevelSpiel::CQLevelSpiel(CQTamerixWelt* welt, const CQString& levelName) : CQLevelSpiel(welt) {
    LevelNummer = LiesZahl(levelName, NummernAnfang(levelName));
    if (Welt) {
        GruppeDavor = Welt->lLevelGruppe;
        Welt->SetzLevelNummer(LevelNummer);
    }
    ErzeugeLevel(LevelNummer);
}

CQLevelSpiel::~CQLevelSpiel() {
    LoescheZeilen();
    Welt = nullptr;
}

void CQLevelSpiel::LoescheZeilen() {
    if (!Zeilen) return;
    for (CQString* zeile : *Zeilen) delete zeile;
    delete Zeilen;
    Zeilen = nullptr;
}

void CQLevelSpiel::AddZeile(const CQString& zeile) {
    if (!Zeilen) Zeilen = new std::vector<CQString*>;
    if (zeile.GetLength() <= 0) return;
    Zeilen->push_back(new CQString(zeile));
}

void CQLevelSpiel::AddZeilen(std::initializer_list<const char*> zeilen) {
    for (const char* zeile : zeilen) AddZeile(CQString(zeile));
}

bool CQLevelSpiel::ErzeugeLevel(int32_t nummer) {
    return GibEdition().ErzeugeLevel(*this, nummer);
}

bool CQLevelSpiel::BaueLevel(FuellFunktion fuelle, int32_t basisPunkte, double tankReferenz,
                             bool nurWelt) {
    if (!fuelle) return false;
    CQLevelSpiel* level = new CQLevelSpiel(Welt);
    // The fill function sees only the temporary container, so it gets the previous group as well.
    level->GruppeDavor = GruppeDavor;
    if (!nurWelt) {
        level->BasisPunkte = basisPunkte;
        level->TankReferenz = tankReferenz;
    }
    fuelle(*level);
    // The script is replaced, not merged.
    LoescheZeilen();
    Zeilen = level->Zeilen;
    // The lines now belong to this container; without the null, deleting the temporary one would
    // free them.
    level->Zeilen = nullptr;
    BasisPunkte = level->BasisPunkte;
    ZeitPunkte = level->ZeitPunkte;
    TankReferenz = level->TankReferenz;
    WegePunkte = level->WegePunkte;
    TankPunkte = level->TankPunkte;
    PunktSumme = level->PunktSumme;
    delete level;
    return true;
}

// The order is the save format: six 32-bit numbers and a double, 32 bytes. S is const when saving
// and non-const when loading.
template <class S, class F>
void CQLevelSpiel::Felder(S& s, F&& f) {
    f(s.LevelNummer);
    f(s.ZeitPunkte);
    f(s.WegePunkte);
    f(s.TankPunkte);
    f(s.PunktSumme);
    f(s.BasisPunkte);
    f(s.TankReferenz);
}

void CQLevelSpiel::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQLevelSpiel::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    Felder(*this, FeldLeser{is});
}
