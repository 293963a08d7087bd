/*
 * Drives a celestial body through its display, regeneration, change of kind, collapse and reaction
 * to projectiles. The constructor takes kind and size class from the type name; later the three
 * kind events fill an ArtWerte with their limits and hand it to one common routine, which mostly
 * sets requests and flags on the body. Hits, regeneration and colours all work on the same
 * condition value. Of this class's own fields only the two counters, the damage state and the
 * observation are stored, so after loading the body pointer has to come from SetzKoerper.
 */
#include "bodies/CQAreaGrvEigen.h"

#include <algorithm>
#include <cmath>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQTxGeoSys.h"
#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/CQEdition.h"
#include "base/CQFeldStrom.h"
#include "base/Ganzzahl.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaBoj.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaGrvForm.h"
#include "bodies/CQAreaGrvMtrie.h"
#include "bodies/CQAreaKug.h"
#include "bodies/CQXploCo.h"
#include "craft/CQZustand.h"
#include "defs/CQDefAreaGrv.h"
#include "draw/CQFarbTab.h"
#include "draw/CQSfmlWindow.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMobPkL.h"
#include "sound/CQKrachVrw.h"

namespace {
constexpr double kSchwelleZerstoert = 0.015;
constexpr double kWechselSchwelle = 0.015;  // shown condition and damage state differ by this
constexpr int32_t kKollapsLeuchtDauer = 25;  // frames the collapsed body is highlighted
constexpr uint8_t kMegaFarbe1 = 41;
constexpr uint8_t kMegaFarbe2 = 81;
constexpr int32_t kSchrottEintraege = 7;  // last entry of the scrap table used
constexpr int32_t kTrefferPunkte = 10;     // per hit by a craft's projectile
// The points buoy of a body shot apart belongs to levels 11 to 14 of group 2.
constexpr int32_t kPunkteGruppe = 2;
constexpr int32_t kPunkteLevelErster = 11;
constexpr int32_t kPunkteLevelLetzter = 14;

// One density limit at which a body changes kind. A slot left at its defaults is skipped, because
// its kind is -1.
struct ArtWechsel {
    bool bUnter = false;   // below the limit, else above
    double dGrenze = 0.0;
    int32_t lTypus = -1;   // -1: no change
    int32_t lLayer = 0;
};
// Points go to the player's bonus only in a numbered level with a profile.
void BucheBonus(CQTamerixWelt* welt, int32_t punkte) {
    if (welt && welt->GibLevelNummer() > 0 && welt->HolSpieler()) welt->HolSpieler()->AddBonus(punkte);
}

// A body shot apart by a craft: half its contracted radius, a share of its
// mass and 50, each share cut to whole points.
int32_t ZerstoerPunkte(const CQAreaGrv& k) {
    // A radius of 31 gives 15, a mass of 5000 gives 2 and the fixed part 50, so 67 points in all.
    const double p = std::trunc(k.GibRadiusRel() / 2.0) + std::trunc(0.0005 * k.GibMasse()) + 50.0;
    // A huge mass would not fit the bonus.
    return ZuInt32(std::min(std::max(p, 0.0), 1.0e9));
}

// The points, "DoppelKlick" and, in the levels that have it and where the
// edition puts up hit buoys, the points buoy with "Diing2".
void BelohneZerstoerung(const CQAreaGrv& k, CQTamerixWelt* welt) {
    if (!welt) return;
    const int32_t punkte = ZerstoerPunkte(k);
    BucheBonus(welt, punkte);
    CQTxKrach* krach = welt->HolKrach();
    if (krach) krach->SpielKrach(CQString("DoppelKlick"), 1);
    const int32_t n = welt->GibLevelNummer();
    if (!GibEdition().MitTrefferZahlBoje() || welt->lLevelGruppe != kPunkteGruppe || n < kPunkteLevelErster ||
        n > kPunkteLevelLetzter)
        return;
    if (!CQAreaBoj::ZahlBlase(k.HolArea(), k.GibPosition(), punkte)) return;
    if (krach) krach->SpielKrach(CQString("Diing2"), 1);
}

}  // namespace

// What the regeneration of one kind differs in.
struct CQAreaGrvEigen::ArtWerte {
    int32_t lTypus = 0;
    int32_t lNurAutoVb = 0;       // the registry's regeneration-only switch
    double dNormal = 0.0;         // N
    double dFenster = 0.0;        // w
    // Outside the band around N, a radius below dS lowers the density whatever its value and one
    // above dL raises it; only in between do N and the targets decide.
    double dS = 0.0;
    double dL = 0.0;
    double aZiele[3] = {};        // targets above N, ascending
    int32_t lZiele = 0;
    ArtWechsel aWechsel[2];
};

CQAreaGrvEigen::CQAreaGrvEigen() { KlassenName = "CQAreaGrvEigen"; }

// The damage state is made before the early return, so it exists even without an area. A catalogue
// record outranks the ending of the name for the size class, and an unknown start of the name
// leaves the body's present kind alone.
CQAreaGrvEigen::CQAreaGrvEigen(CQAreaGrv* koerper) : CQAreaGrvEigen() {
    pKoerper = koerper;
    pZustand = new CQZustand();
    if (!koerper || !koerper->HolArea()) return;
    const CQString& name = koerper->GibTypName();
    // The catalogue of the area's registry; exact bytes.
    const CQTamerixAreaObj* reg = koerper->HolArea()->HolAreaObj();
    const CQDefAreaGrv* katalog = reg ? reg->HolDefAreaGrv() : nullptr;
    pDef = katalog ? katalog->Finde(name) : nullptr;
    koerper->SetzeGroessenKlasse(pDef ? CQAreaGrv::KlasseKatalog : KlasseAusName(name));
    const int32_t typus = TypusAusName(name);
    if (typus >= 0) koerper->SetzeTypus(typus, pDef != nullptr);
}

CQAreaGrvEigen::~CQAreaGrvEigen() {
    pKoerper = nullptr;
    delete pBeobachtung;
    delete pZustand;
}

// Saving and loading both walk this list, so its order is the stored format: a field added,
// removed or moved changes how existing saves are read.
template <class S, class F>
void CQAreaGrvEigen::Felder(S& s, F&& f) {
    f(s.lRocheZaehler);
    f(s.lAuswurfZaehler);
    f.Objekt(s.pZustand);
    // An observation of another class exits 1002.
    f.Objekt(s.pBeobachtung);
}

void CQAreaGrvEigen::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQAreaGrvEigen::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    Felder(*this, FeldLeser{is});
    if (pBeobachtung) pBeobachtung->SetzeBesitzer(this);
}

CQTxGeoSys* CQAreaGrvEigen::HolBeobachtung() {
    if (!pBeobachtung) pBeobachtung = new CQTxGeoSys(this);
    return pBeobachtung;
}

void CQAreaGrvEigen::LoescheBeobachtung() {
    delete pBeobachtung;
    pBeobachtung = nullptr;
}

// All four endings are seven characters long with their dot, so one cut serves them all:
// PLANET.NORMAL is cut to .NORMAL. Other names fall into KlasseDatei.
int32_t CQAreaGrvEigen::KlasseAusName(const CQString& typName) {
    const CQString ende = typName.GetLength() > 7 ? typName.Right(7) : typName;
    if (ende == CQString(".ZUFALL")) return CQAreaGrv::KlasseZufall;
    if (ende == CQString(".NORMAL")) return CQAreaGrv::KlasseNormal;
    if (ende == CQString(".MAXMAL")) return CQAreaGrv::KlasseMaxmal;
    if (ende == CQString(".MINMAL")) return CQAreaGrv::KlasseMinmal;
    return CQAreaGrv::KlasseDatei;
}

// Each length passed to Left has to match its literal, dot included. The dot also keeps longer
// words out: PLANETOID.X gives -1.
int32_t CQAreaGrvEigen::TypusAusName(const CQString& typName) {
    if (typName.Left(9) == CQString("ASTEROID.")) return CQMobGeo::TypAsteroid;
    if (typName.Left(7) == CQString("PLANET.")) return CQMobGeo::TypPlanet;
    if (typName.Left(11) == CQString("GRAVITATOR.")) return CQMobGeo::TypGravitator;
    if (typName.Left(9) == CQString("MEGAGRAV.")) return CQMobGeo::TypMegaGravitator;
    return -1;
}

// ------------------------------------------------------------ display state

void CQAreaGrvEigen::AktualisiereAnzeige() {
    CQAreaGrv* k = pKoerper;
    CQTamerixArea* area = k ? k->HolArea() : nullptr;
    if (!area) return;
    const double s = area->GibMassstab() * k->GibRadius();
    const int32_t t = area->GibDarstellungsTyp();
    int32_t modus = t;
    if (t == 0) {
        // For a planet not built from three circles, e is the size per corner. With a scaled
        // radius of 10 and 12 corners it is about 0.83, under 1.25, which gives mode 1 with pixel
        // size 10; an asteroid of that radius keeps e at 10 and gets mode 0.
        double e = s;
        const CQAreaGrvForm* form = k->GibForm();
        if (k->GibTypus() == CQMobGeo::TypPlanet && (!form || form->GibArt() != CQAreaGrvForm::DreiKreise))
            e = s / (k->GibEcken() > 1 ? k->GibEcken() : 1);
        if (s < 1.5) {
            modus = 2;
        } else if (e < 1.25) {
            modus = 1;
            k->SetzePixelGroesse(ZuInt32(s));
        } else {
            modus = 0;
        }
    } else if (t == 1) {
        k->SetzePixelGroesse(ZuInt32(s));
    }
    k->SetzeAnzeigeModus(modus);
    if (modus >= 2) return;
    SetzeFarben();

    // The damage state may lag behind: it follows only on every third step, and then only after a
    // drift of 0.015 or more.
    if (pZustand && k->GibSchrittZahl() % 3 == 0 &&
        std::fabs(pZustand->GibZustand() - k->GibZustandAnzeige()) >= kWechselSchwelle) {
        const double zustand = k->GibZustandAnzeige();
        const double radius = k->GibRadius();
        const bool fein = false;
        CQTamerixWelt* welt = k->HolWelt();
        pZustand->Aktualisiere(welt ? welt->HolZufall() : nullptr, zustand, radius, fein, nullptr, k);
    }
}

void CQAreaGrvEigen::SetzeFarben() {
    CQAreaGrv* k = pKoerper;
    uint8_t farbe1 = kMegaFarbe1;
    uint8_t farbe2 = kMegaFarbe2;
    if (k->GibTypus() != CQMobGeo::TypMegaGravitator) {
        CQTamerixWelt* welt = k->HolWelt();
        CQSfmlWindow* fenster = welt ? welt->GibFenster() : nullptr;
        const CQFarbTab* tabellen = fenster ? fenster->FarbTab : nullptr;
        if (!tabellen) return;
        double sz = k->GibZustandAnzeige();
        // NaN from a save counts as 0: the table index stays in range.
        sz = sz > 0.0 ? (sz < 1.0 ? sz : 1.0) : 0.0;
        CQFarbTabSchale* tab = nullptr;
        switch (k->GibTypus()) {
            case CQMobGeo::TypAsteroid:
                tab = k->IstSchrott() ? static_cast<CQFarbTabSchale*>(tabellen->Weiss) : tabellen->Asteroiden;
                break;
            case CQMobGeo::TypPlanet: tab = tabellen->Planeten; break;
            case CQMobGeo::TypGravitator: tab = tabellen->Gravitatoren; break;
            default: return;
        }
        if (!tab || tab->Anzahl <= 0) return;
        const int32_t n = tab->Anzahl;
        if (k->IstSchrott()) {
            // Greys grow lighter with the condition.
            int32_t i = ZuInt32(sz * n);
            // With 16 entries a condition of 0.25 picks entry 4, while 1.0 would pick 16 and is
            // cut to 7. The second limit matters for tables with fewer than 8 entries.
            if (i > kSchrottEintraege) i = kSchrottEintraege;
            if (i > n - 1) i = n - 1;
            farbe1 = farbe2 = tab->Eintraege[i].Index;
        } else {
            // Each half of the table serves one colour, and damage moves both towards higher
            // entries. With 20 entries h is 10: condition 0.5 gives entry 5 for the second colour
            // and 15 for the first; condition 0 gives 10 and 20, the latter cut to 19.
            const int32_t h = n / 2;
            const int32_t i = ZuInt32((1.0 - sz) * h);
            tab->Aktuell = i;
            farbe2 = tab->Eintraege[i < n - 1 ? i : n - 1].Index;
            farbe1 = tab->Eintraege[i + h < n - 1 ? i + h : n - 1].Index;
        }
    }
    if (farbe1 != k->GibFarbe()) k->SetzeFarbe(farbe1);
    if (farbe2 != k->GibFarbe2()) {
        k->SetzeFarbe2(farbe2);
        for (CQMobPkL* form : k->GibFormen()) form->SetzeFarbe2(farbe2);
    }
}

// ------------------------------------------------------------ regeneration

// Each kind's values in the order of ArtWerte.
bool CQAreaGrvEigen::EreignisAsteroid() {
    if (!pKoerper) return false;
    const GrvDichten d = pKoerper->GibDichten();
    return Ereignis({CQMobGeo::TypAsteroid, CQTamerixAreaObj::SchRegenAstrNurAutoVb, d.dNrmAst, d.dRhoH,
                     grenzen.dAsteroidS, grenzen.dAsteroidL, {d.dMaxAst, d.dMinPla, d.dMinGrv}, 3,
                     {ArtWechsel{false, d.dMinPla, CQMobGeo::TypPlanet, 1101}, ArtWechsel{}}});
}

bool CQAreaGrvEigen::EreignisPlanet() {
    if (!pKoerper) return false;
    const GrvDichten d = pKoerper->GibDichten();
    return Ereignis({CQMobGeo::TypPlanet, CQTamerixAreaObj::SchRegenPlanNurAutoVb, d.dNrmPla, d.dRhoH,
                     grenzen.dPlanetS, grenzen.dPlanetL, {d.dMaxPla, d.dMinGrv, 0.0}, 2,
                     {ArtWechsel{true, d.dMaxAst, CQMobGeo::TypAsteroid, 1003},
                      ArtWechsel{false, d.dMinGrv, CQMobGeo::TypGravitator, 1201}}});
}

bool CQAreaGrvEigen::EreignisGravitator() {
    if (!pKoerper) return false;
    // No targets are given, so a gravitator that is too dense is drawn towards its normal density
    // alone.
    const GrvDichten d = pKoerper->GibDichten();
    return Ereignis({CQMobGeo::TypGravitator, CQTamerixAreaObj::SchRegenGravNurAutoVb, d.dNrmGrv, d.dMaxPla,
                     grenzen.dGravitatorS, grenzen.dGravitatorL, {0.0, 0.0, 0.0}, 0,
                     {ArtWechsel{true, d.dMaxPla, CQMobGeo::TypPlanet, 1101}, ArtWechsel{}}});
}

// The order counts: the due event is used up, a new period is drawn, the ejection check runs, and
// only then are density, radius and mass read. The density correction comes before the destruction
// test and the change of kind, so both judge the corrected body. False means that no event ran.
bool CQAreaGrvEigen::Ereignis(const ArtWerte& art) {
    CQAreaGrv* k = pKoerper;
    CQTamerixArea* area = k->HolArea();
    const bool gravitator = art.lTypus == CQMobGeo::TypGravitator;
    const double c = k->GibZustandAnzeige();
    const bool eintritt = c < 1.0 || (art.lTypus == CQMobGeo::TypAsteroid && k->IstRocheGrenze());
    // Period 0 must not reach the modulo; then only the immediate flag starts an event. Period 50
    // falls due at steps 0, 50 and 100.
    const int32_t periode = k->GibPeriode();
    const bool faellig =
        k->IstEreignisJetzt() || (periode != 0 && k->GibSchrittZahl() % static_cast<uint32_t>(periode) == 0);
    if (!eintritt || !faellig) return false;

    // Cleared before the work, since the branch for matter below may set it again.
    k->SetzEreignisJetzt(false);
    k->SetzePeriodeDirekt(Plus32(k->ZufallsPeriode(), static_cast<int32_t>(k->GibId())));
    if (gravitator) PruefeAuswurf(k);

    const GrvDichten d = k->GibDichten();
    const double delta = k->GibAutoReparatur();
    CQTamerixAreaObj* reg = area ? area->HolAreaObj() : nullptr;
    // With this switch on the event only heals: density, destruction and change of kind are not
    // looked at.
    if (reg && reg->GibSchalter(art.lNurAutoVb)) {
        k->SetzeZustand(c + delta);
        if (gravitator && k->NaechsterZufall() >= 67.0) {
            k->SetzeExplosionsAnfrage(true);
        } else {
            k->SetzeGravEnergieAnfrage(true);
        }
        return true;
    }

    const double vMax = area ? area->GibMaxVg() : 0.0;
    // Matter that takes over the regeneration suppresses the density work here; a collapse speed
    // above the area's limit merely makes another event due at once.
    if (k->HolMaterie() && k->HolMaterie()->UebernimmtRegeneration()) {
        if (k->GibKollapsTempo() > vMax) k->SetzEreignisJetzt(true);
    } else {
        k->SetzeGravEnergieAnfrage(true);
        const double e = k->GibDichte();
        const double r = k->GibRadius();
        const double n = art.dNormal;
        if (r < 1.5 || e < d.dRhoH || k->GibMasse() < d.dMinTeilchenMasse) {
            k->SetzeZerstoert(true);
            if (reg) reg->ErhoeheEntfernZahl();
        } else if (std::fabs(e - n) < art.dFenster) {
            // Each event within the band takes back one fragment generation. Hits multiply their
            // damage by the generation plus one, so the body grows tougher again.
            if (k->GibFragmentGeneration() > 0) k->SetzeFragmentGeneration(k->GibFragmentGeneration() - 1);
            k->SetzeZustand(c + delta);
            if (gravitator) k->SetzeGravEnergieAnfrage(true);
        } else {
            const double kf = k->GibWirksamenVerdichtFaktor();
            // Without an element table there is no normal density to aim at.
            if (kf > 0.0 && n > 0.0 && e > 0.0) {
                // Factor for the density. The ninth power keeps steps tiny near the goal and lets
                // them grow far from it: with kf 1, half the normal density gives about 1.002 and
                // a tenth of it about 1.39.
                double f = 1.0;
                if (r < art.dS) {
                    f = 1.0 - std::pow(1.0 - r / art.dL, 9.0) * kf;
                } else if (r > art.dL) {
                    f = std::pow(1.0 - art.dL / r, 9.0) * kf + 1.0;
                } else if (e <= n) {
                    f = std::pow(1.0 - e / n, 9.0) * kf + 1.0;
                } else {
                    // The goal is the highest target that lies below e and above n, so a body past
                    // one of the steps is pulled to that step and not all the way to n.
                    double ziel = n;
                    for (int32_t i = 0; i < art.lZiele; ++i)
                        if (art.aZiele[i] < e && art.aZiele[i] > ziel) ziel = art.aZiele[i];
                    f = 1.0 - std::pow(1.0 - ziel / e, 9.0) * kf;
                }
                double v = f * e;
                if (v < d.dRhoH) v = d.dRhoH;
                if (v > d.dOhneRadius) v = d.dOhneRadius;
                // A change under 0.001 is dropped and leaves the condition as it is; a real one
                // costs as much condition as an event within the band restores.
                if (std::fabs(v - e) >= 0.001) {
                    k->SetzeDichteBehalteMasse(v);
                    k->SetzeZustand(c - delta);
                    // The border is 1.5 percent of the mean of both densities. From 1000 to 1010
                    // the limit is 15.075 and the change of 10 stays under it; from 1000 to 1020
                    // it is 15.15 and 20 exceeds it, so an explosion is requested. A gravitator
                    // gets the explosion for either.
                    if (!gravitator && (v + e) * 0.0075 > std::fabs(v - e)) {
                        k->SetzeGravEnergieAnfrage(true);
                    } else {
                        k->SetzeExplosionsAnfrage(true);
                    }
                    // A carried asteroid lets go of its carrier.
                    if (art.lTypus == CQMobGeo::TypAsteroid && reg && k->IstGetragen())
                        reg->AddKoppelAuftrag({k->GibId(), 0, KoppelAuftrag::Loesen});
                }
            }
        }
    }

    if (k->GibZustandAnzeige() < kSchwelleZerstoert) {
        k->SetzeZerstoert(true);
        if (reg) reg->ErhoeheEntfernZahl();
        return true;
    }
    // Read again, because the correction may have moved it across a limit. The first matching
    // change wins, so a body changes kind at most once per event.
    const double dichte = k->GibDichte();
    for (const ArtWechsel& w : art.aWechsel) {
        if (w.lTypus < 0) continue;
        if (w.bUnter ? dichte < w.dGrenze : dichte > w.dGrenze) {
            k->SetzeTypus(w.lTypus, false);
            k->SetzeLayer(w.lLayer);
            break;
        }
    }
    return true;
}

// ------------------------------------------------------------ collapse

bool CQAreaGrvEigen::Kollaps(CQAreaGrv* k) {
    if (!k) return false;
    k->SetzTypus(CQMobGeo::TypMegaGravitator);
    k->SetzePeriodeDirekt(Plus32(k->ZufallsPeriode(), static_cast<int32_t>(k->GibId())));
    k->SetzeEcken(0);
    k->SetzeAutoReparatur(0.0);
    k->SetzeTrefferEffekt(k->ZufallsTrefferEffekt());
    k->BerechneDichteAnteil(k->GibDichte());

    k->SetzeZustand(1.0);
    k->SetzeBeschleunigung(0.0);
    k->SetzeGeschwindigkeit(0.0);
    k->SetzeDrehDxWert(0.0);
    k->LoeseSpur(true);

    CQTamerixArea* area = k->HolArea();
    const double c = area ? area->GibC() : 0.0;
    const double g = area ? area->GibGravKonstante() : 0.0;
    const double m = k->GibMasse();
    // At a speed of light near 0 the radius is 0, without dividing by it.
    double rNeu = 0.0;
    // The smaller of two radii, which meet where g * m equals the cube of c. With c 10 and g * m
    // 4000 they are 20 and 40, giving 20; with g * m 100 they are about 3.16 and 1, giving 1.
    if (c > 0.0001) {
        const double a = std::sqrt(g * m / c);
        const double b = g * m / (c * c);
        rNeu = a < b ? a : b;
    }
    // Half the mass leaves the area. Radius and mass maximum still come from the full mass, while
    // the density set below belongs to the halved one, so SetzeMasseWert has to stay between them.
    if (area && area->HolAreaObj()) area->HolAreaObj()->AendereAreaMasse(-m / 2.0);
    if (m > k->GibMasseMax()) k->SetzeMasseMax(m);
    k->SetzeMasseWert(m / 2.0);

    const double dichte = k->SetzeRadiusBehalteMasse(rNeu);
    k->SetzeDichteBehalteMasse(dichte);

    k->SetzeExplosionsAnfrage(true);
    k->SetzeFormNeu(true);
    k->SetzeZeit1(kKollapsLeuchtDauer);
    return true;
}

// ------------------------------------------------------------ hits

void CQAreaGrvEigen::BehandleTreffer(CQAreaGrv* k) {
    if (!k || (k->GibTypus() != CQMobGeo::TypAsteroid && k->GibTypus() != CQMobGeo::TypPlanet)) return;
    const std::vector<uint32_t>* treffer = k->GibTrefferListe();
    const int32_t n = treffer ? static_cast<int32_t>(treffer->size()) : 0;
    if (n <= 0) return;
    CQTamerixArea* area = k->HolArea();
    CQTamerixAreaObj* reg = area ? area->HolAreaObj() : nullptr;
    if (!reg) return;
    CQXploCo* xplo = area->HolXploCo();

    k->ZaehleTreffer(n);
    CQMobile::ZeigeTrefferZahl(k);

    const GrvDichten d = k->GibDichten();
    double h = 1.0;
    // Dense bodies suffer less: h is 1 at dMinAst, 0.333 at dNrmPla and never under 0.1. If both
    // densities are equal the division is skipped and h stays 1.
    if (d.dNrmPla != d.dMinAst) h = 1.0 - 0.667 * (k->GibDichte() - d.dMinAst) / (d.dNrmPla - d.dMinAst);
    h = h < 0.1 ? 0.1 : (h > 1.0 ? 1.0 : h);
    const double g = HarmonischeSumme(n);
    double f = k->GibTrefferEffekt();
    const double q = k->GibFragmentGeneration() + 1.0;
    double summe = 0.0;
    bool vonFahrzeug = false;  // the last projectile found was fired by a craft
    CQTamerixWelt* welt = area->HolWelt();
    for (uint32_t id : *treffer) {
        CQAreaKug* kug = reg->FindeKug(id);
        if (!kug) continue;
        // Overwritten by each projectile found, so the last one decides whether a destruction is
        // rewarded.
        vonFahrzeug = kug->GibUrsprungId() != 0 && reg->FindeMbl(kug->GibUrsprungId()) != nullptr;
        if (vonFahrzeug) BucheBonus(welt, kTrefferPunkte);
        // f carries over to the next projectile: starting from 1, two effects of 0.5 give 1.5 and
        // then 2.25.
        f *= kug->GibTrefferEffekt() + 1.0;
        const double a = (3.0 * kug->GibStossEnergie() + h) * 0.25 * 10.0 * q * g * f;
        if (a > 0.0) {
            summe += a;
            if (xplo) xplo->TrefferGrv(k, kug, a);
            kug->SetzeExodus(true);
        }
    }

    const double zustand = k->ZustandNachTreffer(k->GibZustandAnzeige(), summe);
    k->SetzeZustand(-zustand);
    if (zustand < kSchwelleZerstoert) {
        if (vonFahrzeug) BelohneZerstoerung(*k, welt);
        // A body marked as destroyed raises the removal count. Once that count is above 1, or for
        // a tiny body or a fragment, the other mark is set and the count stays as it is.
        if (reg->GibEntfernZahl() > 1 || k->GibRadiusRel() < 1.5 || k->GibFragmentGeneration() >= 1) {
            k->SetzeExodusion(true);
        } else {
            k->SetzeZerstoert(true);
            reg->ErhoeheEntfernZahl();
        }
        return;
    }
    k->SetzePeriodeDirekt(Plus32(k->ZufallsPeriode(), static_cast<int32_t>(k->GibId())));
    // The mean runs over the whole list, including ids for which no projectile was found.
    const double mittel = summe / n;
    if (mittel > 10.0) {
        k->SpielEinschlagGrv(true);
    } else if (mittel > 0.1) {
        k->SpielEinschlagGrv(false);
    }
}
