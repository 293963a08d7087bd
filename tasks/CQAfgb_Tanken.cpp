/*
 * Runs the refuelling wait of a tanker: it picks a partner craft, guides its approach with
 * messages and sounds, docks, pumps fuel at each step and undocks. Each step first checks the
 * partner, the fill levels and the fuel kind, and then takes either the approach or the docked
 * branch, depending on the owner's partner id. The two craft hold each other's id while docked, so
 * the endings clear both sides. Undocking also restores the owner's info texts and finishes the
 * task. Progress goes to the area's display and to a counter in the registry.
 */
#include "tasks/CQAfgb_Tanken.h"

#include <algorithm>
#include <cstdio>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQTamerixFeld.h"
#include "base/CQEdition.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaBoj.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQSilo.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelFertig.h"
#include "physics/CQMobile.h"
#include "tasks/CQAfgb_Spieler.h"
#include "tasks/CQAfgb_Steuer.h"

namespace {

// Longer texts are cut by snprintf to 511 characters and the closing zero.
constexpr size_t kPuffer = 512;
// Display codes of the area's refuelling display.
constexpr int32_t kAnzeigeAus = -1;
constexpr int32_t kAnzeigeKraftWerk = 0;
constexpr int32_t kAnzeigeTreibWerk = 3;
// The level rules of the rate.
constexpr int32_t kLangsameGruppe = 1;
constexpr int32_t kDrittelLevel = 17;
constexpr int32_t kFuellBoje = 100003;

bool BeginntMit(const CQString& s, const char* vorne) { return s.GibText().rfind(vorne, 0) == 0; }

// The bounds are exclusive: exactly 97 percent still gives 185, not 227.
uint8_t FuellFarbe(double prozent) {
    if (prozent > 97.0) return 227;
    if (prozent > 87.0) return 185;
    if (prozent > 47.0) return 222;
    if (prozent > 27.0) return 177;
    return 169;
}

uint8_t NaeheFarbe(double c) {
    if (c > 2.0) return 227;
    if (c > 1.5) return 222;
    if (c > 1.0) return 237;
    return 217;
}

// May return null for a craft without that tank, so callers test the result before use.
CQAreaMblTank* Tank(CQAreaMbl& mbl, bool kraftWerk) {
    if (kraftWerk) return mbl.GibKraftWerk();
    return mbl.GibTreibWerk();
}

// The share from 0 to 1 that the thresholds below compare with; a tank without capacity counts as
// empty instead of dividing by zero.
double Fuellung(const CQAreaMblTank& t) { return t.GibKapazitaet() > 0.0 ? t.GibInhalt() / t.GibKapazitaet() : 0.0; }

// Before the owner's partner id is cleared: the craft it names lets go of
// the owner too. With "JEDEN" the partner looked at may no longer be the
// craft the owner is docked with, which would stay tied to the owner and
// could dock with no other tanker.
void LoeseVorigen(const CQMobile& besitzer, const CQAreaMbl& mbl) {
    const int32_t alt = mbl.GibPartner();
    if (alt == 0) return;
    auto* vorig = dynamic_cast<CQAreaMbl*>(AfgbFinde(&besitzer, alt));
    // Only a craft that still names this owner is released; one that has since docked with another
    // tanker keeps its tie.
    if (vorig && vorig->GibPartner() == static_cast<int32_t>(besitzer.GibId())) vorig->SetzePartner(0);
}

}  // namespace

CQAfgb_WartenAufMblZumBetanken::CQAfgb_WartenAufMblZumBetanken(const CQString& name, const CQString& tankArt,
                                                               int32_t nichtWarten) {
    // Must come first, because it sets the plain display word that the end of the constructor
    // replaces, for instance with "WartenAufMblZumBetanken::KW".
    Initialisiere();
    ObjektName = name;
    TankArt = tankArt;
    NichtWarten = nichtWarten;
    char puffer[kPuffer];
    std::snprintf(puffer, kPuffer, "WartenAufMblZumBetanken::%s", TankArt.CStr());
    Kennwort = puffer;
}

void CQAfgb_WartenAufMblZumBetanken::Initialisiere() {
    KlassenName = "CQAfgb_WartenAufMblZumBetanken";
    Kennwort = "WartenAufMblZumBetanken";
    Art = kArt;
    Aktiv = 1;
}

bool CQAfgb_WartenAufMblZumBetanken::MeldungenZuruecksetzen(CQMobile& besitzer) {
    Andocken::GibInfosZurueck(*this, AlteInfo1, AlteInfo2, besitzer);
    return true;
}

void CQAfgb_WartenAufMblZumBetanken::SetzeTankAnzeige(CQAreaMbl& besitzer, int32_t anflug, bool partnerIstSpieler) {
    CQTamerixArea* area = besitzer.HolArea();
    // Codes 0 and 3 stand for docking with the power-plant or engine tank; the pumping step later
    // sets 1 and 2 or 4 and 5 itself.
    int32_t code = kAnzeigeAus;
    if (anflug == 1) {
        besitzer.SetzeVerbindungAktiv(true);
        if (partnerIstSpieler) code = BeginntMit(TankArt, "KW") ? kAnzeigeKraftWerk : kAnzeigeTreibWerk;
    } else if (anflug == 0) {
        besitzer.SetzeVerbindungAktiv(false);
    }
    if (area) area->SetzTankStatus(code);
}

void CQAfgb_WartenAufMblZumBetanken::Ausfuhren(CQMobile* besitzer) {
    // The state before the step is kept so that a task which finished inside the step is not
    // finished a second time here.
    const uint8_t vorher = Aktiv;
    if (besitzer) Schritt(*besitzer);
    if (NichtWarten == 1 && vorher && Aktiv) SchrittFertig();
}

void CQAfgb_WartenAufMblZumBetanken::Schritt(CQMobile& besitzer) {
    auto* mbl = dynamic_cast<CQAreaMbl*>(&besitzer);
    if (!besitzer.IstAktivSchalter()) return;
    Andocken::Laeuft(*this, besitzer);
    if (!mbl) return;
    // The locks run down only in steps where the owner is switched on and is a craft, and they
    // stop at 0.
    for (int32_t* sperre : {&SperreTreibWerk, &SperreTankInfo, &SperreWillkommen, &SperreTreibstoff})
        if (*sperre > 0) --*sperre;
    const bool kraftWerk = BeginntMit(TankArt, "KW") || BeginntMit(besitzer.GibTypName(), "KW");
    const CQString eigenerName = besitzer.GibName();
    const char* name = eigenerName.CStr();
    char puffer[kPuffer];
    auto melde = [&](const char* form) {
        std::snprintf(puffer, kPuffer, form, name);
        besitzer.Melde(CQString(puffer));
    };

    const char* vorsilbe = kraftWerk ? "KW" : "TW";
    // The prefix in info text 2 marks that the tanker's own texts are already set. Without this
    // test the next step would save those texts over the owner's original ones.
    if (!BeginntMit(besitzer.GibInfo2(), vorsilbe)) {
        AlteInfo1 = besitzer.GibInfo1();
        AlteInfo2 = besitzer.GibInfo2();
        std::snprintf(puffer, kPuffer, kraftWerk ? "KraftWerkTanker(%s)" : "TreibWerkTanker(%s)", name);
        besitzer.SetzeInfo1(CQString(puffer));
        std::snprintf(puffer, kPuffer, kraftWerk ? "KWTanker(%s)" : "TWTanker(%s)", name);
        besitzer.SetzeInfo2(CQString(puffer));
    }
    CQAreaMblTank* quelle = Tank(*mbl, kraftWerk);
    if (!quelle) return;

    // With "JEDEN" the partner can change from step to step; a named partner is looked up only
    // while the id is 0.
    if (ObjektName == "JEDEN")
        ObjektId = Andocken::NaechsteMbl(besitzer);
    else
        AfgbLoeseAuf(&besitzer, ObjektName, ObjektId);
    if (ObjektId == 0) return;

    auto* partner = dynamic_cast<CQAreaMbl*>(AfgbFinde(&besitzer, ObjektId));
    CQAreaMblTank* ziel = partner ? Tank(*partner, kraftWerk) : nullptr;
    // A partner that is gone, switched off or has no matching tank ends the wait. Here only the
    // former partner can be released, since the current one may be null.
    if (!partner || !partner->IstAktivSchalter() || !ziel) {
        MeldeStufe = 0;
        LoeseVorigen(besitzer, *mbl);
        mbl->SetzePartner(0);
        SetzeTankAnzeige(*mbl, 0, false);
        MeldungenZuruecksetzen(besitzer);
        return;
    }
    CQTamerixAreaObj* reg = AfgbRegistry(&besitzer);
    int32_t dummy = 0;
    // The registry's counter for this kind of tank: 0 while nothing is pumped, 50 from half full,
    // 100 at the end. Without a registry the writes go to the dummy.
    int32_t& wert = reg ? (kraftWerk ? reg->lKraftWerkTanken : reg->lTreibWerkTanken) : dummy;
    const bool spieler = partner->IstAreaMobil();
    const double zielFuellung = Fuellung(*ziel);
    const double quellFuellung = Fuellung(*quelle);
    const double spalt = Andocken::Spalt(besitzer, *partner);
    // The distances scale with the partner's radius, taken as at least 15. For radius 20, v is 20
    // and y is 300: docking starts below a gap of 150 and breaks off above 300.
    const double v = std::max(partner->GibRadius(), 15.0);
    const double y = 15.0 * v;

    auto loese = [&]() {
        // Has to run before the partner id is cleared, because it reads that id to find the craft
        // to release.
        LoeseVorigen(besitzer, *mbl);
        mbl->SetzePartner(0);
        SetzeTankAnzeige(*mbl, 0, spieler);
        partner->SetzePartner(0);
        MeldungenZuruecksetzen(besitzer);
    };
    const bool anflug = mbl->IstVerbindungAktiv();
    // A target at 97 percent is refused only while no connection is active; a running one may fill
    // it further. A source at 5 percent or less ends the wait in either case.
    if ((!anflug && zielFuellung >= 0.97) || quellFuellung <= 0.05) {
        if (anflug && SperreTankInfo == 0) {
            melde("TankInfo(%s): Tanker leer, oder Tank voll.");
            SperreTankInfo = 250;
        }
        MeldeStufe = 0;
        loese();
        return;
    }
    // Both tanks must hold the same fuel kind. The lock keeps the warning from returning for 1125
    // counted steps.
    if (quelle->GibTreibStoff() != ziel->GibTreibStoff()) {
        if (SperreTreibstoff == 0) {
            melde("TankInfo(%s): Falscher Treibstoff.");
            Andocken::Spiele(besitzer, "Warnung");
            SperreTreibstoff = 1125;
        }
        MeldeStufe = 0;
        loese();
        return;
    }

    if (mbl->GibPartner() == 0) {
        // Docks only with a partner that is itself free, and sets both ids in the same step.
        // Pumping starts with the next step, which takes the docked branch.
        if (spalt < 7.5 * v && partner->GibPartner() == 0) {
            mbl->SetzePartner(ObjektId);
            partner->SetzePartner(static_cast<int32_t>(besitzer.GibId()));
            SetzeTankAnzeige(*mbl, 1, spieler);
            quelle->ZaehleUmfuellung(0.0, true);
            if (quellFuellung > 0.05 && zielFuellung < 0.97) {
                melde("TankInfo(%s): Tankvorgang beginnt!");
                MeldeStufe = 0;
                return;
            }
            if (SperreTankInfo == 0 && mbl->IstVerbindungAktiv()) {
                melde("TankInfo(%s): Tanken nicht m\xF6glich!");
                SperreTankInfo = 375;
            }
            MeldeStufe = 0;
            quelle->ZaehleUmfuellung(0.0, true);
            loese();
            return;
        }
        wert = 0;
        const double naeher = Andocken::Annaeherung(besitzer, *partner);
        if (naeher <= 0.0) return;
        const double bahn = 2.5 * y + besitzer.GibRandRadius() + partner->GibRadius();
        // An owner that is no faster than the partner must lie across its track to be greeted. The
        // reach along the track is the outermost message gap of 2.5 y plus both radii, as it is
        // measured between centres.
        if (besitzer.GibGeschwindigkeit() <= partner->GibGeschwindigkeit() &&
            !Andocken::KreuztBahn(besitzer, *partner, 2.1 * y, 2.1 * y, bahn))
            return;
        // The beat shortens as the gap closes: with v 20, a gap of 1200 gives 50 steps, 675 gives
        // 30 and 150 gives 10. Closing faster than the limit cuts it to a third, but not below 5,
        // so 30 becomes 10. The limit itself grows with the gap beyond y.
        int32_t p = Andocken::Takt(spalt, 7.5 * v, 10.0, 4.0 * y, 50.0);
        const CQTamerixArea* area = besitzer.HolArea();
        double grenze = area ? 0.05 * area->GibC() : 0.0;
        if (spalt > y) grenze *= spalt / y;
        if (naeher > grenze) p = std::max(p / 3, 5);
        const uint32_t schritt = besitzer.GibSchrittZahl();
        if (!Andocken::IstJederNte(schritt, p) || !besitzer.HolWelt() || !besitzer.HolWelt()->HolKrach()) return;
        // Twice the beat, so the sound comes at every second pass through here while p stays the
        // same.
        const bool klang = Andocken::IstJederNte(schritt, 2 * static_cast<int64_t>(p));
        if (spalt < y) {
            SetzeTankAnzeige(*mbl, 1, spieler);
            if (klang) Andocken::Spiele(besitzer, "Diingg01");
            // The stage is only raised during the approach, so drifting back into an outer zone
            // does not repeat the preparing message.
            MeldeStufe = std::max(MeldeStufe, 3);
        } else if (spalt < 1.5 * y) {
            SetzeTankAnzeige(*mbl, 1, spieler);
            if (klang) Andocken::Spiele(besitzer, "Diingg02");
            if (MeldeStufe < 2) {
                melde("TankInfo(%s): Tankvorgang wird vorbereitet!");
                MeldeStufe = 2;
            }
        } else if (spalt < 2.5 * y) {
            SetzeTankAnzeige(*mbl, 1, spieler);
            if (SperreWillkommen == 0) {
                melde("TankInfo(%s): Willkommen!");
                SperreWillkommen = 750;
            }
            if (klang) Andocken::Spiele(besitzer, "Diingg03");
            MeldeStufe = std::max(MeldeStufe, 1);
        }
        return;
    }

    // The release gap y is twice the docking gap of 7.5 v, so small movements around the docking
    // distance do not dock and undock the craft in turn.
    if (spalt > y) {
        wert = 0;
        if (mbl->IstVerbindungAktiv()) melde("TankInfo(%s): Tankvorgang abgebrochen!");
        besitzer.SetzeExplosionsAnfrage(true);
        partner->SetzeExplosionsAnfrage(true);
        quelle->ZaehleUmfuellung(0.0, true);
        MeldeStufe = 0;
        loese();
        return;
    }
    if (zielFuellung >= 1.0) {
        // Undocks as the other ends do, so neither craft stays docked.
        loese();
        return;
    }
    MeldeStufe = 0;
    CQTamerixArea* area = besitzer.HolArea();
    int32_t anzeige = kraftWerk ? 1 : 4;
    // The gap counts at least one field unit: c stays finite, the amount
    // never negative.
    double c = 7.5 * v / std::max(spalt, 1.0);
    const CQAreaMblTreibWerk* werk = partner->GibTreibWerk();
    // A running engine on the partner cuts the rate to a quarter, also when the power-plant tank
    // is being filled. The lock affects the message only, not the cut.
    if (werk && werk->IstAn()) {
        anzeige = kraftWerk ? 2 : 5;
        c *= 0.25;
        if (SperreTreibWerk == 0 && !mbl->IstAreaMobil()) {
            melde("Tankinfo(%s): Bei laufendem Treibwerk ist .. ");
            besitzer.Melde(CQString(".. nur 1/4 der m\xF6glichen Tankf\xFCllmenge erlaubt!"));
            Andocken::Spiele(besitzer, "WaffeLaden");
            SperreTreibWerk = 1500;
        }
    }
    if (area) area->SetzTankStatus(anzeige);
    // The slower of the two tanks sets the limit. Both level rules can apply together and then
    // leave a sixth of it.
    double r = std::min(ziel->GibUmfuellGrenze(), quelle->GibUmfuellGrenze());
    const CQTamerixWelt* welt = besitzer.HolWelt();
    if (welt && GibEdition().MitTankStufen()) {
        if (welt->lLevelGruppe == kLangsameGruppe) r *= 0.5;
        if (welt->GibLevelNummer() == kDrittelLevel) r /= 3.0;
    }
    // Emptier tanks fill faster: a fill of 0.25 or less gives 2, 0.4 gives 1.25, 0.5 gives 1 and
    // 0.8 about 0.39. The clamps keep an empty tank from dividing by zero and hold the factor at
    // about 0.28 from 0.95 upwards.
    const double f = zielFuellung < 0.5 ? 0.5 / std::max(zielFuellung, 0.25)
                                        : (0.5 / std::min(zielFuellung, 0.95)) * (0.5 / std::min(zielFuellung, 0.95));
    const double a = f * r * c;
    CQSilo* silo = mbl->GibSilo();
    const int32_t stoff = ziel->GibTreibStoff();
    double s = silo ? silo->Bestand(stoff) : 0.0;

    if (quellFuellung > 0.05 && zielFuellung < 0.99) {
        if (zielFuellung < 0.5 && spieler && reg) {
            // The closer the craft, the shorter the interval between buoys: c 0.5 gives 50 steps,
            // c of 1 or more gives 25, and very small values stop at 125.
            int32_t t = ZuInt32(25.0 / c);
            t = std::min(std::max(t, 25), 125);
            if (partner->IstSchrittPhase(static_cast<uint32_t>(t), 0)) {
                if (CQAreaBoj* boj = reg->AddBoje(partner->GibPosition(), kFuellBoje, ZuInt32(t * 1.5))) {
                    const int32_t prozent = ZuInt32(zielFuellung * 100.0 + 1.0);
                    const CQLevelFertig* fertig = area ? area->HolLevelFertig() : nullptr;
                    const int32_t zielWert =
                        fertig ? (kraftWerk ? fertig->GibZielKraftWerk() : fertig->GibZielTreibWerk()) : 0;
                    std::snprintf(puffer, kPuffer, prozent < zielWert ? "%s(%d%% < %d%%)" : "%s(%d%% > %d%%)",
                                  TankArt.CStr(), prozent, zielWert);
                    boj->SetzeZeile(0, CQString(puffer));
                }
            }
        }
        if (zielFuellung >= 0.5) wert = 50;
        double genommen = 0.0;
        // The silo serves only when its stock exceeds the whole amount; otherwise all of it comes
        // from the tank. The amount is not negative, so this branch implies that a silo exists.
        // Setting s to 0 below also selects the tank form of the progress text.
        if (s > a) {
            genommen = silo->AuslagernMasse(stoff, a);
        } else {
            genommen = quelle->Entnehme(a, false, 0.0);
            s = 0.0;
        }
        double ueber = 0.0;
        if (genommen > 0.0) {
            ueber = ziel->Tanke(genommen, false);
            // Counts only what the target kept: of 40 taken with 15 left over, 25 are added.
            quelle->ZaehleUmfuellung(genommen - ueber, false);
        }
        // A remainder means that the target is full. It goes into the owner's tank, whichever
        // store it came from, and the docking ends.
        if (ueber > 0.0) {
            quelle->Tanke(ueber, false);
            if (mbl->IstVerbindungAktiv()) melde("TankInfo(%s): Tankvorgang ist abgeschlossen!");
            loese();
            return;
        }
        // The pumping sound quickens with closeness: every 4 steps at gap 0, 50 at half of y and
        // 96 near y.
        const int32_t p = Andocken::Takt(spalt, 0.0, 4.0, y, 96.0);
        if (Andocken::IstJederNte(besitzer.GibAlter(), p) && spalt < y) Andocken::Spiele(besitzer, "Tanken");
        // Read again after the transfer, so the text shows the new fill rather than the one from
        // the start of the step.
        const double zielProzent = Fuellung(*ziel) * 100.0;
        if (s > 0.0)
            std::snprintf(puffer, kPuffer,
                          "Betankung(\f(%d)%0.2f\f(0)) l\xE4uft:\nMenge: %0.3fT\nVonSilo(%s): %0.1fT\nNach(%s):\f(%d) %0.1f%%",
                          NaeheFarbe(c), c, quelle->GibUmfuellSumme() * 0.001, name, s * 0.001,
                          partner->GibName().CStr(), FuellFarbe(zielProzent), zielProzent);
        else
            std::snprintf(puffer, kPuffer,
                          "Betankung(\f(%d)%0.2f\f(0)) l\xE4uft:\nMenge: %0.3fT\nVonTank(%s): %0.1f%%\nNach(%s):\f(%d) %0.1f%%",
                          NaeheFarbe(c), c, quelle->GibUmfuellSumme() * 0.001, name, Fuellung(*quelle) * 100.0,
                          partner->GibName().CStr(), FuellFarbe(zielProzent), zielProzent);
        Fortschritt = puffer;
        besitzer.SetzeInfo1(Fortschritt);
        return;
    }
    // Reached when the target is at 99 percent or more, as a source at 5 percent has already ended
    // the step above.
    wert = 100;
    if (mbl->IstVerbindungAktiv()) melde("TankInfo(%s): Tankvorgang ist abgeschlossen!");
    loese();
    // Holds back the messages that test this lock for the next 250 counted steps.
    SperreTankInfo = 250;
}
