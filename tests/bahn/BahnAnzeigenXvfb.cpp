// Level 9 of the level game with the player's craft switched through its
// detail displays by Shift+I, pressed through XTest: the corner panels of
// plant and engine, the travel diagram across the screen, the technical
// window above the craft, and none. The run then refuels at the tanker with
// the travel diagram on and wins the level as the plain level-9 run does.
// Each display's picture goes to the build folder for a person to look at.
// Level 4 started in every way a run starts a level: the instrument row at
// the bottom centre shows each time.

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <memory>
#include <string>

#include <SFML/Graphics/Image.hpp>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQPunkt.h"
#include "craft/CQAreaMbl.h"
#include "draw/CQSfmlWindow.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMark.h"
#include "physics/CQReiseDiag.h"
#include "tests/bahn/BahnLauf.h"
#include "ui/CQTamerixStartMenu.h"

namespace {

// Shares of a rectangle's pixels that are lit (not near black): the level's
// field is black, so a display drawn there lights nearly all of it, while
// the paths, names and stars across it light a fraction.
constexpr double kGezeichnet = 0.8;
constexpr double kLeer = 0.5;
// Frames the travel diagram runs before its series are counted again.
constexpr int32_t kDiagrammFrames = 5;
// The first corner panel: its margin once a game runs, its size, and the
// strip under its top edge that no other display covers (pixels).
constexpr int32_t kEckRand = 7;
constexpr int32_t kEckBreite = 305;
constexpr int32_t kEckAbstand = 4;
constexpr int32_t kEckStreifen = 50;
// The travel diagram window's top row, 60 pixels below the screen's top,
// seen where neither the score panel nor a corner panel lies.
constexpr int32_t kReiseOben = 60;
constexpr int32_t kReiseVon = 300;
constexpr int32_t kReiseBis = 950;
// The technical window above the craft: its size, and its gap above the
// craft as a share of the craft's radius on screen.
constexpr double kTechnikBreite = 140.0;
constexpr double kTechnikHoehe = 175.0;
constexpr double kTechnikAbstand = 1.25;

struct Rechteck {
    int32_t x, y, breite, hoehe;
};

// The share of the rectangle's pixels (inside the picture) that are lit;
// 0 for none inside.
double HellAnteil(const sf::Image& bild, const Rechteck& r) {
    const int32_t x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    const int32_t x1 = std::min(r.x + r.breite, static_cast<int32_t>(bild.getSize().x));
    const int32_t y1 = std::min(r.y + r.hoehe, static_cast<int32_t>(bild.getSize().y));
    int32_t hell = 0, alle = 0;
    for (int32_t y = y0; y < y1; ++y)
        for (int32_t x = x0; x < x1; ++x) {
            const sf::Color c = bild.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
            hell += c.r + c.g + c.b > 30 ? 1 : 0;
            ++alle;
        }
    return alle > 0 ? static_cast<double>(hell) / alle : 0.0;
}

// What the player's craft shows: the corner panels (switch code 127), the
// travel diagram (128), the technical window (129). foto: its picture goes
// to the build folder (the travel diagram's once it has filled).
struct Detail {
    const char* name;
    bool ecken, reise, technik;
    bool foto;
};

// After each press of Shift+I: level 9 starts with the corner panels on;
// one display at a time, then none and round again; the refuelling runs
// with the travel diagram.
constexpr Detail kFolge[] = {
    {"reisediagramm", false, true, false, false}, {"technikfenster", false, false, true, true},
    {"aus", false, false, false, false},         {"eckpanels", true, false, false, true},
    {"reisediagramm", false, true, false, false},
};

class BahnAnzeigenLauf : public BahnSpaetLauf {
protected:
    // Shift+I pressed and let go, then a frame that draws what it chose.
    bool SchalteDetail() {
        fahrer->Taste(XK_Shift_L, true);
        const bool ende = fahrer->Tippe(XK_i);
        fahrer->Taste(XK_Shift_L, false);
        return fahrer->Frame() || ende;
    }
    int32_t Breite() const { return static_cast<int32_t>(fahrer->Welt()->GibFenster()->GibBreite()); }
    // The travel diagram's point count: the screen width in multiples of 8.
    static std::size_t Punkte(int32_t breite) { return static_cast<std::size_t>(breite / 8 * 8); }
    std::size_t Werte() const {
        const CQReiseDiag* d = Spieler() ? Spieler()->GibReiseDiag() : nullptr;
        const CQReiseDiag::Werte* vg = d ? d->GibReihe(CQReiseDiag::Vg) : nullptr;
        return vg ? vg->GibAnzahl() : 0;
    }
    Rechteck Technik() const {
        const CQAreaMbl* s = Spieler();
        const CQPunkt p = s->GibBildPunkt();
        const double abstand = kTechnikAbstand * fahrer->Area()->GibMassstab() * s->GibRadius() + kTechnikHoehe;
        return {static_cast<int32_t>(p.X() - kTechnikBreite / 2.0), static_cast<int32_t>(p.Y() - abstand),
                static_cast<int32_t>(kTechnikBreite), static_cast<int32_t>(kTechnikHoehe)};
    }

    // The picture for a person, in the build folder; its path on the
    // test's output.
    static void Speichere(const sf::Image& bild, const char* name) {
        const std::string pfad = std::string(TAMERIX_BAU) + "/level9_" + name + ".png";
        EXPECT_TRUE(bild.saveToFile(pfad));
        std::cout << name << ": " << pfad << "\n";
    }
    // The craft's switches, the area's panel count and the picture of the
    // last frame against what d shows; with the travel diagram, its series
    // over the next frames.
    void Pruefe(const Detail& d) {
        CQAreaMbl* s = Spieler();
        ASSERT_NE(s, nullptr);
        const CQMark* mark = s->GibMark();
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->IstInfoText3(), d.ecken);
        EXPECT_EQ(mark->IstInfoText4(), d.reise);
        EXPECT_EQ(mark->IstInfoText5(), d.technik);

        const sf::Image bild = fahrer->Foto();
        ASSERT_GT(bild.getSize().x, 0u) << "no picture of the game window";
        const int32_t breite = static_cast<int32_t>(bild.getSize().x);
        const CQTamerixAreaObj* reg = fahrer->Area()->HolAreaObj();
        EXPECT_EQ(reg->lTechnikPanels, d.ecken ? 1 : 0);
        const int32_t eckX = breite - kEckRand - kEckBreite - kEckAbstand;
        if (d.ecken) {
            EXPECT_EQ(reg->ptTechnikPanel.X(), eckX);
            EXPECT_EQ(reg->ptTechnikPanel.Y(), kEckRand);
        }
        const auto zeigt = [](bool an, double anteil) { return an ? anteil >= kGezeichnet : anteil <= kLeer; };
        const double ecke = HellAnteil(bild, {eckX, kEckRand, kEckBreite, kEckStreifen});
        EXPECT_TRUE(zeigt(d.ecken, ecke)) << "corner panel strip lit " << ecke;
        const int32_t reiseBreite = kReiseBis - kReiseVon;
        const double kante = HellAnteil(bild, {kReiseVon, kReiseOben, reiseBreite, 1});
        EXPECT_TRUE(zeigt(d.reise, kante)) << "row " << kReiseOben << " lit " << kante;
        const double technik = HellAnteil(bild, Technik());
        EXPECT_TRUE(zeigt(d.technik, technik)) << "technical window lit " << technik;
        if (d.foto) Speichere(bild, d.name);
        if (!d.reise) return;

        const double darueber = HellAnteil(bild, {kReiseVon, kReiseOben - 1, reiseBreite, 1});
        EXPECT_LE(darueber, kLeer) << "the diagram window starts above row " << kReiseOben;
        const CQReiseDiag* diag = s->GibReiseDiag();
        ASSERT_NE(diag, nullptr);
        const std::size_t n = Punkte(breite);
        EXPECT_EQ(diag->GibGrenze(), n);
        EXPECT_EQ(diag->ptFenster.X(), (breite - static_cast<double>(n)) / 2.0);
        EXPECT_EQ(diag->ptFenster.Y(), kReiseOben);
        const std::size_t vorher = Werte();
        EXPECT_GT(vorher, 0u);
        for (int32_t i = 0; i < kDiagrammFrames; ++i) ASSERT_FALSE(fahrer->Frame());
        EXPECT_EQ(Werte(), std::min(vorher + kDiagrammFrames, n)) << "the series do not fill while the game runs";
    }
};

TEST_F(BahnAnzeigenLauf, Level9DetailsPerShiftIDannTanken) {
    ASSERT_TRUE(Starte("TamerixLevel_9"));
    ASSERT_TRUE(LevelLaeuft("Kraftstoff"));
    ASSERT_EQ(fahrer->Welt()->GibLevelNummer(), 9);
    // The play keys give the mark rows from the world's third stage on,
    // level 17 in the level game; the run opens that stage at this level.
    fahrer->Welt()->lStufe[3] = fahrer->Welt()->GibLevelNummer();
    // The engine off first, as the refuelling wants it: it stops at once
    // only while it has just started.
    ASSERT_FALSE(fahrer->Tippe(XK_s));
    ASSERT_FALSE(Spieler()->IstTreibWerkAn());
    ASSERT_TRUE(fahrer->Area()->IstMarkierungAn());
    ASSERT_TRUE(Spieler()->GibMark()->IstMarkiert());
    Pruefe({"start", true, false, false, false});
    ASSERT_FALSE(HasFatalFailure());
    for (const Detail& d : kFolge) {
        SCOPED_TRACE(d.name);
        ASSERT_FALSE(SchalteDetail());
        Pruefe(d);
        ASSERT_FALSE(HasFatalFailure());
    }

    const std::size_t vorher = Werte();
    TankeLevel9();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(Spieler(), nullptr);
    EXPECT_TRUE(Spieler()->GibMark()->IstInfoText4());
    EXPECT_GT(Werte(), vorher);
    EXPECT_LE(Werte(), Punkte(Breite()));
    // The diagram's picture once its series hold the whole refuelling.
    Speichere(fahrer->Foto(), "reisediagramm");
}

// The strip above the window's bottom edge that holds the instrument row,
// centred (pixels), and the lit pixels in it that say the row shows: level
// 4's row (its craft has a weapon bay) of 402 x 69 pixels lights about
// 29,000, the field without it about 1,500.
constexpr int32_t kZeilenStreifenBreite = 600;
constexpr int32_t kZeilenStreifenHoehe = 110;
constexpr int32_t kZeileHell = 15000;
// Frames the row gets to show once play runs.
constexpr int32_t kZeilenFrames = 5;
// Frames the craft is kept off the field until the level is lost.
constexpr int32_t kBisVerloren = 400;
// Frames the craft rides in one circle until the circle is done.
constexpr int32_t kKreisFrames = 1000;
// The first group's row of level boxes below the start menu's top edge
// (title bar 25, entry 20 below it, the row 50 below the entry), and the
// height to search down it (pixels).
constexpr int32_t kLevelReiheOben = 95;
constexpr int32_t kLevelReiheHoehe = 24;

class BahnZeileLauf : public BahnSpaetLauf {
protected:
    // The level with the circle runs, the pointer in the window's corner,
    // away from the craft; then the row's strip of a picture of the window,
    // which goes to the build folder.
    void PruefeZeile(const char* wann) {
        SCOPED_TRACE(wann);
        fahrer->Zeige(2, 2);
        ASSERT_TRUE(LevelLaeuft("ZielKreis(1)")) << "the level does not run";
        for (int32_t i = 0; i < kZeilenFrames; ++i) ASSERT_FALSE(fahrer->Frame());
        const sf::Image bild = fahrer->Foto();
        ASSERT_GT(bild.getSize().x, static_cast<unsigned>(kZeilenStreifenBreite));
        const int32_t breite = static_cast<int32_t>(bild.getSize().x);
        const int32_t hoehe = static_cast<int32_t>(bild.getSize().y);
        const Rechteck streifen{(breite - kZeilenStreifenBreite) / 2, hoehe - kZeilenStreifenHoehe,
                                kZeilenStreifenBreite, kZeilenStreifenHoehe};
        const auto hell = static_cast<int32_t>(HellAnteil(bild, streifen) * streifen.breite * streifen.hoehe);
        const std::string pfad = std::string(TAMERIX_BAU) + "/zeile_" + wann + ".png";
        EXPECT_TRUE(bild.saveToFile(pfad));
        std::cout << wann << ": " << hell << " pixels lit in the row's strip, " << pfad << "\n";
        EXPECT_GT(hell, kZeileHell) << "no instrument row";
    }
    // P and ESC: the game ends and the program with it; then the program
    // started again up to its open start menu.
    bool BeendeUndStarteNeu() {
        if (!fahrer->Welt()->bPause && fahrer->Tippe(XK_p)) return false;
        EXPECT_TRUE(fahrer->Welt()->bPause);
        EXPECT_TRUE(fahrer->Tippe(XK_Escape)) << "ESC in the pause did not end the game";
        fahrer.reset();
        fahrer = std::make_unique<Fahrer>(edition);
        std::string fehler;
        EXPECT_TRUE(fahrer->Starte({}, fehler)) << fehler;
        if (!fehler.empty()) return false;
        CQTamerixWelt* welt = fahrer->Welt();
        const CQTamerixStartMenu* menu = welt->HolStartMenu();
        return LaufeBis([&] { return welt->GibSpielModus() == CQWeltZustand::ModusStartMenu && menu &&
                                     menu->Position.IntX() >= 0; },
                        kBisDialog);
    }
    // A click where the pointer is; true once the game runs.
    bool KlickeHier() {
        fahrer->LinkerKnopf(true);
        if (fahrer->Frame()) return false;
        fahrer->LinkerKnopf(false);
        CQTamerixWelt* welt = fahrer->Welt();
        return LaufeBis([&] { return welt->GibSpielModus() == CQWeltZustand::ModusSpiel; }, kBisDialog);
    }
    // The level's frame counter has started again from below vorher.
    bool NeuGestartet(uint32_t vorher) {
        return LaufeBis([&] { return fahrer->Area() && fahrer->Area()->GibFrameZahl() < vorher && Spieler(); },
                        kBisNaechsterLevel);
    }
};

// First start, TAB TAB, the next level after a win, "Noch einmal" after a
// loss, the game continued from the quick-save that the end by ESC wrote,
// and a level chosen in the start menu.
TEST_F(BahnZeileLauf, ZeileBeiJedemLevelStart) {
    ASSERT_TRUE(Starte("TamerixLevel_4"));
    PruefeZeile("level4_erster_start");
    ASSERT_FALSE(HasFatalFailure());

    // TAB pauses, the second TAB starts the level again.
    const uint32_t vorher = fahrer->Area()->GibFrameZahl();
    ASSERT_FALSE(fahrer->Tippe(XK_Tab));
    ASSERT_FALSE(fahrer->Tippe(XK_Tab));
    ASSERT_TRUE(NeuGestartet(vorher)) << "TAB TAB did not start the level again";
    EXPECT_EQ(fahrer->Welt()->GibLevelNummer(), 4);
    PruefeZeile("level4_tab_tab");
    ASSERT_FALSE(HasFatalFailure());

    // Level 4 won: the craft rides inside each circle until its time is out.
    for (const char* kreis : {"ZielKreis(1)", "ZielKreis(2)", "ZielKreis(3)"})
        ASSERT_TRUE(HalteBei(kreis, CQPunkt(0.0, 0.0), [&] { return IstGenommen(kreis); }, kKreisFrames))
            << kreis << " not done";
    ASSERT_TRUE(LaufeBis([&] { return IstBeendet(); }, kBisDialog));
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    ASSERT_TRUE(WeiterZu("TamerixLevel_5"));
    PruefeZeile("level5_nach_sieg");
    ASSERT_FALSE(HasFatalFailure());

    // Level 5 lost: the craft off the field; the failure dialog's repeat
    // question stands at yes, Enter starts the level again.
    for (int32_t i = 0; i < kBisVerloren && !IstBeendet(); ++i) {
        if (CQAreaMbl* s = Spieler()) s->SetzePosition(CQPunkt(-1000000.0, -1000000.0));
        ASSERT_FALSE(fahrer->Frame());
    }
    ASSERT_TRUE(IstBeendet()) << "the craft off the field did not lose the level";
    EXPECT_FALSE(fahrer->LevelFertig()->IstErfolg());
    ASSERT_TRUE(LaufeBis([&] { return fahrer->IstDialog(); }, kBisDialog)) << "no failure dialog";
    const uint32_t verloren = fahrer->Area()->GibFrameZahl();
    fahrer->SchliesseDialoge(kDialogTasten);
    ASSERT_TRUE(NeuGestartet(verloren)) << "\"Noch einmal\" did not start the level again";
    EXPECT_EQ(fahrer->Welt()->GibLevelNummer(), 5);
    PruefeZeile("level5_noch_einmal");
    ASSERT_FALSE(HasFatalFailure());

    // P and ESC end the program, which writes the quick-save; started
    // again, its start menu goes on with " Weiter spielen ".
    ASSERT_TRUE(BeendeUndStarteNeu());
    CQTamerixWelt* welt = fahrer->Welt();
    ASSERT_TRUE(welt->bGeladen) << "the quick-save was not taken up";
    CQTamerixStartMenu* menu = welt->HolStartMenu();
    const int32_t x = menu->Position.IntX() + static_cast<int32_t>(CQTamerixStartMenu::Breite / 2.0);
    for (int32_t y = menu->Position.IntY(); y < 1024 && !menu->Weiter; y += kSuchSchritt) {
        fahrer->Zeige(x, y);
        ASSERT_FALSE(fahrer->Frame());
    }
    ASSERT_TRUE(menu->Weiter) << "no \" Weiter spielen \" in the start menu";
    ASSERT_TRUE(KlickeHier());
    EXPECT_EQ(welt->GibLevelNummer(), 5);
    // Saved in the pause, it goes on paused: P lets it run.
    EXPECT_TRUE(welt->bPause);
    ASSERT_FALSE(fahrer->Tippe(XK_p));
    PruefeZeile("level5_weiter_spielen");
    ASSERT_FALSE(HasFatalFailure());

    // Ended and started again once more: level 4's box of the first group
    // pointed at and clicked.
    ASSERT_TRUE(BeendeUndStarteNeu());
    welt = fahrer->Welt();
    menu = welt->HolStartMenu();
    const int32_t reihe = menu->Position.IntY() + kLevelReiheOben;
    const int32_t rechts = menu->Position.IntX() + static_cast<int32_t>(CQTamerixStartMenu::Breite);
    const auto gefunden = [&] { return menu->WahlGruppe == 1 && menu->WahlLevel == 4; };
    for (int32_t y = reihe; y < reihe + kLevelReiheHoehe && !gefunden(); y += kSuchSchritt)
        for (int32_t x = menu->Position.IntX(); x < rechts && !gefunden(); x += kSuchSchritt) {
            fahrer->Zeige(x, y);
            ASSERT_FALSE(fahrer->Frame());
        }
    ASSERT_TRUE(gefunden()) << "no box of level 4 in the start menu";
    ASSERT_TRUE(KlickeHier());
    EXPECT_EQ(welt->GibLevelNummer(), 4);
    PruefeZeile("level4_aus_dem_startmenu");
}

}  // namespace
