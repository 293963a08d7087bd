// Hits, collisions and scrap of a craft: the hits of a frame weighed and
// spread over the struck parts, bonus points, scrap and fusion scrap, and
// the sounds, quieter with the distance from the player's craft.

#include "craft/CQAreaMblEigen.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaKug.h"
#include "bodies/CQXploCo.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblHulle.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "craft/CQWaffeKK.h"
#include "craft/CQZustand.h"
#include "defs/CQAreaMblAbteilungen.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "physics/CQKoppelung.h"
#include "sound/CQKrachVrw.h"
#include "sound/CQMusik.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// For battery, tank and engine cells alike: at 0.01 or less a cell keeps its value and takes no
// further damage.
constexpr double kTot = 0.01;          // a cell at or below is gone
constexpr double kZerstoert = 0.015;   // below: destroyed
constexpr double kBeschaedigt = 0.99;  // below: shows damage
// Floor for the crew state after a hit. It lies above kZerstoert, so hits alone wear the crew down
// to 0.115 and no further.
constexpr double kMannschaftMin = 0.115;
constexpr int32_t kBonusFeind = 25;
constexpr int32_t kBonusFreund = -15;
constexpr int32_t kBonusFeindZerstoert = 5000;
constexpr int32_t kBonusFreundZerstoert = -2500;

// Part number ranges of a craft's shape points.
enum TeilNummer : int32_t {
    // Each value opens a range that ends just before the next one, so 342 belongs to AkkuZellen.
    // VerteileSchaden tests the upper bounds in rising order, so a new range has to keep the
    // values ascending.
    HulleGekoppelt = 0,
    Hulle = 100,
    KraftWerk = 200,
    AkkuZellen = 300,
    TankZellen = 400,
    TreibWerkEinheiten = 500,
    Mannschaft = 600,
    WaffenBucht = 700,
    WaffenBuchtGanz = 701,
    WaffenEinheiten = 702,
    MannschaftHinten = 800,
    MannschaftRest = 900
};

// Towed: coupled without a coupling of its own.
bool IstGeschleppt(const CQAreaMbl& c) { return c.IstGekoppelt() && !c.GibKoppelung(); }

bool IstWeg(const CQAreaMbl& c) { return c.IstExodus() || c.IstExodusion() || c.IstZerstoert(); }

CQTamerixWelt* WeltVon(const CQAreaMbl& c) { return c.HolWelt(); }

double Zufall(const CQAreaMbl& c) {
    CQTamerixWelt* welt = WeltVon(c);
    return welt && welt->HolZufall() ? welt->HolZufall()->Naechster() : 0.0;
}

// Only in a level with a player profile.
void BucheBonus(const CQAreaMbl& c, int32_t punkte) {
    CQTamerixWelt* welt = WeltVon(c);
    if (!welt || welt->GibLevelNummer() <= 0 || !welt->HolSpieler()) return;
    welt->HolSpieler()->AddBonus(punkte);
}

// Cell i of the list takes the hit; the mean counts a cell gone before as 0.
template <class Gib, class Setze>
double ZellTreffer(CQAreaMbl& c, const CQZustandFolge* folge, int32_t i, double energie, Gib gib,
                   Setze setze) {
    const double alt = gib(i);
    const double neu = c.ZustandNachTreffer(alt, energie);
    // Cells are numbered from 1 within their range: 301 is cell 0, and 300 arrives here as -1. The
    // negative result tells VerteileSchaden to leave the stored mean alone.
    if (!folge || i < 0 || i >= static_cast<int32_t>(folge->size())) return -1.0;
    if (alt > kTot) setze(i, neu);
    double summe = 0.0;
    for (int32_t k = 0; k < static_cast<int32_t>(folge->size()); ++k) {
        // The struck cell enters with neu instead of its list entry, so the mean does not depend
        // on what setze did. Cells at 1.0, 1.0, 0.0 and 0.5, the last falling to 0.2, give 2.2 / 4
        // = 0.55. A null entry counts as 0.
        if (k == i) summe += alt > kTot ? neu : 0.0;
        else summe += (*folge)[static_cast<std::size_t>(k)] ? (*folge)[static_cast<std::size_t>(k)]->GibZustand() : 0.0;
    }
    return summe / static_cast<double>(folge->size());
}

void TrefferMannschaft(CQAreaMbl& c, double energie) {
    CQAreaMblAbteilungen* ab = c.GibAbteilungen();
    if (!ab) return;
    const double neu = c.ZustandNachTreffer(ab->GibZustand(), energie);
    ab->SetzeZustand(std::clamp(neu, kMannschaftMin, 1.0));
}

void TrefferWaffen(CQAreaMbl& c, int32_t n, double e) {
    CQAreaMblWaffen* waffen = c.GibWaffen();
    if (!waffen) return;
    // Only 701 loads the bay with the full energy. For part 703 and e = 0.4 the bay takes 0.1,
    // while unit 1 takes the whole 0.4 further down.
    const double energie = n == WaffenBuchtGanz ? e : 0.25 * e;
    const double neu = c.ZustandNachTreffer(waffen->GibZustand(), energie);
    if (c.IstSchadenAn()) {
        waffen->SetzeZustandDirekt(neu);
        if (neu < 0.99) waffen->AktualisiereSchaden(neu, -1);
        // The bay is put to exactly 0 and flagged before WaffenWerkZerstoert runs, so that call
        // already meets the final state.
        if (neu < kZerstoert) {
            waffen->SetzeZustandDirekt(0.0);
            waffen->SetzeZerstoert(true);
            waffen->WaffenWerkZerstoert();
        }
    } else {
        waffen->SetzeZustandDirekt(1.0);
    }
    if (n < WaffenEinheiten) return;
    const std::vector<CQWaffeKK*>& einheiten = waffen->GibWaffenListe();
    const std::size_t i = static_cast<std::size_t>(n - WaffenEinheiten);
    // The part number comes from the collision list and may exceed the number of units, hence the
    // range check. A unit already at 0 is passed over, so a later hit does not report it to
    // WaffeAusgefallen again.
    if (i >= einheiten.size() || !einheiten[i] || einheiten[i]->dZustand <= 0.0) return;
    CQWaffeKK* einheit = einheiten[i];
    const double neuEinheit = c.ZustandNachTreffer(einheit->dZustand, e);
    if (neuEinheit < kZerstoert) {
        einheit->dZustand = 0.0;
        waffen->WaffeAusgefallen(einheit, static_cast<int32_t>(i));
    } else {
        einheit->dZustand = neuEinheit;
        if (neuEinheit < 0.99) einheit->AktualisiereSchaden(&c, neuEinheit);
    }
}

// The bodies the owner's carrier holds share a hull hit at half energy.
void TrefferGekoppelte(CQAreaMbl& c, double energie) {
    if (!c.IstGekoppelt()) return;
    const CQMobile* traeger = c.GibTraeger();
    CQKoppelung* k = traeger ? traeger->GibKoppelung() : nullptr;
    // A coupling whose owner is not a craft passes nothing on.
    if (!k || !dynamic_cast<const CQAreaMbl*>(k->GibBesitzer())) return;
    for (int32_t i = 0; i < k->GibAnzahl(); ++i) {
        CQAreaMbl* mbl = dynamic_cast<CQAreaMbl*>(k->GibObjekt(i));
        // Entries that are no craft drop out through the null cast, and so do coupled craft with a
        // coupling of their own, which leaves the towed ones. Their share goes to the total state,
        // not to the hull.
        if (!mbl || (mbl->IstGekoppelt() && mbl->GibKoppelung())) continue;
        mbl->SetzeGesamtZustand(mbl->ZustandNachTreffer(mbl->GibZustand(), 0.5 * energie));
    }
}

// A new scrap asteroid of radius r and density rho at the point, moving as
// the craft; null when none could be made.
CQAreaGrv* NeuerSchrott(CQAreaMbl& c, double r, double dichte, const CQPunkt& ort) {
    CQTamerixArea* area = c.HolArea();
    if (!area || !(r > 0.0)) return nullptr;
    // A draw of 0 gives -0.015, 50 gives 0 and 100 gives 0.015, so the scrap can turn either way.
    const double drehung = 0.03 * Zufall(c) / 100.0 - 0.015;
    auto* grv = new CQAreaGrv(area, CQString("ASTEROID.SCHROTT1"), r, dichte);
    if (grv->IstExodus()) return nullptr;
    if (CQTamerixAreaObj* reg = area->HolAreaObj()) reg->RichteNamenEin(grv, CQString("Schrott"));
    else grv->SetzeName(CQString("Schrott"));
    // A body held back at its making stays hidden until its counter catches up.
    if (grv->GibSchrittZahl() < grv->GibId()) grv->SetzeSichtbar(false);
    grv->SetzeFragmentGeneration(0);
    grv->SetzePositionUndBild(ort);
    // Direction and speed are read from the craft at this moment, so a caller that wants to change
    // its motion has to do so before asking for the scrap.
    grv->SetzeRichtung(c.GibRichtung());
    grv->SetzeGeschwindigkeit(c.GibGeschwindigkeit());
    grv->SetzeDrehDx(drehung);
    return grv;
}

// Callers divide a craft's mass by this volume to get the density at which the smaller scrap
// sphere weighs as much as the craft: mass 1000 at radius 4 gives 1000 / 268.08, about 3.73.
double KugelVolumen(double r) { return 4.0 / 3.0 * kPi * r * r * r; }

// b is the loudness before the distance is taken off, a the third value handed to SetzeKlang.
// SpielKlang multiplies both by the same random factor.
struct KlangWerte {
    double b;
    double a;
};

// In each row the collision values lie below those for hits and destruction, so a bump stays
// quieter than an impact of the same craft type.
KlangWerte Klang(int32_t typus, bool stoss) {
    switch (typus) {
    case 1013: return stoss ? KlangWerte{10, 0.5} : KlangWerte{25, 0.7};
    case 1014: case 1015: case 1016: case 1020: case 1024:
        return stoss ? KlangWerte{2, 0.2} : KlangWerte{15, 0.3};
    case 1018: return stoss ? KlangWerte{5, 0.3} : KlangWerte{10, 0.4};
    case 1019: return stoss ? KlangWerte{2, 0.1} : KlangWerte{5, 0.2};
    case 1023: return stoss ? KlangWerte{4, 0.1} : KlangWerte{20, 0.2};
    default: return stoss ? KlangWerte{7, 0.4} : KlangWerte{20, 0.5};
    }
}

enum class Ereignis { Zerstoerung, Einschlag, EinschlagLaut, Stoss };

// The player's own craft sounds at a level without any distance; other craft fade with their
// distance from the listener. Level and third value are set under the sound's name first, then the
// sound is started by that name.
void SpielKlang(CQAreaMbl* c, Ereignis ereignis) {
    if (!c) return;
    CQTamerixWelt* welt = WeltVon(*c);
    CQKrachVrw* krach = welt ? welt->HolKrach() : nullptr;
    CQTamerixArea* area = c->HolArea();
    if (!krach || !area) return;
    const CQTamerixAreaObj* reg = area->HolAreaObj();
    const CQAreaMbl* spieler = reg ? reg->HolAreaMobil() : nullptr;
    const bool stoss = ereignis == Ereignis::Stoss;
    if (c == spieler) {
        // For draws from 0 to 100 the factor runs from 0.5 to 1.5. A loud hit or a collision then
        // lies between 35 and 100, since 105 is capped, a plain hit between 20 and 60, and
        // destruction stays at 70.
        const double g = Zufall(*c) / 100.0 + 0.5;
        double laut = std::min(100.0, 70.0 * g);
        if (ereignis == Ereignis::Zerstoerung) laut = 70.0;
        if (ereignis == Ereignis::Einschlag) laut = std::min(100.0, 40.0 * g);
        const CQString name(stoss ? "StossA1" : "EinschlagA1");
        krach->SetzeKlang(name, laut, 0.7 * g);
        krach->SpielKrach(name, 1);
        return;
    }
    // Without a player's craft the listener sits in the middle of the field.
    const CQPunkt hoerer = spieler ? spieler->GibPosition() : area->GibFeldMitte();
    const double dx = c->GibPosition().x - hoerer.x, dy = c->GibPosition().y - hoerer.y;
    const double diagonale = area->GibFeldDiagonale();
    if (!(diagonale > 0.0)) return;
    // Beyond the diagonal (outside the field) the fourth power would rise again.
    const double d = std::min(std::sqrt(dx * dx + dy * dy), diagonale);
    KlangWerte k = Klang(c->GibTypus(), stoss);
    if (ereignis == Ereignis::EinschlagLaut) k.b *= 2.0;
    // The fade is steep: a base of 20 drops to about 6.3 at a quarter of the diagonal and to 1.25
    // at half of it. At the full diagonal it is 0, and the next test ends the call.
    const double f = k.b * std::pow(1.0 - d / diagonale, 4);
    if (f <= 0.1) return;
    // Drawn only after the cutoff, so an inaudible event does not use up a random number here.
    const double g = Zufall(*c) / 100.0 + 0.5;
    const CQString name(stoss ? "StossMbl" : ereignis == Ereignis::Zerstoerung ? "ZerstorungMbl" : "EinschlagMbl");
    krach->SetzeKlang(name, std::min(100.0, f * g), k.a * g);
    krach->SpielKrach(name, 1);
}

}  // namespace

double CQAreaMblEigen::TrefferGewicht(int32_t n) {
    double s = 1.0;
    for (int32_t k = 2; k <= n; ++k) s += 1.0 / (static_cast<double>(k) * k);
    return s;
}

// Works off the projectiles that struck c in this frame: each one found is weighed, the sum goes
// once to VerteileSchaden, and only then is it decided whether the craft becomes scrap. An
// inactive craft, or one whose state is not above 0, just makes the sound.
void CQAreaMblEigen::BehandleTreffer(CQAreaMbl* c) {
    if (!c) return;
    if (!c->IstAktivSchalter() || !(c->CQMobGeo::GibZustand() > 0.0)) {
        SpielEinschlagMbl(c, false);
        return;
    }
    const std::vector<uint32_t>* liste = c->GibTrefferListe();
    const int32_t n = liste ? static_cast<int32_t>(liste->size()) : 0;
    if (n <= 0) return;
    c->ErhoeheTrefferZahl(n);
    CQMobile::ZeigeTrefferZahl(c);
    const double s = TrefferGewicht(n);
    // Read once before the loop, so every projectile of the frame is weighed against the same
    // starting state, whatever its place in the list.
    const double d = c->CQMobGeo::GibZustand();
    const double b = c->GibTrefferEffekt();
    double h = b, e = 0.0, summe = 0.0;
    bool zerstoert = false, feindlich = true;
    const CQMobile* schuetze = nullptr;
    CQTamerixArea* area = c->HolArea();
    CQTamerixAreaObj* reg = area ? area->HolAreaObj() : nullptr;
    CQXploCo* xplo = area ? area->HolXploCo() : nullptr;
    // Runs from the end of the list to its start. Without an object registry no projectile can be
    // looked up and the sum stays 0.
    for (int32_t i = n - 1; i >= 0 && reg; --i) {
        CQAreaKug* kug = reg->FindeKug((*liste)[static_cast<std::size_t>(i)]);
        if (!kug) continue;
        // The strongest effect met so far, not that of this projectile alone, so a strong one also
        // raises the weight of those handled after it.
        e = std::max(e, kug->GibTrefferEffekt());
        // Once the craft is lost, the remaining projectiles are only used up, without bonus or
        // energy.
        if (zerstoert) {
            kug->SetzeExodus(true);
            continue;
        }
        if (kug->GibUrsprungId() != 0) {
            // The last lookup made here also decides the destruction bonus after the loop. If it
            // finds nobody, schuetze is null again and that bonus is not booked.
            schuetze = reg->FindeMblOderGrv(kug->GibUrsprungId());
            if (schuetze) {
                feindlich = schuetze->IstFeind(c);
                if (feindlich) {
                    BucheBonus(*c, kBonusFeind);
                } else {
                    BucheBonus(*c, kBonusFreund);
                    CQTamerixWelt* welt = WeltVon(*c);
                    if (welt && welt->HolKrach()) welt->HolKrach()->SpielKrach(CQString("Warnung"), 1);
                    if (c->GibPartei() == 0 && area) area->SetzNeutralePartei(-1);
                }
            }
        }
        // Without a positive auto repair value the first projectile found is enough: it marks the
        // craft and ends the loop. It adds no energy, and the entries before it in the list stay
        // untouched.
        if (!(c->GibAutoReparatur() > 0.0)) {
            c->SetzeExodusion(true);
            kug->SetzeExodus(true);
            break;
        }
        // h grows by the factor e + 1 per projectile up to three times b + e. With b = 1 and e = 1
        // it goes 2, 4, 6 and then stays at 6.
        h = std::min((b + e) * 3.0, (e + 1.0) * h);
        // A worn craft suffers more: the root is about 0.71 at state 1, 1 at 0.5 and at most 1.58
        // from 0.2 down. Above the floor s counts twice; two hits at state 0.5 with h plus impact
        // energy of 0.1 give 1.25 * 1.25 * 0.1 = 0.156 for each.
        const double energie =
            s * std::max(0.0005, std::sqrt(0.5 / std::max(d, 0.2)) * s * (h + kug->GibStossEnergie()));
        summe += energie;
        if (xplo) xplo->TrefferMbl(c, kug, energie);
        kug->SetzeExodus(true);
        if (c->IstSchrottAnfrage() || c->IstExodusion() || c->IstExodus()) zerstoert = true;
    }
    VerteileSchaden(c, summe);
    // Tested after the damage is spread, because the state may fall below the limit only there.
    if (zerstoert || c->CQMobGeo::GibZustand() < kZerstoert) {
        if (schuetze) BucheBonus(*c, feindlich ? kBonusFeindZerstoert : kBonusFreundZerstoert);
        if (!IstGeschleppt(*c)) {
            // The three end states are cleared so that the scrap request alone stands. A towed
            // craft gets no request here.
            c->SetzeExodus(false);
            c->SetzeExodusion(false);
            c->SetzeZerstoert(false);
            c->SetzeSchrottAnfrage(true);
        }
    }
    SpielEinschlagMbl(c, false);
}

// Each struck part takes the full energy times a factor of its own; e is not divided among them.
// Hull and tank struck together both suffer, and a number listed twice is worked off twice.
void CQAreaMblEigen::VerteileSchaden(CQAreaMbl* c, const double& e) {
    if (!c) return;
    const std::vector<uint32_t>* teile = c->GibKollisionen();
    if (!teile) return;
    for (const uint32_t nummer : *teile) {
        const int32_t n = static_cast<int32_t>(nummer);
        if (n < 0) continue;
        if (n < Hulle) {
            CQAreaMblHulle* hulle = c->GibHulle();
            // A coupled craft with its own coupling takes a quarter of what any other craft takes:
            // for e = 0.2 that is 0.1 against 0.4.
            const double energie = c->IstGekoppelt() && c->GibKoppelung() ? 0.5 * e : 2.0 * e;
            if (hulle) hulle->SetzeZustand(c->ZustandNachTreffer(hulle->GibZustand(), energie));
            TrefferGekoppelte(*c, e);
        } else if (n < KraftWerk) {
            if (CQAreaMblHulle* hulle = c->GibHulle())
                hulle->SetzeZustand(c->ZustandNachTreffer(hulle->GibZustand(), 0.5 * e));
        } else if (n < AkkuZellen) {
            if (CQAreaMblKraftWerk* werk = c->GibKraftWerk())
                werk->SetzeZustand(c->ZustandNachTreffer(werk->GibZustand(), 1.25 * e));
        } else if (n < TankZellen) {
            CQAreaMblKraftWerk* werk = c->GibKraftWerk();
            if (!werk || !werk->IstAkkuVorhanden()) continue;
            const double mittel = ZellTreffer(
                *c, werk->GibAkkuZellZustaende(), n - 301, 0.1 * e,
                [werk](int32_t i) { return werk->GibAkkuZellZustand(i); },
                [werk](int32_t i, double z) { werk->SetzeAkkuZellZustand(i, z); });
            if (mittel >= 0.0) werk->SetzeAkkuMittlererZustandDirekt(mittel);
        } else if (n < TreibWerkEinheiten) {
            CQAreaMblTreibWerk* werk = c->GibTreibWerk();
            if (!werk || !werk->IstVorhanden()) continue;
            const double mittel = ZellTreffer(
                *c, werk->GibZellZustaende(), n - 401, 2.0 * e,
                [werk](int32_t i) { return werk->GibZellZustand(i); },
                [werk](int32_t i, double z) { werk->SetzeZellZustand(i, z); });
            if (mittel >= 0.0) werk->SetzeMittlererZustandDirekt(mittel);
        } else if (n < Mannschaft) {
            CQAreaMblTreibWerk* werk = c->GibTreibWerk();
            if (!werk || !werk->IstVerfuegbar()) continue;
            const double mittel = ZellTreffer(
                *c, werk->GibEinheitZustaende(), n - 501, 1.5 * e,
                [werk](int32_t i) { return werk->GibEinheitZustand(i); },
                [werk](int32_t i, double z) { werk->SetzeEinheitZustand(i, z); });
            if (mittel >= 0.0) werk->SetzeTreibWerkZustandDirekt(mittel);
        } else if (n < WaffenBucht) {
            TrefferMannschaft(*c, 0.7 * e);
        } else if (n < MannschaftHinten) {
            TrefferWaffen(*c, n, e);
        } else if (n < MannschaftRest) {
            TrefferMannschaft(*c, 0.5 * e);
        } else {
            TrefferMannschaft(*c, 0.25 * e);
        }
    }
}

// Null stands for the own craft. A towed craft is refused before anything is changed; any other is
// stopped and marked gone even if no scrap can be made, so a null result does not mean that it
// lives on.
CQAreaGrv* CQAreaMblEigen::ZuSchrott(CQAreaMbl* mobil) {
    CQAreaMbl* c = mobil ? mobil : pMobil;
    if (!c || IstGeschleppt(*c)) return nullptr;
    c->StoppeTreibWerk();
    c->SetzeExodus(true);
    // A craft of radius 10 leaves a sphere of radius 4 that carries its whole mass.
    const double r = 0.4 * c->GibRadius();
    if (!(r > 0.0)) return nullptr;
    CQAreaGrv* grv = NeuerSchrott(*c, r, c->GibMasse() / KugelVolumen(r), c->GibPosition());
    if (!grv) return nullptr;
    grv->SetzeGravEnergieAnfrage(true);
    grv->SetzeExplosionsAnfrage(true);
    grv->SetzeImplosionsAnfrage(true);
    return grv;
}

// Turns the own craft and o into one piece of scrap at their common centre of mass. Both are
// marked gone at the end, so a second call for the same pair stops at the first test.
CQAreaGrv* CQAreaMblEigen::FusionZuSchrott(CQAreaMbl* o) {
    CQAreaMbl* c = pMobil;
    if (!c || !o || IstWeg(*c) || IstWeg(*o) || IstGeschleppt(*c) || IstGeschleppt(*o)) return nullptr;
    c->StoppeTreibWerk();
    o->StoppeTreibWerk();
    CQPunkt p = c->GibPosition();
    const double dx = o->GibPosition().x - p.x, dy = o->GibPosition().y - p.y;
    const double abstand = std::sqrt(dx * dx + dy * dy);
    const double massen = o->GibMasseRel() + c->GibMasseRel();
    // Both without mass: the scrap stays at the owner.
    const double t = massen > 0.0 ? abstand * o->GibMasseRel() / massen : 0.0;
    // With 10 between them and relative masses 3 for c and 1 for o, t is 2.5, measured from c.
    // Shifts up to 1 are dropped, and a larger t means that abstand is not 0 in the division.
    if (t > 1.0) {
        p.x += t * dx / abstand;
        p.y += t * dy / abstand;
    }
    CQTamerixArea* area = c->HolArea();
    if (CQXploCo* xplo = area ? area->HolXploCo() : nullptr) {
        xplo->ExplosionFI(c);
        xplo->ExplosionFI(o);
        xplo->ExplosionFE(c);
        xplo->ExplosionFE(o);
    }
    SystemeVerloren(c);
    SystemeVerloren(o);
    // Has to come before NeuerSchrott, which copies the motion of c; otherwise the scrap would
    // move without the share of o.
    c->AddiereImpuls(o->GibGeschwX(), o->GibGeschwY());
    const double r = 0.2 * (c->GibRadius() + o->GibRadius());
    CQAreaGrv* grv =
        r > 0.0 ? NeuerSchrott(*c, r, (c->GibMasse() + o->GibMasse()) / KugelVolumen(r), p) : nullptr;
    if (grv) grv->SetzeExplosionsAnfrage(true);
    c->SetzeExodus(true);
    o->SetzeExodus(true);
    return grv;
}

void CQAreaMblEigen::SpielZerstorungMbl(CQAreaMbl* mobil) { SpielKlang(mobil, Ereignis::Zerstoerung); }

void CQAreaMblEigen::SpielEinschlagMbl(CQAreaMbl* mobil, const bool& laut) {
    SpielKlang(mobil, laut ? Ereignis::EinschlagLaut : Ereignis::Einschlag);
}

void CQAreaMblEigen::SpielStossMbl(CQAreaMbl* mobil) {
    if (!mobil) return;
    CQTamerixWelt* welt = WeltVon(*mobil);
    // Without the effect sound manager the collision is silent, note included.
    if (!welt || !welt->HolKrach()) return;
    // The note is an extra: with no valid index, no loaded instrument or too few tones it is left
    // out, and the collision sound still plays.
    const int32_t note = mobil->GibNotenIndex();
    CQMusik* musik = note >= 0 && note < CQMobGeo::KeineNote ? GeladenesInstrument(welt->HolMusik()) : nullptr;
    if (musik && note < musik->GibTonZahl()) musik->SpielNote(note, true, false);
    SpielKlang(mobil, Ereignis::Stoss);
}
