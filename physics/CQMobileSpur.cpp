// The moving body's trace step, its trace points and the messages tasks
// post for it.

#include <cstring>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQTxGeoSpr.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQKoppelung.h"
#include "physics/CQMark.h"
#include "physics/CQMobile.h"
#include "ui/CQInfo.h"

namespace {
// Texts with these first five characters go to the body's second info line.
constexpr const char* kWerkTexte[] = {"TWERK", "KWERK"};
// The comparison covers just these characters, so whatever follows the prefix is free. Entries of
// the table must have this length.
constexpr size_t kWerkLaenge = 5;
}  // namespace

// A member whose carrier's coupling is not IstOhneWinkel traces the anchor; any other body traces
// its own position.
const CQPunkt& CQMobile::GibSpurPosition() const {
    const CQMobile* t = teile.bGekoppelt != 0 ? teile.pTraeger : nullptr;
    const CQKoppelung* k = t ? t->teile.pKoppelung : nullptr;
    return k && !k->IstOhneWinkel() ? k->GibAnker() : ptPosition;
}

bool CQMobile::AktualisiereSpur() {
    CQMark* mark = teile.pMark;
    CQTxGeoSpr* spur = teile.pGeoSpur;
    if (!mark || !spur) return true;
    // Cleared before the calculation because BerechneBremsWeg returns early without an engine or
    // area and would leave the values of an earlier frame.
    dBremsWeg = dBremsWegSchub = dBremsWegVoll = 0.0;
    if (lArt == ArtMbl) BerechneBremsWeg();
    CQTamerixAreaObj* obj = pArea ? pArea->HolAreaObj() : nullptr;
    const bool gezeigt = pArea && pArea->IstMarkierungAn() && mark->IstMarkiert();
    const bool imRadar = IstImRadar();
    const CQMobile* bezug = obj ? obj->HolBezugsKoerper() : nullptr;
    if (imRadar) {
        // A negative step would turn into a huge unsigned number in the cast, -1 into 4294967295,
        // so it is taken as 0.
        const uint32_t schritt = mark->lSpurSchritt > 0 ? static_cast<uint32_t>(mark->lSpurSchritt) : 0u;
        if (IstJederNteSchritt(schritt)) {
            NeuerSpurPunkt();
            if (bezug) NeuerRelativPunkt(bezug->ptPosition, bezug->geschw.Betrag(), bezug->geschw.Richtung());
        }
        if (gezeigt && mark->IstWohin() && obj && obj->GibMausObjekt() == 0) {
            // A forecast that fails switches its own mark off, so it is not tried again until the
            // mark is set anew.
            if (!spur->BerechneWohin()) mark->SetzeWohin(false);
            if (bezug) spur->ZeichneSpur(bezug, bezug->ptPosition);
        }
    }
    if ((imRadar || gezeigt) && mark->IstSpur() && mark->IstNahSpur() && teile.pNaheObjekte)
        spur->SammleNachbarPunkte();
    // The rings depend on neither radar nor the shown marking.
    if (lArt == ArtGrv && mark->IstUmlaufBahn()) spur->BerechneGravRinge();
    return true;
}

void CQMobile::NeuerSpurPunkt() {
    const CQMark* mark = teile.pMark;
    CQTxGeoSpr* spur = teile.pGeoSpur;
    if (!mark || !spur) return;
    if (mark->bBewegungsSpur) {
        bool schub = false;
        if (lArt == ArtMbl) {
            // The static cast relies on ArtMbl being set for CQAreaMbl objects alone.
            const auto* mbl = static_cast<const CQAreaMbl*>(this);
            schub = mbl->IstAreaMobil() && mbl->GibTreibWerk() && mbl->GibTreibWerk()->IstAn();
        }
        spur->AddSpurPunkt(schub, geschw.Betrag(), geschw.Richtung(), dBeschleunigung,
                           pArea ? pArea->GibFrameZahl() : 0u);
    } else if (spur->GibBesitzer() && spur->GibWoher()) {
        const CQPunkt& ort = GibSpurPosition();
        CQPunkt p(ort.X(), ort.Y());
        // The radius of such a trace point carries the acceleration, not a size.
        p.SetzeRadius(dBeschleunigung);
        spur->GibWoher()->AddPunkt(p);
    }
}

// Stores the place as seen from the reference body, rounded to whole units. Without an owner or a
// relative depot nothing is stored.
void CQMobile::NeuerRelativPunkt(const CQPunkt& bezug, double vBezug, double aBezug) {
    const CQMark* mark = teile.pMark;
    CQTxGeoSpr* spur = teile.pGeoSpur;
    if (!mark || !spur || !spur->GibBesitzer() || !spur->GibWoherRelativ()) return;
    const CQPunkt& ort = GibSpurPosition();
    CQPunkt p(ort.X() - bezug.X(), ort.Y() - bezug.Y());
    p.RundeAufInt();
    if (mark->bBewegungsSpur) {
        double v = 0.0;
        double a = 0.0;
        // Adding the reference velocity turned by pi subtracts it: own speed 5 and reference speed
        // 3 in the same direction leave 2 in that direction.
        PolarAddition(vBezug, WinkelNorm(aBezug + kPi), geschw.Betrag(), geschw.Richtung(), &v, &a);
        p.SetzeGeschwindigkeit(v);
        p.SetzeRichtung(a);
        p.SetzeNr(static_cast<int32_t>(pArea ? pArea->GibFrameZahl() : 0u));
    }
    spur->GibWoherRelativ()->AddPunkt(p);
}

// The trace loses its owner and keeps at most half of lWoherPunkte, 101 giving 50. The body
// forgets it either way, so with loeschen false another holder must own it from then on.
void CQMobile::LoeseSpur(bool loeschen) {
    CQTxGeoSpr* spur = teile.pGeoSpur;
    if (!teile.pMark || !spur) return;
    spur->SetzeBesitzer(nullptr);
    const int32_t punkte = teile.pMark->lWoherPunkte / 2;
    if (spur->GibWoher()) spur->GibWoher()->SetzMaxAnzahl(punkte);
    if (spur->GibWoherRelativ()) spur->GibWoherRelativ()->SetzMaxAnzahl(punkte);
    if (loeschen) delete spur;
    teile.pGeoSpur = nullptr;
}

// strncmp stops at the end of a shorter text, so short messages are allowed. A text without a
// listed prefix goes to the world's info and is dropped if there is none.
void CQMobile::Melde(const CQString& text) {
    for (const char* werk : kWerkTexte) {
        if (std::strncmp(text.CStr(), werk, kWerkLaenge) == 0) {
            SetzeInfo2(text);
            return;
        }
    }
    CQTamerixWelt* welt = HolWelt();
    if (welt && welt->HolInfo()) welt->HolInfo()->NeueMeldung(text);
}
