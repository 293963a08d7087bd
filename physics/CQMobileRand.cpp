// Play-field edge handling of a moving body.

#include <cmath>
#include <cstdint>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/Geometrie.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQKoppelung.h"
#include "physics/CQMobile.h"
#include "sound/CQMusik.h"

namespace {
// Edges in the order they are looked at.
enum : int32_t { KeineKante = 0, KanteUntenY = 1, KanteUntenX = 2, KanteObenY = 3, KanteObenX = 4 };

}  // namespace

double CQMobile::GibWirkRadius() const {
    return (pArea && pArea->IstSRT()) ? dRadiusRel : dRadius;
}

// Needs a set pArea, which BehandleRand checks. On a field from 0 to 1000 a margin of 20 leaves 20
// < x < 980; a margin of half the field or more leaves nothing inside.
bool CQMobile::IstInnen(double rand) const {
    const CQPunkt u = pArea->GibFeldUrsprung();
    const CQPunkt g = pArea->GibFeldGroesse();
    const double x = ptPosition.X();
    const double y = ptPosition.Y();
    return x > u.X() + rand && x < u.X() + g.X() - rand && y > u.Y() + rand &&
           y < u.Y() + g.Y() - rand;
}

// Returns one edge even in a corner, the first in test order: at the low corner with heading 225°
// it is KanteUntenY. The windows expect richtung between 0 and 2π.
int32_t CQMobile::FindeKante(double rand, double richtung, bool richtungPruefen) const {
    const CQPunkt u = pArea->GibFeldUrsprung();
    const CQPunkt g = pArea->GibFeldGroesse();
    const double x = ptPosition.X();
    const double y = ptPosition.Y();
    const double d = richtung;
    // Open direction windows: a body moving exactly along an edge is left alone.
    if (y < u.Y() + rand && (!richtungPruefen || (d > kPi && d < kZweiPi))) return KanteUntenY;
    if (x < u.X() + rand && (!richtungPruefen || (d > kPi / 2 && d < 3 * kPi / 2))) return KanteUntenX;
    if (y > u.Y() + g.Y() - rand && (!richtungPruefen || (d > 0.0 && d < kPi))) return KanteObenY;
    if (x > u.X() + g.X() - rand && (!richtungPruefen || (d < kPi / 2 || d > 3 * kPi / 2)))
        return KanteObenX;
    return KeineKante;
}

void CQMobile::SpringeUeberKante(int32_t kante) {
    const CQPunkt u = pArea->GibFeldUrsprung();
    const CQPunkt g = pArea->GibFeldGroesse();
    switch (kante) {
    // Lands one unit inside the opposite edge. The body then heads away from that edge, so a
    // search with direction check does not send it straight back.
    case KanteUntenY: ptPosition.SetzeY(u.Y() + g.Y() - 1.0); break;
    case KanteUntenX: ptPosition.SetzeX(u.X() + g.X() - 1.0); break;
    case KanteObenY: ptPosition.SetzeY(u.Y() + 1.0); break;
    case KanteObenX: ptPosition.SetzeX(u.X() + 1.0); break;
    default: break;
    }
}

// The anchor has to follow a carrier's jump; otherwise it would still mark the place before the
// jump.
void CQMobile::SetzeKoppelAnker() {
    if (teile.bGekoppelt != 0 && teile.pKoppelung) teile.pKoppelung->SetzeAnker(ptPosition);
}

void CQMobile::StelleKoppelAuftrag(int32_t code) {
    CQTamerixAreaObj* obj = pArea ? pArea->HolAreaObj() : nullptr;
    if (!obj) return;
    KoppelAuftrag auftrag;
    auftrag.lErstes = lId;
    auftrag.lZweites = 0;
    auftrag.lArt = code;
    obj->AddKoppelAuftrag(auftrag);
}

bool CQMobile::BehandleRand() {
    if (!IstAktiv()) return false;
    // A coupled body without a list of its own is left out; the edge is handled for the one that
    // holds the list.
    if (teile.bGekoppelt != 0 && !teile.pKoppelung) return false;
    if (!pArea) return false;
    int32_t modus = pArea->GibRandArt();
    // In mode 0 a TypZielKreis body is treated as in mode 4 instead of leaving through the default
    // branch.
    if (modus == 0 && lTypus == TypZielKreis) modus = 4;
    switch (modus) {
    case 1:
    case 3: {
        const bool ergebnis = PralleAbRand();
        if (ergebnis) NeuerSpurPunkt();
        return ergebnis;
    }
    case 2: {
        const bool ergebnis = DurchgangRand();
        if (ergebnis) NeuerSpurPunkt();
        return ergebnis;
    }
    case 4: {
        const bool ergebnis = DurchgangRandVaria();
        bRandDurchgang = ergebnis ? 1 : 0;
        if (ergebnis) NeuerSpurPunkt();
        return ergebnis;
    }
    case 5: {
        const double v = geschw.Betrag();
        // A radius of 40 and a speed of 2 give a margin of 13.5; including the speed catches the
        // body a step before it crosses.
        if (IstInnen(0.25 * GibWirkRadius() + v + 1.5)) return false;
        const bool grossKoerper = lArt == ArtGrv || lArt == ArtMbl;
        if (grossKoerper && pArea->GibVergroesserungen() != 0 &&
            pArea->GibVergroesserungMax() != 0) {
            // Once an enlargement has been counted and a maximum is set, the field itself switches
            // to mode 2, so later bodies take that branch directly; this one passes through at
            // once.
            pArea->SetzRandArt(2);
            const bool ergebnis = DurchgangRand();
            if (ergebnis) NeuerSpurPunkt();
            return ergebnis;
        }
        if (grossKoerper) {
            const bool vergroessert = pArea->SkaliereFeld(4.0);
            // The attempts are counted; the count stops at its top.
            if (pArea->GibVergroesserungen() < INT32_MAX)
                pArea->SetzVergroesserungen(pArea->GibVergroesserungen() + 1);
            // A successful enlargement reports false and leaves the body as it was. A failed one
            // reports true and sets a trail point, with the position equally unchanged.
            if (vergroessert) return false;
            NeuerSpurPunkt();
            return true;
        }
        SetzeExodus(true);
        NeuerSpurPunkt();
        return true;
    }
    default: {
        // Mode 0 and unknown modes: the centre alone, inclusive bounds.
        const CQPunkt u = pArea->GibFeldUrsprung();
        const CQPunkt g = pArea->GibFeldGroesse();
        const double x = ptPosition.X();
        const double y = ptPosition.Y();
        if (x >= u.X() && x <= u.X() + g.X() && y >= u.Y() && y <= u.Y() + g.Y()) return false;
        SetzeExodus(true);
        NeuerSpurPunkt();
        return true;
    }
    }
}

bool CQMobile::PralleAbRand() {
    if (lArt == ArtKugel) return false;
    if (lArt != ArtGrv && lArt != ArtMbl) {
        SetzeExodus(true);
        return false;
    }
    const double v = geschw.Betrag();
    const double m = 0.93 * GibWirkRadius() + v + 1.5;
    if (IstInnen(m)) return false;
    const double d = WinkelNorm(geschw.Richtung());
    const int32_t kante = FindeKante(m, d, true);
    if (kante == KeineKante) return false;
    const bool yKante = kante == KanteUntenY || kante == KanteObenY;
    // The component across the edge changes sign: 30° becomes 330° at a Y edge and 150° at an X
    // edge.
    geschw.SetzeRichtung(WinkelNorm(yKante ? kZweiPi - d : kPi - d));
    if (lArt == ArtGrv && teile.bGekoppelt != 0 && teile.pKoppelung && !teile.pKoppelung->IstDauerhaft())
        StelleKoppelAuftrag(1);
    // The step comes after the turn; in the reverse order it would carry the body further out.
    VerschiebePolar(ptPosition, geschw.Richtung(), v);
    if (lNotenIndex >= 0 && lNotenIndex < KeineNote) {
        const CQTamerixWelt* welt = HolWelt();
        CQMusik* instrument = welt ? GeladenesInstrument(welt->HolMusik()) : nullptr;
        // The index must also fit the loaded instrument, whose tone count is a separate limit from
        // KeineNote.
        if (instrument && lNotenIndex < instrument->GibTonZahl())
            instrument->SpielNote(lNotenIndex, true, false);
    }
    return true;
}

bool CQMobile::DurchgangRand() {
    if (lArt == ArtKugel) return false;
    if (lArt != ArtGrv && lArt != ArtMbl) {
        SetzeExodus(true);
        return false;
    }
    const double m = 0.25 * GibWirkRadius() + geschw.Betrag() + 1.5;
    if (IstInnen(m)) return false;
    // If the heading fits no edge the position stays, yet the result is still true and
    // BehandleRand adds a trail point.
    SpringeUeberKante(FindeKante(m, geschw.Richtung(), true));
    SetzeKoppelAnker();
    return true;
}

bool CQMobile::DurchgangRandVaria() {
    if (lArt == ArtKugel) return false;
    if (lArt != ArtGrv && lArt != ArtMbl) {
        SetzeExodus(true);
        return false;
    }
    const double r = GibWirkRadius();
    const double v = geschw.Betrag();
    // Two margins are at work: inside this one the shown radius shrinks, inside f below the centre
    // jumps. With r = 40 and v = 2 they are 43.5 and 12.
    const double m = r + v + 1.5;
    if (IstInnen(m)) return false;
    if (lTypus != TypZielKreis) {
        const CQPunkt g = pArea->GibFeldGroesse();
        const double x = ptPosition.X();
        const double y = ptPosition.Y();
        // Depth from absolute coordinates: the distance to the edge when the
        // field origin is (0, 0).
        double e = 0.0;
        // Searched without direction, so the shown size follows the depth on the way in as well as
        // on the way out.
        switch (FindeKante(m, geschw.Richtung(), false)) {
        case KanteUntenY: e = std::fabs(y); break;
        case KanteUntenX: e = std::fabs(x); break;
        case KanteObenY: e = g.Y() + pArea->GibFeldUrsprung().Y() - std::fabs(y); break;
        case KanteObenX: e = g.X() + pArea->GibFeldUrsprung().X() - std::fabs(x); break;
        default: break;
        }
        // r wins over the lower bound of 15: with r = 40 a depth of 25 stays and 5 becomes 15,
        // while with r = 10 the result is 10.
        e = std::fmin(std::fmax(e, 15.0), r);
        if (teile.bGekoppelt != 0 && teile.pKoppelung && !teile.pKoppelung->IstDauerhaft())
            StelleKoppelAuftrag(lArt == ArtGrv ? 1 : 0);
        if (e > 0.0) SetzeAnzeigeRadius(e);
    } else if (lArt == ArtMbl) {
        ZeichneSpiegelBild(r);
    }
    const double f = 0.25 * r + v;
    // True without a jump keeps bRandDurchgang set while the body is still in the outer margin.
    if (IstInnen(f)) return true;
    SpringeUeberKante(FindeKante(f, geschw.Richtung(), true));
    SetzeKoppelAnker();
    return true;
}

void CQMobile::ZeichneSpiegelBild(double r) {
    const CQPunkt u = pArea->GibFeldUrsprung();
    const CQPunkt g = pArea->GibFeldGroesse();
    const double x = ptPosition.X();
    const double y = ptPosition.Y();
    // Gaps between the body's rim and the four edges; a negative one is an overlap. On a field of
    // 1000 by 1000 from (0, 0), with r = 50 and the centre at (20, 40), e is -30 and d is -10. The
    // deeper e wins, d becomes 40, and the image appears at (1020, 40).
    double e = x - u.X() - r;
    double c = u.X() + g.X() - r - x;
    double d = y - u.Y() - r;
    double b = u.Y() + g.Y() - r - y;
    if (e >= 0.0 && c >= 0.0 && d >= 0.0 && b >= 0.0) return;
    // Of two overlaps on a corner only the deeper one shows its image; the
    // other is taken out of play by the centre's coordinate.
    auto loese = [](double& erstes, double xWert, double& zweites, double yWert) {
        if (erstes < 0.0 && zweites < 0.0) {
            if (std::fabs(erstes) > std::fabs(zweites))
                zweites = yWert;
            else
                erstes = xWert;
        }
    };
    loese(e, x, d, y);
    loese(c, x, d, y);
    loese(c, x, b, y);
    loese(e, x, b, y);
    CQPunkt bild(x, y);
    if (e < 0.0)
        bild.Setze(x + g.X(), y);
    else if (c < 0.0)
        bild.Setze(x - g.X(), y);
    else if (d < 0.0)
        bild.Setze(x, y + g.Y());
    else if (b < 0.0)
        bild.Setze(x, y - g.Y());
    else
        return;
    CQZeichnen* zeichnen = HolZeichnen();
    if (!zeichnen) return;
    // Converted after the shift, because the field size was added in field units.
    pArea->FeldZuBild(bild);
    const double radius = ZuInt32(pArea->GibMassstab() * std::fmax(dMassstab, r));
    zeichnen->KreisStandard(10, 101, static_cast<int32_t>(lId), bild, radius, 251, 3, 5);
}
