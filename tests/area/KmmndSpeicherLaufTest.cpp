// Pending body, game, effect and note commands, saved halfway with their
// play area and the world's list and loaded into a fresh world, run in
// their due frames as in the run that was not interrupted.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "area/CQKmmndGrv.h"
#include "area/CQKmmndSpiel.h"
#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQaKmmnds.h"
#include "area/CQwKmmnds.h"
#include "base/CQKlassenFabrik.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaGrvEigen.h"
#include "bodies/CQAreaKug.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "sound/CQKrachVrw.h"
#include "sound/CQMusik.h"
#include "tests/area/AreaFrameFeld.h"
#include "tests/common/Bytes.h"
#include "tests/common/NotenKlaenge.h"
#include "tests/common/SpeicherStream.h"
#include "tests/common/Teilchen.h"
#include "ui/CQKmmndSpielTon.h"

namespace {

using frame::kMitte;

// The save falls between two steps, when the game frame count stands at 10. The latest command is
// due in frame 20, so the run goes on for ten more frames after it.
constexpr uint32_t kHalbzeit = 10;
constexpr uint32_t kEnde = 30;

// What a run shows of one body.
struct KoerperStand {
    uint32_t id;
    std::string name;
    double x, y, zustand, radius;
    int32_t typus, temperatur, roche;
    // Positions may differ by less than 1e-6; the other numbers must match exactly. A NaN position
    // equals nothing, not even itself, and so fails the comparison.
    bool operator==(const KoerperStand& b) const {
        return id == b.id && name == b.name && std::fabs(x - b.x) < 1e-6 && std::fabs(y - b.y) < 1e-6 &&
               zustand == b.zustand && radius == b.radius && typus == b.typus && temperatur == b.temperatur &&
               roche == b.roche;
    }
};
// gtest prints both sides of a failed EXPECT_EQ through this operator.
std::ostream& operator<<(std::ostream& os, const KoerperStand& s) {
    return os << s.id << " " << s.name << " (" << s.x << ", " << s.y << ") z" << s.zustand << " r" << s.radius
              << " t" << s.typus << " T" << s.temperatur << " R" << s.roche;
}

struct Stand {
    std::vector<KoerperStand> koerper;
    std::vector<std::string> marken;
    std::vector<uint32_t> kugeln;  // projectiles other than particles
    double massstab;
    bool operator==(const Stand& b) const {
        return koerper == b.koerper && marken == b.marken && kugeln == b.kugeln && massstab == b.massstab;
    }
};
// Projectiles are printed by count alone, so two states that differ just in projectile ids look
// the same in a failure message.
std::ostream& operator<<(std::ostream& os, const Stand& s) {
    for (const auto& k : s.koerper) os << k << "; ";
    for (const auto& m : s.marken) os << m << " ";
    return os << " Kugeln " << s.kugeln.size() << " Massstab " << s.massstab;
}

// Takes a snapshot that can be compared between two worlds: values and ids, no pointers. Particles
// are left out, so the test looks for them separately.
Stand StandVon(const CQTamerixArea& a) {
    Stand s;
    const CQTamerixAreaObj* r = a.HolAreaObj();
    for (const CQAreaGrv* g : r->GibGrvListe()) {
        // -1 marks a body without data of its own, which keeps it apart from one whose counter
        // stands at 0.
        const int32_t roche = g->GibEigen() ? g->GibEigen()->GibRocheZaehler() : -1;
        s.koerper.push_back({g->GibId(), g->GibName().GibText(), g->GibPosition().X(), g->GibPosition().Y(),
                             g->GibZustand(), g->GibRadius(), g->GibTypus(), g->GibTemperaturGanz(), roche});
    }
    // A loaded registry holds its lists in another order.
    std::sort(s.koerper.begin(), s.koerper.end(),
              [](const KoerperStand& a, const KoerperStand& b) { return a.id < b.id; });
    // Marks and projectiles stay in list order, unlike the bodies. That suffices while a state
    // holds at most one of each, as here; with more, a loaded area in another order would compare
    // unequal.
    for (const CQAreaMbl* m : r->GibMblListe())
        if (m->GibTypName().GibText() == "ZIELKREIS15" && !m->IstExodus())
            s.marken.push_back(m->GibName().GibText());
    for (const CQAreaKug* k : r->GibKugListe())
        if (!k->IstPartikel() && !k->IstExodus()) s.kugeln.push_back(k->GibId());
    s.massstab = a.GibMassstab();
    return s;
}

class KmmndSpeicherLauf : public AreaFrameFeld {
protected:
    void SetUp() override {
        AreaFrameFeld::SetUp();
        welt->pSpielFeld = area.get();
        welt->bPause = false;
        SetzeNotenSpieler(*welt, 13);
        if (!welt->pKommandos) welt->pKommandos = new CQwKmmnds(welt.get());
    }
    // The smart pointers own the areas, so both worlds drop their plain pointers before an area
    // goes. The loaded area is destroyed before the world it was given. The second pair is still
    // null if the test stopped early.
    void TearDown() override {
        if (welt) welt->pSpielFeld = nullptr;
        if (weltB) weltB->pSpielFeld = nullptr;
        areaB.reset();
        weltB.reset();
        AreaFrameFeld::TearDown();
    }
    // One world step as far as commands and the play area go: the world's
    // pass, the game frame, the area's frame.
    static void Schritt(CQTamerixWelt& w, CQTamerixArea& a) {
        // The order shifts world commands against area commands by one frame. The world's pass
        // sees the count before it is raised, the area's frame the count after it. A world command
        // due in 13 therefore shows in the state of frame 14, while an area command due in 11
        // shows in that of frame 11.
        w.HolKommandos()->FuehreFaelligeAus(w.lSpielFrames);
        ++w.lSpielFrames;
        a.FrameSchritt(false);
    }
    // For command classes with a default constructor. The target is given by id and not by
    // pointer, so it can still be found after loading.
    template <class K>
    static K* Neu(uint32_t faellig, uint32_t id) {
        auto* k = new K;
        k->SetzFaellig(faellig);
        k->SetzZielId(id);
        return k;
    }

    std::unique_ptr<CQTamerixWelt> weltB;
    std::unique_ptr<CQTamerixArea> areaB;
};

}  // namespace

TEST_F(KmmndSpeicherLauf, GeladenWieDurchgelaufen) {
    CQAreaGrv* g1 = Koerper(kMitte - 2000.0, kMitte);
    CQAreaGrv* g2 = Koerper(kMitte + 2000.0, kMitte);
    g2->SetzeBeschaedigbar(true);
    g2->SetzeBeschaedigbar2(true);
    // Nothing adds the projectile to a list here; the check at frame 16 relies on the constructor
    // having registered it with the area.
    auto* kug = new CQAreaKug(area.get(), 101, CQPunkt(kMitte - 1980.0, kMitte), 0.0, 0.0, 500);
    CQaKmmnds* liste = reg->HolKmmnds();

    // Due before the save, so the second run gets its effect through the body's saved condition
    // and not through the list.
    auto* zustand = Neu<CQKmmndZustandGrv>(6, g2->GibId());
    zustand->dZustand = 0.5;
    liste->FuegeEin(zustand);
    // The scale belongs to the area and not to a body, hence target id 0.
    auto* varia = Neu<CQKmmndVaria>(11, 0);
    varia->dMassstab = 0.5;
    liste->FuegeEin(varia);
    auto* pos = Neu<CQKmmndPosVekOriGrv>(12, g1->GibId());
    pos->ptPosition = CQPunkt(4000.0, 4000.0);
    pos->dRichtung = 0.5;
    pos->dGeschw = 2.0;
    pos->dWinkel = 1.0;
    liste->FuegeEin(pos);
    auto* form = Neu<CQKmmndNeueForm2Grv>(14, g2->GibId());
    form->lTypus = CQMobGeo::TypPlanet;
    form->dRadius = 30.0;
    form->dDichte = 1.5;
    form->dZustand = 0.4;
    liste->FuegeEin(form);
    auto* explosion = new CQKmmndExplosionXa(15);
    explosion->ptPosition = CQPunkt(3000.0, 3000.0);
    explosion->lAnzahl = 10;
    explosion->lLeben = 100;
    liste->FuegeEin(explosion);
    auto* temperatur = Neu<CQKmmndTemperaturGrv>(16, g2->GibId());
    temperatur->lWert1 = 7;
    temperatur->lWert2 = 8;
    liste->FuegeEin(temperatur);
    // The hit names its projectile by id. By frame 17 the command due in 12 has already moved the
    // body to (4000, 4000), away from where the projectile was placed beside it.
    auto* einschlag = Neu<CQKmmndKugelEinschlagGrv>(17, g1->GibId());
    einschlag->lKugId = kug->GibId();
    einschlag->dEnergie = 10.0;
    liste->FuegeEin(einschlag);
    auto* roche = Neu<CQKmmndInRocheGrenzeGrv>(18, g2->GibId());
    roche->bInnen = 1;
    roche->bZaehlen = 1;
    liste->FuegeEin(roche);
    auto* neu = new CQKmmndAddAreaGrv(20);
    neu->sTyp = CQString("ASTEROID.FELS");
    neu->sName = CQString("Spaet");
    neu->ptPosition = CQPunkt(6000.0, 6000.0);
    neu->dRadius = 12.0;
    neu->dDichte = 1.0;
    liste->FuegeEin(neu);
    // These two go to the world's own list, which is saved in a record separate from the area's.
    welt->HolKommandos()->AddZeigSpielTon(13, CQString("-A"), CQPunkt(2000.0, 2000.0));
    auto* ton = new CQKmmndSpielTon(19);
    ton->sNote = CQString("_a");
    welt->HolKommandos()->FuegeEin(ton);

    std::vector<Stand> durchgelaufen;
    Bytes areaBytes, listenBytes;
    while (welt->lSpielFrames < kEnde) {
        // Both records are taken before the step, at the same count, so that they fit together.
        // The first run then simply goes on and supplies the states to compare with.
        if (welt->lSpielFrames == kHalbzeit) {
            areaBytes = RecordVon(*area);
            listenBytes = RecordVon(*welt->HolKommandos());
        }
        Schritt(*welt, *area);
        durchgelaufen.push_back(StandVon(*area));
    }
    ASSERT_FALSE(areaBytes.empty());
    // The uninterrupted run, by game frame: each command in its due frame.
    const auto nach = [&durchgelaufen](uint32_t frame) -> const Stand& { return durchgelaufen[frame - 1]; };
    EXPECT_EQ(nach(10).massstab, 1.0);
    EXPECT_EQ(nach(11).massstab, 0.5);
    EXPECT_TRUE(nach(13).marken.empty());
    // Due in 13 in the world's list, so it is seen one frame later. The mark is still there in
    // frame 24 and gone in 25.
    EXPECT_EQ(nach(14).marken, std::vector<std::string>{"Note(-A)"});
    EXPECT_EQ(nach(24).marken.size(), 1u);
    EXPECT_TRUE(nach(25).marken.empty());
    EXPECT_EQ(nach(16).kugeln.size(), 1u);
    EXPECT_TRUE(nach(17).kugeln.empty());
    EXPECT_EQ(nach(19).koerper.size(), 2u);
    ASSERT_EQ(nach(20).koerper.size(), 3u);
    // Bodies are sorted by id and ids grow in order of creation: index 0 is g1, 1 is g2 and 2 the
    // late asteroid.
    EXPECT_EQ(nach(20).koerper[2].name, "Spaet");
    EXPECT_EQ(nach(17).koerper[1].roche, 0);
    EXPECT_EQ(nach(18).koerper[1].roche, 1);

    // A fresh world takes up the area and its list where they were saved.
    weltB = std::make_unique<CQTamerixWelt>(nullptr, CQString("#1"));
    weltB->bPause = false;
    // Due frames are absolute counts. Starting from 0, the loaded commands would run ten frames
    // late.
    weltB->lSpielFrames = kHalbzeit;
    // 13 notes: "a" is 0, "A" 12.
    CQMusik* klavierB = SetzeNotenSpieler(*weltB, 13);
    if (!weltB->pKommandos) weltB->pKommandos = new CQwKmmnds(weltB.get());
    CQSpeicherIStream listenStrom(listenBytes);
    weltB->HolKommandos()->Laden(listenStrom);
    // The record must be used up to its last byte; a reader that stops short would otherwise go
    // unnoticed.
    ASSERT_EQ(listenStrom.GibPosition(), listenBytes.size());
    EXPECT_EQ(weltB->HolKommandos()->GibAnzahl(), 2);
    // A null result, also from an object of another class, ends the test here.
    areaB.reset(dynamic_cast<CQTamerixArea*>(ErzeugeObjekt("CQTamerixArea")));
    ASSERT_NE(areaB, nullptr);
    CQSpeicherIStream areaStrom(areaBytes);
    areaB->Laden(areaStrom);
    ASSERT_FALSE(areaStrom.Fail());
    areaB->SetzWelt(weltB.get());
    weltB->pSpielFeld = areaB.get();
    // Of the nine area commands only the condition was due before the save.
    EXPECT_EQ(areaB->HolAreaObj()->HolKmmnds()->GibAnzahl(), 8);

    // f is the count before the step, so durchgelaufen[f] is the state after it: f = 10 compares
    // game frame 11 of both runs.
    for (uint32_t f = kHalbzeit; f < kEnde; ++f) {
        Schritt(*weltB, *areaB);
        EXPECT_EQ(StandVon(*areaB), durchgelaufen[f]) << "game frame " << weltB->lSpielFrames;
        if (weltB->lSpielFrames == 14) {
            EXPECT_EQ(KlingendeNoten(klavierB), std::vector<int32_t>{12});
        }
        // The explosion is an area command due in 15, so its particles are there in the same
        // frame.
        if (weltB->lSpielFrames == 15) {
            EXPECT_GT(TeilchenZahl(*areaB->HolAreaObj()), 0u);
        }
        if (weltB->lSpielFrames == 20) {
            // The extra parentheses keep the macro from splitting its arguments at the comma
            // inside the braces. The first note is still sounding when the second, due in 19,
            // joins it.
            EXPECT_EQ(KlingendeNoten(klavierB), (std::vector<int32_t>{0, 12}));
        }
    }
    // Commands that have run must also have left their lists, in the loaded world as well.
    EXPECT_EQ(areaB->HolAreaObj()->HolKmmnds()->GibAnzahl(), 0);
    EXPECT_EQ(weltB->HolKommandos()->GibAnzahl(), 0);
}
