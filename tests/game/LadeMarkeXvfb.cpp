// The real children's program and the mark beside its quick-save: a start
// that loads the quick-save leaves no mark once its first frame is shown
// nor after Escape twice; a mark left in place, as by a start
// killed between the load and its first frame, makes the next start set that
// quick-save aside, tell so, and start without it.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Bildschirm.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/KinderProgrammTest.h"
#include "tests/common/ProgrammFernsteuerung.h"

// After SFML: Xlib defines macros such as None.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#ifdef TAMERIX_KINDER

namespace {

class LadeMarkeProgramm : public KinderProgrammTest {
protected:
    void SetUp() override {
        KinderProgrammTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        SchreibeLevel("Probe", ProbeLevel());
        save = daten / "Save";
        stand = save / "QS_Tamerix.tx3q";
        marke = save / "QS_Tamerix.tx3q.laedt";
        defekt = save / "QS_Tamerix.tx3q.defekt";
    }

    unsigned long WarteAufSpiel() { return x.WarteAufFenster(programm, "kinder", "Tamerix"); }

    // Escape pauses, Escape while paused ends the program; a press the
    // window did not take is simply repeated. The start menu takes Escape
    // only with the pointer off its window.
    int EndeMitEscape(unsigned long fenster) {
        x.Zeige(2, 2);
        for (int32_t i = 0; i < 10 && programm.LaeuftNoch(); ++i) {
            x.Tippe(fenster, XK_Escape);
            WartePolls(50);
        }
        return programm.WarteAufEnde();
    }

    // A game on the probe level, ended by Escape twice, leaves a quick-save;
    // started with the level name, it reads none and writes no mark.
    void ErsterStand() {
        EXPECT_TRUE(programm.Starte(daten, {"/LvlName=Probe"}));
        std::string fehler;
        const unsigned long fenster = x.BestaetigeStart(programm, "kinder", fehler);
        EXPECT_NE(fenster, 0u) << fehler;
        EXPECT_EQ(EndeMitEscape(fenster), 0);
        EXPECT_TRUE(std::filesystem::is_regular_file(stand));
    }

    // The window is mapped before the world is built; the program marks it
    // once its first frame is shown.
    bool WarteAufErstesBild(unsigned long fenster) {
        const Atom eigenschaft = XInternAtom(x.Anzeige(), BsErstesBildEigenschaft, False);
        for (int32_t i = 0; i < kProgrammFensterPolls && programm.LaeuftNoch(); ++i) {
            Atom art = 0;
            int format = 0;
            unsigned long anzahl = 0, rest = 0;
            unsigned char* wert = nullptr;
            const bool da = XGetWindowProperty(x.Anzeige(), fenster, eigenschaft, 0, 1, False, XA_CARDINAL, &art,
                                               &format, &anzahl, &rest, &wert) == Success &&
                            anzahl == 1;
            if (wert) XFree(wert);
            if (da) return true;
            WartePolls();
        }
        return false;
    }

    // A start without level name, its standard error into the file.
    bool StarteMitFehlerDatei(const std::filesystem::path& datei) {
        FILE* f = std::fopen(datei.c_str(), "w");
        if (!f) return false;
        StartArt art;
        art.fehlerAus = fileno(f);
        const bool gestartet = programm.Starte(daten, {}, art);
        std::fclose(f);
        return gestartet;
    }
    static std::string Text(const std::filesystem::path& datei) {
        std::ifstream ein(datei, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
    }

    std::filesystem::path save, stand, marke, defekt;
};

// A good quick-save loads as before: the start that reads it leaves no
// mark after its first frame, nor after Escape twice, and sets nothing
// aside. Then the mark of a start killed between the load and its first
// frame, left in place: the next start sets the quick-save aside with its
// bytes, says so as for a damaged save, and starts as without a save.
TEST_F(LadeMarkeProgramm, GuterStandLaedtUndDerEinesAbgebrochenenStartsKommtBeiseite) {
    ErsterStand();
    ASSERT_FALSE(HasFailure());
    EXPECT_FALSE(std::filesystem::exists(marke));
    const std::vector<uint8_t> ersterStand = LeseDatei(stand.string());

    const std::filesystem::path fehlerGut = ordner / "stderr-gut.txt";
    ASSERT_TRUE(StarteMitFehlerDatei(fehlerGut));
    unsigned long fenster = WarteAufSpiel();
    ASSERT_NE(fenster, 0u) << "no game window appeared";
    ASSERT_TRUE(WarteAufErstesBild(fenster));
    EXPECT_FALSE(std::filesystem::exists(marke));
    EXPECT_EQ(LeseDatei(stand.string()), ersterStand);
    EXPECT_EQ(EndeMitEscape(fenster), 0);
    EXPECT_FALSE(std::filesystem::exists(marke));
    EXPECT_FALSE(std::filesystem::exists(defekt));
    EXPECT_EQ(Text(fehlerGut).find("Tamerix3:"), std::string::npos) << Text(fehlerGut);
    // The shutdown wrote the loaded game again.
    ASSERT_TRUE(std::filesystem::is_regular_file(stand));
    const std::vector<uint8_t> zweiterStand = LeseDatei(stand.string());

    std::ofstream(marke.string(), std::ios::binary) << "./Save/QS_Tamerix.tx3q\n";
    const std::filesystem::path fehlerDatei = ordner / "stderr-marke.txt";
    ASSERT_TRUE(StarteMitFehlerDatei(fehlerDatei));
    fenster = WarteAufSpiel();
    ASSERT_NE(fenster, 0u) << "no game window appeared";
    ASSERT_TRUE(WarteAufErstesBild(fenster));
    EXPECT_FALSE(std::filesystem::exists(marke));
    EXPECT_EQ(LeseDatei(defekt.string()), zweiterStand);
    EXPECT_FALSE(std::filesystem::exists(stand));
    EXPECT_EQ(EndeMitEscape(fenster), 0);
    EXPECT_FALSE(std::filesystem::exists(marke));

    const std::string fehler = Text(fehlerDatei);
    EXPECT_NE(fehler.find("Tamerix3: quick-save ./Save/QS_Tamerix.tx3q was being loaded when the last start "
                          "ended\n"),
              std::string::npos)
        << fehler;
    EXPECT_NE(fehler.find("Tamerix3: save ./Save/QS_Tamerix.tx3q is incomplete or damaged; set aside as "
                          "./Save/QS_Tamerix.tx3q.defekt\n"),
              std::string::npos)
        << fehler;
    // The fresh game's empty field is never saved: no quick-save after the end.
    EXPECT_FALSE(std::filesystem::exists(stand));
    EXPECT_EQ(LeseDatei(defekt.string()), zweiterStand);
}

}  // namespace

#endif
