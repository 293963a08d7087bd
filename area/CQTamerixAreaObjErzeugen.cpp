// Creating celestial bodies, random fields and groups of bodies or energy
// balls in the area, and the name markers that switch marks on a new object.

#include <cmath>
#include <cstdint>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaGrvMtrie.h"
#include "bodies/CQAreaKug.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMark.h"
#include "physics/CQSpielPhysik.h"

namespace {

// Display switches a name marker sets; those of Ktx to Sys it does not name
// go off on the object.
enum MarkSchalter : uint16_t {
    Ktx = 1 << 0,
    Ltx = 1 << 1,
    Spr = 1 << 2,
    Her = 1 << 3,
    Hin = 1 << 4,
    Sys = 1 << 5,
    Szg = 1 << 6,
    Mmx = 1 << 7,
    Jhr = 1 << 8,
    Eli = 1 << 9,
};

struct NamensMarker {
    unsigned char zeichen;
    bool markieren;    // false: unmarks, the area stays as it is
    bool einzeln;      // E-mark and centre
    bool systemModus;  // the area shows orbit systems at once
    uint16_t an;
};

// Tested in this order, each once, at the front of what is left.
constexpr NamensMarker kMarker[] = {
    {'-', false, false, false, 0},
    {0xB0, true, false, false, Ktx},
    {'!', true, false, false, Ltx},
    {'+', true, false, false, Ktx | Spr | Her},
    {'*', true, false, false, Ktx | Spr | Her | Hin},
    {'@', true, false, false, Ktx | Spr},
    {'~', true, false, true, Ktx | Spr | Sys | Szg | Mmx | Jhr | Eli},
    {'#', true, false, false, Ktx | Spr | Her | Hin | Sys},
    {'\'', true, true, false, Ktx},
};

constexpr int32_t kSystemSofort = 2;      // the area's system mode "SOFORT"
constexpr double kRadialCode = 1001.0;    // direction code: radially outward
constexpr int32_t kKugelDauer = 1900;     // frames an energy ball of a group lives
constexpr int32_t kEndlos = -1;           // lifetime that never ends

void SchalteObjekt(const NamensMarker& m, CQMark& mark, CQTamerixAreaObj* registry) {
    mark.SetzeMarkiert(m.markieren, m.markieren ? registry : nullptr);
    mark.bAusgewaehlt = m.einzeln;
    mark.SetzeMarkierungAktiv(m.einzeln);
    // After the marking, which copies the area's trace switches.
    mark.bInfoKurz = (m.an & Ktx) != 0;
    mark.bInfoLang = (m.an & Ltx) != 0;
    mark.bSpur = (m.an & Spr) != 0;
    mark.bWoher = (m.an & Her) != 0;
    mark.bWohin = (m.an & Hin) != 0;
    mark.bSystem = (m.an & Sys) != 0;
    if (m.an & Szg) mark.bSystemZeigen = true;
    if (m.an & Mmx) mark.bAphelPerihel = true;
    if (m.an & Jhr) mark.bJahreszeiten = true;
    if (m.an & Eli) mark.bEllipse = true;
}

// The area's marks only gain switches.
void SchalteArea(const NamensMarker& m, CQTamerixAreaObj& registry) {
    if (!m.markieren) return;
    CQTamerixArea* area = registry.HolArea();
    if (area) {
        area->SetzMarkierung(true);
        if (m.systemModus) area->SetzSystemModus(kSystemSofort);
    }
    CQMarks* marks = registry.HolMarks();
    if (!marks) return;
    if (marks->SetzeMarkiert(true, nullptr)) marks->bInfoKurz = true;
    if (m.an & Ktx) marks->bInfoKurz = true;
    if (m.an & Ltx) marks->bInfoLang = true;
    if (m.an & Spr) marks->bSpur = true;
    if (m.an & Her) marks->bWoher = true;
    if (m.an & Hin) marks->bWohin = true;
    if (m.an & Sys) marks->bSystem = true;
    if (m.an & Szg) marks->bSystemZeigen = true;
    if (m.an & Mmx) marks->bAphelPerihel = true;
    if (m.an & Jhr) marks->bJahreszeiten = true;
    if (m.an & Eli) marks->bEllipse = true;
}

// The registry's next random percentage; 0 without one.
double Prozent(const CQTamerixArea* area) {
    CQTamerixAreaObj* reg = area ? area->HolAreaObj() : nullptr;
    return reg ? reg->NaechsterProzent() : 0.0;
}

double ZufallsWert(const CQTamerixArea* area, double unten, double oben) {
    return unten + Prozent(area) * (oben - unten) / 100.0;
}

CQString OhneFuehrendenPunkt(const CQString& name) {
    return name.GetLength() > 0 && name.GibText()[0] == '.' ? name.Mid(1) : name;
}

CQString GliedName(const CQString& name, int64_t i) {
    CQString text;
    text.Format("%s%lld", name.CStr(), static_cast<long long>(i));
    return text;
}

// Bounds included; NaN lies outside.
bool ImSpielFeld(const CQTamerixArea& area, const CQPunkt& p) {
    const CQPunkt u = area.GibFeldUrsprung();
    const CQPunkt g = area.GibFeldGroesse();
    return p.X() >= u.X() && p.X() <= u.X() + g.X() && p.Y() >= u.Y() && p.Y() <= u.Y() + g.Y();
}

// The step counter starts at the id; a body whose counter lies below it
// waits hidden until the movement phase has counted it up.
void HalteZurueck(CQMobile& m, int32_t startVersatz) {
    const uint32_t schritt = m.GibSchrittZahl() + static_cast<uint32_t>(startVersatz);
    m.SetzeSchrittZahl(schritt);
    if (schritt < m.GibId()) m.SetzAktiv(false);
}

// Out of its list by its own node (ids repeat after the counter wraps), or
// deleted when it never got into one.
void Verwirf(CQTamerixAreaObj& registry, CQAreaGrv* grv) {
    if (!registry.EntferneGrvObjekt(grv)) delete grv;
}

void Verwirf(CQTamerixAreaObj& registry, CQAreaKug* kug) {
    if (!registry.EntferneKugObjekt(kug)) delete kug;
}

void ErzeugeRinge(CQAreaGrv& grv) {
    if (CQAreaGrvMtrie* materie = grv.HolMaterie()) materie->ErzeugeRinge(true);
}

// Direction of a freely moving group member at ort.
double FreieRichtung(const CQTamerixArea* area, const CQPunkt& mitte, const CQPunkt& ort,
                     double code, double streuung) {
    if (std::fabs(code - kRadialCode) < 1e-6) return mitte.Winkel(ort) + streuung;
    return code - streuung + Prozent(area) * 2.0 * streuung / 100.0;
}

// Speed, place and direction of a freely moving group member.
void SetzeFrei(CQMobile& m, const CQTamerixArea* area, double t, double abstandMin, double abstandMax,
               double vMin, double vMax, double code, double streuung, const CQPunkt& mitte) {
    m.SetzeStartGeschwindigkeit(ZufallsWert(area, vMin, vMax));
    CQPunkt ort(mitte);
    VerschiebePolar(ort, t, ZufallsWert(area, abstandMin, abstandMax));
    m.SetzePositionUndBild(ort);
    m.SetzeRichtung(FreieRichtung(area, mitte, ort, code, streuung));
}

struct Umlauf {
    const CQPunkt* pMitte = nullptr;
    double dMasse = 0.0;
    double dGeschw = 0.0;    // the central object's velocity, added to the orbit's
    double dRichtung = 0.0;
    double dExzentrizitaet = 0.0;
    bool bSinn = false;      // set: heading angle + pi/2
};

// Places m on its orbit at the angle t and gives it the orbit velocity plus
// the central one; d and v are the orbit's distance and speed. False, and
// m unchanged, when the values give no orbit: no distance, no real speed.
bool SetzeAufBahn(CQMobile& m, const CQTamerixArea& area, const Umlauf& u, double t, double abstandMin,
                  double abstandMax, double& d, double& v) {
    d = std::fabs(ZufallsWert(&area, abstandMin, abstandMax));
    if (!(d > 0.0) || !std::isfinite(d)) return false;
    const double g = area.HolSpielPhysik() ? area.HolSpielPhysik()->dG : 0.0;
    double e = u.dExzentrizitaet;
    double v2 = 0.0;
    if (e == 0.0) {
        v2 = g * u.dMasse / d;
    } else {
        if (e >= 1.0) e = Prozent(&area) * 0.5 / 100.0 - 0.25;
        // -1 starts at rest at the far end; below it no speed is real.
        if (e < -1.0) return false;
        v2 = (g * u.dMasse / (d / (1.0 - e))) * ((1.0 + e) / (1.0 - e));
    }
    if (!std::isfinite(v2) || v2 < 0.0) return false;
    v = std::sqrt(v2);
    const double kurs = u.bSinn ? WinkelNormPi(t + kPi / 2.0) : WinkelNorm(t - kPi / 2.0);
    double sinus = 0.0;
    double kosinus = 0.0;
    // Normalised first, so that -pi/2 snaps as well as 3 pi/2.
    SinCosExakt(WinkelNorm(kurs), sinus, kosinus);
    const double vx = v * kosinus + u.dGeschw * CosExakt(u.dRichtung);
    const double vy = v * sinus + u.dGeschw * SinExakt(u.dRichtung);
    CQPunkt ort(*u.pMitte);
    VerschiebePolar(ort, t, d);
    if (!std::isfinite(vx) || !std::isfinite(vy) || !std::isfinite(ort.X()) || !std::isfinite(ort.Y()))
        return false;
    m.SetzePositionUndBild(ort);
    m.SetzeStartGeschwindigkeit(std::hypot(vx, vy));
    m.SetzeRichtung(WinkelAtan2(vy, vx));
    return true;
}

// A planet's trace covers about one orbit: one point every n-th step with
// n from the orbit time 2 pi d / v and the where-from depot size. False
// when the planet does not move.
bool PasseSpurSchrittAn(CQMark& mark, double d, double v) {
    if (!(v > 0.0)) return false;
    if (mark.lWoherPunkte <= 0) return true;
    const double schritt = 1.0 - std::trunc(-kZweiPi * d / (static_cast<double>(mark.lWoherPunkte) * v));
    // Below an int32 value, so the conversion is safe.
    if (std::isfinite(schritt) && schritt < static_cast<double>(mark.lSpurSchritt))
        mark.lSpurSchritt = ZuInt32(schritt);
    return true;
}

}  // namespace

CQString CQTamerixAreaObj::RichteNamenEin(CQMobGeo* objekt, const CQString& name) {
    CQString rest = name;
    auto* mobil = dynamic_cast<CQMobile*>(objekt);
    CQMark* mark = mobil ? mobil->GibMark() : nullptr;
    for (const NamensMarker& m : kMarker) {
        if (rest.GetLength() == 0) break;
        if (static_cast<unsigned char>(rest.GibText()[0]) != m.zeichen) continue;
        rest = rest.Mid(1);
        if (!mark) continue;
        SchalteObjekt(m, *mark, this);
        SchalteArea(m, *this);
    }
    if (objekt && rest.GetLength() > 0) objekt->SetzeName(rest);
    return rest;
}

CQAreaGrv* CQTamerixAreaObj::AddAreaGrv(const CQString& typ, const CQString& name, uint8_t relativ,
                                        const CQPunkt& position, double richtung, double geschw,
                                        double drehDx, double radius, double dichte,
                                        int32_t fragmentGeneration, int32_t startVersatz) {
    if (!pBesitzer) return nullptr;
    auto* grv = new CQAreaGrv(pBesitzer, typ, radius, dichte);
    if (!grv->IstAktiv()) {
        Verwirf(*this, grv);
        return nullptr;
    }
    RichteNamenEin(grv, name);
    HalteZurueck(*grv, startVersatz);
    grv->SetzeFragmentGeneration(fragmentGeneration);
    CQPunkt ort(position);
    if (relativ == 1) {
        ort.Addiere(pBesitzer->GibFeldMitte());
        ort.RundeAufInt();
    }
    // Outside the field it comes back gone, for the housekeeping to remove.
    grv->SetzePositionUndBild(ort);
    grv->SetzeRichtung(richtung);
    grv->SetzeGeschwindigkeit(geschw);
    grv->SetzeDrehDx(drehDx);
    return grv;
}

bool CQTamerixAreaObj::AddAreaGrvAusLevel(const CQString& typPrefix, const CQString& name,
                                          const CQString& marker, int32_t anzahl, double breite,
                                          double hoehe, double vMin, double vMax, double richtung,
                                          double streuung, const CQPunkt& mitte) {
    if (anzahl <= 0) return true;
    if (!pBesitzer) return false;
    const double eckeX = mitte.X() - breite / 2.0;
    const double eckeY = mitte.Y() - hoehe / 2.0;
    const CQString basis = OhneFuehrendenPunkt(name);
    const CQString typName = typPrefix + basis;
    bool alle = true;
    for (int32_t i = 1; i <= anzahl; ++i) {
        auto* grv = new CQAreaGrv(pBesitzer, typName, 0.0, 0.0);
        if (!grv->IstAktiv()) {
            Verwirf(*this, grv);
            alle = false;
            continue;
        }
        grv->SetzeName(GliedName(basis, i));
        grv->SetzeStartGeschwindigkeit(ZufallsWert(pBesitzer, vMin, vMax));
        grv->SetzeRichtung(richtung - streuung + Prozent(pBesitzer) * 2.0 * streuung / 100.0);
        const double px = Prozent(pBesitzer);
        const double py = Prozent(pBesitzer);
        CQPunkt ort(eckeX + px * breite / 100.0, eckeY + py * hoehe / 100.0);
        if (!ImSpielFeld(*pBesitzer, ort)) {
            grv->SetzeExodus(true);
            continue;
        }
        grv->SetzePositionUndBild(ort);
        ErzeugeRinge(*grv);
        grv->BerechneGammaFaktor(0.0);
        // Only the switches: the remaining name is empty, the body keeps its own.
        if (marker.GetLength() > 0) RichteNamenEin(grv, marker);
    }
    return alle;
}

bool CQTamerixAreaObj::AddAreaGrvGruppe(const CQString& typ, const CQString& name, const CQString& marker,
                                        int32_t anzahl, double startWinkel, double endWinkel,
                                        double abstandMin, double abstandMax, double vMin, double vMax,
                                        double richtungsCode, double streuung, const CQPunkt& mitte,
                                        CQMobile* zentralObjekt, double zentralMasse, double zentralGeschw,
                                        double zentralRichtung, double exzentrizitaet,
                                        const CQPunkt* bahnMitte, uint8_t umlaufSinn) {
    // Widened: the magnitude of the lowest int32 does not fit.
    int64_t n = anzahl;
    const bool dauerhaft = n < 0;
    if (dauerhaft) n = -n;
    if (n == 0) return true;
    if (!pBesitzer) return false;

    const double schritt = WinkelDiff(endWinkel, startWinkel) / static_cast<double>(n);
    const CQString basis = OhneFuehrendenPunkt(name);
    const bool kugeln = typ == CQString("EKUGEL.");
    const CQString typName = kugeln ? typ : typ + basis;
    // Balls move freely only with positive speeds, bodies already from above -1.
    const double vUnten = kugeln ? 0.0 : -1.0;
    const bool frei = vMin > vUnten && vMax > vUnten;
    const bool mitBahn = zentralObjekt != nullptr && bahnMitte != nullptr;
    Umlauf umlauf;
    umlauf.pMitte = bahnMitte;
    umlauf.dMasse = zentralMasse;
    umlauf.dGeschw = zentralGeschw;
    umlauf.dRichtung = zentralRichtung;
    umlauf.dExzentrizitaet = exzentrizitaet;
    umlauf.bSinn = umlaufSinn != 0;
    const int32_t dauer = dauerhaft || basis == CQString("RING") ? kEndlos : kKugelDauer;

    bool alle = true;
    double t = startWinkel;
    for (int64_t i = 1; i <= n; ++i, t += schritt) {
        double d = 0.0;
        double v = 0.0;
        if (kugeln) {
            // Kind 0: a random particle kind.
            auto* kug = new CQAreaKug(pBesitzer, 0, pBesitzer->GibFeldMitte(), 0.0, 0.0, dauer);
            if (!kug->IstAktiv()) {
                Verwirf(*this, kug);
                continue;
            }
            kug->SetzeName(GliedName(basis, i));
            if (frei) {
                SetzeFrei(*kug, pBesitzer, t, abstandMin, abstandMax, vMin, vMax, richtungsCode, streuung,
                          mitte);
            } else if (!mitBahn || !SetzeAufBahn(*kug, *pBesitzer, umlauf, t, abstandMin, abstandMax, d, v)) {
                Verwirf(*this, kug);
                alle = false;
                continue;
            }
            kug->BerechneGammaFaktor(0.0);
            continue;
        }

        auto* grv = new CQAreaGrv(pBesitzer, typName, 0.0, 0.0);
        if (!grv->GibMark() || !grv->IstAktiv()) {
            Verwirf(*this, grv);
            alle = false;
            continue;
        }
        grv->SetzeName(GliedName(basis, i));
        if (frei) {
            grv->SetzeStartGeschwindigkeit(ZufallsWert(pBesitzer, vMin, vMax));
            CQPunkt ort(mitte);
            VerschiebePolar(ort, t, ZufallsWert(pBesitzer, abstandMin, abstandMax));
            if (ImSpielFeld(*pBesitzer, ort)) {
                grv->SetzePositionUndBild(ort);
                ErzeugeRinge(*grv);
                grv->SetzeRichtung(FreieRichtung(pBesitzer, mitte, ort, richtungsCode, streuung));
            } else {
                grv->SetzeExodus(true);
            }
        } else if (mitBahn) {
            const bool bahn = SetzeAufBahn(*grv, *pBesitzer, umlauf, t, abstandMin, abstandMax, d, v);
            if (!bahn || (grv->GibTypus() == CQMobGeo::TypPlanet && !PasseSpurSchrittAn(*grv->GibMark(), d, v))) {
                Verwirf(*this, grv);
                alle = false;
                continue;
            }
        } else {
            // Neither free nor with an orbit: it stays where it was made.
            alle = false;
        }
        grv->BerechneGammaFaktor(0.0);
        if (marker.GetLength() > 0) RichteNamenEin(grv, marker);
    }
    return alle;
}
