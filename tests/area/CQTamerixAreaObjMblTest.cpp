/*
 * Checks how a registry of area objects takes in new craft and how it decides whether a point is
 * occupied. The MblStart fixture builds the world, fetches the registry into reg and enters a
 * craft type. The tests then add objects through reg and read the outcome from the returned craft,
 * the craft list or the occupancy query. Party, start code and player switch are set in welt
 * before the craft is added.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "draw/CQSfmlWindow.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/craft/MblTyp.h"

namespace {

constexpr const char* kTyp = "TESTMBL";

// A windowless world with a field of 1000 x 800 shown on 800 x 600 at zoom
// 1, and a craft type of its own.
class MblStart : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt(CQPunkt(1000, 800));
        Richte();
    }
    // Kept apart from SetUp because a test that rebuilds the world has to run it again: reg would
    // otherwise still hold the pointer from the old area, and kTyp would be missing in the new
    // one.
    void Richte() {
        reg = area->HolAreaObj();
        ASSERT_NE(reg, nullptr);
        TrageTypEin(*area, kTyp, 1001);
    }
    CQAreaMbl* Mbl(int32_t partei, const CQPunkt& ort, bool relativ = false, int32_t versatz = 0,
                   const char* typ = kTyp) {
        return reg->AddAreaMbl(partei, CQString(typ), CQString("Neu"), relativ, ort, 0.0, 0.0, versatz);
    }

    CQTamerixAreaObj* reg = nullptr;
};

}  // namespace

TEST_F(MblStart, RelativZurFeldMitte) {
    // The middle of the field is (500, 400), so the offset (10, -20) gives 500 + 10 = 510 and 400
    // - 20 = 380. Without the flag the point is taken as it stands.
    CQAreaMbl* mbl = Mbl(1, CQPunkt(10, -20), true);
    ASSERT_NE(mbl, nullptr);
    EXPECT_DOUBLE_EQ(mbl->GibPosition().X(), 510.0);
    EXPECT_DOUBLE_EQ(mbl->GibPosition().Y(), 380.0);
    EXPECT_EQ(mbl->GibPosition().IntX(), 510);
    EXPECT_EQ(mbl->GibPosition().IntY(), 380);
    CQAreaMbl* fest = Mbl(1, CQPunkt(10, 20));
    ASSERT_NE(fest, nullptr);
    EXPECT_DOUBLE_EQ(fest->GibPosition().X(), 10.0);
    EXPECT_DOUBLE_EQ(fest->GibPosition().Y(), 20.0);
}

TEST_F(MblStart, RichtungUndBetragDerGeschwindigkeit) {
    // The negative speed comes back as its magnitude 2.0, and the heading stays at 1.25 instead of
    // turning round.
    CQAreaMbl* mbl = reg->AddAreaMbl(1, CQString(kTyp), CQString("Schnell"), false, CQPunkt(100, 100), 1.25,
                                     -2.0, 0);
    ASSERT_NE(mbl, nullptr);
    EXPECT_NEAR(mbl->GibRichtung(), 1.25, 1e-12);
    EXPECT_NEAR(mbl->GibGeschwindigkeit(), 2.0, 1e-12);
    EXPECT_EQ(mbl->GibName(), CQString("Schnell"));
    EXPECT_EQ(reg->FindeMbl(mbl->GibId()), mbl);
}

struct ParteiFall {
    int32_t partei;
    int32_t erwartet;  // -1: the world's
};

class MblPartei : public MblStart, public ::testing::WithParamInterface<ParteiFall> {};

TEST_P(MblPartei, AbFuenfDieDerWelt) {
    // No case passes 3, so a craft with party 3 can only have it from the world. 4 is kept, while
    // 5 and -1 lie outside 0 to 4 and give 3.
    welt->lPartei = 3;
    CQAreaMbl* mbl = Mbl(GetParam().partei, CQPunkt(100, 100));
    ASSERT_NE(mbl, nullptr);
    EXPECT_EQ(mbl->GibPartei(), GetParam().erwartet < 0 ? 3 : GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(Parteien, MblPartei,
                         ::testing::Values(ParteiFall{0, 0}, ParteiFall{4, 4}, ParteiFall{5, -1},
                                           ParteiFall{7, -1}, ParteiFall{-1, -1}),
                         [](const auto& info) {
                             const int32_t p = info.param.partei;
                             // gtest allows no minus sign in a parameter name, so -1 becomes m1.
                             return p < 0 ? "m" + std::to_string(-p) : std::to_string(p);
                         });

TEST_F(MblStart, StartVersatzHaeltZurueck) {
    CQAreaMbl* spaet = Mbl(1, CQPunkt(100, 100), false, -5);
    ASSERT_NE(spaet, nullptr);
    // The offset is added to the craft's own id to give its step count: id 256 with offset -5
    // gives 251. The negative offset also leaves the active switch off, the positive one below
    // does not.
    EXPECT_EQ(spaet->GibSchrittZahl(), spaet->GibId() - 5u);
    EXPECT_FALSE(spaet->IstAktivSchalter());
    CQAreaMbl* frueh = Mbl(1, CQPunkt(100, 100), false, 3);
    ASSERT_NE(frueh, nullptr);
    EXPECT_EQ(frueh->GibSchrittZahl(), frueh->GibId() + 3u);
    EXPECT_TRUE(frueh->IstAktivSchalter());
}

// A craft that is gone after its making (unknown type) gives null; one gone
// by its placing (outside the field) comes back gone and goes with the next
// housekeeping. Either leaves the living craft that carries the same id (the
// counter started again) registered.
struct FortFall {
    const char* name;
    const char* typ;
    double x;
    bool zurueck;
};

class MblFort : public MblStart, public ::testing::WithParamInterface<FortFall> {};

TEST_P(MblFort, EntferntNichtDenLebendenMitGleicherId) {
    CQAreaMbl* lebend = Mbl(1, CQPunkt(100, 100));
    ASSERT_NE(lebend, nullptr);
    // The counter starts again after 255, so the next craft gets the id of
    // the living one.
    area->RuecksetzIds();
    // Uses up the ids before the living craft's. If that is 258, the loop draws 256 and 257 and
    // the next craft gets 258; if it is 256, nothing is drawn.
    for (uint32_t id = 256; id < lebend->GibId(); ++id) area->HolNeueId();
    CQAreaMbl* fort = Mbl(1, CQPunkt(GetParam().x, 100.0), false, 0, GetParam().typ);
    ASSERT_EQ(fort != nullptr, GetParam().zurueck);
    if (fort) {
        EXPECT_TRUE(fort->IstExodus());
    }
    // Makes sure the lost craft really drew the living one's id; otherwise the checks below would
    // pass even if removal went by id alone.
    ASSERT_EQ(area->GibLetzteId(), lebend->GibId());
    // The craft placed outside the field goes here, so fort must not be used afterwards.
    reg->Aufraeumen(false, false);
    EXPECT_EQ(reg->FindeMbl(lebend->GibId()), lebend);
    ASSERT_EQ(reg->GibMblListe().size(), 1u);
    EXPECT_TRUE(lebend->IstAktiv());
}

INSTANTIATE_TEST_SUITE_P(Faelle, MblFort,
                         ::testing::Values(FortFall{"UnbekannterTyp", "GIBTSNICHT", 100.0, false},
                                           FortFall{"AusserhalbDesFeldes", kTyp, -500.0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the player's craft ---

struct StartFall {
    const char* name;
    int32_t code;
    double x, y;              // reference from the view (800 x 600) and the field
    double xProzent, yProzent;  // with the reference field 400 x 200
};

class MblStartCode : public MblStart, public ::testing::WithParamInterface<StartFall> {};

TEST_P(MblStartCode, PositionNachCode) {
    const StartFall& f = GetParam();
    for (bool prozentFeld : {false, true}) {
        SCOPED_TRACE(prozentFeld);
        if (prozentFeld) {
            // The second pass needs a window to set the reference field on. The old area goes
            // first, then the new world is built, and Richte renews reg before its next use.
            area.reset();
            ASSERT_TRUE(BaueWelt(800, 600, 1.0, CQPunkt(1000, 800)));
            Richte();
            welt->GibFenster()->SetzFeldProzente(CQPunkt(400, 200));
        }
        welt->bMitAreaMobil = true;
        welt->lStartPosition = f.code;
        reg->AddAreaMobil(CQString(kTyp));
        CQAreaMbl* mbl = reg->HolAreaMobil();
        ASSERT_NE(mbl, nullptr);
        EXPECT_EQ(mbl->GibName(), CQString("AreaMobil"));
        EXPECT_EQ(mbl->GibPartei(), welt->lPartei);
        EXPECT_NEAR(mbl->GibPosition().X(), prozentFeld ? f.xProzent : f.x, 1e-9);
        EXPECT_NEAR(mbl->GibPosition().Y(), prozentFeld ? f.yProzent : f.y, 1e-9);
    }
}

// Codes 1 to 4 lie 0.37 of the reference size from the middle (500, 400): for code 1, 500 + 0.37 *
// 800 = 796, or 500 + 0.37 * 400 = 648. Code 5 lies 0.35 above it, 400 - 0.35 * 600 = 190, and -7
// and 1000000 end there too. 1050075 reads as 50 and 75 percent, so (500, 600) or (200, 150).
// 201230456 carries the coordinates 0123 and 0456 themselves, which the reference field leaves
// alone.
INSTANTIATE_TEST_SUITE_P(
    Codes, MblStartCode,
    ::testing::Values(StartFall{"m1", -1, 500, 400, 500, 400}, StartFall{"0", 0, 500, 400, 500, 400},
                      StartFall{"1", 1, 796, 400, 648, 400}, StartFall{"2", 2, 500, 622, 500, 474},
                      StartFall{"3", 3, 204, 400, 352, 400}, StartFall{"4", 4, 500, 178, 500, 326},
                      StartFall{"5", 5, 500, 190, 500, 330}, StartFall{"m7", -7, 500, 190, 500, 330},
                      StartFall{"1000000", 1000000, 500, 190, 500, 330},
                      StartFall{"1050075", 1050075, 500, 600, 200, 150},
                      StartFall{"1000075", 1000075, 0, 600, 0, 150},
                      StartFall{"201230456", 201230456, 123, 456, 123, 456},
                      StartFall{"2000000000", 2000000000, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MblStart, OhneSchalterDerWeltKeinSpielerFahrzeug) {
    reg->AddAreaMobil(CQString(kTyp));
    EXPECT_TRUE(reg->GibMblListe().empty());
    welt->bMitAreaMobil = true;
    reg->AddAreaMobil(CQString());
    EXPECT_TRUE(reg->GibMblListe().empty());
}

TEST_F(MblStart, ZweitesSpielerFahrzeugUebernimmtDenSchalter) {
    welt->bMitAreaMobil = true;
    reg->AddAreaMobil(CQString(kTyp));
    CQAreaMbl* erstes = reg->HolAreaMobil();
    ASSERT_NE(erstes, nullptr);
    reg->AddAreaMobil(CQString(kTyp));
    ASSERT_EQ(reg->GibMblListe().size(), 2u);
    // The new craft is taken from the end of the list, independently of HolAreaMobil. The first
    // one stays registered and only loses its switch.
    CQAreaMbl* zweites = reg->GibMblListe().back();
    EXPECT_TRUE(zweites->IstAreaMobil());
    EXPECT_FALSE(erstes->IstAreaMobil());
    EXPECT_EQ(reg->HolAreaMobil(), zweites);
}

// --- occupancy ---

namespace {

// Ignoriert is not a state of the object: it stays free and is passed to the query as the one to
// leave out.
enum class Belegung { Frei, Pause, Fort, Zerstoert, Getragen, Ignoriert };

struct BelegtFall {
    const char* name;
    bool koerper;  // a body, else a craft
    Belegung zustand;
    bool belegt;
};

class PunktBelegt : public MblStart, public ::testing::WithParamInterface<BelegtFall> {};

}  // namespace

// An object of radius 10 at (100, 100); the point (115, 100) with a margin
// of 6 lies within its reach.
TEST_P(PunktBelegt, NachArtUndZustand) {
    // The reach is radius plus margin, 10 + 6 = 16, and the distance is 115 - 100 = 15, so only
    // the state decides the result.
    const BelegtFall& f = GetParam();
    CQMobile* o = nullptr;
    if (f.koerper) {
        auto* grv = new CQAreaGrv();
        reg->TrageGrvEin(grv);
        o = grv;
    } else {
        auto* mbl = new CQAreaMbl();
        reg->TrageMblEin(mbl);
        o = mbl;
    }
    o->SetzeRadius(10.0);
    o->SetzePosition(CQPunkt(100, 100));
    switch (f.zustand) {
        case Belegung::Frei:
        case Belegung::Ignoriert: break;
        case Belegung::Pause: o->SetzeSchonZeit(3); break;
        case Belegung::Fort: o->SetzeExodus(true); break;
        case Belegung::Zerstoert: o->SetzeZerstoert(true); break;
        case Belegung::Getragen: o->SetzeGekoppelt(true); break;
    }
    const CQMobGeo* ignorieren = f.zustand == Belegung::Ignoriert ? o : nullptr;
    EXPECT_EQ(reg->IstPunktBelegt(CQPunkt(115, 100), 6.0, ignorieren), f.belegt);
    EXPECT_FALSE(reg->IstPunktBelegt(CQPunkt(115, 100), 5.0, nullptr));  // 15 is not below 15
}

// A body counts only when free. A craft also counts in its pause, when gone and when destroyed; it
// drops out only when carried or ignored.
INSTANTIATE_TEST_SUITE_P(
    Faelle, PunktBelegt,
    ::testing::Values(BelegtFall{"KoerperFrei", true, Belegung::Frei, true},
                      BelegtFall{"KoerperInPause", true, Belegung::Pause, false},
                      BelegtFall{"KoerperFort", true, Belegung::Fort, false},
                      BelegtFall{"KoerperZerstoert", true, Belegung::Zerstoert, false},
                      BelegtFall{"KoerperGetragen", true, Belegung::Getragen, false},
                      BelegtFall{"KoerperIgnoriert", true, Belegung::Ignoriert, false},
                      BelegtFall{"MblFrei", false, Belegung::Frei, true},
                      BelegtFall{"MblInPause", false, Belegung::Pause, true},
                      BelegtFall{"MblFort", false, Belegung::Fort, true},
                      BelegtFall{"MblZerstoert", false, Belegung::Zerstoert, true},
                      BelegtFall{"MblGetragen", false, Belegung::Getragen, false},
                      BelegtFall{"MblIgnoriert", false, Belegung::Ignoriert, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The bodies come first: a free body after a carried one still counts.
TEST_F(MblStart, TraegerZaehltGetragenerNicht) {
    auto* getragen = new CQAreaGrv();
    reg->TrageGrvEin(getragen);
    getragen->SetzeRadius(10.0);
    getragen->SetzePosition(CQPunkt(100, 100));
    getragen->SetzeGekoppelt(true);
    EXPECT_FALSE(reg->IstPunktBelegt(CQPunkt(100, 100), 0.0, nullptr));
    // The body has not moved and its carried flag is not taken back here, yet it counts once it
    // has a coupling of its own, because it is then a carrier.
    getragen->ErzeugeKoppelung();
    EXPECT_TRUE(reg->IstPunktBelegt(CQPunkt(100, 100), 0.0, nullptr));
}
