// The registry's look-ahead list and bearing measurements: made once on
// first use, and the look-ahead filled anew from the bodies that matter.

#include <gtest/gtest.h>

#include <string>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "bodies/CQAreaGrv.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQGrvFlugbahn.h"
#include "physics/CQMark.h"
#include "physics/CQPeilMessung.h"
#include "tests/common/Bytes.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/SpeicherStream.h"
#include "ui/CQInfo.h"

namespace {

class VorausListe : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        ASSERT_TRUE(BaueWelt(800, 600, 1.0, CQPunkt(2000.0, 2000.0)));
        reg = area->HolAreaObj();
        ASSERT_NE(reg, nullptr);
    }
    // The bodies share y = 1000 and are told apart by x. A null result is reported with EXPECT_NE
    // because ASSERT_NE cannot be used in a function that returns a value.
    CQAreaGrv* Koerper(const char* typ, const char* name, double x) {
        CQAreaGrv* g = reg->AddAreaGrv(typ, name, 0, CQPunkt(x, 1000.0), 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0);
        EXPECT_NE(g, nullptr);
        return g;
    }
    // Row 0 holds the newest message. Without an info object or a row the result is an empty
    // string, so a comparison fails instead of reading through null.
    std::string NeuesteMeldung() const {
        const CQString* zeile = welt->HolInfo() ? welt->HolInfo()->GibZeile(0) : nullptr;
        return zeile ? zeile->CStr() : "";
    }

    CQTamerixAreaObj* reg = nullptr;
};

TEST_F(VorausListe, EinmalErzeugtMitDerRegistrierung) {
    CQGrvFlugbahn* flugbahn = reg->GibGrvFlugbahn();
    // The second call has to give the same object, or entries made through one pointer would be
    // missing from the next.
    EXPECT_EQ(reg->GibGrvFlugbahn(), flugbahn);
    EXPECT_EQ(flugbahn->pAreaObj, reg);
    EXPECT_FALSE(flugbahn->IstAktiv());
    CQPeilMessung* peilung = reg->GibPeilMessung();
    EXPECT_EQ(reg->GibPeilMessung(), peilung);
    EXPECT_EQ(static_cast<CQObjekt*>(peilung), reg->HolPeilMessung());
    EXPECT_EQ(peilung->pAreaObj, reg);
    EXPECT_FALSE(peilung->IstAnzeige());
}

TEST_F(VorausListe, OhneSpielerGravitatorenGezeigtePlanetenUndMarkierte) {
    CQAreaGrv* sonne = Koerper("GRAVITATOR.SONNE", "Sonne", 300.0);
    CQAreaGrv* erde = Koerper("PLANET.ERDE", "Erde", 800.0);
    CQAreaGrv* fels = Koerper("ASTEROID.FELS", "Fels", 1200.0);
    CQAreaGrv* markiert = Koerper("ASTEROID.FELS", "Markiert", 1600.0);
    ASSERT_NE(markiert->ErzeugeMark(), nullptr);
    markiert->GibMark()->SetzeMarkiert(true, nullptr);
    // Only the mark sets the two rocks apart, so one that Fels may already have is cleared. The 3
    // objects in the message are then Sonne, Erde and Markiert.
    if (fels->GibMark()) fels->GibMark()->SetzeMarkiert(false, nullptr);

    EXPECT_TRUE(reg->FuelleGravVorausListe());
    CQGrvFlugbahn* flugbahn = reg->GibGrvFlugbahn();
    EXPECT_TRUE(flugbahn->IstUeberwacht(sonne->GibId()));
    EXPECT_TRUE(flugbahn->IstUeberwacht(erde->GibId()));
    EXPECT_FALSE(flugbahn->IstUeberwacht(fels->GibId()));
    EXPECT_TRUE(flugbahn->IstUeberwacht(markiert->GibId()));
    // Without the player's craft the look-ahead stays off.
    EXPECT_FALSE(flugbahn->IstAktiv());
    ASSERT_NE(welt->HolInfo(), nullptr);
    // The literal is split after \xFC because the following b and e are hex digits and would be
    // read as part of the escape. In the second word the g ends it by itself.
    EXPECT_EQ(NeuesteMeldung(), "OT: Gravitationflugbahn\xFC" "berwachung: 3 Objekte hinzugef\xFCgt!");
}

TEST_F(VorausListe, ZweiteFuellungErneuertDieListe) {
    CQAreaGrv* sonne = Koerper("GRAVITATOR.SONNE", "Sonne", 300.0);
    ASSERT_TRUE(reg->FuelleGravVorausListe());
    CQGrvFlugbahn* erste = reg->GibGrvFlugbahn();
    ASSERT_TRUE(erste->IstUeberwacht(sonne->GibId()));
    // A second fill would toggle every body off again in the same list.
    EXPECT_TRUE(reg->FuelleGravVorausListe());
    // Fetched anew, and erste is not used again, since the refill may have replaced the object
    // behind it.
    CQGrvFlugbahn* zweite = reg->GibGrvFlugbahn();
    EXPECT_TRUE(zweite->IstUeberwacht(sonne->GibId()));
    EXPECT_EQ(zweite->GibEintraege().size(), 1u);
    // Clearing is reported before adding, so its message has moved down to row 1.
    const CQString* geloescht = welt->HolInfo()->GibZeile(1);
    ASSERT_NE(geloescht, nullptr);
    EXPECT_EQ(std::string(geloescht->CStr()), "OT: Alle Objekte in der GravVorausListe gel\xF6scht!");
}

TEST_F(VorausListe, OhneKoerperNichtsHinzugefuegt) {
    // False says that nothing was added; the list can still be fetched and is empty.
    EXPECT_FALSE(reg->FuelleGravVorausListe());
    EXPECT_TRUE(reg->GibGrvFlugbahn()->GibEintraege().empty());
}

TEST_F(VorausListe, GespeichertUndGeladenMitDerRegistrierung) {
    CQAreaGrv* sonne = Koerper("GRAVITATOR.SONNE", "Sonne", 300.0);
    CQAreaGrv* erde = Koerper("PLANET.ERDE", "Erde", 800.0);
    reg->GibGrvFlugbahn()->UmschaltenObjekt(sonne->GibId(), 1, true, true, 0);
    reg->GibPeilMessung()->Umschalte(sonne->GibId(), 1, erde->GibId(), 1);
    reg->GibPeilMessung()->SetzeAnzeige(true);

    CQTamerixAreaObj geladen;
    CQSpeicherIStream is(RecordVon(*reg));
    geladen.Laden(is);
    EXPECT_FALSE(is.Fail());
    CQGrvFlugbahn* flugbahn = geladen.GibGrvFlugbahn();
    // The owner must be the registry that loads, not reg, whose record was read.
    EXPECT_EQ(flugbahn->pAreaObj, &geladen);
    EXPECT_TRUE(flugbahn->IstAktiv());
    EXPECT_TRUE(flugbahn->IstUeberwacht(sonne->GibId()));
    // The measured pair comes back, with the loading registry as owner.
    const auto* peilung = dynamic_cast<const CQPeilMessung*>(geladen.HolPeilMessung());
    ASSERT_NE(peilung, nullptr);
    EXPECT_EQ(peilung->pAreaObj, &geladen);
    EXPECT_TRUE(peilung->IstAnzeige());
    ASSERT_EQ(peilung->GibMessungen().size(), 1u);
    EXPECT_TRUE(peilung->IstGemessen(sonne->GibId(), erde->GibId()));
}

TEST(GrvFlugbahnRecord, EintragAlsFlgbahnByteGenau) {
    CQGrvFlugbahn f;
    auto* e = new CQFlgbahn;
    // The values 2, 300 and 7 differ so that swapped fields would show in the bytes. Fields not
    // set here are expected as 0.
    e->lObjektArt = 2;
    e->lObjektId = 300;
    e->lDauer = 7;
    e->bVerbinden = 1;
    f.HaengeAn(e);
    f.SetzeAktiv(true);
    // The bytes of a default point come from RecordVon itself, so this test fixes where the two
    // points stand at the end of the entry, not how a point is written.
    const Bytes punkt = RecordVon(CQPunkt());
    Bytes erwartet = Folge({Ganz(1), Ganz(1), Text("CQFlgbahn"), {1, 1}, Ganz(2), Ganz(300), Ganz(7),
                            Ganz(0), {1}, Ganz(0)});
    Haenge(erwartet, punkt);
    Haenge(erwartet, punkt);
    EXPECT_EQ(RecordVon(f), erwartet);
}

}  // namespace
