// The commands a launch or an order queues: their records, and the craft
// creation run on the registry.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "area/CQKmmndAufgabe.h"
#include "area/CQKmmndMbl.h"
#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQaKmmnds.h"
#include "base/CQArchivHilfen.h"
#include "base/CQKlassenFabrik.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/SpeicherStream.h"

namespace {

// Every test works on a windowless world built for the size 10000 by 10000; welt and area come
// from the base fixture. SetUp stops with a fatal failure if the area has no registry, so the test
// bodies use reg without checking it.
class KmmndStart : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt(CQPunkt(10000.0, 10000.0));
        reg = area->HolAreaObj();
        ASSERT_NE(reg, nullptr);
        // The start counter is reached through the class, not through an object, so a value left
        // by one test would still be there in the next. The launch test expects the number 1 in
        // the name Rakete_1_Held. That is why the counter is reset here and again in TearDown.
        CQAreaMbl::RuecksetzeStartZaehler();
    }
    void TearDown() override {
        CQAreaMbl::RuecksetzeStartZaehler();
        FeldWeltTest::TearDown();
    }
    // Gives null both when no object has that name and when the object found is not a CQAreaMbl.
    // Tests therefore use it to check absence as well as to fetch the craft.
    CQAreaMbl* Mbl(const char* name) const {
        return dynamic_cast<CQAreaMbl*>(reg->FindeObjekt(CQString(name)));
    }

    // Borrowed from the area in SetUp and not deleted by the fixture.
    CQTamerixAreaObj* reg = nullptr;
};

// --- records ---

TEST_F(KmmndStart, RaketenAuftragOhneSchubWarteUndKurs) {
    // All setters are called with values other than zero, so a field missing from the record can
    // be told from a field that merely holds its default.
    CQKmmndAufgabeRakete k(12);
    k.SetzZielId(77);
    k.SetzeRaketeName(CQString("R"));
    k.SetzeModus(2);
    k.SetzeSchubFrames(75);
    k.SetzeWarteFrames(40);
    k.SetzeKurs(1.5);
    const Bytes b = RecordVon(k);
    // The record ends after the mode. The 75 thrust frames, the 40 waiting frames and the course
    // 1.5 leave no bytes behind, and the 12 given to the constructor follows the command code.
    EXPECT_EQ(b, Folge({Ganz(3006), Ganz(12), Ganz(77), Ganz(0), Text("R"), Ganz(2)}));
    // A fresh object reads the record back, so the three unsaved fields must show the zeros it was
    // created with, not 75, 40 and 1.5.
    CQKmmndAufgabeRakete gelesen;
    CQSpeicherIStream is(b);
    gelesen.Laden(is);
    EXPECT_EQ(gelesen.GibZielId(), 77u);
    EXPECT_EQ(gelesen.GibModus(), 2);
    EXPECT_EQ(gelesen.GibSchubFrames(), 0);
    EXPECT_EQ(gelesen.GibWarteFrames(), 0);
    EXPECT_DOUBLE_EQ(gelesen.GibKurs(), 0.0);
}

TEST_F(KmmndStart, ReiseUndHandelRecords) {
    const ReiseWerte w{1.5, 2.5, 3.5, 4};
    // This command keeps its target as the single text "A:B", while the next one stores "A" and
    // "B" as two texts. Both then write the same travel values, three reals and an integer, in
    // that order.
    EXPECT_EQ(RecordVon(CQKmmndAufgabeGehZumZiel(5, 9, CQString("A:B"), w)),
              Folge({Ganz(3007), Ganz(5), Ganz(9), Text("A:B"), Real(1.5), Real(2.5), Real(3.5), Ganz(4)}));
    EXPECT_EQ(RecordVon(CQKmmndAufgabeGehZumHandler(6, 9, CQString("A"), CQString("B"), w)),
              Folge({Ganz(3008), Ganz(6), Ganz(9), Text("A"), Text("B"), Real(1.5), Real(2.5), Real(3.5),
                     Ganz(4)}));
    // The trading record has no travel values: after the text come just the two integers 3 and
    // 300.
    EXPECT_EQ(RecordVon(CQKmmndAufgabeHandelMit(7, 9, CQString("H"), 3, 300)),
              Folge({Ganz(3009), Ganz(7), Ganz(9), Text("H"), Ganz(3), Ganz(300)}));
}

TEST_F(KmmndStart, NeuesFahrzeugRecord) {
    CQPunkt p(10.0, 20.0);
    // The record does not follow the constructor's order: the three reals are written before the
    // two texts, and the point comes last.
    const CQKmmndAddAreaMbl k(3, 2, CQString("RAKETE"), CQString("N"), p, 0.25, 0.5, 1.5);
    const Bytes b = RecordVon(k);
    const Bytes kopf = Folge({Ganz(3000), Ganz(3), Bytes{0}, Ganz(2), Ganz(0), Real(0.25), Real(0.5), Real(1.5),
                              Text("RAKETE"), Text("N")});
    // Fatal, because the next check builds a range of kopf.size() bytes from b and would run past
    // its end if the record were shorter. The bytes of the point are checked only through the
    // round trip below.
    ASSERT_EQ(b.size(), kopf.size() + RecordVon(p).size());
    EXPECT_EQ(Bytes(b.begin(), b.begin() + static_cast<long>(kopf.size())), kopf);
    CQKmmndAddAreaMbl gelesen;
    CQSpeicherIStream is(b);
    gelesen.Laden(is);
    EXPECT_EQ(RecordVon(gelesen), b);
}

struct KlasseFall {
    const char* klasse;
    int32_t code;
};

class KmmndStartKlasse : public KmmndStart, public ::testing::WithParamInterface<KlasseFall> {};

TEST_P(KmmndStartKlasse, FabrikKenntKlasseUndCode) {
    // The unique_ptr owns the object the factory made; k is only a view of it as an area command
    // and is null if the factory built something of another kind.
    std::unique_ptr<CQObjekt> o(ErzeugeObjekt(GetParam().klasse));
    auto* k = dynamic_cast<CQaKmmnd*>(o.get());
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->GibCode(), GetParam().code);
    EXPECT_EQ(k->GibKlassenName(), GetParam().klasse);
}

INSTANTIATE_TEST_SUITE_P(Klassen, KmmndStartKlasse,
                         ::testing::Values(KlasseFall{"CQKmmndAddAreaMbl", 3000},
                                           KlasseFall{"CQKmmndAufgabeRakete", 3006},
                                           KlasseFall{"CQKmmndAufgabeGehZumZiel", 3007},
                                           KlasseFall{"CQKmmndAufgabeGehZumHandler", 3008},
                                           KlasseFall{"CQKmmndAufgabeHandelMit", 3009}),
                         [](const auto& info) { return FallName(info.param.klasse); });

// --- craft creation ---

struct TypFall {
    const char* typ;
    int32_t typus;
    double radius;
    const char* info2;
    // Whether the new craft must have an engine. A power plant and a hull are expected for both
    // types, so this is the one part that depends on the type.
    bool treibWerk;
};

class KmmndStartTyp : public KmmndStart, public ::testing::WithParamInterface<TypFall> {};

TEST_P(KmmndStartTyp, LaufErzeugtDasFahrzeug) {
    const TypFall& f = GetParam();
    // The due frame 0 is not after any frame number, so the command runs in the first pass
    // whatever frame the world has reached.
    reg->HolKmmnds()->FuegeEin(new CQKmmndAddAreaMbl(0, 3, CQString(f.typ), CQString("Neu"),
                                                     CQPunkt(400.0, 300.0), 1.25, 0.5, 2.0));
    // Counted after queueing and before the pass, so the one extra craft can only come from
    // running the command.
    const int32_t vorher = static_cast<int32_t>(reg->GibMblListe().size());
    reg->HolKmmnds()->FuehreFaelligeAus(welt->GibFrameZahl());
    EXPECT_EQ(reg->HolKmmnds()->GibAnzahl(), 0);
    ASSERT_EQ(static_cast<int32_t>(reg->GibMblListe().size()), vorher + 1);
    CQAreaMbl* m = Mbl("Neu");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GibTypus(), f.typus);
    EXPECT_EQ(m->GibPartei(), 3);
    EXPECT_DOUBLE_EQ(m->GibWinkel(), 1.25);
    EXPECT_DOUBLE_EQ(m->GibPosition().x, 400.0);
    // Direction and speed may differ by 1e-12, whereas the angle and the x position have to match
    // to within a few units in the last place.
    EXPECT_NEAR(m->GibRichtung(), 0.5, 1e-12);
    EXPECT_NEAR(m->GibGeschwindigkeit(), 2.0, 1e-12);
    EXPECT_DOUBLE_EQ(m->GibRadius(), f.radius);
    EXPECT_EQ(m->GibInfo1(), CQString("Milit\xE4r"));
    EXPECT_EQ(m->GibInfo2(), CQString(f.info2));
    EXPECT_EQ(m->GibTreibWerk() != nullptr, f.treibWerk);
    EXPECT_NE(m->GibKraftWerk(), nullptr);
    EXPECT_NE(m->GibHulle(), nullptr);
    EXPECT_EQ(m->GibEbene(), 500);
    EXPECT_EQ(m->GibLayer(), 2102);
}

INSTANTIATE_TEST_SUITE_P(Typen, KmmndStartTyp,
                         ::testing::Values(TypFall{"RAKETE", 1013, 6.0, "Rakete Typ0", true},
                                           TypFall{"SATELLITKLEIN", 1019, 4.0, "Sonde Typ0", false}),
                         [](const auto& info) { return FallName(info.param.typ); });

TEST_F(KmmndStart, UnbekannterTypHinterlaesstNichts) {
    const size_t vorher = reg->GibMblListe().size();
    // The command is due at once and does run: it leaves the queue although no craft results, so
    // it is not tried again in later passes.
    reg->HolKmmnds()->FuegeEin(new CQKmmndAddAreaMbl(0, 1, CQString("GIBTSNICHT"), CQString("X"),
                                                     CQPunkt(400.0, 300.0), 0.0, 0.0, 0.0));
    reg->HolKmmnds()->FuehreFaelligeAus(welt->GibFrameZahl());
    EXPECT_EQ(reg->GibMblListe().size(), vorher);
    EXPECT_EQ(reg->HolKmmnds()->GibAnzahl(), 0);
}

TEST_F(KmmndStart, AusserhalbDesFeldesHinterlaesstNichts) {
    const size_t vorher = reg->GibMblListe().size();
    // With x at -500 the craft still gets created and returned, but already marked as leaving.
    // Only the sweep below takes it off the list, and the test does not touch the pointer after
    // that.
    CQAreaMbl* weg =
        reg->AddAreaMbl(1, CQString("RAKETE"), CQString("Weg"), false, CQPunkt(-500.0, 300.0), 0.0, 0.0, 0);
    ASSERT_NE(weg, nullptr);
    EXPECT_TRUE(weg->IstExodus());
    reg->Aufraeumen(false, false);
    EXPECT_EQ(reg->GibMblListe().size(), vorher);
}

// A rocket launched beside the hull of the player's craft is there after the
// next command pass, not before; its engine starts in the pass at the
// field's frame of the launch + 26, not earlier.
TEST_F(KmmndStart, GestarteteRaketeErscheintBeimNaechstenDurchlauf) {
    auto* spieler = new CQAreaMbl(area.get(), 1, CQString("AREAMOBIL"));
    spieler->SetzeName(CQString("Held"));
    spieler->SetzePosition(CQPunkt(5000.0, 5000.0));
    spieler->SetzeRadius(10.0);
    spieler->SetzeAreaMobil(true);
    spieler->SetzeRaketen(1);
    // Makes sure the type 1013 checked further down tells the rocket from the craft that launched
    // it.
    ASSERT_NE(spieler->GibTypus(), 1013);
    auto* gegner = new CQAreaMbl(area.get(), 2, CQString("AREAMOBIL"));
    gegner->SetzeName(CQString("Gegner"));
    gegner->SetzePosition(CQPunkt(5300.0, 5100.0));
    area->SetzFrameZahl(100);  // the field's frames differ from the world's
    const uint32_t spiel = welt->GibFrameZahl();
    ASSERT_TRUE(spieler->StarteRaketen(static_cast<int32_t>(gegner->GibId()), 0, 0));
    EXPECT_EQ(Mbl("Rakete_1_Held"), nullptr);
    EXPECT_EQ(spieler->GibRaketen(), 0);

    // The pass gets the world's frame, taken before the launch. The start command is due at 126 by
    // the field's count, so it stays queued only while that world frame is below 126.
    reg->HolKmmnds()->FuehreFaelligeAus(spiel);
    CQAreaMbl* rakete = Mbl("Rakete_1_Held");
    ASSERT_NE(rakete, nullptr);
    EXPECT_EQ(rakete->GibTypus(), 1013);
    EXPECT_EQ(rakete->GibPartei(), 1);
    // Target on the positive side: the rocket starts two radii to the other.
    EXPECT_NEAR(rakete->GibPosition().x, 5000.0, 1e-9);
    // The craft's radius is 10, so two radii give 5000 - 2 * 10 = 4980. The x value stays at 5000
    // although the target is also 300 further along x.
    EXPECT_NEAR(rakete->GibPosition().y, 4980.0, 1e-9);
    ASSERT_NE(rakete->GibTreibWerk(), nullptr);
    EXPECT_FALSE(rakete->GibTreibWerk()->IstAn());
    ASSERT_EQ(reg->HolKmmnds()->GibAnzahl(), 1);
    const auto* start = dynamic_cast<const CQKmmndStartTreibWerkMbl*>(reg->HolKmmnds()->GibBefehle().front());
    ASSERT_NE(start, nullptr);
    // The field stood at frame 100 when the rocket was launched, and 100 + 26 gives 126. A due
    // frame taken from the world's count would show up here.
    EXPECT_EQ(start->GibFaellig(), 126u);
    EXPECT_EQ(start->GibName(), CQString("Rakete_1_Held"));

    // One frame too early: the engine stays off and the command must still be in the queue for the
    // pass at 126.
    reg->HolKmmnds()->FuehreFaelligeAus(125);
    EXPECT_FALSE(rakete->GibTreibWerk()->IstAn());
    EXPECT_EQ(reg->HolKmmnds()->GibAnzahl(), 1);
    reg->HolKmmnds()->FuehreFaelligeAus(126);
    EXPECT_TRUE(rakete->GibTreibWerk()->IstAn());
    EXPECT_EQ(reg->HolKmmnds()->GibAnzahl(), 0);
}

}  // namespace
