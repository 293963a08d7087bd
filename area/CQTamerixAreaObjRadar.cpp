// Radar of the registry: the sources the pre-step collects, the test that
// decides which objects the player sees, and the warnings of new contacts.

#include <algorithm>
#include <cstdint>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaBoj.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMark.h"
#include "sound/CQKrachVrw.h"
#include "ui/CQInfo.h"

namespace {
constexpr int32_t kTypRakete = 1013;
constexpr int32_t kTypSonde = 1019;
constexpr int32_t kSprechblase = 100003;
constexpr int32_t kBlasenDauer = 125;      // frames
constexpr double kReichweitenFaktor = 7.0;  // reach per unit of radar factor or source weight
constexpr double kTriebwerkFaktor = 3.5;    // a running engine shows this many reaches away
constexpr double kStaerkeVoll = 250.0;      // report strength at the full reach

const CQAreaMbl* AlsMbl(const CQMobile* objekt) {
    return objekt->GibArt() == CQMobGeo::ArtMbl ? dynamic_cast<const CQAreaMbl*>(objekt) : nullptr;
}

double RadarFaktor(const CQMobile* objekt) {
    const CQAreaMbl* mbl = AlsMbl(objekt);
    return mbl ? mbl->GibRadarRadiusPowFak() : 0.0;
}

bool IstGravitator(const CQMobile* objekt) {
    return objekt->GibArt() == CQMobGeo::ArtGrv &&
           (objekt->GibTypus() == CQMobGeo::TypGravitator || objekt->GibTypus() == CQMobGeo::TypMegaGravitator);
}

// Seen at reach r and distance d: a running engine from afar, a planet or
// an object with radar of its own within the reach.
bool IstErfasst(const CQMobile* objekt, double r, double d) {
    const CQAreaMbl* mbl = AlsMbl(objekt);
    if (mbl && mbl->IstTreibWerkAn() && r * kTriebwerkFaktor > d) return true;
    const bool planet = objekt->GibArt() == CQMobGeo::ArtGrv && objekt->GibTypus() == CQMobGeo::TypPlanet;
    return (RadarFaktor(objekt) > 0.0 || planet) && r > d;
}

// Frames of report countdown: the whole part of 250 d / r, 0 at distance 0
// and 250 at the full reach; no reach gives 0. An object overlapping a
// source has a negative distance to it and so a negative strength, which
// the countdown, compared unsigned, takes as a long one.
int32_t Staerke(double d, double r) {
    if (!(r > 0.0)) return 0;
    const double s = LinearInterpolation(d, 0.0, 0.0, r, kStaerkeVoll);
    return ZuInt32(s);
}

// A hostile object came into view: the warning sound, and with info texts
// on a speech bubble at the object and a line in the message log.
void MeldeKontakt(CQTamerixAreaObj& reg, const CQMobile* objekt) {
    static const CQString kRaketenspur("Raketenspur");
    static const CQString kBogie("Bogie");
    static const CQString kUnbekannt("Unbekanntes Objekt");
    static const CQString kAchtung("Achtung");
    static const CQString kWarnung("Warnung");

    const bool rakete = objekt->GibTypus() == kTypRakete;
    CQTamerixArea* area = reg.HolArea();
    CQTamerixWelt* welt = area ? area->HolWelt() : nullptr;
    const CQMarks* marks = reg.HolMarks();
    const bool texte = marks && (marks->IstInfoKurz() || marks->IstInfoLang());
    CQAreaBoj* boje = texte ? reg.AddBoje(objekt->GibPosition(), kSprechblase, kBlasenDauer) : nullptr;
    if (boje) boje->SetzeZeile(0, rakete ? kRaketenspur : kBogie);
    if (welt && welt->HolKrach()) welt->HolKrach()->SpielKrach(rakete ? kAchtung : kWarnung, 1);
    if (texte && welt && welt->HolInfo()) welt->HolInfo()->NeueMeldung(rakete ? kRaketenspur : kUnbekannt);
}
}  // namespace

void CQTamerixAreaObj::AddRadarQuelle(const CQPunkt& quelle) {
    const double gewicht = GibRadarGewicht(quelle);
    auto stelle = std::find_if(aRadarQuellen.begin(), aRadarQuellen.end(),
                               [gewicht](const CQPunkt* p) { return GibRadarGewicht(*p) < gewicht; });
    aRadarQuellen.insert(stelle, new CQPunkt(quelle));
}

int32_t CQTamerixAreaObj::TrageRadarQuelleEin(CQAreaMbl* mbl) {
    if (!mbl || !mbl->IstAnzeigen() || !mbl->IstFrei()) return 0;
    if (!mbl->IstAreaMobil() && mbl->GibTypus() != kTypSonde) return 0;
    if (!(mbl->GibRadarRadius() > 0.0) || !mbl->GibKraftWerk()) return 0;
    const CQTamerixWelt* welt = pBesitzer ? pBesitzer->HolWelt() : nullptr;
    const int32_t partei = mbl->GibPartei();
    if (partei != 0 && !(welt && partei == welt->lPartei)) return 0;
    CQPunkt quelle(mbl->GibPosition());
    quelle.SetzeGeschwindigkeit(mbl->GibRadarRadius() * mbl->GibRadarRadiusPowFak());
    AddRadarQuelle(quelle);
    return 1;
}

bool CQTamerixAreaObj::PruefeRadar(CQMobile* objekt) {
    uint8_t& kontakt = aSchalter[SchRadarKontakt - 1];
    kontakt = 0;
    if (!pBesitzer || !pBesitzer->IstRadarAn()) {
        if (objekt) objekt->SetzeImRadar(true);
        return true;
    }
    const CQAreaMbl* spieler = HolAreaMobil();
    if (!spieler) {
        pBesitzer->SetzRadar(false);
        return true;
    }
    kontakt = 1;
    if (!objekt || !objekt->IstFrei()) return false;
    if (!(objekt->IstSichtbar() && objekt->IstAktivSchalter()) && !objekt->IstAnzeigen()) return false;

    double r = std::max(spieler->GibRadarRadiusPowFak() * kReichweitenFaktor, 1.0) * spieler->GibRadarRadius();
    double d = 0.0;
    bool erfasst = false;
    bool immerSichtbar = false;
    if (!(r > 0.0)) {
        // Without reach the radar goes off and everything counts as seen,
        // so the object is not reported as out of view either.
        pBesitzer->SetzRadar(false);
        erfasst = true;
        kontakt = 0;
    } else {
        d = objekt->GibPosition().Abstand(spieler->GibPosition());
        erfasst = IstErfasst(objekt, r, d);
        if (!erfasst) {
            const bool zielKreisAn = objekt->GibTypus() == CQMobGeo::TypZielKreis && objekt->IstAnzeigen();
            if (zielKreisAn || IstGravitator(objekt)) {
                immerSichtbar = true;
            } else {
                // Sources see up to the object's edge.
                const double rand = objekt->GibRadiusAussenBild();
                for (const CQPunkt* quelle : aRadarQuellen) {
                    const double w = GibRadarGewicht(*quelle);
                    r = w * kReichweitenFaktor;
                    d = objekt->GibPosition().Abstand(*quelle) - rand;
                    if (w > d || IstErfasst(objekt, r, d)) {
                        erfasst = true;
                        break;
                    }
                }
            }
        }
        if (erfasst) kontakt = 0;
    }

    const bool vorher = objekt->IstImRadar();
    objekt->SetzeImRadar(erfasst);
    if (erfasst && spieler->IstFeind(objekt)) {
        const int32_t s = Staerke(d, r);
        if (vorher || objekt->GibRadarZeit() != 0) {
            if (static_cast<uint32_t>(s) < static_cast<uint32_t>(objekt->GibRadarZeit())) objekt->SetzeRadarZeit(s);
        } else {
            objekt->SetzeRadarZeit(s);
            MeldeKontakt(*this, objekt);
        }
    }
    return erfasst || immerSichtbar;
}
