// A level's progress survives a save: one level of each program run 400
// frames straight, and the same level run 300 frames, saved, loaded into a
// new world and run 100 more; the two saves at frame 400 are the same bytes.
// The random ring is not part of a save: both runs seed it alike at frame
// 300; and every frame has the same time to spare. Dialogs are closed with
// Enter; the craft (or an asteroid) is placed by the registry's setters at
// fixed frames, the same in both runs.
// And as a player resumes: a level of each kind played to the middle, the
// world ended as the program ends it, a new world started, " Weiter
// spielen " clicked, the level won.

#include <gtest/gtest.h>

#include <SFML/Window/Keyboard.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQwKmmnds.h"
#include "base/CQEdition.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTank.h"
#include "editions/bahn/CQEditionBahn.h"
#include "editions/kinder/CQEditionKinder.h"
#include "editions/lieder/CQEditionLieder.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "levels/CQLevelDialog.h"
#include "levels/CQLevelFertig.h"
#include "levels/CQLevelSpiel.h"
#include "sound/CQKrachVrw.h"
#include "tasks/CQAufgaben.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/game/SpielStandWelten.h"
#include "tests/common/GeschwindigkeitVektor.h"
#include "tests/common/NotenKlaenge.h"
#include "tests/common/SkriptEingabe.h"
#include "tests/common/SpeicherStream.h"
#include "tests/kinder/KinderStoss.h"
#include "ui/CQBefehle.h"
#include "ui/CQInfo.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQTamerixStartMenu.h"
#include "ui/CQTastaturImSpiel.h"

namespace {

constexpr int32_t kSchnitt = 300;
constexpr int32_t kEnde = 400;
constexpr uint32_t kSaat = 4711;
constexpr uint32_t kSaatImSchnitt = 815;
constexpr int kSchlupf = 25;  // ms a frame has to spare

// From frame ab on, for dauer frames: the body was (the player's craft for
// "AreaMobil") kept on the body wohin plus versatz, with wohin's velocity.
struct Halt {
    int32_t ab;
    int32_t dauer;
    const char* was;
    const char* wohin;
    double versatzX = 0.0;
    double versatzY = 0.0;
};

struct GleichLaufFall {
    const char* name;
    Programm programm;
    const char* level;
    std::vector<Halt> plan;
    std::vector<const char*> erreicht;  // circles reached by frame 400, kept through the load
    bool gewonnen;                      // the level won by frame 400
};

class SpielStandLauf : public SpielStandWelten {
protected:
    // One frame of the plan's frame k: an open dialog gets Enter (down in
    // one frame, up in the next), the plan's bodies are placed, then the
    // world steps.
    static void Frame(CQTamerixWelt& w, SkriptEingabe& quelle, int32_t k, const std::vector<Halt>& plan = {}) {
        if (w.GibSpielModus() == CQWeltZustand::ModusDialog && k % 2 == 0)
            quelle.Tasten({sf::Keyboard::Enter});
        else
            quelle.Tasten({});
        auto* area = dynamic_cast<CQTamerixArea*>(w.HolSpielFeld());
        CQTamerixAreaObj* reg = area ? area->HolAreaObj() : nullptr;
        for (const Halt& h : plan) {
            if (!reg || k < h.ab || k >= h.ab + h.dauer) continue;
            CQMobile* was = std::string(h.was) == "AreaMobil" ? reg->HolAreaMobil() : reg->FindeObjekt(CQString(h.was));
            const CQMobile* wohin = reg->FindeObjekt(CQString(h.wohin));
            if (!was || !wohin) continue;
            was->SetzePosition(CQPunkt(wohin->GibPosition().X() + h.versatzX, wohin->GibPosition().Y() + h.versatzY));
            const double v = wohin->GibGeschwindigkeit();
            SetzeGeschwindigkeitVektor(*was, v * std::cos(wohin->GibRichtung()), v * std::sin(wohin->GibRichtung()));
        }
        // The machine's pace is no part of a save: every frame has the same
        // time to spare, in both runs from their first frame on.
        if (CQTamerixSpielFeld* feld = w.HolSpielFeld()) feld->MessLast(kSchlupf);
        w.Schritt();
    }

    // Where two saves part: the byte, the smallest stored object of the
    // straight run that holds it (found by its own record's bytes) and the
    // bytes about it in both.
    static std::string Unterschied(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b,
                                   CQTamerixWelt& w) {
        const std::size_t j = ErstesAnderesByte(a, b);
        std::string text = "saves of " + std::to_string(a.size()) + " and " + std::to_string(b.size()) +
                           " bytes part at byte " + std::to_string(j);
        std::vector<std::pair<std::string, const CQObjekt*>> teile = {
            {"profile", w.pSpieler}, {"world commands", w.pKommandos}, {"message log", w.pInfo}};
        if (auto* area = dynamic_cast<CQTamerixArea*>(w.HolSpielFeld())) {
            teile.push_back({"field", area});
            teile.push_back({"level end", area->HolLevelFertig()});
            teile.push_back({"level dialogs", area->HolLevelDialoge()});
            if (CQTamerixAreaObj* reg = area->HolAreaObj()) {
                teile.push_back({"registry", reg});
                for (const CQAreaMbl* o : reg->GibMblListe()) {
                    teile.push_back({"craft " + o->GibName().GibText(), o});
                    teile.push_back({"tasks of " + o->GibName().GibText(), o->HolAufgaben()});
                }
                for (const CQAreaGrv* o : reg->GibGrvListe()) {
                    teile.push_back({"body " + o->GibName().GibText(), o});
                    teile.push_back({"tasks of " + o->GibName().GibText(), o->HolAufgaben()});
                }
            }
        }
        std::string ort = "the head";
        std::size_t kleinste = a.size() + 1;
        for (const auto& [name, p] : teile) {
            if (!p) continue;
            CQSpeicherOStream os;
            p->Speichern(os);
            const std::vector<uint8_t>& record = os.GibBytes();
            if (record.empty() || record.size() >= kleinste) continue;
            const auto von = std::search(a.begin(), a.end(), record.begin(), record.end());
            const std::size_t v = static_cast<std::size_t>(von - a.begin());
            if (von == a.end() || j < v || j >= v + record.size()) continue;
            kleinste = record.size();
            ort = name + " (" + p->GibKlassenName() + "), byte " + std::to_string(j - v) + " of " +
                  std::to_string(record.size());
        }
        text += ", in " + ort;
        char zahl[8];
        for (const std::vector<uint8_t>* bytes : {&a, &b}) {
            text += "\n  ";
            for (std::size_t i = j >= 8 ? j - 8 : 0; i < j + 16 && i < bytes->size(); ++i) {
                std::snprintf(zahl, sizeof zahl, i == j ? "[%02x]" : "%02x ", (*bytes)[i]);
                text += zahl;
            }
        }
        return text;
    }

};

class SpielStandGleichLauf : public SpielStandLauf, public ::testing::WithParamInterface<GleichLaufFall> {
protected:
    void SetUp() override {
        SpielStandLauf::SetUp();
        WaehleProgramm(GetParam().programm);
    }
};

TEST_P(SpielStandGleichLauf, GesichertGeladenWieDurchgelaufen) {
    SkriptEingabe quelle;
    ASSERT_TRUE(StarteLevelWelt(quelle, GetParam().level, kSaat));
    for (int32_t k = 0; k < kSchnitt; ++k) Frame(*welt, quelle, k, GetParam().plan);
    ASSERT_NE(welt->HolSpielFeld(), nullptr);
    Sichere(*welt, "Schnitt");

    // The straight run goes on with the ring seeded anew.
    welt->pZufall->Saeen(kSaatImSchnitt);
    for (int32_t k = kSchnitt; k < kEnde; ++k) Frame(*welt, quelle, k, GetParam().plan);
    const std::vector<uint8_t> durch = Sichere(*welt, "Durch");

    // A new world takes the game up where it was saved, and plays on.
    SkriptEingabe quelle2;
    zweite = NeueWelt(quelle2);
    ASSERT_TRUE(zweite->LadeSpielStand(CQString("Schnitt")));
    zweite->lSpielModus = CQWeltZustand::ModusSpiel;
    zweite->pZufall->Saeen(kSaatImSchnitt);
    for (int32_t k = kSchnitt; k < kEnde; ++k) Frame(*zweite, quelle2, k, GetParam().plan);
    const std::vector<uint8_t> geladen = Sichere(*zweite, "Geladen");

    EXPECT_TRUE(durch == geladen) << Unterschied(durch, geladen, *welt);
    auto* area2 = dynamic_cast<CQTamerixArea*>(zweite->HolSpielFeld());
    ASSERT_NE(area2, nullptr);
    const CQLevelFertig* fertig = area2->HolLevelFertig();
    ASSERT_NE(fertig, nullptr);
    EXPECT_EQ(fertig->IstBeendet() && fertig->IstErfolg(), GetParam().gewonnen);
    for (const char* name : GetParam().erreicht) {
        const auto* kreis = dynamic_cast<const CQAreaMbl*>(area2->HolAreaObj()->FindeObjekt(CQString(name)));
        ASSERT_NE(kreis, nullptr) << name;
        EXPECT_TRUE(kreis->IstErreicht()) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level, SpielStandGleichLauf,
    ::testing::Values(
        // A sum: a bonus circle, then the answer asteroid towed into its circle.
        // (The ring's seed poses 11 + 1 = ?12.) The level is won after the
        // save; its end countdown runs past frame 400.
        GleichLaufFall{"K12Summe", Programm::Kinder, "TamerixLevel_K12",
                       {{60, 10, "AreaMobil", "BonusA(50)"}, {340, 20, "aa12.5aa", "__?12.5__"}},
                       {"__=.4__"}, true},
        // Number asteroids merged in the "+" generator, a bonus circle taken.
        GleichLaufFall{"K19Generator", Programm::Kinder, "TamerixLevel_K19",
                       {{60, 10, "AreaMobil", "BonusA(200)"}, {100, 40, "aa1.105aa", "PG+"},
                        {260, 80, "aa1.205aa", "PG+"}},
                       {"__+__", "__=.4__"}, false},
        // Gravitation: the target circle on its orbit held for 100 frames,
        // 50 of them before the save.
        GleichLaufFall{"K24Halten", Programm::Kinder, "TamerixLevel_K24",
                       {{250, 150, "AreaMobil", "__Z1.1__"}},
                       {"__Z1.1__"}, true},
        // A song: the note circles flown into in their order.
        GleichLaufFall{"KK1Lied", Programm::Lieder, "TamerixLevel_KK1",
                       {{40, 30, "AreaMobil", "Note0(E)"}, {90, 30, "AreaMobil", "Note1(F)"},
                        {140, 30, "AreaMobil", "Note2(G)"}, {190, 30, "AreaMobil", "Note3(A)"},
                        {240, 30, "AreaMobil", "Note4(H)"}, {290, 30, "AreaMobil", "Note5(C)"},
                        {340, 30, "AreaMobil", "Note6(D)"}},
                       {}, false},
        // The level game's last level: its accidents, and refuelling beside
        // the plant tanker from frame 50 on.
        GleichLaufFall{"Bahn10Tanken", Programm::Bahn, "TamerixLevel_10",
                       {{50, 350, "AreaMobil", "Kraftstoff", 100.0, 0.0}},
                       {}, false}),
    [](const ::testing::TestParamInfo<GleichLaufFall>& info) { return std::string(info.param.name); });

// ------------------------------------------------------------ taken up again

// A level played as a player plays it to the middle, the program ended the
// normal way (its shutdown writes the quick-save), a new program started,
// " Weiter spielen " clicked in its start menu, and the level completed.
class SpielStandWeiter;
struct WeiterFall {
    const char* name;
    Programm programm;
    const char* level;
    const char* liste;  // a sum list file of ./Txt and its one line, or null
    const char* summe;
    const char* ersterKreis;  // in play once the level runs
    // Play up to the middle, and on to the end: ASSERTs inside.
    void (*bisMitte)(SpielStandWeiter&);
    void (*bisEnde)(SpielStandWeiter&);
};

constexpr int32_t kBisLevelLaeuft = 400;
constexpr int32_t kBisMenu = 50;

class SpielStandWeiter : public SpielStandLauf, public ::testing::WithParamInterface<WeiterFall> {
public:
    // One frame of the current world; a dialog gets Enter.
    void Frame() { SpielStandLauf::Frame(*jetzt, *eingabe, k++); }
    CQTamerixAreaObj* Reg() const {
        auto* area = dynamic_cast<CQTamerixArea*>(jetzt->HolSpielFeld());
        return area ? area->HolAreaObj() : nullptr;
    }
    CQMobile* Objekt(const char* name) const { return Reg() ? Reg()->FindeObjekt(CQString(name)) : nullptr; }
    CQAreaMbl* Spieler() const { return Reg() ? Reg()->HolAreaMobil() : nullptr; }
    bool IstBeendet() const {
        const CQLevelFertig* f = jetzt->HolSpielFeld() ? jetzt->HolSpielFeld()->HolLevelFertig() : nullptr;
        return f && f->IstBeendet();
    }
    bool IstGewonnen() const { return IstBeendet() && jetzt->HolSpielFeld()->HolLevelFertig()->IstErfolg(); }
    bool IstAn(const char* name) const {
        const CQMobile* m = Objekt(name);
        return m && m->IstAktivSchalter();
    }
    bool IstWeg(const char* name) const { return Objekt(name) == nullptr; }
    // The body was (the player's craft for "AreaMobil") kept at rest on the
    // body wohin, frame by frame, until bedingung holds; false when the
    // bound came first.
    template <class B>
    bool HalteBis(const char* was, const char* wohin, B bedingung, int32_t frames,
                  const CQPunkt& versatz = CQPunkt()) {
        for (int32_t i = 0; i < frames && !bedingung(); ++i) {
            CQMobile* m = std::string(was) == "AreaMobil" ? Spieler() : Objekt(was);
            const CQMobile* ziel = Objekt(wohin);
            if (m && ziel) {
                m->SetzePosition(CQPunkt(ziel->GibPosition().X() + versatz.X(), ziel->GibPosition().Y() + versatz.Y()));
                const double v = ziel->GibGeschwindigkeit();
                SetzeGeschwindigkeitVektor(*m, v * std::cos(ziel->GibRichtung()), v * std::sin(ziel->GibRichtung()));
            }
            Frame();
        }
        return bedingung();
    }
    // The key pressed in one frame and let go in the next.
    void Tippe(int32_t taste) {
        eingabe->Tasten({taste});
        jetzt->Schritt();
        ++k;
        eingabe->Tasten({});
        Frame();
    }
    template <class B>
    bool LaufeBis(B bedingung, int32_t frames) {
        for (int32_t i = 0; i < frames && !bedingung(); ++i) Frame();
        return bedingung();
    }

protected:
    void SetUp() override {
        SpielStandLauf::SetUp();
        WaehleProgramm(GetParam().programm);
        if (GetParam().liste) {
            std::filesystem::create_directories("Txt");
            const std::string zeile = std::string(GetParam().summe) + "\n";
            SchreibeDatei(std::string("Txt/") + GetParam().liste, std::vector<uint8_t>(zeile.begin(), zeile.end()));
        }
    }
    void TearDown() override {
        jetzt = nullptr;
        SpielStandLauf::TearDown();
    }
    // Frames until the level runs with its first circle and the game is not paused.
    bool LevelLaeuft() {
        return LaufeBis([&] { return Objekt(GetParam().ersterKreis) && Spieler() && jetzt->GibFrameZahl() > 3 &&
                                     jetzt->GibSpielModus() == CQWeltZustand::ModusSpiel && !jetzt->bPause; },
                        kBisLevelLaeuft);
    }
    // The mouse moved down the start menu until it rests on " Weiter
    // spielen ", then clicked there.
    bool KlickeWeiterSpielen() {
        jetzt->ZeigMaus(true);
        jetzt->HolBefehle()->GibMaus()->Zeiger = true;
        if (!LaufeBis([&] { return jetzt->GibSpielModus() == CQWeltZustand::ModusStartMenu; }, kBisMenu))
            return false;
        CQTamerixStartMenu* menu = jetzt->HolStartMenu();
        // The menu places itself in its first step.
        if (!LaufeBis([&] { return menu->Position.IntX() >= 0; }, kBisMenu)) return false;
        const int32_t x = menu->Position.IntX() + static_cast<int32_t>(CQTamerixStartMenu::Breite / 2.0);
        for (int32_t y = menu->Position.IntY(); y < 1024 && !menu->Weiter; y += 4) {
            eingabe->Position(x, y);
            Frame();
        }
        if (!menu->Weiter) return false;
        eingabe->Knoepfe(true, false, false);
        Frame();
        eingabe->Knoepfe(false, false, false);
        return LaufeBis([&] { return jetzt->GibSpielModus() == CQWeltZustand::ModusSpiel && !jetzt->bPause; },
                        kBisMenu);
    }

    CQTamerixWelt* jetzt = nullptr;
    SkriptEingabe* eingabe = nullptr;
    int32_t k = 0;
};

TEST_P(SpielStandWeiter, BeendenNeustartWeiterSpielenGewinnt) {
    SkriptEingabe quelle;
    welt = NeueWelt(quelle);
    jetzt = welt.get();
    eingabe = &quelle;
    welt->pZufall->Saeen(kSaat);
    welt->lSpielModus = CQWeltZustand::ModusSpiel;
    welt->SetzStartName(CQString(GetParam().level));
    welt->bLevelStart = true;
    ASSERT_EQ(welt->StarteLevel(), 0);
    ASSERT_TRUE(LevelLaeuft()) << GetParam().level << " does not run";
    GetParam().bisMitte(*this);
    if (HasFatalFailure()) return;
    ASSERT_FALSE(IstBeendet());

    // The normal end of the program writes the quick-save.
    const CQString endung = welt->sSpeicherEndung;
    jetzt = nullptr;
    welt.reset();
    ASSERT_TRUE(std::filesystem::is_regular_file("Save/QS_Tamerix." + endung.GibText()));

    // The next program takes it up at its start.
    SkriptEingabe quelle2;
    zweite = NeueWelt(quelle2);
    jetzt = zweite.get();
    eingabe = &quelle2;
    ASSERT_TRUE(zweite->bGeladen) << "the quick-save was not taken up";
    ASSERT_TRUE(KlickeWeiterSpielen()) << "no \" Weiter spielen \" in the start menu";
    ASSERT_FALSE(IstBeendet());
    GetParam().bisEnde(*this);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(IstGewonnen());
}

// The player's plant tank, per cent full.
double Fuellung(const SpielStandWeiter& t) {
    const CQAreaMbl* s = t.Spieler();
    const CQAreaMblTank* tank = s ? s->GibKraftWerk() : nullptr;
    return tank && tank->GibKapazitaet() > 0.0 ? tank->GibInhalt() / tank->GibKapazitaet() * 100.0 : 0.0;
}
// Beside the tanker, 100 field units away from the asteroid stream of level 9.
CQPunkt NebenDemTanker(const SpielStandWeiter& t) {
    const CQPunkt p = t.Objekt("Kraftstoff")->GibPosition();
    double x = 0.0, y = 0.0;
    int32_t n = 0;
    for (int32_t i = 1; i <= 18; ++i)
        if (const CQMobile* a = t.Objekt(("A" + std::to_string(i)).c_str())) {
            x += a->GibPosition().X();
            y += a->GibPosition().Y();
            ++n;
        }
    const double dx = p.X() - x / std::max(n, 1), dy = p.Y() - y / std::max(n, 1);
    const double d = std::max(std::hypot(dx, dy), 1e-9);
    return CQPunkt(dx / d * 100.0, dy / d * 100.0);
}

INSTANTIATE_TEST_SUITE_P(
    Level, SpielStandWeiter,
    ::testing::Values(
        // Letters: 'A' home switches "__B__" on; after the restart 'B' home wins.
        WeiterFall{"K7Buchstaben", Programm::Kinder, "TamerixLevel_K7", nullptr, nullptr, "__A__",
                   [](SpielStandWeiter& t) {
                       ASSERT_TRUE(t.HalteBis("aaA1aa", "__A__", [&] { return t.IstAn("__B__"); }, 60));
                   },
                   [](SpielStandWeiter& t) {
                       ASSERT_TRUE(t.HalteBis("aaB2aa", "__B__", [&] { return t.IstBeendet(); }, 60));
                   }},
        // A sum of three numbers: the first brought home before, the other
        // two after the restart.
        WeiterFall{"K18Summe", Programm::Kinder, "TamerixLevel_K18", "KinderSpiel_LevelNummer_12_RechenAufgaben.txt",
                   "3+4=7", "__3.1__",
                   [](SpielStandWeiter& t) {
                       ASSERT_TRUE(t.HalteBis("aa3.1aa", "__3.1__", [&] { return t.IstWeg("aa3.1aa"); }, 60));
                   },
                   [](SpielStandWeiter& t) {
                       ASSERT_TRUE(t.HalteBis("aa4.3aa", "__4.3__", [&] { return t.IstWeg("aa4.3aa"); }, 60));
                       ASSERT_TRUE(t.HalteBis("aa7.5aa", "__7.5__", [&] { return t.IstWeg("aa7.5aa"); }, 60));
                       ASSERT_TRUE(t.LaufeBis([&] { return t.IstBeendet(); }, 60));
                   }},
        // The "+" generator: two ones merged before the restart; their 2 in
        // the answer circle after it wins, the finished "+" circle counting.
        WeiterFall{"K19Generator", Programm::Kinder, "TamerixLevel_K19", "KinderSpiel_LevelNummer_19_RechenAufgaben.txt",
                   "3-1=?2", "__?2.5__",
                   [](SpielStandWeiter& t) {
                       ASSERT_TRUE(t.LaufeBis([&] { return t.Objekt("__+__") && static_cast<CQAreaMbl*>(t.Objekt("__+__"))->IstErreicht(); }, 10));
                       const CQPunkt gen = t.Objekt("PG+")->GibPosition();
                       ASSERT_TRUE(t.HalteBis("aa1.105aa", "PG+", [&] { return t.Objekt("aa1.105aa")->IstGefangen(); }, 400));
                       for (int32_t i = 0; i < 200 && t.Objekt("aa1.205aa"); ++i) {
                           if (i % 25 == 0 && t.Objekt("aa1.105aa"))
                               AufDenGehaltenen(t.Objekt("aa1.105aa"), t.Objekt("aa1.205aa"), gen);
                           t.Frame();
                       }
                       ASSERT_TRUE(t.LaufeBis([&] { return t.IstWeg("aa1.105aa") && t.IstWeg("aa1.205aa"); }, 20));
                   },
                   [](SpielStandWeiter& t) {
                       const CQAreaMbl* plus = static_cast<CQAreaMbl*>(t.Objekt("__+__"));
                       ASSERT_NE(plus, nullptr);
                       EXPECT_TRUE(plus->IstErreicht()) << "the \"+\" circle lost its finished state";
                       std::string zwei;
                       for (const CQAreaGrv* g : t.Reg()->GibGrvListe())
                           if (g->GibName().GibText().rfind("aa2.", 0) == 0) zwei = g->GibName().GibText();
                       ASSERT_FALSE(zwei.empty()) << "no merged 2";
                       ASSERT_TRUE(t.HalteBis(zwei.c_str(), "__?2.5__", [&] { return t.IstWeg(zwei.c_str()); }, 60));
                       ASSERT_TRUE(t.LaufeBis([&] { return t.IstBeendet(); }, 60));
                   }},
        // Gravitation: 60 of the 100 frames in the circle on its orbit
        // before the restart; the other 40 after it win.
        WeiterFall{"K24Halten", Programm::Kinder, "TamerixLevel_K24", nullptr, nullptr, "__Z1.1__",
                   [](SpielStandWeiter& t) {
                       // The circle starts on the black hole and is put on its orbit by a task.
                       ASSERT_TRUE(t.LaufeBis([&] { return t.Objekt("__Z1.1__")->GibPosition().Abstand(t.Objekt("X")->GibPosition()) > 400.0; }, 100));
                       int32_t n = 0;
                       ASSERT_TRUE(t.HalteBis("AreaMobil", "__Z1.1__", [&] { return ++n > 60; }, 61));
                   },
                   [](SpielStandWeiter& t) {
                       // Fewer frames than the whole stay: the 60 counted before go on.
                       ASSERT_TRUE(t.HalteBis("AreaMobil", "__Z1.1__", [&] { return t.IstBeendet(); }, 60))
                           << "the counted stay did not survive";
                   }},
        // A song: four notes before, the other five, the OK circle, the
        // bonus and the goal after the restart.
        WeiterFall{"KK1Lied", Programm::Lieder, "TamerixLevel_KK1", nullptr, nullptr, "Note0(E)",
                   [](SpielStandWeiter& t) {
                       for (const char* n : {"Note0(E)", "Note1(F)", "Note2(G)", "Note3(A)"})
                           ASSERT_TRUE(t.HalteBis("AreaMobil", n, [&] { return t.IstWeg(n); }, 100)) << n;
                   },
                   [](SpielStandWeiter& t) {
                       for (const char* n : {"Note4(H)", "Note5(C)", "Note6(D)", "Note7(E)", "Note8(F)"})
                           ASSERT_TRUE(t.HalteBis("AreaMobil", n, [&] { return t.IstWeg(n); }, 100)) << n;
                       ASSERT_TRUE(t.HalteBis("AreaMobil", "__OK.1__", [&] { return t.IstAn("BonusA(1)"); }, 200));
                       ASSERT_TRUE(t.HalteBis("AreaMobil", "BonusA(1)", [&] { return t.IstWeg("BonusA(1)"); }, 200));
                       ASSERT_TRUE(t.HalteBis("AreaMobil", "__ZIEL.1__", [&] { return t.IstBeendet(); }, 200));
                   }},
        // The level game's refuelling: the plant tank filling beside the
        // tanker, taken up half full and filled on to the win.
        WeiterFall{"Bahn9Tanken", Programm::Bahn, "TamerixLevel_9", nullptr, nullptr, "Kraftstoff",
                   [](SpielStandWeiter& t) {
                       t.Tippe(sf::Keyboard::S);
                       const CQPunkt neben = NebenDemTanker(t);
                       ASSERT_TRUE(t.HalteBis("AreaMobil", "Kraftstoff", [&] { return Fuellung(t) > 35.0; }, 6000, neben))
                           << Fuellung(t);
                   },
                   [](SpielStandWeiter& t) {
                       EXPECT_GT(Fuellung(t), 35.0);
                       const CQPunkt neben = NebenDemTanker(t);
                       ASSERT_TRUE(t.HalteBis("AreaMobil", "Kraftstoff", [&] { return t.IstBeendet(); }, 6000, neben))
                           << Fuellung(t);
                   }}),
    [](const ::testing::TestParamInfo<WeiterFall>& info) { return std::string(info.param.name); });

}  // namespace
