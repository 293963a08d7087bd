// The trading wait: a supplier loads goods from its silo, docks with the
// craft that comes alongside and hands them over one unit at a time.
#include <algorithm>
#include <cstdio>

#include "area/CQTamerixArea.h"
#include "base/Ganzzahl.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblWaffen.h"
#include "craft/CQElemente.h"
#include "craft/CQSilo.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMobile.h"
#include "tasks/CQAfgb_Auftrag.h"
#include "tasks/CQAfgb_Spieler.h"
#include "tasks/CQAfgb_Steuer.h"

namespace {

// Every snprintf below gets this size, so an overlong name is cut and the text still ends in a
// null.
constexpr size_t kPuffer = 512;
constexpr int32_t kMunitionsLager = 1020;  // type code of an ammunition depot
// The four codes must stay contiguous and above all silo material numbers: the step tests for a
// code with one range check from kMunition to kSonden, and treats a MaterialNr below kMunition as
// a real material.
constexpr int32_t kMunition = 10000;
constexpr int32_t kRaketen = 10001;
constexpr int32_t kMunitionOderRaketen = 10002;
constexpr int32_t kSonden = 10003;
constexpr int32_t kRakete = 150;  // silo materials
constexpr int32_t kSonde = 170;

// Weapon types in the order they are served, with their ammunition.
struct MunitionsArt {
    int32_t typ;
    int32_t material;
};
// The order is the priority: a partner short of types 1 and 10 gets material 102 until type 1 has
// no free place, and 105 is loaded only on a later load.
constexpr MunitionsArt kMunitionsArten[] = {{1, 102}, {10, 105}, {2, 103}, {20, 106}, {3, 104}, {30, 107}};

// The silo's entry of a material: rockets and probes sit behind the
// ammunition, the others at their own number.
int32_t SiloPlatz(int32_t material) {
    if (material == kRakete) return CQElemente::Rakete;
    if (material == kSonde) return CQElemente::Sonde;
    return material;
}

// The weapon type of an ammunition material; 0 for other materials.
int32_t WaffenTyp(int32_t material) {
    for (const MunitionsArt& a : kMunitionsArten)
        if (a.material == material) return a.typ;
    return 0;
}

// The first ammunition the partner lacks: its material and need.
bool MunitionsBedarf(const CQAreaMbl* partner, int32_t& material, int32_t& bedarf) {
    const CQAreaMblWaffen* waffen = partner ? partner->GibWaffen() : nullptr;
    if (!waffen) return false;
    for (const MunitionsArt& a : kMunitionsArten) {
        const int32_t frei = waffen->FreieMunitionsPlaetze(a.typ);
        if (frei >= 1) {
            material = a.material;
            bedarf = frei;
            return true;
        }
    }
    return false;
}

// One unit with the partner: weapons, stock, else its silo.
bool Platziere(CQAreaMbl* partner, int32_t material) {
    // False means that no place took the unit and the caller still has it. Ammunition that finds
    // no free place in the weapons, and rockets or probes beyond the partner's places, fall
    // through to its silo.
    if (!partner) return false;
    const int32_t typ = WaffenTyp(material);
    CQAreaMblWaffen* waffen = partner->GibWaffen();
    if (typ != 0 && waffen && waffen->FreieMunitionsPlaetze(typ) > 0 && waffen->LadeMunition(typ, 1) == 0)
        return true;
    // Loading the stock recomputes the partner's mass.
    if (material == kRakete && partner->GibRaketen() < partner->GibRaketenPlaetze()) {
        partner->LadeRaketen(1);
        return true;
    }
    if (material == kSonde && partner->GibSonden() < partner->GibSondenPlaetze()) {
        partner->LadeSonden(1);
        return true;
    }
    CQSilo* silo = partner->GibSilo();
    // Only a result of exactly 0.0 counts as stored; a partner without a silo refuses the unit.
    return silo && silo->Einlagern(SiloPlatz(material), 1.0) == 0.0;
}

}  // namespace

bool CQAfgb_WartenAufHandelMit::MeldungenZuruecksetzen(CQMobile& besitzer) {
    Andocken::GibInfosZurueck(*this, AlteInfo1, AlteInfo2, besitzer);
    return true;
}

// With NichtWarten at 1 the task ends after a single step, whatever the trade has reached. Testing
// Aktiv before and after the step keeps SchrittFertig from being called for a task that was idle
// or that ended within the step.
void CQAfgb_WartenAufHandelMit::Ausfuhren(CQMobile* besitzer) {
    const uint8_t vorher = Aktiv;
    if (besitzer) Schritt(*besitzer);
    if (NichtWarten == 1 && vorher && Aktiv) SchrittFertig();
}

void CQAfgb_WartenAufHandelMit::Schritt(CQMobile& besitzer) {
    auto* mbl = dynamic_cast<CQAreaMbl*>(&besitzer);
    CQSilo* silo = mbl ? mbl->GibSilo() : nullptr;
    // A supplier that is switched off or has no silo skips the whole step, so Menge and the
    // partner links stay as they are until it can act again.
    if (!besitzer.IstAktivSchalter() || !silo) return;
    Andocken::Laeuft(*this, besitzer);
    // The copy must live as long as the function, because name points into it and melde uses it
    // further down.
    const CQString eigenerName = besitzer.GibName();
    const char* name = eigenerName.CStr();
    const bool lager = besitzer.GibTypus() == kMunitionsLager;
    char puffer[kPuffer];

    CQMobile* partner = PartnerId > 0 ? AfgbFinde(&besitzer, PartnerId) : nullptr;
    // Goods are chosen and loaded only while nothing is held and no connection is up. Once Menge
    // is above 0 the material stays fixed until the load is used up or given up.
    if (!mbl->IstVerbindungAktiv() && Menge == 0) {
        if (PartnerName == "JEDEN") {
            PartnerId = Andocken::NaechsteMbl(besitzer);
            // The id may just have changed, so the partner found under the old one is dropped and
            // looked up again below.
            partner = nullptr;
        } else {
            AfgbLoeseAuf(&besitzer, PartnerName, PartnerId);
        }
        if (!partner) partner = AfgbFinde(&besitzer, PartnerId);
        if (partner && partner->IstAktivSchalter()) {
            const auto* p = dynamic_cast<const CQAreaMbl*>(partner);
            int32_t bedarf = 0;
            MaterialNr = WarenNr;
            if (WarenNr == kMunition || WarenNr == kMunitionOderRaketen) {
                // Without a need MaterialNr stays at the code itself, which the load test below
                // rejects because it is not below kMunition.
                if (!MunitionsBedarf(p, MaterialNr, bedarf)) MaterialNr = WarenNr;
            }
            // The combined code turns to rockets only when no ammunition is lacking, so one load
            // never mixes materials.
            if ((WarenNr == kRaketen || (WarenNr == kMunitionOderRaketen && bedarf < 1)) && p) {
                MaterialNr = kRakete;
                bedarf = Minus32(p->GibRaketenPlaetze(), p->GibRaketen());
            }
            if (WarenNr == kSonden && p) {
                MaterialNr = kSonde;
                bedarf = Minus32(p->GibSondenPlaetze(), p->GibSonden());
            }
            const bool code = WarenNr >= kMunition && WarenNr <= kSonden;
            // A code is limited by the need, a plain material only by MaxMenge. With WarenNr
            // 10000, 40 free places for type 1 and MaxMenge 25, MaterialNr becomes 102 and 25
            // units are requested; if the silo hands out 10.0, Menge is 10.
            Menge = code ? std::min(MaxMenge, bedarf) : MaxMenge;
            // A code the partner has no need for loads nothing.
            const double genommen = Menge > 0 && MaterialNr < kMunition ? silo->Auslagern(SiloPlatz(MaterialNr), Menge) : 0.0;
            Menge = genommen >= 1.0 ? ZuInt32(genommen) : 0;
            if (Menge >= 1) {
                WarenName = silo->MaterialName(SiloPlatz(MaterialNr));
                // The old texts must be saved before the two SetzeInfo calls, since
                // MeldungenZuruecksetzen later puts them back.
                AlteInfo1 = besitzer.GibInfo1();
                AlteInfo2 = besitzer.GibInfo2();
                std::snprintf(puffer, kPuffer, lager ? "Nachschub an %s" : "Handel mit %s",
                              partner->GibName().CStr());
                besitzer.SetzeInfo1(CQString(puffer));
                std::snprintf(puffer, kPuffer, lager ? "Munition(%s)" : "HD(%s)", WarenName.CStr());
                besitzer.SetzeInfo2(CQString(puffer));
            }
        }
    }
    if (Menge < 1) return;
    if (PartnerId == 0 || !partner) {
        MeldeStufe = 0;
        mbl->SetzePartner(0);
        mbl->SetzeVerbindungAktiv(false);
        MeldungenZuruecksetzen(besitzer);
        return;
    }

    auto* partnerMbl = dynamic_cast<CQAreaMbl*>(partner);
    // Messages are sent only if at least one of the two sides is an area mobile; the trade itself
    // runs the same without one.
    const bool spieler = mbl->IstAreaMobil() || (partnerMbl && partnerMbl->IstAreaMobil());
    const double spalt = Andocken::Spalt(besitzer, *partner);
    // All distances scale with the partner's radius, taken as at least 15. A radius of 20 gives w
    // = 300: docking starts below a gap of 150 and the trade breaks off above 300. A radius of 10
    // counts as 15 and gives 112.5 and 225.
    const double v = std::max(partner->GibRadius(), 15.0);
    const double w = 15.0 * v;
    const int32_t j = Andocken::Takt(spalt, 7.5 * v, 10.0, 4.0 * w, 50.0);
    // Each text passed in must hold exactly one %s. The first is used when the supplier is an area
    // mobile and gets the partner's name, the second gets the supplier's own name.
    auto melde = [&](const char* achtung, const char* meldung) {
        if (mbl->IstAreaMobil())
            std::snprintf(puffer, kPuffer, achtung, partner->GibName().CStr());
        else
            std::snprintf(puffer, kPuffer, meldung, name);
        besitzer.Melde(CQString(puffer));
    };
    // Both sides must be released together, or the partner would look taken to the next supplier.
    // Menge is left alone, so after a break-off by distance the remaining goods wait for another
    // docking.
    auto beende = [&]() {
        mbl->SetzePartner(0);
        if (partnerMbl) partnerMbl->SetzePartner(0);
        mbl->SetzeVerbindungAktiv(false);
        MeldungenZuruecksetzen(besitzer);
    };

    if (mbl->GibPartner() == 0) {
        // A partner already tied to another craft is refused. The links are set on both sides, and
        // the first unit moves in a later step at the earliest.
        if (spalt < 7.5 * v && (!partnerMbl || partnerMbl->GibPartner() == 0)) {
            mbl->SetzePartner(PartnerId);
            if (partnerMbl) partnerMbl->SetzePartner(static_cast<int32_t>(besitzer.GibId()));
            mbl->SetzeVerbindungAktiv(true);
            MeldeStufe = 0;
            return;
        }
        const double naeher = Andocken::Annaeherung(besitzer, *partner);
        if (naeher <= 0.0) return;
        const double bahn = 2.5 * w + besitzer.GibRandRadius() + partner->GibRadius();
        if (!Andocken::KreuztBahn(besitzer, *partner, 1.05 * w, 2.1 * w, bahn)) return;
        if (spieler) {
            std::snprintf(puffer, kPuffer, lager ? "Anflug an Munitionslager\n%s" : "Anflug an Lagerhaus\n%s",
                          partner->GibName().CStr());
            besitzer.SetzeInfo1(CQString(puffer));
        }
        int32_t k = j;
        const CQTamerixArea* area = besitzer.HolArea();
        // An approach faster than a twentieth of GibC shortens the period so that the stages are
        // not passed unnoticed: 30 becomes 10, while 12 becomes 5 because of the lower limit.
        if (area && naeher > 0.05 * area->GibC()) k = std::max(j / 3, 5);
        const uint32_t schritt = besitzer.GibSchrittZahl();
        if (!Andocken::IstJederNte(schritt, k) || !besitzer.HolWelt() || !besitzer.HolWelt()->HolKrach()) return;
        // The sound plays at half the rate of the checks. Doubling in 64 bits cannot overflow.
        const bool klang = Andocken::IstJederNte(schritt, 2 * static_cast<int64_t>(k));
        // MeldeStufe only rises during an approach, which keeps each notice to one time. With w =
        // 225 the greeting comes below a gap of 562.5, the preparation below 337.5, and below 225
        // there is only the sound.
        if (spalt < w) {
            mbl->SetzeVerbindungAktiv(true);
            if (klang) Andocken::Spiele(besitzer, "Diingg01");
            MeldeStufe = std::max(MeldeStufe, 3);
        } else if (spalt < 1.5 * w) {
            mbl->SetzeVerbindungAktiv(true);
            if (klang) Andocken::Spiele(besitzer, "Diingg02");
            if (MeldeStufe < 2) {
                if (spieler) {
                    melde("Achtung %s:", "Meldung von %s:");
                    besitzer.Melde(CQString(lager ? "Nachschublieferung wird vorbereitet!" : "Handel wird vorbereitet!"));
                }
                MeldeStufe = 2;
            }
        } else if (spalt < 2.5 * w) {
            mbl->SetzeVerbindungAktiv(true);
            if (klang) Andocken::Spiele(besitzer, "Diingg03");
            if (MeldeStufe < 1) {
                if (spieler) melde("Achtung %s: Willkommen!", "Meldung von %s: Willkommen!");
                MeldeStufe = 1;
            }
        }
        return;
    }

    // The limit is twice the docking distance, so a craft drifting around the docking gap does not
    // dock and break off in turn.
    if (spalt > w) {
        if (spieler && mbl->IstVerbindungAktiv())
            melde("Achtung %s: Handel abgebrochen!", "Meldung %s: Handel abgebrochen!");
        MeldeStufe = 0;
        beende();
        return;
    }
    MeldeStufe = 0;
    // A gap deep inside the partner gives a negative period; it counts by
    // its magnitude.
    if (!Andocken::IstJederNte(besitzer.GibAlter(), 2 * static_cast<int64_t>(j))) return;
    // Counting down before the unit is placed lets the last one, 1 to 0, close the trade in this
    // same step.
    --Menge;
    // A partner that is not a CQAreaMbl arrives here as null and ends the trade just as a full one
    // does.
    const bool angekommen = Platziere(partnerMbl, MaterialNr);
    if (!angekommen) {
        silo->Einlagern(SiloPlatz(MaterialNr), 1.0);
        Menge = 0;
        if (spieler)
            melde(lager ? "Achtung %s: Nachschub beendet!" : "Achtung %s: Handel beendet!",
                  "Meldung von %s: Handel/Nachschub beendet!");
        beende();
        return;
    }
    if (Menge == 0) {
        if (spieler && mbl->IstVerbindungAktiv())
            melde(lager ? "KOMMANDANT an %s: Nachschub ist abgeschlossen!" : "KOMMANDANT an %s: Handel ist abgeschlossen!",
                  "%s an K: Handel/Nachschub ist abgeschlossen!");
        beende();
        return;
    }
    if (spieler) {
        if (lager)
            std::snprintf(puffer, kPuffer, "Meldung: Nachschub l\xE4uft\nan %s:\nMunition(%s)\n(%d)",
                          partner->GibName().CStr(), WarenName.CStr(), Menge);
        else
            std::snprintf(puffer, kPuffer, "Meldung: Handel l\xE4uft\nWare(%s):\n(%d)", WarenName.CStr(), Menge);
        besitzer.SetzeInfo1(CQString(puffer));
    }
    const int32_t p = Andocken::Takt(spalt, 0.0, 4.0, w, 96.0);
    if (Andocken::IstJederNte(besitzer.GibAlter(), p) && spalt < w) Andocken::SpieleLeise(besitzer, "Tanken");
}
