// What the level game's edition sets apart from the children's: the player's
// craft of the same definition with ten times the structural mass and the
// same ceilings and heat capacities, and saves that neither edition sees of
// the other.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblHulle.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "editions/kinder/CQEditionKinder.h"
#include "game/CQTamerixWelt.h"
#include "tests/bahn/BahnSkript.h"
#include "ui/CQDatVerw.h"

namespace {

struct Fahrzeug {
    double hulle = 0.0, kraftWerk = 0.0, treibWerk = 0.0, waffen = 0.0;  // structural masses
    double leistung = 0.0, verbrauch = 0.0;                               // ceilings
    double waermeKraftWerk = 0.0, waermeTreibWerk = 0.0;                  // heat capacities
};

class BahnEdition : public BahnSkriptTest {
protected:
    // The player's craft of the level just started, as the level built it.
    Fahrzeug Spieler() {
        Fahrzeug f;
        auto* area = dynamic_cast<CQTamerixArea*>(welt->HolSpielFeld());
        const CQAreaMbl* m = area && area->HolAreaObj() ? area->HolAreaObj()->HolAreaMobil() : nullptr;
        EXPECT_NE(m, nullptr);
        if (!m) return f;
        EXPECT_EQ(m->GibTypName().GibText(), "AREAMOBIL");
        const CQAreaMblKraftWerk* kw = m->GibKraftWerk();
        const CQAreaMblTreibWerk* tw = m->GibTreibWerk();
        EXPECT_TRUE(m->GibHulle() && kw && tw);
        if (!m->GibHulle() || !kw || !tw) return f;
        f.hulle = m->GibHulle()->GibMasse();
        f.kraftWerk = kw->GibMasse();
        f.treibWerk = tw->GibMasse();
        f.waffen = m->GibWaffen() ? m->GibWaffen()->GibMasse() : 0.0;
        f.leistung = kw->GibMaxLeistung();
        f.verbrauch = tw->GibVerbrauchsGrenze();
        f.waermeKraftWerk = kw->GibWaermeKapazitaet();
        f.waermeTreibWerk = tw->GibWaermeKapazitaet();
        return f;
    }
    // Starts the level and takes its new objects into the registry, as the
    // first frame does, so that a save finds them.
    void StarteMitObjekten(const char* name) {
        ASSERT_EQ(StarteLevel(name), 0);
        auto* area = dynamic_cast<CQTamerixArea*>(welt->HolSpielFeld());
        ASSERT_TRUE(area && area->HolAreaObj());
        area->HolAreaObj()->Aufraeumen(true, false);
    }
    const CQEditionKinder kinder;
};

TEST_F(BahnEdition, ZehnfacheStrukturGleicheGrenzen) {
    Baue();
    ASSERT_EQ(StarteLevel("TamerixLevel_1"), 0);
    const Fahrzeug bahn = Spieler();
    SetzeEdition(&kinder);
    Baue();
    ASSERT_EQ(StarteLevel("TamerixLevel_K1"), 0);
    const Fahrzeug leicht = Spieler();

    ASSERT_GT(leicht.hulle, 0.0);
    ASSERT_GT(leicht.kraftWerk, 0.0);
    ASSERT_GT(leicht.treibWerk, 0.0);
    EXPECT_NEAR(bahn.hulle, 10.0 * leicht.hulle, 1e-9 * bahn.hulle);
    EXPECT_NEAR(bahn.kraftWerk, 10.0 * leicht.kraftWerk, 1e-9 * bahn.kraftWerk);
    EXPECT_NEAR(bahn.treibWerk, 10.0 * leicht.treibWerk, 1e-9 * bahn.treibWerk);
    EXPECT_NEAR(bahn.waffen, 10.0 * leicht.waffen, 1e-9 * bahn.waffen);
    ASSERT_GT(leicht.leistung, 0.0);
    EXPECT_NEAR(bahn.leistung, leicht.leistung, 1e-9 * leicht.leistung);
    EXPECT_NEAR(bahn.verbrauch, leicht.verbrauch, 1e-9 * leicht.verbrauch);
    ASSERT_GT(leicht.waermeKraftWerk, 0.0);
    EXPECT_NEAR(bahn.waermeKraftWerk, leicht.waermeKraftWerk, 1e-9 * leicht.waermeKraftWerk);
    EXPECT_NEAR(bahn.waermeTreibWerk, leicht.waermeTreibWerk, 1e-9 * leicht.waermeTreibWerk);
}

// A children's quick-save and game beside the level game's: the level game
// starts without the children's player, and lists and loads only its own.
TEST_F(BahnEdition, KinderSpielstaendeBleibenUngesehen) {
    std::filesystem::create_directories("Save");
    SetzeEdition(&kinder);
    Baue();
    StarteMitObjekten("TamerixLevel_K1");
    welt->sSpielerName = "Kind";
    ASSERT_TRUE(welt->SichereSpielStand("QS_Tamerix"));
    ASSERT_TRUE(welt->SichereSpielStand("Kind#x"));
    welt.reset();
    ASSERT_TRUE(std::filesystem::exists("Save/QS_Tamerix.tx3q"));
    ASSERT_TRUE(std::filesystem::exists("Save/Kind#x.tx3q"));

    SetzeEdition(&edition);
    Baue();
    EXPECT_EQ(welt->sSpeicherEndung.GibText(), "tx3");
    EXPECT_NE(welt->sSpielerName.GibText(), "Kind");
    std::vector<CQString> liste;
    EXPECT_FALSE(CQDatVerw::ListeDateien(CQString("./Save"), welt->sSpeicherEndung, liste));
    EXPECT_TRUE(liste.empty());
    EXPECT_FALSE(welt->LadeSpielStand("Kind#x"));
    StarteMitObjekten("TamerixLevel_1");
    ASSERT_TRUE(welt->SichereSpielStand("Bahn#y"));
    ASSERT_TRUE(CQDatVerw::ListeDateien(CQString("./Save"), welt->sSpeicherEndung, liste));
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_NE(liste[0].GibText().find("Bahn#y.tx3"), std::string::npos) << liste[0].GibText();
}

}  // namespace
