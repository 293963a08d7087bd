#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <cstdint>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQUbsFenster.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/SpeicherStream.h"
#include "tests/common/ZeichenAuftraege.h"

namespace {

CQPunkt P(double x, double y) {
    return CQPunkt(x, y);
}

// A headless window in kept mode with an area on it at zoom 1: the head-up
// display and the edges stay in the scene manager's layers. The world is
// past its first frames unless a test says otherwise.
class AreaZeichnen : public FeldWeltTest {
protected:
    void Baue(int32_t breite, int32_t hoehe, const CQPunkt& feld) {
        ASSERT_TRUE(BaueWelt(breite, hoehe, 1.0, feld));
        z = welt->GibZeichnen();
        ASSERT_NE(z, nullptr);
        ASSERT_FALSE(z->IstDirekt());
        welt->lFrameZahl = 100;
        z->RuckSetzen();
    }
    // The view centre without keeping the view inside the field.
    void SichtAuf(double x, double y) {
        area->SetzFreieSicht(true);
        area->SetzMitte(P(x, y), false);
    }
    std::vector<int32_t> KreisRadien() const {
        std::vector<int32_t> r;
        for (const ZeichenAuftrag& a : ArtAuftraege(*z, CQZnObjekt::ArtKreis, 10)) r.push_back(a.objekt->Radius);
        return r;
    }
    // The edge lines proper: colour 255, solid.
    std::vector<ZeichenAuftrag> KantenLinien() const {
        std::vector<ZeichenAuftrag> k;
        for (const ZeichenAuftrag& a : ArtAuftraege(*z, CQZnObjekt::ArtLinie, 10, 106))
            if (a.objekt->Farbe == 255) k.push_back(a);
        return k;
    }
    CQZeichnen* z = nullptr;
};

struct KreisFall {
    const char* name;
    int32_t breite;
    int32_t hoehe;
    std::vector<int32_t> radien;
};
class Massstabskreise : public AreaZeichnen, public ::testing::WithParamInterface<KreisFall> {};

}  // namespace

// Zoom 1: the circles of 50 to 400 units are tried for a view 800 high; one
// is drawn only while narrower than the view, and a view of 200 or less
// gets none.
TEST_P(Massstabskreise, VonDerSichtHoehe) {
    const KreisFall& f = GetParam();
    Baue(f.breite, f.hoehe, P(4000, 4000));
    ASSERT_DOUBLE_EQ(area->GibMassstab(), 1.0);
    area->ZeichneInfo(z, false);
    EXPECT_EQ(KreisRadien(), f.radien);
    // The crosshair, its ticks and labels on the layers of colour 0.
    const auto linien = ArtAuftraege(*z, CQZnObjekt::ArtLinie, 10, 103);
    EXPECT_EQ(linien.size(), 2 + f.radien.size());
    const auto texte = TextAuftraege(*z, 10, 105);
    ASSERT_EQ(texte.size(), f.radien.size());
    if (!texte.empty()) {
        EXPECT_EQ(texte.front().Text(), "16.7%");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sichten, Massstabskreise,
    ::testing::Values(KreisFall{"Hoch800Breit600", 600, 800, {50, 100, 200, 400}},
                      KreisFall{"Hoch800Breit400", 400, 800, {50, 100, 200}},
                      KreisFall{"Hoch200", 800, 200, {}}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(AreaZeichnen, OhneFadenKreuzNurDieKreuzFarbeZaehlt) {
    Baue(600, 800, P(4000, 4000));
    area->SetzFadenKreuzText(false);
    area->SetzFadenKreuzFarbe(9);  // unknown: as colour 0
    area->ZeichneInfo(z, false);
    EXPECT_EQ(KreisRadien().size(), 4u);
    EXPECT_TRUE(TextAuftraege(*z, 10).empty());
    EXPECT_EQ(ArtAuftraege(*z, CQZnObjekt::ArtLinie, 10, 103).size(), 2u);

    z->RuckSetzen();
    area->SetzFadenKreuz(false);
    area->ZeichneInfo(z, false);
    EXPECT_TRUE(ArtAuftraege(*z, CQZnObjekt::ArtLinie, 10).empty());
    EXPECT_TRUE(KreisRadien().empty());
}

// The switched-off physics in the world's first 75 frames: each line put in
// front of the drawing system's name, the text moved up by 14 per line.
TEST_F(AreaZeichnen, PhysikAusInDenErstenFrames) {
    Baue(800, 600, P(4000, 3000));
    area->HolAreaObj()->SetzRegen(1);
    area->SetzSRT(false);
    area->SetzGravitation(false);
    welt->lFrameZahl = 74;
    area->ZeichneInfo(z, false);
    const auto texte = TextAuftraege(*z, 20);
    ASSERT_EQ(texte.size(), 1u);
    const std::string system = welt->GibFenster()->GibZeichenSystem().GibText();
    EXPECT_EQ(texte[0].Text(), "Gravitation= AUS\nSRT= AUS\n" + system);
    EXPECT_EQ(texte[0].objekt->Farbe, 103);
    // The overview window is active: the block stands above it.
    ASSERT_TRUE(area->IstUbsFensterAktiv());
    const CQPunkt ecke = area->HolUbsFenster()->GibBildUrsprung();
    EXPECT_DOUBLE_EQ(texte[0].objekt->Punkt1->X(), ecke.X() + 8.0);
    // Anchored at its top: the kept position is one line lower. The last
    // line stands a line above the start point, clear of the message log's
    // newest line.
    uint8_t groesse = 0;
    int32_t hoehe = 0;
    int32_t vorschub = 0;
    CQZnLayer::TextMass(9, groesse, hoehe, vorschub);
    EXPECT_DOUBLE_EQ(texte[0].objekt->Punkt1->Y(), ecke.Y() - 21.0 - 3.0 * 14.0 + hoehe);

    // Without regeneration and matter all four lines; at the message log
    // without the overview window.
    z->RuckSetzen();
    area->HolAreaObj()->SetzRegen(0);
    area->SetzMaterie(false);
    area->HolUbsFenster()->SetzAktiv(false);
    area->ZeichneInfo(z, false);
    const auto vier = TextAuftraege(*z, 20);
    ASSERT_EQ(vier.size(), 1u);
    EXPECT_EQ(vier[0].Text(), "Regen= AUS\nMaterie= AUS\nGravitation= AUS\nSRT= AUS\n" + system);
    EXPECT_DOUBLE_EQ(vier[0].objekt->Punkt1->X(), welt->ptInfo.X());
    EXPECT_DOUBLE_EQ(vier[0].objekt->Punkt1->Y(), welt->ptInfo.Y() - 5.0 * 14.0 + hoehe);

    // From frame 75 on, or with the head-up texts off, nothing.
    for (auto [frame, ohneTexte] : {std::pair{75u, false}, std::pair{10u, true}}) {
        z->RuckSetzen();
        welt->lFrameZahl = frame;
        welt->bOhneTexte = ohneTexte;
        area->ZeichneInfo(z, false);
        EXPECT_TRUE(TextAuftraege(*z, 20).empty()) << frame;
    }
}

struct KantenFall {
    const char* name;
    int32_t randArt;
    double ecke;  // view corner x; the field's left edge is at 0
    bool gezeichnet;
};
class LinkeKante : public AreaZeichnen, public ::testing::WithParamInterface<KantenFall> {};

// Border mode 3 draws an edge up to a pixel outside the view; the others
// only one at least half a pixel inside it.
TEST_P(LinkeKante, ImBildOderKnappDaneben) {
    const KantenFall& f = GetParam();
    Baue(800, 600, P(4000, 3000));
    area->SetzRandArt(f.randArt);
    SichtAuf(f.ecke + 400.0, 1500.0);
    ASSERT_DOUBLE_EQ(area->GibSichtEcke().X(), f.ecke);
    area->Zeichne(z, false);
    const auto kanten = KantenLinien();
    ASSERT_EQ(kanten.size(), f.gezeichnet ? 1u : 0u);
    if (!f.gezeichnet) return;
    const CQZnObjekt& kante = *kanten[0].objekt;
    EXPECT_DOUBLE_EQ(kante.Punkt1->X(), -f.ecke);
    EXPECT_DOUBLE_EQ(kante.Punkt1->Y(), 0.0);
    // The far end one pixel back from the screen's bottom edge.
    EXPECT_DOUBLE_EQ(kante.Punkt2->Y(), 599.0);
    // The second line two pixels further out, in mode 3 one pixel inside.
    const auto zweite = ArtAuftraege(*z, CQZnObjekt::ArtLinie, 10, 106);
    ASSERT_EQ(zweite.size(), 2u);
    const double versatz = zweite[1].objekt->Punkt1->X() - kante.Punkt1->X();
    EXPECT_DOUBLE_EQ(versatz, f.randArt == 3 ? 1.0 : -2.0);
}

INSTANTIATE_TEST_SUITE_P(
    Grenzen, LinkeKante,
    ::testing::Values(KantenFall{"Modus3HalbDraussen", 3, 0.5, true},
                      KantenFall{"Modus3DreiViertelDraussen", 3, 0.75, true},
                      KantenFall{"Modus3EinPixelDraussen", 3, 1.0, false},
                      KantenFall{"Modus1HalbDraussen", 1, 0.5, false},
                      KantenFall{"Modus1Bundig", 1, 0.0, false},
                      KantenFall{"Modus1EinPixelDrinnen", 1, -1.0, true},
                      KantenFall{"Modus3EinPixelDrinnen", 3, -1.0, true}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(AreaZeichnen, BandAusserhalbDerKante) {
    Baue(800, 600, P(4000, 3000));
    // The field's left edge 100 pixels into the view: the band left of it is
    // filled from one pixel inside the screen to one before the edge.
    SichtAuf(300.0, 1500.0);
    area->Zeichne(z, false);
    const auto baender = ArtAuftraege(*z, CQZnObjekt::ArtRechtEck, 10);
    ASSERT_EQ(baender.size(), 1u);
    EXPECT_DOUBLE_EQ(baender[0].objekt->Punkt1->X(), 1.0);
    EXPECT_DOUBLE_EQ(baender[0].objekt->Punkt2->X(), 99.0);
    EXPECT_EQ(baender[0].objekt->Farbe, 249);

    // Two pixels of band are not filled.
    z->RuckSetzen();
    SichtAuf(398.0, 1500.0);
    area->Zeichne(z, false);
    EXPECT_EQ(KantenLinien().size(), 1u);
    EXPECT_TRUE(ArtAuftraege(*z, CQZnObjekt::ArtRechtEck, 10).empty());
}

TEST_F(AreaZeichnen, Modus5VerdoppeltMitKanteImBild) {
    Baue(800, 600, P(4000, 3000));
    area->SetzRandArt(5);
    area->Zeichne(z, false);
    EXPECT_DOUBLE_EQ(area->GibFeldGroesse().X(), 4000.0);

    SichtAuf(390.0, 1500.0);
    area->Zeichne(z, false);
    EXPECT_DOUBLE_EQ(area->GibFeldGroesse().X(), 8000.0);
    EXPECT_DOUBLE_EQ(area->GibFeldGroesse().Y(), 6000.0);
    // The overview window follows the field.
    EXPECT_DOUBLE_EQ(area->HolUbsFenster()->GibFeldGroesse().X(), 8000.0);
}

TEST_F(AreaZeichnen, GitterMitSiebterLinie) {
    // 49 cells of 800 / 49 > 15.9 pixels: 48 lines each way, every seventh
    // on layer 101.
    Baue(800, 600, P(4000, 3000));
    area->SetzQuadranten(true);
    area->Zeichne(z, false);
    EXPECT_EQ(ArtAuftraege(*z, CQZnObjekt::ArtLinie, 10, 101).size(), 2u * 6u);
    EXPECT_EQ(ArtAuftraege(*z, CQZnObjekt::ArtLinie, 10, 102).size(), 2u * 42u);

}

TEST_F(AreaZeichnen, GitterOhneFeineLinienAufSchmalemSchirm) {
    // 700 / 49 pixels a cell: only every seventh line.
    Baue(700, 600, P(4000, 3000));
    area->SetzQuadranten(true);
    area->Zeichne(z, false);
    EXPECT_EQ(ArtAuftraege(*z, CQZnObjekt::ArtLinie, 10, 101).size(), 2u * 6u);
    EXPECT_TRUE(ArtAuftraege(*z, CQZnObjekt::ArtLinie, 10, 102).empty());
}

TEST_F(AreaZeichnen, DarstellungsTypUndOhneSzene) {
    Baue(800, 600, P(4000, 3000));
    EXPECT_EQ(area->GibDarstellungsTyp(), 0);
    area->SetzDarstellungsTyp(3);
    EXPECT_EQ(area->GibDarstellungsTyp(), 3);
    // Without a scene manager nothing happens, not even the doubling.
    area->SetzRandArt(5);
    SichtAuf(390.0, 1500.0);
    area->ZeichneInfo(nullptr, true);
    area->Zeichne(nullptr, true);
    EXPECT_DOUBLE_EQ(area->GibFeldGroesse().X(), 4000.0);
    // While paused the selection tools name no tool.
    area->ZeichneInfo(z, true);
    EXPECT_TRUE(TextAuftraege(*z, 20, 0).empty());
}

namespace {

// A value of the area's record as a damaged save may hold it: the zoom, the
// minimum zoom after it, or the view extent's width.
enum class GeladenerWert { Massstab, MinMassstab, SichtBreite };
struct GeladenFall {
    const char* name;
    GeladenerWert wert;
    double gespeichert;
};
class GeladeneSicht : public AreaZeichnen, public ::testing::WithParamInterface<GeladenFall> {
protected:
    static constexpr double kZoom = 1.2345678901;
};

// Where the 8 bytes of wert lie in the record; npos unless exactly once.
std::size_t EinzigerOrt(const Bytes& b, double wert) {
    const Bytes muster = Real(wert);
    auto ort = std::search(b.begin(), b.end(), muster.begin(), muster.end());
    if (ort == b.end() || std::search(ort + 1, b.end(), muster.begin(), muster.end()) != b.end())
        return std::string::npos;
    return static_cast<std::size_t>(ort - b.begin());
}

}  // namespace

// Loading brings zoom, minimum zoom and view extent into what the setters
// give, and the loaded area draws its head-up display, its edges and its
// first frame step with bounded numbers.
TEST_P(GeladeneSicht, ImBereichDerSetzerUndZeichnet) {
    const GeladenFall& f = GetParam();
    Baue(800, 600, P(4000, 3000));
    area->SetzMassstab(kZoom);
    ASSERT_DOUBLE_EQ(area->GibMassstab(), kZoom);
    Bytes b = RecordVon(*area);
    std::size_t ort = EinzigerOrt(b, f.wert == GeladenerWert::SichtBreite ? 800.0 / kZoom : kZoom);
    ASSERT_NE(ort, std::string::npos);
    if (f.wert == GeladenerWert::MinMassstab) ort += 8;
    const Bytes neu = Real(f.gespeichert);
    std::copy(neu.begin(), neu.end(), b.begin() + static_cast<std::ptrdiff_t>(ort));

    auto* geladen = new CQTamerixArea;  // the world's list owns it once linked
    CQSpeicherIStream is(b);
    geladen->Laden(is);
    ASSERT_FALSE(is.Fail());
    const double zoom = geladen->GibMassstab();
    const double minZoom = geladen->GibMinMassstab();
    EXPECT_TRUE(std::isfinite(minZoom) && minZoom >= 0.0 && minZoom <= 20.0) << minZoom;
    // The fitting zoom is 0.2; a quarter of it is the setter's lower bound.
    EXPECT_TRUE(zoom >= 0.05 && zoom <= 20.0 && zoom >= minZoom) << zoom;
    const CQPunkt sicht = geladen->GibSichtGroesse();
    EXPECT_NEAR(sicht.X(), 800.0 / zoom, 1e-6 * 800.0 / zoom);
    EXPECT_NEAR(sicht.Y(), 600.0 / zoom, 1e-6 * 600.0 / zoom);

    ASSERT_NE(welt->pSpielFelder, nullptr);
    geladen->SetzWelt(welt.get());
    z->RuckSetzen();
    geladen->ZeichneInfo(z, false);
    geladen->Zeichne(z, false);
    geladen->FrameSchritt(false);
    const double breite = zoom * geladen->GibSichtGroesse().X();
    for (const ZeichenAuftrag& a : ArtAuftraege(*z, CQZnObjekt::ArtKreis, 10)) {
        EXPECT_GT(a.objekt->Radius, 25);
        EXPECT_LT(a.objekt->Radius, breite);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Werte, GeladeneSicht,
    ::testing::Values(GeladenFall{"MassstabNull", GeladenerWert::Massstab, 0.0},
                      GeladenFall{"MassstabWinzig", GeladenerWert::Massstab, 1e-318},
                      GeladenFall{"MassstabNegativ", GeladenerWert::Massstab, -3.0},
                      GeladenFall{"MassstabNaN", GeladenerWert::Massstab,
                                  std::numeric_limits<double>::quiet_NaN()},
                      GeladenFall{"MassstabUnendlich", GeladenerWert::Massstab,
                                  std::numeric_limits<double>::infinity()},
                      GeladenFall{"MassstabRiesig", GeladenerWert::Massstab, 1e300},
                      GeladenFall{"MinMassstabNaN", GeladenerWert::MinMassstab,
                                  std::numeric_limits<double>::quiet_NaN()},
                      GeladenFall{"MinMassstabUnendlich", GeladenerWert::MinMassstab,
                                  std::numeric_limits<double>::infinity()},
                      GeladenFall{"SichtNull", GeladenerWert::SichtBreite, 0.0},
                      GeladenFall{"SichtWinzig", GeladenerWert::SichtBreite, 1e-318},
                      GeladenFall{"SichtNaN", GeladenerWert::SichtBreite,
                                  std::numeric_limits<double>::quiet_NaN()},
                      GeladenFall{"SichtRiesig", GeladenerWert::SichtBreite, 1e300}),
    [](const auto& i) { return std::string(i.param.name); });

// What the game writes is kept bit for bit.
TEST_F(AreaZeichnen, GeschriebeneSichtBleibtBeimLaden) {
    Baue(800, 600, P(4000, 3000));
    area->SetzMassstab(1.7);
    const Bytes b = RecordVon(*area);
    CQTamerixArea geladen;
    CQSpeicherIStream is(b);
    geladen.Laden(is);
    EXPECT_EQ(RecordVon(geladen), b);
}

namespace {

// The overlay's own bounds, for numbers no load lets through: a zoom of
// 1e-318 on a view of 1e300 units.
class RoheSicht : public CQTamerixArea {
public:
    using CQTamerixArea::CQTamerixArea;
    void SetzRoh(double zoom, double sicht) {
        dMassstab = zoom;
        ptSichtGroesse.Setze(sicht, sicht);
    }
};

}  // namespace

TEST_F(AreaZeichnen, KreiseBleibenBeiWinzigemMassstabBegrenzt) {
    Baue(800, 600, P(4000, 3000));
    RoheSicht roh(welt.get(), true, 1.0, kUrsprung, P(4000, 3000), kUrsprung, P(800, 600), CQString());
    for (auto [zoom, sicht] : {std::pair{1e-318, 1e300}, std::pair{1e-318, 1e-318}, std::pair{1e300, 1e300},
                               std::pair{5e-324, std::numeric_limits<double>::infinity()}}) {
        SCOPED_TRACE(zoom);
        z->RuckSetzen();
        roh.SetzRoh(zoom, sicht);
        roh.ZeichneInfo(z, false);
        EXPECT_LE(ArtAuftraege(*z, CQZnObjekt::ArtKreis, 10).size(), 62u);
    }
}
