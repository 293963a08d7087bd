// Object lines of [OBJEKTE]: craft, groups of bodies and single bodies.
#include <cmath>
#include <cstdint>
#include <string>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQPunkt.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaGrvMtrie.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQElemente.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "levels/CQLevelLeserArea.h"
#include "levels/UmlaufLage.h"
#include "physics/CQKoppelung.h"
#include "physics/CQSpielPhysik.h"

namespace {

// Direction code of a polar group: radially out from the centre.
constexpr double kUmlaufCode = 1001.0;
// A plain course above this starts the engine; the thousand is taken off.
constexpr double kKursMitStart = 999.999;
constexpr int32_t kHoechstePartei = 4;
constexpr int32_t kMindestAnzahl = 2;

bool BeginntMit(const CQString& text, const char* kopf) {
    const auto n = static_cast<int32_t>(std::char_traits<char>::length(kopf));
    return text.GetLength() >= n && text.Left(n) == kopf;
}

// Mid, but empty from an index at or past the end.
CQString Teil(const CQString& text, int32_t start, int32_t anzahl = -1) {
    if (start >= text.GetLength()) return CQString();
    return text.Mid(start, anzahl);
}

char ErstesZeichen(const CQString& text) { return text.GetLength() > 0 ? text.GibText()[0] : '\0'; }

// The nine name markers; the degree sign is its Windows-1252 byte.
bool IstNamensMarker(char c) {
    switch (static_cast<unsigned char>(c)) {
        case '-': case 0xB0: case '!': case '+': case '*': case '@': case '~': case '#': case '\'':
            return true;
        default:
            return false;
    }
}

// The fields of a line's value: a comma is appended, each field is the text
// before the next comma, leading blanks of the rest go after each field.
// Reading ends at the first empty field or when no comma remains.
class Felder {
public:
    explicit Felder(const CQString& wert) : sRest(wert + CQString(",")) {}
    bool Lies(CQString& feld) {
        if (bEnde) return false;
        const int32_t komma = sRest.Find(",");
        if (komma <= 0) {
            bEnde = true;
            return false;
        }
        feld = sRest.Left(komma);
        sRest = Teil(sRest, komma + 1);
        sRest.TrimLeft();
        return true;
    }

private:
    CQString sRest;
    bool bEnde = false;
};

// Draws from the world's random ring; without a ring every draw is the
// lower bound.
class Zufall {
public:
    explicit Zufall(CQTamerixWelt* welt) : pRing(welt ? welt->HolZufall() : nullptr) {}
    // [basis, basis + bereich].
    double Wert(double basis, double bereich) { return pRing ? pRing->Wert(basis, bereich) : basis; }
    bool UeberHaelfte() { return pRing && pRing->NaechsterGanz() > 50; }

private:
    CQZufall* pRing;
};

bool IstZufall(const CQString& feld) { return BeginntMit(feld, "ZUFALL"); }

// What one object line works on: the reader, the play area and its registry.
struct Lesung {
    CQLevelLeserArea& leser;
    CQTamerixArea& area;
    CQTamerixAreaObj& reg;
    Zufall zufall;

    double Geschwindigkeit(const CQString& feld) const {
        if (BeginntMit(feld, "%")) return ZuDouble(Teil(feld, 1)) * 0.01 * area.GibMaxVg();
        return ZuDouble(feld);
    }
    // Angle, speed and number fields, or "ZUFALL" in [basis, basis + bereich].
    double Winkel(const CQString& feld, double basis, double bereich) {
        return IstZufall(feld) ? zufall.Wert(basis, bereich) : CQLevelLeserArea::Winkel(feld);
    }
    double Geschw(const CQString& feld, double basis, double bereich) {
        return IstZufall(feld) ? zufall.Wert(basis, bereich) : Geschwindigkeit(feld);
    }
    double Zahl(const CQString& feld, double basis, double bereich) {
        return IstZufall(feld) ? zufall.Wert(basis, bereich) : ZuDouble(feld);
    }
    // A group's count: whole, at least two; "ZUFALL" from 2 to 50.
    int32_t Anzahl(const CQString& feld) {
        const int32_t n = IstZufall(feld) ? ZuInt32(std::floor(zufall.Wert(2.0, 48.0)))
                                          : feld.ToLong();
        return n < kMindestAnzahl ? kMindestAnzahl : n;
    }
    // A coordinate field; x: of the width, else of the height, r the
    // object's radius. mitSpiegel: the "%x" form, which mirrors the
    // percentage at random.
    double Koordinate(const CQString& feld, bool x, double r, bool mitSpiegel) {
        const CQPunkt groesse = area.GibFeldGroesse();
        const double g = x ? groesse.X() : groesse.Y();
        if (IstZufall(feld)) return zufall.Wert(r, g - r);
        const char c = ErstesZeichen(feld);
        if (BeginntMit(feld, "MITTE")) return g / 2.0;
        if (c == '-' || c == '+') return g / 2.0 + ZuDouble(feld);
        if (c != '%') return ZuDouble(feld);
        double p = 0.0;
        if (mitSpiegel && feld.GetLength() > 1 && feld.GibText()[1] == 'x') {
            p = ZuDouble(Teil(feld, 2));
            if (zufall.UeberHaelfte()) p = 100.0 - p;
        } else {
            p = ZuDouble(Teil(feld, 1));
        }
        return x ? leser.ProzentBreite(p) : leser.ProzentHoehe(p);
    }
};

// The play area the reader has let the world create.
CQTamerixArea* AreaVon(const CQLevelLeserArea& leser) {
    CQTamerixWelt* welt = leser.GibWelt();
    return welt ? dynamic_cast<CQTamerixArea*>(welt->HolSpielFeld()) : nullptr;
}

// "ASTEROIDEN" gives "ASTEROID.", "EKUGELEN" gives "EKUGEL.".
CQString TypSchluessel(const CQString& zeile) {
    const int32_t punkt = zeile.Find(".");
    return (punkt > 2 ? zeile.Left(punkt - 2) : CQString()) + CQString(".");
}

// A leading name marker, split off the name.
CQString TrenneMarker(CQString& name) {
    if (!IstNamensMarker(ErstesZeichen(name))) return CQString();
    const CQString marker = name.Left(1);
    name = Teil(name, 1);
    return marker;
}

// The value of a group or body line: trimmed, definitions substituted.
CQString Wert(const CQLevelLeserArea& leser, const CQString& zeile) {
    CQString wert = leser.HoleText(zeile);
    wert.Trim();
    return wert;
}

// A carrier brings its coupled bodies along to where it now stands.
void FuehreGekoppelteMit(CQAreaMbl& mbl, const CQTamerixArea& area) {
    if (!mbl.IstTraeger()) return;
    CQKoppelung* koppelung = mbl.GibKoppelung();
    koppelung->SetzeAnker(mbl.GibPosition(), area.FeldZuBildKopie(mbl.GibPosition()));
    koppelung->FuehreMit(true);
}

enum class Bahn : int32_t {
    Gesetzt,       // on its orbit
    Unveraendert,  // no orbit from these values: the object stays as it was
    OhneBezug,     // the reference is not there: the object is to go
};

// The orbit form: the reference's name after "UMLAUFBAHN.", then the fields
// orbit angle (from the reference's direction of motion), distance
// (negative: the other sense) and eccentricity.
Bahn SetzeAufUmlaufBahn(CQMobile& objekt, const CQString& bezugName, Felder& felder, Lesung& l) {
    const CQMobile* bezug = l.reg.FindeObjekt(bezugName);
    if (!bezug) return Bahn::OhneBezug;
    CQString feld;
    double alpha = 0.0;
    double d = 0.0;
    double e = 0.0;
    if (felder.Lies(feld)) alpha = CQLevelLeserArea::Winkel(feld);
    if (felder.Lies(feld)) d = ZuDouble(feld);
    if (felder.Lies(feld)) e = l.Zahl(feld, -0.25, 0.5);

    const double v = bezug->GibGeschwindigkeit();
    const double phi = bezug->GibRichtung();
    const UmlaufLage u = UmlaufLageVon(phi, alpha, d, WinkelNorm);
    d = u.abstand;
    const double beta = u.lage;
    const double gamma = u.bewegung;
    // The orbit speeds divide by the distance.
    const CQSpielPhysik* physik = l.area.HolSpielPhysik();
    if (!physik || !(d > 0.0) || !std::isfinite(d)) return Bahn::Unveraendert;
    const double m = bezug->GibMasse();
    const double s = std::fabs(e) > 0.0 ? physik->PerihelGeschw(m, d, e) : physik->KreisGeschw(m, d);
    CQPunkt ort(bezug->GibPosition());
    VerschiebePolar(ort, beta, d);
    const double vx = CosExakt(gamma) * s + CosExakt(phi) * v;
    const double vy = SinExakt(gamma) * s + SinExakt(phi) * v;
    // No real speed (an eccentricity of 1 or more, a negative mass).
    if (!std::isfinite(vx) || !std::isfinite(vy) || !std::isfinite(ort.X()) || !std::isfinite(ort.Y()))
        return Bahn::Unveraendert;
    objekt.SetzePositionUndBild(ort);
    objekt.SetzeGeschwindigkeitXY(vx, vy);
    objekt.SetzeRichtung(WinkelAtan2(vy, vx));
    return Bahn::Gesetzt;
}

// The fields of a craft line after its name: speed or orbit, direction, x,
// y, course, active. False when the craft is to go.
bool LeseMobilFelder(CQAreaMbl& mbl, Felder& felder, Lesung& l) {
    CQString feld;
    if (!felder.Lies(feld)) return true;
    if (BeginntMit(feld, "UMLAUFBAHN.")) {
        const Bahn bahn = SetzeAufUmlaufBahn(mbl, Teil(feld, 11), felder, l);
        if (bahn == Bahn::OhneBezug) return false;
        if (bahn == Bahn::Gesetzt) FuehreGekoppelteMit(mbl, l.area);
    } else {
        mbl.SetzeStartGeschwindigkeit(l.Geschwindigkeit(feld));
    }

    if (!felder.Lies(feld)) return true;
    double richtung = 0.0;
    if (IstZufall(feld)) {
        richtung = l.zufall.Wert(0.0, kZweiPi);
    } else if (BeginntMit(feld, "<x")) {
        richtung = ZuDouble(Teil(feld, 2)) + (l.zufall.UeberHaelfte() ? 180.0 : 0.0);
        richtung = WinkelNorm(richtung * kPi / 180.0);
    } else if (BeginntMit(feld, "<")) {
        richtung = WinkelNorm(CQLevelLeserArea::Winkel(feld));
    } else {
        richtung = ZuDouble(feld);
    }
    mbl.SetzeRichtung(richtung);
    mbl.DreheZu(false, richtung, 1.0, false);

    if (!felder.Lies(feld)) return true;
    const double x = l.Koordinate(feld, true, mbl.GibRadius(), true);
    if (!felder.Lies(feld)) return true;
    const double y = l.Koordinate(feld, false, mbl.GibRadius(), true);
    mbl.SetzePositionUndBild(l.leser.FeldPunkt(x, y));
    FuehreGekoppelteMit(mbl, l.area);

    if (!felder.Lies(feld)) return true;
    double kurs = 0.0;
    if (IstZufall(feld)) {
        kurs = l.zufall.Wert(0.0, kZweiPi);
    } else {
        kurs = CQLevelLeserArea::Winkel(feld);
        if (!BeginntMit(feld, "<") && kurs > kKursMitStart) {
            kurs -= 1000.0;
            mbl.StarteTreibWerk(-1);
        }
    }
    mbl.SetzeKurs(kurs);

    if (!felder.Lies(feld)) return true;
    if (ErstesZeichen(feld) == '-') {
        mbl.SetzeSichtbar(false);
        feld = Teil(feld, 1);
    }
    mbl.SetzAktiv(!CQString(feld).MakeUpper().Equals(CQString("AUS")));
    return true;
}

// The density of a bracket form: a density word and a factor, else a
// plain number.
double Dichte(const CQString& text, const CQElemente* elemente) {
    struct Wort {
        const char* kopf;
        double (CQElemente::*dichte)() const;
    };
    static const Wort kWoerter[] = {
        {"MinAstGa*", &CQElemente::GibMinAstGa}, {"NrmAstGa*", &CQElemente::GibNrmAstGa},
        {"MaxAstGa*", &CQElemente::GibMaxAstGa}, {"MinPlaGa*", &CQElemente::GibMinPlaGa},
        {"NrmPlaGa*", &CQElemente::GibNrmPlaGa}, {"MaxPlaGa*", &CQElemente::GibMaxPlaGa},
        {"MinGrvGa*", &CQElemente::GibMinGrvGa}, {"NrmGrvGa*", &CQElemente::GibNrmGrvGa},
        {"MaxGrvGa*", &CQElemente::GibMaxGrvGa},
    };
    double dichte = 0.0;
    for (const Wort& w : kWoerter) {
        if (!BeginntMit(text, w.kopf)) continue;
        if (elemente) dichte = (elemente->*w.dichte)() * ZuDouble(Teil(text, 9));
        break;
    }
    return dichte > 0.0 ? dichte : ZuDouble(text);
}

// The spin field of a single body: "F" (escape speed) or "U" (circular
// speed) at the surface, "m" as second letter turns it round, a factor from
// the third character on; "%" of the speed limit; else a plain number.
double Drehung(const CQString& feld, const CQAreaGrv& grv, const CQTamerixArea& area) {
    const double r = grv.GibRadius();
    const char c = ErstesZeichen(feld);
    if (c == 'F' || c == 'U') {
        const CQSpielPhysik* physik = area.HolSpielPhysik();
        if (!physik) return 0.0;
        const double m = grv.GibWirksameMasse();
        const double v = c == 'F' ? physik->FluchtGeschw(m, r) : physik->KreisGeschw(m, r);
        double dreh = CQSpielPhysik::Teile(v, r);
        if (feld.GetLength() > 1 && feld.GibText()[1] == 'm') dreh = -dreh;
        if (feld.GetLength() > 2) dreh *= ZuDouble(Teil(feld, 2));
        return dreh;
    }
    if (c == '%') {
        const double p = ZuDouble(Teil(feld, 1));
        // A body without radius does not turn.
        if (p != 0.0) return CQSpielPhysik::Teile(p * 0.01 * area.GibMaxVg(), r);
    }
    return ZuDouble(feld);
}

// The fields of a single body after its name: speed or orbit, direction,
// x, y, radius, density factor, spin; each only while the body is alive.
// False when the body is to go.
bool LeseKoerperFelder(CQAreaGrv& grv, Felder& felder, Lesung& l) {
    CQString feld;
    if (!grv.IstAktiv() || !felder.Lies(feld)) return true;
    if (BeginntMit(feld, "UMLAUFBAHN.")) {
        if (SetzeAufUmlaufBahn(grv, Teil(feld, 11), felder, l) == Bahn::OhneBezug) return false;
    } else {
        grv.SetzeStartGeschwindigkeit(l.Geschwindigkeit(feld));
    }

    if (!grv.IstAktiv() || !felder.Lies(feld)) return true;
    grv.SetzeRichtung(l.Winkel(feld, 0.0, kZweiPi));

    if (!grv.IstAktiv() || !felder.Lies(feld)) return true;
    const double x = l.Koordinate(feld, true, grv.GibRadius(), false);
    if (!grv.IstAktiv() || !felder.Lies(feld)) return true;
    const double y = l.Koordinate(feld, false, grv.GibRadius(), false);
    grv.SetzePositionUndBild(l.leser.FeldPunkt(x, y));
    if (CQAreaGrvMtrie* materie = grv.HolMaterie()) materie->ErzeugeRinge(true);

    if (!grv.IstAktiv() || !felder.Lies(feld)) return true;
    const double radius = ZuDouble(feld);
    if (radius > 0.0) {
        grv.SetzeRadius(radius);
        grv.BerechneMasse();
    }

    if (!grv.IstAktiv() || !felder.Lies(feld)) return true;
    const double faktor = ZuDouble(feld);
    const CQElemente* elemente = l.area.HolElemente();
    if (faktor > 0.0 && elemente) {
        grv.SetzeDichte(elemente->GibGammaFaktor() * faktor);
        grv.BerechneMasse();
    }

    if (!grv.IstAktiv() || !felder.Lies(feld)) return true;
    const double dreh = Drehung(feld, grv, l.area);
    if (std::isfinite(dreh)) grv.SetzeDrehDx(dreh);
    grv.BerechneGammaFaktor(0.0);
    return true;
}

}  // namespace

void CQLevelLeserArea::LeseMobilZeile(const CQString& zeile) {
    CQTamerixArea* area = AreaVon(*this);
    CQTamerixAreaObj* reg = area ? area->HolAreaObj() : nullptr;
    const int32_t gleich = zeile.Find("=");
    if (!reg || gleich < 6) return;
    // As written: a blank before "=" belongs to the type.
    const CQString typ = Teil(zeile, 6, gleich - 6);
    CQString wert = Teil(zeile, gleich + 1);
    wert.TrimLeft();
    Felder felder(wert);
    Lesung l{*this, *area, *reg, Zufall(GibWelt())};

    CQString feld;
    int32_t partei = 0;
    if (felder.Lies(feld)) partei = feld.ToLong();
    partei = partei < 0 ? 0 : (partei > kHoechstePartei ? kHoechstePartei : partei);
    CQAreaMbl* mbl = reg->AddAreaMbl(partei, typ, CQString(), true, CQPunkt(0.0, 0.0), 0.0, 0.0, 0);
    if (!mbl || !mbl->IstAktiv() || !felder.Lies(feld)) return;

    CQString name = feld;
    const CQString marker = TrenneMarker(name);
    mbl->SetzeName(name);
    // The marker alone: the name stays.
    if (marker.GetLength() > 0) reg->RichteNamenEin(mbl, marker);

    if (!LeseMobilFelder(*mbl, felder, l)) {
        mbl->SetzeExodus(true);
        return;
    }
    mbl->BerechneGammaFaktor(0.0);
}

void CQLevelLeserArea::LesePolarGruppe(const CQString& zeile) {
    CQTamerixArea* area = AreaVon(*this);
    CQTamerixAreaObj* reg = area ? area->HolAreaObj() : nullptr;
    if (!reg) return;
    Lesung l{*this, *area, *reg, Zufall(GibWelt())};
    Felder felder(Wert(*this, zeile));
    CQString typ = TypSchluessel(zeile);

    CQString feld;
    if (!felder.Lies(feld)) return;
    CQString name = feld;
    const CQString marker = TrenneMarker(name);
    for (const char* art : {"MINMAL", "NORMAL"}) {
        if (!BeginntMit(name, art) || Teil(name, 6, 1) != CQString("_")) continue;
        name = Teil(name, 7);
        typ += CQString(art);
        break;
    }

    if (!felder.Lies(feld)) return;
    const int32_t anzahl = l.Anzahl(feld);
    if (!felder.Lies(feld)) return;
    const double winkel1 = l.Winkel(feld, 0.0, kZweiPi);
    if (!felder.Lies(feld)) return;
    const double winkel2 = l.Winkel(feld, 0.0, kZweiPi);
    if (!felder.Lies(feld)) return;

    double abstand = 0.0;
    if (BeginntMit(feld, "UMLAUFBAHN.")) {
        CQMobile* bezug = reg->FindeObjekt(Teil(feld, 11));
        if (bezug) {
            // On orbits about the reference: distance, width and
            // eccentricity; the rest of the line does not count.
            if (!felder.Lies(feld)) return;
            const double d = ZuDouble(feld);
            if (!felder.Lies(feld)) return;
            const double breite = std::fabs(ZuDouble(feld));
            double e = 0.0;
            if (felder.Lies(feld)) e = IstZufall(feld) ? 1.0 : ZuDouble(feld);
            const CQPunkt bahnMitte = bezug->GibPosition();
            reg->AddAreaGrvGruppe(typ, name, marker, anzahl, winkel1, winkel2, std::fabs(d), breite, -1.0,
                                  -1.0, 0.0, 0.0, FeldPunkt(0.0, 0.0), bezug, bezug->GibMasse(),
                                  bezug->GibGeschwindigkeit(), bezug->GibRichtung(), e, &bahnMitte,
                                  d < 0.0 ? 0 : 1);
            return;
        }
        // Without its reference the line goes on with the width.
    } else {
        abstand = l.Zahl(feld, 100.0, 100.0);
    }

    double werte[7] = {};
    if (!felder.Lies(feld)) return;
    werte[0] = l.Zahl(feld, 250.0, 150.0);  // width
    if (!felder.Lies(feld)) return;
    werte[1] = l.Geschw(feld, 0.0, 0.5);
    if (!felder.Lies(feld)) return;
    werte[2] = l.Geschw(feld, 1.0, 2.0);
    if (!felder.Lies(feld)) return;
    werte[3] = BeginntMit(feld, "UMLAUF") ? kUmlaufCode : l.Winkel(feld, 0.0, kZweiPi);
    if (!felder.Lies(feld)) return;
    werte[4] = l.Winkel(feld, kPi / 4.0, kPi / 2.0);
    for (int32_t i = 0; i < 2; ++i) {
        if (!felder.Lies(feld)) return;
        if (BeginntMit(feld, "%"))
            werte[5 + i] = i == 0 ? ProzentBreite(ZuDouble(Teil(feld, 1))) : ProzentHoehe(ZuDouble(Teil(feld, 1)));
        else
            werte[5 + i] = i == 0 ? l.Zahl(feld, 240.0, 800.0) : l.Zahl(feld, 112.0, 800.0);
    }
    reg->AddAreaGrvGruppe(typ, name, marker, anzahl, winkel1, winkel2, abstand, werte[0], werte[1], werte[2],
                          werte[3], werte[4], FeldPunkt(werte[5], werte[6]), nullptr, 0.0, 0.0, 0.0, 0.0,
                          nullptr, 0);
}

void CQLevelLeserArea::LeseFeldGruppe(const CQString& zeile) {
    CQTamerixArea* area = AreaVon(*this);
    CQTamerixAreaObj* reg = area ? area->HolAreaObj() : nullptr;
    if (!reg) return;
    Lesung l{*this, *area, *reg, Zufall(GibWelt())};
    Felder felder(Wert(*this, zeile));

    CQString feld;
    if (!felder.Lies(feld)) return;
    CQString name = feld;
    const CQString marker = TrenneMarker(name);
    if (!felder.Lies(feld)) return;
    const int32_t anzahl = l.Anzahl(feld);
    double werte[8] = {};
    // width, height, speed 1 and 2, direction, spread, centre x and y, each
    // with its range for "ZUFALL".
    for (int32_t i = 0; i < 8; ++i) {
        if (!felder.Lies(feld)) return;
        switch (i) {
            case 0: case 1: werte[i] = l.Zahl(feld, 500.0, 500.0); break;
            case 2: werte[i] = l.Geschw(feld, 0.0, 0.5); break;
            case 3: werte[i] = l.Geschw(feld, 1.0, 2.0); break;
            case 4: werte[i] = l.Winkel(feld, 0.0, kZweiPi); break;
            case 5: werte[i] = l.Winkel(feld, kPi / 4.0, kPi / 2.0); break;
            case 6: werte[i] = l.Zahl(feld, 240.0, 800.0); break;
            default: werte[i] = l.Zahl(feld, 112.0, 800.0); break;
        }
    }
    reg->AddAreaGrvAusLevel(TypSchluessel(zeile), name, marker, anzahl, werte[0], werte[1], werte[2], werte[3],
                            werte[4], werte[5], FeldPunkt(werte[6], werte[7]));
}

void CQLevelLeserArea::LeseKoerperZeile(const CQString& zeile) {
    CQTamerixArea* area = AreaVon(*this);
    CQTamerixAreaObj* reg = area ? area->HolAreaObj() : nullptr;
    const int32_t gleich = zeile.Find("=");
    if (!reg || gleich < 0) return;
    Lesung l{*this, *area, *reg, Zufall(GibWelt())};
    CQString schluessel = zeile.Left(gleich);
    schluessel.TrimRight();

    CQString typ = schluessel;
    double radius = 0.0;
    double dichte = 0.0;
    const int32_t punkt = schluessel.Find(".");
    const CQString art = Teil(schluessel, punkt + 1);
    if (ErstesZeichen(art) == '(') {
        // "(" radius "," density ")": a body of the kind's random type.
        CQString innen = Teil(art, 1);
        if (ErstesZeichen(CQString(innen).Right(1)) == ')') innen = innen.Left(innen.GetLength() - 1);
        const int32_t komma = innen.Find(",");
        radius = ZuDouble(komma < 0 ? innen : innen.Left(komma));
        CQString rest = komma < 0 ? CQString() : Teil(innen, komma + 1);
        rest.TrimLeft();
        dichte = Dichte(rest, area->HolElemente());
        typ = schluessel.Left(punkt) + CQString(".ZUFALL");
    }

    // The body enters the registry as it is built; one that failed is the
    // housekeeping's to remove.
    auto* grv = new CQAreaGrv(area, typ, radius, dichte);
    Felder felder(Wert(*this, zeile));
    CQString feld;
    if (!grv->GibMark() || !grv->IstAktiv() || !felder.Lies(feld)) return;
    reg->RichteNamenEin(grv, feld);
    if (!LeseKoerperFelder(*grv, felder, l)) grv->SetzeExodus(true);
}
