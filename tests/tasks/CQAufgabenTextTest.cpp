// The list's text column beside its body, as a kept-mode scene manager
// records it: placement, heading, one line per task with number,
// indentation, marker and text, and the colours of running, pending and
// finished tasks.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "base/CQKlassenFabrik.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "physics/CQMark.h"
#include "tasks/CQAfgb_Ablauf.h"
#include "tasks/CQAfgb_Auftrag.h"
#include "tasks/CQAfgb_Kampf.h"
#include "tasks/CQAfgb_Steuer.h"
#include "tasks/CQAufgaben.h"
#include "tests/common/Bytes.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/GeschwindigkeitVektor.h"
#include "tests/common/SpeicherStream.h"
#include "tests/common/ZeichenAuftraege.h"

namespace {

constexpr int32_t kEbene = 20;
constexpr int32_t kLayer = 10001;

// Appends copies of the tasks through the list's record, as a save does;
// aktuelleNr becomes the list's AktuelleNr.
void HaengeAn(CQAufgaben& l, int32_t aktuelleNr, std::initializer_list<const CQAfgb*> aufgaben) {
    Bytes b = Folge({Text(""), Text(""), Text(""), Text(""), Ganz(static_cast<int32_t>(aufgaben.size())),
                     Ganz(aktuelleNr), {1}, Ganz(static_cast<int32_t>(aufgaben.size()))});
    for (const CQAfgb* t : aufgaben) {
        Haenge(b, Ganz(1));
        Haenge(b, Text(t->GibKlassenName()));
        Haenge(b, RecordVon(*t));
    }
    CQSpeicherIStream is(b);
    l.Laden(is);
}

template <class T>
std::unique_ptr<T> Neu(uint32_t nr, uint8_t aktiv = 1) {
    auto t = std::make_unique<T>();
    t->Nr = nr;
    t->Aktiv = aktiv;
    return t;
}

std::unique_ptr<CQAfgb_Wiederhole_B> WiederholeB(uint32_t nr, uint32_t anzahl, uint8_t aktiv = 1) {
    auto t = Neu<CQAfgb_Wiederhole_B>(nr, aktiv);
    t->Anzahl = t->Rest = anzahl;
    return t;
}

std::unique_ptr<CQAfgb_Warten> Warten(uint32_t nr, int32_t frames, int32_t rest, uint8_t aktiv = 1) {
    auto t = Neu<CQAfgb_Warten>(nr, aktiv);
    t->WarteSchritte = frames;
    t->WarteRest = rest;
    return t;
}

// An 800 x 600 kept-mode scene manager; the owner "Halter", radius 10, in
// the area.
class ListenText : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        ASSERT_TRUE(BaueWelt(800, 600, 1.0, CQPunkt(4000.0, 3000.0)));
        z = welt->GibZeichnen();
        ASSERT_NE(z, nullptr);
        z->RuckSetzen();
        halter = new CQAreaMbl(area.get(), 2, CQString("AREAMOBIL"));
        halter->SetzeName(CQString("Halter"));
        halter->SetzeRadius(10.0);
        liste = halter->GibAufgaben();
    }

    // The texts drawn, heading first.
    std::vector<ZeichenAuftrag> Auftraege() const { return TextAuftraege(*z, kEbene, kLayer); }
    std::vector<std::string> Zeilen() {
        z->RuckSetzen();
        liste->ListenText(kPunkt, z, kEbene, kLayer);
        std::vector<std::string> zeilen;
        for (const ZeichenAuftrag& a : Auftraege()) zeilen.push_back(a.Text());
        return zeilen;
    }
    std::vector<int> Farben() const {
        std::vector<int> farben;
        for (const ZeichenAuftrag& a : Auftraege()) farben.push_back(a.objekt->Farbe);
        return farben;
    }
    // The fourth text of the list's record: its indentation.
    std::string Einrueckung() const {
        const Bytes b = RecordVon(*liste);
        size_t pos = 0;
        for (int i = 0; i < 3; ++i) pos += 4 + b[pos];
        return std::string(b.begin() + static_cast<std::ptrdiff_t>(pos + 4),
                           b.begin() + static_cast<std::ptrdiff_t>(pos + 4 + b[pos]));
    }

    static inline const CQPunkt kPunkt{200.0, 100.0};
    CQZeichnen* z = nullptr;
    CQAreaMbl* halter = nullptr;
    CQAufgaben* liste = nullptr;
};

}  // namespace

// The inner line of a repeat block is indented by two blanks, the block's
// own lines are not.
TEST_F(ListenText, WiederholeBlockRuecktDenInhaltEin) {
    const auto b = WiederholeB(1, 3);
    const auto w = Warten(2, 5, 5);
    const auto e = Neu<CQAfgb_Wiederhole_E>(3);
    HaengeAn(*liste, 0, {b.get(), w.get(), e.get()});
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"AufgabenListe:", "  1: Wiederhole_B(3)", "  2:   Warten(5)",
                                                  "  3: Wiederhole_E"}));
    EXPECT_EQ(Farben(), (std::vector<int>{169, 177, 177, 177}));
    EXPECT_EQ(Einrueckung(), "");
}

// The running wait shows its frames left with the marker, in colour 185;
// a finished task is dimmed.
TEST_F(ListenText, LaufendesWartenZeigtSeinenRest) {
    const auto b = WiederholeB(1, 3, 0);
    const auto w = Warten(2, 5, 4);
    const auto e = Neu<CQAfgb_Wiederhole_E>(3);
    HaengeAn(*liste, 2, {b.get(), w.get(), e.get()});
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"AufgabenListe:", "  1: Wiederhole_B(3)", "  2:   >>>  (4)",
                                                  "  3: Wiederhole_E"}));
    EXPECT_EQ(Farben(), (std::vector<int>{169, 169, 185, 177}));
}

// AktuelleNr on a finished task marks nothing.
TEST_F(ListenText, FertigeAufgabeIstNichtDieLaufende) {
    const auto w = Warten(1, 5, 0, 0);
    const auto v = Neu<CQAfgb_VonVorne>(2);
    HaengeAn(*liste, 1, {w.get(), v.get()});
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"AufgabenListe:", "  1: Warten(5)", "  2: > VonVorne()"}));
    EXPECT_EQ(Farben(), (std::vector<int>{169, 169, 177}));
}

// Nested blocks: four blanks inside the inner one; a while block indents
// as a repeat does.
TEST_F(ListenText, VerschachtelteBloeckeRueckenWeiterEin) {
    const auto b1 = WiederholeB(1, 2);
    const auto b2 = WiederholeB(2, 3);
    const auto w = Warten(3, 1, 1);
    const auto e1 = Neu<CQAfgb_Wiederhole_E>(4);
    const auto e2 = Neu<CQAfgb_Wiederhole_E>(5);
    HaengeAn(*liste, 0, {b1.get(), b2.get(), w.get(), e1.get(), e2.get()});
    liste->NeuSolangeBisAnfang(1022, "=", 1.0, "TRUE", 0.0, "");
    liste->NeuVonVorne();
    liste->NeuSolangeBisEnde("");
    const std::vector<std::string> zeilen = Zeilen();
    ASSERT_EQ(zeilen.size(), 9u);
    EXPECT_EQ(zeilen[1], "  1: Wiederhole_B(2)");
    EXPECT_EQ(zeilen[2], "  2:   Wiederhole_B(3)");
    EXPECT_EQ(zeilen[3], "  3:     Warten(1)");
    EXPECT_EQ(zeilen[4], "  4:   Wiederhole_E");
    EXPECT_EQ(zeilen[5], "  5: Wiederhole_E");
    EXPECT_EQ(zeilen[6].substr(0, 18), "  6: SolangeBis_B(");
    EXPECT_EQ(zeilen[7], "  7:   > VonVorne()");
    EXPECT_EQ(zeilen[8], "  8: SolangeBis_E");
}

// A block end without its opening never takes the indentation below
// empty; a block left open keeps its indentation in the list.
TEST_F(ListenText, BlockEndeOhneAnfangBleibtBeiLeer) {
    const auto e = Neu<CQAfgb_Wiederhole_E>(1);
    const auto w = Warten(2, 3, 3);
    const auto b = WiederholeB(3, 2);
    const auto w2 = Warten(4, 7, 7);
    HaengeAn(*liste, 0, {e.get(), w.get(), b.get(), w2.get()});
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"AufgabenListe:", "  1: Wiederhole_E", "  2: Warten(3)",
                                                  "  3: Wiederhole_B(2)", "  4:   Warten(7)"}));
    EXPECT_EQ(Einrueckung(), "  ");
    // Every call starts afresh.
    EXPECT_EQ(Zeilen()[4], "  4:   Warten(7)");
}

namespace {
// One task of each kind with a text of its own, then one of a kind without
// text and one whose class is not its kind.
void AlleArten(CQAufgaben& l) {
    auto marke = Neu<CQAfgb_Marke>(1);
    marke->Marke = "A";
    auto geh = Neu<CQAfgb_GehZu>(2);
    geh->Marke = "A";
    auto fertig = Neu<CQAfgb_LevelFertig>(3);
    fertig->FertigCode = -2;
    auto ex = Neu<CQAfgb_Exodus>(4);
    ex->ObjektName = "Fels";
    auto exi = Neu<CQAfgb_Exodusion>(5);
    exi->ObjektName = "Boot";
    auto zer = Neu<CQAfgb_Zerstorung>(6);
    zer->ObjektName = "Z";
    auto um = Neu<CQAfgb_Umkreisung>(7);
    um->ObjektName = "Mond";
    um->ZentralName = "Erde";
    auto dia = Neu<CQAfgb_DialogStarten>(8);
    dia->DialogNr = 10;
    auto bef = Neu<CQAfgb_Befehl>(9);
    bef->BefehlNr = 216;
    auto feind = Neu<CQAfgb_WartenAufFeind>(10);
    feind->FeindId = 5;
    auto angriff = Neu<CQAfgb_JagerAngriffMitKanonenAuf>(11);
    angriff->ZielId = 6;
    auto fremd = Neu<CQAfgb>(12);
    fremd->Art = 27;
    auto falsch = Neu<CQAfgb_Befehl>(13);
    falsch->Art = CQAfgb::ArtExodus;
    HaengeAn(l, 0, {marke.get(), geh.get(), fertig.get(), ex.get(), exi.get(), zer.get(), um.get(), dia.get(), bef.get(), feind.get(), angriff.get(), fremd.get(), falsch.get()});
}
}  // namespace

// The text of each kind, with its marker.
TEST_F(ListenText, TextJederArt) {
    AlleArten(*liste);
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"AufgabenListe:", "  1: < Marke(A)", "  2: > GeheZu(A)",
                                                  "  3: LevelFertig(-2)", "  4: Exodus(Fels)",
                                                  "  5: Exodusion(Boot)", "  6: Zerstorung(Z)",
                                                  "  7: Umkreisung(Mond(Erde))", "  8: DialogStarten(10)",
                                                  "  9: Befehl(216)", " 10: WartenAufFeind(5)",
                                                  " 11: JagerAngriffMitKanonenAuf(6)", " 12: ", " 13: "}));
}

// Heading 21 below the point and right of the body by its radius on the
// screen plus 14; the lines 14 apart. A body whose mark is singled out
// takes the larger of its outer radius and its radius, plus 40.
TEST_F(ListenText, LageNebenDemKoerper) {
    const auto w = Warten(1, 5, 5);
    const auto v = Neu<CQAfgb_VonVorne>(2);
    HaengeAn(*liste, 0, {w.get(), v.get()});
    // Where the layer's anchoring puts a text given at the origin.
    z->RuckSetzen();
    z->Text(z->PixelFlag(), kEbene, kLayer, 127, CQString("X"), CQString("LO"), CQPunkt(0.0, 0.0), 9, 169, 3);
    ASSERT_EQ(Auftraege().size(), 1u);
    const double ax = Auftraege()[0].objekt->Punkt1->X();
    const double ay = Auftraege()[0].objekt->Punkt1->Y();

    Zeilen();
    const double s = halter->GibBildMassstab();
    ASSERT_GT(s, 0.0);
    std::vector<ZeichenAuftrag> a = Auftraege();
    ASSERT_EQ(a.size(), 3u);
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_DOUBLE_EQ(a[i].objekt->Punkt1->X(), ax + 200.0 + 10.0 * s + 14.0) << i;
        EXPECT_DOUBLE_EQ(a[i].objekt->Punkt1->Y(), ay + 100.0 + 21.0 + 14.0 * static_cast<double>(i)) << i;
        EXPECT_EQ(a[i].objekt->Groesse, 9);
        EXPECT_EQ(a[i].objekt->FuellFarbe, 3);
        EXPECT_EQ(a[i].objekt->Kennung, 127);
    }

    CQMark* mark = halter->GibMark();
    ASSERT_NE(mark, nullptr);
    mark->bAusgewaehlt = true;
    halter->SetzeRandRadius(30.0);
    Zeilen();
    a = Auftraege();
    ASSERT_FALSE(a.empty());
    EXPECT_DOUBLE_EQ(a[0].objekt->Punkt1->X(), ax + 200.0 + 30.0 * s + 40.0);
    halter->SetzeRandRadius(5.0);
    Zeilen();
    EXPECT_DOUBLE_EQ(Auftraege()[0].objekt->Punkt1->X(), ax + 200.0 + 10.0 * s + 40.0);
}

// Without a scene manager nothing is drawn and nothing breaks.
TEST_F(ListenText, OhneZeichnerNichts) {
    const auto b = WiederholeB(1, 2);
    HaengeAn(*liste, 0, {b.get()});
    z->RuckSetzen();
    liste->ListenText(kPunkt, nullptr, kEbene, kLayer);
    EXPECT_TRUE(Auftraege().empty());
    EXPECT_EQ(Einrueckung(), "");
}

// The tasks of the area's task commands, as their adders make them: the
// trading partner, the turn in whole degrees, travel target id and values,
// no text for the evasion, the rocket's target, the throttle with its
// doubled percent sign or idle.
TEST_F(ListenText, TextDerBefehlsAufgaben) {
    liste->NeuWartenAufHandelMit("Markt", 3, 300, 0);
    liste->NeuDreh(0.5);
    liste->NeuGehZumZielObjekt("Fels", 1.5, 2.5, 3.5, 4);
    liste->NeuAusweichManover(50);
    liste->NeuRaketeAngriffAuf(42);
    liste->NeuTreibWerk(0, "");
    auto leer = Neu<CQAfgb_TreibWerk>(7);
    leer->Schub = CQAfgb_TreibWerk::kLeerLauf;
    auto voll = Neu<CQAfgb_TreibWerk>(8);
    voll->Schub = 1000;
    HaengeAn(*liste, 0, {leer.get(), voll.get()});
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"AufgabenListe:", "  1: WartenAufHandelMit(Markt)",
                                                  "  2: Dreh(28\xB0)", "  3: GehZumZiel(0::1.50::2.50)", "  4: ",
                                                  "  5: RaketeAngriffAuf(42)", "  6: TreibWerk(0%%)",
                                                  "  7: TreibWerk(LeerLauf)", "  8: TreibWerk(1000%%)"}));
}

// The braking, fire and rocket-run tasks, as their adders make them.
TEST_F(ListenText, TextDerFlugUndKampfAufgaben) {
    liste->NeuBremsAuf(1.25);
    liste->NeuFeuer(3, 2);
    liste->NeuJagerAngriffMitRaketeAuf(2, 0, 0, "0");
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"AufgabenListe:", "  1: BremsAuf(1.2)", "  2: Feuer(3)",
                                                  "  3: JagerAngriffMitRaketeAuf(0)"}));
}

// The orbit tasks with the centre's id and the wanted speed.
TEST_F(ListenText, TextDerUmlaufAufgaben) {
    liste->NeuGehInUmlaufBahn("Sonne", 1.5);
    liste->NeuKtrlUmlaufBahn("Sonne", 2.25);
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"AufgabenListe:", "  1: GehInUmlaufBahn(0::1.50)",
                                                  "  2: KtrlUmlaufBahn(0::2.25)"}));
}

// Running, the braking shows the owner's speed and the target speed.
TEST_F(ListenText, LaufendesBremsen) {
    SetzeGeschwindigkeitVektor(*halter, 3.0, 4.0);
    auto brems = Neu<CQAfgb_BremsAuf>(1);
    brems->BremsZiel = 0.5;
    HaengeAn(*liste, 1, {brems.get()});
    EXPECT_EQ(Zeilen()[1], "  1: >>>  (5.0 auf 0.5)");
}

// The waits on the player, as their adders make them.
TEST_F(ListenText, TextDerWartenAufDenSpieler) {
    liste->NeuWartenAufMachAktiv("Sat", 1, 0);
    liste->NeuWartenAufInfo2("Tor", "Fertig");
    liste->NeuWartenAufTastenKlick(5, 2, 0, 0);
    liste->NeuWartenAufBefehl(134, 3, 0, 50);
    liste->NeuWartenAufMarkierung("Ziel", 209, 1, 0);
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"AufgabenListe:", "  1: WartenAufMachAktiv(Sat)",
                                                  "  2: WartenAufInfo2(Tor)=Fertig",
                                                  "  3: WartenAufTastenKlick(5::<2>)",
                                                  "  4: WartenAufBefehl(134::<3>)",
                                                  "  5: WartenAufMarkierung(Ziel::209::1)"}));
}

// Running, the turn shows the owner's heading and the target; the throttle
// its target and the engine's throttle in percent, or idle.
TEST_F(ListenText, LaufendeDrehungUndSchub) {
    ASSERT_NE(halter->GibTreibWerk(), nullptr);
    halter->SetzeAusrichtung(1.0);
    auto dreh = Neu<CQAfgb_Dreh>(1);
    dreh->ZielRichtung = 2.0;
    HaengeAn(*liste, 1, {dreh.get()});
    EXPECT_EQ(Zeilen()[1], "  1: >>>  (57\xB0 auf 114\xB0)");

    auto schub = Neu<CQAfgb_TreibWerk>(2);
    schub->Schub = 500;
    auto leer = Neu<CQAfgb_TreibWerk>(3);
    leer->Schub = CQAfgb_TreibWerk::kLeerLauf;
    const int32_t gas = static_cast<int32_t>(halter->GibTreibWerk()->GibGas() * 100.0);
    HaengeAn(*liste, 2, {schub.get(), leer.get()});
    EXPECT_EQ(Zeilen()[2], "  2: >>>  (500 von " + std::to_string(gas) + " [%%])");
    HaengeAn(*liste, 3, {});
    EXPECT_EQ(Zeilen()[3], "  3: >>>  (LeerLauf)");
}

// The waits on craft systems show name and rest, the half-full engine tank
// with a leading "_"; accidents their damage test, both plant accidents by
// the plant; the guide line its target.
TEST_F(ListenText, TexteDerSystemArten) {
    halter->SetzeKraftWerk(new CQAreaMblKraftWerk());
    liste->NeuWartenAufAkkuVoll(CQString("K"), 5);
    liste->NeuWartenAufTreibWerkTankHalb(CQString("K"), 0);
    liste->NeuWartenAufKraftWerkTankHalb(CQString(), 3);
    liste->NeuWartenAufKeineMunitionMehr(CQString("K"), 2, 1);
    liste->NeuKraftWerkUnfall(30.0, CQString());
    liste->NeuKraftWerkTankUnfall(30.0, CQString());
    liste->NeuLeitLinie(CQString("Ziel"), 0, 5);
    liste->NeuTreibWerk(1003, CQString());
    for (int32_t i = 0; i < liste->GibAnzahl(); ++i) liste->GibAufgabe(i)->Aktiv = 0;
    const std::vector<std::string> heil = Zeilen();
    EXPECT_EQ(heil, (std::vector<std::string>{"AufgabenListe:", "  1: WartenAufAkkuVoll::K(5)",
                                              "  2: _WartenAufTreibWerkTankHalb::K(0)",
                                              "  3: WartenAufKraftWerkTankHalb::(3)",
                                              "  4: WartenAufKeineMunitionMehr::K",
                                              "  5: KraftWerkUnfall(Alles OK!)", "  6: KraftWerkTankUnfall(Alles OK!)",
                                              "  7: LeitLinie(Ziel)", "  8: TreibWerk(0%%)"}));
    halter->GibKraftWerk()->SetzeZustandDirekt(0.7);
    const std::vector<std::string> kaputt = Zeilen();
    EXPECT_EQ(kaputt[5], "  5: KraftWerkUnfall(SCHADEN)");
    EXPECT_EQ(kaputt[6], "  6: KraftWerkTankUnfall(SCHADEN)");
}
