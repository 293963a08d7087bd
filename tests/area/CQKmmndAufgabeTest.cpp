// The task commands: the programs they append to a craft's task list, and
// end to end on a running area a rocket launch and pending commands that a
// save carries into a fresh world.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "area/CQKmmndAufgabe.h"
#include "area/CQKmmndMbl.h"
#include "area/CQaKmmnds.h"
#include "base/CQKlassenFabrik.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "game/CQTamerixWelt.h"
#include "tasks/CQAfgb_Ablauf.h"
#include "tasks/CQAfgb_Auftrag.h"
#include "tasks/CQAfgb_TestAuf.h"
#include "tasks/CQAufgaben.h"
#include "tests/area/AreaFrameFeld.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/SpeicherStream.h"

namespace {

using Programm = std::vector<std::string>;

// One task as its keyword and the arguments its adder took.
std::string Eintrag(const CQAfgb& t) {
    std::ostringstream s;
    s << CQAufgaben::KennwortVonArt(t.Art).CStr();
    if (auto* w = dynamic_cast<const CQAfgb_Warten*>(&t)) s << ' ' << w->WarteSchritte;
    if (auto* w = dynamic_cast<const CQAfgb_TreibWerk*>(&t)) s << ' ' << w->Modus << " '" << w->ObjektName.CStr() << "'";
    if (auto* d = dynamic_cast<const CQAfgb_Dreh*>(&t)) s << ' ' << d->ZielRichtung;
    if (auto* m = dynamic_cast<const CQAfgb_Marke*>(&t)) s << ' ' << m->Marke.CStr();
    if (auto* g = dynamic_cast<const CQAfgb_GehZu*>(&t)) s << ' ' << g->Marke.CStr();
    if (auto* r = dynamic_cast<const CQAfgb_RaketeAngriffAuf*>(&t)) s << ' ' << r->ZielId;
    if (auto* b = dynamic_cast<const CQAfgb_SolangeBis_B*>(&t))
        s << ' ' << b->Bedingung << ' ' << b->Vergleich1.CStr() << ' ' << b->Wert1 << ' ' << b->Vergleich2.CStr()
          << ' ' << b->Wert2 << ' ' << b->Marke.CStr();
    if (auto* e = dynamic_cast<const CQAfgb_SolangeBis_E*>(&t)) s << ' ' << e->Marke.CStr();
    if (auto* a = dynamic_cast<const CQAfgb_AusweichManover*>(&t)) s << ' ' << a->AnzahlSchritte;
    if (auto* g = dynamic_cast<const CQAfgb_GehZumZiel*>(&t))
        s << " '" << g->ZielName.CStr() << "' " << g->ZielAbstand << ' ' << g->ZielGeschw << ' ' << g->MaxGeschw << ' '
          << g->MaxSchritte;
    if (auto* h = dynamic_cast<const CQAfgb_WartenAufHandelMit*>(&t))
        s << ' ' << h->PartnerName.CStr() << ' ' << h->WarenNr << ' ' << h->MaxMenge << ' ' << h->NichtWarten;
    return s.str();
}

Programm ProgrammVon(const CQAufgaben* liste) {
    Programm p;
    for (int32_t i = 0; liste && i < liste->GibAnzahl(); ++i) p.push_back(Eintrag(*liste->GibAufgabe(i)));
    return p;
}

Programm operator+(Programm a, const Programm& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The travel block toward one target, its first task the nr-th of the
// list; travel values 1.5, 2.5, 3.5, 4.
Programm Reise(const std::string& ziel, int nr, int ausweichen) {
    const std::string a = std::to_string(nr) + ".SolangeBis";
    const std::string b = std::to_string(nr + 1) + ".SolangeBis";
    return {"SOLANGEBIS_B 1020 = 1 TRUE 0 " + a,
            "SOLANGEBIS_B 1021 = 1 TRUE 0 " + b,
            "AUSWEICHMANOVER " + std::to_string(ausweichen),
            "SOLANGEBIS_E " + b,
            "GEHZUMZIEL '" + ziel + "' 1.5 2.5 3.5 4",
            "SOLANGEBIS_E " + a};
}

const ReiseWerte kWerte{1.5, 2.5, 3.5, 4};

// A craft "Boot" and the asteroid "Fels" on a running area.
class KmmndAufgabe : public AreaFrameFeld {
protected:
    void SetUp() override {
        AreaFrameFeld::SetUp();
        boot = Craft(2000.0, 2000.0, 2);
        boot->SetzeName(CQString("Boot"));
        fels = Koerper(8000.0, 8000.0);
        fels->SetzeName(CQString("Fels"));
    }
    void Laufe(CQaKmmnd* k) {
        reg->HolKmmnds()->FuegeEin(k);
        EXPECT_EQ(reg->HolKmmnds()->FuehreFaelligeAus(welt->lSpielFrames), 1);
    }
    Programm Von(const CQMobile* m) const { return ProgrammVon(m->HolAufgaben()); }

    CQAreaMbl* boot = nullptr;
    CQAreaGrv* fels = nullptr;
};

// --- travel ---

struct ReiseFall {
    const char* name;
    const char* ziele;
    std::vector<std::string> namen;  // the targets given a block, in order
    bool vonVorne;
};

class KmmndAufgabeReise : public KmmndAufgabe, public ::testing::WithParamInterface<ReiseFall> {};

}  // namespace

// Each target a block; "VonVorne" in any case starts over and ends the
// list; the blank after a ":" goes, a leading and a trailing one stay.
TEST_P(KmmndAufgabeReise, BloeckeJeZiel) {
    const ReiseFall& f = GetParam();
    Laufe(new CQKmmndAufgabeGehZumZiel(0, boot->GibId(), CQString(f.ziele), kWerte));
    Programm soll;
    for (size_t i = 0; i < f.namen.size(); ++i) soll = soll + Reise(f.namen[i], static_cast<int>(6 * i + 1), 4);
    if (f.vonVorne) soll.push_back("VONVORNE");
    EXPECT_EQ(Von(boot), soll);
}

INSTANTIATE_TEST_SUITE_P(
    Ziele, KmmndAufgabeReise,
    ::testing::Values(ReiseFall{"VonVorneAlsDritter", "A: B:VonVorne:D", {"A", "B"}, true},
                      ReiseFall{"KleinVonVorne", "vonvorne", {}, true},
                      ReiseFall{"VonVorneMitBlank", "A:von Vorne", {"A", "von Vorne"}, false},
                      ReiseFall{"FuehrenderBlank", " A", {" A"}, false},
                      ReiseFall{"HintererBlank", "A :B", {"A ", "B"}, false},
                      ReiseFall{"DoppelpunktAmEnde", "A:", {"A"}, false},
                      ReiseFall{"Leer", "", {}, false}),
    [](const auto& info) { return FallName(info.param.name); });

// To the first target with the evasion counter 50, then back and forth to
// the second with the stored one.
TEST_F(KmmndAufgabe, GehZumHandler) {
    Laufe(new CQKmmndAufgabeGehZumHandler(0, boot->GibId(), CQString("Laden"), CQString("Markt"), kWerte));
    const Programm zwischen = {"MARKE _DANNGEHZU_", "WARTEN 4"};
    const Programm zurueck = {"GEHZU _DANNGEHZU_"};
    EXPECT_EQ(Von(boot), Reise("Laden", 1, 50) + zwischen + Reise("Markt", 9, 4) + zurueck);
}

// Two runs append two copies; nothing is removed.
TEST_F(KmmndAufgabe, HandelMitZweimalZweiKopien) {
    const Programm einmal = {"WARTENAUFHANDELMIT Markt 3 300 0", "WARTEN 120", "VONVORNE"};
    Laufe(new CQKmmndAufgabeHandelMit(0, boot->GibId(), CQString("Markt"), 3, 120));
    Laufe(new CQKmmndAufgabeHandelMit(0, boot->GibId(), CQString("Markt"), 3, 120));
    EXPECT_EQ(Von(boot), einmal + einmal);
}

// The hunt gives the craft a list and nothing in it; a craft id 0 or one
// that finds nothing gives no list at all.
TEST_F(KmmndAufgabe, JagdNurDieListeOhneFahrzeugNichts) {
    std::unique_ptr<CQObjekt> o(ErzeugeObjekt("CQKmmndAufgabeMachJagdAuf"));
    auto* jagd = dynamic_cast<CQaKmmnd*>(o.release());
    ASSERT_NE(jagd, nullptr);
    jagd->SetzZielId(boot->GibId());
    ASSERT_EQ(boot->HolAufgaben(), nullptr);
    Laufe(jagd);
    ASSERT_NE(boot->HolAufgaben(), nullptr);
    EXPECT_EQ(boot->HolAufgaben()->GibAnzahl(), 0);

    CQAreaMbl* ohne = Craft(3000.0, 2000.0, 2);
    Laufe(new CQKmmndAufgabeHandelMit(0, 0, CQString("Markt"), 3, 120));
    Laufe(new CQKmmndAufgabeGehZumZiel(0, 4000000, CQString("A"), kWerte));
    EXPECT_EQ(ohne->HolAufgaben(), nullptr);
}

namespace {

// --- the rocket ---

struct RaketenFall {
    const char* name;
    int32_t modus, schub;
    double kurs;
    int32_t warten;
    std::vector<std::string> start;  // before the attack
    bool angriff;
};

class KmmndAufgabeRakete : public KmmndAufgabe, public ::testing::WithParamInterface<RaketenFall> {};

const Programm kAngriff = {"MARKE Angriff", "RAKETEANGRIFFAUF 42", "GEHZU Angriff"};

}  // namespace

TEST_P(KmmndAufgabeRakete, StartSchritteUndAngriff) {
    const RaketenFall& f = GetParam();
    auto* k = new CQKmmndAufgabeRakete(0);
    k->SetzZielId(42);
    k->SetzeRaketeName(CQString("Boot"));
    k->SetzeModus(f.modus);
    k->SetzeSchubFrames(f.schub);
    k->SetzeKurs(f.kurs);
    k->SetzeWarteFrames(f.warten);
    Laufe(k);
    EXPECT_EQ(Von(boot), f.angriff ? f.start + kAngriff : Programm{});
}

INSTANTIATE_TEST_SUITE_P(
    Modi, KmmndAufgabeRakete,
    ::testing::Values(
        RaketenFall{"Modus0", 0, 40, 0.5, 30, {"WARTEN 75", "TREIBWERK 0 ''", "WARTEN 100"}, true},
        RaketenFall{"Modus1", 1, 40, 0.5, 30, {}, true},
        RaketenFall{"Modus2Ohne", 2, 0, 0.0, 0, {"WARTEN 75", "TREIBWERK 0 ''", "WARTEN 50", "WARTEN 50"}, true},
        RaketenFall{"Modus2OhneSchubWarten30", 2, 0, 0.5, 30,
                    {"WARTEN 75", "TREIBWERK 0 ''", "WARTEN 50", "WARTEN 30"}, true},
        RaketenFall{"Modus2Schub40", 2, 40, 0.0, 0,
                    {"WARTEN 75", "TREIBWERK 0 ''", "WARTEN 50", "TREIBWERK 1000 ''", "WARTEN 40", "TREIBWERK 0 ''",
                     "WARTEN 50"},
                    true},
        RaketenFall{"Modus2Schub40Dreh", 2, 40, 0.5, 30,
                    {"WARTEN 75", "TREIBWERK 0 ''", "WARTEN 50", "DREH 0.5", "TREIBWERK 1000 ''", "WARTEN 40",
                     "TREIBWERK 0 ''", "WARTEN 30"},
                    true},
        RaketenFall{"Modus3Ohne", 3, 0, 0.5, 0, {"WARTEN 25"}, true},
        RaketenFall{"Modus3Schub40", 3, 40, 0.0, 30,
                    {"TREIBWERK 1000 ''", "WARTEN 40", "TREIBWERK 0 ''", "WARTEN 30"}, true},
        RaketenFall{"Modus3Schub40Dreh", 3, 40, 0.5, 0,
                    {"DREH 0.5", "WARTEN 25", "TREIBWERK 1000 ''", "WARTEN 40", "TREIBWERK 0 ''", "WARTEN 25"},
                    true},
        RaketenFall{"Modus4", 4, 40, 0.5, 30, {}, false},
        RaketenFall{"ModusMinus1", -1, 40, 0.5, 30, {}, false}),
    [](const auto& info) { return FallName(info.param.name); });

// Burst frames, turn angle and final wait are not in the record: read back
// from a save, the command runs with them at 0.
TEST_F(KmmndAufgabe, GeladeneRaketeLaeuftMitNullen) {
    CQKmmndAufgabeRakete k(0);
    k.SetzZielId(42);
    k.SetzeRaketeName(CQString("Boot"));
    k.SetzeModus(2);
    k.SetzeSchubFrames(40);
    k.SetzeKurs(0.5);
    k.SetzeWarteFrames(30);
    std::unique_ptr<CQObjekt> o(ErzeugeObjekt("CQKmmndAufgabeRakete"));
    const Bytes b = RecordVon(k);
    CQSpeicherIStream is(b);
    o->Laden(is);
    Laufe(static_cast<CQaKmmnd*>(o.release()));
    const Programm start = {"WARTEN 75", "TREIBWERK 0 ''", "WARTEN 50", "WARTEN 50"};
    EXPECT_EQ(Von(boot), start + kAngriff);
}

// The rocket by id; a name replaces it, a body's name too, and a name that
// finds nothing leaves no rocket.
TEST_F(KmmndAufgabe, RaketeNachIdOderName) {
    auto rakete = [&](uint32_t id, const char* name) {
        auto* k = new CQKmmndAufgabeRakete(0);
        k->SetzZielId(42);
        k->SetzeRaketeId(id);
        k->SetzeRaketeName(CQString(name));
        k->SetzeModus(1);
        Laufe(k);
    };
    rakete(boot->GibId(), "Niemand");
    EXPECT_EQ(boot->HolAufgaben(), nullptr);
    rakete(boot->GibId(), "");
    EXPECT_EQ(Von(boot), kAngriff);
    rakete(boot->GibId(), "Fels");
    EXPECT_EQ(Von(fels), kAngriff);
    EXPECT_EQ(Von(boot), kAngriff);
}

namespace {

// --- end to end ---

class KmmndLauf : public AreaFrameFeld {
protected:
    // One frame of the world: the game frame on, then the area's step.
    void Schritt() {
        ++welt->lSpielFrames;
        Frame(false);
    }
    CQAreaMbl* Mbl(const char* name) const { return dynamic_cast<CQAreaMbl*>(reg->FindeObjekt(CQString(name))); }
};

}  // namespace

// The player's craft launches a rocket in mode 2 at a hostile craft: the
// craft command and the task command run in the next frame, the rocket
// made before its program; the engine start runs in its own frame.
TEST_F(KmmndLauf, RaketeInModus2) {
    CQAreaMbl::RuecksetzeStartZaehler();
    CQAreaMbl* held = Craft(5000.0, 5000.0, 1);
    held->SetzeName(CQString("Held"));
    held->SetzeRadius(10.0);
    held->SetzeAreaMobil(true);
    held->SetzeRaketen(1);
    CQAreaMbl* feind = Craft(5300.0, 5100.0, 2);
    welt->lSpielFrames = 10;
    area->SetzFrameZahl(10);
    ASSERT_TRUE(held->StarteRaketen(static_cast<int32_t>(feind->GibId()), 2, 30));
    ASSERT_EQ(reg->HolKmmnds()->GibAnzahl(), 3);
    EXPECT_EQ(Mbl("Rakete_1_Held"), nullptr);

    Schritt();
    CQAreaMbl* rakete = Mbl("Rakete_1_Held");
    ASSERT_NE(rakete, nullptr);
    EXPECT_EQ(reg->HolKmmnds()->GibAnzahl(), 1);
    std::ostringstream kurs;
    kurs << "DREH " << WinkelNorm(held->GibWinkel() - kPi / 2.0);
    const std::string ziel = std::to_string(feind->GibId());
    const Programm programm = {"WARTEN 75", "TREIBWERK 0 ''", "WARTEN 50", kurs.str(), "TREIBWERK 1000 ''",
                               "WARTEN 75", "TREIBWERK 0 ''", "WARTEN 30", "MARKE Angriff",
                               "RAKETEANGRIFFAUF " + ziel, "GEHZU Angriff"};
    EXPECT_EQ(ProgrammVon(rakete->HolAufgaben()), programm);

    while (welt->lSpielFrames < 35) {
        Schritt();
        ASSERT_FALSE(rakete->IstTreibWerkAn()) << welt->lSpielFrames;
    }
    Schritt();
    EXPECT_TRUE(rakete->IstTreibWerkAn());
    EXPECT_EQ(reg->HolKmmnds()->GibAnzahl(), 0);
}

namespace {

struct Spur {
    CQPunkt boot;
    bool neu, treibWerk;
    size_t aufgaben;
    bool operator==(const Spur& s) const {
        return boot.X() == s.boot.X() && boot.Y() == s.boot.Y() && neu == s.neu && treibWerk == s.treibWerk &&
               aufgaben == s.aufgaben;
    }
};

}  // namespace

// Craft and task commands pending at frame 10, stored with their list and
// read into a fresh world with the same craft, run in their due frames and
// leave the craft where the uninterrupted run left it, frame by frame.
TEST_F(KmmndLauf, GespeichertAusstehendeBefehleLaufenWieOhneUnterbrechung) {
    const auto aufbauen = [&]() {
        CQAreaMbl* boot = Craft(2000.0, 2000.0, 2);
        boot->SetzeName(CQString("Boot"));
        welt->lSpielFrames = 10;
        area->SetzFrameZahl(10);
        return boot;
    };
    const auto lauf = [&](CQAreaMbl* boot) {
        std::vector<Spur> spur;
        while (welt->lSpielFrames < 60) {
            Schritt();
            const CQAufgaben* liste = boot->HolAufgaben();
            spur.push_back({boot->GibPosition(), Mbl("Neu") != nullptr, boot->IstTreibWerkAn(),
                            liste ? static_cast<size_t>(liste->GibAnzahl()) : 0u});
        }
        return spur;
    };

    CQAreaMbl* boot = aufbauen();
    const uint32_t id = boot->GibId();
    CQaKmmnds* liste = reg->HolKmmnds();
    liste->FuegeEin(new CQKmmndPosVekMbl(20, id, CQPunkt(2500.0, 3000.0), 0.5, 2.0));
    liste->FuegeEin(new CQKmmndAddAreaMbl(15, 2, CQString("RAKETE"), CQString("Neu"), CQPunkt(7000.0, 7000.0), 0.0,
                                          0.0, 0.0));
    liste->FuegeEin(new CQKmmndOriMbl(25, id, 1.0, 1003));
    liste->FuegeEin(new CQKmmndAufgabeHandelMit(30, id, CQString("Markt"), 3, 120));
    liste->AddStartTreibWerk(40, 0, CQString("Boot"));
    const Bytes gespeichert = RecordVon(*liste);
    const std::vector<Spur> ohne = lauf(boot);
    EXPECT_NEAR(ohne[8].boot.X(), 2000.0, 1e-3);
    EXPECT_NEAR(ohne[9].boot.X(), 2500.0 + 2.0 * std::cos(0.5), 1e-3);  // placed in frame 20, then moved
    EXPECT_FALSE(ohne[3].neu);
    EXPECT_TRUE(ohne[4].neu);             // made in frame 15
    EXPECT_EQ(ohne[19].aufgaben, 3u);     // appended in frame 30
    EXPECT_FALSE(ohne[28].treibWerk);
    EXPECT_TRUE(ohne[29].treibWerk);      // started in frame 40

    area.reset();
    welt.reset();
    BaueFeld();
    boot = aufbauen();
    ASSERT_EQ(boot->GibId(), id);
    CQSpeicherIStream is(gespeichert);
    reg->HolKmmnds()->Laden(is);
    ASSERT_EQ(reg->HolKmmnds()->GibAnzahl(), 5);
    const std::vector<Spur> mit = lauf(boot);
    ASSERT_EQ(mit.size(), ohne.size());
    for (size_t i = 0; i < mit.size(); ++i) EXPECT_TRUE(mit[i] == ohne[i]) << "frame " << 11 + i;
}
