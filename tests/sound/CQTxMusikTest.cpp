// The note player of the music list and the effect manager's entries.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/CQPunkt.h"
#include "sound/CQKrach.h"
#include "sound/CQKrachVrw.h"
#include "sound/CQMusik.h"

namespace {

class NotenSpieler : public ::testing::Test {
protected:
    void SetUp() override {
        klavier = new CQMusik(CQString("Klavier"));
        klavier->Bereit = true;
        klavier->TonZahl = CQMusik::BankGroesse;
        musik.SetzeInstrument(klavier);
    }
    CQTxMusik musik;
    CQMusik* klavier = nullptr;  // owned by musik
};

}  // namespace

// Notes by name: both banks, nothing for a name that is no note, nothing
// while the bank is short of the note or not ready.
TEST_F(NotenSpieler, SpielNotenNameSpieltNurNotenDerBank) {
    for (const char* name : {"a", "$A4", "A4", "$", "Xx", ""}) musik.SpielNotenName(CQString(name));
    EXPECT_EQ(klavier->Gespielt, (std::vector<int32_t>{0, 97, 48}));

    klavier->TonZahl = 49;
    musik.SpielNotenName(CQString("$a"));
    klavier->Bereit = false;
    musik.SpielNotenName(CQString("a"));
    EXPECT_EQ(klavier->Gespielt.size(), 3u);

    CQTxMusik ohne;
    ohne.SpielNotenName(CQString("a"));  // no instrument: nothing to play on
}

TEST_F(NotenSpieler, SetzeMelodieBehaeltBeiXUndHoltBeiNurKlavier) {
    musik.Melodie = "C,D";
    musik.GemerkteMelodie = "G";
    musik.SetzeMelodie(CQPunkt(1.0, 2.0), 3, 4, 0.25, CQString("X"), 6);
    EXPECT_EQ(musik.Melodie.GibText(), "C,D");
    EXPECT_EQ(musik.Wiederholung, 6);
    EXPECT_EQ(musik.Zahl1, 3);
    EXPECT_EQ(musik.Zahl2, 4);
    EXPECT_EQ(musik.ZeitWert, 0.25);
    EXPECT_EQ(musik.NotenPunkt.Y(), 2.0);

    musik.SetzeMelodie(CQPunkt(), 0, 0, 0.0, CQString("NurKlavier"), 1);
    EXPECT_EQ(musik.Melodie.GibText(), "G");
    musik.SetzeMelodie(CQPunkt(), 0, 0, 0.0, CQString("XX"), 1);
    EXPECT_EQ(musik.Melodie.GibText(), "XX");
    musik.SetzeMelodie(CQPunkt(), 0, 0, 0.0, CQString(), 1);
    EXPECT_EQ(musik.Melodie.GibText(), "");
}

TEST_F(NotenSpieler, NotenZerlegenHaengtMitKommaAn) {
    NotenZerlegen(&musik, CQString("C"));
    EXPECT_EQ(musik.Melodie.GibText(), "C");
    NotenZerlegen(&musik, CQString("D,!E"));
    EXPECT_EQ(musik.Melodie.GibText(), "C,D,!E");
    NotenZerlegen(&musik, CQString());
    EXPECT_EQ(musik.Melodie.GibText(), "C,D,!E");
    NotenZerlegen(nullptr, CQString("F"));
}

// Effects by name keep their pitch; the same name reuses its entry, so a
// pointer taken earlier stays valid.
TEST(KrachEffekte, EintraegeMitTonhoeheUndProtokoll) {
    CQKrachProtokoll krach;
    EXPECT_EQ(krach.Effekte.Lookup(CQString("Achtung")), nullptr);
    CQKrachEintrag* achtung = krach.NeuerEffekt(CQString("Achtung"), 1.0);
    ASSERT_NE(achtung, nullptr);
    ASSERT_NE(achtung->Klang, nullptr);
    EXPECT_EQ(krach.NeuerEffekt(CQString("Achtung"), 2.0), achtung);
    EXPECT_EQ(achtung->Tonhoehe, 2.0);
    EXPECT_EQ(krach.Effekte.Lookup(CQString("Achtung")), achtung);
    EXPECT_EQ(krach.Effekte.Lookup(CQString("achtung")), nullptr);

    achtung->Klang->SetzeTonhoehe(80000.0);
    EXPECT_EQ(achtung->Klang->Tonhoehe, 80000.0);

    krach.SpielKrach(CQString("Achtung"), 1);
    krach.SpielKrach(CQString("Fehlt"), 1);
    krach.SpielKrach(CQString("Achtung"), 0);
    krach.SetzLautstarke(CQString("Achtung"), 40);
    krach.SetzLautstarke(CQString("Fehlt"), 40);
    krach.StoppAlle(false, true);
    krach.SpielMusik(CQString("LeierMusik21"));
    krach.StoppeMusik();
    EXPECT_EQ(achtung->Klang->Starts, 1);
    EXPECT_EQ(achtung->Klang->Lautstaerke, 40.0);
    std::vector<std::string> aufrufe;
    for (const CQString& a : krach.Aufrufe) aufrufe.push_back(a.GibText());
    EXPECT_EQ(aufrufe, (std::vector<std::string>{"Spiel:Achtung:1", "Spiel:Fehlt:1", "Spiel:Achtung:0",
                                                 "Laut:Achtung:40", "Laut:Fehlt:40", "Stopp:0:1",
                                                 "Musik:LeierMusik21", "StoppeMusik"}));
}
