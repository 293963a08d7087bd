/*
 * Checks how folder and record objects are saved and loaded, down to the byte. New objects fix the
 * layout and the start values; filled ones go through RecordVon, a memory stream and Laden, and
 * are compared field by field. The nested lists hold objects of different classes that are created
 * by name while loading, so the fixture registers the classes first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/CQKlassenFabrik.h"
#include "base/CQOrdner.h"
#include "tests/common/Bytes.h"
#include "tests/common/SpeicherStream.h"

namespace {

const Bytes kMinusEins = {0xFF, 0xFF, 0xFF, 0xFF};
const Bytes kNull = {0, 0, 0, 0};

class OrdnerBaum : public ::testing::Test {
protected:
    void SetUp() override { RegistriereAlleKlassen(); }
};

// The three-place list of the tests: record, empty place, record.
template <class Liste>
void FuelleMitLuecke(Liste& l) {
    auto* a = new CQSatz;
    a->Name = "a";
    auto* c = new CQAuszug;
    c->Wert1 = 3;
    l.push_back(a);
    l.push_back(nullptr);
    l.push_back(c);
}

}  // namespace

TEST_F(OrdnerBaum, NeueRecordsByteGenau) {
    // Four 32-bit fields and one flag byte: 4 * 4 + 1 = 17 bytes. The leading zero is the length
    // of the empty name.
    const Bytes optionen = Folge({kNull, kMinusEins, kMinusEins, kMinusEins, {0}});
    EXPECT_EQ(RecordVon(CQOrdnerOptionen()), optionen);
    EXPECT_EQ(optionen.size(), 17u);
    EXPECT_EQ(RecordVon(CQSatz()), optionen);
    // The switch is the last field here and takes four bytes, not one, giving 24 bytes in all.
    EXPECT_EQ(RecordVon(CQAuszug()), Folge({kNull, kNull, kMinusEins, kMinusEins, kMinusEins, kNull}));
    EXPECT_EQ(RecordVon(CQOrdner()), Folge({kNull, kNull, kMinusEins, kMinusEins, {0}, kMinusEins, kMinusEins,
                                            kMinusEins, kMinusEins, kNull, kNull}));
    EXPECT_EQ(RecordVon(CQOrdnerListe()), Folge({optionen, kNull, kNull, kNull}));
    EXPECT_EQ(RecordVon(CQSatzListe()), Folge({optionen, kNull}));
}

TEST_F(OrdnerBaum, FelderUeberlebenSpeichernUndLaden) {
    CQOrdner o;
    o.Name = "Ordner";
    o.Wert2 = 7;
    o.Schalter = true;
    o.OrdnerWert4 = 44;
    auto* innen = new CQOrdnerListe;
    innen->ListenWert = 5;
    innen->ObjektListe2.push_back(new CQString("tief"));
    o.ObjektListe2.push_back(innen);
    auto* auszug = new CQAuszug;
    auszug->Schalter = true;
    o.ObjektListe1.push_back(auszug);

    CQSpeicherIStream is(RecordVon(o));
    CQOrdner g;
    g.Laden(is);
    EXPECT_FALSE(is.Fail());
    // A record carries no total length, so Laden must consume exactly its own bytes; otherwise
    // whatever follows in a save would be read from the wrong place.
    EXPECT_EQ(is.GibPosition(), RecordVon(o).size());
    EXPECT_EQ(g.Name.GibText(), "Ordner");
    EXPECT_EQ(g.Wert1, 0);
    EXPECT_EQ(g.Wert2, 7);
    EXPECT_TRUE(g.Schalter);
    EXPECT_EQ(g.OrdnerWert4, 44);
    ASSERT_EQ(g.ObjektListe1.size(), 1u);
    EXPECT_TRUE(static_cast<CQAuszug*>(g.ObjektListe1[0])->Schalter);
    ASSERT_EQ(g.ObjektListe2.size(), 1u);
    auto* gi = dynamic_cast<CQOrdnerListe*>(g.ObjektListe2[0]);
    ASSERT_NE(gi, nullptr);
    EXPECT_EQ(gi->ListenWert, 5);
    ASSERT_EQ(gi->ObjektListe2.size(), 1u);
    EXPECT_EQ(static_cast<CQString*>(gi->ObjektListe2[0])->GibText(), "tief");
}

TEST_F(OrdnerBaum, SatzListeBehaeltLueckeOrdnerNicht) {
    CQSatzListe satzListe;
    FuelleMitLuecke(satzListe.ObjektListe1);
    Bytes record = RecordVon(satzListe);

    CQSatzListe s;
    CQSpeicherIStream is(record);
    s.Laden(is);
    // The empty place counts as an entry and comes back as null, so code walking this list has to
    // expect null pointers.
    ASSERT_EQ(s.ObjektListe1.size(), 3u);
    EXPECT_EQ(s.ObjektListe1[1], nullptr);
    EXPECT_EQ(RecordVon(s), record);

    CQOrdner ordner;
    FuelleMitLuecke(ordner.ObjektListe1);
    CQOrdner o;
    CQSpeicherIStream io(RecordVon(ordner));
    o.Laden(io);
    // The same three places shrink to two: the folder drops the gap and the later entry moves up
    // from index 2 to 1.
    ASSERT_EQ(o.ObjektListe1.size(), 2u);
    EXPECT_EQ(o.ObjektListe1[0]->GibKlassenName(), "CQSatz");
    EXPECT_EQ(o.ObjektListe1[1]->GibKlassenName(), "CQAuszug");
}

TEST_F(OrdnerBaum, LadenErsetztVorhandeneObjekte) {
    CQOrdner leer;
    CQOrdnerListe ziel;
    ziel.ObjektListe1.push_back(new CQString("alt1"));
    ziel.ObjektListe2.push_back(new CQString("alt2"));
    CQOrdnerListe quelle;
    quelle.ObjektListe2.push_back(new CQSatz);
    CQSpeicherIStream is(RecordVon(quelle));
    ziel.Laden(is);
    EXPECT_TRUE(ziel.ObjektListe1.empty());
    ASSERT_EQ(ziel.ObjektListe2.size(), 1u);
    EXPECT_EQ(ziel.ObjektListe2[0]->GibKlassenName(), "CQSatz");
}

TEST_F(OrdnerBaum, AuszugSchalterIstGanzeZahl) {
    CQAuszug a;
    // The value 2 must count as true; comparing with 1 would lose it.
    CQSpeicherIStream is(Folge({kNull, kNull, kNull, kNull, kNull, {2, 0, 0, 0}}));
    a.Laden(is);
    EXPECT_TRUE(a.Schalter);
    EXPECT_EQ(a.Wert2, 0);
}

TEST_F(OrdnerBaum, AbgebrochenerRecordBehaeltRest) {
    // Name and Wert1 only: the rest keeps its start values, the lists stay empty.
    CQOrdner o;
    // The stream ends after nine bytes: a length, one letter and one number. The fields that could
    // not be read keep their constructor values, for example -1 in Wert2.
    CQSpeicherIStream is(Folge({{1, 0, 0, 0, 'n'}, {9, 0, 0, 0}}));
    o.Laden(is);
    EXPECT_TRUE(is.Fail());
    EXPECT_EQ(o.Name.GibText(), "n");
    EXPECT_EQ(o.Wert1, 9);
    EXPECT_EQ(o.Wert2, -1);
    EXPECT_EQ(o.OrdnerWert1, -1);
    EXPECT_TRUE(o.ObjektListe1.empty());
}
