// The waits on the player: records against literal bytes, the count waits,
// the mark and info-text waits, and the programming by docking, on a list
// whose owner lives in a real area.

#include <gtest/gtest.h>

#include <memory>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "area/CQKmmndBefehl.h"
#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQaKmmnds.h"
#include "base/CQEdition.h"
#include "base/CQKlassenFabrik.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQElemente.h"
#include "craft/CQSilo.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelFertig.h"
#include "physics/CQMark.h"
#include "tasks/AufgabenSchritte.h"
#include "tasks/CQAfgb_Auftrag.h"
#include "tasks/CQAfgb_Spieler.h"
#include "tasks/CQAfgb_Tanken.h"
#include "tasks/CQAufgaben.h"
#include "tests/common/Bytes.h"
#include "tests/tasks/AfgbRecord.h"
#include "tests/tasks/AndockFeld.h"
#include "tests/tasks/KlangLog.h"
#include "ui/CQBefehle.h"
#include "ui/CQInfo.h"
#include "ui/CQTastaturImSpiel.h"

namespace {

using SpielerRecord = AfgbRecordTabelle;

}  // namespace

// The alias gives the shared table fixture a suite name of its own. TEST_P and the instantiation
// must both use that name, or the rows never run.
TEST_P(SpielerRecord, HinUndZurueckByteGenau) {
    PruefeFall();
}

// Expected bytes stand in write order after the base record, so adding, dropping or moving a
// written field of a task means changing its row here. A nullptr filler, as for TastenKlick,
// expects the untouched defaults: four zero integers and an empty text.
INSTANTIATE_TEST_SUITE_P(
    Arten, SpielerRecord,
    ::testing::Values(
        AfgbRecordFall{"Befehl", "CQAfgb_WartenAufBefehl",
                   [](CQAfgb& t) {
                       // The four integers all differ (134, 2, 1, 9), so two fields swapped in
                       // writing would show in the bytes.
                       auto& w = Als<CQAfgb_WartenAufBefehl>(t);
                       w.BefehlNr = 134;
                       w.SollAnzahl = 2;
                       w.IstAnzahl = 1;
                       w.RestZeit = 9;
                       w.InfoText = "ab";
                   },
                   Folge({AfgbBasis("WartenAufBefehl", 7, 74, 3, 1), Ganz(134), Ganz(2), Ganz(1), Ganz(9),
                          Text("ab")})},
        AfgbRecordFall{"TastenKlick", "CQAfgb_WartenAufTastenKlick", nullptr,
                   Folge({AfgbBasis("WartenAufTastenKlick", 7, 73, 3, 1), Ganz(0), Ganz(0), Ganz(0), Ganz(0),
                          Text("")})},
        AfgbRecordFall{"Markierung", "CQAfgb_WartenAufMarkierung",
                   [](CQAfgb& t) {
                       // The empty text between the name and the 300 is a field this row leaves
                       // alone. SollZustand takes a single byte, {1}, unlike its integer
                       // neighbours.
                       auto& w = Als<CQAfgb_WartenAufMarkierung>(t);
                       w.ObjektName = "Ziel";
                       w.ObjektId = 300;
                       w.MarkenBefehl = 209;
                       w.SollZustand = 1;
                       w.RestZeit = 5;
                   },
                   Folge({AfgbBasis("WartenAufMarkierung", 7, 75, 3, 1), Text("Ziel"), Text(""), Ganz(300),
                          Ganz(209), {1}, Ganz(5)})},
        AfgbRecordFall{"Info2", "CQAfgb_WartenAufInfo2",
                   [](CQAfgb& t) {
                       Als<CQAfgb_WartenAufInfo2>(t).ObjektName = "Tor";
                       Als<CQAfgb_WartenAufInfo2>(t).SollText = "Fertig";
                   },
                   Folge({AfgbBasis("WartenAufInfo2", 7, 12, 3, 1), Text("Tor"), Text("Fertig")})},
        AfgbRecordFall{"MachAktiv", "CQAfgb_WartenAufMachAktiv",
                   [](CQAfgb& t) {
                       // Three fields are set; the other values in the row are defaults, and one
                       // of the integers defaults to 1, not 0.
                       auto& w = Als<CQAfgb_WartenAufMachAktiv>(t);
                       w.ObjektName = "JEDEN";
                       w.ProgSchritte = 40;
                       w.MeldeStufe = 2;
                   },
                   Folge({AfgbBasis("WartenAufMachAktiv", 7, 11, 3, 1), Text("JEDEN"), Text(""), Text(""),
                          Ganz(0), Ganz(1), Ganz(40), Ganz(2), Ganz(0)})}),
    [](const ::testing::TestParamInfo<AfgbRecordFall>& i) { return std::string(i.param.name); });

namespace {

// A 10000 x 10000 field with a command table; the list's owner "Halter" in
// the middle.
class Spieler : public AndockFeld {
protected:
    // The base fixture has to run first because it provides welt. The queue is emptied last, so a
    // test that counts queued commands sees just those raised by its own steps.
    void SetUp() override {
        AndockFeld::SetUp();
        if (!welt->pBefehle) welt->pBefehle = new CQBefehle(welt.get());
        befehle = welt->pBefehle;
        HalterBei(5000.0, 5000.0);
        reg->HolKmmnds()->Leere();
    }

    // A missing success flag is not enough, since it is also missing while the level still runs. A
    // failed level needs a level-end object whose preset is -1; without that object the answer is
    // false.
    bool Gescheitert() const {
        return !reg->IstLevelErfolg() && area->HolLevelFertig() && area->HolLevelFertig()->GibVorgabe() == -1;
    }

    // The same table as welt->pBefehle, kept so that tests can write press counts straight into
    // its slots.
    CQBefehle* befehle = nullptr;
};

// The two count waits behave alike; the key wait reads the keyboard.
struct ZaehlFall {
    const char* name;
    bool taste;
    // Index into the key table if taste is set, otherwise into the command table. It may lie
    // outside on purpose, as 300 and -1 do.
    int32_t nr;
    int32_t soll;
    // 0 means no time limit: such a wait neither fails nor shows a RestZeit line.
    int32_t rest;
    int32_t vorher;     // presses before the first step
    int32_t danach;     // presses after it
    // For a task that already ends in its first step, this is the state after that step, as no
    // second one is run.
    uint8_t aktiv;      // after the second step
    bool gescheitert;
    const char* textEnde;  // of the countdown text, "" none
};

class SpielerZaehlen : public Spieler, public ::testing::WithParamInterface<ZaehlFall> {
protected:
    // Returns a reference so that the test can both set and raise the count. There is no range
    // check here; the caller must test the slot first.
    int32_t& Anzahl(const ZaehlFall& f) {
        if (f.taste) return befehle->GibTastatur()->Tasten[f.nr].Anzahl;
        return befehle->Befehle[f.nr].Anzahl;
    }
};

}  // namespace

TEST_P(SpielerZaehlen, ZaehltAbDemErstenSchritt) {
    const ZaehlFall& f = GetParam();
    // The key wait is a kind of command wait, so both are filled through the same fields, and
    // BefehlNr then holds a key number.
    std::unique_ptr<CQAfgb_WartenAufBefehl> t(f.taste ? new CQAfgb_WartenAufTastenKlick() : new CQAfgb_WartenAufBefehl());
    t->BefehlNr = f.nr;
    t->SollAnzahl = f.soll;
    t->RestZeit = f.rest;
    // Guards both writes through Anzahl, which would otherwise index outside the table for slots
    // 300 and -1.
    const bool imTisch = f.nr >= 0 && f.nr < (f.taste ? CQTastatur::TastenZahl : CQBefehle::BefehlZahl);
    if (imTisch) Anzahl(f) = f.vorher;
    ASSERT_TRUE(Schritt(*t));
    // Presses made before the first step are its baseline, and later ones count from there. With 5
    // before and a target of 3, two more give 7 - 5 = 2 and the wait goes on; three more give 8 -
    // 5 = 3 and it ends.
    if (t->Aktiv && imTisch) Anzahl(f) += f.danach;
    if (t->Aktiv) {
        ASSERT_TRUE(Schritt(*t));
    }
    EXPECT_EQ(t->Aktiv, f.aktiv);
    EXPECT_EQ(Gescheitert(), f.gescheitert);
    const std::string text = liste->GibSchrittText(CQString("-")).GibText();
    if (*f.textEnde) {
        // The length must be asserted before the subtraction below: sizes are unsigned, so a text
        // that is too short would wrap around and make substr throw.
        ASSERT_GE(text.size(), std::string(f.textEnde).size());
        EXPECT_EQ(text.substr(text.size() - std::string(f.textEnde).size()), f.textEnde);
    } else {
        EXPECT_EQ(text.find("RestZeit"), std::string::npos);
    }
}

// In RestZeitImText one of three presses has come, so <<2>> are left, and two steps take the limit
// from 6 to 4. RestZeitEinsScheitert reaches 0 in its first step and fails the level there.
INSTANTIATE_TEST_SUITE_P(
    Faelle, SpielerZaehlen,
    ::testing::Values(
        ZaehlFall{"SollNullEndetSofort", false, 20, 0, 0, 7, 0, 0, false, ""},
        ZaehlFall{"FruehereDrueckeZaehlenNicht", false, 20, 3, 0, 5, 2, 1, false, "\n\n\nHalter"},
        ZaehlFall{"GenugDrueckeEnden", false, 20, 3, 0, 5, 3, 0, false, ""},
        ZaehlFall{"RestZeitEinsScheitert", false, 20, 3, 1, 0, 0, 0, true, ""},
        ZaehlFall{"RestZeitImText", false, 20, 3, 6, 0, 1, 1, false, "<<2>>                <<2>>\n\n\nHalter\nRestZeit= 4"},
        ZaehlFall{"SlotAusserhalbEndetNie", false, 300, 1, 0, 0, 0, 1, false, "Halter"},
        ZaehlFall{"TasteKlicks", true, 5, 2, 0, 9, 2, 0, false, ""},
        ZaehlFall{"TasteVorherZaehltNicht", true, 5, 2, 0, 9, 1, 1, false, "<<1>>                <<1>>\n\n\nHalter"},
        ZaehlFall{"TasteAusserhalbEndetNie", true, -1, 1, 0, 0, 0, 1, false, "Halter"}),
    [](const ::testing::TestParamInfo<ZaehlFall>& i) { return std::string(i.param.name); });

namespace {
class OhneMarkenStufe : public CQEdition {
public:
    // Switches off the one edition feature the queueing depends on; the row EditionAus expects an
    // empty queue with it.
    bool MitMarkenBefehlStufe() const override { return false; }
};

struct MarkenStufeFall {
    const char* name;
    int32_t gruppe, level, slot;
    bool editionAn;
    bool gereiht;
};
class SpielerMarkenStufe : public Spieler, public ::testing::WithParamInterface<MarkenStufeFall> {};
}  // namespace

// The trace keys in level 17 of group 2 raise the mark-all keys at once.
TEST_P(SpielerMarkenStufe, ReihtVierTastenNurImLevel) {
    const MarkenStufeFall& f = GetParam();
    OhneMarkenStufe aus;
    if (!f.editionAn) SetzeEdition(&aus);
    // Level and group are set before the first step because that is the step which queues the
    // keys; setting them later would come too late.
    welt->SetzLevelNummer(f.level);
    welt->lLevelGruppe = f.gruppe;
    CQAfgb_WartenAufBefehl t;
    t.BefehlNr = f.slot;
    t.SollAnzahl = 1;
    Schritt(t);
    Schritt(t);  // the later steps queue nothing
    if (!f.gereiht) {
        EXPECT_EQ(reg->HolKmmnds()->GibAnzahl(), 0);
        return;
    }
    ASSERT_EQ(reg->HolKmmnds()->GibAnzahl(), 4);
    // A set would swallow a number queued twice, which is why the count of 4 is asserted
    // separately above.
    std::set<int32_t> nummern;
    for (CQKmmnd* k : reg->HolKmmnds()->GibBefehle()) {
        auto* b = dynamic_cast<CQKmmndBefehl*>(k);
        ASSERT_NE(b, nullptr);
        nummern.insert(b->GibBefehlNr());
        EXPECT_EQ(b->GibFaellig(), 0u);
    }
    EXPECT_EQ(nummern, (std::set<int32_t>{182, 183, 184, 185}));
}

// Each row that expects nothing differs from Woher17 in a single condition: level, group, slot or
// edition. A failing row therefore points at the check that broke.
INSTANTIATE_TEST_SUITE_P(Faelle, SpielerMarkenStufe,
                         ::testing::Values(MarkenStufeFall{"Woher17", 2, 17, 134, true, true},
                                           MarkenStufeFall{"Wohin17", 2, 17, 136, true, true},
                                           MarkenStufeFall{"Level16", 2, 16, 134, true, false},
                                           MarkenStufeFall{"Gruppe1", 1, 17, 134, true, false},
                                           MarkenStufeFall{"AndererSlot", 2, 17, 130, true, false},
                                           MarkenStufeFall{"EditionAus", 2, 17, 134, false, false}),
                         [](const ::testing::TestParamInfo<MarkenStufeFall>& i) { return std::string(i.param.name); });

TEST_F(Spieler, MarkierungEndetBeimSchalter) {
    CQAreaMbl* ziel = Craft("Ziel", 6000.0, 5000.0);
    ASSERT_NE(ziel->GibMark(), nullptr);
    CQAfgb_WartenAufMarkierung t;
    t.ObjektName = "Ziel";
    t.MarkenBefehl = CQMark::CodeSpur;
    t.SollZustand = 1;
    t.RestZeit = 10;
    // The switch is forced off first, so that the first step surely finds a state other than the
    // wanted one and has to wait.
    ziel->GibMark()->SetzeSpur(false);
    Schritt(t);
    EXPECT_EQ(t.Aktiv, 1);
    // The step looks the target up by name and stores its id in the task. The limit has also
    // dropped by one, from 10 to the 9 in the text.
    EXPECT_EQ(t.ObjektId, static_cast<int32_t>(ziel->GibId()));
    EXPECT_EQ(t.InfoText, CQString("\n\n\n<Halter>\nWarten auf Markierung\nRestZeit= 9"));
    ziel->GibMark()->SetzeSpur(true);
    Schritt(t);
    EXPECT_EQ(t.Aktiv, 0);
}

// An inactive owner does nothing, its time limit included; a switch code
// outside the table is never met.
TEST_F(Spieler, MarkierungInaktivUndFremderCode) {
    Craft("Ziel", 6000.0, 5000.0);
    CQAfgb_WartenAufMarkierung t;
    t.ObjektName = "Ziel";
    t.MarkenBefehl = 127;
    t.RestZeit = 3;
    // The id staying 0 shows that the step stops before the name lookup, not merely before the
    // countdown.
    halter->SetzAktiv(false);
    Schritt(t);
    EXPECT_EQ(t.RestZeit, 3);
    EXPECT_EQ(t.ObjektId, 0);
    halter->SetzAktiv(true);
    Schritt(t);
    Schritt(t);
    EXPECT_EQ(t.Aktiv, 1);
    // SollZustand was left at its default, so the text speaks of Demarkierung where a wanted state
    // of 1 gives Markierung. Two active steps have brought the limit from 3 to 1.
    EXPECT_EQ(t.InfoText, CQString("\n\n\n<Halter>\nWarten auf Demarkierung\nRestZeit= 1"));
    // The third active step uses up the limit. Aktiv is 0 as after a success, so the failed level
    // is what tells the two apart.
    Schritt(t);
    EXPECT_EQ(t.Aktiv, 0);
    EXPECT_TRUE(Gescheitert());
}

// The texts differ in the case of one letter, and that is enough to keep the wait pending. This
// test goes through the list's own interpreter and its add operation.
TEST_F(Spieler, Info2VergleichtGenau) {
    CQAreaMbl* tor = Craft("Tor", 6000.0, 5000.0);
    tor->SetzeInfo2(CQString("fertig"));
    liste->NeuWartenAufInfo2(CQString("Tor"), CQString("Fertig"));
    liste->Schritt();
    EXPECT_EQ(liste->GibAufgabe(0)->Aktiv, 1);
    tor->SetzeInfo2(CQString("Fertig"));
    liste->Schritt();
    EXPECT_EQ(liste->GibAufgabe(0)->Aktiv, 0);
}

namespace {
// Halter programs "Ziel" (radius 10: v 22.5, w 337.5, docking below 168.75).
class SpielerProgramm : public Spieler {
protected:
    // The old info texts are there to be found again: programming overwrites both, and its end or
    // abort must restore them. The craft stand 100 apart with radius 10 each, so the gap is 80 and
    // docking can start in the first step.
    void SetUp() override {
        Spieler::SetUp();
        halter->SetzeRandRadius(10.0);
        halter->SetzeInfo1(CQString("alt1"));
        halter->SetzeInfo2(CQString("alt2"));
        auto* silo = new CQSilo();
        silo->SetzeElemente(new CQElemente(area.get()));
        halter->SetzeSilo(silo);
        silo->Einlagern(101, 250.0);
        ziel = Craft("Ziel", 5100.0, 5000.0);
        ziel->SetzeRadius(10.0);
        // The target has to start switched off, because a target that is already on ends the task
        // at once.
        ziel->SetzAktiv(false);
        t.ObjektName = "Ziel";
    }
    CQAreaMbl* ziel = nullptr;
    CQAfgb_WartenAufMachAktiv t;
};
}  // namespace

// 250 lines load 100; the first step docks, 99 steps program, the last
// switches the target; the player's part brings the message.
TEST_F(SpielerProgramm, LaedtDocktUndSchaltetAmEnde) {
    // Makes the target count as the player's, which the closing message depends on; without this
    // call the same run ends silently.
    ziel->SetzeAreaMobil(true);
    Schritt(t);
    EXPECT_EQ(t.ProgSchritte, 100);
    EXPECT_DOUBLE_EQ(halter->GibSilo()->GibEinheiten(), 150.0);
    EXPECT_EQ(halter->GibInfo1().GibText(), "Programmierung(Halter)");
    EXPECT_EQ(halter->GibInfo2().GibText(), "NP(Halter)");
    // The link is kept on both sides, each craft holding the other's id, so ending it must clear
    // both.
    EXPECT_EQ(halter->GibPartner(), static_cast<int32_t>(ziel->GibId()));
    EXPECT_EQ(ziel->GibPartner(), static_cast<int32_t>(halter->GibId()));
    EXPECT_TRUE(halter->IstVerbindungAktiv());
    // The docking step leaves the counter at 100 and these steps take it to 1. The target must
    // still be off then, since the switch belongs to the step that reaches 0.
    for (int i = 0; i < 99; ++i) Schritt(t);
    EXPECT_EQ(t.ProgSchritte, 1);
    EXPECT_EQ(halter->GibInfo1(), CQString("Programmierung\n(1)"));
    EXPECT_FALSE(ziel->IstAktivSchalter());
    Schritt(t);
    EXPECT_EQ(t.Aktiv, 0);
    EXPECT_TRUE(ziel->IstAktivSchalter());
    EXPECT_EQ(Meldung(), "Meldung von Halter: Programmierung ist abgeschlossen!");
    EXPECT_EQ(halter->GibPartner(), 0);
    EXPECT_EQ(ziel->GibPartner(), 0);
    EXPECT_FALSE(halter->IstVerbindungAktiv());
    EXPECT_EQ(halter->GibInfo1(), CQString("alt1"));
    EXPECT_EQ(halter->GibInfo2(), CQString("alt2"));
}

TEST_F(SpielerProgramm, OhneSpielerKeineMeldung) {
    // One step docks and 100 count down, which makes 101.
    for (int i = 0; i < 101; ++i) Schritt(t);
    EXPECT_EQ(t.Aktiv, 0);
    EXPECT_TRUE(ziel->IstAktivSchalter());
    EXPECT_EQ(Meldung(), "-");
}

TEST_F(SpielerProgramm, SchonGeschaltetEndetSofort) {
    ziel->SetzAktiv(true);
    Schritt(t);
    EXPECT_EQ(t.Aktiv, 0);
    // The old texts, and no partner, show that the task ended without starting to dock.
    EXPECT_EQ(halter->GibInfo1(), CQString("alt1"));
    EXPECT_EQ(halter->GibInfo2(), CQString("alt2"));
    EXPECT_EQ(halter->GibPartner(), 0);
}

// A target another craft has docked is not docked again.
TEST_F(SpielerProgramm, BesetztesZielDocktNicht) {
    // 999 stands for some other craft's id. The task neither takes over that link nor gives up; it
    // stays active and waits.
    ziel->SetzePartner(999);
    Schritt(t);
    EXPECT_EQ(t.Aktiv, 1);
    EXPECT_EQ(halter->GibPartner(), 0);
    EXPECT_EQ(ziel->GibPartner(), 999);
}

TEST_F(SpielerProgramm, AbdriftenBrichtAb) {
    Schritt(t);
    Schritt(t);
    ASSERT_NE(halter->GibPartner(), 0);
    ziel->SetzePosition(CQPunkt(5400.0, 5000.0));  // gap 380 > w
    Schritt(t);
    // The task ends although the target was never switched on, so an inactive task alone does not
    // prove success.
    EXPECT_EQ(t.Aktiv, 0);
    EXPECT_FALSE(ziel->IstAktivSchalter());
    EXPECT_EQ(halter->GibPartner(), 0);
    EXPECT_EQ(ziel->GibPartner(), 0);
    // The second step counted from 100 to 99; the aborting step leaves the counter as it was.
    EXPECT_EQ(t.ProgSchritte, 99);
    EXPECT_EQ(halter->GibInfo1(), CQString("alt1"));
}

// Docking starts only below half of w.
TEST_F(SpielerProgramm, DocktErstUnterHalbemW) {
    // The gap is the distance less both radii: 190 - 20 = 170 lies above 168.75, while 188 - 20 =
    // 168 lies below it.
    ziel->SetzePosition(CQPunkt(5190.0, 5000.0));  // gap 170
    Schritt(t);
    EXPECT_EQ(halter->GibPartner(), 0);
    ziel->SetzePosition(CQPunkt(5188.0, 5000.0));  // gap 168
    Schritt(t);
    EXPECT_NE(halter->GibPartner(), 0);
}

TEST_F(SpielerProgramm, NichtWartenEndetNachEinemSchritt) {
    t.NichtWarten = 1;
    // Empties the silo, so there is nothing to load. Without NichtWarten the task would have to
    // wait for stock; here it ends with its counter still at 0.
    halter->GibSilo()->Auslagern(101, 250.0);
    Schritt(t);
    EXPECT_EQ(t.Aktiv, 0);
    EXPECT_EQ(t.ProgSchritte, 0);
}

// ---------------------------------------------------------- status entries

namespace {
struct StatusFall {
    const char* name;
    // A factory rather than a finished task, so that every case steps a fresh object. The caller
    // owns the result.
    CQAfgb* (*neu)();
    bool besitzerAktiv;
    bool laeuft;  // the kind's entry reads running after one step
};
class SpielerStatus : public Spieler, public ::testing::WithParamInterface<StatusFall> {};

CQAfgb* NeuBefehl() { return new CQAfgb_WartenAufBefehl(); }
CQAfgb* NeuTaste() { return new CQAfgb_WartenAufTastenKlick(); }
CQAfgb* NeuMarkierung() {
    auto* t = new CQAfgb_WartenAufMarkierung();
    // No craft in the field bears this name, so the step finds no target and the status entry must
    // be set regardless.
    t->ObjektName = "Niemand";
    return t;
}
CQAfgb* NeuInfo2() {
    auto* t = new CQAfgb_WartenAufInfo2();
    t->ObjektName = "Niemand";
    return t;
}
CQAfgb* NeuMachAktiv() {
    auto* t = new CQAfgb_WartenAufMachAktiv();
    t->ObjektName = "Niemand";
    return t;
}
CQAfgb* NeuHandel() {
    auto* t = new CQAfgb_WartenAufHandelMit();
    t->PartnerName = "Niemand";
    return t;
}
CQAfgb* NeuBetanken() {
    auto* t = new CQAfgb_WartenAufMblZumBetanken();
    t->ObjektName = "Niemand";
    return t;
}
}  // namespace

// Every step that gets past its owner test first sets its kind's entry to
// running, whatever it finds after that; a step stopped by the owner test
// leaves it as it was.
TEST_P(SpielerStatus, ErsterSchrittSetztLaufend) {
    const StatusFall& f = GetParam();
    auto* silo = new CQSilo();
    silo->SetzeElemente(new CQElemente(area.get()));
    halter->SetzeSilo(silo);
    halter->SetzAktiv(f.besitzerAktiv);
    std::unique_ptr<CQAfgb> t(f.neu());
    // Fills the entry with values a running task does not have. Zeros afterwards prove that the
    // step wrote it, and 1, 1, 77 that it did not.
    liste->SetzeStatus(t->Art, 1, 77);
    Schritt(*t);
    const CQAfgbStatus& s = liste->GibStatus(t->Art);
    if (f.laeuft) {
        EXPECT_EQ(s.Beendet, 0);
        EXPECT_EQ(s.Erreicht, 0);
        EXPECT_EQ(s.Wert, 0);
    } else {
        EXPECT_EQ(s.Beendet, 1);
        EXPECT_EQ(s.Erreicht, 1);
        EXPECT_EQ(s.Wert, 77);
    }
}
// The kinds that appear with an inactive owner are those expected to stop at the owner test.
// Befehl, TastenKlick and Info2 have no such row, so the table settles nothing about them.
INSTANTIATE_TEST_SUITE_P(
    Waits, SpielerStatus,
    ::testing::Values(StatusFall{"Befehl", NeuBefehl, true, true},
                      StatusFall{"TastenKlick", NeuTaste, true, true},
                      StatusFall{"Markierung", NeuMarkierung, true, true},
                      StatusFall{"MarkierungInaktiv", NeuMarkierung, false, false},
                      StatusFall{"Info2", NeuInfo2, true, true},
                      StatusFall{"MachAktiv", NeuMachAktiv, true, true},
                      StatusFall{"MachAktivInaktiv", NeuMachAktiv, false, false},
                      StatusFall{"HandelMit", NeuHandel, true, true},
                      StatusFall{"HandelMitInaktiv", NeuHandel, false, false},
                      StatusFall{"Betanken", NeuBetanken, true, true},
                      StatusFall{"BetankenInaktiv", NeuBetanken, false, false}),
    [](const ::testing::TestParamInfo<StatusFall>& i) { return std::string(i.param.name); });

// ------------------------------------------------------ every n-th frame

// A period counts by its magnitude: -23 fires where 23 does, 0 always.
TEST(AndockTakt, NegativePeriodeWieIhrBetrag) {
    // The counters sit on and beside multiples of 23, and the last is the largest 32-bit value,
    // which leaves remainder 11 and must not fire.
    for (uint32_t zaehler : {0u, 1u, 22u, 23u, 46u, 47u, 4294967295u}) {
        EXPECT_EQ(Andocken::IstJederNte(zaehler, -23), zaehler % 23u == 0) << zaehler;
        EXPECT_EQ(Andocken::IstJederNte(zaehler, 23), zaehler % 23u == 0) << zaehler;
        // A zero period has to be handled before any remainder is taken, since dividing by zero is
        // undefined.
        EXPECT_TRUE(Andocken::IstJederNte(zaehler, 0)) << zaehler;
    }
    // Twice the largest period is beyond every counter but 0.
    EXPECT_TRUE(Andocken::IstJederNte(0u, 2 * static_cast<int64_t>(INT32_MIN)));
    // The magnitude here is 4294967296, one more than the largest counter. The cast comes before
    // the doubling because doubling INT32_MIN as a 32-bit value would overflow.
    EXPECT_FALSE(Andocken::IstJederNte(4294967295u, 2 * static_cast<int64_t>(INT32_MIN)));
}

// Docked with the craft overlapping (gap -100 of w 337.5): the period of
// the "Tanken" sound is 4 - 100 x 92 / 337.5, cut to -23, so it sounds on
// the multiples of 23 of the movement counter.
TEST_F(SpielerProgramm, TankenKlingtAuchBeiNegativerPeriode) {
    KlangLog* klang = SetzeKlangLog(welt.get());
    Schritt(t);  // loads and docks
    ASSERT_NE(halter->GibPartner(), 0);
    // Changed after docking, so that the link already exists when the craft come to overlap.
    halter->SetzeRandRadius(190.0);  // gap 100 - 190 - 10
    std::vector<uint32_t> getroffen;
    // These 70 steps stay below the 100 that programming takes, so the task cannot finish inside
    // the loop. The range holds three multiples of 23; the neighbours 92 and 184 lie outside.
    for (uint32_t n = 100; n < 170; ++n) {
        halter->SetzeSchrittZahl(n);
        const std::size_t vorher = klang->namen.size();
        Schritt(t);
        // The log must have grown in this step; otherwise an old "Tanken" at its end would be
        // counted again. The size test also keeps back() off an empty log. Just the last sound of
        // a step is looked at.
        if (klang->namen.size() > vorher && klang->namen.back() == "Tanken") getroffen.push_back(n);
    }
    EXPECT_EQ(getroffen, (std::vector<uint32_t>{115, 138, 161}));
}
