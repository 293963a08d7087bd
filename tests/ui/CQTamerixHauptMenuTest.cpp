#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQwKmmnds.h"
#include "base/CQEdition.h"
#include "base/CQStdioFile.h"
#include "craft/CQAreaMbl.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "game/CQSpeicherNamen.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/EditionImTest.h"
#include "tests/common/NichtEndlicherStand.h"
#include "tests/common/ProbeLevel.h"
#include "tests/ui/MenuWeltTest.h"
#include "ui/CQBefehle.h"
#include "ui/CQDatVerw.h"
#include "ui/CQEingabeFeld.h"
#include "ui/CQFenster.h"
#include "ui/CQInfo.h"
#include "ui/CQKmmndSpielEnde.h"
#include "ui/CQListenFeld.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQRahmen.h"
#include "ui/CQTamerixHauptMenu.h"
#include "ui/CQTamerixOptnnMenu.h"
#include "ui/CQTamerixStartMenu.h"
#include "ui/CQTastaturImSpiel.h"

namespace fs = std::filesystem;

namespace {

const char* const kStart = " <<  S T A R T M E N \xDC ";
const char* const kSpeichern = " S P E I C H E R N ";
const char* const kEnde = " E N D E ";

// The main menu of a world on a headless 1600 x 1200 window: the window sits
// at (680, 458), its entries are centred at x 800 and y 523, 583, 643, 703.
class HauptMenuTest : public MenuWeltTest {
protected:
    void SetUp() override {
        MenuWeltTest::SetUp();
        if (HasFatalFailure()) return;
        menu = welt->HolHauptMenu();
        ASSERT_NE(menu, nullptr);
        datVerw = menu->GibDatVerw();
        ASSERT_NE(datVerw, nullptr);
        welt->sSpielerName = "Ich";
        welt->sStartName = "Level_3";
        fs::create_directories("Save");
        // The world's start looks for the quick-save.
        welt->GeladeneNamen.clear();
    }

    // The level file "Probe" in the level folder, and the world's craft file.
    static void LegeProbeLevel() {
        KopiereFahrzeugDatei();
        fs::create_directories("Lvl");
        std::ofstream("Lvl/Probe.lvx") << ProbeLevelText();
    }
    static void Lege(const std::string& pfad) {
        fs::create_directories(fs::path(pfad).parent_path());
        std::ofstream(pfad) << "x";
    }
    // As the H key in play opens it.
    void Oeffne() {
        datVerw->Aktualisiere();
        welt->ZeigHauptMenu(true);
    }
    // One menu step with the pointer at (x, y); klick: a left click in it.
    void Schritt(int32_t x, int32_t y, bool klick = false) {
        welt->GibZeichnen()->RuckSetzen();
        maus->X = x;
        maus->Y = y;
        maus->EreignisCode = klick ? CQMausImSpiel::LinksKlickCode : CQMausImSpiel::KeinEreignis;
        if (klick) befehle->SetzeBefehl(CQMausImSpiel::LinksKlickCode);
        menu->Schritt();
        befehle->GibTastatur()->Text = CQString();
    }
    void Schritte(int32_t n) {
        for (int32_t i = 0; i < n; ++i) Schritt(5, 5);
    }
    // Pointing first, then the click, as a hand does.
    void Klicke(int32_t x, int32_t y) {
        Schritt(x, y);
        Schritt(x, y, true);
    }
    void Tippe(const char* taste, const CQPunkt& ort) {
        befehle->GibTastatur()->Text = CQString(taste);
        Schritt(ort.IntX(), ort.IntY());
    }

    std::vector<std::string> Texte() const {
        std::vector<std::string> texte;
        for (const CQZnObjekt* o : Widgets())
            if (o->Art == CQZnObjekt::ArtText || o->Art == CQZnObjekt::ArtPixelText)
                texte.push_back(o->Text->GibText());
        return texte;
    }
    bool Zeigt(const std::string& text) const {
        for (const std::string& t : Texte())
            if (t == text) return true;
        return false;
    }
    // A point inside the row of the cell that shows the text (its anchor is
    // low in the row); (-1, -1) when no text is that.
    CQPunkt TextOrt(const std::string& text) const {
        for (const CQZnObjekt* o : Widgets())
            if ((o->Art == CQZnObjekt::ArtText || o->Art == CQZnObjekt::ArtPixelText) &&
                o->Text->GibText() == text)
                return CQPunkt(o->Punkt1->X() + 4.0, o->Punkt1->Y() - 4.0);
        return CQPunkt(-1.0, -1.0);
    }
    std::vector<const CQZnObjekt*> Widgets() const {
        const CQZnLayer* layer =
            welt->GibZeichnen()->FindeEbene(CQRahmen::Ebene)->FindeLayer(CQRahmen::Layer, false);
        std::vector<const CQZnObjekt*> alle;
        for (const CQZnObjekt* o : layer->Objekte) alle.push_back(o);
        return alle;
    }

    // Opens the menu and switches to the list of the load (y 583) or save
    // (y 643) entry.
    void ListenModus(int32_t y) {
        Oeffne();
        Schritte(24);
        Klicke(800, y);
        ASSERT_TRUE(menu->IstListeOffen());
        Schritt(5, 5);
    }
    // Points at the row of the file and clicks it.
    void KlickeZeile(const std::string& datei) {
        const CQPunkt ort = TextOrt(datei);
        ASSERT_GE(ort.IntX(), 0) << datei;
        Klicke(ort.IntX(), ort.IntY());
    }

    // The name field and the save button of the save window, where the
    // pointer is put on them.
    CQPunkt FeldOrt() const {
        const CQPunkt s(menu->GibUntenRechts().X() + 20.0, menu->GibUntenRechts().Y() - 84.0);
        CQFenster probe(grenze, nullptr, 9, true, false, s, CQString(), 426.0, 84.0, nullptr,
                        false);
        return CQPunkt(probe.InnenObenLinks.X() + 50.0,
                       probe.InnenObenLinks.Y() + 2.0 * probe.Rand + probe.TitelHoehe + 10.0);
    }
    CQPunkt KnopfOrt() const {
        const CQPunkt f = FeldOrt();
        return CQPunkt(f.X() + 150.0, f.Y() + 24.0);
    }

    const CQPunkt grenze{1600.0, 1200.0};
    CQTamerixHauptMenu* menu = nullptr;
    CQDatVerw* datVerw = nullptr;
};

}  // namespace

TEST_F(HauptMenuTest, EintraegeKommenNach12_18_24_30Schritten) {
    Lege("Save/Ich#A.tx3q");
    Oeffne();
    const std::vector<std::string> eintraege = {kStart, " L A D E N (1)", kSpeichern, kEnde};
    std::vector<int32_t> ab(eintraege.size(), 0);
    for (int32_t schritt = 1; schritt <= 31; ++schritt) {
        Schritt(5, 5);
        for (size_t i = 0; i < eintraege.size(); ++i)
            if (ab[i] == 0 && Zeigt(eintraege[i])) ab[i] = schritt;
    }
    EXPECT_EQ(ab, (std::vector<int32_t>{13, 19, 25, 31}));
    EXPECT_TRUE(Zeigt(" H A U P T M E N \xDC "));
    EXPECT_EQ(menu->GibPosition().IntX(), 680);
    EXPECT_EQ(menu->GibPosition().IntY(), 458);
}

TEST_F(HauptMenuTest, DreiSpielstaendeNummeriertMitDatumUndZeit) {
    for (const char* datei : {"Ich#B.tx3q", "QS_Tamerix.tx3q", "Du#A.tx3q"}) Lege(std::string("Save/") + datei);
    Lege("Save/fremd.txt");
    Oeffne();
    const std::vector<CQString>& zeilen = datVerw->GibSpielListe();
    ASSERT_EQ(zeilen.size(), 3u);
    const std::vector<std::string> namen = {"Du#A.tx3q", "Ich#B.tx3q", "QS_Tamerix.tx3q"};
    for (size_t i = 0; i < namen.size(); ++i) {
        SCOPED_TRACE(namen[i]);
        const std::string zeit = DateiZeitText(CQString("./Save/" + namen[i]), "A").GibText();
        ASSERT_EQ(zeit.size(), 19u);
        EXPECT_EQ(zeilen[i].GibText(), "<R>," + std::to_string(i + 1) + ",<L>," + namen[i] +
                                           ",<L>," + zeit.substr(0, 10) + ",<R>," + zeit.substr(11));
    }
    Schritte(19);
    EXPECT_TRUE(Zeigt(" L A D E N (3)"));
}

TEST_F(HauptMenuTest, OhneSpielstandLaesstSichLadenNichtWaehlen) {
    Oeffne();
    Schritte(19);
    EXPECT_TRUE(Zeigt(" L A D E N (0)"));
    Klicke(800, 583);
    EXPECT_FALSE(menu->IstListeOffen());
    EXPECT_FALSE(menu->IstGesperrt());
}

struct LadeFall {
    const char* name;
    const char* datei;
    const char* startVorher;
    const char* spieler;
    const char* start;
    std::vector<std::string> gesichert;
    std::vector<std::string> geladen;
};

class HauptMenuLaden : public HauptMenuTest, public ::testing::WithParamInterface<LadeFall> {};

TEST_P(HauptMenuLaden, ZeileLaedtImNaechstenSchritt) {
    const LadeFall& f = GetParam();
    Lege(std::string("Save/") + f.datei);
    welt->sStartName = f.startVorher;
    ListenModus(583);
    const CQPunkt ort = TextOrt(f.datei);
    ASSERT_GE(ort.IntX(), 0);
    Schritt(ort.IntX(), ort.IntY());
    Schritt(ort.IntX(), ort.IntY());
    EXPECT_EQ(datVerw->GibTitel().GibText(), std::string(" L A D E N  (") + f.datei + ") ");
    Schritt(ort.IntX(), ort.IntY(), true);

    EXPECT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusSpiel);
    EXPECT_FALSE(menu->IstOffen());
    EXPECT_EQ(befehle->BefehlZaehler(CQMausImSpiel::LinksKlickCode), 0);
    EXPECT_EQ(welt->sSpielerName.GibText(), f.spieler);
    EXPECT_EQ(welt->HolStartName().GibText(), f.start);
    std::vector<std::string> gesichert;
    for (const CQString& n : welt->GesicherteNamen) gesichert.push_back(n.GibText());
    EXPECT_EQ(gesichert, f.gesichert);
    EXPECT_TRUE(welt->GeladeneNamen.empty());

    welt->Schritt();
    std::vector<std::string> geladen;
    for (const CQString& n : welt->GeladeneNamen) geladen.push_back(n.GibText());
    EXPECT_EQ(geladen, f.geladen);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, HauptMenuLaden,
    ::testing::Values(
        LadeFall{"Schnellspeicher", "QS_Tamerix.tx3q", "Level_3", "Ich", "QS_Tamerix",
                 {"Ich#Level_3"}, {"Ich#QS_Tamerix", "QS_Tamerix"}},
        LadeFall{"SchnellspeicherSchonGeladen", "QS_Tamerix.tx3q", "QS_Tamerix", "Ich",
                 "QS_Tamerix", {}, {"Ich#QS_Tamerix", "QS_Tamerix"}},
        LadeFall{"SchnellspeicherAndereSchreibung", "QS_Tamerix.tx3q", "qs_TAMERIX", "Ich",
                 "QS_Tamerix", {}, {"Ich#QS_Tamerix", "QS_Tamerix"}},
        LadeFall{"MitSpieler", "Spieler#Name.tx3q", "Level_3", "Spieler", "Name",
                 {"Spieler#Level_3"}, {"Spieler#Name", "Name"}}),
    [](const ::testing::TestParamInfo<LadeFall>& info) { return std::string(info.param.name); });

// A player name cleaned for its file ("a/b" gives "a_b~3a8e75c1") is not
// cleaned again when its row is loaded: the row's own file is read and
// later saved, while a typed name of that shape still gets a mark of its own.
TEST_F(HauptMenuTest, GereinigterNameLaedtSeineEigeneDatei) {
    const std::string datei = "a_b~3a8e75c1#Name.tx3q";
    Lege("Save/" + datei);
    ListenModus(583);
    const CQPunkt ort = TextOrt(datei.c_str());
    ASSERT_GE(ort.IntX(), 0);
    Schritt(ort.IntX(), ort.IntY());
    Schritt(ort.IntX(), ort.IntY());
    Schritt(ort.IntX(), ort.IntY(), true);
    ASSERT_EQ(welt->sSpielerName.GibText(), "a_b~3a8e75c1");
    ASSERT_EQ(welt->HolStartName().GibText(), "Name");
    EXPECT_EQ(welt->SpielStandPfad("a_b~3a8e75c1#Name").GibText(), "./Save/" + datei);
    EXPECT_NE(welt->SpielStandPfad("a_b~3a8e75c1#Anders").GibText(), "./Save/a_b~3a8e75c1#Anders.tx3q");
    welt->GesichertePfade.clear();
    welt->SichereSpielStand("a_b~3a8e75c1#Name");
    ASSERT_EQ(welt->GesichertePfade.size(), 1u);
    EXPECT_EQ(welt->GesichertePfade[0].GibText(), "./Save/" + datei);
}

TEST_F(HauptMenuTest, KlickNebenDieZeilenSchliesstDieListe) {
    Lege("Save/Ich#A.tx3q");
    ListenModus(583);
    const CQPunkt ort = TextOrt("Ich#A.tx3q");
    ASSERT_GE(ort.IntX(), 0);
    // Well below the one row, still inside the list window.
    Klicke(ort.IntX(), ort.IntY() + 200);
    EXPECT_TRUE(menu->IstOffen());
    EXPECT_FALSE(menu->IstListeOffen());
    EXPECT_FALSE(menu->IstGesperrt());
    EXPECT_FALSE(welt->bLaden);
    EXPECT_TRUE(welt->GesicherteNamen.empty());
}

TEST_F(HauptMenuTest, NameFasst32ZeichenOhnePunktUndOrdnerZeichen) {
    ListenModus(643);
    const CQPunkt feld = FeldOrt();
    Klicke(feld.IntX(), feld.IntY());
    ASSERT_TRUE(datVerw->IstNameAktiv());
    for (const char* taste : {"a", ".", "b", "/", "c", "\\", "d", ":", "e"}) Tippe(taste, feld);
    EXPECT_EQ(datVerw->GibNamensText().GibText(), "abcde");
    for (int32_t i = 0; i < 40; ++i) Tippe(i % 2 ? "x" : "Y", feld);
    const std::string erwartet = "abcde" + std::string("YxYxYxYxYxYxYxYxYxYxYxYxYxY");
    EXPECT_EQ(datVerw->GibNamensText().GibText(), erwartet);
    EXPECT_EQ(datVerw->GibNamensText().GetLength(), CQDatVerw::MaxNamensLaenge);

    Tippe("^RETURN", feld);
    ASSERT_EQ(welt->GesicherteNamen.size(), 1u);
    EXPECT_EQ(welt->GesicherteNamen[0].GibText(), "Ich#" + erwartet);
    EXPECT_EQ(welt->HolStartName().GibText(), erwartet);
    EXPECT_TRUE(menu->IstOffen());
    EXPECT_FALSE(menu->IstListeOffen());
    EXPECT_FALSE(menu->IstSpeichernAnfrage());
    EXPECT_FALSE(menu->IstGesperrt());
}

TEST_F(HauptMenuTest, KnopfSpeichertGetipptenNamen) {
    ListenModus(643);
    const CQPunkt feld = FeldOrt();
    Klicke(feld.IntX(), feld.IntY());
    for (const char* taste : {"N", "e", "u"}) Tippe(taste, feld);
    const CQPunkt knopf = KnopfOrt();
    Klicke(knopf.IntX(), knopf.IntY());
    ASSERT_EQ(welt->GesicherteNamen.size(), 1u);
    EXPECT_EQ(welt->GesicherteNamen[0].GibText(), "Ich#Neu");
    EXPECT_EQ(welt->GesichertePfade[0].GibText(), "./Save/Ich#Neu.tx3q");
}

TEST_F(HauptMenuTest, LeererNameSpeichertNichts) {
    ListenModus(643);
    const CQPunkt feld = FeldOrt();
    Klicke(feld.IntX(), feld.IntY());
    Tippe("^RETURN", feld);
    const CQPunkt knopf = KnopfOrt();
    Klicke(knopf.IntX(), knopf.IntY());
    EXPECT_TRUE(welt->GesicherteNamen.empty());
    EXPECT_EQ(welt->HolStartName().GibText(), "Level_3");
    EXPECT_TRUE(menu->IstSpeichernAnfrage());
}

// An empty name saves nothing, and the message log says why; the name
// field takes the keys for one.
TEST_F(HauptMenuTest, LeererNameSagtWarum) {
    ListenModus(643);
    const CQPunkt knopf = KnopfOrt();
    Klicke(knopf.IntX(), knopf.IntY());
    EXPECT_TRUE(welt->GesicherteNamen.empty());
    const CQInfo* info = welt->HolInfo();
    ASSERT_NE(info, nullptr);
    ASSERT_GT(info->GibAnzahl(), 0);
    EXPECT_EQ(info->GibZeile(0)->GibText(), "Spielstand sichern .. kein Name: erst einen Namen eingeben!");
    EXPECT_TRUE(datVerw->IstNameAktiv());
    EXPECT_TRUE(menu->IstSpeichernAnfrage());
}

TEST_F(HauptMenuTest, SpielerAusDemOrdnerHinausBleibtInSave) {
    welt->sSpielerName = "../x";
    ListenModus(643);
    const CQPunkt feld = FeldOrt();
    Klicke(feld.IntX(), feld.IntY());
    Tippe("S", feld);
    Tippe("^RETURN", feld);
    welt->SichereSpielStand("Ich#a/../../b");
    ASSERT_EQ(welt->GesichertePfade.size(), 2u);
    EXPECT_EQ(welt->GesichertePfade[0].GibText(), "./Save/_.._x~5c237dda#S.tx3q");
    for (const CQString& pfad : welt->GesichertePfade) {
        SCOPED_TRACE(pfad.GibText());
        EXPECT_EQ(fs::weakly_canonical(pfad.GibText()).parent_path(), fs::canonical("Save"));
    }
}

TEST_F(HauptMenuTest, GeklickteZeileWiederGespeichertLaedtZurueck) {
    Lege("Save/Ich#Alt.tx3q");
    ListenModus(643);
    KlickeZeile("Ich#Alt.tx3q");
    EXPECT_EQ(datVerw->GibNamensText().GibText(), "Alt");
    EXPECT_TRUE(datVerw->IstNameAktiv());
    const CQPunkt knopf = KnopfOrt();
    Klicke(knopf.IntX(), knopf.IntY());
    ASSERT_EQ(welt->GesichertePfade.size(), 1u);
    EXPECT_EQ(welt->GesichertePfade[0].GibText(), "./Save/Ich#Alt.tx3q");

    // The same file is offered for loading and loads under that name.
    welt->ZeigHauptMenu(false);
    ListenModus(583);
    ASSERT_EQ(datVerw->GibSpielZahl(), 1);
    KlickeZeile("Ich#Alt.tx3q");
    welt->Schritt();
    ASSERT_FALSE(welt->GeladeneNamen.empty());
    EXPECT_EQ(SpeicherPfad(welt->GeladeneNamen[0], welt->sSpeicherEndung),
              welt->GesichertePfade[0]);
}

// A save of the list whose body stands at NaN or an infinity is damaged:
// the click loads nothing, the file is set aside and told; a finite value
// in the same place loads.
class HauptMenuNichtEndlich : public HauptMenuTest, public ::testing::WithParamInterface<StandWert> {};

TEST_P(HauptMenuNichtEndlich, ZeileWirdBeiseiteGelegt) {
    const StandWert& w = GetParam();
    std::vector<uint8_t> bytes = StandMitKoerper(CQString("Ich#Name"));
    ASSERT_FALSE(bytes.empty());
    ASSERT_TRUE(SetzeStandWert(bytes, w.wert));
    const std::string pfad = welt->SpielStandPfad(CQString("Ich#Name")).GibText();
    SchreibeDatei(pfad, bytes);
    ListenModus(583);
    KlickeZeile("Ich#Name.tx3q");
    ::testing::internal::CaptureStderr();
    welt->Schritt();
    const std::string fehler = ::testing::internal::GetCapturedStderr();
    ASSERT_FALSE(welt->GeladeneNamen.empty());
    EXPECT_EQ(welt->GeladeneNamen[0].GibText(), "Ich#Name");
    EXPECT_EQ(welt->bGeladen, !w.nichtEndlich);
    if (w.nichtEndlich) {
        PruefeBeiseiteGelegt(*welt, pfad, bytes, fehler);
    } else {
        EXPECT_EQ(LeseDatei(pfad), bytes);
        EXPECT_FALSE(fs::exists(pfad + ".defekt"));
    }
}

INSTANTIATE_TEST_SUITE_P(Werte, HauptMenuNichtEndlich, ::testing::ValuesIn(kStandWerte),
                         [](const ::testing::TestParamInfo<StandWert>& info) { return std::string(info.param.name); });

// While the save window is open the entries are locked: the load entry
// opens nothing, and the list beside the window is the save list, whose rows
// only name the save. Closed and opened again, the menu loads from its load
// list.
TEST_F(HauptMenuTest, SpeicherFensterSperrtLadenBisZumSchliessen) {
    Lege("Save/Ich#A.tx3q");
    ListenModus(643);
    Klicke(800, 583);
    EXPECT_TRUE(menu->IstGesperrt());
    EXPECT_TRUE(menu->IstSpeichernAnfrage());
    EXPECT_FALSE(menu->IstLadeAnfrage());
    Schritt(5, 5);
    EXPECT_EQ(datVerw->GibTitel().GibText(), kSpeichern);
    KlickeZeile("Ich#A.tx3q");
    EXPECT_EQ(datVerw->GibNamensText().GibText(), "A");
    EXPECT_TRUE(menu->IstSpeichernAnfrage());
    EXPECT_FALSE(welt->bLaden);

    welt->ZeigHauptMenu(false);
    ListenModus(583);
    EXPECT_TRUE(menu->IstLadeAnfrage());
    EXPECT_FALSE(menu->IstSpeichernAnfrage());
    KlickeZeile("Ich#A.tx3q");
    EXPECT_FALSE(menu->IstOffen());
    EXPECT_TRUE(welt->bLaden);
    EXPECT_EQ(welt->HolStartName().GibText(), "A");
}

// A comma splits the list row into cells: a name with one would be listed
// under its first part and not load back.
TEST_F(HauptMenuTest, KommaImNamenWirdNichtGetippt) {
    ListenModus(643);
    const CQPunkt feld = FeldOrt();
    Klicke(feld.IntX(), feld.IntY());
    for (const char* taste : {"a", ",", "b"}) Tippe(taste, feld);
    EXPECT_EQ(datVerw->GibNamensText().GibText(), "ab");
    Tippe("^RETURN", feld);
    ASSERT_EQ(welt->GesichertePfade.size(), 1u);
    EXPECT_EQ(welt->GesichertePfade[0].GibText(), "./Save/Ich#ab.tx3q");
}

TEST(DatVerw, SpeicherNameOhneSpielerUndEndung) {
    EXPECT_EQ(CQDatVerw::SpeicherNameVonDatei("Ich#Alt.tx3q").GibText(), "Alt");
    EXPECT_EQ(CQDatVerw::SpeicherNameVonDatei("QS_Tamerix.tx3q").GibText(), "QS_Tamerix");
    EXPECT_EQ(CQDatVerw::SpeicherNameVonDatei("a#b#c.d.tx3q").GibText(), "b#c");
    EXPECT_EQ(CQDatVerw::SpeicherNameVonDatei("Ich#").GibText(), "");
    EXPECT_EQ(CQDatVerw::SpeicherNameVonDatei("").GibText(), "");
}

TEST_F(HauptMenuTest, EndeBeendetDieWeltUeberIhrenBefehl) {
    Oeffne();
    Schritte(30);
    Klicke(800, 703);
    EXPECT_FALSE(menu->IstOffen());
    ASSERT_NE(welt->HolKommandos(), nullptr);
    int32_t ende = 0;
    for (const CQKmmnd* k : welt->HolKommandos()->GibBefehle())
        if (k->GibCode() == CQKmmndSpielEnde::Code && k->GibKlassenName() == "CQKmmndSpielEnde" &&
            k->GibFaellig() == 0)
            ++ende;
    EXPECT_EQ(ende, 1);
    EXPECT_FALSE(welt->bBeenden);
    EXPECT_EQ(welt->Schritt(), 1);
    EXPECT_TRUE(welt->bBeenden);
}

TEST_F(HauptMenuTest, SchliessKnopfUndStartMenu) {
    Oeffne();
    Schritte(13);
    CQFenster probe(grenze, nullptr, 13, true, false, menu->GibPosition(), CQString(" H A U P T M E N \xDC "),
                    240.0, 285.0, nullptr, false);
    const CQPunkt knopf((probe.KnopfObenLinks.X() + probe.KnopfUntenRechts.X()) / 2,
                        (probe.KnopfObenLinks.Y() + probe.KnopfUntenRechts.Y()) / 2);
    Klicke(knopf.IntX(), knopf.IntY());
    EXPECT_FALSE(menu->IstOffen());
    EXPECT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusSpiel);

    Oeffne();
    Schritte(13);
    Klicke(800, 523);
    EXPECT_FALSE(menu->IstOffen());
    EXPECT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusStartMenu);
    EXPECT_TRUE(welt->HolStartMenu()->IstOffen());
}

TEST_F(HauptMenuTest, GezogenesFensterBleibtWoEsWar) {
    Oeffne();
    Schritte(13);
    maus->X = 700;
    maus->Y = 470;
    maus->Dx = -100;
    maus->Dy = 50;
    maus->EreignisCode = CQMausImSpiel::RechtsZiehen;
    menu->Schritt();
    maus->Dx = 0;
    maus->Dy = 0;
    EXPECT_EQ(menu->GibPosition().IntX(), 580);
    EXPECT_EQ(menu->GibPosition().IntY(), 508);
    EXPECT_EQ(menu->GibUntenRechts().IntX(), 820);
    EXPECT_EQ(menu->GibUntenRechts().IntY(), 793);

    welt->ZeigHauptMenu(false);
    Oeffne();
    Schritt(5, 5);
    EXPECT_EQ(menu->GibPosition().IntX(), 580);
    EXPECT_EQ(menu->GibPosition().IntY(), 508);
}

struct LevelFall {
    const char* name;
    int32_t gruppe;
    std::vector<std::string> dateien;
    std::vector<std::string> erwartet;
};

class LevelListe : public HauptMenuTest, public ::testing::WithParamInterface<LevelFall> {};

TEST_P(LevelListe, GruppenOrdnerDannLvxDannLvl) {
    const LevelFall& f = GetParam();
    for (const std::string& d : f.dateien) Lege(d);
    welt->lLevelGruppe = f.gruppe;
    datVerw->Aktualisiere();
    std::vector<std::string> namen;
    for (const CQString& z : datVerw->GibLevelListe()) namen.push_back(CQListenFeld::Eintrag(z, 3).GibText());
    EXPECT_EQ(namen, f.erwartet);
    EXPECT_EQ(datVerw->GibLevelZahl(), static_cast<int32_t>(f.erwartet.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, LevelListe,
    ::testing::Values(
        LevelFall{"Gruppenordner", 1, {"Lvl/Grp1/de/L1.lvl", "Lvl/x.lvx", "Lvl/y.lvl"}, {"L1.lvl"}},
        LevelFall{"NurLvx", 1, {"Lvl/x.lvx", "Lvl/y.lvl"}, {"x.lvx"}},
        LevelFall{"NurLvl", 2, {"Lvl/y.lvl", "Lvl/Grp1/de/L1.lvl"}, {"y.lvl"}},
        LevelFall{"OhneGruppe", 0, {"Lvl/a.lvl", "Lvl/b.lvx"}, {"a.lvl"}},
        LevelFall{"Keine", 1, {}, {}}),
    [](const ::testing::TestParamInfo<LevelFall>& info) { return std::string(info.param.name); });

namespace {

// The test build's forms of the menus: the test menu, no start menu.
struct TestMenuEdition : CQEdition {
    bool MitTestMenu() const override { return true; }
    bool MitStartMenu() const override { return false; }
};

// The test menu on the same window sits at (680, 368); its entries are
// centred at x 800 and y 433 + 60 per entry.
class TestMenuTest : public HauptMenuTest {
protected:
    static int32_t EintragY(int32_t k) { return 433 + 60 * (k - 1); }
    // Opens the menu, lets every entry come up and clicks entry k.
    void WaehleEintrag(int32_t k) {
        Oeffne();
        Schritte(48);
        Klicke(800, EintragY(k));
    }

    const TestMenuEdition edition;
    const EditionImTest gesetzt{edition};  // before the world is built
};

}  // namespace

TEST_F(TestMenuTest, SiebenEintraegeAlleSechsSchritteAb13) {
    Lege("Lvl/Probe.lvl");
    Oeffne();
    const std::vector<std::string> eintraege = {
        kStart, " L A D E N (0)", kSpeichern, " L E V E L (1)", " M E H R S P I E L E R ",
        " O P T I O N E N  >> ", kEnde};
    std::vector<int32_t> ab(eintraege.size(), 0);
    for (int32_t schritt = 1; schritt <= 49; ++schritt) {
        Schritt(5, 5);
        if (schritt == 12) {
            EXPECT_EQ(Texte(), (std::vector<std::string>{" T E S T "}));
        }
        for (size_t i = 0; i < eintraege.size(); ++i)
            if (ab[i] == 0 && Zeigt(eintraege[i])) ab[i] = schritt;
    }
    EXPECT_EQ(ab, (std::vector<int32_t>{13, 19, 25, 31, 37, 43, 49}));
    EXPECT_EQ(menu->GibPosition().IntX(), 680);
    EXPECT_EQ(menu->GibPosition().IntY(), 368);
    EXPECT_EQ(menu->GibUntenRechts().IntY(), 368 + 465);
}

TEST_F(TestMenuTest, StartEintragFuehrtInsSpielMehrspielerTutNichts) {
    WaehleEintrag(5);
    EXPECT_TRUE(menu->IstOffen());
    EXPECT_FALSE(menu->IstListeOffen());
    Klicke(800, EintragY(1));
    EXPECT_FALSE(menu->IstOffen());
    EXPECT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusSpiel);
    EXPECT_FALSE(welt->HolStartMenu()->IstOffen());
}

TEST_F(TestMenuTest, OptionenUndZurueckZumTestMenu) {
    WaehleEintrag(6);
    EXPECT_FALSE(menu->IstOffen());
    EXPECT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusOptionenMenu);
    EXPECT_TRUE(welt->HolOptionenMenu()->IstOffen());
}

TEST_F(TestMenuTest, LadenOhneSpielstandWaehltNichts) {
    WaehleEintrag(2);
    EXPECT_TRUE(menu->IstOffen());
    EXPECT_FALSE(menu->IstListeOffen());
}

// Without level files the level entry opens no list that nothing shows, so
// the menu's other entries go on answering.
TEST_F(TestMenuTest, LevelOhneDateienWaehltNichtsStartBleibtWaehlbar) {
    WaehleEintrag(4);
    EXPECT_TRUE(Zeigt(" L E V E L (0)"));
    EXPECT_TRUE(menu->IstOffen());
    EXPECT_FALSE(menu->IstListeOffen());
    EXPECT_FALSE(menu->IstGesperrt());
    Klicke(800, EintragY(1));
    EXPECT_FALSE(menu->IstOffen());
    EXPECT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusSpiel);
}

TEST_F(TestMenuTest, GewaehlteLevelDateiStartetImNaechstenSchritt) {
    Lege("Lvl/Probe.lvl");
    WaehleEintrag(4);
    ASSERT_TRUE(menu->IstListeOffen());
    Schritt(5, 5);
    KlickeZeile("Probe.lvl");
    EXPECT_FALSE(menu->IstOffen());
    EXPECT_TRUE(welt->bLevelStart);
    EXPECT_FALSE(welt->bLaden);
    EXPECT_EQ(welt->HolStartName(), CQString("Probe"));
}

// Every way the test menu opens (H in play, the options menu's way back,
// H after a level retry) counts the saves as they are then: a close leaves
// the count at 0, and files come and go while the game runs.
TEST_F(TestMenuTest, JedesOeffnenZaehltDieSpielstaendeNeu) {
    for (const char* datei : {"Ich#A.tx3q", "Ich#B.tx3q"}) Lege(std::string("Save/") + datei);
    welt->ZeigHauptMenu(true);
    Schritte(48);
    EXPECT_TRUE(Zeigt(" L A D E N (2)"));
    welt->ZeigHauptMenu(false);
    Lege("Save/Ich#C.tx3q");
    welt->ZeigHauptMenu(true);
    Schritte(48);
    EXPECT_TRUE(Zeigt(" L A D E N (3)"));
    Klicke(800, EintragY(2));
    EXPECT_TRUE(menu->IstListeOffen());
}

TEST_F(TestMenuTest, EndeBeendetDieWelt) {
    WaehleEintrag(7);
    EXPECT_FALSE(menu->IstOffen());
    EXPECT_EQ(welt->Schritt(), 1);
}

// ---- the restart key (TAB TAB) after the menu has changed the start name ----

namespace {

// The player's craft of the current play field, or null.
CQAreaMbl* SpielerVon(const CQTamerixWelt& welt) {
    const auto* feld = dynamic_cast<const CQTamerixArea*>(welt.HolSpielFeld());
    const CQTamerixAreaObj* obj = feld ? feld->HolAreaObj() : nullptr;
    return obj ? obj->HolAreaMobil() : nullptr;
}

// The craft moved away from where the level put it; then what the restart
// key asks for (the key's own conditions are the input layer's), carried
// out by the next world step: the level "Probe" runs again from its
// beginning, the craft back at its start, and no saved game was read for it.
::testing::AssertionResult ProbeStartetNeu(CQTamerixWelt& welt) {
    CQAreaMbl* vorher = SpielerVon(welt);
    if (!vorher) return ::testing::AssertionFailure() << "no craft before the restart";
    const CQPunkt start = vorher->GibPosition();
    vorher->SetzePosition(CQPunkt(start.X() + 100.0, start.Y()));
    welt.GeladeneNamen.clear();
    welt.bLevelNochmal = true;
    welt.Schritt();
    if (welt.HolStartName() != CQString("Probe"))
        return ::testing::AssertionFailure() << "start name " << welt.HolStartName().GibText();
    const CQAreaMbl* danach = SpielerVon(welt);
    if (welt.bLevelStart || welt.GibLevelNummer() != 1001 || !danach)
        return ::testing::AssertionFailure() << "level " << welt.GibLevelNummer() << " without its craft";
    if (danach->GibPosition().X() != start.X())
        return ::testing::AssertionFailure() << "craft at x " << danach->GibPosition().X() << ", not " << start.X();
    if (!welt.GeladeneNamen.empty())
        return ::testing::AssertionFailure() << "loaded " << welt.GeladeneNamen[0].GibText();
    return ::testing::AssertionSuccess();
}

// How the menu made the start name the saved game's.
enum class MenuWeg : int32_t { Gespeichert = 0, Geladen = 1 };

struct NeustartFall {
    const char* name;
    MenuWeg weg;
};

// The level "Probe" played as a started game, then saved under "meinstand"
// from the save window and, in the second way, loaded back from the load
// list and continued.
class NeustartNachMenu : public HauptMenuTest, public ::testing::WithParamInterface<NeustartFall> {
protected:
    void SetUp() override {
        HauptMenuTest::SetUp();
        if (HasFatalFailure()) return;
        LegeProbeLevel();
        welt->bSpielGestartet = true;
        welt->SetzStartName("Probe");
        welt->SetzLevelName("Probe");
        welt->bLevelStart = true;
        ASSERT_EQ(welt->StarteLevel(), 0);
        ASSERT_NE(SpielerVon(*welt), nullptr);
        welt->lSpielModus = CQWeltZustand::ModusSpiel;
    }
};

}  // namespace

TEST_P(NeustartNachMenu, StartetDenGespieltenLevel) {
    ListenModus(643);
    const CQPunkt feld = FeldOrt();
    Klicke(feld.IntX(), feld.IntY());
    for (const char* taste : {"m", "e", "i", "n", "s", "t", "a", "n", "d"}) Tippe(taste, feld);
    Tippe("^RETURN", feld);
    ASSERT_TRUE(fs::is_regular_file("Save/Ich#meinstand.tx3q"));
    ASSERT_EQ(welt->HolStartName(), CQString("meinstand"));
    welt->ZeigHauptMenu(false);

    if (GetParam().weg == MenuWeg::Geladen) {
        ListenModus(583);
        KlickeZeile("Ich#meinstand.tx3q");
        welt->Schritt();
        ASSERT_TRUE(welt->bGeladen);
        ASSERT_EQ(welt->HolStartName(), CQString("meinstand"));
        // Continued, as the start menu's continue leaves it.
        welt->lSpielModus = CQWeltZustand::ModusSpiel;
    }
    const std::vector<uint8_t> gespeichert = LeseDatei("Save/Ich#meinstand.tx3q");

    EXPECT_TRUE(ProbeStartetNeu(*welt));
    // The named save stays as the player made it.
    EXPECT_EQ(LeseDatei("Save/Ich#meinstand.tx3q"), gespeichert);
}

INSTANTIATE_TEST_SUITE_P(Wege, NeustartNachMenu,
                         ::testing::Values(NeustartFall{"NachSpeichernUnterNamen", MenuWeg::Gespeichert},
                                           NeustartFall{"NachLaden", MenuWeg::Geladen}),
                         [](const ::testing::TestParamInfo<NeustartFall>& info) {
                             return std::string(info.param.name);
                         });

// A level file started from the test menu's level list after another level
// is the level played: the restart key and a level end's repeat start it,
// not the level before.
struct ListenLevelFall {
    const char* name;
    bool wiederholung;  // the level end's repeat, else the restart key
};

class TestMenuNeustart : public TestMenuTest, public ::testing::WithParamInterface<ListenLevelFall> {};

TEST_P(TestMenuNeustart, StartetDenLevelAusDerListe) {
    LegeProbeLevel();
    welt->bSpielGestartet = true;
    welt->SetzLevelName("TamerixLevel_2");
    WaehleEintrag(4);
    ASSERT_TRUE(menu->IstListeOffen());
    Schritt(5, 5);
    KlickeZeile("Probe.lvx");
    welt->Schritt();
    ASSERT_EQ(welt->GibLevelNummer(), 1001);
    ASSERT_NE(SpielerVon(*welt), nullptr);

    if (!GetParam().wiederholung) {
        EXPECT_TRUE(ProbeStartetNeu(*welt));
        return;
    }
    welt->sLevelWeiter = "Weiter";
    welt->sWiederholung = "Ja";
    welt->LevelBeendet(false);
    EXPECT_EQ(welt->HolStartName(), CQString("Probe"));
    EXPECT_TRUE(welt->bLevelStart);
}

INSTANTIATE_TEST_SUITE_P(Wege, TestMenuNeustart,
                         ::testing::Values(ListenLevelFall{"Neustarttaste", false},
                                           ListenLevelFall{"Wiederholung", true}),
                         [](const ::testing::TestParamInfo<ListenLevelFall>& info) {
                             return std::string(info.param.name);
                         });
