// The note world commands on a windowless world in play: which note sounds
// on the note player, the marker in the current play area and its life,
// the queueing of the note staff, and the game end through the world step.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "area/CQKmmnd.h"
#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQwKmmnds.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "sound/CQKrachVrw.h"
#include "sound/CQMusik.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/NotenKlaenge.h"
#include "ui/CQKmmndSpielEnde.h"
#include "ui/CQKmmndSpielTon.h"

namespace {

class KmmndSpielTon : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt(CQPunkt(10000.0, 10000.0), true);
        reg = area->HolAreaObj();
        ASSERT_NE(reg, nullptr);
        welt->pSpielFeld = area.get();
        welt->bPause = false;
        klavier = SetzeNotenSpieler(*welt);
        musik = welt->pMusik;
        // A world without window makes no command list of its own.
        if (!welt->pKommandos) welt->pKommandos = new CQwKmmnds(welt.get());
    }
    void TearDown() override {
        if (welt) welt->pSpielFeld = nullptr;
        FeldWeltTest::TearDown();
    }
    // The note markers of the area, in list order.
    std::vector<const CQAreaMbl*> Marken() const {
        std::vector<const CQAreaMbl*> marken;
        for (const CQAreaMbl* m : reg->GibMblListe())
            if (m->GibTypName().GibText() == "ZIELKREIS15") marken.push_back(m);
        return marken;
    }

    CQTamerixAreaObj* reg = nullptr;
    CQTxMusik* musik = nullptr;   // owned by the world
    CQMusik* klavier = nullptr;   // owned by the music list
};

struct TonFall {
    const char* text;
    std::vector<int32_t> noten;  // sounding afterwards
};
class KmmndSpielTonNote : public KmmndSpielTon, public ::testing::WithParamInterface<TonFall> {};

}  // namespace

// A leading "_" is dropped; other signs stay and make no note.
TEST_P(KmmndSpielTonNote, Spielt) {
    CQKmmndSpielTon k(0);
    k.sNote = CQString(GetParam().text);
    k.AusfuhrenWelt(welt.get());
    EXPECT_EQ(KlingendeNoten(klavier), GetParam().noten);
    EXPECT_TRUE(Marken().empty());
}

INSTANTIATE_TEST_SUITE_P(Noten, KmmndSpielTonNote,
                         ::testing::Values(TonFall{"A", {12}}, TonFall{"_A2", {24}}, TonFall{"$A", {61}},
                                           TonFall{"-A", {}}, TonFall{"", {}}, TonFall{"A0", {}}),
                         [](const auto& info) { return FallName("Text", info.param.text); });

namespace {
struct ZeigFall {
    const char* text;
    std::vector<int32_t> noten;  // sounding afterwards
    const char* marke;           // the marker's name, null for none
};
class KmmndZeigSpielTon : public KmmndSpielTon, public ::testing::WithParamInterface<ZeigFall> {};
}  // namespace

// The sign goes before playing; "_" shows nothing, the other signs lead
// the marker's name, which drops a closing octave digit 1 to 9. A name
// that is no note shows its marker without sound.
TEST_P(KmmndZeigSpielTon, SpieltUndZeigt) {
    const ZeigFall& f = GetParam();
    CQKmmndZeigSpielTon k(0, CQString(f.text), CQPunkt(1200.0, 3400.0));
    k.AusfuhrenWelt(welt.get());
    EXPECT_EQ(KlingendeNoten(klavier), f.noten);
    const auto marken = Marken();
    if (!f.marke) {
        EXPECT_TRUE(marken.empty());
        return;
    }
    ASSERT_EQ(marken.size(), 1u);
    EXPECT_EQ(marken[0]->GibName().GibText(), f.marke);
    EXPECT_EQ(marken[0]->GibPartei(), 0);
    EXPECT_DOUBLE_EQ(marken[0]->GibPosition().X(), 1200.0);
    EXPECT_DOUBLE_EQ(marken[0]->GibPosition().Y(), 3400.0);
    EXPECT_EQ(marken[0]->GibLebensDauer(), CQKmmndZeigSpielTon::kMarkeFrames);
}

INSTANTIATE_TEST_SUITE_P(Noten, KmmndZeigSpielTon,
                         ::testing::Values(ZeigFall{"_A", {12}, nullptr}, ZeigFall{"-A4", {48}, "Note(-A)"},
                                           ZeigFall{"/A2", {24}, "Note(/A)"}, ZeigFall{"~A", {12}, "Note(~A)"},
                                           ZeigFall{"A0", {}, "Note(A0)"}, ZeigFall{"$A3", {85}, "Note($A)"},
                                           ZeigFall{"Xyz", {}, "Note(Xyz)"}, ZeigFall{"7", {}, "Note()"},
                                           ZeigFall{"", {}, "Note()"}),
                         [](const auto& info) { return FallName("Text", info.param.text); });

// The marker is gone after 12 frames of the running game; paused frames do
// not count.
TEST_F(KmmndSpielTon, MarkeVergehtNach12Frames) {
    CQKmmndZeigSpielTon k(0, CQString("-A4"), CQPunkt(1200.0, 3400.0));
    k.AusfuhrenWelt(welt.get());
    ASSERT_EQ(Marken().size(), 1u);
    const uint32_t id = Marken()[0]->GibId();
    welt->bPause = true;
    for (int i = 0; i < 5; ++i) area->FrameSchritt(true);
    welt->bPause = false;
    for (int i = 0; i < 11; ++i) area->FrameSchritt(false);
    const CQAreaMbl* marke = reg->FindeMbl(id);
    ASSERT_NE(marke, nullptr);
    EXPECT_FALSE(marke->IstExodus());
    area->FrameSchritt(false);
    area->FrameSchritt(false);
    EXPECT_EQ(reg->FindeMbl(id), nullptr);
}

// Without a current play area the note sounds and no marker is made;
// without a note player, or without music list, nothing happens.
TEST_F(KmmndSpielTon, OhneFeldOderSpieler) {
    welt->pSpielFeld = nullptr;
    CQKmmndZeigSpielTon k(0, CQString("A"), CQPunkt(1200.0, 3400.0));
    k.AusfuhrenWelt(welt.get());
    EXPECT_EQ(KlingendeNoten(klavier), std::vector<int32_t>{12});
    EXPECT_TRUE(Marken().empty());

    welt->pSpielFeld = area.get();
    musik->SetzeInstrument(nullptr);
    k.AusfuhrenWelt(welt.get());
    CQKmmndSpielTon ton(0);
    ton.sNote = CQString("A");
    ton.AusfuhrenWelt(welt.get());
    EXPECT_TRUE(Marken().empty());

    delete welt->pMusik;
    welt->pMusik = nullptr;
    k.AusfuhrenWelt(welt.get());
    ton.AusfuhrenWelt(welt.get());
    EXPECT_TRUE(Marken().empty());
}

// The note staff's queueing: at the front with code 11001, the text and
// the point; the world's pass plays and shows it when due.
TEST_F(KmmndSpielTon, AddZeigSpielTonVorn) {
    CQwKmmnds* liste = welt->HolKommandos();
    ASSERT_NE(liste, nullptr);
    liste->Leere();
    liste->FuegeEin(new CQKmmndSpielEnde(100));
    liste->AddZeigSpielTon(7, CQString("/A2"), CQPunkt(1200.0, 3400.0));
    ASSERT_EQ(liste->GibAnzahl(), 2);
    const auto* k = dynamic_cast<const CQKmmndZeigSpielTon*>(liste->GibBefehle().front());
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->GibCode(), 11001);
    EXPECT_EQ(k->GibFaellig(), 7u);
    EXPECT_EQ(k->sNote.GibText(), "/A2");
    EXPECT_DOUBLE_EQ(k->ptPosition.X(), 1200.0);

    EXPECT_EQ(liste->FuehreFaelligeAus(6), 0);
    EXPECT_EQ(liste->FuehreFaelligeAus(7), 1);
    EXPECT_EQ(KlingendeNoten(klavier), std::vector<int32_t>{24});
    ASSERT_EQ(Marken().size(), 1u);
    EXPECT_EQ(Marken()[0]->GibName().GibText(), "Note(/A)");
    EXPECT_EQ(liste->GibAnzahl(), 1);
}

// A game end due at once makes the world step that runs it report the end.
TEST_F(KmmndSpielTon, SpielEndeBeendetDenWeltSchritt) {
    welt->lSpielModus = CQWeltZustand::ModusSpiel;
    ASSERT_NE(welt->HolKommandos(), nullptr);
    EXPECT_EQ(welt->Schritt(), 0);
    EXPECT_FALSE(welt->bBeenden);
    welt->HolKommandos()->FuegeEin(new CQKmmndSpielEnde(0));
    EXPECT_EQ(welt->Schritt(), 1);
    EXPECT_TRUE(welt->bBeenden);
    EXPECT_EQ(welt->HolKommandos()->GibAnzahl(), 0);
}
