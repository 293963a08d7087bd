/*
 * Runs a craft's engine on top of its tank: thrust, heat, losses, damage, drawing and the saved
 * record. Set-up fills the shared record w and ends in Auslegen, which derives exhaust speed and
 * flow limits from the power plant, the structure and the tank. Starte and the throttle setters
 * fix a throttle goal and a flow target; Schritt then moves the throttle and calls Schub, which
 * cools the engine, draws fuel and energy, pays the losses and returns the speed gain. Damage cuts
 * the flow limits and finally makes the engine unavailable.
 */
#include "craft/CQAreaMblTreibWerk.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQBinStream.h"
#include "base/CQEdition.h"
#include "base/CQFeldStrom.h"
#include "base/Geometrie.h"
#include "bodies/CQXploCo.h"
#include "craft/CQAbStrahlung.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblHulle.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQElemente.h"
#include "craft/CQZustand.h"
#include "defs/CQAreaMblAbteilungen.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "physics/CQMark.h"
#include "physics/CQMobGravImp.h"
#include "physics/CQSpielPhysik.h"
#include "sound/CQKrachVrw.h"
#include "tasks/AufgabenAbfragen.h"

namespace {

constexpr int32_t kEisen = 26;
constexpr int32_t kKupfer = 29;
constexpr int32_t kRakete = 1013;
// Share of the propellant's energy that becomes thrust.
constexpr double kSchubGrad = 0.85;
// Shares of the melting temperature: cooling speeds up, then runs at full.
constexpr double kT1 = 0.29;
constexpr double kT2 = 0.43;
// Above this share Schub draws no fuel and the engine stops itself, so it is the upper end of the
// working range.
constexpr double kT3 = 0.79;
// Radiation shares: to space, to the craft.
constexpr double kStrahlungAussen = 0.77;
// Together with kStrahlungAussen this makes 1, so the radiated heat is split without a remainder.
constexpr double kStrahlungMbl = 0.23;
// The battery gives its share 1 / 0.9995 of what it delivers.
constexpr double kAkkuWirkungsGrad = 0.9995;
// Plant kinds whose engine burns hydrogen; the others burn helium.
constexpr int32_t kArtUran = 1;
constexpr int32_t kArtProTec = 3;
// Frames between two damage-mark updates of a unit.
constexpr uint32_t kEinheitTakt = 15;
// Shape colours: a failed unit, the whole engine lost.
constexpr uint8_t kFarbeEinheitTot = 255;
constexpr uint8_t kFarbeWerkTot = 248;

// a / b; 0 unless b > 0.
double Anteil(double a, double b) { return b > 0.0 ? a / b : 0.0; }

// y on the line through (x0, y0) and (x1, y1), continued beyond x1; y1 for
// a line without width.
double Gerade(double x, double x0, double y0, double x1, double y1) {
    // With x = 0.25 between (0.15, 1.0) and (0.35, 1.5) the result is 1.25. The line also runs on
    // below x0, so callers that need bounds must clamp the result.
    return x1 > x0 ? y0 + (y1 - y0) * (x - x0) / (x1 - x0) : y1;
}

// A whole number for a debris count: 0 when not finite, held in int range.
int32_t GanzZahl(double x) {
    if (!std::isfinite(x)) return 0;
    constexpr double kMax = static_cast<double>(std::numeric_limits<int32_t>::max());
    // The lower bound is -kMax and not the smallest int, so the result can be negated without
    // overflow, as Truemmer does.
    return ZuInt32(std::clamp(std::trunc(x), -kMax, kMax));
}

// Gives null without a craft, an area or a table; the callers test for it or fall back to 0.
const CQElemente* Tabelle(const CQAreaMbl* mbl) {
    const CQTamerixArea* area = mbl ? mbl->HolArea() : nullptr;
    return area ? area->HolElemente() : nullptr;
}

double Dichte(const CQElemente* tabelle, int32_t element) {
    return tabelle ? tabelle->GibDichte(element) : 0.0;
}

CQZufall* Zufall(const CQAreaMbl* mbl) {
    const CQTamerixWelt* welt = mbl ? mbl->HolWelt() : nullptr;
    return welt ? welt->HolZufall() : nullptr;
}

// The next percentage of the world's ring; 0 without one.
double Prozent(CQZufall* zufall) { return zufall ? zufall->Naechster() : 0.0; }

// The id particles of the craft carry: its carrier's, else its own.
uint32_t UrheberId(const CQAreaMbl* mbl) {
    // Dereferences the craft unchecked, so the caller must have one.
    const CQMobile* traeger = mbl->GibTraeger();
    return traeger ? traeger->GibId() : mbl->GibId();
}

}  // namespace

// ------------------------------------------------------------ set-up

CQAreaMblTreibWerk::CQAreaMblTreibWerk() { KlassenName = "CQAreaMblTreibWerk"; }

CQAreaMblTreibWerk::CQAreaMblTreibWerk(CQAreaMbl* mobil) : CQAreaMblTreibWerk() { SetzeMbl(mobil); }

CQAreaMblTreibWerk::CQAreaMblTreibWerk(CQAreaMbl* mobil, int32_t typ, double wertA, double wertB,
                                       double einheitGroesse, CQPunktFolge* einheitPunkte,
                                       const CQString& formName, CQTextFolge* einheitTexte,
                                       double tankZellGroesse, double tankZellVolumen,
                                       CQPunktFolge* tankZellPunkte, const CQString& tankFormName,
                                       CQTextFolge* tankZellTexte, bool booster, bool unbegrenzt,
                                       double fuellProzent) {
    // The craft has to be set first, because GibKraftWerk reaches the plant through it and the
    // plant's kind picks the fuel. Without a plant the kind is 0, which means helium.
    SetzeMbl(mobil);
    const CQAreaMblKraftWerk* werk = GibKraftWerk();
    const int32_t art = werk ? werk->GibArt() : 0;
    const int32_t stoff =
        art == kArtUran || art == kArtProTec ? CQElemente::WasserStoff : CQElemente::Helium;
    Einrichten(stoff, kDichteKlasse, tankZellGroesse, tankZellVolumen, tankZellPunkte,
               tankFormName, tankZellTexte, unbegrenzt, fuellProzent);
    KlassenName = "CQAreaMblTreibWerk";  // Einrichten names the tank
    if (!mobil) {
        // Nothing to equip: the lists are freed with the engine.
        einheiten.Uebernimm(einheitPunkte, einheitTexte);
        return;
    }

    TreibWerkWerte& t = w;
    t.lTyp = typ;
    t.dWertA = wertA;
    t.dWertB = wertB;
    t.dEinheitGroesse = einheitGroesse;
    t.bBooster = booster ? 1 : 0;
    sFormName = formName;
    einheiten.Uebernimm(einheitPunkte, einheitTexte);
    // The count comes from the lists just taken over, so it must follow Uebernimm; structure mass
    // and radiating area below are multiplied by it.
    t.lEinheitAnzahl = einheiten.GibAnzahl();

    const CQElemente* tabelle = Tabelle(mobil);
    const CQElem* eisen = tabelle ? tabelle->Element(kEisen) : nullptr;
    // Only the normal engine with an iron entry gets its heat data here. Otherwise both values
    // stay as the record started, and the thresholds dT1 to dT3 are computed from those.
    if (t.lTyp == kTypNormal && eisen) {
        t.dSpezWaerme = eisen->dWaerme;
        // Adding 273 moves the table's melting point to an absolute scale before the area's
        // temperature factor applies: an entry of 1500 becomes 1773 times that factor.
        t.dSchmelzTemperatur = (eisen->dSchmelzPunkt + 273.0) * tabelle->GibTemperaturFaktor();
    }
    t.dAuslegungsFaktor = 1.0;
    t.dKuehlGrenze = 1.0 - t.dSpezWaerme;
    t.dT1 = kT1 * t.dSchmelzTemperatur;
    t.dT2 = kT2 * t.dSchmelzTemperatur;
    t.dT3 = kT3 * t.dSchmelzTemperatur;
    char text[64];
    std::snprintf(text, sizeof text, "T%d,%d,%d:", GanzZahl(t.dT1), GanzZahl(t.dT2),
                  GanzZahl(t.dT3));
    sSchwellenText = text;
    t.dWirkungsGrad = kSchubGrad;
    // With a thrust share of 0.85 the loss share is 1 - 0.922, about 0.078. It is not part of the
    // saved record, so Laden derives it again by the same formula.
    t.dVerlustAnteil = 1.0 - std::sqrt(kSchubGrad);

    // Structure of one unit: compartments, hull, copper wiring and, for the
    // normal engine, its iron.
    const double f = GibEdition().GibStrukturMassFaktor();
    const double s = t.dEinheitGroesse;
    const CQAreaMblAbteilungen* abteil = mobil->GibAbteilungen();
    const CQAreaMblHulle* hulle = mobil->GibHulle();
    double m = s * 0.1 * (abteil ? abteil->GibDichte() : 0.0) +
               s * 0.05 * (hulle ? hulle->GibDichte() : 0.0) +
               s * (0.2 * f) * 0.5 * Dichte(tabelle, kKupfer);
    if (t.lTyp == kTypNormal) m += s * (0.65 * f) * Dichte(tabelle, kEisen);
    // Here m is the mass of one unit, so dividing by its size gives a density. With densities 10
    // for compartments, 20 for the hull, 9 for copper and 8 for iron and a mass factor of 1, the
    // normal engine gets 1 + 1 + 0.9 + 5.2 = 8.1. A unit of size 0 gives 0.
    t.dStrukturDichte = Anteil(m, s);
    t.dStrukturMasse = static_cast<double>(t.lEinheitAnzahl) * m;
    const double ab = t.dWertA * t.dWertB;
    // Size 8, a product of 16 and 3 units give 8 / 4 * 2 * 3 = 12. A product that is not positive
    // gives no area instead of a division by zero or the root of a negative number.
    t.dStrahlFlaeche = ab > 0.0 ? s / std::sqrt(ab) * 2.0 * t.lEinheitAnzahl : 0.0;

    // Has to come last: it reads the structure mass, specific heat, design factor and efficiency
    // set above.
    Auslegen();
}

CQAreaMblTreibWerk::~CQAreaMblTreibWerk() { einheiten.Freie(); }

CQAreaMblKraftWerk* CQAreaMblTreibWerk::GibKraftWerk() const {
    return pMbl ? pMbl->GibKraftWerk() : nullptr;
}

// Derives the flow limits from the present state of plant, tank and structure and puts throttle
// goal, thrust share and histories back to their start. Without a plant or an area the limits stay
// 0. The throttle goal is cleared too, so it has to be set again afterwards.
void CQAreaMblTreibWerk::Auslegen() {
    TreibWerkWerte& t = w;
    t.dGasZiel = t.dSchubAnteil = t.dMaxFluss = t.dMinFluss = 0.0;
    CQAreaMblKraftWerk* werk = GibKraftWerk();
    const CQTamerixArea* area = pMbl ? pMbl->HolArea() : nullptr;
    if (werk && area) {
        // Exhaust speed: the speed limit over the root of the molar mass.
        const CQElem* stoff = Tabelle(pMbl) ? Tabelle(pMbl)->Element(GibTreibStoff()) : nullptr;
        const double mol = stoff ? stoff->dAtomMasse : 0.0;
        const double k = area->GibMobilKonstante(0);
        // The molar mass stands squared under the root, so doubling it halves the speed as long as
        // the area's limit GibC does not cap it. An unknown fuel gives speed 0, and Schub then
        // finds no power demand.
        t.dAusstossGeschw =
            mol > 0.0 ? std::min(std::sqrt(std::max(GibEnergieGrenzVg() / (mol * mol) * k, 0.0)),
                                 area->GibC())
                      : 0.0;

        // What the structure can take: twice g caps the burn.
        const double f = GibEdition().GibStrukturMassFaktor();
        const double struktur = Anteil(t.dStrukturMasse, f) + Anteil(werk->GibMasse(), f);
        // The lower of the two specific heats, plant or engine, decides. With design factor 1, a
        // structure of 3200 and a heat of 0.4: the root of 1600 is 40, times 0.4 is 16, its root
        // is 4, and g is 0.2. The tank's limit is then held to at most 0.4.
        const double g =
            0.05 * t.dAuslegungsFaktor *
            std::sqrt(std::max(std::min(werk->GibSpezWaerme(), t.dSpezWaerme), 0.0) *
                      std::sqrt(struktur * 0.5));
        // Taking the minimum with the present limit means that a repeated call cannot pass on a
        // higher one.
        SetzeVerbrauchsGrenze(std::min(GibVerbrauchsGrenze(), 2.0 * g));

        // What the plant can power, against what the tank and structure give.
        const double v2 = t.dAusstossGeschw * t.dAusstossGeschw;
        const double etaP = werk->GibBrennGrad();
        // Solves the jet power P = flow * v * v / 2 for the flow and takes off the losses. With a
        // plant efficiency of 0.9 and an engine efficiency of 0.85 the bracket is 1 - 0.25 * 0.1 =
        // 0.975, so 0.8775 of the ideal flow is left. Anteil turns an exhaust speed of 0 into a
        // flow of 0.
        const double fluss =
            Anteil(2.0 * werk->GibMaxLeistung(), v2) * etaP *
            (1.0 - ((1.0 - t.dWirkungsGrad) + (1.0 - etaP)) * 0.1);
        // Half of the consumption limit leaves room for the factor of up to 2 that SchubFaktor
        // later puts on the draw.
        const double tank = std::min(GibVerbrauchsGrenze() * GibWirkungsGrad() * 0.5, g);
        t.dMaxFluss = std::min(fluss, tank);
        if (pMbl->GibTypus() == kRakete) t.dMaxFluss *= 5.0;
        // One two-thousandth of the full flow. Schub treats a flow at or below it as a stop, and
        // Anlassen and Auslaufen also measure the tank's fill share against multiples of it.
        t.dMinFluss = 0.0005 * t.dMaxFluss;

        // Plant and engine tanks of different fuels run dry together.
        if (area->IstTwTkAnpassung() && werk->GibTreibStoff() != GibTreibStoff()) {
            const double werkDauer = Anteil(werk->GibInhalt(), werk->GibMaxProduktion());
            // Here v is the engine's endurance at 1.2 times full flow over the plant's endurance
            // at full production. If the engine lasts 300 and the plant 200, v is 1.5.
            const double v = Anteil(Anteil(GibInhalt(), t.dMaxFluss * 1.2), werkDauer);
            // A zero flow, plant content or production leaves the tanks.
            if (v > 0.0 && std::fabs(v - 1.0) >= 0.06) {
                // The tank that lasts longer is the one recalculated, with a factor below 1 in
                // both branches: v = 1.5 passes 1 / 1.5 = 0.667 to the engine, v = 0.5 passes 0.5
                // to the plant. A difference under 6 percent is let be.
                if (v > 1.0) BerechneKapazitaet(CQString("TreibWerk"), 1.0 / v, false);
                else werk->BerechneKapazitaet(CQString("KraftWerk"), v, false);
            }
        }
    }
    t.lStatusHalt = 0;
    t.lVerlaufLaenge = kVerlaufKurz;
    for (CQVerlauf& v : verlauf) v.Leere();
}

// ------------------------------------------------------------ start and stop

void CQAreaMblTreibWerk::Starte(int32_t promille) {
    if (!IstVerfuegbar() || IstAn()) return;
    if (pMbl) pMbl->SetzeFreiDrehen(false);
    Anlassen(promille);
    w.lStartZahl = kStartZahlStart;
    // If the edition sets no starting throttle, the engine goes to full at once, replacing the
    // goal that Anlassen took from the per mille. SetzeStatusText must follow, since it turns the
    // goal into the flow target that Schub burns by.
    if (!GibEdition().SetzeStartGas(*this, promille)) w.dGasZiel = w.dGasSchritt = w.dGas = 1.0;
    SetzeStatusText();
}

// Starts only if the tank's fill share exceeds 1.25 times dMinFluss; otherwise the stop sound
// plays and bLaeuft stays as it was. A tank without capacity counts as empty.
void CQAreaMblTreibWerk::Anlassen(int32_t promille) {
    if (Anteil(GibInhalt(), GibKapazitaet()) > 1.25 * w.dMinFluss) {
        w.bLaeuft = 1;
        // A goal below the minimum flow becomes full throttle, and this goes before the argument.
        // Otherwise 500 per mille sets a goal of 0.5, and a negative value keeps the old goal.
        if (w.dMinFluss > w.dGasZiel) w.dGasZiel = 1.0;
        else if (promille >= 0) w.dGasZiel = promille / 1000.0;
        SpielKlang("TreibWerkEin", true, true);
        SpielKlang("TreibWerkLauft", true, false);
        return;
    }
    SpielKlang("TreibWerkAus", true, true);
    SpielKlang("TreibWerkLauft", false, false);
}

// One step of the run-down, to be called again as long as it returns true. It drops five throttle
// steps per call: from 1.0 with a step of 0.05 the throttle goes to 0.75, 0.5 and 0.25, and the
// fourth call ends it. A nearly empty tank ends it earlier. Unlike Aus it leaves the flow target
// alone.
bool CQAreaMblTreibWerk::Auslaufen() {
    w.dGas -= 5.0 * w.dGasSchritt;
    // Without a throttle step there is nothing to run down: it stops.
    if (w.dGasSchritt > 0.0 && w.dGas >= w.dGasSchritt &&
        Anteil(GibInhalt(), GibKapazitaet()) >= 10.0 * w.dMinFluss)
        return true;
    w.dGasSchritt = w.dGas = w.dLeistungBedarf = 0.0;
    w.bLaeuft = 0;
    if (pMbl && pMbl->IstAreaMobil()) {
        SpielKlang("TreibWerkAus", true, true);
        SpielKlang("TreibWerkLauft", false, false);
    }
    return false;
}

// Stops at once, without a run-down, and clears the flow target too, so a later thrust needs
// SetzeStatusText to set it again.
void CQAreaMblTreibWerk::Aus() {
    w.dGas = w.dFlussZiel = w.dLeistungBedarf = 0.0;
    w.bLaeuft = 0;
    if (pMbl && pMbl->IstAreaMobil()) {
        SpielKlang("TreibWerkAus", true, true);
        SpielKlang("TreibWerkLauft", false, false);
    }
}

bool CQAreaMblTreibWerk::IstSpielerKlang() const {
    if (!pMbl) return false;
    if (pMbl->IstAreaMobil()) return true;
    const auto* traeger = dynamic_cast<const CQAreaMbl*>(pMbl->GibTraeger());
    // The cast gives null for a missing carrier or one that is no CQAreaMbl. A carried craft is
    // heard only if its carrier is the area's mobile and the two are not coupled.
    return traeger && traeger != pMbl && traeger->IstAreaMobil() && !pMbl->GibKoppelung();
}

void CQAreaMblTreibWerk::SpielKlang(const char* name, bool an, bool nurOhneAufgaben) const {
    if (!IstSpielerKlang()) return;
    // The craft can be dereferenced here because IstSpielerKlang has already returned false
    // without one.
    if (nurOhneAufgaben && !IstOhneAufgaben(*pMbl)) return;
    CQTamerixWelt* welt = pMbl->HolWelt();
    if (welt && welt->HolKrach()) welt->HolKrach()->SpielKrach(CQString(name), an ? 1 : 0);
}

// ------------------------------------------------------------ throttle

void CQAreaMblTreibWerk::SetzeGrenze(double ziel, bool mitText) {
    // Lowering acts at once, while raising only moves the goal and leaves Schritt to climb to it
    // step by step. The flow target is renewed in SetzeStatusText, so a call without text changes
    // the throttle but not that target.
    w.dGasZiel = ziel;
    if (w.dGas > ziel) w.dGas = ziel;
    if (mitText) SetzeStatusText();
}

void CQAreaMblTreibWerk::SchubGrenzeKlein(bool mitText) { SetzeGrenze(0.03, mitText); }
void CQAreaMblTreibWerk::SchubGrenzeTeil(int32_t n, bool mitText) {
    if (n != 0) SetzeGrenze(1.0 / n, mitText);
}
void CQAreaMblTreibWerk::SchubGrenzeHalb(bool mitText) { SetzeGrenze(0.5, mitText); }
void CQAreaMblTreibWerk::SchubGrenzeVoll(bool mitText) { SetzeGrenze(1.0, mitText); }

// Does more than set the text: it caps the throttle at the goal and computes the flow target from
// it, so it must run after each change of dGasZiel that is to reach the fuel flow. The bounds are
// exclusive: a goal of 0.5 picks 00116, and 0.03 picks 00118.
void CQAreaMblTreibWerk::SetzeStatusText() {
    const double x = w.dGasZiel;
    w.dGas = std::min(w.dGas, x);
    w.dFlussZiel = x * w.dMaxFluss;
    w.lStatusHalt = x > 0.0 ? kStatusHalt : 0;
    const char* schluessel = x > 0.96   ? "00113"
                             : x > 0.84 ? "00114"
                             : x > 0.69 ? "00115"
                             : x > 0.44 ? "00116"
                             : x > 0.09 ? "00117"
                                        : "00118";
    sStatusText = pMbl ? pMbl->UebersetzeText(CQString(schluessel)) : CQString();
}

double CQAreaMblTreibWerk::SchubFaktor() const {
    const CQAreaMblKraftWerk* werk = GibKraftWerk();
    // A plant can only be found through a craft, so the test of werk also covers the use of pMbl
    // after it.
    if (!IstBooster() || !werk || pMbl->GibBedrohung() >= 2 || w.dGas < 1.0) return 1.0;
    // A bank of no capacity holds no charge share.
    const double x = werk->IstAkkuVorhanden() ? Anteil(werk->GibLadung(), werk->GibAkkuKapazitaet())
                                              : 0.0;
    double faktor = 2.0;
    // The factor follows the battery's charge share: 0.25 gives 1.25, and 0.4 gives 1.5 + 0.5 *
    // 0.05 / 0.15, about 1.67. Above 0.5 it stays at 2. Below 0.15 the line falls under 1, which
    // the clamp at the end brings back to 1.
    if (x <= 0.35) faktor = Gerade(x, 0.15, 1.0, 0.35, 1.5);
    else if (x <= 0.5) faktor = Gerade(x, 0.35, 1.5, 0.5, 2.0);
    return std::clamp(faktor, 1.0, 2.0);
}

// ------------------------------------------------------------ frame step

// What is left after the push is the motion across the thrust.
double CQAreaMblTreibWerk::BremsStoss(double dv, double winkel) const {
    // The speed against the thrust is the most that braking may take away. At speed 10 with thrust
    // straight against the motion, a push of 3 stays 3 and a push of 15 becomes 10; thrust along
    // the motion gives 0. dv must not be negative, since clamp needs ordered bounds; Schritt calls
    // this only above 1e-6.
    const double gegen = -pMbl->GibGeschwindigkeit() * CosExakt(winkel - pMbl->GibRichtung());
    return std::clamp(gegen, 0.0, dv);
}

// One frame of the engine. The throttle moves first because Schub burns by it, and Schub also runs
// for an engine that is off, since it does the cooling.
void CQAreaMblTreibWerk::Schritt() {
    if (!IstVerfuegbar() || !pMbl) return;
    CQAreaMbl* mbl = pMbl;
    const CQMark* mark = mbl->GibMark();
    const bool diagramm = mark && (mark->IstInfoText3() || mark->IstInfoText4() || mark->IstInfoText5());
    if (IstAn()) {
        if (w.dGas < w.dGasZiel) w.dGas += w.dGasSchritt;
        w.dGas = std::min(w.dGas, w.dGasZiel);
    } else {
        w.dGas = w.dGasSchritt = 0.0;
    }
    // Called before Schub, so flow, force and temperature enter the history as the previous frame
    // left them.
    NotiereVerlauf(diagramm, IstAn());

    CQZufall* zufall = Zufall(mbl);
    if (IstSputter()) {
        // The interval is drawn anew in each frame, from 12 to 24 steps, so the sputtering comes
        // irregularly. Without a random ring it is 12.
        const auto k = ZuUInt32(std::floor(12.0 + 12.0 * Prozent(zufall) / 100.0));
        if (mbl->IstJederNteSchritt(k)) {
            CQPunkt p(mbl->GibPosition());
            VerschiebePolar(p, mbl->GibKurs() + kPi,
                            mbl->GibRadiusBild() - 0.15 * mbl->GibGamma() * w.dWertB);
            Truemmer(p, mbl->GibGamma() * w.dWertB, false);
        }
    }

    const double dv = Schub();
    if (IstAn() && dv > 1e-6) {
        const double winkel = mbl->GibWinkel() + mbl->GibSchubWinkel();
        const double stoss = mbl->IstKursHalten() ? BremsStoss(dv, winkel) : dv;
        CQMobGravImp* grav = mbl->ErzeugeGravImp();
        if (grav && stoss > 0.0) grav->AddiereImpulsPolar(stoss, winkel);
        if (mbl->IstKursHalten() && stoss < dv) {
            // The craft stands (or the thrust no longer points against its
            // motion): the braking is done, and the engine stops without a
            // run-down that would push it off again.
            mbl->SetzeKursHalten(false);
            if (!mbl->IstTreibWerkStopp()) mbl->SetzeTreibWerkStopp(true);
            w.dGas = 0.0;
        }
        const double masse = mbl->GibGesamtMasse();
        w.dKraft = masse * stoss;
        w.dReserveBeschl = Anteil(w.dReserve, masse);
        // A landed craft lifts off only when the throttle has climbed all the way to its goal, and
        // only while there is thrust.
        if (mbl->GibGelandetAuf() != 0 && w.dGas == w.dGasZiel) mbl->Abheben();
    }

    CQTamerixWelt* welt = mbl->HolWelt();
    CQKrachVrw* krach = welt ? welt->HolKrach() : nullptr;
    // Runs in every fourth step. Volume reaches 100 at x = 1.5 and is capped there; x = 1 gives
    // about 71.7 and a pitch of about 0.73. The start and stop sounds are retuned in about three
    // of ten cases each, the running sound in all of them.
    if (IstAn() && (mbl->GibSchrittZahl() & 3u) == 1u && krach) {
        const double x = w.dSchubAnteil * w.dGas;
        const double lautstaerke = std::min(100.0, 15.0 + 56.666666666666664 * x);
        const double tonhoehe = 0.4 + 0.3333333333333333 * x;
        const double r = Prozent(zufall);
        if (r < 30.0) krach->SetzeKlang(CQString("TreibWerkEin"), lautstaerke, tonhoehe);
        krach->SetzeKlang(CQString("TreibWerkLauft"), lautstaerke, tonhoehe);
        if (r > 70.0) krach->SetzeKlang(CQString("TreibWerkAus"), lautstaerke, tonhoehe);
    }
    if (w.lStartZahl > 0) --w.lStartZahl;
}

double CQAreaMblTreibWerk::GibWaermeKapazitaet() const {
    return Anteil(w.dStrukturMasse, GibEdition().GibStrukturMassFaktor()) * w.dSpezWaerme;
}

void CQAreaMblTreibWerk::Erhitze(double energie) {
    // Written as a negated comparison so that a value that is not a number is turned away as well.
    if (!(energie > 0.0)) return;
    // Without heat capacity the energy itself is the rise.
    const double h = GibWaermeKapazitaet();
    w.dTemperatur += h > 0.0 ? energie / h : energie;
}

// Lets the engine lose heat by radiation, split between space and craft. The alarm looks at the
// temperature that is left afterwards.
void CQAreaMblTreibWerk::Kuehle() {
    double& t = w.dTemperatur;
    if (!(t > 0.0) || !pMbl) return;
    const double h = GibWaermeKapazitaet();
    if (!(h > 0.0)) {
        // Nothing holds heat: it is gone at once.
        t = 0.0;
        return;
    }
    StrahleAb(t, AbStrahlung{h, w.dStrahlFlaeche, w.dKuehlGrenze, kStrahlungAussen, kStrahlungMbl}, pMbl);
    if (t > w.dT1) pMbl->SetzeHitzeAlarm(1);
}

// Returns the speed gain of this frame, or 0 if the engine is idle or has to stop. The order is
// fixed: cool, draw fuel, draw energy for it, pay losses, cut the flow to the power left, and only
// then work out the push. A step moved forward would use values of the last frame.
double CQAreaMblTreibWerk::Schub() {
    if (!pMbl) return 0.0;
    Kuehle();
    // An idle engine only cools.
    if (!IstAn() || !(w.dGas > 0.0)) return 0.0;

    CQAreaMbl* mbl = pMbl;
    TreibWerkWerte& t = w;
    const double letzterFluss = t.dFluss;
    const double v2 = t.dAusstossGeschw * t.dAusstossGeschw;
    t.dLeistungBedarf = t.dLeistungErhalten = 0.0;
    t.dFluss = 0.0;
    if (t.dTemperatur <= t.dT3) {
        // While the target lies below the flow of the last frame it creeps up by one minimum flow
        // per frame, held at the full flow.
        if (!mbl->IstTreibWerkStopp() && t.dFlussZiel < letzterFluss)
            t.dFlussZiel = std::min(t.dFlussZiel + t.dMinFluss, t.dMaxFluss);
        // The throttle enters twice, because the target was already scaled by the goal. At half
        // throttle, 0.5 * 0.5 leaves a quarter of the full flow.
        double a = t.dGas * t.dFlussZiel;
        if (mbl->GibBedrohung() > 2) a *= 0.5;
        t.dLeistungBedarf = v2 * a * 0.5;
        if (t.dLeistungBedarf > 0.0) {
            // Only the draw carries the booster's factor; the power demand above was computed
            // without it.
            const double genommen = EntnehmeVerbrauch(SchubFaktor() * a, 0.0);
            t.dFluss = genommen * t.dWirkungsGrad;
            t.dLeistungErhalten = v2 * t.dFluss * 0.5;
        }
    }
    if (t.dFluss > t.dMinFluss) {
        // A hot engine asks for more power than it turns into thrust.
        const double extra = t.dTemperatur > t.dT1 && t.dT1 > 0.0
                                 ? std::pow(t.dTemperatur / t.dT1, 0.25) * t.dLeistungErhalten -
                                       t.dLeistungErhalten
                                 : 0.0;
        mbl->BucheVerbrauch(t.dLeistungErhalten + extra);
        t.dLeistungErhalten = mbl->ZieheEnergie(t.dLeistungErhalten + extra);
        BerechneVerluste(extra);
        // Must follow BerechneVerluste, which has by now taken the unpaid losses off the received
        // power.
        if (t.dLeistungErhalten >= t.dLeistungBedarf) {
            if (t.dGas < 1.0) t.dSchubAnteil = std::sqrt(t.dGas);
        } else {
            // Too little power cuts the flow to what it can still accelerate. A flow that ends on
            // dMinFluss does not count as running: the test below then stops the engine. The
            // thrust share is the root of the flow share, so a quarter of the flow shows as 0.5.
            t.dFluss = std::max(Anteil(2.0 * t.dLeistungErhalten, v2), t.dMinFluss);
            t.dSchubAnteil = std::sqrt(Anteil(t.dFluss, t.dMaxFluss));
        }
        t.dGesamtFluss += t.dFluss;
    }

    const bool ohneLeistung = !(t.dLeistungBedarf > 0.0);
    // Reached by an overheated engine, by one without demand and by one whose flow is too small;
    // the reason is passed on because StoppeSelbst clears the flow target only without demand.
    if (t.dTemperatur > t.dT3 || ohneLeistung || t.dFluss <= t.dMinFluss || !(t.dFluss > 0.0))
        return StoppeSelbst(ohneLeistung);

    // An elastic push of the craft by the exhaust.
    CQSpielPhysik* physik = mbl->HolArea() ? mbl->HolArea()->HolSpielPhysik() : nullptr;
    const double u = t.dFluss;
    const double m = mbl->GibGesamtMasse();
    double dv = 0.0;
    if (std::fabs(u + m) <= 1e-10) {
        const double gross = std::numeric_limits<double>::max();
        if (physik) physik->SetzeStossGeschw(gross, 0.0, gross, 0.0);
        dv = gross;
    } else {
        const double rueck = (u - m) * t.dAusstossGeschw / (u + m);
        // With a flow of 1, a craft of 999 and an exhaust speed of 1000 the craft gains 2 and the
        // exhaust goes back at -998. The branch above keeps a total mass near 0 out of this
        // division.
        dv = 2.0 * u * t.dAusstossGeschw / (u + m);
        if (physik) {
            // NullNahe works on the speeds handed over here, so the two calls belong together in
            // this order. Without the physics object a small gain is set to 0 by hand.
            physik->SetzeStossGeschw(rueck, 0.0, dv, 0.0);
            dv = physik->NullNahe();
        } else if (std::fabs(dv) < 1e-9) {
            dv = 0.0;
        }
    }
    const double gesammelt = mbl->SammleMaterie(mbl->GibGeschwindigkeit());
    // Collected matter weakens the push of an accelerating craft and adds to it otherwise. The
    // result is held at 0 or above, and Schritt then applies no push for 0.
    if (gesammelt > 0.0)
        dv = std::max(mbl->GibBeschleunigung() > 0.0 ? dv - gesammelt : dv + gesammelt, 0.0);
    return dv;
}

// Ends Schub with a gain of 0. If the craft's stop flag is already set, neither the stop nor the
// pause is repeated. After overheating the flow target is kept.
double CQAreaMblTreibWerk::StoppeSelbst(bool ohneLeistung) {
    CQAreaMbl* mbl = pMbl;
    if (!mbl->IstTreibWerkStopp()) {
        mbl->StoppeTreibWerk();
        // A computer craft that runs dry does not hold the game.
        CQTamerixWelt* welt = mbl->HolWelt();
        if (mbl->IstAreaMobil() && welt) welt->SetzPause(true);
        if (ohneLeistung) w.dFlussZiel = w.dFluss = 0.0;
    }
    return 0.0;
}

// The share of the losses that cooling carries off. At 0.36 of the melting temperature, halfway
// between dT1 and dT2, it is 0.35; at 0.61 it is 0.8. Above dT3 the line passes 1, and
// BerechneVerluste cuts it there.
double CQAreaMblTreibWerk::KuehlFaktor() const {
    const double t = w.dTemperatur;
    if (t < w.dT1) return w.dT1 > 0.0 ? 0.1 * t / w.dT1 : 0.0;
    if (t < w.dT2) return Gerade(t, w.dT1, 0.1, w.dT2, 0.6);
    return Gerade(t, w.dT2, 0.6, w.dT3, 1.0);
}

// Takes an amount from the battery or from the thrust power. A battery above half its capacity
// that holds more than the amount pays it whole, and betrag stays as it is. Otherwise betrag comes
// back reduced by the part that boosting charged to the battery, and the caller goes on with that
// remainder.
void CQAreaMblTreibWerk::BezahleVerluste(double& betrag) {
    CQAreaMblKraftWerk* werk = GibKraftWerk();
    if (pMbl && pMbl->GibBedrohung() < 2 && werk && werk->IstAkkuVorhanden() &&
        werk->GibLadung() > betrag && werk->GibLadung() > werk->GibHalbeKapazitaet()) {
        werk->Entlade(betrag);
        return;
    }
    const double b = SchubFaktor() - 1.0;
    if (b > 0.0 && werk) {
        // With a factor of 1.25 and an amount of 10 the battery loses 2.5 / 0.9995 and the thrust
        // power the remaining 7.5. The charge does not fall below 0.
        werk->SetzeLadung(std::max(werk->GibLadung() - betrag * b / kAkkuWirkungsGrad, 0.0));
        betrag -= betrag * b;
    }
    w.dLeistungErhalten = std::max(w.dLeistungErhalten - betrag, 0.0);
}

void CQAreaMblTreibWerk::BerechneVerluste(double extra) {
    TreibWerkWerte& t = w;
    if (!(t.dVerlustAnteil > 0.0) && !(t.dTemperatur > 0.0)) return;
    t.dVerluste = t.dLeistungErhalten * t.dVerlustAnteil + extra;
    // The losses are passed by reference, so a part paid by the battery is missing from the heat
    // computed below.
    BezahleVerluste(t.dVerluste);
    const double g = KuehlFaktor();
    // The mean with the last value lets the cooling follow slowly: losses of 10 at a factor of 0.6
    // and an earlier 4 give (6 + 4) / 2 = 5, and the other 5 heat the engine.
    t.dKuehlLeistung = (t.dVerluste * (g >= 1.0 ? 1.0 : g) + t.dKuehlLeistung) * 0.5;
    // A copy, because BezahleVerluste may reduce its argument while dKuehlLeistung is needed in
    // full for the heat and for the next frame.
    double kuehlung = t.dKuehlLeistung;
    BezahleVerluste(kuehlung);
    if (t.dVerluste - t.dKuehlLeistung > 0.0) Erhitze(t.dVerluste - t.dKuehlLeistung);
}

void CQAreaMblTreibWerk::NotiereVerlauf(bool diagramm, bool laeuft) {
    // Values are noted only while a diagram is shown, so the history has gaps and the peak
    // temperature covers only those times.
    if (!diagramm) return;
    TreibWerkWerte& t = w;
    t.lVerlaufLaenge = static_cast<int32_t>(kVerlaufLang);
    t.dHoechstTemperatur = std::max(t.dHoechstTemperatur, t.dTemperatur);
    const std::size_t n = kVerlaufLang;
    verlauf[VerlaufFluss].Notiere(laeuft ? t.dFluss : 0.0, n);
    verlauf[VerlaufAusstoss].Notiere(laeuft ? t.dAusstossGeschw : 0.0, n);
    verlauf[VerlaufTemperatur].Notiere(t.dTemperatur, n);
    verlauf[VerlaufKraft].Notiere(laeuft ? t.dKraft : 0.0, n);
    verlauf[VerlaufInhalt].Notiere(GibInhalt(), n);
}

// ------------------------------------------------------------ units

CQPunkt CQAreaMblTreibWerk::PunktImFeld(const CQPunkt& relativ, double winkel) const {
    CQPunkt p(relativ);
    if (pMbl) p.DreheUm(winkel, pMbl->GibPosition());
    return p;
}

// Handles failed units and draws the marks of the others. It runs only for a visible craft in the
// picture, so a unit that fails elsewhere cuts the flow when the craft is next seen.
void CQAreaMblTreibWerk::PruefeEinheiten() {
    CQAreaMbl* mbl = pMbl;
    if (!IstVerfuegbar() || !mbl || !mbl->IstSichtbar() || !mbl->IstImBild() ||
        !einheiten.pZustaende)
        return;
    const std::size_t anzahl = einheiten.pZustaende->size();
    for (std::size_t i = 0; i < anzahl; ++i) {
        CQZustand* z = (*einheiten.pZustaende)[i];
        const CQPunkt* punkt = einheiten.GibPunkt(i);
        if (!z || z->GibZustand() <= kTot) continue;
        if (z->GibZustand() < kLebend) {
            z->SetzeZustand(0.0);
            // Each failure takes one share off the present flow limits: with four units the first
            // leaves 0.75 and the second 0.75 * 0.75 = 0.5625. The divisor counts failed units
            // too. Inside the loop it is at least 1.
            const double rest = 1.0 - 1.0 / static_cast<double>(anzahl);
            w.dMinFluss *= rest;
            w.dMaxFluss *= rest;
            mbl->SetzeFormFarbe(sFormName, kFarbeEinheitTot);
            if (punkt) Truemmer(PunktImFeld(*punkt, mbl->GibKurs()), w.dWertB, false);
            // The literal is split after the escape because the c that follows is a hex digit and
            // would be read as part of it.
            mbl->MeldeSpieler("Warnung", "Meldung von Br\xFC" "cke(Technik): Ein Treibwerk ist ausgefallen!",
                              false);
            continue;
        }
        if (mbl->IstJederNteSchritt(kEinheitTakt))
            z->Aktualisiere(Zufall(mbl), z->GibZustand(), punkt ? punkt->dRadius : 0.0, true, punkt,
                            nullptr);
        z->Zeichne(mbl, mbl->HolArea(), mbl->GibEbene(), mbl->GibBildPunkt(), mbl->GibWinkel(),
                   mbl->GibBildMassstab(), true, CQZustand::Schale7);
    }
}

// ------------------------------------------------------------ smoke and flame

void CQAreaMblTreibWerk::Qualm() {
    // The chance of smoke grows with the damage: at a condition of 0.4 it is 0.3 per call, and an
    // undamaged engine gives none. All units share one set of draws. These come from the world's
    // ring, so adding or reordering a draw shifts the values that follow.
    CQAreaMbl* mbl = pMbl;
    double b = w.dZustand;
    if (!IstVerfuegbar() || !mbl || !mbl->IstSichtbar() || !mbl->IstImBild() || !(b < 1.0) ||
        !einheiten.pPunkte)
        return;
    CQZufall* zufall = Zufall(mbl);
    CQTamerixAreaObj* obj = mbl->HolArea() ? mbl->HolArea()->HolAreaObj() : nullptr;
    if (!zufall || !obj) return;
    if (!((1.0 - b) * 0.5 > zufall->Naechster() / 100.0)) return;
    // Only the local copy is raised. It bounds the divisions by b below: the life runs from 250 to
    // at most 250 + 1250 = 1500.
    b = std::max(b, 0.2);
    double geschw = (0.05 + 0.1 * zufall->Naechster() / 100.0) * w.dAusstossGeschw;
    // Points backwards, 0.87 to 1.13 times 180 degrees from the course, so up to 23.4 degrees to
    // either side.
    const double richtung = mbl->GibKurs() + (0.87 + 0.26 * zufall->Naechster() / 100.0) * kPi;
    const double abstand = (0.15 + 0.15 * zufall->Naechster() / 100.0) * mbl->GibRadius();
    if (IstAn()) geschw *= 2.0 * (0.35 + (0.35 / b) * zufall->Naechster() / 100.0);
    geschw *= w.dRauchFaktor;
    const auto leben = ZuInt32(250.0 + (250.0 / b) * zufall->Naechster() / 100.0);
    const auto art = ZuInt32(std::floor(10000.0 + 4.0 * zufall->Naechster() / 100.0));
    for (const CQPunkt* punkt : *einheiten.pPunkte) {
        if (!punkt) continue;
        CQPunkt p = PunktImFeld(*punkt, mbl->GibWinkel());
        VerschiebePolar(p, richtung, abstand);
        obj->ErzeugeKugel(p, richtung, geschw, 1.0, leben, art, UrheberId(mbl),
                          mbl->GibRichtung(), mbl->GibGeschwindigkeit(), 0.0, 0.0);
    }
}

// Draws the jets of one unit and throws out exhaust particles. With still set, the shape uses
// fixed proportions and no particles appear. A landed craft shows no jets, only particles.
void CQAreaMblTreibWerk::ZeichneFlamme(int32_t ebene, int32_t layer, int32_t wert, bool still,
                                       const CQPunkt& einheit, double achse, double massstab,
                                       bool teilchen) {
    CQAreaMbl* mbl = pMbl;
    CQTamerixArea* area = mbl ? mbl->HolArea() : nullptr;
    CQTamerixWelt* welt = mbl ? mbl->HolWelt() : nullptr;
    CQZeichnen* zeichnen = welt ? welt->GibZeichnen() : nullptr;
    if (!area) return;
    CQZufall* zufall = Zufall(mbl);
    const double m = w.dSchubAnteil;

    // Colours (middle jet, side jets) and width by the thrust share.
    uint8_t farbe1 = 222;
    uint8_t farbe2 = 177;
    int32_t breite = 1;
    if (m > 1.0) { farbe1 = 253; farbe2 = 255; breite = 5; }
    else if (m > 0.9) { farbe1 = 232; farbe2 = 237; breite = 4; }
    else if (m > 0.75) { farbe1 = 227; farbe2 = 185; breite = 3; }
    else if (m > 0.5) { farbe1 = 217; farbe2 = 169; breite = 3; }
    else if (m > 0.3) { farbe1 = 242; farbe2 = 193; breite = 2; }
    // In about three of ten frames the broad part is left out, which makes the jet flicker.
    if (!still && Prozent(zufall) > 70.0) breite = 0;

    // Segment lengths in pixels: the second segment, the full jet, the
    // first segment as a share of it, the start offsets.
    const double lang = std::max(22.5, std::sqrt(std::max(m, 0.0)) * mbl->GibRadius() * 1.5 * massstab);
    double zweites = 0.87 * lang;
    double voll = 1.07 * lang;
    double erstes = 0.2 * voll;
    double vor = 0.05 * m * lang;
    double seit = 0.005 * m * lang;
    double seitWinkel = kPi / 2.0;
    if (!still) {
        zweites = (0.75 + 0.25 * Prozent(zufall) / 100.0) * lang;
        voll = (0.85 + 0.45 * Prozent(zufall) / 100.0) * lang;
        erstes = (0.15 + 0.1 * Prozent(zufall) / 100.0) * voll;
        seitWinkel = 2.0 * kPi * Prozent(zufall) / 100.0;
        vor = 0.01 * m * lang * Prozent(zufall) / 100.0;
        seit = (0.01 + 0.005 * Prozent(zufall) / 100.0) * lang;
    }

    double c = achse + kPi;
    CQPunkt start(einheit);
    uint32_t urheber = UrheberId(mbl);
    const bool gelandet = mbl->GibGelandetAuf() != 0;
    // From here on, start and c serve the particles. They are turned 90 degrees to one side and
    // carry the id of what the craft stands on.
    if (gelandet) {
        // On the ground the jet blasts sideways off the surface.
        VerschiebePolar(start, achse, 0.125 * mbl->GibRadius() * Prozent(zufall) / 100.0);
        c += Prozent(zufall) < 50.0 ? kPi / 2.0 : -kPi / 2.0;
        urheber = static_cast<uint32_t>(mbl->GibGelandetAuf());
    }

    // One jet from the unit's screen position along the direction.
    auto strahl = [&](double richtung, uint8_t farbe) {
        if (!zeichnen) return;
        // Starts from the unit's own point and not from start, so the shift made on the ground
        // does not reach the drawn jets.
        CQPunkt a = area->FeldZuBildKopie(einheit);
        VerschiebePolar(a, richtung, vor);
        VerschiebePolar(a, richtung + seitWinkel, seit);
        CQPunkt ende(a);
        VerschiebePolar(ende, richtung, voll);
        CQPunkt mitte1(a);
        VerschiebePolar(mitte1, richtung, erstes);
        CQPunkt mitte2(a);
        VerschiebePolar(mitte2, richtung, zweites);
        zeichnen->Linie(ebene, layer, wert, a, ende, farbe, farbe, 0);
        if (breite > 0)
            zeichnen->BreiteLinie(ebene, layer, wert, mitte1, mitte2, breite, farbe, farbe, 0);
    };
    if (!gelandet) strahl(c, farbe1);

    CQTamerixAreaObj* obj = area->HolAreaObj();
    if (!still && teilchen && obj && zufall) {
        const double p = zufall->Naechster();
        // Some 57 of 100 calls throw a particle, and 43 of them also the extra one. Both share r,
        // so a faster particle lives longer below full thrust. The integer divisions turn a life
        // of 70 into 35 for the usual particle and 5 for the extra.
        if (p > 43.0) {
            const double r = zufall->Naechster();
            const auto art = ZuInt32(std::floor(10000.0 + r * 4.0 / 100.0));
            const double richtung = c + (zufall->Naechster() < 50.0 ? 0.0031415926535897933
                                                                    : -0.0031415926535897933);
            const double geschw =
                (0.15 + 0.45 * r / 100.0) * w.dAusstossGeschw * m * w.dRauchFaktor * 0.87;
            const auto leben = ZuInt32(38.0 + (1.0 - m) * 38.0 * r / 100.0);
            if (p > 57.0)
                obj->ErzeugeKugel(start, richtung, geschw, 10.0 * m, (leben / 2) / 7, art, urheber,
                                  mbl->GibRichtung(), 1.15 * mbl->GibGeschwindigkeit(), 0.0, 0.0);
            obj->ErzeugeKugel(start, richtung, geschw, 1.0, leben / 2, art, urheber,
                              mbl->GibRichtung(), mbl->GibGeschwindigkeit(), 0.0, 0.0);
        }
    }
    if (!gelandet) {
        strahl(c + kPi / 2.0, farbe2);
        strahl(c - kPi / 2.0, farbe2);
    }
}

// ------------------------------------------------------------ debris

void CQAreaMblTreibWerk::Truemmer(const CQPunkt& p, double r, bool innen) {
    CQTamerixArea* area = pMbl ? pMbl->HolArea() : nullptr;
    CQXploCo* xplo = area ? area->HolXploCo() : nullptr;
    if (!xplo) return;
    // The fuller the tank, the more debris; an empty or odd tank gives none.
    const int32_t n =
        -GanzZahl(Anteil(GibInhalt(), GibKapazitaet()) / GibMittlererZustand() * GibMaxZellRadius());
    // The inner burst runs twice, at r and at 1.25 r. The count n is handed over negated: a tank
    // 0.8 full with a mean condition of 0.5 and a cell radius of 10 gives -16.
    const int runden = innen ? 2 : 1;
    for (int k = 0; k < runden; ++k)
        xplo->ExplosionsTruemmer(pMbl, p, r + k * 0.25 * r, n, -1, -1, 1000.0, 1000.0,
                                 pMbl->GibWinkel(), pMbl->GibGeschwindigkeit(), 0.0, 0.0,
                                 innen ? 1 : 0, 1);
}

// Sets off two bursts behind the hull, a wide single one and a narrow double one.
// AendereTreibWerkZustand calls it while the craft is still at hand and before the engine is
// marked unavailable.
void CQAreaMblTreibWerk::Sprenge() {
    if (!pMbl) return;
    CQPunkt p(pMbl->GibPosition());
    VerschiebePolar(p, pMbl->GibKurs() + kPi, w.dWertB + pMbl->GibRadiusBild());
    Truemmer(p, 2.5 * w.dWertB, false);
    Truemmer(p, w.dWertB, true);
}

// ------------------------------------------------------------ condition

double CQAreaMblTreibWerk::AendereTreibWerkZustand(double aenderung) {
    if (!IstVerfuegbar()) return 0.0;
    // With damage switched off, engine and tank are put back to full condition, and the result is
    // 0 although nothing is broken.
    if (!IstSchadenAn()) {
        w.dZustand = 1.0;
        SetzeTankZustand(1.0);
        return 0.0;
    }
    // A dead engine is not brought back by a positive change; the tank below takes the change in
    // either case.
    if (w.dZustand > kTot) w.dZustand = std::clamp(w.dZustand + aenderung, kTot, 1.0);
    const double tank = AendereTankZustand(aenderung);
    // Clearing bVerfuegbar makes the next call return at the top, so blast and message come once
    // per loss.
    if (w.dZustand < kLebend) {
        Aus();
        if (pMbl) pMbl->SetzeFormFarbe(sFormName, kFarbeWerkTot);
        Sprenge();
        w.bVerfuegbar = 0;
        if (pMbl)
            pMbl->MeldeSpieler("Achtung",
                               "Meldung von Br\xFC" "cke(Technik): Alle Treibwerke sind ausgefallen!", true);
    }
    // The geometric mean of both conditions: an engine at 0.64 and a tank at 0.25 give 0.8 * 0.5 =
    // 0.4. One of them at 0 makes the whole 0.
    return std::sqrt(std::max(w.dZustand, 0.0)) * std::sqrt(std::max(tank, 0.0));
}

// Gives the units one common condition but leaves dead ones dead, so the mean over the units can
// end up below the value set here.
void CQAreaMblTreibWerk::SetzeTreibWerkZustand(double zustand) {
    if (!IstVerfuegbar() || !einheiten.pZustaende) return;
    w.dZustand = zustand;
    for (CQZustand* z : *einheiten.pZustaende)
        if (z && z->GibZustand() > kTot) z->SetzeZustand(zustand);
}

// Also stores the mean in the record, so a call changes the engine's condition. Empty entries
// count as 0, because the divisor is the full list: 1.0, 0.5 and a null give 0.5.
double CQAreaMblTreibWerk::MittlererTreibWerkZustand() {
    double summe = 0.0;
    const CQZustandFolge* folge = einheiten.pZustaende;
    if (folge)
        for (const CQZustand* z : *folge)
            if (z) summe += z->GibZustand();
    w.dZustand = folge && !folge->empty() ? summe / static_cast<double>(folge->size()) : 0.0;
    return w.dZustand;
}

double CQAreaMblTreibWerk::GibZustandMitTank() const {
    return 0.5 * (w.dZustand + GibMittlererZustand());
}

// ------------------------------------------------------------ record

template <class W>
auto CQAreaMblTreibWerk::Reelle(W& t) -> std::array<decltype(&t.dWertA), kReelle> {
    // The order here is the order in the saved record, so a change makes older records unreadable
    // in the right sense. kReelle must match the number of pointers: a larger value would leave
    // null pointers at the end, which Felder dereferences.
    return {&t.dWertA,          &t.dWertB,            &t.dEinheitGroesse,    &t.dStrukturDichte,
            &t.dSpezWaerme,     &t.dKuehlGrenze,      &t.dSchmelzTemperatur, &t.dT1,
            &t.dT2,             &t.dT3,               &t.dAuslegungsFaktor,  &t.dStrukturMasse,
            &t.dStrahlFlaeche,  &t.dZustand,          &t.dWirkungsGrad,      &t.dSchubAnteil,
            &t.dKraft,          &t.dReserve,          &t.dHoechstTemperatur, &t.dAusstossGeschw,
            &t.dRauchFaktor,    &t.dLeistungBedarf,   &t.dLeistungErhalten,  &t.dVerluste,
            &t.dKuehlLeistung,  &t.dMinFluss,         &t.dMaxFluss,          &t.dFlussZiel,
            &t.dFluss,          &t.dGesamtFluss,      &t.dGasZiel,           &t.dGasSchritt,
            &t.dGas,            &t.dReserveBeschl,    &t.dTemperatur};
}

// Visits the fields in one order for writing and reading, which is what keeps both sides matched.
// As a template it takes the const engine when saving and the mutable one when loading.
template <class S, class F>
void CQAreaMblTreibWerk::Felder(S& s, F&& f) {
    auto& w = s.w;
    ZellenFeld(f, s.einheiten);
    for (auto* t : {&s.sReserveText, &s.sSchwellenText, &s.sFormName, &s.sStatusText}) f(*t);
    for (auto* d : Reelle(w)) f(*d);
    for (auto* l : {&w.lStatusHalt, &w.lVerlaufLaenge, &w.lTyp, &w.lEinheitAnzahl}) f(*l);
    for (auto* b : {&w.bVerfuegbar, &w.bLaeuft, &w.bSputter, &w.bBooster}) f(*b);
}

void CQAreaMblTreibWerk::Speichern(CQBinOStream& os) const {
    CQAreaMblTank::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

// Reads in the order Speichern writes, the tank first. Loss share, start counter and histories are
// not in the record, so they are derived or cleared here.
void CQAreaMblTreibWerk::Laden(CQBinIStream& is) {
    CQAreaMblTank::Laden(is);
    Felder(*this, FeldLeser{is});
    w.dVerlustAnteil = 1.0 - std::sqrt(std::max(w.dWirkungsGrad, 0.0));
    w.lStartZahl = 0;
    for (CQVerlauf& v : verlauf) v.Leere();
}
