// Equipment, navigation and body-setting lines of [OBJEKTE]: each changes an
// object that an earlier line created, found by the name in its first field.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQPunkt.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "levels/CQLevelLeserArea.h"
#include "levels/UmlaufLage.h"
#include "physics/CQGrvFlugbahn.h"
#include "physics/CQMark.h"
#include "physics/CQMobile.h"
#include "physics/CQNaheObjekte.h"
#include "physics/CQPeilMessung.h"
#include "physics/CQSpielPhysik.h"
#include "physics/CQSprung.h"

namespace {

constexpr int32_t kArtMbl = 2;
constexpr int32_t kTypZielKreis = 1035;

// The fields of a line's value, one after the other: a field is the text up
// to the next comma; the blanks after a comma are skipped.
class Felder {
public:
    // The added comma closes the last field too: "a, b" becomes "a, b," and yields "a", then "b",
    // after which HatFeld is false. An empty value still counts as one empty field.
    explicit Felder(const CQString& wert) : rest(wert + ",") {}

    bool HatFeld() const { return rest.Find(",") >= 0; }
    // The next field; empty when none is left.
    CQString Naechstes() {
        const int32_t komma = rest.Find(",");
        if (komma < 0) return CQString();
        const CQString feld = rest.Left(komma);
        // The rest becomes empty once its last comma is used up, and that is what ends HatFeld.
        // Only blanks after a comma go; blanks before one stay in the field.
        rest = komma + 1 < rest.GetLength() ? rest.Mid(komma + 1) : CQString();
        rest.TrimLeft();
        return feld;
    }
    // A further field that holds text.
    bool Naechstes(CQString& feld) {
        // With no field left, the caller's text stays unchanged. An empty field also gives false
        // but has been consumed, so the next read returns the one after it.
        if (!HatFeld()) return false;
        feld = Naechstes();
        return feld.GetLength() > 0;
    }

private:
    CQString rest;
};

int32_t Ganz(const CQString& feld) { return feld.ToLong(); }

bool BeginntMit(const CQString& text, const char* kopf) {
    const auto n = static_cast<int32_t>(std::char_traits<char>::length(kopf));
    return text.GetLength() >= n && text.Left(n) == kopf;
}

// "%p": p / 100 of the bezug; else the number.
double ProzentOderZahl(const CQString& feld, double bezug) {
    // With a bezug of 200, "%50" gives 50 * 0.01 * 200 = 100, while "50" gives 50 whatever the
    // bezug is.
    if (BeginntMit(feld, "%")) {
        const CQString p = feld.GetLength() > 1 ? feld.Mid(1) : CQString();
        return ZuDouble(p) * 0.01 * bezug;
    }
    return ZuDouble(feld);
}

// Brings an angle into 0 up to, but not including, two pi. std::fmod keeps the sign, so -pi/2
// needs the added turn and becomes 3/2 pi. A tiny negative angle can round to exactly two pi in
// that addition; it is returned as 0.
double ImKreis(double winkel) {
    double w = std::fmod(winkel, kZweiPi);
    if (w < 0.0) w += kZweiPi;
    return w >= kZweiPi ? 0.0 : w;
}

// Null without a world, and also when the play field is of another kind than the area.
CQTamerixArea* AreaVon(const CQTamerixWelt* welt) {
    return welt ? dynamic_cast<CQTamerixArea*>(welt->HolSpielFeld()) : nullptr;
}

// The area, its registry and the object a line's value names in its first
// field, with the fields after the name; no object when any is missing.
struct ZeilenObjekt {
    CQTamerixArea* area = nullptr;
    CQTamerixAreaObj* reg = nullptr;
    CQMobile* objekt = nullptr;
    Felder f;
};

// Takes the value as its own copy, because the end is trimmed here. The name is read from f only
// when there is a registry, so the remaining fields are in position only if objekt is set; callers
// test objekt first.
ZeilenObjekt FindeZeilenObjekt(const CQTamerixWelt* welt, CQString wert) {
    wert.TrimRight();
    ZeilenObjekt z{AreaVon(welt), nullptr, nullptr, Felder(wert)};
    z.reg = z.area ? z.area->HolAreaObj() : nullptr;
    if (z.reg) z.objekt = z.reg->FindeObjekt(z.f.Naechstes());
    return z;
}

// The key of a line: between the first "." and the first "=".
CQString SchluesselTeil(const CQString& zeile) {
    const int32_t punkt = zeile.Find(".");
    const int32_t gleich = zeile.Find("=");
    if (punkt < 0 || gleich <= punkt) return CQString();
    return zeile.Mid(punkt + 1, gleich - punkt - 1);
}

void Markiere(CQMark* mark, CQTamerixAreaObj* reg) { mark->SetzeMarkiert(true, reg); }

// A look-ahead time value for the mark and the area's marks, which also get
// the trace and the where-to trace.
void SetzeZeitWert(CQMark* mark, CQMarks* marks, int32_t n) {
    // A value of 0 or below leaves the times and the area-wide switches as they were. The marks
    // may be null; then only the object's own mark gets the time.
    if (n <= 0) return;
    mark->SetzeZeitWert(n);
    if (!marks) return;
    marks->SetzeZeitWert(n);
    marks->SetzeSpur(true);
    marks->SetzeWohin(true);
}

// Place and velocity of one body of a two-body orbit.
struct BahnStand {
    CQPunkt position;
    double vx = 0.0;
    double vy = 0.0;
    double richtung = 0.0;
};

bool IstEndlich(const BahnStand& s) {
    return std::isfinite(s.position.X()) && std::isfinite(s.position.Y()) && std::isfinite(s.vx) &&
           std::isfinite(s.vy) && std::isfinite(s.richtung);
}

// The gamma factor comes last, when the new velocity is already set.
void Setze(CQMobile* m, const BahnStand& s) {
    m->SetzePosition(s.position);
    m->SetzeGeschwindigkeitXY(s.vx, s.vy);
    m->SetzeRichtung(s.richtung);
    m->BerechneGammaFaktor(0.0);
}

// The body lies at abstand from mitte in the direction lageWinkel and moves in the direction
// bewegung; the two angles are independent. The heading is derived from the velocity components,
// so it always agrees with them, even when a negative speed reverses the motion.
BahnStand Stand(const CQPunkt& mitte, double lageWinkel, double abstand, double geschw,
                double bewegung) {
    BahnStand s;
    s.position = mitte;
    VerschiebePolar(s.position, lageWinkel, abstand);
    s.vx = std::cos(bewegung) * geschw;
    s.vy = std::sin(bewegung) * geschw;
    s.richtung = WinkelAtan2(s.vy, s.vx);
    return s;
}

// The two-body orbit of a about b: both go round their common centre,
// opposite each other, at the angle from b's direction of motion (a negative
// distance the other way round).
void UmlaufBahn(CQMobile* a, CQMobile* b, double winkel, double abstand, double exzentrizitaet) {
    // The old position of b becomes the common centre, so b is moved as well. With positive masses
    // the lighter body ends up at exactly d from that centre and the heavier one at d * lighter /
    // heavier.
    CQTamerixArea* area = a->GibWelt();
    const CQSpielPhysik* physik = area ? area->HolSpielPhysik() : nullptr;
    if (!physik) return;
    const CQPunkt mitte = b->GibPosition();
    const double phi = b->GibRichtung();
    const UmlaufLage u = UmlaufLageVon(phi, winkel, abstand, ImKreis);
    const double d = u.abstand;
    const double beta = u.lage;
    const double gamma = u.bewegung;
    // No orbit about a point or without mass: both stay as they are.
    if (!(d > 0.0) || a->GibEigenMasse() + b->GibEigenMasse() == 0.0) return;
    b->BerechneGammaFaktor(0.0);
    // The masses are fetched after b's gamma factor was computed, and their sum is tested again
    // because it is a divisor below.
    const double mA = a->GibEigenMasse();
    const double mB = b->GibEigenMasse();
    if (mA + mB == 0.0) return;
    // Only the mass of b and the distance enter the speed. An eccentricity of 0 selects the
    // circular speed; otherwise the eccentricity is passed on with its sign.
    const double s = std::fabs(exzentrizitaet) > 0.0 ? physik->PerihelGeschw(mB, d, exzentrizitaet)
                                                     : physik->KreisGeschw(mB, d);
    // For mA = 1, mB = 3 and d = 400, dB is 100 and k is 1 + 1/3. So b stands 133.3 from the
    // centre and a 400, on opposite sides. The speeds are 0.25 s for b and 0.75 s for a: mass
    // times speed is equal and opposite, so the pair as a whole does not drift.
    const double dB = mA * d / (mB + mA);
    const double groesser = std::max(mA, mB);
    const double k = 1.0 + std::min(mA, mB) / groesser;
    const BahnStand standB = Stand(mitte, beta + kPi, dB * k, dB / d * s, gamma + kPi);
    const BahnStand standA = Stand(mitte, beta, (d - dB) * k, (d - dB) / d * s, gamma);
    // An eccentricity beyond an orbit gives no speed.
    if (!IstEndlich(standA) || !IstEndlich(standB)) return;
    Setze(b, standB);
    Setze(a, standA);
}

}  // namespace

// ---------------------------------------------------------- RUSTUNG.

void CQLevelLeserArea::LeseRuestungsZeile(const CQString& zeile) {
    ZeilenObjekt z = FindeZeilenObjekt(Welt, HoleText(zeile));
    if (!z.objekt) return;
    CQTamerixArea* area = z.area;
    CQTamerixAreaObj* reg = z.reg;
    CQMobile* objekt = z.objekt;
    // A reference, not a copy: each read moves the position on, so the order of the reads below is
    // the field order of the line.
    Felder& f = z.f;
    const CQString key = SchluesselTeil(zeile);
    // Null for anything but a craft. ZUSTAND and KOPPELUNG work on every object found; the keys
    // after them need a craft.
    auto* mbl = objekt->GibArt() == kArtMbl ? dynamic_cast<CQAreaMbl*>(objekt) : nullptr;
    const double maxVg = area->GibMaxVg();

    if (key == "ZUSTAND") {
        // This z is the condition value and hides the line object of the same name. With 1.0 as
        // the reference, "%50" and "0.5" mean the same.
        const double z = ProzentOderZahl(f.Naechstes(), 1.0);
        if (mbl) {
            mbl->SetzeGesamtZustand(z);
        } else {
            // Forced even on bodies that take no damage; nothing below 0.
            objekt->SetzeZustand(-(z > 0.0 ? z : 0.0));
        }
        return;
    }
    if (key == "KOPPELUNG") {
        CQMobile* partner = reg->FindeObjekt(f.Naechstes());
        const bool dauerhaft = f.Naechstes().EqualsNoCase("B4IMMER");
        const double lage = Winkel(f.Naechstes());
        double abstand = ZahlVonZeile(f.Naechstes());
        double ausrichtung = Winkel(f.Naechstes());
        const bool schalter1 = SchalterVonZeile(f.Naechstes());
        const bool schalter2 = SchalterVonZeile(f.Naechstes());
        if (!partner) return;
        // A negative distance lets the partner touch the carrier.
        if (abstand < 0.0) abstand = objekt->GibRadius() + partner->GibRadius();
        // A negative orientation means the carrier's own angle.
        if (ausrichtung < 0.0) ausrichtung = objekt->GibWinkel();
        objekt->KoppleMitDaten(partner, abstand, lage, ausrichtung, dauerhaft, schalter1, schalter2,
                               false, false);
        return;
    }
    if (!mbl) return;

    if (key == "GEHZUMZIEL") {
        // The fields are read into variables one statement at a time. As arguments of the call
        // they could be read in any order, since C++ does not fix the order in which arguments are
        // evaluated.
        const int32_t i = Ganz(f.Naechstes());
        const CQString ziel = f.Naechstes();
        const double d = ZuDouble(f.Naechstes());
        // Speeds may be given as a share of the area's maximum: "%50" is half of maxVg.
        const double v1 = ProzentOderZahl(f.Naechstes(), maxVg);
        const double v2 = ProzentOderZahl(f.Naechstes(), maxVg);
        const int32_t j = Ganz(f.Naechstes());
        mbl->BefehlGehZumZiel(static_cast<uint32_t>(i), ziel, d, v1, v2, j);
    } else if (key == "GEHZUMHANDLER") {
        const int32_t i = Ganz(f.Naechstes());
        const CQString handler = f.Naechstes();
        const double d = ZuDouble(f.Naechstes());
        const double v1 = ProzentOderZahl(f.Naechstes(), maxVg);
        const double v2 = ProzentOderZahl(f.Naechstes(), maxVg);
        const CQString zweiter = f.Naechstes();
        const int32_t j = Ganz(f.Naechstes());
        mbl->BefehlGehZumHandler(static_cast<uint32_t>(i), handler, d, v1, v2, zweiter, j);
    } else if (key == "HANDELMIT") {
        const int32_t i = Ganz(f.Naechstes());
        const int32_t j = GanzzahlVonZeile(f.Naechstes());
        const CQString partner = f.Naechstes();
        const int32_t k = Ganz(f.Naechstes());
        mbl->BefehlHandelMit(static_cast<uint32_t>(i), j, partner, k);
    } else if (key == "MACHJAGDAUF") {
        // The craft's hunt order does nothing.
    } else if (key == "AKTIV") {
        mbl->SetzAktiv(TextVonZeile(f.Naechstes()).EqualsNoCase("EIN"));
    } else if (key == "RADARRADIUS") {
        const double r = ZahlVonZeile(f.Naechstes());
        // A negative value is a factor on the present radius: -1.5 turns 200 into 300. Zero and
        // above are taken as the radius itself.
        mbl->SetzeRadarRadius(r < 0.0 ? mbl->GibRadarRadius() * -r : r);
    } else if (key == "RANDRADIUS") {
        mbl->SetzeRandRadius(ZahlVonZeile(f.Naechstes()));
    } else if (key == "INFO1") {
        // The text ends at its first comma; whatever follows is ignored.
        mbl->SetzeInfo1(f.Naechstes());
    } else if (key == "INFO2") {
        mbl->SetzeInfo2(f.Naechstes());
    } else if (key == "SILO") {
        mbl->ErzeugeSilo(ZahlVonZeile(f.Naechstes()));
    } else if (key == "ADDSILO") {
        CQString gut = f.Naechstes();
        // Felder leaves blanks that stand before a comma, so they are cut off here before the text
        // is evaluated.
        gut.TrimRight();
        const int32_t n = GanzzahlVonZeile(gut);
        const double menge = ZahlVonZeile(f.Naechstes());
        const double zweiter = ZahlVonZeile(f.Naechstes());
        mbl->LagerEin(n, menge, zweiter);
    } else if (key == "TREIBWERKSTART") {
        const double kurs = Winkel(f.Naechstes());
        CQString n;
        // A missing or empty second field passes -1, which keeps it distinct from a written 0. The
        // course is set before the engine starts.
        const int32_t wert = f.Naechstes(n) ? Ganz(n) : -1;
        mbl->SetzeKurs(kurs);
        mbl->StarteTreibWerk(wert);
    } else if (key == "TWTANKPROZENT") {
        if (CQAreaMblTreibWerk* tw = mbl->GibTreibWerk()) tw->BegrenzeFuellung(Ganz(f.Naechstes()));
    } else if (key == "KWTANKPROZENT") {
        if (CQAreaMblKraftWerk* kw = mbl->GibKraftWerk()) kw->BegrenzeFuellung(Ganz(f.Naechstes()));
    } else if (key == "GRAVSPRUNGSPULE") {
        CQString anteil;
        // Without a charge in the line ErzeugeSprung is not called at all. "%80" and "0.8" both
        // load 0.8.
        if (f.Naechstes(anteil)) mbl->ErzeugeSprung()->SetzeLadung(ProzentOderZahl(anteil, 1.0));
    }
}

// ------------------------------------------------------- NAVIGATION.

void CQLevelLeserArea::LeseNavigationsZeile(const CQString& zeile) {
    CQTamerixArea* area = AreaVon(Welt);
    CQTamerixAreaObj* reg = area ? area->HolAreaObj() : nullptr;
    if (!reg) return;
    const CQString symbol = SchluesselTeil(zeile);
    // Handled before the value is read, because this symbol needs no object; that is also why
    // FindeZeilenObjekt is not used here.
    if (symbol == "GF") {
        reg->FuelleGravVorausListe();
        return;
    }
    CQString wert = HoleText(zeile);
    wert.TrimRight();
    Felder f(wert);
    CQMobile* objekt = reg->FindeObjekt(f.Naechstes());
    // Objects of the type kTypZielKreis are left alone by every symbol that follows.
    if (!objekt || objekt->GibTypus() == kTypZielKreis) return;
    CQMarks* marks = reg->HolMarks();
    CQMark* mark = objekt->GibMark();

    if (symbol == "PM") {
        CQPeilMessung* peilung = reg->GibPeilMessung();
        // The display goes on even if the second object is not found; only the pairing needs both.
        peilung->SetzeAnzeige(true);
        if (CQMobile* zweites = reg->FindeObjekt(f.Naechstes()))
            peilung->Umschalte(objekt->GibId(), objekt->GibArt(), zweites->GibId(), zweites->GibArt());
        return;
    }
    if (symbol == "UMLAUFBAHN") {
        CQMobile* partner = reg->FindeObjekt(f.Naechstes());
        const double winkel = Winkel(f.Naechstes());
        const double abstand = ZuDouble(f.Naechstes());
        double e = 0.0;
        CQString feld;
        if (f.Naechstes(feld)) {
            CQZufall* zufall = Welt ? Welt->HolZufall() : nullptr;
            // "ZUFALL" must match in case. With no generator, or with the field missing or empty,
            // the eccentricity is 0 and the orbit gets the circular speed.
            e = feld == "ZUFALL" ? (zufall ? zufall->Wert(-0.25, 0.5) : 0.0) : ZuDouble(feld);
        }
        if (partner) UmlaufBahn(objekt, partner, winkel, abstand, e);
        return;
    }
    // The bearing and the orbit above work without a mark; everything below changes the mark.
    if (!mark) return;

    if (symbol == "-") {
        mark->SetzeMarkiert(false, reg);
        mark->SetzeSpur(false);
    } else if (symbol == "\xB0") {
        Markiere(mark, reg);
        mark->SetzeInfoKurz(true);
    } else if (symbol == "!") {
        Markiere(mark, reg);
        mark->SetzeInfoLang(true);
    } else if (symbol == "+") {
        const int32_t punkte = Ganz(f.Naechstes());
        const int32_t schritt = Ganz(f.Naechstes());
        Markiere(mark, reg);
        mark->SetzeWoher(true);
        // A count or step of 0 or below keeps the mark's present value. A positive count also
        // switches the area's marks on, not just this object's.
        if (punkte > 0) {
            mark->SetzeWoherPunkte(punkte);
            if (marks) marks->SetzeWoher(true);
        }
        if (schritt > 0) mark->lSpurSchritt = schritt;
    } else if (symbol == "*") {
        const int32_t n = Ganz(f.Naechstes());
        Markiere(mark, reg);
        mark->SetzeWohin(true);
        SetzeZeitWert(mark, marks, n);
    } else if (symbol == "'") {
        Markiere(mark, reg);
        mark->SetzeSpur(true);
        mark->bAusgewaehlt = true;
    } else if (symbol == "^") {
        // Does the same to the mark as "*" and also activates the registry's flight path and
        // passes this object's id and kind to it.
        const int32_t n = Ganz(f.Naechstes());
        Markiere(mark, reg);
        mark->SetzeWohin(true);
        CQGrvFlugbahn* flugbahn = reg->GibGrvFlugbahn();
        flugbahn->SetzeAktiv(true);
        if (CQNaheObjekte* nahe = objekt->GibNaheObjekte())
            nahe->SetzeNaechstes(CQNaheObjekte::ArtGrv, 1, 0.0, 0.0, false, false);
        flugbahn->UmschaltenObjekt(objekt->GibId(), objekt->GibArt(), false, false, 0);
        SetzeZeitWert(mark, marks, n);
    }
}

// ------------------------------------------------------------ EIGEN.

void CQLevelLeserArea::LeseEigenZeile(const CQString& zeile) {
    const ZeilenObjekt z = FindeZeilenObjekt(Welt, HoleText(zeile));
    if (!z.objekt) return;
    CQTamerixAreaObj* reg = z.reg;
    CQMobile* objekt = z.objekt;
    const CQString symbol = SchluesselTeil(zeile);
    if (symbol == "|") {
        // Objects that are not a CQAreaGrv ignore this symbol.
        if (auto* grv = dynamic_cast<CQAreaGrv*>(objekt)) grv->SetzEreignisJetzt(false);
    } else if (symbol == "-") {
        // Unlike "-" in LeseNavigationsZeile, this clears both info displays and leaves the trace
        // as it is.
        if (CQMark* mark = objekt->GibMark()) {
            mark->SetzeMarkiert(false, reg);
            mark->SetzeInfoKurz(false);
            mark->SetzeInfoLang(false);
        }
    }
}
