/*
 * Runs tasks that wait for the player's commands, keys or marks, and the task by which one craft
 * flies up to another body and switches it on or off. The waiting tasks compare a live count or
 * switch with the wanted one on each run, show what is still missing and can fail the level when
 * their time limit runs out. The Andocken helpers supply gap, closing speed, lane test and sound
 * timing for the approach. The switching task keeps its progress in its own fields and in the
 * partner and link state of both craft, so a run depends on what earlier ones left there.
 */
#include "tasks/CQAfgb_Spieler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQTamerixFeld.h"
#include "area/CQaKmmnds.h"
#include "base/CQEdition.h"
#include "base/CQPunkt.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQSilo.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelFertig.h"
#include "physics/CQMark.h"
#include "physics/CQMobile.h"
#include "physics/CQNaheObjekte.h"
#include "sound/CQKrachVrw.h"
#include "tasks/CQAfgb_Steuer.h"
#include "tasks/CQAufgaben.h"
#include "ui/CQBefehle.h"
#include "ui/CQTastaturImSpiel.h"

namespace {

constexpr double kHalbKreis = 3.141592653589793;
constexpr size_t kPuffer = 512;

// WARTENAUFBEFEHL on the where-from or where-to trace key in this level
// raises the keys that mark all craft and all bodies of kind 0, 1 and 2.
constexpr int32_t kMarkenGruppe = 2;
constexpr int32_t kMarkenLevel = 17;
constexpr int32_t kMarkenTasten[] = {182, 183, 184, 185};
constexpr int32_t kProgrammZeilen = 101;  // silo material of the program lines
constexpr double kProgrammLast = 100.0;   // lines taken at one loading
const char* const kJeden = "JEDEN";

CQBefehle* Befehle(const CQMobile& besitzer) {
    CQTamerixWelt* welt = besitzer.HolWelt();
    return welt ? welt->HolBefehle() : nullptr;
}

// The level ends as a failure at the next completion check.
void Scheitere(CQMobile& besitzer) {
    CQTamerixArea* area = besitzer.HolArea();
    if (CQTamerixAreaObj* reg = AfgbRegistry(&besitzer)) reg->SetzLevelErfolg(false);
    if (CQLevelFertig* fertig = area ? area->HolLevelFertig() : nullptr) fertig->SetzVorgabe(-1);
}

// A rest of 0 never runs out; one that reaches 0 finishes and fails.
void ZaehleRestZeit(CQAfgb& t, int32_t& rest, CQMobile& besitzer) {
    if (rest <= 0) return;
    // A rest of 3 fails the level in the third call. Later calls stop at the guard above, so the
    // failure is raised once.
    if (--rest == 0) {
        t.SchrittFertig();
        Scheitere(besitzer);
    }
}

void HaengeRestZeitAn(char* puffer, int32_t rest) {
    if (rest <= 0) return;
    const size_t n = std::strlen(puffer);
    // Writes from the old terminator on and passes the space that is left, so a long text is cut
    // off instead of running over the buffer.
    std::snprintf(puffer + n, kPuffer - n, "\nRestZeit= %d", rest);
}

// The switch of the mark a command slot names; -1 for slots that name none.
int32_t MarkenSchalter(const CQMark& mark, int32_t befehl) {
    switch (befehl) {
        case CQMark::CodeInfoKurz: return mark.IstInfoKurz() ? 1 : 0;
        case CQMark::CodeInfoLang: return mark.IstInfoLang() ? 1 : 0;
        case CQMark::CodeSpur: return mark.IstSpur() ? 1 : 0;
        case CQMark::CodeWoher: return mark.IstWoher() ? 1 : 0;
        case CQMark::CodeWohin: return mark.IstWohin() ? 1 : 0;
        case 209: return mark.IstMarkiert() ? 1 : 0;
        default: return -1;
    }
}

bool BeginntMit(const CQString& s, const char* vorne) { return s.GibText().rfind(vorne, 0) == 0; }

CQAreaMbl* AlsMbl(CQMobile* m) { return dynamic_cast<CQAreaMbl*>(m); }

}  // namespace

// ------------------------------------------------------------- docking

namespace Andocken {

// Distance between the two edges: centres 500 apart with radii 30 and 20 leave 450. The value is
// negative when the bodies overlap.
double Spalt(const CQMobile& besitzer, const CQMobile& partner) {
    const double dx = partner.GibPosition().X() - besitzer.GibPosition().X();
    const double dy = partner.GibPosition().Y() - besitzer.GibPosition().Y();
    return std::hypot(dx, dy) - besitzer.GibRandRadius() - partner.GibRadius();
}

// Closing speed along the line between the two, positive while the gap shrinks. An owner flying
// straight at the partner with 10 gets 6 if the partner flees at 4, and 14 if it comes head-on at
// 4.
double Annaeherung(const CQMobile& besitzer, const CQMobile& partner) {
    double peilung = std::atan2(partner.GibPosition().Y() - besitzer.GibPosition().Y(),
                                partner.GibPosition().X() - besitzer.GibPosition().X());
    if (peilung < 0.0) peilung += 2.0 * kHalbKreis;
    return std::cos(peilung - besitzer.GibRichtung()) * besitzer.GibGeschwindigkeit() -
           std::cos(peilung - partner.GibRichtung()) * partner.GibGeschwindigkeit();
}

// Lays one line through the owner across the partner's course and one through the partner along
// it; the owner is in the lane if they cross. With the partner at the origin on course 0, laenge
// 1000 and both side reaches 200, an owner at (400, 150) is inside and one at (400, 250) is not.
bool KreuztBahn(const CQMobile& besitzer, const CQMobile& partner, double vorne, double hinten, double laenge) {
    const double quer = partner.GibRichtung();
    CQPkt a1(besitzer.GibPosition().X(), besitzer.GibPosition().Y());
    CQPkt a2(a1);
    VerschiebePolar(a1, quer + kHalbKreis / 2.0, vorne);
    VerschiebePolar(a2, quer + 3.0 * kHalbKreis / 2.0, hinten);
    CQPkt b1(partner.GibPosition().X(), partner.GibPosition().Y());
    CQPkt b2(b1);
    VerschiebePolar(b1, quer, laenge);
    VerschiebePolar(b2, quer + kHalbKreis, laenge);
    int32_t code = 0;
    CQPkt punkt;
    StreckenSchnitt(a1, a2, b1, b2, &code, &punkt);
    return code == 3;
}

// A period of 0 is true at every count, which also avoids a division by zero. The sign is ignored:
// 4 and -4 both hit at count 8 and miss at 9.
bool IstJederNte(uint32_t zaehler, int64_t n) {
    // 64 bits hold twice the largest period and its magnitude.
    const uint64_t betrag = n < 0 ? static_cast<uint64_t>(-n) : static_cast<uint64_t>(n);
    return betrag == 0 || zaehler % betrag == 0;
}

void Laeuft(const CQAfgb& t, CQMobile& besitzer) {
    if (CQAufgaben* liste = besitzer.GibAufgaben()) liste->SetzeLaeuft(t.Art);
}

bool Spiele(const CQMobile& besitzer, const char* name) {
    CQTamerixWelt* welt = besitzer.HolWelt();
    CQTxKrach* krach = welt ? welt->HolKrach() : nullptr;
    if (!krach) return false;
    krach->SpielKrach(name, true);
    return true;
}

void SpieleLeise(const CQMobile& besitzer, const char* name) {
    CQTamerixWelt* welt = besitzer.HolWelt();
    CQTxKrach* krach = welt ? welt->HolKrach() : nullptr;
    if (!krach) return;
    krach->SetzLautstarke(name, 0.0);
    krach->SpielKrach(name, true);
}

int32_t Takt(double x, double x1, double y1, double x2, double y2) {
    const double wert = LinearInterpolation(x, x1, y1, x2, y2);
    // NaN is unequal to itself and gives 0, which IstJederNte takes as every count. The limits are
    // tested before the conversion, so an extreme gap ends at the edge of the 32-bit range.
    if (!(wert == wert)) return 0;
    if (wert >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (wert <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return ZuInt32(wert);
}

// An empty text means nothing was saved, so the owner's current info stays. Clearing each copy
// after use keeps a second call from putting an outdated text back. The step finishes in either
// case.
void GibInfosZurueck(CQAfgb& t, CQString& alt1, CQString& alt2, CQMobile& besitzer) {
    if (alt1.GetLength() > 0) {
        besitzer.SetzeInfo1(alt1);
        alt1.Empty();
    }
    if (alt2.GetLength() > 0) {
        besitzer.SetzeInfo2(alt2);
        alt2.Empty();
    }
    t.SchrittFertig();
}

int32_t NaechsteMbl(const CQMobile& besitzer) {
    const CQNaheObjekte* nahe = besitzer.GibNaheObjekte();
    // Ids below 255 mark an empty slot.
    return nahe && nahe->lNaechsterMbl >= 255 ? static_cast<int32_t>(nahe->lNaechsterMbl) : 0;
}

}  // namespace Andocken

// ------------------------------------------------------------- WARTENAUFBEFEHL

void CQAfgb_WartenAufBefehl::Initialisiere() {
    Benenne("CQAfgb_WartenAufBefehl", "WartenAufBefehl", kArt);
}

// A slot outside the table, or a world without commands, reads as 0 presses, so a positive target
// count goes on waiting.
int32_t CQAfgb_WartenAufBefehl::LiesAnzahl(CQMobile& besitzer) const {
    const CQBefehle* b = Befehle(besitzer);
    if (!b || BefehlNr < 0 || BefehlNr >= CQBefehle::BefehlZahl) return 0;
    return b->Befehle[BefehlNr].Anzahl;
}

void CQAfgb_WartenAufBefehl::SetzeZurueck(CQMobile& besitzer) {
    CQBefehle* b = Befehle(besitzer);
    if (!b || BefehlNr < 0 || BefehlNr >= CQBefehle::BefehlZahl) return;
    // Presses made before the task began must not count towards the wanted number.
    b->Befehle[BefehlNr].Anzahl = 0;
    if (BefehlNr != CQMark::CodeWoher && BefehlNr != CQMark::CodeWohin) return;
    const CQTamerixWelt* welt = besitzer.HolWelt();
    CQTamerixAreaObj* reg = AfgbRegistry(&besitzer);
    if (!GibEdition().MitMarkenBefehlStufe() || !welt || !reg || !reg->HolKmmnds()) return;
    if (welt->lLevelGruppe != kMarkenGruppe || welt->GibLevelNummer() != kMarkenLevel) return;
    // With all craft already marked the extra commands are not raised.
    if (reg->GibSchalter(CQTamerixAreaObj::SchAlleMblMarkiert)) return;
    for (int32_t nr : kMarkenTasten) reg->HolKmmnds()->AddBefehl(0, nr);
}

void CQAfgb_WartenAufBefehl::Ausfuhren(CQMobile* besitzer) {
    if (!besitzer) return;
    Andocken::Laeuft(*this, *besitzer);
    // The reset belongs to the first run only and has to come before ZaehleSchritt; repeated on
    // later runs it would wipe the presses being counted.
    if (Schritte == 0) SetzeZurueck(*besitzer);
    ZaehleSchritt();
    ZaehleRestZeit(*this, RestZeit, *besitzer);
    IstAnzahl = LiesAnzahl(*besitzer);
    if (IstAnzahl >= SollAnzahl) {
        // The time limit above may have finished the step in this same run; testing Aktiv avoids
        // finishing it twice.
        if (Aktiv) SchrittFertig();
        return;
    }
    char puffer[kPuffer];
    // Shows what is still missing: 5 wanted and 2 pressed gives <<3>>.
    std::snprintf(puffer, kPuffer, "<<%d>>                <<%d>>\n\n\n%s", SollAnzahl - IstAnzahl,
                  SollAnzahl - IstAnzahl, besitzer->GibName().CStr());
    HaengeRestZeitAn(puffer, RestZeit);
    InfoText = puffer;
}

void CQAfgb_WartenAufTastenKlick::Initialisiere() {
    Benenne("CQAfgb_WartenAufTastenKlick", "WartenAufTastenKlick", kArt);
}

// Works like the count of CQAfgb_WartenAufBefehl, but BefehlNr is an index into the keyboard's key
// table here.
int32_t CQAfgb_WartenAufTastenKlick::LiesAnzahl(CQMobile& besitzer) const {
    const CQBefehle* b = Befehle(besitzer);
    const CQTastatur* t = b ? b->GibTastatur() : nullptr;
    if (!t || BefehlNr < 0 || BefehlNr >= CQTastatur::TastenZahl) return 0;
    return t->Tasten[BefehlNr].Anzahl;
}

// Clears every key and not just the awaited one, so other tasks that read key counts start again
// from zero as well.
void CQAfgb_WartenAufTastenKlick::SetzeZurueck(CQMobile& besitzer) {
    CQBefehle* b = Befehle(besitzer);
    if (CQTastatur* t = b ? b->GibTastatur() : nullptr)
        for (CQTaste& taste : t->Tasten) taste = CQTaste{};
}

// ------------------------------------------------------------- WARTENAUFMARKIERUNG

void CQAfgb_WartenAufMarkierung::Initialisiere() {
    Benenne("CQAfgb_WartenAufMarkierung", "WartenAufMarkierung", kArt);
}

void CQAfgb_WartenAufMarkierung::Ausfuhren(CQMobile* besitzer) {
    // An inactive owner stops the wait and its time limit.
    if (!besitzer || !besitzer->IstAktivSchalter()) return;
    Andocken::Laeuft(*this, *besitzer);
    AfgbLoeseAuf(besitzer, ObjektName, ObjektId);
    if (ObjektId == 0) return;
    CQMobile* objekt = AfgbFinde(besitzer, ObjektId);
    if (!objekt) return;
    // The time limit starts to run only once the object is found; until then the wait is
    // open-ended.
    ZaehleRestZeit(*this, RestZeit, *besitzer);
    const CQMark* mark = objekt->GibMark();
    if (!mark) return;
    // A slot that names no mark gives -1 and cannot match, which leaves the time limit as the only
    // end of the wait.
    const int32_t stand = MarkenSchalter(*mark, MarkenBefehl);
    if (stand >= 0 && stand == (SollZustand ? 1 : 0)) {
        if (Aktiv) SchrittFertig();
        return;
    }
    char puffer[kPuffer];
    std::snprintf(puffer, kPuffer, SollZustand == 1 ? "\n\n\n<%s>\nWarten auf Markierung"
                                                    : "\n\n\n<%s>\nWarten auf Demarkierung",
                  besitzer->GibName().CStr());
    HaengeRestZeitAn(puffer, RestZeit);
    InfoText = puffer;
}

// ------------------------------------------------------------- WARTENAUFINFO2

void CQAfgb_WartenAufInfo2::Initialisiere() {
    Benenne("CQAfgb_WartenAufInfo2", "WartenAufInfo2", kArt);
}

// ------------------------------------------------------------- WARTENAUFMACHAKTIV

void CQAfgb_WartenAufMachAktiv::Initialisiere() {
    Benenne("CQAfgb_WartenAufMachAktiv", "WartenAufMachAktiv", kArt);
}

// Besides restoring the texts this finishes the step, because GibInfosZurueck ends with
// SchrittFertig.
bool CQAfgb_WartenAufMachAktiv::MeldungenZuruecksetzen(CQMobile& besitzer) {
    Andocken::GibInfosZurueck(*this, AlteInfo1, AlteInfo2, besitzer);
    return true;
}

void CQAfgb_WartenAufMachAktiv::Ausfuhren(CQMobile* besitzer) {
    const uint8_t vorher = Aktiv;
    if (besitzer) Schritt(*besitzer);
    // With NichtWarten set the list moves on after each run while the work continues on later
    // ones. Comparing Aktiv before and after avoids a second finish when Schritt has already ended
    // the task.
    if (NichtWarten == 1 && vorher && Aktiv) SchrittFertig();
}

// Goes through loading program lines from the silo, finding the target, approaching, linking and
// counting the lines down, and finally switches the target. Each run does one part and returns;
// ProgSchritte, MeldeStufe and the partner ids tell the next run where to go on.
void CQAfgb_WartenAufMachAktiv::Schritt(CQMobile& besitzer) {
    CQAreaMbl* mbl = AlsMbl(&besitzer);
    CQSilo* silo = mbl ? mbl->GibSilo() : nullptr;
    if (!besitzer.IstAktivSchalter() || !silo) return;
    Andocken::Laeuft(*this, besitzer);
    char puffer[kPuffer];
    const CQString eigenerName = besitzer.GibName();
    const char* name = eigenerName.CStr();

    // Loads only while no link is active and no lines are held, so a running transfer is not
    // refilled. Taking 40 lines sets 40 steps; less than one whole line leaves 0, and the task
    // tries again next run.
    if (!mbl->IstVerbindungAktiv() && ProgSchritte == 0) {
        const double genommen = silo->Auslagern(kProgrammZeilen, kProgrammLast);
        ProgSchritte = genommen >= 1.0 ? ZuInt32(genommen) : 0;
        // "NP" at the front shows that the programming text is already in place. Saving again then
        // would replace the owner's real texts with it.
        if (ProgSchritte >= 1 && !BeginntMit(besitzer.GibInfo2(), "NP")) {
            AlteInfo1 = besitzer.GibInfo1();
            AlteInfo2 = besitzer.GibInfo2();
            std::snprintf(puffer, kPuffer, "Programmierung(%s)", name);
            besitzer.SetzeInfo1(CQString(puffer));
            std::snprintf(puffer, kPuffer, "NP(%s)", name);
            besitzer.SetzeInfo2(CQString(puffer));
        }
    }
    if (ProgSchritte < 1) return;

    // JEDEN chooses the nearest craft anew on each run, whereas a name is resolved to an id.
    if (ObjektName == kJeden)
        ObjektId = Andocken::NaechsteMbl(besitzer);
    else
        AfgbLoeseAuf(&besitzer, ObjektName, ObjektId);
    if (ObjektId == 0) return;

    CQMobile* ziel = AfgbFinde(&besitzer, ObjektId);
    // A vanished target, or one already in the wanted state, ends the task and gives the owner's
    // texts back.
    if (!ziel || ziel->IstAktivSchalter() == (Aktivieren == 1)) {
        MeldeStufe = 0;
        mbl->SetzePartner(0);
        mbl->SetzeVerbindungAktiv(false);
        MeldungenZuruecksetzen(besitzer);
        return;
    }
    CQAreaMbl* zielMbl = AlsMbl(ziel);
    const bool spieler = mbl->IstAreaMobil() || (zielMbl && zielMbl->IstAreaMobil());
    const double spalt = Andocken::Spalt(besitzer, *ziel);
    // Radii below 15 count as 15. A target radius of 20 gives v = 30 and w = 450: linking starts
    // below 7.5 * v = 225, half the distance at which a link breaks.
    const double v = 1.5 * std::max(ziel->GibRadius(), 15.0);
    const double w = 15.0 * v;
    // "Achtung <target>:" from the player's craft, else "Meldung von <owner>:".
    auto melde = [&](const char* text) {
        if (mbl->IstAreaMobil())
            std::snprintf(puffer, kPuffer, "Achtung %s: %s", ziel->GibName().CStr(), text);
        else
            std::snprintf(puffer, kPuffer, "Meldung von %s: %s", name, text);
        besitzer.Melde(CQString(puffer));
    };
    // Both sides must drop the partner id, or the target would look occupied to the next craft.
    // The last call also finishes the step.
    auto loese = [&]() {
        mbl->SetzeVerbindungAktiv(false);
        mbl->SetzePartner(0);
        if (zielMbl) zielMbl->SetzePartner(0);
        MeldungenZuruecksetzen(besitzer);
    };

    if (mbl->GibPartner() != 0) {
        // A link forms below half of w but breaks only beyond w, so small drifts do not interrupt
        // it.
        if (spalt > w) {
            if (spieler && mbl->IstVerbindungAktiv()) melde("Programmierung abgebrochen!");
            MeldeStufe = 0;
            loese();
            return;
        }
        // Each linked run uses up one line. From 3 the count goes to 2 and then 1, and the third
        // run switches the target.
        if (ProgSchritte > 1) {
            MeldeStufe = 0;
            --ProgSchritte;
            if (spieler) {
                std::snprintf(puffer, kPuffer, "Programmierung\n(%d)", ProgSchritte);
                Fortschritt = puffer;
                besitzer.SetzeInfo1(Fortschritt);
            }
            // The interval between sounds grows with the gap: 4 counts at contact, 50 at half of w
            // and 96 at w.
            const int32_t p = Andocken::Takt(spalt, 0.0, 4.0, w, 96.0);
            if (Andocken::IstJederNte(besitzer.GibSchrittZahl(), p) && spalt < w)
                Andocken::SpieleLeise(besitzer, "Tanken");
            return;
        }
        ProgSchritte = 0;
        ziel->SetzAktiv(Aktivieren == 1);
        // The message has to come before loese, which clears the link flag tested here.
        if (spieler && mbl->IstVerbindungAktiv()) melde("Programmierung ist abgeschlossen!");
        loese();
        return;
    }

    // A craft that already has a partner is left alone. Each side stores the other's id, and the
    // transfer starts with the next run.
    if (spalt < 7.5 * v && (!zielMbl || zielMbl->GibPartner() == 0)) {
        mbl->SetzePartner(static_cast<int32_t>(ziel->GibId()));
        if (zielMbl) zielMbl->SetzePartner(static_cast<int32_t>(besitzer.GibId()));
        mbl->SetzeVerbindungAktiv(true);
        MeldeStufe = 0;
        return;
    }
    const double naeher = Andocken::Annaeherung(besitzer, *ziel);
    // While the gap is not shrinking, no signal or message is given.
    if (naeher <= 0.0) return;
    // The lane reaches 2.5 * w plus both radii along the target's course, and 2.1 * w to either
    // side of it.
    const double bahn = 2.5 * w + besitzer.GibRandRadius() + ziel->GibRadius();
    if (!Andocken::KreuztBahn(besitzer, *ziel, 2.1 * w, 2.1 * w, bahn)) return;
    if (spieler) {
        std::snprintf(puffer, kPuffer, "Anflug(Programmierung)\nauf %s", ziel->GibName().CStr());
        besitzer.SetzeInfo1(CQString(puffer));
    }
    int32_t p = Andocken::Takt(spalt, 7.5 * v, 10.0, 4.0 * w, 50.0);
    const CQTamerixArea* area = besitzer.HolArea();
    // Above 0.05 of the speed of light the signals come three times as often, but at least 5
    // counts apart: 50 becomes 16 and 12 becomes 5.
    if (area && naeher > 0.05 * area->GibC()) p = std::max(p / 3, 5);
    // Without a sound player the run ends here too, so the link flag and the messages below are
    // also skipped.
    if (!Andocken::IstJederNte(besitzer.GibSchrittZahl(), p) || !besitzer.HolWelt() ||
        !besitzer.HolWelt()->HolKrach())
        return;
    // MeldeStufe only rises on the way in, so each greeting appears once per approach. A craft
    // first signalled inside w goes straight to 3 and skips both messages.
    if (spalt < w) {
        mbl->SetzeVerbindungAktiv(true);
        Andocken::Spiele(besitzer, "Diingg1");
        MeldeStufe = std::max(MeldeStufe, 3);
    } else if (spalt < 1.5 * w) {
        mbl->SetzeVerbindungAktiv(true);
        Andocken::Spiele(besitzer, "Diingg2");
        if (MeldeStufe < 2) {
            if (spieler) {
                if (mbl->IstAreaMobil())
                    std::snprintf(puffer, kPuffer, "Achtung %s:", ziel->GibName().CStr());
                else
                    std::snprintf(puffer, kPuffer, "Meldung von %s:", name);
                besitzer.Melde(CQString(puffer));
                besitzer.Melde(CQString("Programmierung wird vorbereitet!"));
            }
            MeldeStufe = 2;
        }
    } else if (spalt < 2.5 * w) {
        mbl->SetzeVerbindungAktiv(true);
        Andocken::Spiele(besitzer, "Diingg3");
        // Outermost zone: the welcome comes first, and the preparation message follows when the
        // gap falls below 1.5 * w.
        if (MeldeStufe < 1) {
            if (spieler) melde("Willkommen!");
            MeldeStufe = 1;
        }
    }
}
