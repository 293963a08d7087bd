#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/CQKlassenFabrik.h"
#include "bodies/CQAnimCo.h"
#include "tests/common/Bytes.h"
#include "physics/CQSpielPhysik.h"
#include "tests/area/AreaFrameFeld.h"
#include "tests/common/SpeicherStream.h"

namespace {

// The record starts with the head's bytes.
void BeginntMit(const Bytes& bytes, const Bytes& kopf) {
    ASSERT_GT(bytes.size(), kopf.size());
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(kopf.size())), kopf);
}

// Loads the record into the container, which reads it whole.
void LadeGanz(const Bytes& bytes, CQAnimCo& a) {
    CQSpeicherIStream is(bytes);
    a.Laden(is);
    EXPECT_FALSE(is.Fail());
    EXPECT_EQ(is.GibRest(), 0u);
}

TEST(CQAnimCo, LeerFuenfListenZyklusUndLuecke) {
    CQAnimCo a;
    EXPECT_EQ(a.GibAnzahl(), 0);
    EXPECT_EQ(RecordVon(a), Bytes(28, 0));
}

TEST(CQAnimCo, FeElementHintenInListeDreiUndZurueck) {
    RegistriereAlleKlassen();
    CQAnimCo a;
    auto* fe = new CQAnimCoKugExploFE();
    fe->lUrsprungId = 300;
    fe->lRest = 7;
    fe->lRingZahl = 1;
    fe->dGeschw = 0.9;
    fe->ptZentrum = CQPunkt(10.0, 20.0);
    a.AddExploFE(fe);
    EXPECT_EQ(a.GibAnzahl(), 1);

    const Bytes bytes = RecordVon(a);
    // Lists 1 and 2 empty, then list 3 with one entry: mark 1, class name, record.
    const Bytes kopf = Folge({Ganz(0), Ganz(0), Ganz(1), Ganz(1), Text("CQAnimCoKugExploFE"), Ganz(300), Ganz(0),
                              Ganz(7)});
    ASSERT_GT(bytes.size(), kopf.size() + 16);
    BeginntMit(bytes, kopf);
    // Lists 4 and 5 empty, cycle counter and slack 0.
    EXPECT_EQ(Bytes(bytes.end() - 16, bytes.end()), Bytes(16, 0));

    CQAnimCo b;
    LadeGanz(bytes, b);
    ASSERT_EQ(b.GibExploFE().size(), 1u);
    const CQAnimCoKugExploFE& g = *b.GibExploFE()[0];
    EXPECT_EQ(g.GibKlassenName(), "CQAnimCoKugExploFE");
    EXPECT_EQ(g.lUrsprungId, 300);
    EXPECT_EQ(g.lRest, 7);
    EXPECT_EQ(g.lRingZahl, 1);
    EXPECT_DOUBLE_EQ(g.dGeschw, 0.9);
    EXPECT_DOUBLE_EQ(g.ptZentrum.x, 10.0);
    EXPECT_DOUBLE_EQ(g.ptZentrum.y, 20.0);
}

// ---------------------------------------------------------------- on an area

using frame::kMitte;

// An area at load factor 1 whose random draws are all 0 unless queued.
class AnimFeld : public AreaFrameFeld {
protected:
    void SetUp() override {
        AreaFrameFeld::SetUp();
        anim = reg->HolAnimCo();
        ASSERT_NE(anim, nullptr);
        Last(40);
        area->SetzFrameZahl(1000);
    }
    void Last(int32_t schlupf) { area->MessLast(schlupf, 40.0, 0u); }
    size_t Teilchen() const { return reg->GibKugListe().size(); }

    CQAnimCoKugExploFE* FE(int32_t anzahl, int32_t rest, int32_t start = 0) {
        auto* e = new CQAnimCoKugExploFE();
        e->lAnzahl = anzahl;
        e->lRest = rest;
        e->lLebensDauer = 50;
        e->lRingGroesse = 4;
        e->lRingZahl = 1;
        e->lStartFrame = start;
        e->dRadius = 10.0;
        e->dGeschw = 1.0;
        e->ptZentrum.Setze(kMitte, kMitte);
        e->ptPunkt.Setze(kMitte + 10.0, kMitte);
        anim->AddExploFE(e);
        return e;
    }
    template <class T>
    T* Treffer(int32_t schritte, int32_t anzahl, int32_t leben) {
        auto* e = new T();
        e->lSchritte = schritte;
        e->lIntervall = 2;
        e->lAnzahl = anzahl;
        e->lLebensDauer = leben;
        e->lArt = 10004;
        e->dGeschw = 1.0;
        e->ptErster.Setze(kMitte, kMitte);
        e->ptZweiter.Setze(kMitte + 20.0, kMitte);
        return e;
    }

    CQAnimCo* anim = nullptr;
};

TEST_F(AnimFeld, LeerNullZyklusUndLueckeBleiben) {
    anim->SetzZyklus(3);
    Last(20);
    EXPECT_EQ(anim->Schritt(), 0);
    anim->Bewege();
    anim->Gravitation(reg->GibGrvListe());
    EXPECT_EQ(anim->GibZyklus(), 3);
    EXPECT_EQ(anim->GibLetzteLuecke(), 0);
}

TEST_F(AnimFeld, ZyklusEinsDientKeinerListe) {
    CQAnimCoKugExploFE* fe = FE(0, 5);
    anim->SetzZyklus(1);
    EXPECT_EQ(anim->Schritt(), 0);
    EXPECT_EQ(anim->GibZyklus(), 2);
    EXPECT_EQ(fe->lRest, 5);
    EXPECT_EQ(anim->GibLetzteLuecke(), 40);
    // Six steps serve every list once.
    anim->SetzZyklus(0);
    int32_t summe = 0;
    for (int i = 0; i < 6; ++i) summe += anim->Schritt();
    EXPECT_EQ(summe, 1);
    EXPECT_EQ(anim->GibZyklus(), 0);
}

// Lifetimes shrink to at least 6 frames (body impacts 1) and amounts to at
// least 1 before each step, even at load factor 1.
struct BereitFall {
    const char* name;
    int32_t zyklus;
    int32_t schlupf;
    int32_t leben, lebenDanach;
    int32_t menge, mengeDanach;
};
class AnimBereiten : public AnimFeld, public ::testing::WithParamInterface<BereitFall> {};
TEST_P(AnimBereiten, VorDemSchritt) {
    const BereitFall& f = GetParam();
    Last(f.schlupf);
    anim->SetzZyklus(f.zyklus);
    int32_t leben = 0, menge = 0;
    if (f.zyklus == 3) {
        CQAnimCoKugExploFE* e = FE(0, f.menge);
        e->lLebensDauer = f.leben;
        EXPECT_EQ(anim->Schritt(), 1);
        leben = e->lLebensDauer;
        menge = e->lRest;
    } else {
        auto* e4 = Treffer<CQAnimCoKugTrfrMbl>(5, f.menge, f.leben);
        auto* e5 = Treffer<CQAnimCoKugTrfrGrv>(5, f.menge, f.leben);
        anim->AddTrfrMbl(e4);
        anim->AddTrfrGrv(e5);
        EXPECT_EQ(anim->Schritt(), 1);
        const CQAnimCoTreffer& e = f.zyklus == 4 ? static_cast<CQAnimCoTreffer&>(*e4) : *e5;
        leben = e.lLebensDauer;
        menge = e.lAnzahl;
    }
    EXPECT_EQ(leben, f.lebenDanach);
    EXPECT_EQ(menge, f.mengeDanach);
}
INSTANTIATE_TEST_SUITE_P(
    Last, AnimBereiten,
    ::testing::Values(BereitFall{"ExplosionDreiAufSechs", 3, 40, 3, 6, 0, 1},
                      BereitFall{"ExplosionHalbeLast", 3, 0, 100, 50, 9, 4},
                      BereitFall{"ExplosionEndlosBleibt", 3, 40, -1, -1, 7, 7},
                      BereitFall{"FahrzeugDreiAufSechs", 4, 40, 3, 6, 0, 1},
                      BereitFall{"KoerperDreiBleibt", 5, 40, 3, 3, 0, 1},
                      BereitFall{"KoerperHalbeLast", 5, 0, 1, 1, 3, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Under load the explosion lists keep their first 100 (10 below -2 ms) and
// step one element at random (none at -2 ms or less); the impact lists are
// trimmed below 7 ms but every element steps.
struct LastFall {
    const char* name;
    int32_t schlupf;
    bool treffer;
    size_t bleiben;
    int32_t gestept;
};
class AnimUnterLast : public AnimFeld, public ::testing::WithParamInterface<LastFall> {};
TEST_P(AnimUnterLast, TrimmtUndSteptWenige) {
    const LastFall& f = GetParam();
    Last(f.schlupf);
    for (int i = 0; i < 150; ++i) {
        if (f.treffer) {
            anim->AddTrfrMbl(Treffer<CQAnimCoKugTrfrMbl>(5, 0, 0));
        } else {
            FE(0, 1000);
        }
    }
    // Markers on the first and last place show which end is kept.
    const CQObjekt* erstes = f.treffer ? static_cast<CQObjekt*>(anim->GibTrfrMbl().front())
                                       : static_cast<CQObjekt*>(anim->GibExploFE().front());
    anim->SetzZyklus(f.treffer ? 4 : 3);
    EXPECT_EQ(anim->Schritt(), f.gestept);
    const size_t groesse = f.treffer ? anim->GibTrfrMbl().size() : anim->GibExploFE().size();
    EXPECT_EQ(groesse, f.bleiben);
    const CQObjekt* vorn = f.treffer ? static_cast<CQObjekt*>(anim->GibTrfrMbl().front())
                                     : static_cast<CQObjekt*>(anim->GibExploFE().front());
    EXPECT_EQ(vorn, erstes);
    EXPECT_EQ(anim->GibLetzteLuecke(), f.schlupf);
}
INSTANTIATE_TEST_SUITE_P(
    Schlupf, AnimUnterLast,
    ::testing::Values(LastFall{"ExplosionAcht", 8, false, 150, 150}, LastFall{"ExplosionSieben", 7, false, 100, 1},
                      LastFall{"ExplosionMinusZwei", -2, false, 100, 0},
                      LastFall{"ExplosionMinusDrei", -3, false, 10, 0},
                      LastFall{"TrefferSieben", 7, true, 150, 150}, LastFall{"TrefferSechs", 6, true, 100, 100},
                      LastFall{"TrefferMinusDrei", -3, true, 10, 10}),
    [](const auto& info) { return std::string(info.param.name); });

// A pick at the end of the list (r = 100) steps nothing.
TEST_F(AnimFeld, ZufallAmEndeSteptNichts) {
    Last(5);
    CQAnimCoKugExploFE* e = FE(0, 1000);
    reg->SetzTestProzente({100.0});
    anim->SetzZyklus(3);
    EXPECT_EQ(anim->Schritt(), 0);
    EXPECT_EQ(e->lRest, 1000);
}

// Due frames compare unsigned: -1 lies after every frame.
TEST_F(AnimFeld, KuenftigesElementZiehtUndFliegtOhneSchritt) {
    CQAreaGrv* g = Koerper(kMitte + 500.0, kMitte, CQMobGeo::TypPlanet, 20.0, 1e8);
    for (int32_t start : {1001, -1}) {
        auto* e = new CQAnimCoKugExploFI();
        e->lAnzahl = 2;
        e->lRest = 10;
        e->lStartFrame = start;
        e->ptZentrum.Setze(kMitte, kMitte);
        e->ptPunkt.Setze(kMitte, kMitte);
        anim->AddExploFI(e);
    }
    anim->SetzZyklus(0);
    EXPECT_EQ(anim->Schritt(), 0);
    anim->Gravitation(reg->GibGrvListe());
    anim->Bewege();
    for (const CQAnimCoKugExploFI* e : anim->GibExploFI()) {
        EXPECT_EQ(e->lRest, 10);
        EXPECT_GT(e->dTraegerGeschw, 0.0);
        EXPECT_NEAR(e->dTraegerRichtung, 0.0, 1e-12);  // toward the body
        EXPECT_GT(e->ptPunkt.x, kMitte);
    }
    EXPECT_EQ(Teilchen(), 0u);
    (void)g;
}

TEST_F(AnimFeld, UrsprungZiehtNicht) {
    CQAreaGrv* g = Koerper(kMitte + 500.0, kMitte, CQMobGeo::TypPlanet, 20.0, 1e8);
    CQAnimCoKugExploFE* eigen = FE(0, 5);
    eigen->lUrsprungId = static_cast<int32_t>(g->GibId());
    CQAnimCoKugExploFE* fremd = FE(0, 5);
    anim->Gravitation(reg->GibGrvListe());
    EXPECT_EQ(eigen->dTraegerGeschw, 0.0);
    // a = M G / d² toward the body.
    EXPECT_NEAR(fremd->dTraegerGeschw, 1e8 * area->HolSpielPhysik()->dG / (490.0 * 490.0), 1e-12);
}

// With both matter switches on a megagrav's range is 0; with either off
// every body pulls at any distance.
struct MaterieFall {
    const char* name;
    bool areaMaterie;
    bool koerperMaterie;
    bool zieht;
};
class AnimMegagrav : public AnimFeld, public ::testing::WithParamInterface<MaterieFall> {};
TEST_P(AnimMegagrav, ZiehtNurOhneMaterie) {
    area->SetzMaterie(GetParam().areaMaterie);
    CQAreaGrv* g = Koerper(kMitte + 500.0, kMitte, CQMobGeo::TypMegaGravitator, 20.0, 1e8);
    g->SetzeBeschaedigbar(GetParam().koerperMaterie);
    auto* e = Treffer<CQAnimCoKugTrfrGrv>(3, 1, 10);
    anim->AddTrfrGrv(e);
    anim->Gravitation(reg->GibGrvListe());
    EXPECT_EQ(e->dTraegerGeschw > 0.0, GetParam().zieht);
}
INSTANTIATE_TEST_SUITE_P(Schalter, AnimMegagrav,
                         ::testing::Values(MaterieFall{"BeideAn", true, true, false},
                                           MaterieFall{"AreaAus", false, true, true},
                                           MaterieFall{"KoerperAus", true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// At load factors of 0.87 or less no celestial body pulls, and at -2 ms
// nothing is pulled at all.
TEST_F(AnimFeld, UnterLastZiehtKeinKoerper) {
    Koerper(kMitte + 500.0, kMitte, CQMobGeo::TypPlanet, 20.0, 1e8);
    CQAnimCoKugExploFE* e = FE(0, 5);
    for (int32_t schlupf : {30, -2}) {
        Last(schlupf);
        anim->Gravitation(reg->GibGrvListe());
        EXPECT_EQ(e->dTraegerGeschw, 0.0) << schlupf;
    }
}

// One draw of the craft impact (lifetime 22: the second spark's 11 is no
// multiple of 10): the first point jitters 3.75 along 0, drifts 1.5 along
// the start angle 0, jitters again; the first draw has no backward spark.
TEST_F(AnimFeld, TrefferBewegtErstenPunktUndSpeichertIhn) {
    auto* e = Treffer<CQAnimCoKugTrfrMbl>(2, 1, 22);
    e->lUrsprungId = 4711;
    e->lStartFrame = 1000;
    anim->AddTrfrMbl(e);
    anim->SetzZyklus(4);
    EXPECT_EQ(anim->Schritt(), 1);
    EXPECT_DOUBLE_EQ(e->ptErster.x, kMitte + 9.0);
    EXPECT_DOUBLE_EQ(e->ptZweiter.x, kMitte + 20.0);
    EXPECT_EQ(Teilchen(), 2u);
    for (const CQAreaKug* k : reg->GibKugListe()) {
        EXPECT_EQ(k->GibTypus(), 10004);
        EXPECT_EQ(k->GibUrsprungId(), 4711u);
    }
    // Not finished: the next step waits the interval, which shortens.
    EXPECT_EQ(e->lSchritte, 1);
    EXPECT_EQ(e->lStartFrame, 1002);
    EXPECT_EQ(e->lIntervall, 1);

    const Bytes bytes = RecordVon(*anim);
    const Bytes kopf = Folge({Ganz(0), Ganz(0), Ganz(0), Ganz(1), Ganz(1), Text("CQAnimCoKugTrfrMbl"), Ganz(4711),
                              Ganz(1002), Ganz(1), Ganz(1), Ganz(1), Ganz(22), Ganz(10004)});
    BeginntMit(bytes, kopf);
    CQAnimCo b;
    LadeGanz(bytes, b);
    ASSERT_EQ(b.GibTrfrMbl().size(), 1u);
    EXPECT_EQ(b.GibTrfrMbl()[0]->GibKlassenName(), "CQAnimCoKugTrfrMbl");
    EXPECT_DOUBLE_EQ(b.GibTrfrMbl()[0]->ptErster.x, kMitte + 9.0);
    EXPECT_EQ(b.GibZyklus(), 5);
}

// Counts from a save are any int32: a step makes at most 4800 draws and
// the particles left run out in 64 bits.
TEST_F(AnimFeld, GroessteZahlenStepptBegrenzt) {
    CQAnimCoKugExploFE* e = FE(INT32_MAX, INT32_MAX);
    e->lLebensDauer = INT32_MAX;
    e->dTraegerGeschw = 1e300;
    anim->AddTrfrGrv(Treffer<CQAnimCoKugTrfrGrv>(INT32_MIN, INT32_MAX, INT32_MAX));
    anim->SetzZyklus(3);
    EXPECT_EQ(anim->Schritt(), 1);
    EXPECT_TRUE(anim->GibExploFE().empty());
    anim->SetzZyklus(5);
    EXPECT_EQ(anim->Schritt(), 1);
    EXPECT_TRUE(anim->GibTrfrGrv().empty());
    EXPECT_LE(Teilchen(), 4800u * 3u);
}

// A pair per draw: the cold kinds for a lifetime of 0; draws of the second
// half emit only between 10 and 90.
TEST_F(AnimFeld, FiPaarUndZweiteHaelfte) {
    auto* e = new CQAnimCoKugExploFI();
    e->lAnzahl = 2;
    e->lRest = 2;
    e->dGeschw = 1.0;
    e->ptZentrum.Setze(kMitte, kMitte);
    e->ptPunkt.Setze(kMitte + 10.0, kMitte);
    anim->AddExploFI(e);
    anim->SetzZyklus(0);
    EXPECT_EQ(anim->Schritt(), 1);
    ASSERT_EQ(Teilchen(), 2u);
    EXPECT_EQ(reg->GibKugListe().front()->GibTypus(), 10001);
    EXPECT_EQ(reg->GibKugListe().back()->GibTypus(), 10004);
    // Finished: the element is gone.
    EXPECT_TRUE(anim->GibExploFI().empty());
}

// A radial explosion from a save: with every draw 0 the particles start at
// the smallest distance along 0; the kind resets after the first.
TEST_F(AnimFeld, RadialAusDemSpeicherstand) {
    auto* e = new CQAnimCoKugExplo();
    e->bArtNull = 1;
    e->lAnzahl = 2;
    e->lRest = 2;
    e->lLebensDauer = 30;
    e->lArt = 10003;
    e->dAbstand = 12.0;
    e->dGeschw = 1.0;
    e->ptZentrum.Setze(kMitte, kMitte);
    anim->AddExplo(e);
    anim->SetzZyklus(2);
    EXPECT_EQ(anim->Schritt(), 1);
    ASSERT_EQ(Teilchen(), 2u);
    const CQAreaKug* erstes = reg->GibKugListe().front();
    EXPECT_EQ(erstes->GibTypus(), 10003);
    EXPECT_DOUBLE_EQ(erstes->GibPosition().x, kMitte + 12.0);
    EXPECT_GE(reg->GibKugListe().back()->GibTypus(), 10000);
    EXPECT_TRUE(anim->GibExplo().empty());
}

TEST(CQAnimCoLaden, AndereKlasseInDerListeEndetMit1002) {
    RegistriereAlleKlassen();
    const Bytes bytes = Folge({Ganz(0), Ganz(1), Ganz(1), Text("CQAnimCoKugExploFE")});
    EXPECT_EXIT(
        {
            CQAnimCo a;
            CQSpeicherIStream is(bytes);
            a.Laden(is);
        },
        ::testing::ExitedWithCode(1002 & 0xFF), "");
}

TEST(CQAnimCoLaden, EintragOhneMarkeEinsWirdUebersprungen) {
    RegistriereAlleKlassen();
    CQAnimCoKugExplo radial;
    radial.lRest = 3;
    const Bytes bytes = Folge({Ganz(2), Ganz(0), Ganz(1), Text("CQAnimCoKugExplo"), RecordVon(radial), Ganz(0),
                               Ganz(0), Ganz(0), Ganz(0), Ganz(2), Ganz(-5)});
    CQAnimCo a;
    LadeGanz(bytes, a);
    ASSERT_EQ(a.GibExplo().size(), 1u);
    EXPECT_EQ(a.GibExplo()[0]->lRest, 3);
    EXPECT_EQ(a.GibZyklus(), 2);
    EXPECT_EQ(a.GibLetzteLuecke(), -5);
}

// A count beyond the bytes left stops with the stream.
TEST(CQAnimCoLaden, RiesigeZahlEndetMitDemStrom) {
    const Bytes bytes = Folge({Ganz(INT32_MAX), Ganz(0), Ganz(0)});
    CQAnimCo a;
    CQSpeicherIStream is(bytes);
    a.Laden(is);
    EXPECT_TRUE(is.Fail());
    EXPECT_EQ(a.GibAnzahl(), 0);
}

}  // namespace
