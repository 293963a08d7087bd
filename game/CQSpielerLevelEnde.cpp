// The profile at the end of a level: recording the result, and the running
// lines and the result block drawn beside the player's craft.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQPunkt.h"
#include "base/Ganzzahl.h"
#include "bodies/CQAreaBoj.h"
#include "craft/CQAreaMbl.h"
#include "draw/CQZeichnen.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixHighScore.h"
#include "game/CQTamerixInet.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelFertig.h"
#include "levels/CQLevelSpiel.h"
#include "ui/CQInfo.h"

namespace {

constexpr int32_t kEbene = 20;
constexpr int32_t kLayerBox = 0;
constexpr int32_t kLayerErgebnis = 10001;
constexpr int32_t kKennung = 127;
constexpr uint8_t kBoxFarbe = 249;
constexpr uint8_t kBoxStil = 127;
constexpr uint8_t kTextGroesse = 9;
constexpr uint8_t kTextCode = 3;
constexpr uint8_t kFarbeLaufZeile = 232;
constexpr uint8_t kFarbeErgebnis = 222;
constexpr uint8_t kFarbeRekord = 255;
constexpr double kZeichenBreite = 8.0;  // pixels per character of the box
constexpr double kBoxHoehe = 14.0;
constexpr int32_t kTabellenZeilen = 9;

// End-countdown bubbles: a speech bubble every 5 frames from 70 down.
constexpr int32_t kBlasenArt = 100004;
constexpr int32_t kBlasenDauer = 25;  // frames
// With the test for multiples of 5 the first bubble comes at 70; 75 itself is excluded by the
// upper limit.
constexpr int32_t kBlasenAb = 74;     // the countdown starts at 75
constexpr int32_t kBlasenTakt = 5;

void Runter(CQPunkt& p, double dy) { p.SetzeY(p.Y() + dy); }

// The width is estimated from the number of characters, not measured: 20 characters give a box 160
// pixels wide and 14 high.
CQPunkt BoxEnde(const CQPunkt& p, const CQString& text) {
    return CQPunkt(p.X() + kZeichenBreite * text.GetLength(), p.Y() + kBoxHoehe);
}

void Box(CQZeichnen& z, int32_t kennung, const CQPunkt& p, const CQString& text) {
    z.RechtEck(kEbene, kLayerBox, kennung, p, BoxEnde(p, text), kBoxFarbe, kBoxFarbe, 0, 0,
               kBoxStil);
}

void LaufZeile(CQZeichnen& z, const CQPunkt& p, const CQString& text) {
    Box(z, kKennung, p, text);
    z.TextStandard(kEbene, kLayerBox, kKennung, text, "LO", p, kTextGroesse, kFarbeLaufZeile,
                   kTextCode);
}

void ErgebnisZeile(CQZeichnen& z, const CQPunkt& p, const CQString& text, uint8_t farbe) {
    z.TextStandard(kEbene, kLayerErgebnis, kKennung, text, "LO", p, kTextGroesse, farbe,
                   kTextCode);
}

// Guards the index into aErgebnisse: 0 is refused because that record holds the total, and
// LevelRekorde is already one past the last record.
bool IstRekordNummer(int32_t a) { return a >= 1 && a < CQSpieler::LevelRekorde; }

}  // namespace

// Works from the inside out: first the level's own record, then the total, then the server. Each
// early return leaves the earlier stages recorded, so a failed report does not undo the local
// result.
void CQSpieler::SpeichereLevelErgebnis(uint8_t erfolg) {
    if (!pWelt || !erfolg) return;
    const int32_t a = pWelt->GibLevelNummer();
    // Record 0 is the total; other numbers have no record.
    if (!IstRekordNummer(a)) return;
    CQInfo* info = pWelt->HolInfo();
    // Without an info display the messages are dropped, and the recording goes on.
    auto Melde = [this, info](const char* schluessel) {
        if (info) info->NeueMeldung(pWelt->HolText(CQString(schluessel), CQString()));
    };

    CQLevelErgebnis& r = aErgebnisse[a];
    r.strName = pWelt->HolLevelName();
    // Has to be counted before the test below, which recognises the first solution by lMal being
    // 1. Points already in the record at that time still have to be beaten.
    r.lMal = Plus32(r.lMal, 1);
    // The first solution counts as a new best even with 0 points.
    const bool neu = (r.lMal == 1 && r.lPunkte == 0) || lPunkte > r.lPunkte;
    if (!neu) Melde("00084");
    r.lLevel = a;
    // The old best is saved before it is overwritten. With a best of 300, a result of 450 leaves
    // 300 as old and 450 as best; a following 400 leaves 450 in both.
    r.lPunkteAlt = r.lPunkte;
    if (neu) r.lPunkte = lPunkte;

    // Outside a started game the level's record is kept, but the total and the server stay
    // untouched.
    if (!pWelt->bSpielGestartet) return;
    if (!neu) {
        Melde("00069");
        return;
    }
    // Reached only with a new best, so the total's lMal counts improvements, not solved levels,
    // and lLevel names the level that last improved it.
    CQLevelErgebnis& gesamt = aErgebnisse[0];
    gesamt.lMal = Plus32(gesamt.lMal, 1);
    gesamt.lLevel = a;
    gesamt.lPunkteAlt = gesamt.lPunkte;
    int64_t summe = 0;
    // Recomputed from all level records instead of adding the difference, so the total cannot
    // drift away from them. The upper bound respects both the highest level and the size of the
    // record table.
    for (int32_t i = 1; i <= std::min(lLevelMax, LevelRekorde - 1); ++i) summe += aErgebnisse[i].lPunkte;
    // Summed in 64 bits and then limited: two levels of 1500000000 points give 2147483647 instead
    // of an overflowed negative total.
    gesamt.lPunkte = static_cast<int32_t>(std::clamp<int64_t>(
        summe, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));

    if (!bOnline) return;
    // The report and the table together hold the frame no longer than one
    // request may: a silent server costs one time limit, not three.
    const CQHighScoreFrist frist;
    const bool gemeldet = CQTamerixHighScore::MeldeLevelPunkte(
        pWelt->sSpielerName, pWelt->sKennung, a, static_cast<uint32_t>(r.lPunkte), &frist);
    // Dropped whether or not the report succeeded; the null pointer keeps the deleted object from
    // being used again.
    delete pHighScore;
    pHighScore = nullptr;
    if (!gemeldet) {
        Melde("00069");
        return;
    }
    Melde("00068");
    std::vector<CQString> zeilen;
    // When the report has used up the time, the table request is left out; zeilen stays empty and
    // the loop below adds no messages.
    if (!frist.IstUm())
        CQTamerixInet::HoleHighScoreTabelle(zeilen, kTabellenZeilen, pWelt->sSpielerName, frist.Rest());
    if (info)
        for (const CQString& z : zeilen) info->NeueMeldung(z);
}

bool CQSpieler::ZeigtPunkteSystem() const { return pWelt && !pWelt->bOhneTexte && pLevel; }

// Draws downwards from (10, 10) and returns the position reached, so that further output can
// continue there. Without a drawing target or with texts switched off, that is the starting point
// itself.
CQPunkt CQSpieler::ZeichneLevelStand(const CQMobile*) {
    CQPunkt p(10.0, 10.0);
    CQZeichnen* z = pWelt ? pWelt->GibZeichnen() : nullptr;
    if (!z || pWelt->bOhneTexte) return p;
    if (ZeigtPunkteSystem()) {
        CQPunkt unten;
        // The level reports through unten where its block ends; the running lines continue from
        // there.
        pLevel->ZeichnePunkteSystem(unten, p, *this);
        p = unten;
    }
    const int32_t f = aErgebnisse[0].lPunkte;
    // Neither own points nor a best score: there is nothing to compare, so the lines are left out.
    if (f == 0 && lBestPunkte <= 0) return p;

    const CQTamerixFeld* feld = pWelt->HolSpielFeld();
    const CQLevelFertig* fertig = feld ? feld->HolLevelFertig() : nullptr;
    // Without a play field or a finish object the level counts as running.
    const bool laeuft = !fertig || !fertig->IstBeendet();
    const CQString gesamtText = pWelt->HolText(CQString("00064"), CQString());
    Runter(p, 7.0);
    CQString zeile;
    if (IstOnline()) {
        const CQString bester = pWelt->HolText(CQString("00097"), CQString());
        zeile.Format("Level%s: (%d)%s ", bester.CStr(), lLevelBestPunkte, strLevelBesterName.CStr());
        LaufZeile(*z, p, zeile);
        // After the end of the level only the line with the level's best remains online, and
        // offline none. While it runs without a points block, the lines lie at y = 17 and 38, and
        // the returned y is 52.
        if (!laeuft) return p;
        Runter(p, 21.0);
        // Compares the player's total with the best one. Against a best of 200, a total of 120
        // shows both scores, 250 shows the player ahead of the former best, and exactly 200 shows
        // the player alone as the best.
        if (f < lBestPunkte)
            zeile.Format("%s: %s(%d) <<< %s(%d)%s ", gesamtText.CStr(), strName.CStr(), f,
                         bester.CStr(), lBestPunkte, strBesterName.CStr());
        else if (f > lBestPunkte)
            zeile.Format("%s: *** %s(%d) >>> %s=%s! *** ", gesamtText.CStr(), strName.CStr(), f,
                         bester.CStr(), strBesterName.CStr());
        else
            zeile.Format("%s: *** %s(%d) >>> %s! *** ", gesamtText.CStr(), strName.CStr(), f,
                         bester.CStr());
    } else {
        if (!laeuft) return p;
        zeile.Format("%s: %s(%d) ", gesamtText.CStr(), strName.CStr(), f);
    }
    LaufZeile(*z, p, zeile);
    Runter(p, 14.0);
    return p;
}

// Draws the result heading, on success the level's record, and during the countdown adds bubbles
// at the craft. It runs every frame, so whatever must happen only once needs a memory such as
// lAbspannBlase.
CQPunkt CQSpieler::ZeichneLevelErgebnis(bool erfolg, int32_t level, const CQPunkt& start) {
    CQZeichnen* z = pWelt ? pWelt->GibZeichnen() : nullptr;
    if (!z) return start;
    // Returns a string by value. The temporaries live until the end of the statement that calls T,
    // so their CStr pointers stay valid throughout a Format call.
    auto T = [this](const char* schluessel) {
        return pWelt->HolText(CQString(schluessel), CQString());
    };
    CQPunkt p(start);
    Runter(p, 21.0);
    const int32_t k = aErgebnisse[0].lPunkte;
    const int32_t l = aErgebnisse[0].lPunkteAlt;
    CQString zeile;
    // On success online, a total below the best shows new, old and best score; from the best score
    // upwards the best player's name stands beside the new total. Offline, only new and old total
    // appear. A failure picks one of two texts by the form of address, ignoring case.
    if (erfolg && IstOnline() && k < lBestPunkte)
        zeile.Format("%s = *** %s(%d) *** %s(%d) *** %s(%d)%s ", T("00064").CStr(), T("00098").CStr(),
                     k, T("00099").CStr(), l, T("00097").CStr(), lBestPunkte, strBesterName.CStr());
    else if (erfolg && IstOnline())
        zeile.Format("%s = +++ %s(%d)%s +++ %s(%d) ", T("00064").CStr(), T("00098").CStr(), k,
                     T("00097").CStr(), strBesterName.CStr(), l);
    else if (erfolg)
        zeile.Format("%s = *** %s(%d) *** %s(%d) ", T("00064").CStr(), T("00098").CStr(), k,
                     T("00099").CStr(), l);
    else
        zeile = T(pWelt->sAnrede.EqualsNoCase(T("00007")) ? "00065" : "00066");
    Box(*z, kKennung, p, zeile);
    ErgebnisZeile(*z, p, zeile, kFarbeErgebnis);
    Runter(p, 21.0);

    if (erfolg && IstRekordNummer(level)) {
        const CQLevelErgebnis& r = aErgebnisse[level];
        zeile.Format("Level= %s\nX-Mal= %d\nPunkte= %d", r.strName.CStr(), r.lMal, r.lPunkte);
        ErgebnisZeile(*z, p, zeile, kFarbeRekord);
        Runter(p, 21.0);
    }

    // Bubbles need a CQTamerixArea; with another kind of field, or none, the cast gives null and
    // the block below is skipped.
    auto* area = dynamic_cast<CQTamerixArea*>(pWelt->HolSpielFeld());
    const CQLevelFertig* fertig = area ? area->HolLevelFertig() : nullptr;
    CQTamerixAreaObj* obj = area ? area->HolAreaObj() : nullptr;
    if (fertig && obj) {
        // Drawn every frame, also while paused: one bubble per countdown value.
        const int32_t abspann = fertig->GibAbspann();
        const CQAreaMbl* mbl = obj->HolAreaMobil();
        // The comparison with lAbspannBlase stops a second bubble while the countdown stands
        // still: the step from 71 to 70 makes one, further frames at 70 make none. The test for >=
        // 0 is needed because -5 % 5 is 0 as well.
        if (abspann != lAbspannBlase && abspann >= 0 && abspann < kBlasenAb &&
            abspann % kBlasenTakt == 0 && mbl) {
            if (CQAreaBoj* boje = obj->AddBoje(mbl->GibPosition(), kBlasenArt, kBlasenDauer)) {
                CQString zahl;
                zahl.Format("%d", abspann);
                boje->SetzeZeile(0, zahl);
            }
        }
        // Stored for values without a bubble too, so each change of the countdown is judged once.
        lAbspannBlase = abspann;
    }
    return p;
}
