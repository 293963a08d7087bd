/*
 * Launches a projectile, ages it and retires it. Starte settles kind, motion and lifetime before
 * it builds the behaviour object, whose constructor applies the kind's table row and may send the
 * projectile out; a projectile still active then enters the registry. Schritt counts the age,
 * drops an expired projectile, and otherwise has the behaviour object choose the look before the
 * base class takes its step. Random draws come from the registry in a fixed order: kind, lifetime,
 * then colour.
 */
#include "bodies/CQAreaKug.h"

#include <cmath>
#include <cstdlib>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"
#include "base/Ganzzahl.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaKugEigen.h"

namespace {
constexpr int32_t kPartikelArten = 8;  // kind 0 draws one of 10000 ... 10007 (10008 at 100 %)

// The random share of a particle's lifetime: the longer it is, the more of
// it may be cut.
double LebensAnteil(int32_t leben, double r) {
    // A lifetime of 200 with a draw of 40 gives a share of 0.55, so 110 frames.
    if (leben > 133) return 0.25 + 0.75 * r / 100.0;
    if (leben >= 77) return 0.5 + 0.5 * r / 100.0;
    return 0.75 + 0.25 * r / 100.0;
}
}  // namespace

CQAreaKug::CQAreaKug() {
    Init(nullptr, ArtKugel, CQString("KUGEL"), 1.0, kEbene, kLayer, 0);
    Ruecksetzen();
    StoppeBewegung();
    KlassenName = "CQAreaKug";
}

CQAreaKug::CQAreaKug(CQTamerixArea* area, int32_t art, const CQPunkt& position, double richtung,
                     double geschw, int32_t lebensDauer) {
    Init(area, ArtKugel, CQString("KUGEL"), 1.0, kEbene, kLayer, 1);
    Ruecksetzen();
    StoppeBewegung();
    KlassenName = "CQAreaKug";
    Starte(art, position, richtung, geschw, lebensDauer);
}

CQAreaKug::~CQAreaKug() { delete pEigen; }

double CQAreaKug::NaechsterProzent() const {
    CQTamerixAreaObj* reg = pArea ? pArea->HolAreaObj() : nullptr;
    return reg ? reg->NaechsterProzent() : 0.0;
}

bool CQAreaKug::Starte(int32_t art, const CQPunkt& position, double richtung, double geschw,
                       int32_t lebensDauer) {
    // A second launch replaces the behaviour object, so the old one is released here.
    delete pEigen;
    pEigen = nullptr;
    // A draw of 50 gives 10000 + 4, kind 10004. A given kind takes no draw, which leaves the
    // ring's later numbers unshifted.
    const int32_t typ =
        art != 0 ? art : ZuInt32(std::floor(TypPartikel + kPartikelArten * NaechsterProzent() / 100.0));
    SetzTypus(typ);
    SetzePositionUndBild(position);
    SetzeRichtung(richtung);
    SetzeStartGeschwindigkeit(geschw);
    dGravX = dGravY = 0.0;

    if (lebensDauer >= 0) {
        lLebensdauer = std::max(lebensDauer, int32_t{1});
        if (IstPartikel())
            lLebensdauer = ZuInt32(std::trunc(lLebensdauer * LebensAnteil(lLebensdauer, NaechsterProzent())));
        lKugelAlter = 0;
    } else if (lebensDauer == kEndlos) {
        // The age of -2 lies below the lifetime of -1 and Schritt counts up from 0 only, so the
        // expiry test never fires.
        lLebensdauer = kEndlos;
        lKugelAlter = kAlterEndlos;
    } else if (lebensDauer == -2) {
        lLebensdauer = kLangeLebensdauer;
        lKugelAlter = 0;
    } else {
        // Halved first, so the magnitude of -2147483648 fits; twice the half
        // may not, hence the sum in doubles.
        const double h = -static_cast<double>(lebensDauer / 2);
        // For -101 the half is 50, and a draw of 50 gives 75 frames.
        lLebensdauer = ZuInt32(std::trunc(h + h * NaechsterProzent() / 100.0));
        lKugelAlter = 0;
    }

    ErzeugeGravImp();
    // Built after the kind is set, because its constructor looks the kind up; an unknown kind is
    // sent into exodus there.
    pEigen = new CQAreaKugEigen(this);
    if (IstAktiv()) {
        if (CQTamerixAreaObj* reg = pArea ? pArea->HolAreaObj() : nullptr)
            reg->TrageKugEin(this, !IstPartikel());
        return true;
    }
    if (!IstExodus()) SetzeExodus(true);
    SetzeSichtbar(false);
    return false;
}

bool CQAreaKug::Schritt(bool pause) {
    if (!pause && lKugelAlter >= 0) lKugelAlter = Plus32(lKugelAlter, 1);
    // Also while paused: an age that reached its lifetime leaves at once.
    if (lKugelAlter >= lLebensdauer) {
        SetzeExodus(true);
        SetzeSichtbar(false);
        return false;
    }
    if (pEigen) pEigen->Aktualisiere();
    return CQMobile::Schritt(pause);
}

void CQAreaKug::SetzeDichte(double dichte) {
    dDichte = dichte;
    // The new mass is not compared here; it enters the maximum at the next call.
    if (dMasse > dMasseMax) dMasseMax = dMasse;
    dMasse = dVolumen * dichte;
}

// Saving and loading both run this list, so its order is the stored layout.
template <class S, class F>
void CQAreaKug::Felder(S& s, F&& f) {
    f.Objekt(s.pEigen);
    f(s.lLebensdauer);
    f(s.lKugelAlter);
    f(s.dDichte);
}

void CQAreaKug::Speichern(CQBinOStream& os) const {
    CQMobile::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQAreaKug::Laden(CQBinIStream& is) {
    CQMobile::Laden(is);
    Felder(*this, FeldLeser{is});
    // The back pointer is not stored; without it Aktualisiere would do nothing.
    if (pEigen) pEigen->SetzeProjektil(this);
}
