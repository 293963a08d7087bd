/*
 * Runs the recurring work on one craft, reached through pMobil, which this object does not own.
 * Schritt takes mass, self-repair, cooling and display level in that order. RadarSchritt works out
 * how far the radar reaches and pays for it from the battery of the craft's power plant.
 * ZeigeWerftReparatur draws a shipyard's repair display and turns the docked craft, and
 * SystemeVerloren strips a craft of drive, weapons and energy. Only the two approach values are
 * stored in the record; the craft pointer is not.
 */
#include "craft/CQAreaMblEigen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "area/CQTamerixArea.h"
#include "area/CQTxPkListe.h"
#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"
#include "base/Geometrie.h"
#include "bodies/CQXploCo.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblAkku.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTank.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "craft/CQElemente.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQKoppelung.h"
#include "physics/CQSpielPhysik.h"

namespace {

// Display levels the view gives a craft.
constexpr int32_t kStufeSpieler = 2;     // the player's craft, small on screen
constexpr int32_t kStufeRadar = 3;       // detected by radar
constexpr int32_t kStufeKlein = 6;       // another craft, small on screen
constexpr int32_t kStufeGeschleppt = 7;  // towed without a coupling of its own
// Below this on-screen radius (pixels) a craft is shown small.
constexpr double kKleinPixel = 1.8;
constexpr uint8_t kFarbeFern = 2;
constexpr uint8_t kFarbeNah = 173;

// The radar's type with the cheap energy draw.
constexpr int32_t kTypSonde = 1019;

// Repair display of the shipyard.
constexpr int32_t kTextEbene = 20;
constexpr int32_t kTextLayer = 10001;

// Share of full range the radar gets from a battery charge q in percent.
double RadarFaktor(double q) {
    // Full range above 49.9 percent, then falling with the charge: 24 percent gives 0.48 and 6
    // percent gives 0.125.
    if (q <= 0.0) return 0.0;
    if (q > 49.9) return 1.0;
    if (q > 11.9) return 0.02 * q;
    return q / 48.0;
}

// a / b in percent; 0 for a capacity of 0 or less.
double Prozent(double a, double b) { return b > 0.0 ? a / b * 100.0 : 0.0; }

}  // namespace

template <class S, class F>
void CQAreaMblEigen::Felder(S& s, F&& f) {
    f(s.dAnflugAbstand);
    f(s.bAnflugBremsen);
}

void CQAreaMblEigen::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQAreaMblEigen::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    Felder(*this, FeldLeser{is});
}

// Drops the pointers without freeing what they point to; pLinie is not touched and stays with the
// destructor.
void CQAreaMblEigen::Ruecksetzen() {
    KlassenName = "CQAreaMblEigen";
    pMobil = nullptr;
    pDef = nullptr;
    dAnflugAbstand = 0.0;
    bAnflugBremsen = 0;
}

CQAreaMblEigen::~CQAreaMblEigen() {
    pMobil = nullptr;
    delete pLinie;
}

// Mass and display level follow even during a pause, since the view can still change; repair and
// cooling stand still.
void CQAreaMblEigen::Schritt(bool pause) {
    CQAreaMbl* m = pMobil;
    if (!m || m->GibTypus() == CQMobGeo::TypZielKreis) return;
    // Comes before Kuehle, which reads the mass.
    m->BerechneMasse();
    if (!pause) {
        m->AendereZustand(m->GibAutoReparatur());
        Kuehle(*m);
    }
    SetzeAnzeige(*m);
}

void CQAreaMblEigen::Kuehle(CQAreaMbl& m) {
    double t = m.GibTemperatur();
    // Written as a negated comparison so that a temperature that is no number also leaves here;
    // the check of the divisors below works the same way.
    if (!(t > 0.0)) return;
    const CQTamerixArea* area = m.GibWelt();
    const CQElemente* tabelle = area ? area->HolElemente() : nullptr;
    const CQSpielPhysik* physik = area ? area->HolSpielPhysik() : nullptr;
    const double masse = m.GibMasse();
    const double r = m.GibRadius();
    const double c = m.GibWaermeKapazitaet();
    const double dichte = tabelle ? tabelle->GibNrmAstGa() : 0.0;
    const double strahl = physik ? physik->dKonstante2 : 0.0;
    // Each of them divides the radiated loss.
    if (!(masse > 0.0 && r > 0.0 && c > 0.0 && dichte > 0.0 && strahl > 0.0)) return;
    // The radiating surface is taken as 2 m / (density x r).
    const double flaeche = 2.0 * masse / (dichte * r);
    // Radiated loss grows with the fourth power of the temperature, so doubling it gives sixteen
    // times the loss. The mass in the surface cancels against the mass here: what slows the
    // cooling is a larger radius, density or heat capacity.
    const double verlust = t * t * t * t * flaeche / strahl / (masse * c);
    // The cooling share caps the drop, since the fourth power could otherwise overshoot zero in
    // one step. At 1000 with a share of 0.01 at most 10 is lost.
    t = std::fabs(t - std::min(m.GibKuehlAnteil() * t, verlust));
    m.SetzeTemperatur(t);
    // The copies are integers of the temperature and of a quarter of its root: 1600 gives 1600 and
    // 10.
    m.SetzeTemperaturKopien(ZuInt32(t), ZuInt32(std::sqrt(t) * 0.25));
}

void CQAreaMblEigen::SetzeAnzeige(CQAreaMbl& m) {
    const CQTamerixArea* area = m.GibWelt();
    if (!area) return;
    int32_t stufe = 0;
    // A radar contact takes precedence over the view's own type and scale.
    if (m.GibRadarZeit() > 0) {
        stufe = kStufeRadar;
    } else {
        const int32_t typ = area->GibDarstellungsTyp();
        const double zoom = area->GibMassstab();
        const double s = zoom * m.GibRadiusBild();
        if (typ == 0) {
            // The craft of the area turns small at a larger scale than others. At zoom 0.01 and an
            // image radius of 500, s is 5, above the pixel limit; it still gets level 2, while
            // another craft stays at 0.
            if (m.IstAreaMobil())
                stufe = s < kKleinPixel || zoom < 0.016 ? kStufeSpieler : 0;
            else
                stufe = s < kKleinPixel || zoom < 0.008 ? kStufeKlein : 0;
        } else if (typ == 1) {
            stufe = 1;
            m.SetzePixelGroesse(ZuInt32(s));
        } else {
            stufe = typ;
        }
    }
    // Applied last, so it replaces a radar or small level too; a craft shown at level 0 keeps it
    // even when towed.
    if (stufe != 0 && m.IstGekoppelt() && !m.GibKoppelung()) stufe = kStufeGeschleppt;
    m.SetzeAnzeigeModus(stufe);
    const uint8_t farbe = stufe < 2 ? kFarbeFern : kFarbeNah;
    // Rewriting every outline colour only on a change.
    if (farbe != m.GibFarbe()) m.SetzeFarbe(farbe);
}

void CQAreaMblEigen::RadarSchritt() {
    CQAreaMbl* m = pMobil;
    const CQTamerixArea* area = m ? m->GibWelt() : nullptr;
    if (!area || !area->IstRadarAn()) return;
    const double radius = m->GibRadarRadius();
    if (!(radius > 0.0)) return;
    // Set to 0 first, so a return for lack of plant or content leaves the radar without reach
    // instead of keeping the last step's share.
    m->SetzeRadarAnteil(0.0);
    CQAreaMblKraftWerk* werk = m->GibKraftWerk();
    if (!werk || !(Prozent(werk->GibInhalt(), werk->GibKapazitaet()) > 0.0)) return;

    CQAreaMblAkku* akku = werk->GibAkku();
    const double kapazitaet = akku->GibAkkuKapazitaet();
    const double q = Prozent(akku->GibLadung(), kapazitaet);
    // Floor of the reach whatever the charge: about two thirds of the weapon range, or for an
    // unarmed craft of radius 30 about 100.
    const double minimum =
        m->HatWaffen() ? m->GibWaffenReichweite() * 0.667 : m->GibRadius() * 3.333;
    const double weite = std::max(RadarFaktor(q) * radius, minimum);
    const double anteil = weite / radius;
    const double k = m->GibTypus() == kTypSonde ? 0.1 : m->GibRadarRadiusPowFak();
    // Reach beyond three times the area's C is not charged for. Below that the demand grows with
    // the square of the reach, so twice the reach costs four times as much.
    const double w = std::min(weite, 3.0 * area->GibC());
    const double bedarf = w * w * kPi *
                          (area->GibRadarEnergieFaktor() * m->GibRadarEnergieFak() * 0.00001) * k;
    // The plant is told the full demand, whatever the battery manages to pay below.
    werk->AddiereNachfrage(bedarf);

    double bezahlt = 0.0;
    double ladung = akku->GibLadung();
    if (akku->IstAkkuVorhanden() && ladung > 0.0) {
        const double wirkung = akku->GibAkkuWirkungsGrad();
        // An efficiency of 0 or less takes the plain amount.
        auto zahle = [&](double p) {
            // Same rule as the bank's own draw, but on the local copy of the charge; the bank sees
            // the result only through SetzeLadung, after both attempts.
            if (ladung > p) {
                ladung -= wirkung > 0.0 ? p / wirkung : p;
                return p;
            }
            const double alles = ladung;
            ladung = 0.0;
            return alles;
        };
        // Above 5 % the battery keeps 5 % of its capacity back.
        if (q > 5.0) bezahlt = zahle(std::min(ladung - 0.05 * kapazitaet, bedarf));
        // Reached with nothing paid, as at 5 percent charge or less. The reserve no longer holds
        // then, and the battery may be emptied completely.
        if (!(bezahlt > 0.0)) bezahlt = zahle(bedarf);
        akku->SetzeLadung(ladung);
    }

    if (!(bezahlt > 0.0)) {
        // With nothing paid the radar still works at half the share.
        m->SetzeRadarAnteil(0.5 * anteil);
    } else if (bezahlt >= bedarf) {
        m->SetzeRadarAnteil(anteil);
    } else {
        const double u = 1.0 - std::sqrt(bezahlt / bedarf);
        if (weite * u > minimum) m->SetzeRadarAnteil(u * anteil);
    }
}

void CQAreaMblEigen::ZeigeWerftReparatur(bool pause) {
    CQAreaMbl* werft = pMobil;
    if (!werft || werft->IstErreicht() || !werft->IstGekoppelt()) return;
    const CQKoppelung* koppelung = werft->GibKoppelung();
    if (!koppelung) return;
    const CQTamerixArea* area = werft->GibWelt();
    CQTamerixWelt* welt = werft->HolWelt();
    CQZeichnen* zeichnen = welt ? welt->GibZeichnen() : nullptr;
    CQXploCo* xplo = area ? area->HolXploCo() : nullptr;
    const double zoom = area ? area->GibMassstab() : 1.0;
    const bool ruht = pause;
    const auto kennung = static_cast<int32_t>(werft->GibId());

    int32_t k = 0;
    for (int32_t i = 0; i < koppelung->GibAnzahl(); ++i) {
        CQMobile* koerper = koppelung->GibObjekt(i);
        if (!koerper || koerper == werft) continue;
        // Counts the coupled bodies other than the shipyard. Text, circles and particles belong to
        // the first of them; the turning below applies to every coupled craft.
        ++k;
        const double a = koerper->GibZustand();
        const bool heil = a >= 1.0;
        if (k == 1 && zeichnen) {
            char text[48];
            // A condition of 0.5 reads as 50%. From 1.0 on the body counts as whole, which
            // switches the colours and the direction of turning.
            std::snprintf(text, sizeof text, "Werft::Reparatur(%d%%)", ZuInt32(100.0 * a));
            CQPunkt punkt(koerper->GibBildPunkt());
            const double hub = 2.0 * zoom * koerper->GibRadiusAussenBild();
            // Screen y grows downward: away from the shipyard.
            punkt.y += werft->GibBildPunkt().y > punkt.y ? -hub : hub;
            zeichnen->TextStandard(kTextEbene, kTextLayer, kennung, CQString(text), CQString("MM"),
                                   punkt, 13, 217, 3);
            const double r = std::trunc(2.0 * zoom * werft->GibRadiusRel());
            const uint8_t farben[3] = {static_cast<uint8_t>(heil ? 237 : 222),
                                       static_cast<uint8_t>(heil ? 201 : 177),
                                       static_cast<uint8_t>(heil ? 53 : 41)};
            const double faktoren[3] = {1.0, 1.25, 1.5};
            for (int j = 0; j < 3; ++j)
                zeichnen->KreisStandard(werft->GibEbene(), werft->GibLayer(), kennung,
                                        werft->GibBildPunkt(), r * faktoren[j], farben[j], 3, 127);
        }
        // Coupled bodies that are no craft can still get the text and circles above, but are not
        // turned.
        auto* mbl = koerper->GibArt() == CQMobGeo::ArtMbl ? dynamic_cast<CQAreaMbl*>(koerper) : nullptr;
        if (!mbl) continue;
        // Turned toward the shipyard while repaired, away from it once whole.
        const double ziel = heil ? werft->GibPosition().Winkel(mbl->GibPosition())
                                 : mbl->GibPosition().Winkel(werft->GibPosition());
        // DreheZu receives the pause flag and turns nothing while it is set, so the display goes
        // on and the craft hold still.
        mbl->DreheZu(ruht, ziel, 1.0, true);
        if (!heil && k == 1 && xplo) xplo->UmlaufPartikel(mbl);
    }
}

// Each system is checked on its own, so a craft with only some of them loses what it has.
void CQAreaMblEigen::SystemeVerloren(CQAreaMbl* mobil) {
    if (!mobil) return;
    if (CQAreaMblTreibWerk* treib = mobil->GibTreibWerk()) {
        treib->Sprenge();
        if (CQAreaMblTank* tank = treib->GibTank()) tank->SprengeZellen(-1);
    }
    if (CQAreaMblWaffen* waffen = mobil->GibWaffen()) waffen->WaffenWerkZerstoert();
    if (CQAreaMblKraftWerk* werk = mobil->GibKraftWerk()) {
        // Content and charge are emptied before Entladeschritt, so that the step already works on
        // a plant without energy.
        werk->SetzeInhalt(0.0);
        werk->SetzeLadung(0.0);
        werk->Entladeschritt();
    }
}
