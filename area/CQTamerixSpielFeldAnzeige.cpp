// The play field's panels and view moves: the frame-time bar, the moves of
// the view (whole field, all objects, a region, onto a body) and the play
// time with its display.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQEdition.h"
#include "area/CQTamerixSpielFeld.h"
#include "base/Geometrie.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMobile.h"

namespace {

// --- frame-time bar, plane 100 ---
constexpr int32_t kLastEbene = 100;
constexpr int32_t kLastLayer = 0;
constexpr int32_t kKennung = 127;
// The bar stands 59 pixels above the middle of the screen's left edge and
// is 100 pixels high at full load.
constexpr double kLastOben = 59.0;
constexpr double kLastHoehe = 100.0;
// Frames that run later than this (ms) swap the frame's colours.
constexpr int32_t kLastSpaet = -2;

// --- play time, plane 900 ---
constexpr int32_t kZeitEbene = 900;
constexpr int32_t kZeitLayer = 107;
constexpr double kZeitRandX = 4.0;
constexpr double kZeitRandY = 8.0;
constexpr double kZeitZeile = 16.0;
// Frames of a second, minute, hour, day, month of 30 days, year of 360 days.
constexpr uint32_t kSekunde = 25;
constexpr uint32_t kMinute = 1500;
constexpr uint32_t kStunde = 90000;
constexpr uint32_t kTag = 2160000;
constexpr uint32_t kMonat = 64800000;
constexpr uint32_t kJahr = 777600000;
constexpr const char* kKopfText = "       J  M  T  S  m  s  ";
// The header's columns after the name begin at its thirteenth character.
constexpr size_t kKopfSpalten = 12;

// Margin around the objects (field units) beyond the speed of light.
constexpr double kObjektRand = 240.0;
// How much of the overview window's size widens the view.
constexpr double kUbsZusatz = 2.5;
// Within this of a right angle the cosine, of a straight one the sine, is 0.
constexpr double kWinkelToleranz = 1e-9;

// The play time's lines, shown every frame: kept, they keep their storage.
CQString sZeitRest, sZeitFrames, sZeitKopf, sZeitMitName;

// Eight columns: two empty, then years, months, days, hours, minutes and
// seconds of n frames.
void ZeitSpalten(char* ziel, size_t groesse, uint32_t n) {
    std::snprintf(ziel, groesse, "%3u%3u%3u%3u%3u%3u%3u%3u  ", 0u, 0u, n / kJahr, n / kMonat % 12u,
                  n / kTag % 30u, n / kStunde % 24u, n / kMinute % 60u, n / kSekunde % 60u);
}

}  // namespace

void CQTamerixSpielFeld::ZeichneLastBalken(CQZeichnen* zeichnen) {
    if (!zeichnen) return;
    const double ax = 0.0;
    const double ay = ptBildGroesse.Y() / 2.0 - kLastOben;
    const bool spaet = lLastStufe < kLastSpaet;
    zeichnen->RechtEck(kLastEbene, kLastLayer, kKennung, CQPunkt(ax + 2.0, ay + 16.0),
                       CQPunkt(ax + 14.0, ay + 118.0), spaet ? 251 : 169, spaet ? 169 : 251, 0, 0,
                       0);

    const double b = std::clamp(kLastHoehe * dLastMittel, 1.0, kLastHoehe);
    const uint8_t farbe = dLastMittel >= 0.5 ? 185 : dLastMittel >= 0.2 ? 177 : 209;
    zeichnen->RechtEck(kLastEbene, kLastLayer, kKennung, CQPunkt(ax + 3.0, ay + 17.0),
                       CQPunkt(ax + 13.0, ay + 17.0 + b), 249, farbe, 0, 0, 0);

    const double m = std::clamp(kLastHoehe * dLastMinimum, 1.0, kLastHoehe);
    zeichnen->Linie(kLastEbene, kLastLayer, kKennung, CQPunkt(ax + 3.0, ay + 17.0 + m),
                    CQPunkt(ax + 17.0, ay + 17.0 + m), 251, 2, 127);
}

CQTamerixAreaObj* CQTamerixSpielFeld::AreaObjOderAktuelles(CQTamerixAreaObj* areaObj) const {
    if (areaObj || !pWelt) return areaObj;
    const auto* area = dynamic_cast<const CQTamerixArea*>(pWelt->HolSpielFeld());
    return area ? area->HolAreaObj() : nullptr;
}

void CQTamerixSpielFeld::PasseMassstabAnSicht() {
    const double w = ptSichtGroesse.X();
    const double h = ptSichtGroesse.Y();
    if (!(w > 0.0) || !(h > 0.0)) return;
    const double z = std::min(ptBildGroesse.X() / w, ptBildGroesse.Y() / h);
    if (z > 0.0) SetzMassstab(z);
}

void CQTamerixSpielFeld::ZeigeGanzesFeld(CQTamerixAreaObj* areaObj) {
    CQTamerixAreaObj* reg = AreaObjOderAktuelles(areaObj);
    if (!reg) return;
    reg->LoescheMarken();
    const double w = ptFeldGroesse.X();
    const double h = ptFeldGroesse.Y();
    if (!(w > 0.0) || !(h > 0.0)) return;
    ptSichtGroesse.Setze(w, h);
    SetzMitte(ptFeldMitte, false);
    PasseMassstabAnSicht();
}

void CQTamerixSpielFeld::ZeigeAlleObjekte(CQTamerixAreaObj* areaObj, const bool& zweiteBox) {
    ZeigeAlleObjekteAuf(*this, areaObj, zweiteBox);
}

void CQTamerixSpielFeld::ZeigeAlleObjekteAuf(CQTamerixFeld& sicht, CQTamerixAreaObj* areaObj,
                                             const bool& zweiteBox) {
    CQTamerixAreaObj* reg = AreaObjOderAktuelles(areaObj);
    if (!reg) return;
    reg->LoescheMarken();
    const bool eigene = &sicht == this;
    const double bw = sicht.GibBildGroesse().X();
    const double bh = sicht.GibBildGroesse().Y();
    if (!(bw > 0.0) || !(bh > 0.0)) return;

    const double* box = zweiteBox ? reg->GibMarkBox() : reg->GibSichtBox();
    const double x0 = box[0];
    const double y0 = box[1];
    const double x1 = box[2];
    const double y1 = box[3];
    double cx = 0.0;
    double cy = 0.0;
    double sx = 0.0;
    double sy = 0.0;
    // Another view has no radar switch of its own.
    if (eigene && bRadar) {
        cx = (x0 + x1) / 2.0;
        cy = (y0 + y1) / 2.0;
        sx = x1 - x0;
        sy = y1 - y0;
    } else {
        // Without mass there is no centre of mass: the view would jump to
        // the field's 0/0.
        const double masse = reg->GibAreaMasse();
        if (!(masse > 0.0)) return;
        cx = reg->GibMomentX() / masse;
        cy = reg->GibMomentY() / masse;
        sx = 2.0 * std::max(std::fabs(cx - x0), std::fabs(x1 - cx));
        sy = 2.0 * std::max(std::fabs(cy - y0), std::fabs(y1 - cy));
    }

    const CQTamerixArea* area = reg->HolArea();
    const double c = area ? area->GibC() : 0.0;
    double rand = std::max({bh / 2.0, bw / 2.0, 2.0 * (c + kObjektRand)});
    if (zweiteBox) rand /= 2.0;
    const double fx = ptFeldUrsprung.X();
    const double fy = ptFeldUrsprung.Y();
    const double fw = ptFeldGroesse.X();
    const double fh = ptFeldGroesse.Y();
    double u = std::min(sx + rand, fw);
    double v = std::min(sy + rand, fh);
    const double seiten = bw / bh;
    if (u >= v)
        v = u / seiten;
    else
        u = v * seiten;

    // Inside the field: first off the left and top edges, then off the right
    // and bottom ones.
    if (cx - u / 2.0 < fx) cx += fx - (cx - u / 2.0);
    if (cy - v / 2.0 < fy) cy += fy - (cy - v / 2.0);
    if (cx + u / 2.0 > fx + fw) cx -= cx + u / 2.0 - (fx + fw);
    if (cy + v / 2.0 > fy + fh) cy -= cy + v / 2.0 - (fy + fh);

    if (eigene && bHatUbsFenster) {
        if (const CQTamerixFeld* ubs = HolUbsFeld()) {
            const double anteil = zweiteBox ? kUbsZusatz / 2.0 : kUbsZusatz;
            u += anteil * ubs->GibBildGroesse().X() * cy / bh;
            v += anteil * ubs->GibBildGroesse().Y() * cy / bh;
        }
    }
    if (!(u > 0.0) || !(v > 0.0)) return;
    if (!eigene) {
        // Its zoom sets its extent.
        sicht.SetzMitte(CQPunkt(cx, cy), false);
        sicht.SetzMassstab(std::min(bw / u, bh / v));
        return;
    }
    ptSichtGroesse.Setze(u, v);
    SetzMitte(CQPunkt(cx, cy), false);
    PasseMassstabAnSicht();
}

void CQTamerixSpielFeld::SetzFeldGroesse(const double& breite, const double& hoehe,
                                         const double& mitteX, const double& mitteY) {
    if (!(breite > 0.0) || !(hoehe > 0.0)) return;
    ptSichtGroesse.Setze(breite, hoehe);
    SetzMitte(CQPunkt(mitteX, mitteY), false);
    PasseMassstabAnSicht();
}

bool CQTamerixSpielFeld::ZentriereAufObjekt(CQMobile* objekt, const double& massstab,
                                            const bool& voraus) {
    if (!objekt) return true;
    CQPunkt p(objekt->GibPosition().X(), objekt->GibPosition().Y());
    const double s = objekt->GibGeschwindigkeit();
    const CQTamerixArea* area = objekt->HolArea();
    if (voraus && s > 0.0 && area) {
        const double phi = objekt->GibRichtung();
        const double c = area->GibC();
        // Speed-table entry 0.1 c.
        const double k = s > area->GibVg(6) ? 1.0 : 0.6;
        double cosPhi = std::cos(phi);
        double sinPhi = std::sin(phi);
        if (std::fabs(phi - kPi / 2.0) < kWinkelToleranz ||
            std::fabs(phi - 1.5 * kPi) < kWinkelToleranz)
            cosPhi = 0.0;
        if (std::fabs(phi) < kWinkelToleranz || std::fabs(phi - kPi) < kWinkelToleranz ||
            std::fabs(phi - 2.0 * kPi) < kWinkelToleranz)
            sinPhi = 0.0;
        p.Setze(p.X() + cosPhi * s * k * c, p.Y() + sinPhi * s * k * c);
    }
    if (massstab > 0.0) SetzMassstab(massstab);
    ptMitte.Setze(p.X(), p.Y());
    ptSichtEcke.Setze(p.X() - ptSichtGroesse.X() / 2.0, p.Y() - ptSichtGroesse.Y() / 2.0);
    SetzZoom();
    return true;
}

uint8_t CQTamerixSpielFeld::SpielZeitKopfFarbe(int32_t schlupf) {
    // Above 4 ms slack the frames keep time; from -4 ms they run late.
    if (!GibEdition().MitLastFarbeSpielZeit() || schlupf > 4) return 185;
    return schlupf > -4 ? 177 : 169;
}

void CQTamerixSpielFeld::SpielZeitSchritt(CQZeichnen* zeichnen) {
    if (!pWelt) return;
    // The world's counters are unsigned 32-bit; the limit is taken alike.
    const uint32_t g = pWelt->lSpielFrames;
    const auto limit = static_cast<uint32_t>(pWelt->lSpielZeit);
    const uint32_t rest = g < limit ? limit - g : 0u;
    if (limit != 0) pWelt->lSpielZeit2 = static_cast<int32_t>(rest);

    if (!zeichnen || !bZeigeSpielZeit || !bLaeuft || pWelt->bOhneTexte || !pWelt->pFenster)
        return;
    CQPunkt p(pWelt->pFenster->GibBreite() - kZeitRandX, pWelt->pFenster->GibHoehe() - kZeitRandY);
    const bool pixel = zeichnen->PixelFlag();
    const CQString anker("RU");
    char spalten[64];
    char zeile[128];

    if (limit != 0 && g < limit) {
        ZeitSpalten(spalten, sizeof spalten, rest);
        // The first test already holds whenever the second does; both stand
        // as the game has them.
        const uint8_t farbe = rest > limit / 2u    ? 255
                              : rest > limit / 8u  ? 253
                              : rest > limit / 32u || rest > limit / 128u ? 251
                                                                          : 249;
        sZeitRest.Format("%s", spalten);
        zeichnen->Text(pixel, kZeitEbene, kZeitLayer, kKennung, sZeitRest, anker, p, 9, farbe, 3);
        p.Setze(p.X(), p.Y() - kZeitZeile);
    }

    const uint32_t f = lFrameZahl;
    ZeitSpalten(spalten, sizeof spalten, f);
    if (f == g)
        std::snprintf(zeile, sizeof zeile, "%u#%s", f, spalten);
    else
        std::snprintf(zeile, sizeof zeile, "(%u)::%u#%s", g, f, spalten);
    sZeitFrames.Format("%s", zeile);
    zeichnen->Text(pixel, kZeitEbene, kZeitLayer, kKennung, sZeitFrames, anker, p, 127, 1, 3);
    p.Setze(p.X(), p.Y() - kZeitZeile);

    static const CQString kKopfSchluessel("00049");
    static const CQString kKopfVorgabe(kKopfText);
    pWelt->HolText(kKopfSchluessel, kKopfVorgabe, sZeitKopf);
    const CQString* kopfZeile = &sZeitKopf;
    if (!pWelt->bSpielGestartet) {
        const std::string_view text = sZeitKopf.GibText();
        const std::string_view spaltenTeil =
            text.size() > kKopfSpalten ? text.substr(kKopfSpalten) : std::string_view();
        sZeitMitName.Format("(%s):%.*s", pWelt->sSpielerName.CStr(),
                            static_cast<int>(spaltenTeil.size()), spaltenTeil.data());
        kopfZeile = &sZeitMitName;
    }
    zeichnen->Text(pixel, kZeitEbene, kZeitLayer, kKennung, *kopfZeile, anker, p, 9,
                   SpielZeitKopfFarbe(lLastStufe), 3);
}
