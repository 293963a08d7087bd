/*
 * Builds the point lists a celestial body is drawn with: either one point carrying a radius, or an
 * irregular outline grown from three overlapping circles, with triangles to fill it. The body
 * chooses between them by kind, size, density and chance, and the choice lasts because the sort of
 * form is stored. The circle parameters are normally drawn once and stored too, so a rebuilt body
 * keeps its basic shape while its edge is drawn anew. Finished lists are handed to the body, whose
 * request for a new form is then cleared.
 */
#include "bodies/CQAreaGrvForm.h"

#include <cmath>
#include <utility>

#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"
#include "base/CQPkListe.h"
#include "base/CQPunkt.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "physics/CQMobPkL.h"

namespace {
constexpr int32_t kListeUmriss = 0;
constexpr int32_t kListeDreiecke = 3;
constexpr int32_t kListeTexturRund = 9;
constexpr double kMegaAnteil = 0.125;   // a megagrav's round point: an eighth of its radius
constexpr double kUeberlapp = 0.85;     // circles overlap by at least this share of a radius
constexpr double kWeitung = 1.25;
constexpr double kOffen = 1e-6;         // first and last outline points differ by this: not closed

// Puts a, b and c in front of the list, c ending up first.
void DreieckVorn(CQPkListe& liste, const CQPunkt& a, const CQPunkt& b, const CQPunkt& c) {
    // Each point goes in front of the one before, so HolPunkt(0) is c afterwards; the arcs rely on
    // this to find the point they continue from.
    liste.AddKopieAnfang(a);
    liste.AddKopieAnfang(b);
    liste.AddKopieAnfang(c);
}

// Moves the points of the arc in front of the outline, in their order.
void BogenVorn(CQPkListe& umriss, CQPkListe* bogen) {
    if (!bogen) return;
    CQPunktFolge* von = bogen->HolListe();
    CQPunktFolge* nach = umriss.HolListe();
    nach->insert(nach->begin(), von->begin(), von->end());
    // The outline now holds these pointers; once emptied, the arc can be deleted without taking
    // the points along.
    von->clear();
    delete bogen;
}

CQPunkt Polar(double winkel, double abstand) {
    CQPunkt p(0.0, 0.0);
    VerschiebePolar(p, winkel, abstand);
    return p;
}

const CQPunkt& KleineresX(const CQPunkt& a, const CQPunkt& b) { return a.x <= b.x ? a : b; }
const CQPunkt& GroesseresX(const CQPunkt& a, const CQPunkt& b) { return a.x >= b.x ? a : b; }
}  // namespace

template <class S, class F>
void CQAreaGrvForm::Felder(S& s, F&& f) {
    for (auto* d : {&s.dWinkel1, &s.dWinkel2, &s.dAbstand1, &s.dAbstand2, &s.dRadius0, &s.dRadius1, &s.dRadius2})
        f(*d);
    f(s.lSpiegelung);
    f(s.lArt);
}

void CQAreaGrvForm::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQAreaGrvForm::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    Felder(*this, FeldLeser{is});
}

void CQAreaGrvForm::SetzeKreise(double winkel1, double winkel2, double abstand1, double abstand2,
                                double radius0, double radius1, double radius2) {
    dWinkel1 = winkel1;
    dWinkel2 = winkel2;
    dAbstand1 = abstand1;
    dAbstand2 = abstand2;
    dRadius0 = radius0;
    dRadius1 = radius1;
    dRadius2 = radius2;
}

double CQAreaGrvForm::Zufall() const { return pKoerper ? pKoerper->NaechsterZufall() : 0.0; }

// ------------------------------------------------------------ choice

void CQAreaGrv::WaehleForm() {
    if (!pForm) return;
    bool rund = lTypus != TypAsteroid;
    // Only an asteroid can become irregular. Once built round, for instance because its radius was
    // under 6, it stays round through the stored form even after it grows.
    if (!rund) {
        rund = sInfo1.CompareNoCase(CQString("Asteroid(Rund)")) == 0 || lKollision > 240 || dRadius < 6.0 ||
               IstSchrott();
    }
    if (!rund) {
        switch (pForm->GibArt()) {
            case CQAreaGrvForm::Rund: rund = true; break;
            case CQAreaGrvForm::KeineForm: {
                const GrvDichten d = GibDichten();
                // Round needs a density of at least 2 * dMinAst and above 0.6 * dMaxAst, and a
                // draw of about 76.7 or more: 80 gives 2.4 and passes, 50 gives 1.5 and fails.
                // Under 2 * dMinAst no random number is used.
                rund = !(dDichte < 2.0 * d.dMinAst || 3.0 * NaechsterZufall() / 100.0 < 2.3) &&
                       dDichte > 0.6 * d.dMaxAst;
                break;
            }
            default: break;
        }
    }
    if (rund) {
        pForm->ErneuereForm();
    } else {
        pForm->DreiKreisForm();
    }
    lFormAlter = 0;
}

// ------------------------------------------------------------ round outline

void CQAreaGrvForm::ErneuereForm() {
    CQAreaGrv* k = pKoerper;
    if (!k) return;
    const auto& formen = k->GibFormen();
    // A body that is already round only gets its new radius written into the existing point. A
    // megagrav is rebuilt each time, since its point carries an eighth of the radius and this
    // shortcut would write the full one.
    if (lArt == Rund && !formen.empty() && k->GibTypus() != CQMobGeo::TypMegaGravitator) {
        CQPkListe* liste = formen.front()->GibListe();
        if (liste && liste->pListe && !liste->pListe->empty() && liste->pListe->front())
            liste->pListe->front()->dRadius = k->GibRadius();
    } else {
        lArt = Rund;
        k->LoescheFormUndHuelle();
        k->AddPkListe(RundeForm());
    }
    k->SetzeFormNeu(false);
}

CQPkListe* CQAreaGrvForm::RundeForm() {
    CQAreaGrv* k = pKoerper;
    auto* punkt = new CQPunkt(0.0, 0.0);
    punkt->dRadius = k ? k->GibRadius() : 0.0;
    if (k && k->GibTypus() == CQMobGeo::TypMegaGravitator) punkt->dRadius *= kMegaAnteil;
    auto* liste = new CQPkListe(kListeUmriss);
    if (k && k->IstTexturModus()) {
        liste->lArt = kListeTexturRund;
        CQString name = k->GibTexturName();
        if (name.GetLength() > 0 && name.CStr()[0] == 'R') {
            // Round outlines draw the "K" texture of an "R" name.
            const CQString rund = CQString("K") + name.Mid(1);
            double breite = 0.0;
            double hoehe = 0.0;
            name = k->FindeTextur(rund, breite, hoehe) ? rund : CQString("KStandardAsteroid");
        }
        punkt->sName = name;
    }
    liste->AddEnde(punkt);
    return liste;
}

// ------------------------------------------------------------ three circles

void CQAreaGrvForm::ZieheParameter(double d) {
    // Draws from 0 to 100 put lobe 1 between 9 and 45 degrees and lobe 2 between 315 and 351, so
    // they lie on either side of the x axis.
    dWinkel1 = kPi / 5.0 * Zufall() / 100.0 + kPi / 20.0;
    dWinkel2 = kZweiPi - (kPi / 5.0 * Zufall() / 100.0 + kPi / 20.0);
    // Both branches reach up to 0.99 * d, but the second starts at 0.35 and 0.25 instead of 0.5
    // and 0.4, so its lobes can sit deeper in the main circle.
    if (Zufall() > 43.0) {
        dAbstand1 = 0.49 * d * Zufall() / 100.0 + 0.5 * d;
        dAbstand2 = 0.59 * d * Zufall() / 100.0 + 0.4 * d;
    } else {
        dAbstand1 = 0.64 * d * Zufall() / 100.0 + 0.35 * d;
        dAbstand2 = 0.74 * d * Zufall() / 100.0 + 0.25 * d;
    }
    if (Zufall() > 43.0) {
        dRadius0 = 0.1 * d * Zufall() / 100.0 + 0.9 * d;
        dRadius1 = 0.2 * d * Zufall() / 100.0 + 0.6 * d;
        dRadius2 = 0.2 * d * Zufall() / 100.0 + 0.4 * d;
    } else {
        dRadius0 = 0.19 * d * Zufall() / 100.0 + 0.81 * d;
        dRadius1 = 0.19 * d * Zufall() / 100.0 + 0.61 * d;
        dRadius2 = 0.19 * d * Zufall() / 100.0 + 0.41 * d;
    }
    if (dAbstand2 > dAbstand1) std::swap(dAbstand1, dAbstand2);
    if (dRadius2 > dRadius1) std::swap(dRadius1, dRadius2);
    if (dRadius2 > 0.95 * dRadius1) dRadius2 = 0.95 * dRadius1;

    // Each lobe overlaps the main circle, and lobe 2 overlaps lobe 1.
    if (dRadius0 < dAbstand1 - kUeberlapp * dRadius1) {
        dRadius1 = kWeitung * (dAbstand1 - dRadius0);
    } else if (dRadius0 > dAbstand1 + kUeberlapp * dRadius1) {
        // The lobe hardly leaves the main circle, if at all. With main radius 100, distance 35 and
        // lobe radius 61 it reaches only 96; 1.25 * 65 makes the radius 81.25, and it reaches
        // 116.25.
        dRadius1 = kWeitung * (dRadius0 - dAbstand1);
    }
    if (dRadius0 < dAbstand2 - kUeberlapp * dRadius2) {
        dRadius2 = kWeitung * (dAbstand2 - dRadius0);
    } else if (dRadius0 > dAbstand2 + kUeberlapp * dRadius2) {
        dRadius2 = kWeitung * (dRadius0 - dAbstand2);
    }
    const double b = Polar(dWinkel1, dAbstand1).Abstand(Polar(dWinkel2, dAbstand2));
    if (dRadius1 < b - kUeberlapp * dRadius2) {
        dRadius2 = kWeitung * (b - kUeberlapp * dRadius2);
    } else if (dRadius1 > b + kUeberlapp * dRadius2) {
        dRadius2 = kWeitung * (dRadius1 - b);
    }
    lSpiegelung = Runde(2.4 * Zufall() / 100.0);
}

void CQAreaGrvForm::DreiKreisForm() {
    CQAreaGrv* k = pKoerper;
    if (!k) return;
    const double d = k->GibRadius();
    lArt = DreiKreise;
    k->LoescheFormUndHuelle();
    // A radius this small means that no circles have been set or drawn yet. Stored ones keep the
    // size they were made for; the scaling further down fits them to the present radius.
    if (dRadius0 < 0.015) ZieheParameter(d);
    const CQPunkt o(0.0, 0.0);
    const CQPunkt p1 = Polar(dWinkel1, dAbstand1);
    const CQPunkt p2 = Polar(dWinkel2, dAbstand2);

    auto* huelle = new CQPkListe(kListeUmriss);
    for (const CQPunkt* p : {&o, &p1, &p2}) huelle->AddKopieEnde(*p);
    huelle->pListe->at(0)->dRadius = dRadius0;
    huelle->pListe->at(1)->dRadius = dRadius1;
    huelle->pListe->at(2)->dRadius = dRadius2;

    CQPunkt a, b, c, dd;
    if (!KreisSchnitt(o, dRadius0, p1, dRadius1, nullptr, &a, &b) ||
        !KreisSchnitt(o, dRadius0, p2, dRadius2, nullptr, &c, &dd)) {
        k->SetzeHuellKreise(huelle, false);
        k->SetzeFormNeu(false);
        return;
    }
    CQPkListe umriss(kListeUmriss);
    auto* dreiecke = new CQPkListe(kListeDreiecke);
    // The lower crossing of lobe 1 must lie within lobe 2's reach.
    const double weite = b.Abstand(p2);
    // With weite 40 a radius of 30 reaches 25.5, too little, and becomes 50. Its reach of 42.5
    // then covers 40, so a rebuild leaves it alone.
    if (weite > kUeberlapp * dRadius2) {
        dRadius2 = kWeitung * weite;
        huelle->pListe->at(2)->dRadius = 0.9 * dRadius2;
    }

    // Arcs run with decreasing angle; each starts where the last one ended.
    BogenVorn(umriss, BogenPunkte(o, dRadius0, o.Winkel(dd), o.Winkel(a), nullptr, dreiecke));
    // The fan around o ends at the front point and the fan around p1 starts there; this triangle
    // fills the wedge between both centres.
    DreieckVorn(*dreiecke, o, p1, dreiecke->HolPunkt(0));
    CQPunkt e, f;
    // If the lobes do not meet, the outline remains the main arc alone, without mirroring,
    // closing, centring or scaling.
    const bool lappen = KreisSchnitt(p1, dRadius1, p2, dRadius2, nullptr, &e, &f);
    if (lappen) {
        const CQPunkt& start1 = KleineresX(a, b);
        const CQPunkt& lappenX = GroesseresX(e, f);
        BogenVorn(umriss, BogenPunkte(p1, dRadius1, p1.Winkel(start1), p1.Winkel(lappenX), nullptr, dreiecke));
        DreieckVorn(*dreiecke, p1, p2, dreiecke->HolPunkt(0));
        // New points go in front, so the last one is the first that was made. Given to the third
        // arc as its end, it closes the outline exactly.
        const CQPunkt ende = umriss.HolPunkt(static_cast<int32_t>(umriss.HolListe()->size()) - 1);
        const CQPunkt& ende2 = KleineresX(c, dd);
        BogenVorn(umriss, BogenPunkte(p2, dRadius2, p2.Winkel(lappenX), p2.Winkel(ende2), &ende, dreiecke));
        DreieckVorn(*dreiecke, p2, o, dreiecke->HolPunkt(0));
        // The three centres form the middle triangle, which the fans and wedges leave open.
        for (const CQPunkt* p : {&o, &p1, &p2}) dreiecke->AddKopieAnfang(*p);

        if (lSpiegelung == AnXAchse) {
            for (CQPkListe* l : {&umriss, dreiecke, huelle}) l->SpiegleAnXAchse();
        } else if (lSpiegelung == AnYAchse) {
            for (CQPkListe* l : {&umriss, dreiecke, huelle}) l->SpiegleAnYAchse();
        }
        CQPunktFolge* folge = umriss.HolListe();
        if (!folge->empty()) {
            const CQPunkt& erster = *folge->front();
            const CQPunkt& letzter = *folge->back();
            if (std::fabs(erster.x - letzter.x) >= kOffen || std::fabs(erster.y - letzter.y) >= kOffen ||
                std::fabs(erster.z - letzter.z) >= kOffen)
                umriss.AddKopieAnfang(letzter);
        }
        // Centre and scale, so the farthest outline point lies at the radius.
        // Fewer than 3 points or no extent leave nothing to divide by.
        CQPkt mitte;
        if (PolygonSchwerpunkt(folge, &mitte)) {
            double weitest = 0.0;
            for (const CQPunkt* p : *folge) {
                const double a2 = std::hypot(p->x - mitte.x, p->y - mitte.y);
                if (a2 > weitest) weitest = a2;
            }
            if (weitest > 0.0) {
                for (CQPkListe* l : {&umriss, dreiecke, huelle}) {
                    // The shift has to come before the scaling, which is measured from the centre.
                    // A farthest point at 125 with d 100 gives the factor 0.8.
                    l->DreheVerschiebe(0.0, -mitte.x, -mitte.y);
                    l->Skaliere(d / weitest);
                }
            }
        }
    }
    if (k->IstTexturModus()) dreiecke->SetzTexturNamen(k);
    k->AddPkListe(dreiecke);
    // The outline's points move over; umriss is not needed any more.
    auto* aussen = new CQPkListe(umriss.lArt);
    std::swap(aussen->pListe, umriss.pListe);
    k->AddPkListe(aussen);
    k->SetzeHuellKreise(huelle, false);
    k->SetzeFormNeu(false);
}

CQPkListe* CQAreaGrvForm::BogenPunkte(const CQPunkt& p, double r, double a0, double a1, const CQPunkt* ende,
                                      CQPkListe* dreiecke) {
    const double spanne = WinkelDiff(a0, a1);
    if (!(spanne > 0.0)) return nullptr;
    // About two steps per radian: half a circle gives 6 steps of 30 degrees.
    int32_t n = Runde(2.0 * spanne);
    if (n < 1) n = 1;
    const double schritt = spanne / n;
    // Without a given end the last point lies one step short of a1, and the next arc continues
    // from there. With an end, one more point is needed to land on it.
    const int32_t anzahl = ende ? n + 1 : n;
    bool vorher = dreiecke && dreiecke->pListe && !dreiecke->pListe->empty();
    CQPunkt voriger = vorher ? dreiecke->HolPunkt(0) : CQPunkt();
    auto* bogen = new CQPkListe(kListeUmriss);
    for (int32_t i = 0; i < anzahl; ++i) {
        const double winkel = a0 - i * schritt;
        CQPunkt punkt;
        if (i == 0 && vorher) {
            punkt = voriger;
        } else if (ende && i == anzahl - 1) {
            punkt = *ende;
        } else {
            // For draws from 0 to 100 a fresh first point lies at 1.02 to 1.05 of the radius and
            // the others at 0.95 to 1.01, which roughens the edge.
            const double abstand = i == 0 ? (1.02 + 0.03 * Zufall() / 100.0) * r : (0.95 + 0.06 * Zufall() / 100.0) * r;
            punkt = p;
            VerschiebePolar(punkt, winkel, abstand);
        }
        bogen->AddKopieAnfang(punkt);
        if (dreiecke) {
            // One fan triangle per step. At the start of the first arc there is no previous point,
            // so nothing can be spanned yet.
            if (vorher) DreieckVorn(*dreiecke, p, voriger, punkt);
            voriger = punkt;
            vorher = true;
        }
    }
    return bogen;
}
