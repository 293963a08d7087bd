/*
 * Checks how the drawing front end sorts requests into planes and layers and turns them into
 * window frames, in direct mode and in kept mode. Direct mode gathers requests in a collection per
 * layer, and a frame draws and empties these when the changed flag is set. Kept mode holds objects
 * in the layers until a frame paints them through the painter's own collection and deletes them.
 * Counters on the drawer, its planes and its layers steer this, so the helpers here raise them by
 * hand. Construction already shows one frame, so frame counts start at 1.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "draw/CQDrawSfmlDrawCollection.h"
#include "draw/CQMalenSfml.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQSpriteVrw.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "draw/SpriteBilder.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/FensterTest.h"
#include "tests/common/PixelMenge.h"

namespace {

// A headless window in a fresh working folder (no textures there, so direct
// mode has no sprite manager unless a test writes the pixel sheet).
class ZeichnenTest : public DatenOrdnerTest {
protected:
    // The base call comes first because it prepares the working folder. The sprite switch is a
    // global, so its old value is saved and it is forced to 1; otherwise a test that turns it off
    // would influence the ones after it.
    void SetUp() override {
        DatenOrdnerTest::SetUp();
        schalterVorher = SpriteBilderAn;
        SpriteBilderAn = 1;
        fenster = KopflosesFenster(200, 150);
    }
    // Tears down in reverse order: the drawer holds a raw pointer to the window, so it has to go
    // before the window does.
    void TearDown() override {
        zeichnen.reset();
        fenster.reset();
        SpriteBilderAn = schalterVorher;
        DatenOrdnerTest::TearDown();
    }

    // Replaces an earlier drawer but keeps the window, so FrameZahl goes on counting. Layer, plane
    // and sprite pointers taken from the earlier drawer dangle after this call.
    CQZeichnen& Baue(bool direkt) {
        zeichnen = std::make_unique<CQZeichnen>(fenster.get(), direkt);
        return *zeichnen;
    }
    // Both lookups fall back instead of failing: an unknown plane gives plane 20, an unknown layer
    // the last one of its plane. A mistyped id in a test therefore lands silently in another
    // layer.
    CQZnLayer* Layer(int32_t ebene, int32_t layer) {
        return zeichnen->FindeEbene(ebene)->ZielLayer(layer);
    }
    // A retained single pixel (point symbol 1) in the layer's colour 1, as a
    // layer operation keeps it; counted in the plane only when gezaehlt.
    void Behalte(int32_t ebene, int32_t layer, int32_t x, int32_t y, bool gezaehlt = true) {
        // Ownership passes to the layer's list; the frame or RuckSetzen deletes the object, so a
        // test must not do so.
        CQZnObjekt* objekt = new CQZnObjekt();
        // The reset has to precede the assignments below, or it could overwrite them.
        objekt->Ruecksetzen(zeichnen->GibPalette());
        objekt->Art = CQZnObjekt::ArtPixel;
        objekt->Name = "Pixel";
        objekt->SymbolArt = 1;
        // A placeholder, not a palette index: 1 stands for the layer's Farbe1, so in layer 1002 it
        // becomes palette entry 248.
        objekt->Farbe = 1;
        objekt->MitPixeln = true;
        objekt->Punkt1 = new CQPunkt(x, y);
        CQZnLayer* ziel = Layer(ebene, layer);
        ziel->Objekte.push_back(objekt);
        // Pushing into the list directly bypasses the request methods, so the layer's counter is
        // raised here. ZaehleAuftrag then takes care of the plane's counter and the total.
        ++ziel->Anzahl;
        if (gezaehlt) zeichnen->ZaehleAuftrag(zeichnen->FindeEbene(ebene));
    }
    // A direct-mode request by hand: one line in the layer's collection.
    void Linie(int32_t ebene, int32_t layer, bool gezaehlt = true) {
        CQZnLayer* ziel = Layer(ebene, layer);
        // A failed ASSERT leaves just this helper, not the calling test, and the counters then
        // stay as they were.
        ASSERT_TRUE(ziel->GibSammlung()->Linie(sf::Color::White, 0, CQPkt(1, 1), CQPkt(9, 9)));
        ++ziel->Anzahl;
        if (gezaehlt) zeichnen->ZaehleAuftrag(zeichnen->FindeEbene(ebene));
    }
    // Reads the Sammlung member instead of calling GibSammlung, which would create a missing
    // collection and so change what is being measured. The result counts end points: one line
    // gives 2, and a missing collection or line buffer gives 0.
    static size_t Linien(const CQZnLayer* layer) {
        return layer->Sammlung && layer->Sammlung->GibLines() ? layer->Sammlung->GibLines()->Anzahl()
                                                              : 0;
    }
    // Where the painter put its last point symbol.
    PixelOrt LetztesSymbol() const {
        // Serves as proof of painting where the collection is emptied within the same frame. The
        // position survives from frame to frame, so an unchanged value means that no further
        // symbol was painted.
        return {zeichnen->GibMaler()->iAktX, zeichnen->GibMaler()->iAktY};
    }
    size_t AlleObjekte() const {
        size_t n = 0;
        for (const CQZnEbene* e : zeichnen->GibEbenen())
            for (const CQZnLayer* l : e->Layers) n += l->Objekte.size();
        return n;
    }

    // Declared before the drawer on purpose: members are destroyed in reverse order, so the drawer
    // goes first even without TearDown.
    std::unique_ptr<CQSfmlWindow> fenster;
    std::unique_ptr<CQZeichnen> zeichnen;
    uint8_t schalterVorher = 1;
};

}  // namespace

// ---- Planes and layers ----

TEST(ZnLayer, WerteAusDerLayerTabelle) {
    struct Fall {
        int32_t nr;
        int32_t erwartetNr;
        const char* name;
        uint8_t farbe1, farbe2, stil;
    };
    // The two colours are palette indexes. In the name with the umlaut, the hex escape ends by
    // itself because the following r is not a hex digit; a letter from a to f there would be
    // swallowed by it.
    const Fall faelle[] = {
        {0, 0, "Standard", 255, 3, 0},
        {101, 101, "SpielFeldRand1", 227, 3, 3},
        {106, 106, "FadenKreuz-3-", 127, 3, 2},
        {1005, 1005, "SCHROTT", 0, 193, 0},
        {1301, 1301, "", 217, 217, 0},
        {2109, 2109, "AREAMOBIL_A4INFO", 197, 112, 0},
        {3120, 3120, "TWTANKERKW", 78, 64, 0},
        {4002, 4002, "Gelber Teufel", 220, 3, 0},
        {5004, 5004, "Atmosph\xE4renGlut", 221, 3, 0},
        {20001, 20001, "PeilMessung", 185, 3, 3},
        // Unknown ids become layer 0.
        {55, 0, "Standard", 255, 3, 0},
        {-1, 0, "Standard", 255, 3, 0},
    };
    for (const Fall& f : faelle) {
        // Plane 700 is passed for each row, though most of these layers belong elsewhere: the
        // layer stores the plane number as given and checks just its own id.
        CQZnLayer layer(700, f.nr, nullptr);
        EXPECT_EQ(layer.Nr, f.erwartetNr) << f.nr;
        EXPECT_EQ(layer.Name.GibText(), f.name) << f.nr;
        EXPECT_EQ(layer.Farbe1, f.farbe1) << f.nr;
        EXPECT_EQ(layer.Farbe2, f.farbe2) << f.nr;
        EXPECT_EQ(layer.Stil, f.stil) << f.nr;
        EXPECT_EQ(layer.TextGroesse, 9) << f.nr;
        EXPECT_EQ(layer.EbenenNr, 700) << f.nr;
        EXPECT_EQ(layer.Anzahl, 0u);
        EXPECT_EQ(layer.Sammlung, nullptr);
        // Without a painter there is no mode and so no collection.
        EXPECT_EQ(layer.GibSammlung(), nullptr);
    }
}

TEST(ZnEbene, UnbekannteIdWirdVorderGrundUndLayerNurEinmal) {
    CQZnEbene unbekannt(55);
    EXPECT_EQ(unbekannt.Nr, 20);
    EXPECT_EQ(unbekannt.Name.GibText(), "VorderGrund");
    EXPECT_TRUE(unbekannt.Layers.empty());
    // The fallback to the last layer needs at least one layer, so even with it switched on an
    // empty plane yields null.
    EXPECT_EQ(unbekannt.FindeLayer(0, true), nullptr);

    CQZnEbene ebene(500);
    EXPECT_EQ(ebene.Name.GibText(), "Mbl's");
    ebene.NeuerLayer(0, nullptr);
    ebene.NeuerLayer(3000, nullptr);
    // The repeated 0 is ignored, which leaves the layers 0 and 3000 in the order of their first
    // creation.
    ebene.NeuerLayer(0, nullptr);
    ASSERT_EQ(ebene.Layers.size(), 2u);
    EXPECT_EQ(ebene.Layers[1]->EbenenNr, 500);
    // Take-last rule.
    EXPECT_EQ(ebene.FindeLayer(0, false), ebene.Layers[0]);
    EXPECT_EQ(ebene.FindeLayer(999, false), nullptr);
    // With the fallback on, the unknown 999 gives the layer created last, here 3000.
    EXPECT_EQ(ebene.FindeLayer(999, true), ebene.Layers[1]);
}

TEST_F(ZeichnenTest, EbenenUndLayerInZeichenReihenfolge) {
    struct Ebene {
        int32_t nr;
        const char* name;
        std::vector<int32_t> layers;
    };
    // The order is the painting order, back to front, and it does not follow the numbers: 700
    // comes before 600. The last id of each list also matters because unknown layer ids of that
    // plane end up there.
    const std::vector<Ebene> erwartet = {
        {10, "HinterGrund", {0, 101, 102, 103, 104, 105, 106, 108, 10001}},
        {100, "SpielHinterGrund", {0, 1002, 3150, 1003, 1101, 1201, 1301}},
        {200, "GravFeld", {0, 109, 110}},
        {700, "EnergieKugeln", {0, 5000, 5001, 5002, 5003, 5004, 5005, 5006, 5007, 5008}},
        {600, "KampfKugeln", {0, 4001, 4002, 4003}},
        {500, "Mbl's", {0, 2000, 2100, 2101, 2102, 2103, 2104, 2105, 2106, 2107, 2108, 2109,
                        3110, 3130, 3120, 3140, 3150, 3160, 2200, 2300, 2400, 2500, 2600,
                        2800, 2700, 6000, 2900, 2950, 3000}},
        {400, "Grv's", {0, 1005, 1003, 1101, 1201, 1301, 1004, 1102, 1202, 1302, 3000}},
        {300, "Messung", {0, 20001}},
        {900, "SpielVorderGrund", {0, 1001, 1000, 1003, 1101, 1201, 1301, 6000, 107}},
        {20, "VorderGrund", {0, 10002, 108, 10001, 107}},
    };
    for (bool direkt : {true, false}) {
        Baue(direkt);
        const auto& ebenen = zeichnen->GibEbenen();
        ASSERT_EQ(ebenen.size(), erwartet.size());
        for (size_t i = 0; i < erwartet.size(); ++i) {
            EXPECT_EQ(ebenen[i]->Nr, erwartet[i].nr);
            EXPECT_EQ(ebenen[i]->Name.GibText(), erwartet[i].name);
            std::vector<int32_t> ids;
            for (const CQZnLayer* l : ebenen[i]->Layers) {
                ids.push_back(l->Nr);
                EXPECT_EQ(l->EbenenNr, erwartet[i].nr);
                EXPECT_EQ(l->Maler, zeichnen->GibMaler());
            }
            EXPECT_EQ(ids, erwartet[i].layers) << erwartet[i].nr;
        }
    }
}

TEST_F(ZeichnenTest, UnbekannteEbeneUndLayerLandenAmEnde) {
    struct Fall {
        int32_t ebene, layer;
        int32_t zielEbene, zielLayer;
    };
    // The pair 300/3000 shows that the search stays within one plane: layer 3000 exists in planes
    // 500 and 400 but not in 300, so the request goes to that plane's last layer, 20001.
    const Fall faelle[] = {
        {55, 0, 20, 0},     {-1, 107, 20, 107}, {500, 999, 500, 3000},
        {10, 999, 10, 10001}, {700, 5004, 700, 5004}, {300, 3000, 300, 20001},
    };
    Baue(true);
    for (const Fall& f : faelle) {
        CQZnEbene* ebene = zeichnen->FindeEbene(f.ebene);
        ASSERT_NE(ebene, nullptr);
        EXPECT_EQ(ebene->Nr, f.zielEbene) << f.ebene;
        CQZnLayer* layer = ebene->ZielLayer(f.layer);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->Nr, f.zielLayer) << f.ebene << "/" << f.layer;
    }
    // The same layer id in several planes is a layer of its own in each.
    EXPECT_NE(Layer(100, 1003), Layer(400, 1003));
    EXPECT_EQ(Layer(400, 1003)->EbenenNr, 400);
}

// ---- Construction ----

TEST_F(ZeichnenTest, OhneFensterLeerUndAllesWahr) {
    for (bool direkt : {true, false}) {
        // Without a window the requested mode is dropped: IstDirekt is false and PixelFlag true
        // for both values of direkt.
        CQZeichnen leer(nullptr, direkt);
        EXPECT_TRUE(leer.GibEbenen().empty());
        EXPECT_EQ(leer.FindeEbene(20), nullptr);
        EXPECT_EQ(leer.GibMaler(), nullptr);
        EXPECT_EQ(leer.GibSprites(), nullptr);
        EXPECT_EQ(leer.GibPalette(), nullptr);
        EXPECT_FALSE(leer.IstDirekt());
        EXPECT_TRUE(leer.PixelFlag());
        // A null plane has to be accepted here, since FindeEbene returns null on a drawer without
        // planes.
        leer.ZaehleAuftrag(nullptr);
        EXPECT_TRUE(leer.ZeichneFrame());
        EXPECT_TRUE(leer.ZeichneAlles());
        EXPECT_TRUE(leer.RuckSetzen());
        EXPECT_EQ(leer.GibZeichenZahl(), 0u);
    }
}

TEST_F(ZeichnenTest, NachDemBauEinFrameGezeigtUndBilderAus) {
    for (bool direkt : {true, false}) {
        // A new window for each mode, as FrameZahl belongs to the window and would otherwise start
        // the second round at 1 instead of 0.
        fenster = KopflosesFenster(200, 150);
        // Both flags are set beforehand so that finding them false later proves the constructor
        // cleared them.
        fenster->HintergrundZeigen = true;
        fenster->VordergrundZeigen = true;
        Baue(direkt);
        EXPECT_EQ(fenster->FrameZahl, 1u) << direkt;
        EXPECT_EQ(zeichnen->GibZeichenZahl(), 0u);
        EXPECT_FALSE(zeichnen->IstGeaendert());
        EXPECT_FALSE(fenster->HintergrundZeigen);
        EXPECT_FALSE(fenster->VordergrundZeigen);
        EXPECT_EQ(zeichnen->IstDirekt(), direkt);
        EXPECT_EQ(zeichnen->PixelFlag(), !direkt);
        EXPECT_EQ(zeichnen->GibPalette(), fenster->GibPalette());
        EXPECT_EQ(zeichnen->GibMaler()->GibFenster(), fenster.get());
        // Only kept mode gives the painter a collection, only direct mode the layers.
        EXPECT_EQ(zeichnen->GibMaler()->GibEigeneSammlung() != nullptr, !direkt);
        CQZnLayer* layer = Layer(500, 2000);
        // The collection is created on first demand, so this check must come before the
        // GibSammlung call below. The second call then has to return the same one.
        EXPECT_EQ(layer->Sammlung, nullptr);
        CQDrawSfmlDrawCollection* sammlung = layer->GibSammlung();
        EXPECT_EQ(sammlung != nullptr, direkt);
        EXPECT_EQ(layer->GibSammlung(), sammlung);
        // The next round replaces the window, so the drawer pointing at it is released first.
        zeichnen.reset();
    }
}

// ---- Direct mode ----

TEST_F(ZeichnenTest, DirektFrameZeichnetUndLeertNurWennGeaendert) {
    Baue(true);
    Linie(500, 2000);
    Linie(20, 107);
    EXPECT_EQ(zeichnen->GibZeichenZahl(), 2u);
    EXPECT_EQ(zeichnen->FindeEbene(500)->Anzahl, 1u);
    EXPECT_TRUE(zeichnen->ZeichneFrame());
    // One frame from construction plus this one.
    EXPECT_EQ(fenster->FrameZahl, 2u);
    EXPECT_EQ(Linien(Layer(500, 2000)), 0u);
    EXPECT_EQ(Linien(Layer(20, 107)), 0u);
    EXPECT_EQ(zeichnen->GibZeichenZahl(), 0u);
    EXPECT_EQ(zeichnen->FindeEbene(500)->Anzahl, 0u);
    EXPECT_EQ(Layer(500, 2000)->Anzahl, 0u);
    // Only RuckSetzen clears the changed flag.
    EXPECT_TRUE(zeichnen->IstGeaendert());

    // After RuckSetzen a frame shows nothing of the layers; what was painted
    // stays in its collection until a frame is changed again.
    Linie(500, 2000);
    EXPECT_TRUE(zeichnen->RuckSetzen());
    EXPECT_FALSE(zeichnen->IstGeaendert());
    EXPECT_EQ(zeichnen->GibZeichenZahl(), 0u);
    EXPECT_EQ(zeichnen->FindeEbene(500)->Anzahl, 0u);
    EXPECT_EQ(Layer(500, 2000)->Anzahl, 0u);
    // RuckSetzen clears counters and flag but not the collection, so the two end points of the
    // line are still there.
    EXPECT_EQ(Linien(Layer(500, 2000)), 2u);
    EXPECT_TRUE(zeichnen->ZeichneFrame());
    EXPECT_EQ(fenster->FrameZahl, 3u);
    EXPECT_EQ(Linien(Layer(500, 2000)), 2u);
    // A request in another plane is enough: it sets the changed flag for the whole drawer, and the
    // next frame draws and empties the collections of plane 500 as well.
    Linie(10, 0);
    EXPECT_TRUE(zeichnen->ZeichneFrame());
    EXPECT_EQ(Linien(Layer(500, 2000)), 0u);
}

TEST_F(ZeichnenTest, DirektOhneZeichenSchalterKeinFrame) {
    Baue(true);
    // With drawing off, a direct frame still reports success and zeroes the total, but it shows
    // nothing and leaves the collections filled.
    fenster->Zeichnen = false;
    Linie(500, 2000);
    EXPECT_TRUE(zeichnen->ZeichneFrame());
    EXPECT_EQ(fenster->FrameZahl, 1u);
    EXPECT_EQ(zeichnen->GibZeichenZahl(), 0u);
    EXPECT_EQ(Linien(Layer(500, 2000)), 2u);
    fenster->Zeichnen = true;
    // No new request is made in between. The line is drawn and cleared now because the changed
    // flag outlived the suppressed frame.
    EXPECT_TRUE(zeichnen->ZeichneFrame());
    EXPECT_EQ(fenster->FrameZahl, 2u);
    EXPECT_EQ(Linien(Layer(500, 2000)), 0u);
}

TEST_F(ZeichnenTest, DirektBehaltenesObjektInDieSammlungSeinesLayersUndWeg) {
    Baue(true);
    // Layer 1002 of plane 100 has colour 248 for placeholder 1.
    Behalte(100, 1002, 30, 40, false);
    EXPECT_TRUE(zeichnen->ZeichneFrame());
    CQZnLayer* layer = Layer(100, 1002);
    EXPECT_TRUE(layer->Objekte.empty());
    ASSERT_NE(layer->Sammlung, nullptr);
    // Unchanged frame: the pixel waits in the collection like any direct request.
    const PixelMenge pixel(*layer->Sammlung);
    ASSERT_EQ(pixel.Anzahl(), 1u);
    EXPECT_TRUE(pixel.Enthaelt(30, 40));
    EXPECT_EQ(pixel.Farbe(30, 40), fenster->GibPalette()[248].Farbe);

    // Counted: painted, drawn and gone in the same frame.
    Behalte(20, 107, 50, 60);
    const uint32_t vorher = fenster->FrameZahl;
    EXPECT_TRUE(zeichnen->ZeichneFrame());
    EXPECT_EQ(fenster->FrameZahl, vorher + 1);
    EXPECT_EQ(AlleObjekte(), 0u);
    // The collection is already empty again by now, so the painter's last position is the evidence
    // that the pixel was painted.
    EXPECT_EQ(LetztesSymbol(), PixelOrt(50, 60));
    EXPECT_EQ(PixelMenge(*Layer(20, 107)->Sammlung).Anzahl(), 0u);
    // The pixel left over from the unchanged frame goes too, since a changed frame empties the
    // other layers' collections as well.
    EXPECT_EQ(PixelMenge(*layer->Sammlung).Anzahl(), 0u);
}

TEST_F(ZeichnenTest, DirektLebendesSpriteHaeltGeaendert) {
    // An unreadable sheet is enough for the sprite manager to exist.
    std::filesystem::create_directories("Texturen");
    // Three bytes are no valid picture, so the manager exists while the name Pixel1 stays without
    // a texture.
    SchreibeDatei("Texturen/$Pixel1$.png", {1, 2, 3});
    Baue(true);
    CQSprite* sprites = zeichnen->GibSprites();
    ASSERT_NE(sprites, nullptr);
    EXPECT_EQ(sprites->FindeTextur("Pixel1"), nullptr);

    sf::Texture textur;
    ASSERT_EQ(sprites->SetzeSprite(500, 3000, 7, "X", &textur, sf::Color::White, CQPunkt(5, 5),
                                   4.0, 1.0, 0.0),
              7u);
    // Clears the flag so that what follows starts from an unchanged state.
    zeichnen->RuckSetzen();
    const uint32_t vorher = fenster->FrameZahl;
    // Left uncounted so that the line cannot set the changed flag itself. If the flag is on after
    // the frame, the living sprite caused it.
    Linie(500, 3000, false);
    EXPECT_TRUE(zeichnen->ZeichneFrame());
    EXPECT_TRUE(zeichnen->IstGeaendert());
    EXPECT_EQ(fenster->FrameZahl, vorher + 1);
    EXPECT_EQ(Linien(Layer(500, 3000)), 0u);
    EXPECT_EQ(zeichnen->GibZeichenZahl(), 0u);

    // Counter check: once the sprites are gone and the flag is reset, a frame leaves it off.
    sprites->EntferneAlle();
    zeichnen->RuckSetzen();
    EXPECT_TRUE(zeichnen->ZeichneFrame());
    EXPECT_FALSE(zeichnen->IstGeaendert());
}

// ---- Kept mode ----

TEST_F(ZeichnenTest, BehaltenFrameMaltInReihenfolgeUndLeertAlles) {
    Baue(false);
    // The request for plane 20 is queued first on purpose. Its pixel is still painted last, which
    // shows that plane order decides and not the order of the requests.
    Behalte(20, 107, 50, 60);
    Behalte(10, 101, 11, 12);
    Behalte(10, 101, 13, 14);
    EXPECT_EQ(zeichnen->GibZeichenZahl(), 3u);
    EXPECT_TRUE(zeichnen->ZeichneFrame());
    // Plane 20 is drawn last.
    EXPECT_EQ(LetztesSymbol(), PixelOrt(50, 60));
    EXPECT_EQ(fenster->FrameZahl, 2u);
    EXPECT_EQ(AlleObjekte(), 0u);
    EXPECT_EQ(zeichnen->GibZeichenZahl(), 0u);
    // Unlike in direct mode, the flag is off after a kept frame without a call to RuckSetzen.
    EXPECT_FALSE(zeichnen->IstGeaendert());
    for (const CQZnEbene* e : zeichnen->GibEbenen()) {
        EXPECT_EQ(e->Anzahl, 0u);
        for (const CQZnLayer* l : e->Layers) EXPECT_EQ(l->Anzahl, 0u);
    }
    // The painter's collection was drawn and emptied.
    EXPECT_EQ(PixelMenge(*zeichnen->GibMaler()->GibEigeneSammlung()).Anzahl(), 0u);
}

TEST_F(ZeichnenTest, BehaltenUngezaehltesObjektUngemaltGeloescht) {
    Baue(false);
    Behalte(10, 101, 11, 12);
    Behalte(20, 107, 50, 60, false);
    EXPECT_TRUE(zeichnen->ZeichneFrame());
    // Plane 20 would be painted after plane 10, so a position still at (11, 12) means that its
    // uncounted object was skipped, though it was deleted.
    EXPECT_EQ(LetztesSymbol(), PixelOrt(11, 12));
    EXPECT_EQ(AlleObjekte(), 0u);
    EXPECT_EQ(zeichnen->GibZeichenZahl(), 0u);

    // Nothing counted at all: still deleted, and the count does not wrap.
    Behalte(20, 107, 70, 80, false);
    Behalte(20, 107, 71, 81, false);
    EXPECT_TRUE(zeichnen->ZeichneFrame());
    EXPECT_EQ(LetztesSymbol(), PixelOrt(11, 12));
    EXPECT_EQ(AlleObjekte(), 0u);
    EXPECT_EQ(zeichnen->GibZeichenZahl(), 0u);
}

TEST_F(ZeichnenTest, BehaltenRuckSetzenZaehltGeloeschteHerunter) {
    Baue(false);
    Behalte(500, 2000, 1, 1);
    Behalte(500, 2000, 2, 2);
    // Counts a third request that has no object behind it.
    zeichnen->ZaehleAuftrag(zeichnen->FindeEbene(500));
    // Three counted, two deleted: one remains.
    EXPECT_FALSE(zeichnen->RuckSetzen());
    EXPECT_EQ(zeichnen->GibZeichenZahl(), 1u);
    EXPECT_FALSE(zeichnen->IstGeaendert());
    EXPECT_EQ(AlleObjekte(), 0u);
    EXPECT_EQ(Layer(500, 2000)->Anzahl, 0u);

    // More objects than counts: the count stops at 0.
    Behalte(500, 2000, 1, 1, false);
    Behalte(500, 2000, 2, 2, false);
    EXPECT_TRUE(zeichnen->RuckSetzen());
    EXPECT_EQ(zeichnen->GibZeichenZahl(), 0u);
}

TEST_F(ZeichnenTest, BehaltenNachRuckSetzenMaltSpaetereEbene) {
    Baue(false);
    // A request in plane 10 cleared before its frame (pause, menu) must not
    // keep plane 10 counted and so hide the requests of later planes.
    Behalte(10, 101, 11, 12);
    // One request counted and one object deleted, so the total is 0 and the result true. The
    // plane's own counter has to drop as well, which the next check covers.
    EXPECT_TRUE(zeichnen->RuckSetzen());
    EXPECT_EQ(zeichnen->FindeEbene(10)->Anzahl, 0u);
    Behalte(20, 107, 50, 60);
    EXPECT_TRUE(zeichnen->ZeichneFrame());
    EXPECT_EQ(LetztesSymbol(), PixelOrt(50, 60));
}

TEST_F(ZeichnenTest, BehaltenOhneZeichenSchalterNichtsGemaltAberGeleert) {
    Baue(false);
    fenster->Zeichnen = false;
    Behalte(20, 107, 50, 60);
    // Kept mode reports false here, where direct mode reports true. The requests are also lost
    // rather than postponed: objects and counters are cleared although nothing was painted.
    EXPECT_FALSE(zeichnen->ZeichneFrame());
    // A new painter starts at (0, 0), so this value means no symbol was placed.
    EXPECT_EQ(LetztesSymbol(), PixelOrt(0, 0));
    EXPECT_EQ(AlleObjekte(), 0u);
    EXPECT_EQ(zeichnen->GibZeichenZahl(), 0u);
    for (const CQZnEbene* e : zeichnen->GibEbenen()) EXPECT_EQ(e->Anzahl, 0u);
}

// ---- Through the requests ----

TEST_F(ZeichnenTest, BehaltenAuftraegeEinFrameLang) {
    Baue(false);
    // Plane 55 is served by plane 20, layer 999 there by its last layer, 107.
    ASSERT_TRUE(zeichnen->Pixel(55, 999, 0, 1, CQPunkt(40, 30), 1));
    ASSERT_TRUE(zeichnen->Linie(10, 101, 0, CQPunkt(1, 1), CQPunkt(5, 5), 1, 2, 127));
    ASSERT_EQ(Layer(20, 107)->Objekte.size(), 1u);
    EXPECT_EQ(zeichnen->FindeEbene(20)->Anzahl, 1u);
    EXPECT_EQ(zeichnen->GibZeichenZahl(), 2u);
    EXPECT_TRUE(zeichnen->ZeichneFrame());
    // The pixel in plane 20 is painted after the line in plane 10, so its position is the one that
    // remains.
    EXPECT_EQ(LetztesSymbol(), PixelOrt(40, 30));
    EXPECT_EQ(AlleObjekte(), 0u);
    EXPECT_EQ(zeichnen->GibZeichenZahl(), 0u);
}

TEST_F(ZeichnenTest, DirektMitPixelFlagBehalteneLinieHaeuftSichNicht) {
    Baue(true);
    CQZnLayer* layer = Layer(10, 101);
    for (int frame = 0; frame < 3; ++frame) {
        // The first argument makes the layer keep an object even in direct mode. The layer method
        // does not count the request in the plane or the total, hence the separate ZaehleAuftrag
        // call.
        ASSERT_TRUE(layer->Linie(true, zeichnen->GibPalette(), 0, CQPunkt(2, 3), CQPunkt(6, 3), 1,
                                 2, 0));
        zeichnen->ZaehleAuftrag(zeichnen->FindeEbene(10));
        // Checked before each frame: if a frame left its object behind, the second round would
        // find 2.
        ASSERT_EQ(layer->Objekte.size(), 1u);
        EXPECT_TRUE(zeichnen->ZeichneFrame());
        EXPECT_TRUE(layer->Objekte.empty());
    }
    // Not counted: painted in the layer's colour 1 and left for the next frame.
    ASSERT_TRUE(layer->Linie(true, zeichnen->GibPalette(), 0, CQPunkt(2, 3), CQPunkt(6, 3), 1, 2, 0));
    // The last round left the changed flag on. It is cleared here so that the frame paints the
    // line into the collection without drawing and emptying it; the kept object itself survives
    // this call in direct mode.
    zeichnen->RuckSetzen();
    EXPECT_TRUE(zeichnen->ZeichneFrame());
    EXPECT_TRUE(layer->Objekte.empty());
    const PixelMenge pixel(*layer->Sammlung);
    // Both end points belong to the line, so x from 2 to 6 gives five pixels.
    EXPECT_EQ(pixel.Orte(), (PixelOrte{{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}));
    // Colour argument 1 is again the placeholder, which layer 101 resolves to palette entry 227.
    EXPECT_EQ(pixel.Farbe(4, 3), fenster->GibPalette()[227].Farbe);
}

// ---- Built-in pictures ----

TEST(ZeichnenBilder, TabelleStimmt) {
    const std::vector<CQSpriteBild>& bilder = CQZeichnen::GibSpriteBilder();
    // Has to be an ASSERT: the rows below index up to 102 and would read past the end of a shorter
    // table.
    ASSERT_EQ(bilder.size(), 103u);
    struct Zeile {
        size_t nr;  // 1-based, as registered
        const char* name;
        const char* datei;
    };
    // Several rows are picked because the file name cannot be derived from the registered name:
    // KPlanet2 loads _KPlanet2d_.jpg, for example, and entry 43 is a .png among .jpg files.
    const Zeile zeilen[] = {
        {1, "Pixel1", "$Pixel1$.png"},
        {2, "Pixel2", "$Pixel2$.png"},
        {8, "RStandardSonne", "$RStandardSonne$.png"},
        {19, "KTankerKwTwKraftWerkAM_253_253_2060", "./_TankerKwTw_/_PKraftWerk_253_253_2060_.jpg"},
        {43, "RAreaMobilAbteilungen_432_480_2560", "./_AreaMobil_/_RAbteilungen_432_480_2560_.png"},
        {47, "RAufklarerRoterDrachen_359_140_2240",
         "./_Aufklarer_/_Waffen_/_RRoterDrachen_359_140_2240_.jpg"},
        {54, "RKampfTurmAbteilungen_0_0_2240",
         "./_Aufklarer_/_KampfTurm_/_RKampfTurmAbteilungen_0_0_2240_.jpg"},
        {56, "KSchrott1", "./_Schrott_/_KSchrott1_.jpg"},
        {73, "KPlanet2", "_KPlanet2d_.jpg"},
        {81, "KPlanetA", "_KPlanetA_.jpg"},
        {89, "RDia_AreaMobil", "./_DiaBilder_/_RDia_AreaMobil_600_600_.jpg"},
        {103, "KDia_Boje", "./_DiaBilder_/_KDia_Boje_600_600_.jpg"},
    };
    for (const Zeile& z : zeilen) {
        EXPECT_STREQ(bilder[z.nr - 1].Name, z.name) << z.nr;
        EXPECT_STREQ(bilder[z.nr - 1].Datei, z.datei) << z.nr;
    }
    std::set<std::string> namen;
    for (const CQSpriteBild& b : bilder) namen.insert(b.Name);
    // The names are the keys for FindeTextur, so they must be unique; one duplicate would leave
    // the set at 102.
    EXPECT_EQ(namen.size(), bilder.size());
}

TEST_F(ZeichnenTest, KeinSpriteVerwalterOhneSchalterBlattOderDirektModus) {
    Baue(true);
    EXPECT_EQ(zeichnen->GibSprites(), nullptr);  // no sheet

    std::filesystem::create_directories("Texturen");
    SchreibeDatei("Texturen/$Pixel1$.png", {1});
    // The sheet now exists and stays in the folder, so from here on one other condition at a time
    // is taken away: first direct mode, then the switch.
    Baue(false);
    EXPECT_EQ(zeichnen->GibSprites(), nullptr);
    SpriteBilderAn = 0;
    Baue(true);
    EXPECT_EQ(zeichnen->GibSprites(), nullptr);
    // Loading the list by hand obeys the switch too and does not create a manager.
    zeichnen->LadeSpriteListe();
    EXPECT_EQ(zeichnen->GibSprites(), nullptr);
}

// Textures need an OpenGL context.
class ZeichnenBilderTest : public ZeichnenTest {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp right here, so neither the folder nor the window is set
        // up.
        if (!HatBildschirm()) GTEST_SKIP() << "no DISPLAY: texture test skipped";
        ZeichnenTest::SetUp();
    }
    void TearDown() override {
        // GoogleTest calls TearDown even after a skip. An empty ordner shows that the base SetUp
        // never ran, so there is nothing to undo.
        if (!ordner.empty()) ZeichnenTest::TearDown();
    }
    static void SchreibeBild(const std::string& datei, unsigned breite, unsigned hoehe) {
        const std::filesystem::path pfad = std::filesystem::path("Texturen") / datei;
        // Saving does not create directories, so the subfolder has to be made first. The path is
        // relative and relies on the fixture's working folder.
        std::filesystem::create_directories(pfad.parent_path());
        sf::Image bild;
        bild.create(breite, hoehe, sf::Color(200, 0, 0));
        ASSERT_TRUE(bild.saveToFile(pfad.string())) << datei;
    }
    // A missing name or texture gives (0, 0), which no picture written by these tests has, so a
    // failed lookup cannot pass as a match.
    static sf::Vector2u Groesse(const CQSprite* sprites, const char* name) {
        const SpriteTextur* t = sprites->FindeTextur(name);
        return t && t->Textur ? t->Textur->getSize() : sf::Vector2u(0, 0);
    }
};

TEST_F(ZeichnenBilderTest, RegistriertWasDaIstAusDenRichtigenDateien) {
    // The sheet must be there, and all pictures must be written before Baue, because the list is
    // loaded during construction.
    SchreibeBild("$Pixel1$.png", 4, 4);
    // Decoys under the names a wrong table would use.
    SchreibeBild("_KPlanet2_.jpg", 2, 2);
    // Each expected picture has its own size while decoys are 2 by 2, so the texture size alone
    // tells which file was loaded.
    SchreibeBild("_KPlanet2d_.jpg", 3, 5);
    SchreibeBild("_TankerKwTw_/_KKraftWerkAM_253_253_2060_.jpg", 2, 2);
    SchreibeBild("_TankerKwTw_/_PKraftWerk_253_253_2060_.jpg", 6, 2);
    SchreibeBild("_AreaMobil_/_RAbteilungen_432_480_2560_.jpg", 2, 2);
    SchreibeBild("_AreaMobil_/_RAbteilungen_432_480_2560_.png", 7, 3);

    Baue(true);
    const CQSprite* sprites = zeichnen->GibSprites();
    ASSERT_NE(sprites, nullptr);
    EXPECT_EQ(Groesse(sprites, "Pixel1"), sf::Vector2u(4, 4));
    // An entry whose file is missing is left out altogether and not registered with an empty
    // texture.
    EXPECT_EQ(sprites->FindeTextur("Pixel2"), nullptr);
    EXPECT_EQ(Groesse(sprites, "KPlanet2"), sf::Vector2u(3, 5));
    EXPECT_EQ(Groesse(sprites, "KTankerKwTwKraftWerkAM_253_253_2060"), sf::Vector2u(6, 2));
    EXPECT_EQ(Groesse(sprites, "RAreaMobilAbteilungen_432_480_2560"), sf::Vector2u(7, 3));
    // Nothing else is there, so nothing else is registered.
    size_t registriert = 0;
    for (const CQSpriteBild& b : CQZeichnen::GibSpriteBilder())
        if (sprites->FindeTextur(b.Name)) ++registriert;
    // The four are Pixel1, KPlanet2, the power plant and the AreaMobil picture; the decoys must
    // not add to them.
    EXPECT_EQ(registriert, 4u);
}
