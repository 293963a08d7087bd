#include <algorithm>
#include <cmath>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "draw/CQSfmlWindow.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQKoppelung.h"

namespace {
// Party codes from here on mean the player's party.
constexpr uint32_t kErsteWeltPartei = 5;
// Start of the player's craft off the field centre, as shares of the
// reference width or height.
constexpr double kStartAbstand = 0.37;
constexpr double kStartAbstandOben = 0.35;
// Start codes of the two absolute bands: percentages of the reference field
// ("XXXYYY" after the offset) and field units ("XXXXYYYY" after the offset).
constexpr int32_t kProzentBand = 1000000;
constexpr int32_t kFeldBand = 200000000;

bool IstFort(const CQAreaMbl* mbl) { return !mbl->IstAktiv(); }

// Start position of the player's craft for the start code; relativ tells
// whether it is measured from the field centre.
CQPunkt StartPosition(int32_t code, const CQPunkt& bezug, const CQPunkt& prozentFeld, bool& relativ) {
    relativ = true;
    const double l = bezug.X();
    const double m = bezug.Y();
    CQPunkt p(0.0, 0.0);
    bool runden = true;
    if (code == -1 || code == 0) {
        runden = false;
    } else if (code == 1) {
        p.Setze(kStartAbstand * l, 0.0);
    } else if (code == 2) {
        p.Setze(0.0, kStartAbstand * m);
    } else if (code == 3) {
        p.Setze(-kStartAbstand * l, 0.0);
    } else if (code == 4) {
        p.Setze(0.0, -kStartAbstand * m);
    } else if (code > kProzentBand && code <= kFeldBand) {
        const int32_t k = code - kProzentBand;
        p.Setze(static_cast<double>(k / 1000) / 100.0 * prozentFeld.X(),
                static_cast<double>(k % 1000) / 100.0 * prozentFeld.Y());
        relativ = false;
    } else if (code > kFeldBand) {
        // Padded to eight digits and cut to the last eight.
        const int32_t k = (code - kFeldBand) % 100000000;
        p.Setze(static_cast<double>(k / 10000), static_cast<double>(k % 10000));
        relativ = false;
    } else {
        // Below -1 and from 5 up to the first absolute band.
        p.Setze(0.0, -kStartAbstandOben * m);
        runden = false;
    }
    if (runden) {
        p.SetzeZ(0.0);
        p.RundeAufInt();
    }
    return p;
}
}  // namespace

CQAreaMbl* CQTamerixAreaObj::AddAreaMbl(int32_t partei, const CQString& typ, const CQString& name,
                                        bool relativ, const CQPunkt& position, double richtung,
                                        double geschw, int32_t startVersatz) {
    if (!pBesitzer) return nullptr;
    const CQTamerixWelt* welt = pBesitzer->HolWelt();
    if (static_cast<uint32_t>(partei) >= kErsteWeltPartei)
        partei = welt ? welt->lPartei : CQWeltZustand().lPartei;
    auto* mbl = new CQAreaMbl(pBesitzer, partei, typ);
    // By its own node: a living craft may carry the same id after a wrap.
    if (IstFort(mbl)) {
        if (!EntferneMblObjekt(mbl)) delete mbl;
        return nullptr;
    }
    RichteNamenEin(mbl, name);
    mbl->SetzeSchrittZahl(mbl->GibSchrittZahl() + static_cast<uint32_t>(startVersatz));
    if (mbl->GibSchrittZahl() < mbl->GibId()) mbl->SetzAktiv(false);
    CQPunkt ort(position);
    if (relativ) {
        const CQPunkt mitte = pBesitzer->GibFeldMitte();
        ort.Setze(mitte.X() + position.X(), mitte.Y() + position.Y(), mitte.Z() + position.Z());
        ort.RundeAufInt();
    }
    // Placed outside the field it is gone; the housekeeping removes it.
    mbl->SetzePositionUndBild(ort);
    if (CQKoppelung* koppelung = mbl->GibKoppelung(); koppelung && mbl->IstGekoppelt()) {
        // The coupled bodies stand at their places from the first frame.
        koppelung->SetzeAnker(mbl->GibPosition(), pBesitzer->FeldZuBildKopie(mbl->GibPosition()));
        koppelung->FuehreMit(true);
    }
    mbl->SetzeRichtung(richtung);
    mbl->SetzeGeschwindigkeit(std::fabs(geschw));
    return mbl;
}

void CQTamerixAreaObj::AddAreaMobil(const CQString& typ) {
    if (!pBesitzer) return;
    CQTamerixWelt* welt = pBesitzer->HolWelt();
    if (!welt || !welt->bMitAreaMobil || typ.GetLength() == 0) return;
    const CQSfmlWindow* fenster = welt->GibFenster();
    const bool mitProzentFeld = fenster && fenster->FeldProzente.X() > 0.0;
    const CQPunkt feld = pBesitzer->GibFeldGroesse();
    const CQPunkt sicht = pBesitzer->GibSichtGroesse();
    const CQPunkt bezug = mitProzentFeld ? fenster->FeldProzente
                                         : CQPunkt(std::min(sicht.X(), feld.X()), std::min(sicht.Y(), feld.Y()));
    bool relativ = true;
    const CQPunkt start =
        StartPosition(welt->lStartPosition, bezug, mitProzentFeld ? fenster->FeldProzente : feld, relativ);
    CQAreaMbl* mbl = AddAreaMbl(static_cast<int32_t>(kErsteWeltPartei), typ, CQString("AreaMobil"), relativ,
                                start, 0.0, 0.0, 0);
    if (!mbl) return;
    // The switch passes from the craft that held it.
    mbl->SetzeAreaMobil(mbl->GibPartei() == welt->lPartei);
}

bool CQTamerixAreaObj::IstPunktBelegt(const CQPunkt& punkt, double rand, const CQMobGeo* ignorieren) const {
    const auto trifft = [&](const CQMobile* o) {
        if (!o->IstFrei()) return false;  // carried: its carrier stands for it
        if (ignorieren && o->GibId() == ignorieren->GibId()) return false;
        const double reichweite = o->GibRadiusAussenBild() > 0.0 ? o->GibRadiusAussenBild() : o->GibRadius();
        return punkt.Abstand(o->GibPosition()) < reichweite + rand;
    };
    for (const CQAreaGrv* grv : Grv.GibListe())
        if (grv->IstAktiv() && grv->GibSchonZeit() < 1 && trifft(grv)) return true;
    // Craft count even when gone or destroyed.
    for (const CQAreaMbl* mbl : Mbl.GibListe())
        if (trifft(mbl)) return true;
    return false;
}
