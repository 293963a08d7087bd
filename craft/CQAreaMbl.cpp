#include "craft/CQAreaMbl.h"

#include <algorithm>
#include <cmath>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQBinStream.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMblWaffen.h"

namespace {
constexpr int32_t kEbene = 500;   // drawing plane and layer until the type sets them
constexpr int32_t kLayer = 2102;
}  // namespace

CQAreaMbl::CQAreaMbl(CQTamerixArea* area, int32_t partei, const CQString& typName)
{
    Init(area, ArtMbl, typName, 1.0, kEbene, kLayer, 0);
    KlassenName = "CQAreaMbl";
    SetzeName(typName);
    StoppeBewegung();
    SetzeTypus(0);
    SetzePartei(partei);
    TrageMblEin();
}

CQAreaMbl::~CQAreaMbl() {
    delete pTreibWerk;
    delete pWaffen;
}

void CQAreaMbl::TrageMblEin() {
    if (pArea && pArea->HolAreaObj()) pArea->HolAreaObj()->TrageMblEin(this);
}

void CQAreaMbl::Speichern(CQBinOStream& os) const {
    CQMobile::Speichern(os);
    Schreibe(os, bAreaMobil);
}

void CQAreaMbl::Laden(CQBinIStream& is) {
    CQMobile::Laden(is);
    Lese(is, bAreaMobil);
}

void CQAreaMbl::Abheben() {
    if (GibGelandetAuf() == 0) return;
    CQAreaGrv* grv = nullptr;
    if (pArea && pArea->HolAreaObj()) grv = pArea->HolAreaObj()->FindeGrv(static_cast<uint32_t>(GibGelandetAuf()));
    if (!grv || !grv->Landung(this, true)) SetzGelandetAuf(0);
}

void CQAreaMbl::VerteileEnergie(double differenz) { SetzeZustand(GibZustand() + differenz); }

CQAreaMblTreibWerk* CQAreaMbl::ErzeugeTreibWerk() {
    if (!pTreibWerk) pTreibWerk = new CQAreaMblTreibWerk();
    return pTreibWerk;
}

CQAreaMblWaffen* CQAreaMbl::ErzeugeWaffen() {
    if (!pWaffen) pWaffen = new CQAreaMblWaffen();
    return pWaffen;
}

void CQAreaMbl::DreheZu(const bool& pause, const double& ziel, const double& faktor, const bool& absolut) {
    if (pause) return;
    const double zielWinkel = absolut ? ziel : dWinkel + ziel;
    const double rest = WinkelDiffVz(zielWinkel, dWinkel);
    // A three-hundredth of the angle left, at least the craft's own spin.
    const double schritt = std::max(std::fabs(rest) / 300.0, std::fabs(dDrehDx * faktor));
    if (std::fabs(rest) <= schritt)
        SetzeWinkel(zielWinkel, true);
    else
        SetzeWinkel(dWinkel + (rest > 0.0 ? schritt : -schritt), true);
}
