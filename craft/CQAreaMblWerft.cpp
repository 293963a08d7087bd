// Shipyard docking and the tractor: both run once per drawn frame, from the
// drawing of the shipyard and of the player's craft.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQEdition.h"
#include "base/CQPkListe.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblAkku.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQGrvFlugbahn.h"
#include "physics/CQKoppelung.h"
#include "physics/CQMark.h"
#include "physics/CQMobPkL.h"
#include "physics/CQNaheObjekte.h"
#include "physics/CQSpielPhysik.h"
#include "sound/CQKrachVrw.h"
#include "ui/CQInfo.h"

namespace {
// Docking distances from the nearer port (field units).
constexpr double kDockAnzeige = 1920.0;   // nothing at or beyond
// Above this distance the speed band only widens; below it a craft whose engine is off is drawn
// in. The engine stop is requested at the smaller 816, so between 816 and 960 a running engine is
// left alone and there is no pull yet.
constexpr double kDockZug = 960.0;        // pull below; speed band widens above
constexpr double kDockStopp = 816.0;      // a running engine is asked to stop below
constexpr double kDockVoll = 0.9999;      // condition that needs no shipyard
constexpr int32_t kDockWarten = 25;       // countdown frames from arrival to docking
constexpr int32_t kDockEbene = 10;
constexpr int32_t kDockLayer = 101;
constexpr int32_t kTraktorEbene = 20;
constexpr int32_t kTraktorLayer = 10001;
// Goes into lZeit2 on a release; the tractor cannot take hold while that field is not 0.
constexpr int32_t kTraktorAbkuehlung = 100;  // frames after a release
constexpr int32_t kTraktorMarkiert = 2;       // the field's setting "MARK"
constexpr double kQuerBalken = 25.0;         // screen units to either side
// Display colours.
constexpr uint8_t kFarbeFern = 169;
constexpr uint8_t kFarbePasst = 177;
constexpr uint8_t kFarbeAktiv = 185;
constexpr uint8_t kFarbeLinie = 237;
constexpr uint8_t kFarbeText = 248;
constexpr uint8_t kFarbeTraktor = 57;


// A sound and a line in the world's message log; either may be none.
void MeldeWelt(const CQMobile* mobil, const char* krach, const char* text) {
    CQTamerixWelt* welt = mobil->HolWelt();
    if (!welt) return;
    if (krach && welt->HolKrach()) welt->HolKrach()->SpielKrach(CQString(krach), 1);
    if (text && welt->HolInfo()) welt->HolInfo()->NeueMeldung(CQString(text));
}

CQAreaMblAkku* AkkuVon(const CQAreaMbl* mobil) {
    CQAreaMblKraftWerk* werk = mobil->GibKraftWerk();
    return werk ? werk->GibAkku() : nullptr;
}

// A craft without power works or bank counts as holding 0, so a tow of positive mass then fails
// the energy tests without extra null checks.
double LadungVon(const CQAreaMbl* mobil) {
    const CQAreaMblAkku* akku = AkkuVon(mobil);
    return akku ? akku->GibLadung() : 0.0;
}

// The bank pays the energy through its efficiency, or gives all it holds.
void ZahleAusAkku(CQAreaMblAkku* akku, double energie) {
    if (akku) akku->Entlade(energie);
}

bool TreibWerkLaeuft(const CQAreaMbl* mobil) {
    return mobil->GibTreibWerk() && mobil->GibTreibWerk()->IstAn();
}

int32_t Ganz(double wert) { return ZuInt32(wert); }
}  // namespace

// ------------------------------------------------------------ docking

void CQAreaMbl::Andocken(CQAreaMbl* c, bool pause) {
    // Runs on the shipyard, with c as the craft to be docked. The path is: pick the nearer port,
    // test speed and engine, draw the aids, then pull c in, pin it to the port, wait, and queue
    // the coupling. A nearly intact craft is turned away before any of this.
    if (!c || !pArea || c->GibZustand() >= kDockVoll) return;
    if (aFormen.empty()) return;
    CQMobPkL* form = aFormen.back();
    CQPkListe* ports = form ? form->GibGedrehteListe(ptPosition, dWinkel) : nullptr;
    // The two ports are the first two points of the yard's last shape, already turned and placed
    // by the list, so a shape with fewer points offers no docking.
    if (!ports || !ports->pListe || ports->pListe->size() < 2) return;
    const CQPunkt a = ports->HolPunkt(0);
    const CQPunkt b = ports->HolPunkt(1);

    const CQPunkt& pc = c->GibPosition();
    const double dA = pc.Abstand(a);
    const double dB = pc.Abstand(b);
    const double h = std::min(dA, dB);
    // Contact distance of each port: its radius scaled to the field plus the craft's radius.
    const double kA = a.dRadius * dMassstab + c->GibRadius();
    const double kB = b.dRadius * dMassstab + c->GibRadius();
    // At equal distances port b is taken.
    const bool zuA = dA < dB;
    const CQPunkt& t = zuA ? a : b;
    const double k = zuA ? kA : kB;
    // Half side of the square on the screen in which the craft counts as centred. With scale 1 and
    // a port radius of 12 it is 0.167 * 12 + 1.5 = 3.504.
    const double q = 0.167 * dMassstab * t.dRadius + 1.5;
    if (h >= kDockAnzeige) return;

    const double lichtC = pArea->GibC();
    double l = 0.001 * lichtC;
    // The band is 0.1 % of light speed up to 960 and grows in proportion beyond: at 1440 it is
    // 0.15 %, and just short of 1920 nearly 0.2 %.
    if (h > kDockZug) l *= h / kDockZug;
    // A running engine drops the connection, so the speed test below applies again from this frame
    // on.
    if (TreibWerkLaeuft(c)) c->mbl.bVerbindungAktiv = 0;
    const double vS = std::fabs(GibGeschwindigkeit());
    const double vC = std::fabs(c->GibGeschwindigkeit());
    // A standing connection passes without the speed test. Otherwise the amounts of the two speeds
    // must differ by less than l, with both limits excluded; directions are not compared. For a
    // yard at 1 % of light speed and l at 0.1 %, the craft must lie between 0.9 % and 1.1 %.
    const bool passt = c->mbl.bVerbindungAktiv || (vC > vS - l && vC < vS + l);

    uint8_t farbe = kFarbeFern;
    bool aktiv = false;
    if (passt) {
        farbe = kFarbePasst;
        if (TreibWerkLaeuft(c) && h < kDockStopp) {
            c->mbl.bKursHalten = 0;
            if (!c->mbl.bTreibWerkStopp) c->mbl.bTreibWerkStopp = 1;
        }
        if (h < kDockZug && !TreibWerkLaeuft(c)) {
            farbe = kFarbeAktiv;
            aktiv = true;
            // Must be tested before the flag is set, so the message comes once at the start of the
            // manoeuvre and not in each frame.
            if (!c->mbl.bVerbindungAktiv)
                MeldeWelt(this, "Diingg1", "WERFT: Kommander, automatisches Andock-Man\xF6ver eingeleitet!");
            c->mbl.bVerbindungAktiv = 1;
        }
    }

    // Display, in screen coordinates.
    const double z = pArea->GibMassstab();
    const CQPunkt tBild = pArea->FeldZuBildKopie(t);
    const CQPunkt cBild = c->GibBildPunkt();
    // Angle on the screen from the port to the craft. The label, the crossbars and the pull in
    // ZieheZurWerft all rest on it.
    const double theta = tBild.Winkel(cBild);
    if (CQZeichnen* zeichnen = HolZeichnen()) {
        const bool pixel = zeichnen->PixelFlag();
        const int32_t id = static_cast<int32_t>(lId);
        CQPunkt p = tBild;
        // The label sits halfway between port and craft while 0.93 * h is at most 960, that is up
        // to about h = 1032; farther out it stays 960 from the port.
        VerschiebePolar(p, theta, kDockZug * z >= 0.93 * h * z ? 0.5 * h * z : kDockZug * z);
        char text[96];
        // Upper limit first, then the lower one, in percent of light speed. The lower figure turns
        // negative when the yard is slower than the band is wide.
        std::snprintf(text, sizeof text, "%+3.3f%%  *  %+3.3f%%", (vS + l) / lichtC * 100.0,
                      (vS - l) / lichtC * 100.0);
        zeichnen->Linie(kDockEbene, kDockLayer, id, pArea->FeldZuBildKopie(a), cBild, farbe, farbe, 4);
        zeichnen->Linie(kDockEbene, kDockLayer, id, pArea->FeldZuBildKopie(b), cBild, farbe, farbe, 4);
        zeichnen->Kreis(pixel, kDockEbene, kDockLayer, id, p, 15, farbe, 2, 127);
        zeichnen->Text(pixel, kDockEbene, kDockLayer, id, CQString(text), CQString("MM"), p, 9, farbe,
                       kFarbeText);
        if (h < kDockZug) {
            zeichnen->Kreis(pixel, kDockEbene, kDockLayer, id, tBild, Ganz(h * z), farbe, 3, 2);
            zeichnen->Linie(kDockEbene, kDockLayer, id, tBild, cBild, kFarbeLinie, 2, 127);
            // Three crossbars at right angles to the line, at 15, 50 and 85 % of the way from port
            // to craft.
            for (double anteil : {0.15, 0.5, 0.85}) {
                CQPunkt mitte = tBild;
                VerschiebePolar(mitte, theta, anteil * h * z);
                CQPunkt p1 = mitte;
                CQPunkt p2 = mitte;
                VerschiebePolar(p1, theta + 0.5 * kPi, kQuerBalken);
                VerschiebePolar(p2, theta - 0.5 * kPi, kQuerBalken);
                zeichnen->Linie(kDockEbene, kDockLayer, id, p1, p2, kFarbeFern, 2, 127);
            }
        }
    }
    // Paused or unfit craft still get the display above; from here on positions and the countdown
    // change.
    if (pause || !aktiv) return;

    // Contact is measured in the field and may be with either port, while centring is measured on
    // the screen and against the nearer port. Until both hold, the craft is pulled on.
    const bool beruehrt = dA <= kA || dB <= kB;
    const bool imQuadrat = std::fabs(cBild.x - tBild.x) < q && std::fabs(cBild.y - tBild.y) < q;
    if (!beruehrt || !imQuadrat) {
        ZeichneTraktorStrahl(this, c);
        ZieheZurWerft(c, t, h, k, l, theta);
        return;
    }
    c->SetzePosition(CQPunkt(t.x, t.y));
    // The craft is set on the port again in each frame of the wait. A counter of 0 starts the
    // wait, and docking goes ahead when it reads 1; the counting down is not done in this
    // function.
    if (lZeit1 == 0) {
        lZeit1 = kDockWarten;
        return;
    }
    if (lZeit1 != 1) return;

    SetzeErreicht(false);
    c->mbl.bVerbindungAktiv = 0;
    CQMobile* traeger = c->GibTraeger();
    if (CQTamerixAreaObj* reg = pArea->HolAreaObj()) {
        KoppelAuftrag auftrag;
        auftrag.lErstes = lId;
        auftrag.lZweites = c->GibId();
        // The coupling is not made here but queued with the area's registry, yard first and craft
        // second. A craft that already has a carrier is taken over instead of newly coupled.
        auftrag.lArt = traeger ? KoppelAuftrag::Uebernehmen : KoppelAuftrag::Koppeln;
        reg->AddKoppelAuftrag(auftrag);
    }
    if (traeger && traeger->GibKoppelung()) traeger->GibKoppelung()->FuehreMit(false);
    ports->cFarbe1 = kFarbeFern;
    form->SetzeFarbe1(kFarbeFern);
    MeldeWelt(this, "Diingg2", "WERFT: Kommander, Andock-Man\xF6ver beendet!");
    MeldeWelt(this, nullptr, "WERFT: Kommander, Reparatur beginnt!");
}

// Moves the craft by one frame's step, the vector sum of the pull toward the port, the yard's own
// motion and a sideways part from its turning. Speeds serve directly as distances per frame.
void CQAreaMbl::ZieheZurWerft(CQAreaMbl* c, const CQPunkt& t, double h, double k, double l, double theta) {
    const double lichtC = pArea->GibC();
    CQMobile* traeger = c->GibTraeger();
    CQKoppelung* einheit = traeger ? traeger->GibKoppelung() : nullptr;
    // A carried craft is moved through the anchor of its carrier's coupling, so the step starts
    // from that anchor and is written back to it; a free craft is moved by its own position.
    CQPunkt ziel = einheit ? einheit->GibAnker() : c->GibPosition();
    const double phi = theta + kPi;
    double v = l;
    if (h <= k) {
        // At the port itself the pull is the band's width.
        if (h > 0.0) v = k / h * l;
    } else if (k > 0.0) {
        // R: halfway from the shipyard toward the port, on the screen.
        CQPunkt r = ptBild;
        VerschiebePolar(r, ptBild.Winkel(pArea->FeldZuBildKopie(t)), 0.5 * h);
        const double delta = phi - c->GibBildPunkt().Winkel(r);
        // At h = 2 * k the factor is about 2.83. The cosine weakens the pull when the way to R
        // departs from the straight line to the port: 60 degrees halves it.
        v = std::pow(h / k, 1.5) * l * std::cos(delta);
    }
    // Also catches a negative cosine. Andocken calls with l at 0.1 % of light speed, so outside
    // contact this floor of 1 % decides until h exceeds about 4.64 * k.
    v = std::max(v, 0.01 * lichtC);
    const double grenze = 0.999999999 * lichtC;
    double laenge = 0.0;
    double richtung = 0.0;
    // Without the yard's motion in the sum, the craft would fall behind a moving yard.
    CQSpielPhysik::PolarVektorSumme(v, phi, std::fabs(GibGeschwindigkeit()), GibRichtung(), grenze, &laenge,
                                    &richtung);
    // Takes the first sum as its first vector and overwrites it; the added part stands at right
    // angles to the pull and grows with the distance h.
    CQSpielPhysik::PolarVektorSumme(laenge, richtung, std::fabs(dDrehDx * h), phi + 0.5 * kPi, grenze, &laenge,
                                    &richtung);
    VerschiebePolar(ziel, richtung, laenge);
    if (einheit) {
        einheit->SetzeAnker(ziel, pArea->FeldZuBildKopie(ziel));
        einheit->FuehreMit(false);
    } else {
        c->SetzePosition(ziel);
    }
}

// ------------------------------------------------------------ tractor

bool CQAreaMbl::HatTraktor() const {
    if (!mbl.pWaffen) return false;
    return mbl.pWaffen->GibName().CompareNoCase(CQString("TRAKTOR")) == 0;
}

bool CQAreaMbl::IstInTraktorReichweite(const CQMobile* objekt, double& innen, double& aussen, double& anzeige,
                                       double& grenze, double& relativ, double& energie) {
    // The object's contact flag is no bar: the pair walk raises it for any
    // pair closer than 2.5 contact distances, which covers the whole range
    // below; p < d keeps a touching object out.
    if (!objekt || !GibKraftWerk() || !HatTraktor() || !pArea) return false;
    // The six reference parameters are filled from here on; a false from the guard above leaves
    // them untouched.
    const double d = ptPosition.Abstand(objekt->GibPosition());
    innen = dRadius + 15.0 + objekt->GibRadius();
    anzeige = 2.0 * innen;
    grenze = 2.0 * 0.001 * pArea->GibC();
    double u = 0.0;
    const bool naehert = CQSpielPhysik::RelativDatenObjekte(this, objekt, nullptr, &u, nullptr, nullptr,
                                                            nullptr, nullptr);
    relativ = u;
    energie = 1.0 * objekt->GibMasse();
    // The range shrinks as the relative speed rises. With innen = 100, u at half the limit gives
    // 150 and u at the limit gives 100, which leaves no room since d must exceed innen. A negative
    // u is capped at 200.
    aussen = std::fabs(u) <= grenze ? innen * std::min(2.0 - u / grenze, 2.0) : innen;
    // The charge must exceed the object's mass, the amount SchaltTraktor then pays.
    const bool ergebnis = innen < d && d <= aussen && u <= grenze && lZeit2 == 0 && LadungVon(this) > energie;
    // A craft that already carries something gets the answer without the circles.
    if (IstTraeger()) return ergebnis;

    CQZeichnen* zeichnen = HolZeichnen();
    if (!zeichnen) return ergebnis;
    const bool pixel = zeichnen->PixelFlag();
    const int32_t id = static_cast<int32_t>(lId);
    const double z = pArea->GibMassstab();
    const CQPunkt& mitte = objekt->GibBildPunkt();
    auto kreis = [&](int32_t ebene, int32_t layer, double radius, uint8_t farbe, uint8_t wert1, uint8_t wert2) {
        zeichnen->Kreis(pixel, ebene, layer, id, mitte, Ganz(radius * z), farbe, wert1, wert2);
    };
    kreis(kTraktorEbene, kTraktorLayer, anzeige, lZeit2 > 0 ? 251 : 209, 3, 16);
    // During the cooldown the outer circle alone is drawn, and the answer is already false.
    if (lZeit2 > 0) return ergebnis;
    kreis(kTraktorEbene, kTraktorLayer, aussen, naehert ? 209 : 232, 3, 5);
    kreis(kTraktorEbene, kTraktorLayer, innen, kFarbeTraktor, 3, 8);
    if (ergebnis) {
        const uint8_t stil = naehert ? 16 : 17;
        kreis(kDockEbene, kDockLayer, anzeige, kFarbeTraktor, 5, 0);
        kreis(kDockEbene, kDockLayer, aussen, kFarbeTraktor, stil, stil);
        kreis(kDockEbene, kDockLayer, innen, kFarbeTraktor, 6, 0);
    }
    return ergebnis;
}

void CQAreaMbl::ErkenneTraktorNachLaden() {
    CQKoppelung* einheit = teile.pKoppelung;
    // Rebuilds the tractor mark of a loaded coupling from its shape: no angle, at least two
    // entries, and an asteroid as the last one.
    if (!einheit || !IstAreaMobil() || !HatTraktor() || !einheit->IstOhneWinkel() || einheit->GibAnzahl() < 2)
        return;
    const CQTamerixAreaObj* reg = pArea ? pArea->HolAreaObj() : nullptr;
    const CQKoppl* letzter = einheit->GibEintrag(einheit->GibAnzahl() - 1);
    const CQAreaGrv* objekt = reg && letzter ? reg->FindeGrv(letzter->lObjektId) : nullptr;
    if (objekt && objekt->GibTypus() == TypAsteroid) einheit->SetzeTraktor(true);
}

// Works as a switch: a running tractor lets go, otherwise the nearest asteroid is taken in tow. A
// carrier whose coupling is not a tractor passes through to the second part and can add a tow to
// it.
void CQAreaMbl::SchaltTraktor() {
    if (CQKoppelung* einheit = teile.pKoppelung) {
        if (!IstTraeger()) {
            MeldeWelt(this, "Warnung", "Traktor: ???");
            return;
        }
        if (einheit->IstTraktor()) {
            // With fewer than three entries nothing but the tow is coupled, so the whole coupling
            // goes. With more, the last entry alone is removed and the others stay.
            if (einheit->GibAnzahl() < 3) {
                LoeseKoppelung();
            } else {
                CQKopplListe* liste = einheit->NimmGekoppelte();
                CQKoppl* letzter = liste->back();
                liste->pop_back();
                if (CQMobile* objekt = letzter->pObjekt) {
                    // The object's own link to its carrier is cleared before the entry is deleted;
                    // the entry is freed here, the object is not.
                    objekt->SetzeGekoppelt(false);
                    objekt->SetzeTraeger(nullptr);
                }
                delete letzter;
                // The list was taken out of the coupling and must be back before the masses are
                // computed anew.
                einheit->SetzeGekoppelte(liste);
                einheit->SetzeTraktor(false);
                einheit->BerechneMassen();
            }
            lZeit2 = kTraktorAbkuehlung;
            MeldeWelt(this, "Warnung", "Traktor: deaktiviert!");
            return;
        }
    }
    const uint32_t id = teile.pNaheObjekte ? teile.pNaheObjekte->lNaechsterAsteroid : 0;
    // Ids 0 and 1 count as no asteroid near.
    if (id < 2) {
        MeldeWelt(this, "Warnung", "Traktor: Kein Objekt in Traktorn\xE4he!");
        return;
    }
    CQAreaGrv* objekt = pArea && pArea->HolAreaObj() ? pArea->HolAreaObj()->FindeGrv(id) : nullptr;
    if (!objekt || objekt->GibTypus() != TypAsteroid) return;
    double innen = 0.0, aussen = 0.0, anzeige = 0.0, grenze = 0.0, relativ = 0.0, energie = 0.0;
    if (!IstInTraktorReichweite(objekt, innen, aussen, anzeige, grenze, relativ, energie)) {
        MeldeWelt(this, "Warnung", "Traktor: nicht aktiviert!");
        return;
    }
    CQMobile::Stoss(this, objekt, 0.0, CQPunkt(0.0, 0.0));
    Kopple(objekt, false, false, false, true, true, 1.0);
    // Set after Kopple, since a craft without a coupling before has none to mark until then.
    if (CQKoppelung* einheit = teile.pKoppelung) einheit->SetzeTraktor(true);
    ZahleAusAkku(AkkuVon(this), objekt->GibMasse());
    LoescheLeitLinie();
    // The switches directly: the world's list of marks stays as it is.
    if (pArea->GibTraktorModus() == kTraktorMarkiert) {
        if (CQMark* mark = objekt->ErzeugeMark()) {
            mark->bMarkiert = true;
            mark->bSpur = true;
            mark->bWoher = true;
            mark->bWohin = true;
        }
        // Not null here, because the object itself was found through this registry.
        CQTamerixAreaObj* reg = pArea->HolAreaObj();
        // The call switches the tracking over, so it is made when the object is not yet watched;
        // otherwise it would end the tracking.
        if (reg->FindeGrvFlugbahn() && !reg->FindeGrvFlugbahn()->IstUeberwacht(objekt->GibId()))
            reg->GibGrvFlugbahn()->UmschaltenObjekt(objekt->GibId(), objekt->GibArt(), false, false, 0);
    } else if (GibEdition().TraktorEntmarkiert() && objekt->GibMark()) {
        objekt->GibMark()->bMarkiert = false;
    }
    MeldeWelt(this, "Diing1", nullptr);
}

void CQAreaMbl::HalteTraktor(bool pause) {
    CQKoppelung* einheit = teile.pKoppelung;
    if (!einheit || !pArea) return;
    // The tow is the last entry of the coupling, as in SchaltTraktor.
    CQMobile* b = einheit->GibObjekt(einheit->GibAnzahl() - 1);
    // A loaded coupling finds its bodies in the first running pre-step; a
    // game loaded paused shows its tow before that.
    if (!b && pArea->HolAreaObj()) {
        const CQKoppl* letzter = einheit->GibEintrag(einheit->GibAnzahl() - 1);
        // The craft's own id is passed over, so it cannot be taken for its own tow.
        if (letzter && letzter->lObjektId != lId) b = pArea->HolAreaObj()->FindeGrv(letzter->lObjektId);
    }
    if (!b || b->GibTraeger() == b) return;
    // Holding costs this much per frame: a mass of 600 at a light speed of 300 takes 1 unit. A
    // charge exactly equal to the cost still holds the tow, and a pause draws the beam without
    // paying.
    const double e = b->GibMasse() / (2.0 * pArea->GibC());
    if (e <= LadungVon(this)) {
        if (!pause) ZahleAusAkku(AkkuVon(this), e);
        ZeichneTraktorStrahl(this, b);
        return;
    }
    LoeseKoppelung();
    MeldeWelt(this, "Warnung", "Traktor: AkkuEnergie nicht ausreichend .. Traktor gel\xF6st!");
}
