/*
 * Builds, stores and draws the buoy. Construction sets the kind and the lifetime, derives text
 * size and metrics from the kind, and then enters the buoy in the area's registry; the text lines
 * are set afterwards. A saved buoy takes another path: the default constructor enters it nowhere
 * and Laden fills it. Drawing branches on the kind to the push display, the bubble or both, and
 * the bubble's box is computed from the line count, the longest line and the metrics, so these
 * three have to agree before a frame is drawn.
 */
#include "bodies/CQAreaBoj.h"

#include <algorithm>
#include <cmath>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"
#include "base/Geometrie.h"
#include "base/Konstanten.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeichnen.h"
#include "physics/CQMark.h"

namespace {

constexpr int32_t kEbene = 900;
constexpr int32_t kLayer = 1000;
constexpr int32_t kAlterLayer = 1001;  // buoys older than the newest
constexpr int32_t kLetzteFrames = 18;  // the last frames show other colours
constexpr double kStossMin = 16.0;     // shortest push line, pixels
constexpr int32_t kZahlBlaseDauer = 75;  // frames

// Layout metrics for one text size, in pixels before the area's scale is applied.
struct SchriftMass {
    uint8_t groesse;
    int32_t rand, breite, hoehe, zusatz;
};
// The first row doubles as the fallback for unknown sizes, so size 9 has to stay in front.
constexpr SchriftMass kMasse[] = {{9, 7, 8, 14, 9}, {13, 9, 11, 18, 13}, {25, 28, 32, 25, 25}, {40, 40, 40, 40, 40}};

uint8_t SchriftNachArt(int32_t art) {
    switch (art) {
    case CQAreaBoj::ArtKreisBlase:
    case CQAreaBoj::ArtBlase13: return 13;
    case CQAreaBoj::ArtBlase25: return 25;
    case CQAreaBoj::ArtBlase40: return 40;
    default: return 9;
    }
}

// The circle kind is tested on its own because the push kind 100002 lies between it and the other
// bubbles.
bool IstBlasenArt(int32_t art) {
    return art == CQAreaBoj::ArtKreisBlase || (art >= CQAreaBoj::ArtBlase && art <= CQAreaBoj::ArtBlase40);
}

CQPunkt Versetzt(const CQPunkt& p, double dx, double dy) { return CQPunkt(p.X() + dx, p.Y() + dy); }

}  // namespace

CQAreaBoj::CQAreaBoj() {
    Init(nullptr, ArtBoj, CQString("BOJE"), 1.0, kEbene, kLayer, 1);
    Ruecksetzen();
}

// RichteArtEin comes last because it reads the kind and the lifetime set just before it, and
// because it hands the buoy to the registry.
CQAreaBoj::CQAreaBoj(CQTamerixArea* area, const CQPunkt& position, int32_t art, int32_t dauer) {
    Init(area, ArtBoj, CQString("BOJE"), 1.0, kEbene, kLayer, 1);
    Ruecksetzen();
    SetzeName(CQString("BOJE"));
    StoppeBewegung();
    SetzePositionUndBild(position);
    SetzeLebensDauer(dauer);
    lAnfangsDauer = dauer;
    SetzeTypus(art);
    bEingetragen = RichteArtEin();
}

void CQAreaBoj::Ruecksetzen() {
    KlassenName = "CQAreaBoj";
    SetzeLebensDauer(0);
    SetzeSchriftMasse();
}

bool CQAreaBoj::RichteArtEin() {
    CQTamerixAreaObj* reg = pArea ? pArea->HolAreaObj() : nullptr;
    // This runs before the buoy enters itself, so the newcomer keeps layer 1000 while the earlier
    // ones move to 1001.
    if (reg)
        for (CQAreaBoj* b : reg->GibBojListe()) b->SetzeLayer(kAlterLayer);
    const int32_t art = GibTypus();
    bSchrift = SchriftNachArt(art);
    if (IstBlasenArt(art)) {
        SetzeTypName(CQString("BOJ_SPRECHBLASE"));
        // A duration of 0 becomes 600 frames in both fields; a negative one passes through and
        // stays endless.
        if (GibLebensDauer() == 0) {
            SetzeLebensDauer(kStandardDauer);
            lAnfangsDauer = kStandardDauer;
        }
        lZeilenZahl = 0;
        for (CQString& z : aZeilen) z.Empty();
        SetzeSchriftMasse();
    } else if (art == ArtStoss) {
        SetzeTypName(CQString("BOJ_STOSS"));
        if (GibLebensDauer() == 0) {
            SetzeLebensDauer(kStandardDauer);
            lAnfangsDauer = kStandardDauer;
        }
        dWertA = dWinkelA = dWertB = dWinkelB = 0.0;
        lStossZahl = 0;
    }
    return TrageBojEin();
}

void CQAreaBoj::SetzeSchriftMasse() {
    const SchriftMass* m = std::find_if(std::begin(kMasse), std::end(kMasse),
                                        [this](const SchriftMass& s) { return s.groesse == bSchrift; });
    if (m == std::end(kMasse)) m = &kMasse[0];
    bSchrift = m->groesse;
    lRand = m->rand;
    lZeichenBreite = m->breite;
    lZeilenHoehe = m->hoehe;
    lZusatzHoehe = m->zusatz;
}

// The constructor has already tried to list the buoy, so an inactive one must first be taken out
// by id. It is deleted here when the registry reports that it removed nothing.
CQAreaBoj* CQAreaBoj::ZahlBlase(CQTamerixArea* area, const CQPunkt& ort, int32_t zahl) {
    CQTamerixAreaObj* reg = area ? area->HolAreaObj() : nullptr;
    // The registry owns the buoy; without one it would have no owner.
    if (!reg) return nullptr;
    auto* boje = new CQAreaBoj(area, ort, ArtBlase, kZahlBlaseDauer);
    if (!boje->IstAktiv()) {
        if (!reg->EntferneBoje(boje->GibId())) delete boje;
        return nullptr;
    }
    CQString zeile;
    // The blanks count as characters and widen the bubble: 42 gives four characters, at size 9 a
    // box of 4 * 8 + 2 * 7 = 46 pixels.
    zeile.Format(" %d ", zahl);
    boje->SetzeZeile(0, zeile);
    return boje;
}

bool CQAreaBoj::TrageBojEin() {
    return pArea && pArea->HolAreaObj() && pArea->HolAreaObj()->TrageBojEin(this);
}

void CQAreaBoj::SetzeZeile(int32_t i, const CQString& text) {
    if (i < 0 || i >= ZeilenGrenze) return;
    aZeilen[i] = text;
    if (lZeilenZahl < i + 1) lZeilenZahl = i + 1;
}

const CQString& CQAreaBoj::GibZeile(int32_t i) const {
    // Static, so that the returned reference stays valid after the call.
    static const CQString leer;
    return i < 0 || i >= ZeilenGrenze ? leer : aZeilen[i];
}

// A buoy never moves: its record follows the body base's, and the moving
// body's part keeps its defaults.
template <class S, class F>
void CQAreaBoj::Felder(S& s, F&& f) {
    // Saving and loading both run through this list, so its order is the record's layout; moving a
    // field makes existing saves unreadable.
    f(s.lAnfangsDauer);
    for (auto* w : {&s.dWertA, &s.dWinkelA, &s.dWertC, &s.dWinkelC, &s.dWertB, &s.dWinkelB, &s.dWertD, &s.dWinkelD})
        f(*w);
    f(s.lStossZahl);
    f(s.lReserve);
    // The reader needs the field itself to write into, while the writer can take a clamped value:
    // a count of 30 is stored as 25.
    if constexpr (IstLeser<F>)
        f(s.lZeilenZahl);
    else
        f(std::clamp(s.lZeilenZahl, 0, ZeilenGrenze));
    f(s.aZeilen);
    f(s.bSchrift);
    for (auto* w : {&s.lRand, &s.lZeichenBreite, &s.lZeilenHoehe, &s.lZusatzHoehe}) f(*w);
}

void CQAreaBoj::Speichern(CQBinOStream& os) const {
    CQMobGeo::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQAreaBoj::Laden(CQBinIStream& is) {
    CQMobGeo::Laden(is);
    Felder(*this, FeldLeser{is});
    // The count bounds the loops over aZeilen when drawing, so a loaded value beyond 25 would read
    // past the array.
    lZeilenZahl = std::clamp(lZeilenZahl, 0, ZeilenGrenze);
    // The box arithmetic trusts only metrics of a known size.
    SetzeSchriftMasse();
    ptAnker = CQPunkt();
}

bool CQAreaBoj::Schritt(bool pause) {
    const uint8_t p = pause ? 1 : 0;
    const uint8_t drehen = 1;
    return Aktualisiere(&p, &drehen);
}

bool CQAreaBoj::Zeichne(bool) {
    const int32_t art = GibTypus();
    if (art == ArtStoss) {
        const CQTamerixAreaObj* reg = pArea ? pArea->HolAreaObj() : nullptr;
        const CQMarks* marks = reg ? reg->HolMarks() : nullptr;
        if (marks && marks->IstTextAnzeige()) {
            ZeichneStoss();
            if (lZeilenZahl > 0) ZeichneSprechblase();
        }
        return true;
    }
    if (IstBlasenArt(art)) return ZeichneSprechblase();
    return false;
}

bool CQAreaBoj::ZeichneStoss() {
    CQZeichnen* z = HolZeichnen();
    if (!z || !pArea) return true;
    const CQPunkt p = pArea->FeldZuBildKopie(ptAnker);
    const double phi = dWinkel;
    const int32_t ebene = GibEbene(), layer = GibLayer(), id = static_cast<int32_t>(lId);
    // Two crossed lines of 16 pixels, each starting 8 pixels from the anchor and running back
    // through it, turned by the buoy's own angle.
    for (double w : {phi, phi + kPi / 2.0}) {
        const CQPunkt a = PolarVerschoben(p, w, 8.0);
        z->Linie(ebene, layer, id, a, PolarVerschoben(a, w + kPi, 16.0), 1, 2, 127);
    }
    const double groesster = std::max({dWertA, dWertB, dWertC, dWertD});
    // Scales the largest value to the length GibC gives. With a length of 100 and values 50 and 5
    // the factor is 2, so the lines are 100 and, raised from 10, 16 pixels long. Without a
    // positive value all four are 16.
    const double s = groesster > 0.0 ? pArea->GibC() / groesster : 0.0;
    const bool maus = IstMausUeber();
    struct Strahl {
        double wert, winkel;
        uint8_t farbe, stil;
    };
    const Strahl strahlen[] = {{dWertA, dWinkelA + kPi, static_cast<uint8_t>(maus ? 255 : 185), 1},
                               {dWertB, dWinkelB, static_cast<uint8_t>(maus ? 255 : 185), 0},
                               {dWertC, dWinkelC + kPi, static_cast<uint8_t>(maus ? 193 : 209), 1},
                               {dWertD, dWinkelD, static_cast<uint8_t>(maus ? 177 : 209), 0}};
    for (const Strahl& st : strahlen) {
        const double laenge = groesster > 0.0 ? std::max(st.wert * s, kStossMin) : kStossMin;
        z->Linie(ebene, layer, id, p, PolarVerschoben(p, st.winkel, laenge), st.farbe, st.farbe, st.stil);
    }
    return true;
}

bool CQAreaBoj::ZeichneSprechblase() {
    const int32_t n = lZeilenZahl;
    CQZeichnen* z = HolZeichnen();
    if (n <= 0 || !z || !pArea) return true;
    // Later conditions overwrite earlier ones: window scheme, endless life, last frames, and
    // finally the mouse, which sets all three colours.
    uint8_t rahmen = 193, schrift = 253, fuellung = 57;
    const CQSfmlWindow* fenster = z->GibFenster();
    if (fenster && fenster->Schema == 1) rahmen = 252, schrift = 217, fuellung = 249;
    const int32_t leben = GibLebensDauer();
    if (leben < 0) rahmen = 253, schrift = 255;
    if (leben >= 0 && leben <= kLetzteFrames) rahmen = 251, schrift = 249;
    if (IstMausUeber()) rahmen = 49, schrift = 222, fuellung = 209;

    // The halvings are integer divisions: a margin of 7 gives a = 3 and m = 1. Scales above 1
    // enlarge all five and cut them to whole pixels; smaller scales leave them unchanged, so the
    // bubble does not shrink.
    double p = lRand, a = lRand / 2, m = std::min(lRand / 2 / 2, 8), w = lZeichenBreite, h = lZeilenHoehe;
    const double massstab = pArea->GibMassstab();
    if (massstab > 1.0)
        for (double* v : {&p, &a, &m, &w, &h}) *v = std::trunc(*v * massstab);
    int32_t laengste = 0;
    for (int32_t i = 0; i < n; ++i) laengste = std::max(laengste, aZeilen[i].GetLength());
    const double breite = laengste * w + 2.0 * p;
    const double hoehe = 2.0 * p + (n - 1) * h + lZusatzHoehe + a;
    const double schwanz = std::max(4.0 * h, 120.0);

    // Screen y grows downward, so the box stands above the buoy's point. At size 9 with one line
    // of five characters and S at (100, 300), the box is 54 by 26: D is (89, 180), F is (143,
    // 154), and the tail's tip A is (100, 297).
    const CQPunkt& S = ptBild;
    const CQPunkt A(S.X(), S.Y() - a);
    const CQPunkt B(S.X() + a, S.Y() - schwanz);
    const CQPunkt C(B.X() + 2.0 * a, B.Y());
    const CQPunkt D(B.X() - 2.0 * p, B.Y());
    const CQPunkt E(D.X() + breite, D.Y());
    const CQPunkt F(E.X(), E.Y() - hoehe);
    const CQPunkt G(D.X(), D.Y() - hoehe);
    const int32_t ebene = GibEbene(), layer = GibLayer(), id = static_cast<int32_t>(lId);
    CQPunkt o;
    if (GibTypus() == ArtKreisBlase) {
        // The text starts half a tail lower than in a box. The circle's point is shifted by half
        // the longest line's width, which puts it at the middle of that line.
        o = CQPunkt(std::round(G.X() + p), std::round(G.Y() + 1.25 * p + schwanz / 2.0));
        const double r = laengste * w;
        z->Kreis(z->PixelFlag(), ebene, layer, id, Versetzt(o, r / 2.0, (r - w) / 2.0), r, fuellung,
                 z->IstDirekt() ? 3 : fuellung, 127);
    } else {
        z->Pixel(ebene, layer, id, 11, A, rahmen);
        const CQPunkt spitze[] = {A, Versetzt(B, 0, a), Versetzt(B, -a, 0)};
        // Runs from the tip up the tail's right side and around the box back to B, cutting the
        // corners. The stretch between B and C stays open where the tail joins.
        const CQPunkt umriss[] = {A,
                                  Versetzt(C, 0, a),
                                  Versetzt(C, m, 0),
                                  Versetzt(E, -m, 0),
                                  Versetzt(E, 0, -a),
                                  Versetzt(F, 0, a),
                                  Versetzt(F, -a, 0),
                                  Versetzt(G, a, 0),
                                  Versetzt(G, 0, a),
                                  Versetzt(D, 0, -a),
                                  Versetzt(D, a, 0),
                                  Versetzt(B, -a, 0)};
        for (std::size_t i = 1; i < std::size(spitze); ++i)
            z->Linie(ebene, layer, id, spitze[i - 1], spitze[i], rahmen, 2, 127);
        for (std::size_t i = 1; i < std::size(umriss); ++i)
            z->Linie(ebene, layer, id, umriss[i - 1], umriss[i], rahmen, 2, 127);
        z->RechtEck(ebene, layer, id, D, F, fuellung, fuellung, 0, 0, 127);
        o = CQPunkt(std::round(G.X() + p), std::round(G.Y() + 1.25 * p));
    }
    static const CQString kLO("LO");
    // The text is drawn after the fill, one line height apart from o downward.
    for (int32_t i = 0; i < n; ++i)
        z->Text(z->PixelFlag(), ebene, layer, id, aZeilen[i], kLO, Versetzt(o, 0, i * h), bSchrift, schrift, 3);
    return true;
}
