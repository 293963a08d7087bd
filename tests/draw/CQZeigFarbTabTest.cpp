#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "draw/CQFarbTab.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZeigFarbTab.h"
#include "draw/CQZnObjekt.h"
#include "tests/common/FallName.h"
#include "tests/common/FensterTest.h"
#include "tests/common/PixelMenge.h"

namespace {

class TestWelt : public CQWeltZeichnen {
public:
    CQSfmlWindow* GibFenster() const override { return fenster; }
    CQZeichnen* GibZeichnen() const override { return zeichnen; }
    CQSfmlWindow* fenster = nullptr;
    CQZeichnen* zeichnen = nullptr;
};

struct Zelle {
    double x = 0.0;
    double y = 0.0;
    uint8_t rand = 0;
    uint8_t fuellung = 0;
    double radius = 0.0;
};
struct Beschriftung {
    std::string text;
    uint8_t farbe = 0;
};

// The viewer on a headless 1280 x 1024 window with a kept-mode scene
// manager: every cell stays in plane 20, layer 0 as a hexagon object
// followed by its label object, in request order.
class ZeigFarbTabTest : public ::testing::Test {
protected:
    void SetUp() override {
        fenster = KopflosesFenster(1280, 1024);
        zeichnen = std::make_unique<CQZeichnen>(fenster.get(), false);
        welt.fenster = fenster.get();
        welt.zeichnen = zeichnen.get();
        fenster->FrameZahl = 1;  // between two table steps
    }

    void Lies() {
        zellen.clear();
        texte.clear();
        const CQZnLayer* layer = zeichnen->FindeEbene(20)->FindeLayer(0, false);
        ASSERT_NE(layer, nullptr);
        for (const CQZnObjekt* o : layer->Objekte) {
            if (o->Art == CQZnObjekt::ArtSechsEck) {
                ASSERT_NE(o->Punkt1, nullptr);
                zellen.push_back(Zelle{o->Punkt1->x, o->Punkt1->y, o->Farbe, o->FuellFarbe, o->Zahl1});
            } else {
                ASSERT_EQ(o->Art, CQZnObjekt::ArtPixelText);
                ASSERT_NE(o->Text, nullptr);
                texte.push_back(Beschriftung{o->Text->GibText(), o->Farbe});
            }
        }
    }

    std::unique_ptr<CQSfmlWindow> fenster;
    std::unique_ptr<CQZeichnen> zeichnen;
    TestWelt welt;
    CQZeigFarbTab zeiger{&welt};
    std::vector<Zelle> zellen;
    std::vector<Beschriftung> texte;
};

constexpr int kPalettenZellen = 256;
constexpr int kTabellenZellen = 32;
constexpr double kD = 52.0;  // cell distance at 1280 x 1024

// Ring of a cell around the centre (640, 512): its offset taken apart into
// whole steps a straight up and b towards 30 degrees above the right-hand
// horizontal; the ring is the fewest neighbour steps that reach it.
int Ring(const Zelle& z) {
    const double s = (z.x - 640.0) / (kD * std::sqrt(3.0) / 2.0);
    const double q = (-(z.y - 512.0) - 0.5 * s * kD) / kD;
    const long a = std::lround(q);
    const long b = std::lround(s);
    EXPECT_NEAR(q, a, 1e-6);
    EXPECT_NEAR(s, b, 1e-6);
    return static_cast<int>((a >= 0) == (b >= 0) ? std::labs(a) + std::labs(b)
                                                 : std::max(std::labs(a), std::labs(b)));
}

// Ring i holds the entries after 3 i (i - 1) up to 3 i (i + 1).
int ErwarteterRing(int e) {
    int i = 0;
    while (e > 3 * i * (i + 1))
        ++i;
    return i;
}

TEST_F(ZeigFarbTabTest, WabenUmEintragNull) {
    EXPECT_EQ(zeiger.Zeichne(), 26);
    Lies();
    ASSERT_EQ(zellen.size(), static_cast<size_t>(kPalettenZellen + kTabellenZellen));
    ASSERT_EQ(texte.size(), zellen.size());
    // Each hexagon and each label counted once.
    EXPECT_EQ(zeichnen->GibZeichenZahl(), 2u * zellen.size());

    EXPECT_DOUBLE_EQ(zellen[0].x, 640.0);
    EXPECT_DOUBLE_EQ(zellen[0].y, 512.0);
    EXPECT_DOUBLE_EQ(zellen[1].x, 640.0);
    EXPECT_DOUBLE_EQ(zellen[1].y, 460.0);  // ring 1 starts straight up
    EXPECT_DOUBLE_EQ(zellen[217].y, 44.0);  // and so does ring 9

    std::set<std::pair<long, long>> orte;
    int ring9 = 0;
    for (int e = 0; e < kPalettenZellen; ++e) {
        const Zelle& z = zellen[e];
        EXPECT_EQ(z.fuellung, e);
        EXPECT_EQ(z.rand, 10);
        EXPECT_EQ(z.radius, 26.0);
        orte.insert({std::lround(z.x * 100), std::lround(z.y * 100)});
        if (e > 246)
            continue;
        const int ring = Ring(z);
        EXPECT_EQ(ring, ErwarteterRing(e)) << e;
        if (ring == 9)
            ++ring9;
    }
    EXPECT_EQ(ring9, 30);
    EXPECT_EQ(orte.size(), static_cast<size_t>(kPalettenZellen));  // no cell on another

    // Ring 9 leaves steps 3 to 6 of a side out: 220 is step 7 of the first side.
    EXPECT_NEAR(zellen[220].x, 955.233, 1e-3);
    EXPECT_NEAR(zellen[220].y, 226.0, 1e-9);
}

TEST_F(ZeigFarbTabTest, GrauesDreieck) {
    zeiger.Zeichne();
    Lies();
    struct Ort {
        int eintrag;
        double x;
        double y;
    };
    for (const Ort o : {Ort{247, 1101.033, 486}, Ort{248, 1101.033, 538}, Ort{249, 1146.067, 460},
                        Ort{250, 1146.067, 512}, Ort{251, 1146.067, 564}, Ort{252, 1191.1, 434},
                        Ort{253, 1191.1, 486}, Ort{254, 1191.1, 538}, Ort{255, 1191.1, 590}}) {
        EXPECT_NEAR(zellen[o.eintrag].x, o.x, 1e-3) << o.eintrag;
        EXPECT_NEAR(zellen[o.eintrag].y, o.y, 1e-9) << o.eintrag;
    }
}

TEST_F(ZeigFarbTabTest, TabellenZellenMitNamen) {
    zeiger.Zeichne();
    Lies();
    struct Ort {
        const char* name;
        double x;
        double y;
    };
    // l = 65, first row at 512 - 4.5 l.
    const std::vector<Ort> schalen = {
        {"9", 65, 219.5},  {"A", 139.75, 219.5}, {"8", 65, 284.5}, {"7", 65, 349.5},
        {"6", 65, 414.5},  {"5", 65, 479.5},     {"4", 65, 544.5}, {"P", 139.75, 512},
        {"3", 65, 609.5},  {"2", 65, 674.5},     {"1", 65, 739.5}, {"0", 65, 804.5},
        {"G", 139.75, 804.5}};
    const CQFarbTab& tab = *fenster->FarbTab;
    const uint8_t neun = tab.Schale9->Eintraege[0].Index;
    for (size_t i = 0; i < schalen.size(); ++i) {
        const Zelle& z = zellen[kPalettenZellen + i];
        EXPECT_DOUBLE_EQ(z.x, schalen[i].x) << schalen[i].name;
        EXPECT_DOUBLE_EQ(z.y, schalen[i].y) << schalen[i].name;
        EXPECT_EQ(z.rand, 255);
        EXPECT_EQ(texte[kPalettenZellen + i].text,
                  std::string(schalen[i].name) + ":" + std::to_string(z.fuellung));
    }
    EXPECT_EQ(zellen[kPalettenZellen].fuellung, neun);

    // Gradients: two rows along the top, one along the bottom, white alone.
    const size_t erster = kPalettenZellen + schalen.size();
    for (int n = 0; n < 6; ++n) {
        EXPECT_DOUBLE_EQ(zellen[erster + n].x, 65.0 + 65 * n);
        EXPECT_DOUBLE_EQ(zellen[erster + n].y, 65.0);
        EXPECT_DOUBLE_EQ(zellen[erster + 6 + n].x, 1215.0 - 65 * n);
        EXPECT_DOUBLE_EQ(zellen[erster + 6 + n].y, 65.0);
        EXPECT_DOUBLE_EQ(zellen[erster + 12 + n].x, 65.0 + 65 * n);
        EXPECT_DOUBLE_EQ(zellen[erster + 12 + n].y, 959.0);
    }
    EXPECT_DOUBLE_EQ(zellen[erster + 18].x, 1215.0);
    EXPECT_DOUBLE_EQ(zellen[erster + 18].y, 959.0);
    EXPECT_EQ(texte[erster].text, std::to_string(zellen[erster].fuellung));
    EXPECT_EQ(zellen[erster + 18].fuellung, tab.Weiss->Eintraege[0].Index);
}

TEST_F(ZeigFarbTabTest, FehlendeTabelleLaesstLuecke) {
    CQFarbTab& tab = *fenster->FarbTab;
    CQFarbTab0GelbBlau* gelbBlau = tab.GelbBlau;
    tab.GelbBlau = nullptr;
    zeiger.Zeichne();
    tab.GelbBlau = gelbBlau;
    Lies();
    ASSERT_EQ(zellen.size(), static_cast<size_t>(kPalettenZellen + kTabellenZellen - 1));
    const size_t erster = kPalettenZellen + 13;
    EXPECT_DOUBLE_EQ(zellen[erster].x, 65.0);
    EXPECT_DOUBLE_EQ(zellen[erster + 1].x, 195.0);  // the others keep their places
}

TEST_F(ZeigFarbTabTest, BeschriftungHellOderDunkel) {
    zeiger.Zeichne();
    Lies();
    const std::set<int> hell = {4, 222, 223, 224, 252, 253, 254, 255};
    for (size_t i = 0; i < zellen.size(); ++i) {
        const int f = zellen[i].fuellung;
        EXPECT_EQ(texte[i].farbe, hell.count(f) ? 247 : 255) << i << ": " << f;
    }
    EXPECT_EQ(texte[0].text, "0");
    EXPECT_EQ(texte[222].text, "222");
}

// --- the table cycle ---

struct ZyklusFall {
    int32_t aktuell;
    int32_t gewaehlt;
    uint32_t frame;
    int32_t gezeigt;  // entry number
    int32_t aktuellDanach;
    int32_t gewaehltDanach;
};
class Zyklus : public ::testing::TestWithParam<ZyklusFall> {
protected:
    void SetUp() override {
        for (int i = 0; i < tabelle.Anzahl; ++i)
            tabelle.Eintraege[i].Index = static_cast<uint8_t>(100 + i);
    }
    CQFarbTab0Rot tabelle;  // 9 entries
};

TEST_P(Zyklus, Schritt) {
    const ZyklusFall f = GetParam();
    tabelle.Aktuell = f.aktuell;
    tabelle.Gewaehlt = f.gewaehlt;
    EXPECT_EQ(CQZeigFarbTab::ZyklusEintrag(tabelle, f.frame, 25), 100 + f.gezeigt);
    EXPECT_EQ(tabelle.Aktuell, f.aktuellDanach);
    EXPECT_EQ(tabelle.Gewaehlt, f.gewaehltDanach);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Zyklus,
    ::testing::Values(ZyklusFall{3, 1, 24, 1, 3, 1},   // between steps: the chosen one
                      ZyklusFall{3, 1, 26, 1, 3, 1},
                      ZyklusFall{3, 1, 50, 3, 4, 3},   // step
                      ZyklusFall{8, 5, 0, 8, 0, 8},    // last entry, then wrap
                      ZyklusFall{9, 9, 7, 8, 9, 9},    // left at Anzahl: the last entry
                      ZyklusFall{9, 9, 25, 8, 0, 9},
                      ZyklusFall{-4, -4, 3, 0, -4, -4}),
    [](const auto& i) { return FallName(i.param.aktuell, i.param.gewaehlt, i.param.frame); });

TEST_F(Zyklus, EinSchrittJeSekunde) {
    tabelle.FarbeBeiProzent(0.0, false);  // k = Anzahl
    EXPECT_EQ(CQZeigFarbTab::ZyklusEintrag(tabelle, 3, 25), 108);
    std::vector<uint32_t> wechsel;
    uint8_t vorher = CQZeigFarbTab::ZyklusEintrag(tabelle, 1, 25);
    for (uint32_t frame = 2; frame <= 300; ++frame) {
        const uint8_t jetzt = CQZeigFarbTab::ZyklusEintrag(tabelle, frame, 25);
        if (jetzt != vorher)
            wechsel.push_back(frame);
        vorher = jetzt;
    }
    // At frame 25 the wrapped cycle shows the last entry again; from 50 on
    // one new entry every 25 frames, back to the first after the last.
    const std::vector<uint32_t> soll = {50, 75, 100, 125, 150, 175, 200, 225, 250, 275, 300};
    EXPECT_EQ(wechsel, soll);
    EXPECT_EQ(vorher, 101);  // frame 300: entry 10 mod 9
}

TEST_F(ZeigFarbTabTest, TabellenSchreitenNurAufDemTakt) {
    const CQFarbTab& tab = *fenster->FarbTab;
    fenster->FrameZahl = 51;
    zeiger.Zeichne();
    for (int n = 0; n < CQFarbTab::AnzahlTabellen; ++n)
        EXPECT_EQ(tab.GibTabelle(n)->Aktuell, 0) << n;
    zeichnen->RuckSetzen();
    fenster->FrameZahl = 50;
    zeiger.Zeichne();
    for (int n = 0; n < CQFarbTab::AnzahlTabellen; ++n)
        EXPECT_EQ(tab.GibTabelle(n)->Aktuell, 1) << n;
}

// --- what is missing ---

TEST_F(ZeigFarbTabTest, OhneWeltFensterOderZeichner) {
    CQZeigFarbTab ohneWelt(nullptr);
    EXPECT_EQ(ohneWelt.Zeichne(), 0);

    welt.fenster = nullptr;
    EXPECT_EQ(zeiger.Zeichne(), 0);

    welt.fenster = fenster.get();
    welt.zeichnen = nullptr;
    EXPECT_EQ(zeiger.Zeichne(), 26);
    const auto klein = KopflosesFenster(37, 1000);
    welt.fenster = klein.get();
    EXPECT_EQ(zeiger.Zeichne(), 0);

    // A manager without a window has no planes to draw into.
    CQZeichnen leer(nullptr, true);
    welt.fenster = fenster.get();
    welt.zeichnen = &leer;
    EXPECT_EQ(zeiger.Zeichne(), 26);
    EXPECT_EQ(leer.GibZeichenZahl(), 0u);
    EXPECT_EQ(zeichnen->GibZeichenZahl(), 0u);
}

// --- on a real window ---

class ZeigFarbTabFenster : public FensterTest {
protected:
    void SetUp() override {
        // ctest starts the test inside the build folder, whose top holds
        // CMakeCache.txt: the picture goes there, and nowhere else.
        std::error_code fehler;
        for (auto pfad = std::filesystem::current_path(fehler); !pfad.empty();
             pfad = pfad.parent_path()) {
            if (std::filesystem::exists(pfad / "CMakeCache.txt", fehler)) {
                bauOrdner = pfad;
                break;
            }
            if (pfad == pfad.root_path())
                break;
        }
        FensterTest::SetUp();
    }
    void TearDown() override {
        zeichnen.reset();
        fenster.reset();
        FensterTest::TearDown();
    }
    void Oeffne(int32_t breite, int32_t hoehe) {
        ASSERT_TRUE(LegeSchriftenAn());
        fenster = std::make_unique<CQSfmlWindow>(&Fenster(), "None", breite, hoehe, 0);
        fenster->Fokus = true;
        ASSERT_EQ(fenster->GibBreite(), breite);
        ASSERT_EQ(fenster->GibHoehe(), hoehe);
        zeichnen = std::make_unique<CQZeichnen>(fenster.get(), true);
        ASSERT_TRUE(zeichnen->IstDirekt());
        welt.fenster = fenster.get();
        welt.zeichnen = zeichnen.get();
    }
    // The frame just shown.
    sf::Image Bild() { return Bildschirmfoto(*fenster->RenderFenster); }
    sf::Color Farbe(uint8_t eintrag) const { return fenster->GibPalette()[eintrag].Farbe; }

    std::filesystem::path bauOrdner;  // empty: no picture is kept
    std::unique_ptr<CQSfmlWindow> fenster;
    std::unique_ptr<CQZeichnen> zeichnen;
    TestWelt welt;
};

TEST_F(ZeigFarbTabFenster, ZeigtPaletteUndTabellen) {
    Oeffne(1280, 1024);
    CQZeigFarbTab zeiger(&welt);
    EXPECT_EQ(zeiger.Zeichne(), 26);
    EXPECT_TRUE(zeichnen->ZeichneFrame());
    const sf::Image bild = Bild();
    if (!bauOrdner.empty()) {
        EXPECT_TRUE(bild.saveToFile((bauOrdner / "farbtabellen.png").string()));
    }

    // Inside the cells, above their labels.
    EXPECT_EQ(bild.getPixel(640, 497), Farbe(0));     // entry 0, the centre
    EXPECT_EQ(bild.getPixel(640, 393), Farbe(7));     // ring 2, straight up
    EXPECT_EQ(bild.getPixel(640, 29), Farbe(217));    // ring 9, straight up
    EXPECT_EQ(bild.getPixel(1101, 471), Farbe(247));  // first grey
    EXPECT_EQ(bild.getPixel(1191, 575), Farbe(255));  // last grey
    EXPECT_EQ(bild.getPixel(1215, 944), Farbe(fenster->FarbTab->Weiss->Eintraege[0].Index));
    // Between the cells the window's clear colour shows.
    EXPECT_EQ(bild.getPixel(5, 5), sf::Color(0, 0, 0));
}

TEST_F(ZeigFarbTabFenster, EbenenInZeichenFolge) {
    Oeffne(200, 150);
    const CQPunkt a(20.0, 20.0);
    const CQPunkt b(60.0, 60.0);
    const CQPunkt c(120.0, 20.0);
    const CQPunkt d(160.0, 60.0);
    // The upper plane is requested first, so request order cannot decide.
    ASSERT_TRUE(zeichnen->RechtEck(20, 0, 0, a, b, 30, 30, 0, 0, 0));
    ASSERT_TRUE(zeichnen->RechtEck(10, 0, 0, a, b, 60, 60, 0, 0, 0));
    ASSERT_TRUE(zeichnen->RechtEck(500, 0, 0, c, d, 90, 90, 0, 0, 0));
    ASSERT_TRUE(zeichnen->RechtEck(700, 0, 0, c, d, 120, 120, 0, 0, 0));
    EXPECT_TRUE(zeichnen->ZeichneFrame());
    const sf::Image bild = Bild();
    ASSERT_NE(Farbe(30), Farbe(60));
    ASSERT_NE(Farbe(90), Farbe(120));
    EXPECT_EQ(bild.getPixel(40, 40), Farbe(30));
    EXPECT_EQ(bild.getPixel(140, 40), Farbe(90));
}

}  // namespace
