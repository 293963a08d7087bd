/*
 * Runs a craft's power plant frame by frame, from fuel to delivered energy. Schritt radiates heat
 * away, stores or turns into heat what the last burn left over, sets the production level from
 * demand and charge, and then burns fuel. The burn pays for losses, cooling and base load first;
 * consumers draw the rest through LiefereEnergie until the next step. These steps share one energy
 * store, one level and one temperature, all in kw, so their order matters. Tank and battery come
 * from the base class, and a single field list serves both saving and loading.
 */
#include "craft/CQAreaMblKraftWerk.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/CQEdition.h"
#include "base/CQFeldStrom.h"
#include "base/Geometrie.h"
#include "craft/CQAbStrahlung.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblHulle.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQElemente.h"
#include "craft/CQZustand.h"
#include "defs/CQAreaMblAbteilungen.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMark.h"
#include "sound/CQKrachVrw.h"

namespace {

// The numbers are keys into the element table; the first two name structure elements, the third
// goes into the wiring term of the structure mass.
constexpr int32_t kEisen = 26;
constexpr int32_t kNickel = 28;
constexpr int32_t kKupfer = 29;  // the wiring
// Compared with the craft's type; a match multiplies the output factor of a fission plant by five.
constexpr int32_t kRakete = 1013;
// A plant of this size or more reaches its full production.
constexpr double kVolleGroesse = 12.0;
// Also sets the conversion loss: 1 - 0.85^0.25 is about 0.04, so some 4 % of the energy of each
// burn becomes loss.
constexpr double kBrennGrad = 0.85;
// Shares of the melting temperature: derating and faster cooling start,
// half output, a fifth.
constexpr double kT1 = 0.29;
constexpr double kT2 = 0.43;
constexpr double kT3 = 0.79;
// Decay of the boost factor per frame.
constexpr double kBoostAbfall = 0.93;
// Below this charge share of the demanded shortfall the battery stays out.
constexpr double kAkkuHilfe = 0.015;
// Fuel share below which the player is warned.
constexpr double kTankKnapp = 0.03;
// Radiation shares: to space, to the craft.
constexpr double kStrahlungAussen = 0.83;
// The two shares add up to 1, so a change to one needs the opposite change to the other.
constexpr double kStrahlungMbl = 0.17;
// Floor of the charge share in the recharge demand: an empty bank asks for
// much, but not for an infinite amount.
constexpr double kMinLadeAnteil = 1e-6;

// What the kind fixes: name ending, battery element, structure element,
// kind code, place of the specific energy among the play field's craft
// constants, approach rate, factor of the output ceiling, threshold share of
// the span above the smallest production, kind value.
struct ArtDaten {
    const char* endung;
    int32_t akku;
    int32_t struktur;
    int32_t code;
    int konstante;
    double annaeherung;
    double faktor;
    double schwelle;
    double wert;
};
// Rows are reached by kind number minus one, so their order must follow the kind numbers. A new
// kind needs a row here and a wider upper bound in DatenVon.
constexpr ArtDaten kArten[] = {
    {"rk", 73, kEisen, 3, 4, 0.045, 0.15, 0.005, 50.0},                   // fission: tantalum
    {"fu", 75, CQElemente::Titan, 16, 3, 0.035, 0.125, 0.0005, 100.0},   // fusion: rhenium
    {"am", 77, kNickel, 19, 2, 0.03, 0.1, 0.0001, 125.0},                // antimatter: iridium
};
// The data of a known kind, else null.
const ArtDaten* DatenVon(int32_t art) {
    return art >= CQAreaMblAkku::Uran && art <= CQAreaMblAkku::ProTec ? &kArten[art - 1] : nullptr;
}

// y on the line through (x0, y0) and (x1, y1), continued beyond x1; y1 for
// a line without width.
double Gerade(double x, double x0, double y0, double x1, double y1) {
    // Because the line runs on past x1, callers have to limit the result themselves:
    // LiefereEnergie floors it at 0, BerechneVerluste caps it at 1.
    return x1 > x0 ? y0 + (y1 - y0) * (x - x0) / (x1 - x0) : y1;
}

// a / b; 0 unless b > 0.
double Anteil(double a, double b) { return b > 0.0 ? a / b : 0.0; }

// Frames between two particle requests of a surplus: its whole part + 25,
// kept within the counter's range.
uint32_t PartikelTakt(double rest) {
    // Leaves room for the 25 added below, so the sum still fits a signed 32-bit counter. A surplus
    // of 140.6 gives 165 frames; a value that is not finite gives 0, which Schritt takes as no
    // request.
    constexpr double kGrenze = static_cast<double>(std::numeric_limits<int32_t>::max()) - 25.0;
    if (!std::isfinite(rest)) return 0;
    return ZuUInt32(std::clamp(std::trunc(rest), 0.0, kGrenze)) + 25u;
}

}  // namespace

// ------------------------------------------------------------ set-up

CQAreaMblKraftWerk::CQAreaMblKraftWerk() { KlassenName = "CQAreaMblKraftWerk"; }

// The base class needs the battery element before the body runs, so the kind is looked up in the
// initializer list, and an unknown kind borrows the fission element there.
CQAreaMblKraftWerk::CQAreaMblKraftWerk(CQAreaMbl* mbl, int32_t art, double werkGroesse,
                                       double werkZellGroesse, double tankZellGroesse,
                                       double tankZellVolumen, bool unbegrenzt,
                                       double tankFuellProzent, CQPunktFolge* tankZellPunkte,
                                       const CQString& werkFormName, CQTextFolge* werkTexte,
                                       double akkuZellRadius, double akkuWert2,
                                       double akkuZellVolumen, CQPunktFolge* akkuZellPunkte,
                                       const CQString& akkuFormName, CQTextFolge* akkuZellTexte,
                                       double akkuFuellProzent)
    : CQAreaMblAkku(mbl, art, tankZellGroesse, tankZellVolumen, unbegrenzt, tankFuellProzent,
                    tankZellPunkte, akkuZellRadius, akkuWert2, akkuZellVolumen, akkuZellPunkte,
                    akkuFormName, akkuZellTexte, (DatenVon(art) ? *DatenVon(art) : kArten[0]).akku,
                    akkuFuellProzent) {
    KlassenName = "CQAreaMblKraftWerk";
    pWerkTexte = werkTexte;
    // Has to come before RichteEin, which uses the craft without a check.
    if (!mbl) return;

    lArt = art;
    // Cell count and both sizes must be set before RichteEin, which computes mass, radiating area
    // and output from them.
    lTreibStoffZellen = GibZellAnzahl();
    kw.dWerkGroesse = werkGroesse;
    kw.dWerkZellGroesse = werkZellGroesse;
    sWerkFormName = werkFormName;
    pSchaden = new CQZustand;
    pSchaden->SetzeZustand(1.0);
    kw.dBrennGrad = kBrennGrad;
    // The fourth root of the burn efficiency is what survives conversion; Laden repeats this
    // formula because the result is not stored.
    dVerlustAnteil = 1.0 - std::pow(kBrennGrad, 0.25);
    RichteEin(art);
    // Only valid after RichteEin, which sets the largest production.
    kw.dProduktion85 = 0.85 * kw.dMaxProduktion;
    kw.dWert2 = 2.0;
    lVerlaufLaenge = kVerlaufKurz;
}

// Works in two parts: first texts, temperatures and structure, which even an unknown kind
// receives, then the production limits, which need a known kind and a positive factor.
void CQAreaMblKraftWerk::RichteEin(int32_t art) {
    CQAreaMbl* mbl = GibMbl();
    const CQTamerixArea* area = mbl->HolArea();
    const CQElemente* tabelle = area ? area->HolElemente() : nullptr;
    KraftWerkWerte& w = kw;
    const CQElem* stoff = tabelle ? tabelle->Element(GibTreibStoff()) : nullptr;
    w.dMolMasse = stoff ? stoff->dAtomMasse : 0.0;

    // An unknown kind keeps the fission structure and produces nothing.
    const ArtDaten* daten = DatenVon(art);
    const CQString name = mbl->UebersetzeText(CQString("00011"));
    const int32_t struktur = daten ? daten->struktur : kEisen;
    const double spezEnergie = daten && area ? area->GibMobilKonstante(daten->konstante) : 0.0;
    double faktor = daten ? daten->faktor : 0.0;
    if (art == Uran && mbl->GibTypus() == kRakete) faktor *= 5.0;
    lArtCode = daten ? daten->code : kArten[0].code;
    if (daten) {
        w.dAnnaeherung = daten->annaeherung;
        w.dArtWert = daten->wert;
    }
    const CQElem* x = tabelle ? tabelle->Element(struktur) : nullptr;
    w.dSpezWaerme = x ? x->dWaerme : 0.0;
    // The table's melting point is in Celsius; adding 273 makes it kelvin before the table's own
    // factor applies. A missing element gives 0, and with it all three thresholds are 0.
    w.dSchmelzTemperatur = x ? (x->dSchmelzPunkt + 273.0) * tabelle->GibTemperaturFaktor() : 0.0;
    w.dSpezEnergie = spezEnergie;
    const double c2 = area ? area->GibMobilKonstante(1) : 0.0;
    w.dRuheEnergieAnteil = Anteil(spezEnergie, c2);
    w.dKuehlGrenze = 1.0 - w.dSpezWaerme;
    w.dT1 = kT1 * w.dSchmelzTemperatur;
    w.dT2 = kT2 * w.dSchmelzTemperatur;
    w.dT3 = kT3 * w.dSchmelzTemperatur;
    // "KWrk12.0": the plant's name by kind, then its size.
    sWerkName.Format("%s%s%0.1f", name.CStr(), daten ? daten->endung : "", w.dWerkGroesse);
    sSchwellenText.Format("T%d,%d,%d:", ZuInt32(w.dT1), ZuInt32(w.dT2), ZuInt32(w.dT3));

    // Structure per plant cell: compartments, hull, copper wiring and the
    // structure element; the material terms scale with the edition.
    const double f = GibEdition().GibStrukturMassFaktor();
    const double s = w.dWerkZellGroesse;
    const CQAreaMblAbteilungen* abteilungen = mbl->GibAbteilungen();
    const CQAreaMblHulle* hulle = mbl->GibHulle();
    const double kupfer = tabelle ? tabelle->GibDichte(kKupfer) : 0.0;
    const double bau = tabelle ? tabelle->GibDichte(struktur) : 0.0;
    // Per unit of cell size: 0.05 of the compartment density, 0.1 of the hull density, 0.125 f of
    // copper and 0.6 f of the structure element. A missing part or table adds nothing.
    const double m = s * 0.05 * (abteilungen ? abteilungen->GibDichte() : 0.0) +
                     s * 0.1 * (hulle ? hulle->GibDichte() : 0.0) + s * (0.25 * f) * 0.5 * kupfer +
                     s * (0.6 * f) * bau;
    const double zellen = static_cast<double>(lTreibStoffZellen);
    w.dStrukturDichte = Anteil(m, s);
    w.dStrukturMasse = m * zellen;
    // Cell size over plant size, times two, for each cell: cells of 24 in a plant of 12 with 10
    // cells give 40.
    w.dStrahlFlaeche = Anteil(s, w.dWerkGroesse) * 2.0 * zellen;
    // Leaves the production limits at their initial 0, so Schritt never burns for such a plant.
    if (!daten || faktor <= 0.0) return;

    // Output ceiling from the structure (free of the edition's factor), the
    // melting temperature and the fuel's rest energy.
    const double vMax = area ? area->GibMaxVg() : 0.0;
    const double k = area ? area->GibMobilKonstante(0) : 0.0;
    const double e = Anteil(vMax * vMax * w.dMolMasse, k) * w.dRuheEnergieAnteil;
    const double masse = Anteil(w.dStrukturMasse, f);
    // The mass enters squared under a fourth root, so the ceiling grows with its square root: four
    // times the structure gives twice the output.
    const double roh =
        e > 0.0 ? std::pow(masse * masse * w.dSchmelzTemperatur / e, 0.25) * faktor : 0.0;
    // The tank's draw limit is only ever lowered here, never raised, so a tank that already limits
    // the plant keeps doing so.
    const double grenze = std::min(GibVerbrauchsGrenze(), roh);
    SetzeVerbrauchsGrenze(grenze);
    // Small plants lose output by the square root of their size: a size of 3 gives sqrt(3 / 12) =
    // 0.5, half the ceiling.
    const double l =
        w.dWerkGroesse < kVolleGroesse ? std::sqrt(std::max(w.dWerkGroesse, 0.0) / kVolleGroesse) : 1.0;
    w.dMaxProduktion = std::min(roh, grenze * GibWirkungsGrad()) * l;
    w.dMaxLeistung = w.dMaxProduktion * spezEnergie;
    // The starting level is the fuel worth one unit of energy.
    w.dProduktion = Anteil(1.0, spezEnergie);
    // Without output the plant has no smallest production either.
    w.dMinProduktion = Anteil(1.0, w.dMaxProduktion * spezEnergie * spezEnergie);
    // The threshold lies just above the smallest level, for fission 0.5 % of the span.
    // RegleProduktion uses slower approach and faster cutting at or below it.
    w.dSchwelle = w.dMinProduktion + (w.dMaxProduktion - w.dMinProduktion) * daten->schwelle;
}

CQAreaMblKraftWerk::~CQAreaMblKraftWerk() { LoescheTeile(); }

// The text list owns its strings, so each is deleted before the list itself. Pointers are nulled
// so that a second call finds nothing left to delete.
void CQAreaMblKraftWerk::LoescheTeile() {
    if (pWerkTexte) {
        for (CQString* s : *pWerkTexte) delete s;
        delete pWerkTexte;
        pWerkTexte = nullptr;
    }
    delete pSchaden;
    pSchaden = nullptr;
    for (CQVerlauf& v : aVerlauf) v.Leere();
}

double CQAreaMblKraftWerk::GibWaermeKapazitaet() const {
    const double f = GibEdition().GibStrukturMassFaktor();
    return Anteil(kw.dStrukturMasse, f) * kw.dSpezWaerme;
}

// ------------------------------------------------------------ energy

double CQAreaMblKraftWerk::LiefereEnergie(double menge, bool drosseln) {
    // Written as a negation so that a NaN amount is refused too.
    if (!(menge > 0.0)) return 0.0;
    KraftWerkWerte& w = kw;
    // One call never yields more than twice the energy of a frame at largest production, whatever
    // is asked.
    double r = std::min(menge, w.dMaxProduktion * w.dSpezEnergie * 2.0);
    const double t = w.dTemperatur;
    if (drosseln && t > w.dT1) {
        // Halfway between T1 and T2 the factor is 0.75. Past T3 the second line keeps falling and
        // reaches 0 at about 1.03 times the melting temperature; the floor on the next line keeps
        // the request from turning negative.
        const double f = t < w.dT2 ? Gerade(t, w.dT1, 1.0, w.dT2, 0.5) : Gerade(t, w.dT2, 0.5, w.dT3, 0.2);
        r *= std::max(f, 0.0);
    }
    // An exact match takes the path below instead: the store is emptied, and with no shortfall the
    // battery is left alone.
    if (r < w.dEnergieVerfuegbar) {
        w.dEnergieVerfuegbar -= r;
        return r;
    }
    double v = w.dEnergieVerfuegbar;
    w.dEnergieVerfuegbar = 0.0;
    if (r > v) {
        const double defizit = r - v;
        // Charge share times the missing share of the request, divided by the boost. A battery at
        // 0.8 with 60 of 100 missing gives 0.48 at boost 1, so a high boost makes the battery join
        // in later.
        const double x = Anteil(GibLadung(), GibAkkuKapazitaet()) / w.dBoostFaktor * (defizit / r);
        if (x > kAkkuHilfe) {
            const double p = w.dMaxProduktion;
            // The rise weakens in three stages as x falls. For x = 0.48 and the default rates it
            // is 0.025 * 0.48^2, about 0.6 % of the largest production.
            const double anstieg = x > 0.5    ? p * w.dSenkRateUnten * x
                                   : x > 0.25 ? p * w.dSenkRateOben * x * x
                                              : p * w.dSenkRateOben * x * x * x;
            if (anstieg > 0.0) {
                // Raises the level for a later burn; the shortfall of this moment is covered by
                // the battery alone.
                w.dProduktion += anstieg;
                const double hilfe = Entlade(defizit);
                if (hilfe > 0.0) bAkkuBenutzt = 1;
                v += hilfe;
            }
        }
    }
    // With more than 2.5 % missing, both demand values drop to what was delivered, so the next
    // burn is not driven by a demand the plant could not meet. Asked for 100 and giving 90, it
    // continues with 90.
    if (r * 0.975 > v && w.dNachfrage > 0.0) w.dNachfrage = w.dNachfrageMittel = v;
    return v;
}

// Expects the energy of a fresh burn in the store, and draws from it twice: once for the loss,
// once for the cooling.
double CQAreaMblKraftWerk::BerechneVerluste() {
    KraftWerkWerte& w = kw;
    if (dVerlustAnteil <= 0.0 && w.dTemperatur <= 0.0) return w.dTemperatur;
    w.dVerluste = dVerlustAnteil * w.dEnergieVerfuegbar;
    // Not throttled, since a hot plant must still pay its full loss.
    LiefereEnergie(w.dVerluste, false);
    const double t = w.dTemperatur;
    // Share of the loss that cooling tries to remove: 0 when cold, 0.1 at T1, 0.6 at T2 and
    // everything from T3 on. Midway between T1 and T2 it is 0.35.
    const double g = t < w.dT1   ? Anteil(0.1 * t, w.dT1)
                     : t < w.dT2 ? Gerade(t, w.dT1, 0.1, w.dT2, 0.6)
                                 : Gerade(t, w.dT2, 0.6, w.dT3, 1.0);
    // Averaged with the previous frame, so cooling builds up gradually: a steady target of 10
    // gives 5, then 7.5, then 8.75.
    w.dKuehlLeistung =
        (std::min(w.dEnergieVerfuegbar, w.dVerluste) * std::min(g, 1.0) + w.dKuehlLeistung) * 0.5;
    LiefereEnergie(w.dKuehlLeistung, false);
    // When losses shrink, the averaged cooling can exceed them. The difference is then negative
    // and Erwaerme ignores it, so cooling power slows heating but does not lower the temperature.
    Erwaerme(w.dVerluste - w.dKuehlLeistung);
    const CQAreaMbl* mbl = GibMbl();
    if (mbl && mbl->IstAreaMobil()) bKuehlungKnapp = w.dKuehlLeistung > w.dEnergieVerfuegbar ? 1 : 0;
    return w.dKuehlLeistung;
}

void CQAreaMblKraftWerk::Erwaerme(double energie) {
    if (!(energie > 0.0)) return;
    // Without heat capacity the energy itself is the rise.
    const double h = GibWaermeKapazitaet();
    kw.dTemperatur += h > 0.0 ? energie / h : energie;
}

// ------------------------------------------------------------ frame step

void CQAreaMblKraftWerk::Schritt() {
    CQAreaMbl* mbl = GibMbl();
    if (!mbl) return;
    KraftWerkWerte& w = kw;
    const CQMark* mark = mbl->GibMark();
    const bool diagramm = mark && (mark->IstInfoText3() || mark->IstInfoText4() || mark->IstInfoText5());

    // Cooling comes first, so the histories and the heat from the surplus start from the
    // temperature after radiation.
    Kuehle(mbl);
    NotiereVerlauf(diagramm);

    // Charging with what the last frame left over.
    double a = w.dEnergieVerfuegbar;
    // Leftover energy is not carried into the new frame; it goes to the battery or into heat, and
    // Verbrenne fills the store anew.
    w.dEnergieVerfuegbar = 0.0;
    w.dEnergieVorher = a;
    if (a > 0.0) {
        // Charging takes at most one frame's energy at largest production.
        const double b = std::min(a, w.dMaxProduktion * w.dSpezEnergie);
        double ueber = 0.0;
        if (IstAkkuVorhanden()) {
            if (GibLadung() < GibAkkuKapazitaet()) {
                const double ladung = GibLadung() + b;
                ueber = std::max(ladung - GibAkkuKapazitaet(), 0.0);
                SetzeLadung(std::min(ladung, GibAkkuKapazitaet()));
            } else {
                ueber = b;
            }
        }
        // What the battery did not take. With 120 left over, a charge limit of 100 and room for
        // only 50 in the battery, ueber is 50 and 70 becomes heat.
        const double rest = a - (b - ueber);
        if (rest > 0.0) {
            Erwaerme(rest);
            const uint32_t takt = PartikelTakt(rest);
            if (takt > 0 && mbl->IstJederNteSchritt(takt)) mbl->SetzePartikelAnfrage(true);
        }
    } else {
        a = 0.0;
    }
    Entladeschritt();

    // Demand, with what an unfilled battery asks for while the engine rests.
    double h = w.dGrundLast + w.dAndereNachfrage + w.dNachfrage;
    double l = 0.0;
    const double kapazitaet = GibAkkuKapazitaet();
    // The charge share is 0 without a battery, and the control below relies on that.
    const double g = Anteil(GibLadung(), kapazitaet);
    const CQAreaMblTreibWerk* treib = mbl->GibTreibWerk();
    if (kapazitaet > 0.0 && g < 0.99 && (!treib || !treib->IstAn())) {
        // At half charge this asks for 0.0002 of the capacity per frame. The floor limits an empty
        // bank to 100 times its capacity, and a threat of 2 doubles the result.
        l = kapazitaet / 10000.0 / std::max(g, kMinLadeAnteil);
        const int32_t n = mbl->GibBedrohung();
        if (n > 0) l *= 0.5 * n + 1.0;
        w.dNachfrage += l;
        h += l;
    }
    // The level must be settled before the burn, which takes its fuel by it.
    RegleProduktion(a, h, l, g);

    if (w.dMaxProduktion > 0.0) {
        if (w.dMinProduktion < GibInhalt()) {
            Verbrenne();
        } else {
            // Out of fuel: the player's craft is lost, once; others stop.
            if (mbl->IstAreaMobil() && !mbl->IstZerstoert()) {
                // The destroyed flag set on the next line keeps message and loss count from
                // repeating in later frames.
                mbl->Melde(mbl->UebersetzeText(CQString("00020")));
                mbl->SetzeZerstoert(true);
                CQTamerixArea* area = mbl->HolArea();
                if (area && area->HolAreaObj()) area->HolAreaObj()->ZaehleVerlust();
            }
            w.dVerbrannt = 0.0;
        }
    }
    // Decays after control and burn have used it. The last product can land just under 1, as 1.05
    // * 0.93 = 0.98 does, and the next frame then sets exactly 1.
    w.dBoostFaktor = w.dBoostFaktor > 1.0 ? w.dBoostFaktor * kBoostAbfall : 1.0;
}

void CQAreaMblKraftWerk::Kuehle(CQAreaMbl* mbl) {
    KraftWerkWerte& w = kw;
    if (!(w.dTemperatur > 0.0)) return;
    const AbStrahlung s{GibWaermeKapazitaet(), w.dStrahlFlaeche, w.dKuehlGrenze, kStrahlungAussen, kStrahlungMbl};
    if (!StrahleAb(w.dTemperatur, s, mbl)) return;
    // Only reached when the plant holds heat and StrahleAb returned true.
    if (w.dTemperatur > w.dT1) mbl->SetzeHitzeAlarm(1);
}

// Two modes: leftover energy cuts the level, otherwise it moves toward the largest production,
// where charge, output and demand may slow the step or reverse it.
void CQAreaMblKraftWerk::RegleProduktion(double a, double h, double l, double g) {
    KraftWerkWerte& w = kw;
    const double p = w.dMaxProduktion;
    double o = w.dProduktion;
    const bool akkuHalb = IstAkkuVorhanden() && IstUeberHalb();
    const bool nachfrage = w.dNachfrage > 0.0 || w.dAndereNachfrage > 0.0;
    if (a > 0.0) {
        // Energy was left over: cut the level.
        double t = o > w.dSchwelle ? w.dSenkRateOben : w.dSenkRateUnten;
        // The cut rises with the level: half the rate near zero, the full rate at the largest
        // production. A half-full battery and existing demand double it each, so 0.025 can become
        // 0.1.
        t = Anteil(t * p, 2.0 * p - o);
        if (akkuHalb) t *= 2.0;
        if (nachfrage) t *= 2.0;
        if (t > 0.0) t *= w.dBoostFaktor;
        // However many factors meet, one frame at most halves the level.
        o *= 1.0 - std::min(t, 0.5);
    } else {
        // Approach the largest production, at a pace the battery and the
        // demand set.
        const double u = w.dBoostFaktor;
        double v = 0.0;
        if (o > w.dSchwelle) {
            v = u * w.dAnnaeherung;
        } else {
            // Steps are proportional to the level, so a plant near zero would hardly start. It is
            // lifted to a quarter of the demand in fuel, or of the threshold if that is smaller.
            if (h > 0.0) o = std::max(o, 0.25 * std::min(w.dSchwelle, Anteil(h, w.dSpezEnergie)));
            if (u > 1.0) o = std::max(o, u * 0.025 * w.dSchwelle);
            v = u * w.dAnnaeherungLeer;
        }
        // The step shrinks toward the goal: at a third of the largest production the factor is
        // 0.5, at the goal 0. A level above the goal gives a negative step and is pulled back.
        v = std::fabs(p - o) < 1e-6 ? 0.0 : v * Anteil(p - o, p + o);
        if (v != 0.0) {
            const double e = w.dEnergieErzeugt;
            const double grund = w.dGrundLast;
            const double vorher = w.dEnergieVorher;
            if (akkuHalb) {
                if (IstVoll()) {
                    // Output more than 15 % above demand turns the step round; at full charge the
                    // factor is -5, so the level falls at five times the pace.
                    if (e > 1.15 * h) v *= (g - 0.5) * -10.0;
                    else if (e > grund && h < 1.15 * grund) v = -v;
                    else if (vorher > 0.0) v *= -0.1;
                    else if (e < 0.85 * grund) v *= 2.0;
                    else if (e >= 0.93 * grund) v *= e < 0.97 * grund ? 0.1 : 0.01;
                } else {
                    // The same reversal at half the strength while the battery still has room: a
                    // charge share of 0.8 gives -1.5.
                    if (e > 1.15 * h) v *= (g - 0.5) * -5.0;
                    else if (e > grund && h < 1.15 * grund) v = -v;
                    else v *= l < vorher ? -0.1 : 0.1;
                }
            } else {
                // The emptier the battery, the faster the rise: 2.5 times the step when empty, 0.5
                // times at a charge share of 0.4. A plant without a battery counts as empty.
                v *= (0.5 - g) * 5.0;
            }
            if (v > 0.0 && nachfrage) v *= 2.0;
            // The boost is already in the step, so a rise feels it squared: 1.5 acts as 2.25.
            if (v > 0.0) v *= u;
            const int32_t n = GibMbl()->GibBedrohung();
            // Applies to either sign, so a threat also speeds up a falling level.
            if (n >= 2) v *= n;
            o *= v + 1.0;
        }
    }
    // The upper bound is never taken below the smallest production, because std::clamp is
    // undefined for crossed bounds.
    w.dProduktion = std::clamp(o, w.dMinProduktion, std::max(p, w.dMinProduktion));
    w.dEnergieVorher = 0.0;
}

// Order matters: demand raises the level, fuel is drawn, and only then is there energy for losses
// and base load.
void CQAreaMblKraftWerk::Verbrenne() {
    CQAreaMbl* mbl = GibMbl();
    KraftWerkWerte& w = kw;
    const bool spieler = mbl->IstAreaMobil();

    // Smoothed consumer demand raises the level.
    if (w.dNachfrage > 0.0) {
        // Mean of this frame's and the smoothed demand, but at most 2.5 % above the last output.
        // Demands of 120 and 80 average 100; after an output of 90 only 92.25 counts.
        const double m = std::min((w.dNachfrage + w.dNachfrageMittel) * 0.5, 1.025 * w.dEnergieErzeugt);
        w.dNachfrage = m;
        if (m > 0.0) {
            w.dNachfrageMittel = m;
            // Starts the next collection: consumers add to this through AddiereNachfrage until the
            // next burn.
            w.dNachfrage = w.dAndereNachfrage;
            w.dProduktion += Anteil(m, w.dSpezEnergie);
        }
    } else {
        w.dNachfrageMittel *= 0.75;
        w.dNachfrage = w.dAndereNachfrage;
    }
    bAkkuBenutzt = 0;
    // LiefereEnergie and the demand above may have pushed the level past the ceiling.
    w.dProduktion = std::min(w.dProduktion, w.dMaxProduktion);

    // Below the smallest level the engine's tank helps when it holds the
    // same fuel.
    double stufe = w.dProduktion;
    CQAreaMblTreibWerk* treib = mbl->GibTreibWerk();
    CQAreaMblTank* treibTank = treib ? treib->GibTank() : nullptr;
    if (stufe < w.dMinProduktion && treibTank && treibTank->GibTreibStoff() == GibTreibStoff()) {
        stufe = treibTank->EntnehmeVerbrauch(w.dVerbrannt, 0.0);
        if (spieler && !bTankWechselGemeldet) {
            mbl->Melde(mbl->UebersetzeText(CQString("00014")));
            mbl->Melde(mbl->UebersetzeText(CQString("00015")));
            bTankWechselGemeldet = 1;
        }
    }
    // The tank's efficiency is part of what it gives.
    const double gegeben = EntnehmeVerbrauch(stufe, 0.0);
    w.dVerbrannt = gegeben * w.dBrennGrad;

    // Empty only a tank that gave nothing: at the smallest level the two
    // efficiencies always leave the burn below that level, and an idle plant
    // would throw its whole fuel away.
    if (!(gegeben > 0.0)) {
        SetzeInhalt(0.0);
        w.dVerbrannt = 0.0;
        return;
    }
    w.dVerbranntSumme += w.dVerbrannt;
    if (spieler) MeldeTankStand(mbl);
    // Must precede BerechneVerluste, which takes its share from this store.
    w.dEnergieVerfuegbar = w.dEnergieErzeugt = w.dVerbrannt * w.dSpezEnergie;
    BerechneVerluste();
    w.dGrundLast = mbl->GibGrundLast();
    if (w.dGrundLast > 0.0) {
        // Counted as demand as well, so the next burn allows for the base load.
        w.dNachfrage += w.dGrundLast;
        const double r = LiefereEnergie(w.dGrundLast, true);
        // A gap under 5 % is tolerated. Getting 94 of 100 counts as a shortage, and the base load
        // is then kept at 94, which the next step uses as its demand.
        if (r <= 0.95 * w.dGrundLast) {
            if (spieler) bVersorgungKnapp = 1;
            w.dGrundLast = r;
        } else {
            // The sound marks the end of a shortage; the flag is cleared right after, so it plays
            // once per recovery.
            if (bVersorgungKnapp && spieler) {
                CQTamerixWelt* welt = mbl->HolWelt();
                if (welt && welt->HolKrach()) welt->HolKrach()->SpielKrach(CQString("Diing3"), 1);
            }
            bVersorgungKnapp = 0;
        }
    }
}

void CQAreaMblKraftWerk::MeldeTankStand(CQAreaMbl* mbl) {
    const double kapazitaet = GibKapazitaet();
    if (kapazitaet <= 0.0) return;
    // Refilling to the limit re-arms both warnings together.
    if (GibInhalt() / kapazitaet >= kTankKnapp) {
        bTankKnappGemeldet = bTankLeerGemeldet = 0;
        return;
    }
    if (!bTankKnappGemeldet) {
        mbl->MeldeSpieler("Achtung", mbl->UebersetzeText(CQString("00023")).CStr(), true);
        bTankKnappGemeldet = 1;
    }
    // The second warning comes when less than five frames of full production remain, and only
    // inside the low range checked above.
    if (GibInhalt() < 5.0 * kw.dMaxProduktion) {
        if (!bTankLeerGemeldet) {
            mbl->MeldeSpieler("Achtung", mbl->UebersetzeText(CQString("00024")).CStr(), true);
            bTankLeerGemeldet = 1;
        }
    } else {
        bTankLeerGemeldet = 0;
    }
}

void CQAreaMblKraftWerk::NotiereVerlauf(bool an) {
    if (!an) return;
    KraftWerkWerte& w = kw;
    // Stays at the long length once a diagram has been shown.
    lVerlaufLaenge = kVerlaufLang;
    // Changes plant state, not just the histories: a burn above the ceiling raises the ceiling
    // used for charging and control.
    w.dMaxProduktion = std::max(w.dMaxProduktion, w.dVerbrannt);
    w.dHoechstTemperatur = std::max(w.dHoechstTemperatur, w.dTemperatur);
    const std::size_t n = kVerlaufLang;
    aVerlauf[VerlaufVerbrannt].Notiere(w.dVerbrannt, n);
    aVerlauf[VerlaufTemperatur].Notiere(w.dTemperatur, n);
    aVerlauf[VerlaufEnergie].Notiere(w.dEnergieErzeugt, n);
    aVerlauf[VerlaufNachfrage].Notiere(w.dNachfrageMittel, n);
    aVerlauf[VerlaufGrundLast].Notiere(w.dGrundLast, n);
    aVerlauf[VerlaufTankInhalt].Notiere(GibInhalt(), n);
    aVerlauf[VerlaufLadung].Notiere(GibLadung(), n);
}

// ------------------------------------------------------------ condition

void CQAreaMblKraftWerk::SetzeZustand(double zustand) {
    CQAreaMbl* mbl = GibMbl();
    // Without damage every condition stays whole.
    const double c = mbl && !mbl->IstSchadenAn() ? 1.0 : std::clamp(zustand, kTot, 1.0);
    kw.dZustand = c;
    SetzeTankZustand(c);
    if (c < CQZustand::kHeil && pSchaden) {
        CQTamerixWelt* welt = mbl ? mbl->HolWelt() : nullptr;
        const CQPunktFolge* punkte = GibZellPunkte();
        // The first cell point serves as the centre of the damage marks; without cells it is a
        // default point.
        const CQPunkt* erste = punkte && !punkte->empty() ? punkte->front() : nullptr;
        CQPunkt zentrum = erste ? *erste : CQPunkt();
        pSchaden->Aktualisiere(welt ? welt->HolZufall() : nullptr, c, kw.dWerkGroesse, true, &zentrum,
                               nullptr);
    }
    if (c >= kLebend || !mbl) return;

    // The plant is lost, and with it the craft.
    const bool vonMbl = dynamic_cast<const CQAreaMbl*>(mbl->GibTraeger()) != nullptr;
    // A craft carried uncoupled by another craft is only switched off and stopped; any other
    // becomes a request for scrap.
    if (mbl->IstGetragen() && vonMbl && !mbl->GibKoppelung()) {
        // The qualified name calls the CQMobGeo version directly, without virtual dispatch.
        mbl->CQMobGeo::SetzeZustand(0.0);
        mbl->SetzAktiv(false);
        mbl->SetzeDrehDxDirekt(0.0);
    } else {
        mbl->SetzeExodus(false);
        mbl->SetzeExodusion(false);
        mbl->SetzeZerstoert(false);
        mbl->SetzeSchrottAnfrage(true);
    }
    // The literal is split after \xFC because the following c is a hex digit and would be read as
    // part of the escape.
    mbl->MeldeSpieler("Achtung", "Meldung von Br\xFC" "cke(Technik): Unser KraftWerk wurde zerst\xF6rt!",
                      true);
}

// ------------------------------------------------------------ record

template <class W>
auto CQAreaMblKraftWerk::Reelle(W& w) -> std::array<decltype(&w.dWerkGroesse), kReelle> {
    // This order is the stored order, so moving an entry changes the record. A new real also needs
    // a higher kReelle; too few entries would leave null pointers that Felder dereferences.
    return {&w.dWerkGroesse,      &w.dWerkZellGroesse,   &w.dStrukturDichte,  &w.dStrukturMasse,
            &w.dStrahlFlaeche,    &w.dSpezWaerme,        &w.dKuehlGrenze,     &w.dSchmelzTemperatur,
            &w.dT1,               &w.dT2,                &w.dT3,              &w.dHoechstTemperatur,
            &w.dSpezEnergie,      &w.dRuheEnergieAnteil, &w.dSenkRateOben,    &w.dSenkRateUnten,
            &w.dAnnaeherung,      &w.dAnnaeherungLeer,   &w.dZustand,         &w.dBrennGrad,
            &w.dVerbrannt,        &w.dProduktion,        &w.dMinProduktion,   &w.dSchwelle,
            &w.dMaxProduktion,    &w.dVerbranntSumme,    &w.dProduktion85,    &w.dArtWert,
            &w.dBoostFaktor,      &w.dEnergieVorher,     &w.dEnergieVerfuegbar, &w.dEnergieErzeugt,
            &w.dWert2,            &w.dAndereNachfrage,   &w.dNachfrage,       &w.dNachfrageMittel,
            &w.dMaxLeistung,      &w.dGrundLast,         &w.dVerluste,        &w.dKuehlLeistung,
            &w.dTemperatur,       &w.dMolMasse};
}

// One list for both directions: S is const when saving and mutable when loading, and F writes or
// reads each field. Sharing it keeps the two sequences identical.
template <class S, class F>
void CQAreaMblKraftWerk::Felder(S& s, F&& f) {
    FolgeFeld(f, s.pWerkTexte);
    for (auto* b : {&s.bAkkuBenutzt, &s.bReserve, &s.bTankWechselGemeldet, &s.bKuehlungKnapp, &s.bVersorgungKnapp,
                    &s.bTankKnappGemeldet, &s.bTankLeerGemeldet})
        f(*b);
    for (auto* l : {&s.lArt, &s.lArtCode, &s.lVerlaufLaenge, &s.lReserve}) f(*l);
    for (auto* d : Reelle(s.kw)) f(*d);
    f(s.sWerkName);
    f(s.sSchwellenText);
    f(s.sWerkFormName);
    f(s.ptReserve);
    f.Objekt(s.pSchaden);
}

void CQAreaMblKraftWerk::Speichern(CQBinOStream& os) const {
    CQAreaMblAkku::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQAreaMblKraftWerk::Laden(CQBinIStream& is) {
    // The base record comes first, as in Speichern; the cell count below depends on it.
    CQAreaMblAkku::Laden(is);
    Felder(*this, FeldLeser{is});
    lTreibStoffZellen = GibZellAnzahl();
    // The stored efficiency is floored at 0, since a negative base with a fractional exponent
    // would give NaN.
    dVerlustAnteil = 1.0 - std::pow(std::max(kw.dBrennGrad, 0.0), 0.25);
    for (CQVerlauf& v : aVerlauf) v.Leere();
}
