// A craft's drawing and the work that runs once per drawn frame: the
// shipyard's docking, the player's tractor upkeep, the idle turret's turn,
// the engine's smoke and the tank's leak.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQEdition.h"
#include "base/CQPunkt.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblEigen.h"
#include "craft/CQAreaMblTank.h"
#include "craft/CQAreaMblWaffen.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "draw/CQZeichnen.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelFertig.h"
#include "physics/CQKoppelung.h"
#include "physics/CQMark.h"
#include "physics/CQNaheObjekte.h"
#include "physics/CQSprung.h"

namespace {

// Link, approach and flames.
constexpr int32_t kEbene = 500;
constexpr int32_t kLayer = 2400;
// Legs and beam.
constexpr int32_t kBeinEbene = 20;
constexpr int32_t kBeinLayer = 10001;
// Name labels.
constexpr int32_t kNamenEbene = 900;
constexpr int32_t kNamenLayer = 0;
constexpr uint8_t kNamenGroesse = 13;

constexpr uint8_t kStil = 127;     // the layer's style
constexpr uint8_t kOhneFuellung = 3;

// Craft that show the link and approach displays besides the player's.
constexpr int32_t kVerbindungsTypen[] = {1014, 1015, 1016, 1020, 1024};
// Combat turrets.
constexpr int32_t kTurmErst = 1028;
constexpr int32_t kTurmLetzt = 1033;

constexpr double kWaffenZoom = 0.09999;  // weapon units only drawn above this zoom
// Both bounds are exclusive: SetzeBeschriftung hides the label at 200 units from the player's
// craft, but not for this reason at exactly 150 or 300.
constexpr double kBeschriftungNah = 150.0;   // field units from the player's craft
constexpr double kBeschriftungFern = 300.0;
constexpr double kHeil = 0.99;           // below this a craft shows damage

// Beam lattice: rails to either side of the line, pieces about this long.
constexpr double kSchienenAbstand = 5.0;
constexpr double kGitterStueck = 15.0;
// Strokes of one rail at most: a far or damaged position gives longer strokes,
// not a loop without end.
constexpr int32_t kMaxGitterStriche = 4096;

bool IstVerbindungsTyp(int32_t typus) {
    return std::find(std::begin(kVerbindungsTypen), std::end(kVerbindungsTypen), typus) !=
           std::end(kVerbindungsTypen);
}

// Moves a copy, so the caller's point stays put. The angle is normalised here, which lets callers
// add quarter or half turns without caring about the range.
CQPunkt Verschoben(const CQPunkt& punkt, double winkel, double abstand) {
    CQPunkt p(punkt.X(), punkt.Y());
    VerschiebePolar(p, WinkelNorm(winkel), abstand);
    return p;
}

// Looks the vehicle up by its stored id on every call instead of keeping a pointer, so a craft
// that has left the registry is not touched. The result can be null and callers have to test it.
CQAreaMbl* NaechstesFahrzeug(const CQMobile* m) {
    const CQTamerixArea* area = m->HolArea();
    const CQNaheObjekte* nahe = m->GibNaheObjekte();
    if (!area || !area->HolAreaObj() || !nahe) return nullptr;
    return area->HolAreaObj()->FindeMbl(nahe->lNaechsterMbl);
}

// The nozzle points of the engine, relative to the craft, unturned.
const CQPunktFolge* DuesenPunkte(const CQAreaMblTreibWerk* werk) { return werk ? werk->GibEinheitPunkte() : nullptr; }

}  // namespace

// The order matters. State that the body's drawing depends on, such as the active switch, the
// docking and the label flag, is settled before CQMobile::Zeichne runs, and the level display
// follows after it.
bool CQAreaMbl::Zeichne(bool pause) {
    const bool pausiert = pause;
    if (GibGelandetAuf() != 0) ZeichneLandeBeine();

    // A target circle counting down is drawn inactive, where the edition
    // says so.
    const bool aktiv = IstAktivSchalter();
    // This holds for one frame. The switch was saved just above and is put back after the base
    // class has drawn, so game logic between frames sees the real value.
    if (lTypus == TypZielKreis && lZeit1 > 0 && GibEdition().MitZaehlKreisInaktiv()) SetzAktiv(false);
    // Docking is tried on each drawn frame while the yard counts as reached. A vehicle that is
    // already carried is left out, so it is not docked a second time.
    if (lTypus == TypWerft && IstErreicht()) {
        CQAreaMbl* fahrzeug = NaechstesFahrzeug(this);
        if (fahrzeug && !fahrzeug->IstGetragen()) Andocken(fahrzeug, pause);
    }

    if (pArea && pArea->GibTraktorModus() > 0 && IstAreaMobil() && teile.pKoppelung &&
        teile.pKoppelung->IstTraktor())
        HalteTraktor(pause);

    // An idle turret turns back to its carrier's heading.
    if (lTypus >= kTurmErst && lTypus <= kTurmLetzt && IstGetragen() && lZeit1 == 0 && mbl.lZiel == 0)
        DreheZu(pausiert, teile.pTraeger->GibWinkel(), 1.0, true);

    // ZeichneVerbindung may clear the partner when its craft is gone. ZeichneAnnaeherung then
    // already sees partner 0 in the same frame and draws the display for a craft without a
    // partner. It takes the field by reference so that it can clear it as well.
    if (mbl.bVerbindungAktiv && (IstAreaMobil() || IstVerbindungsTyp(lTypus))) {
        if (mbl.lPartner != 0) ZeichneVerbindung();
        ZeichneAnnaeherung(mbl.lPartner);
    }

    if (lTypus == TypPlanetGenerator) {
        // No flashes while the nearest vehicle is coupled and out of contact.
        const CQAreaMbl* fahrzeug = NaechstesFahrzeug(this);
        // The conditional binds more loosely than the && chain, so the whole chain picks the 0.
        // Without a nearest vehicle the chain is false and the flashes stay on.
        const uint8_t blitz = !IstKontakt() && fahrzeug && fahrzeug->IstGekoppelt() ? 0 : 1;
        ZeichneGravRing(&blitz);
    }

    SetzeBeschriftung();

    // The hull-circle view draws the body as its hull circles and no extras.
    if (pArea && !pArea->IstZeigHullKreise()) {
        // Other display modes skip the special object and the weapons, while the jump texts below
        // depend on the player's craft and its jump part alone.
        if (lAnzeigeModus == 0) {
            ZeigeSonderObjekt();
            if (mbl.pWaffen && pArea->GibMassstab() > kWaffenZoom) ZeigeWaffen();
        }
        if (IstAreaMobil() && mbl.pSprung) {
            mbl.pSprung->InfoText();
            mbl.pSprung->PruefText();
        }
    }

    // This stands outside the hull-circle test, so the engine's drawing is called in that view
    // too. ZeichneSchub makes its own checks.
    ZeichneSchub(pausiert);

    // The result is kept rather than returned at once, because the active switch must be restored
    // and the level display drawn first.
    const bool ergebnis = CQMobile::Zeichne(pause);
    SetzAktiv(aktiv);

    CQTamerixWelt* welt = HolWelt();
    // The edition's own level display is asked last, so it runs just for the player's craft in a
    // started game with a level number above 0. If it returns true, the player's standard display
    // is skipped.
    if (IstAreaMobil() && welt && welt->bSpielGestartet && welt->GibLevelNummer() > 0 &&
        welt->HolSpieler() && !GibEdition().ZeichneLevelStand(*welt->HolSpieler())) {
        // The point returned by the level display is handed on to the result display, so the two
        // calls have to stay in this order.
        const CQPunkt unten = welt->HolSpieler()->ZeichneLevelStand(this);
        const CQLevelFertig* fertig = pArea ? pArea->HolLevelFertig() : nullptr;
        if (fertig && fertig->IstBeendet())
            welt->HolSpieler()->ZeichneLevelErgebnis(fertig->IstErfolg(), welt->GibLevelNummer(),
                                                    unten);
    }
    return ergebnis;
}

// Decides on one flag of the mark before the body is drawn. Editions with technical displays leave
// through ZeigeAnzeigen and never reach the distance rule below.
void CQAreaMbl::SetzeBeschriftung() {
    CQMark* mark = teile.pMark;
    // A carried craft gets these displays if it has a coupling. Carried without one, it falls
    // through to the next test and returns there unchanged.
    if (mark && GibEdition().MitTechnikAnzeigen() && !(IstGetragen() && !GibKoppelung())) {
        ZeigeAnzeigen();
        return;
    }
    if (!mark || IstGetragen()) return;
    const double zustand = GibZustand();
    const bool beschaedigt = zustand < kHeil;
    // A whole craft with markings switched off keeps whatever label flag it had; nothing is reset
    // here.
    if (!beschaedigt && !(pArea && pArea->IstMarkierungAn())) return;
    // Damage or an existing marking turns the label off at once. The distance to the player is
    // then not needed, nor is it measured for the player's own craft.
    bool aus = beschaedigt || mark->IstMarkiert();
    if (!aus && !IstAreaMobil()) {
        const CQAreaMbl* spieler = pArea && pArea->HolAreaObj() ? pArea->HolAreaObj()->HolAreaMobil() : nullptr;
        if (spieler) {
            const double abstand = ptPosition.Abstand(spieler->GibPosition());
            aus = abstand > kBeschriftungNah && abstand < kBeschriftungFern;
        }
    }
    // Switching on means going back to the mark's default, so a mark whose default is off stays
    // without a label.
    mark->bBeschriftung = aus ? false : mark->bBeschriftungVorgabe;
}

void CQAreaMbl::ZeigeSonderObjekt() {
    if (mbl.pEigen) mbl.pEigen->ZeichneSonderObjekt();
}

// Besides drawing, this reports to the registry when loaded shots and stock add up to 0. Zeichne
// calls it in display mode 0 above the weapon zoom, so from there the report depends on the zoom
// as well.
void CQAreaMbl::ZeigeWaffen() {
    CQAreaMblWaffen* waffen = mbl.pWaffen;
    if (!waffen) return;
    CQTamerixAreaObj* reg = pArea ? pArea->HolAreaObj() : nullptr;
    if (reg && waffen->GeladeneSchuesse() + waffen->MunitionsBestand() == 0) reg->SetzeKeineMunition();
    waffen->Zeichne(pArea);
}

// The player's craft shows its thrust in any display mode, other craft in mode 0. The thrust angle
// is relative to the hull, hence the sum with the heading.
void CQAreaMbl::ZeichneSchub(bool pause) {
    CQAreaMblTreibWerk* werk = mbl.pTreibWerk;
    if (!mbl.bZeigeSchub || !werk || !(IstAreaMobil() || lAnzeigeModus == 0)) return;
    werk->Zeichne(pause, WinkelNorm(dWinkel + mbl.dSchubWinkel));
}

// The legs are laid out in the craft's own unturned frame and converted point by point when drawn.
// They therefore follow heading, position and zoom without any stored state.
void CQAreaMbl::ZeichneLandeBeine() {
    CQZeichnen* zeichnen = HolZeichnen();
    if (!zeichnen || !pArea || !mbl.pKraftWerk || !mbl.pTreibWerk) return;
    const double r = dRadius;
    // The plant's mount is the craft's zero point.
    const CQPunkt halter(0.0, 0.0);
    CQPunkt gelenk[2];
    const CQPunktFolge* duesen = DuesenPunkte(mbl.pTreibWerk);
    // Two hinges need two nozzle points. The first and last of the sequence are taken, and any
    // between them are ignored.
    if (duesen && duesen->size() >= 2 && duesen->front() && duesen->back()) {
        gelenk[0] = CQPunkt(duesen->front()->X(), duesen->front()->Y());
        gelenk[1] = CQPunkt(duesen->back()->X(), duesen->back()->Y());
    } else {
        // Without usable nozzles the hinges sit 135 degrees to either side of angle zero at half
        // the radius, so a radius of 40 puts them 20 units from the mount.
        gelenk[0] = Verschoben(halter, -0.75 * kPi, 0.5 * r);
        gelenk[1] = Verschoben(halter, 0.75 * kPi, 0.5 * r);
    }
    // Heading and position have to be applied before FeldZuBild, which expects field coordinates.
    // Both calls change their point in place, hence the copy.
    auto insBild = [&](const CQPunkt& p) {
        CQPunkt q(p.X(), p.Y());
        q.DreheUm(dWinkel, ptPosition);
        pArea->FeldZuBild(q);
        return q;
    };
    // A tenth of the radius at image scale: radius 40 at scale 2 gives strokes 8 wide, joints of
    // radius 4 and feet of radius 8.
    const int32_t breite = ZuInt32(r * 0.1 * GibBildMassstab());
    const int32_t kennung = static_cast<int32_t>(lId);
    auto kreis = [&](const CQPunkt& mitte, int32_t radius) {
        zeichnen->Kreis(zeichnen->PixelFlag(), kBeinEbene, kBeinLayer, kennung, mitte, radius, 177, 217, kStil);
    };
    const CQPunkt halterBild = insBild(halter);
    for (const CQPunkt& g : gelenk) {
        // The knee continues the line from mount to hinge by a quarter radius. The foot then lies
        // a full radius further along angle pi, still in the unturned frame, so both feet point
        // the same way.
        const CQPunkt knie = Verschoben(g, halter.Winkel(g), 0.25 * r);
        const CQPunkt fuss = Verschoben(knie, kPi, r);
        const CQPunkt gBild = insBild(g);
        const CQPunkt knieBild = insBild(knie);
        const CQPunkt fussBild = insBild(fuss);
        zeichnen->BreiteLinie(kBeinEbene, kBeinLayer, kennung, halterBild, gBild, breite, 217, 0, kStil);
        zeichnen->BreiteLinie(kBeinEbene, kBeinLayer, kennung, gBild, knieBild, breite, 217, 0, kStil);
        zeichnen->BreiteLinie(kBeinEbene, kBeinLayer, kennung, knieBild, fussBild, breite, 217, 0, kStil);
        kreis(gBild, breite / 2);
        kreis(knieBild, breite / 2);
        kreis(fussBild, breite);
    }
    kreis(halterBild, breite);
}

// The partner is kept as an id and looked up anew for each drawing. If it is no longer found, the
// link ends here and both fields are cleared together.
void CQAreaMbl::ZeichneVerbindung() {
    const CQAreaMbl* partner =
        pArea && pArea->HolAreaObj() ? pArea->HolAreaObj()->FindeMbl(static_cast<uint32_t>(mbl.lPartner)) : nullptr;
    if (!partner) {
        mbl.lPartner = 0;
        mbl.bVerbindungAktiv = 0;
        return;
    }
    CQZeichnen* zeichnen = HolZeichnen();
    // A missing canvas merely skips the drawing; the link itself stays as it is.
    if (!zeichnen) return;
    const CQPunkt& p = partner->GibBildPunkt();
    const double theta = ptBild.Winkel(p);
    // The sizes below derive from this image radius. With 100, the rings lie at 135 and 141, the
    // two rails run 5 to either side of the line and the end circles have radius 20.
    const double a = dRadius * GibBildMassstab();
    const double b = 1.35 * a;
    const double w = 0.05 * a;
    const int32_t kennung = static_cast<int32_t>(lId);
    auto kreis = [&](const CQPunkt& mitte, double radius, uint8_t fuellung) {
        zeichnen->Kreis(zeichnen->PixelFlag(), kEbene, kLayer, kennung, mitte, ZuInt32(radius), 242,
                        fuellung, kStil);
    };
    kreis(ptBild, b, kOhneFuellung);
    kreis(ptBild, w + b + 1.0, kOhneFuellung);
    // The rails start at the inner ring on the side facing the partner, not at the craft's centre,
    // and end at the partner's centre.
    const CQPunkt m = Verschoben(ptBild, theta, b);
    for (double seite : {0.5 * kPi, -0.5 * kPi})
        zeichnen->Linie(kEbene, kLayer, kennung, Verschoben(m, theta + seite, w), Verschoben(p, theta + seite, w),
                        242, 2, kStil);
    kreis(m, 4.0 * w, 2);
    kreis(p, 4.0 * w, 2);
    ZeichneNamen(ptBild, p, a);
}

// The caller's partner field is changed through the reference: without a nearest vehicle it
// becomes 0 and the link is switched off.
void CQAreaMbl::ZeichneAnnaeherung(int32_t& partner) {
    const CQAreaMbl* fahrzeug = NaechstesFahrzeug(this);
    if (!fahrzeug) {
        partner = 0;
        mbl.bVerbindungAktiv = 0;
        return;
    }
    CQZeichnen* zeichnen = HolZeichnen();
    if (!zeichnen) return;
    const double rv = fahrzeug->GibRadius();
    // The floor of 15 keeps the rings from shrinking onto the hull when the vehicle is very small.
    const double e = std::max(rv, 15.0);
    const double f = dRadiusAussenBild;
    const double z = GibBildMassstab();
    const bool ohnePartner = partner == 0;
    const int32_t kennung = static_cast<int32_t>(lId);
    auto ring = [&](double radius, uint8_t farbe, uint8_t stil) {
        zeichnen->Kreis(zeichnen->PixelFlag(), kEbene, kLayer, kennung, ptBild, ZuInt32(radius * z),
                        farbe, kOhneFuellung, stil);
    };
    // Ring radii are in field units and scaled inside the lambda. For a vehicle radius of 20 and
    // an outer radius of 30 they come to 180, 330 and 780. The innermost is left out once there is
    // a partner.
    if (ohnePartner) ring(7.5 * e + f, 185, 2);
    ring(15.0 * e + f, ohnePartner ? 169 : 185, 4);
    ring(37.5 * e + f, 53, 8);
    const CQPunkt& v = fahrzeug->GibBildPunkt();
    if (!mbl.bVerbindungAktiv) {
        zeichnen->Linie(kEbene, kLayer, kennung, ptBild, v, 253, 3, 1);
        const double abstand = ptPosition.Abstand(fahrzeug->GibPosition());
        // Uses field units, not pixels. At distance 500 with vehicle radius 20 and outer radius 30
        // this is 500 - 20 - 30 - (150 + 30 + 50) = 220. It turns negative when the vehicle is
        // nearer than that.
        const auto luecke = ZuInt32(abstand - rv - f - (7.5 * e + f + 2.5 * rv));
        // The longest 32-bit number takes 11 characters, so with the brackets, spaces and
        // terminator 18 of these 32 are used.
        char text[32];
        std::snprintf(text, sizeof text, " < %d > ", luecke);
        const CQPunkt mitte = Verschoben(ptBild, ptBild.Winkel(v), 0.5 * (abstand - rv - f) * z);
        static const CQString kMitte("MM");
        zeichnen->TextStandard(kEbene, kLayer, kennung, CQString(text), kMitte, mitte, 9,
                               ohnePartner ? 185 : 169, 53);
    }
    // With a partner, ZeichneVerbindung has already placed the name, so it is drawn here just for
    // the other case.
    if (ohnePartner) ZeichneNamen(ptBild, v, f * z);
}

// Puts the name on the side of the point facing away from the reference, clear of the line between
// them. It appears solely while the game is paused without steps.
void CQAreaMbl::ZeichneNamen(const CQPunkt& punkt, const CQPunkt& bezug, double abstand) {
    const CQTamerixWelt* welt = HolWelt();
    CQZeichnen* zeichnen = HolZeichnen();
    if (!zeichnen || !welt || !welt->IstPauseOhneSchritte()) return;
    static const CQString kLinksOben("LO");
    static const CQString kRechtsOben("RO");
    static const CQString kRechtsUnten("RU");
    static const CQString kLinksUnten("LU");
    const double x = punkt.X();
    const double y = punkt.Y();
    // The comparisons are strict, so equal coordinates match no branch and keep the default set
    // below. For a point at (400, 300) with distance 50, the default is (475, 230), and the first
    // branch gives (460, 356).
    const bool rechts = x > bezug.X();
    const bool links = x < bezug.X();
    CQPunkt ort(x + abstand + 25.0, y - 70.0);
    const CQString* anker = &kLinksUnten;
    if (rechts && y > bezug.Y()) {
        ort = CQPunkt(x + abstand + 10.0, y + 56.0);
        anker = &kLinksOben;
    } else if (links && y > bezug.Y()) {
        ort = CQPunkt(x - (abstand + 10.0), y + 56.0);
        anker = &kRechtsOben;
    } else if (links && y < bezug.Y()) {
        ort = CQPunkt(x - (abstand + 25.0), y - 70.0);
        anker = &kRechtsUnten;
    }
    zeichnen->TextStandard(kNamenEbene, kNamenLayer, static_cast<int32_t>(lId), sName, *anker, ort,
                           kNamenGroesse, 169, 3);
}

// Draws from craft a to craft b. If either is null, no canvas is found and the function returns
// before b is used.
void CQAreaMbl::ZeichneTraktorStrahl(const CQMobile* a, const CQMobile* b) {
    const CQTamerixWelt* welt = a && b ? a->HolWelt() : nullptr;
    CQZeichnen* zeichnen = welt ? welt->GibZeichnen() : nullptr;
    const CQTamerixArea* area = a ? a->HolArea() : nullptr;
    if (!zeichnen || !area) return;
    const bool pixel = zeichnen->PixelFlag();
    const int32_t kennung = static_cast<int32_t>(b->GibId());
    auto kreis = [&](const CQPunkt& mitte, int32_t radius, uint8_t farbe, uint8_t farbe2) {
        zeichnen->Kreis(pixel, kBeinEbene, kBeinLayer, kennung, mitte, radius, farbe, farbe2, kStil);
    };
    auto linie = [&](const CQPunkt& von, const CQPunkt& nach, uint8_t farbe, uint8_t farbe2, uint8_t stil) {
        zeichnen->Linie(kBeinEbene, kBeinLayer, kennung, von, nach, farbe, farbe2, stil);
    };

    const CQPunkt& p = a->GibBildPunkt();
    const CQPunkt& q = b->GibBildPunkt();
    const double zoom = area->GibMassstab();
    const double theta = p.Winkel(q);
    const double d = p.Abstand(q);
    // The floor of one pixel keeps the two rings apart when zoomed far out. At zoom 2 and an outer
    // radius of 40, t is 5, o is 100 and the tangent ring r is 105.
    const double t = std::max(2.5 * zoom, 1.0);
    const double o = 1.25 * zoom * b->GibRadiusAussenBild();
    const double r = t + o;
    kreis(q, ZuInt32(o), 222, kOhneFuellung);
    kreis(q, ZuInt32(2.0 * t + o), 177, kOhneFuellung);
    // From inside the ring there is no tangent.
    if (d <= r) return;

    const CQPunkt links = Verschoben(q, theta + 0.5 * kPi, r);
    const CQPunkt rechts = Verschoben(q, theta - 0.5 * kPi, r);
    const CQPunkt hinten = Verschoben(q, theta - kPi, r);
    const CQPunkt vorn = Verschoben(q, theta, r);
    // Pythagoras with the ring radius as one leg: d 175 and r 105 give 140. The return above
    // guarantees that the root's argument is positive.
    const double tangente = std::sqrt(d * d - r * r);
    CQPunkt e;
    CQPunkt f;
    // A circle around p with the tangent's length cuts the ring exactly at the two tangent points.
    // Without an intersection, e and f are not used.
    if (!KreisSchnitt(q, r, p, tangente, &links, &e, &f)) return;
    // The points opposite the tangent points on the ring.
    const CQPunkt e2(2.0 * q.X() - e.X(), 2.0 * q.Y() - e.Y());
    const CQPunkt f2(2.0 * q.X() - f.X(), 2.0 * q.Y() - f.Y());
    const auto s = ZuInt32(tangente / 25.0);
    kreis(e, s, 227, 45);
    kreis(f, s, 227, 45);
    kreis(f2, s, 227, 45);
    kreis(e2, s, 227, 45);
    kreis(links, s, 217, 169);
    kreis(rechts, s, 217, 169);
    kreis(hinten, s, 169, 37);
    kreis(vorn, s, 169, 37);
    kreis(p, s / 2, 222, 217);
    linie(p, e, 177, 0, kStil);
    linie(p, f, 177, 0, 2);

    // Slanted strokes between two rails along the line to the near ring point.
    const double laenge = p.Abstand(hinten);
    // A length of 75 gives 5 pieces, made even to 6 below, each 12.5 long. The cap is itself even,
    // so rounding up cannot exceed it.
    int32_t n = std::min(ZuInt32(laenge / kGitterStueck), kMaxGitterStriche);
    // Too short for a lattice. This also keeps zero and negative counts out of the division that
    // follows.
    if (n < 2) return;
    if (n % 2 != 0) ++n;
    const double l = laenge / n;
    const double richtung = p.Winkel(hinten);
    auto schiene = [&](double seite, double weg) {
        return Verschoben(Verschoben(p, richtung, weg), theta + seite, kSchienenAbstand);
    };
    // With 6 pieces of 12.5, these strokes run from 6.25 on one rail to 18.75 on the other, the
    // last from 56.25 to 68.75. The second loop leads back from 18.75 to 31.25, which closes the
    // zigzag, and neither loop passes the beam's end at 75.
    for (int32_t k = 0; k < n - 1; ++k)
        linie(schiene(0.5 * kPi, 0.5 * l + k * l), schiene(-0.5 * kPi, 1.5 * l + k * l), 37, 2, kStil);
    for (int32_t k = 0; k < n - 2; ++k)
        linie(schiene(0.5 * kPi, 2.5 * l + k * l), schiene(-0.5 * kPi, 1.5 * l + k * l), 37, 2, kStil);
}
