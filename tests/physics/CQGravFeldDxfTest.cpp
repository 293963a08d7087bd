// The gravity-field relief as a DXF file: faces each followed by their
// pieces, then the bodies; the name rule; and no success for a file that
// was not written whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "bodies/CQAreaGrv.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQGravFeld.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/KrachLog.h"
#include "ui/CQInfo.h"

namespace {

using Zeilen = std::vector<std::string>;

// Group codes and their values stand on lines of their own, so the blanks in front of a code are
// part of the comparison.
const Zeilen kKopf = {"  0", "SECTION", "  2", "ENTITIES"};
const Zeilen kFuss = {"  0", "ENDSEC", "  0", "EOF"};

// Numbers are compared as text with three decimals: 10.0 becomes "10.000", and a negative zero
// would become "-0.000".
std::string Zahl(double wert) {
    char text[64];
    std::snprintf(text, sizeof text, "%0.3f", wert);
    return text;
}

void Haenge(Zeilen& z, const Zeilen& mehr) { z.insert(z.end(), mehr.begin(), mehr.end()); }

// Only the last digit and the length of gruppe count. "  11" gives the codes "  11", "  21" and "
// 31" for x, y and z; " 11", one character shorter, gives " 11", " 21" and " 31".
Zeilen Punkt(const char* gruppe, double x, double y, double z) {
    const std::string g(gruppe);
    const std::string vor = g.size() == 3 ? " " : "  ";
    const std::string nr = g.substr(g.size() - 1);
    return {vor + "1" + nr, Zahl(x), vor + "2" + nr, Zahl(y), vor + "3" + nr, Zahl(z)};
}

// A probe is a plain point that carries its field value as its speed.
CQPunkt Sonde(double x, double y, double wert) {
    CQPunkt p(x, y);
    p.SetzeGeschwindigkeit(wert);
    return p;
}

// A level's area on a window of 800 x 600, sound noted, the save folder made.
class GravFeldDxf : public FeldWeltTest {
protected:
    // The scale memory is static and outlives a test, so it is cleared here and again in TearDown.
    // The folder must exist before an export, which writes below ./Save.
    void SetUp() override {
        FeldWeltTest::SetUp();
        CQGravFeld::RuecksetzSkala();
        ASSERT_TRUE(BaueWelt(800, 600, 1.0, CQPunkt(2000.0, 2000.0), true));
        std::filesystem::create_directories("Save");
        reg = area->HolAreaObj();
        krach = SetzeKrachLog(welt.get());
        e = area->GibSichtGroesse().Y();
        welt->sSpielName = "Feld";
    }
    void TearDown() override {
        CQGravFeld::RuecksetzSkala();
        FeldWeltTest::TearDown();
    }

    // A face of three corners (x, y, value), the third repeated.
    Zeilen Flaeche(const CQPunkt& a, const CQPunkt& b, const CQPunkt& c) const {
        // y is turned over with e - y, and the value becomes a depth. Subtracting from 0.0 instead
        // of negating keeps a value of zero at "0.000" rather than "-0.000".
        Zeilen z = {"  0", "3DFACE", "  8", "Tamerix_GravFlache", " 62", "    2"};
        Haenge(z, Punkt("  10", a.X(), e - a.Y(), 0.0 - a.GibGeschwindigkeit()));
        Haenge(z, Punkt("  11", b.X(), e - b.Y(), 0.0 - b.GibGeschwindigkeit()));
        Haenge(z, Punkt("  12", c.X(), e - c.Y(), 0.0 - c.GibGeschwindigkeit()));
        Haenge(z, Punkt("  13", c.X(), e - c.Y(), 0.0 - c.GibGeschwindigkeit()));
        return z;
    }
    Zeilen Stueck(const CQGravHli& h) const {
        Zeilen z = {"  0", "LINE", "  8", "Tamerix_GravLinien", " 62", "    5"};
        Haenge(z, Punkt(" 10", h.ptAnfang.X(), e - h.ptAnfang.Y(), 0.0 - h.ptAnfang.GibGeschwindigkeit()));
        Haenge(z, Punkt(" 11", h.ptEnde.X(), e - h.ptEnde.Y(), 0.0 - h.ptEnde.GibGeschwindigkeit()));
        return z;
    }
    // A resting planet with its gravity circle at depth d.
    Zeilen Koerper(const CQAreaGrv& g, double d) const {
        // The body's circle lies at depth 0, and a second one of the same radius at -d. Code 39
        // carries the density for the first, d for the second and 5.0 for the line, whose ends
        // coincide for a resting body.
        const double x = g.GibPosition().X();
        const double y = e - g.GibPosition().Y();
        Zeilen z = {"  0", "CIRCLE", "  8", "Tamerix_Planet", " 62", "    42", " 39", Zahl(g.GibDichte())};
        Haenge(z, Punkt(" 10", x, y, 0.0));
        Haenge(z, {" 40", Zahl(g.GibRadius())});
        Haenge(z, {"  0", "CIRCLE", "  8", "Tamerix_Planet_Gravitation", " 62", "    1", " 39", Zahl(d)});
        Haenge(z, Punkt(" 10", x, y, -d));
        Haenge(z, {" 40", Zahl(g.GibRadius())});
        Haenge(z, {"  0", "LINE", "  8", "Tamerix_Planet_Gravitation", " 62", "    1", " 39", Zahl(5.0)});
        Haenge(z, Punkt(" 10", x, y, -d));
        Haenge(z, Punkt(" 11", x, y, -d));
        return z;
    }
    // Splits at the newline only. A last line without one is dropped, so an export that ends right
    // after "EOF" would fail the comparison, as would one with carriage returns.
    static Zeilen DateiZeilen(const std::string& pfad) {
        const auto bytes = LeseDatei(pfad);
        Zeilen z;
        std::string zeile;
        for (uint8_t b : bytes) {
            if (b == '\n') {
                z.push_back(zeile);
                zeile.clear();
            } else {
                zeile.push_back(static_cast<char>(b));
            }
        }
        return z;
    }
    std::string NeuesteMeldung() const {
        const CQString* zeile = welt->HolInfo() ? welt->HolInfo()->GibZeile(0) : nullptr;
        return zeile ? zeile->CStr() : "";
    }
    // An ASSERT cannot be used in a function that returns a value, so a null planet is only
    // reported here and is still handed to the caller.
    CQAreaGrv* Planet() {
        CQAreaGrv* g = reg->AddAreaGrv("PLANET.ERDE", "Erde", 0, CQPunkt(700.0, 800.0), 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0);
        EXPECT_NE(g, nullptr);
        return g;
    }
    // Two triangles of one cell, each with one piece, at scale 10.
    CQGravFeld& Zelle() {
        // The old probes and triangles are released before the list is replaced. Level 5 passes
        // strictly between the corner values 0, 10, 0 of the first triangle and 0, 2, 10 of the
        // second, so both get exactly one piece.
        CQGravFeld& f = *reg->GibGravFeld();
        f.LeereSonden();
        f.LeereDreiecke();
        f.dSkalaMax = 10.0;
        f.dSkalaMin = 0.0;
        auto* a = new CQGravDrk(Sonde(0, 0, 0.0), Sonde(10, 10, 10.0), Sonde(0, 10, 0.0), false);
        auto* b = new CQGravDrk(Sonde(0, 0, 0.0), Sonde(10, 0, 2.0), Sonde(10, 10, 10.0), false);
        a->IsoLinie(5.0, 0.5);
        b->IsoLinie(5.0, 0.5);
        f.pDreiecke = {a, b};
        return f;
    }

    CQTamerixAreaObj* reg = nullptr;
    KrachLog* krach = nullptr;
    // Height of the view, the line about which y is turned over.
    double e = 0.0;
};

using GravFeldDxfDeathTest = GravFeldDxf;

TEST_F(GravFeldDxf, FlaechenMitIhrenStueckenDannDieKoerper) {
    CQAreaGrv* g = Planet();
    ASSERT_NE(g, nullptr);
    CQGravFeld& f = Zelle();
    f.SchreibeDxf();
    Zeilen erwartet = kKopf;
    for (const CQGravDrk* d : f.pDreiecke) {
        Haenge(erwartet, Flaeche(d->ptEcke1, d->ptEcke2, d->ptEcke3));
        // Guards the access to pLinien[0] in the next step.
        ASSERT_EQ(d->pLinien.size(), 1u);
        Haenge(erwartet, Stueck(*d->pLinien[0]));
    }
    // The depth 10.0 is the dSkalaMax set by Zelle().
    Haenge(erwartet, Koerper(*g, 10.0));
    Haenge(erwartet, kFuss);
    EXPECT_EQ(DateiZeilen("Save/Feld.dxf"), erwartet);
    EXPECT_EQ(krach->namen, std::vector<std::string>{"Diing1"});
    EXPECT_EQ(NeuesteMeldung(), "Gravitations-Dxf-Datei <./Save/Feld.dxf> geschrieben.");
}

TEST_F(GravFeldDxf, SondeMitWertZweiLiegtAufTiefeMinusZwei) {
    CQGravFeld& f = Zelle();
    const CQPunkt& ecke = f.pDreiecke[1]->ptEcke2;
    ASSERT_DOUBLE_EQ(ecke.GibGeschwindigkeit(), 2.0);
    f.SchreibeDxf();
    const Zeilen z = DateiZeilen("Save/Feld.dxf");
    const Zeilen zweite = Flaeche(f.pDreiecke[1]->ptEcke1, ecke, f.pDreiecke[1]->ptEcke3);
    ASSERT_TRUE(std::search(z.begin(), z.end(), zweite.begin(), zweite.end()) != z.end());
    // Spelled out with the literal -2.0, so this check does not lean on the negation inside
    // Flaeche. The corner is (10, 0) with value 2.
    const Zeilen punkt = Punkt("  11", 10.0, e - 0.0, -2.0);
    EXPECT_TRUE(std::search(z.begin(), z.end(), punkt.begin(), punkt.end()) != z.end());
}

// An empty game name falls back to Tamerix.dxf, and an empty mesh still gives a complete file with
// header, bodies and footer.
TEST_F(GravFeldDxf, OhneNetzNurRahmenUndKoerper) {
    CQAreaGrv* g = Planet();
    CQGravFeld* f = reg->GibGravFeld();
    ASSERT_TRUE(f->pDreiecke.empty());
    welt->sSpielName.Empty();
    f->SchreibeDxf();
    Zeilen erwartet = kKopf;
    Haenge(erwartet, Koerper(*g, f->dSkalaMax));
    Haenge(erwartet, kFuss);
    EXPECT_EQ(DateiZeilen("Save/Tamerix.dxf"), erwartet);
    EXPECT_EQ(NeuesteMeldung(), "Gravitations-Dxf-Datei <./Save/Tamerix.dxf> geschrieben.");
}

TEST_F(GravFeldDxf, NamenMitPfadSchreibenTamerixDxf) {
    welt->sSpielName = "../raus";
    Zelle().SchreibeDxf();
    EXPECT_TRUE(std::filesystem::exists("Save/Tamerix.dxf"));
    // "./Save/../raus.dxf" would land in the working directory, which is why the file is looked
    // for there.
    EXPECT_FALSE(std::filesystem::exists("raus.dxf"));
}

// A directory of that name makes opening the file fail. It has to survive: a clean-up that simply
// removed the path would take an empty directory with it.
TEST_F(GravFeldDxf, OrdnerAnDerStelleDerDateiGibtDenFehlertext) {
    std::filesystem::create_directory("Save/Feld.dxf");
    Zelle().SchreibeDxf();
    EXPECT_TRUE(krach->namen.empty());
    EXPECT_EQ(NeuesteMeldung(), "Gravitations-Dxf-Datei <./Save/Feld.dxf> nicht geschrieben!");
    EXPECT_TRUE(std::filesystem::is_directory("Save/Feld.dxf"));
}

// In a child under a file-size limit: 0 when the export that cannot be
// written whole leaves no file, no sound and the failure line.
[[noreturn]] void SchreibeUeberGrenze(CQGravFeld& f, const KrachLog& krach, const CQTamerixWelt& welt) {
    // By default this signal kills the process at the limit; ignored, it lets the write return an
    // error that the export can notice.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit grenze{};
    grenze.rlim_cur = grenze.rlim_max = 4096;
    setrlimit(RLIMIT_FSIZE, &grenze);
    f.SchreibeDxf();
    const CQString* zeile = welt.HolInfo() ? welt.HolInfo()->GibZeile(0) : nullptr;
    const bool gut = !std::filesystem::exists("Save/Feld.dxf") && krach.namen.empty() && zeile &&
                     zeile->GibText() == "Gravitations-Dxf-Datei <./Save/Feld.dxf> nicht geschrieben!";
    // Leaves without running exit handlers or static destructors, which belong to the parent
    // process.
    _exit(gut ? 0 : 1);
}

TEST_F(GravFeldDxfDeathTest, AbgeschnitteneDateiWirdEntfernt) {
    CQGravFeld& f = Zelle();
    // Far more than the limit.
    for (int32_t i = 0; i < 200; ++i)
        f.pDreiecke.push_back(new CQGravDrk(Sonde(i, 0, 1.0), Sonde(i + 1, 0, 2.0), Sonde(i, 1, 3.0), false));
    // The statement runs in a child process, so the lowered limit and the ignored signal do not
    // reach the tests that follow.
    EXPECT_EXIT(SchreibeUeberGrenze(f, *krach, *welt), ::testing::ExitedWithCode(0), "");
}

}  // namespace
