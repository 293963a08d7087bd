/*
 * Checks the bullets, which are either rounds (kinds 101 to 103) or particles (kinds 10000 to
 * 10008), from launch through ageing to removal, and through saving and loading. Since a launch
 * draws random percentages, the fixture queues fixed ones first and so makes lifetime, kind and
 * colour predictable. Tests of lifetime run whole steps, whereas tests of the look set the age by
 * hand and call the behaviour object's update, which works from the age as a share of the
 * lifetime. A short test of buoy ids and durations closes the file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaBoj.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaKug.h"
#include "bodies/CQAreaKugEigen.h"
#include "craft/CQElemente.h"
#include "tests/common/Bytes.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/SpeicherStream.h"

namespace {

// A windowless world with its area; the registry's percentages are the
// test's. A launch draws, in turn: the kind (kind 0), the lifetime share
// (particles) or span (below -2), the launch colour (particles).
class KugFeld : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt(Feld());
        reg = area->HolAreaObj();
        ASSERT_NE(reg, nullptr);
    }
    // Called from SetUp and not from a constructor, so a derived fixture can replace it and get a
    // field of another size.
    virtual CQPunkt Feld() const { return CQPunkt(2000.0, 1500.0); }
    // Every draw of the next launches gives r.
    void Prozente(double r) { reg->SetzTestProzente(std::vector<double>(8, r)); }
    // The percentages have to be queued before the constructor runs, because the launch draws them
    // there. With the default speed of 0 the bullet stays at kOrt.
    CQAreaKug* Kug(int32_t art, int32_t leben, double geschw = 0.0, double r = 50.0) {
        Prozente(r);
        return new CQAreaKug(area.get(), art, kOrt, 0.0, geschw, leben);
    }

    static inline const CQPunkt kOrt{1000.0, 750.0};
    CQTamerixAreaObj* reg = nullptr;
};

// One launch: the requested lifetime, the percentage drawn, and the lifetime and starting age that
// result. The request is not always what the bullet gets; special and negative values are
// explained at the cases.
struct LebensFall {
    const char* name;
    int32_t art;
    int32_t vorgabe;
    double r;
    int32_t leben;
    int32_t alter;
};
class KugLeben : public KugFeld, public ::testing::WithParamInterface<LebensFall> {};

TEST_P(KugLeben, LebensdauerAusDerVorgabe) {
    const LebensFall& f = GetParam();
    CQAreaKug* k = Kug(f.art, f.vorgabe, 1.0, f.r);
    ASSERT_TRUE(k->IstAktiv());
    // GibLebensdauer is the bullet's own lifetime. The base's getter differs only by a capital D,
    // which is why it is read through a cast below.
    EXPECT_EQ(k->GibLebensdauer(), f.leben);
    EXPECT_EQ(k->GibKugelAlter(), f.alter);
    // The base's life counter stays unlimited.
    EXPECT_EQ(static_cast<const CQMobGeo*>(k)->GibLebensDauer(), -1);
}

// Particles get a random share of the request whose lower end depends on its size: 200 starts at a
// quarter (50), 100 at a half (50), and 50 at three quarters (37.5, cut to 37). A round keeps a
// positive request, but 0 becomes 1. Below -2 the amount is a span from its half upwards, so -7
// gives 3 at 0 percent and 6 at 100. INT32_MIN gives 1073741824 at the lower end, and at the upper
// end stops at INT32_MAX, as 2147483648 does not fit. -1 means endless and is marked by age -2.
INSTANTIATE_TEST_SUITE_P(
    Grenzen, KugLeben,
    ::testing::Values(LebensFall{"TeilchenNull", 10000, 0, 50.0, 0, 0},
                      LebensFall{"TeilchenNullBei100", 10000, 0, 100.0, 1, 0},
                      LebensFall{"RundeNull", 101, 0, 50.0, 1, 0},
                      LebensFall{"RundeEins", 101, 1, 0.0, 1, 0},
                      LebensFall{"Runde500", 101, 500, 0.0, 500, 0},
                      LebensFall{"Endlos", 101, -1, 50.0, -1, -2},
                      LebensFall{"Lang", 10003, -2, 0.0, 19200, 0},
                      LebensFall{"Minus7Halb", 101, -7, 0.0, 3, 0},
                      LebensFall{"Minus7Ganz", 101, -7, 100.0, 6, 0},
                      LebensFall{"Teilchen200Viertel", 10000, 200, 0.0, 50, 0},
                      LebensFall{"Teilchen200Ganz", 10000, 200, 100.0, 200, 0},
                      LebensFall{"Teilchen100Halb", 10000, 100, 0.0, 50, 0},
                      LebensFall{"Teilchen100Ganz", 10000, 100, 100.0, 100, 0},
                      LebensFall{"Teilchen50DreiViertel", 10000, 50, 0.0, 37, 0},
                      LebensFall{"Teilchen50Ganz", 10000, 50, 100.0, 50, 0},
                      LebensFall{"KleinsteHalb", 101, INT32_MIN, 0.0, 1073741824, 0},
                      LebensFall{"KleinsteGanzGesaettigt", 101, INT32_MIN, 100.0, INT32_MAX, 0}),
    [](const auto& i) { return std::string(i.param.name); });

struct ArtNullFall {
    const char* name;
    double r;
    int32_t typ;
};
class KugArtNull : public KugFeld, public ::testing::WithParamInterface<ArtNullFall> {};

TEST_P(KugArtNull, ZufallsTeilchenAusDemRing) {
    CQAreaKug* k = Kug(0, 10, 0.0, GetParam().r);
    EXPECT_EQ(k->GibTypus(), GetParam().typ);
    EXPECT_EQ(k->GibArt(), CQMobGeo::ArtKugel);
}

// The results match 10000 plus the whole part of r * 8 / 100: 50 gives 4, 99.99 gives 7.9992 and
// so 7, and the last kind, 10008, comes up only at exactly 100.
INSTANTIATE_TEST_SUITE_P(Ring, KugArtNull,
                         ::testing::Values(ArtNullFall{"Null", 0.0, 10000}, ArtNullFall{"Mitte", 50.0, 10004},
                                           ArtNullFall{"Fast100", 99.99, 10007},
                                           ArtNullFall{"Hundert", 100.0, 10008}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(KugFeld, OhneBereichOhneIdUndOhneVerhalten) {
    CQAreaKug k;
    EXPECT_EQ(k.GibKlassenName(), "CQAreaKug");
    EXPECT_EQ(k.GibId(), 0u);
    EXPECT_EQ(k.GibEbene(), 600);
    EXPECT_EQ(k.GibLayer(), 4001);
    EXPECT_TRUE(k.GibTypName() == "KUGEL");
    EXPECT_EQ(k.GibEigen(), nullptr);
    // Without a behaviour object the step only ages and moves.
    k.SetzeLebensdauer(5);
    EXPECT_TRUE(k.Schritt(false));
}

// A requested lifetime of 0 gives a round one step. That step already ends it, and the unchanged x
// despite speed 5 shows that the removal comes before the movement.
TEST_F(KugFeld, RundeGehtImErstenSchrittVorDerBewegung) {
    CQAreaKug* k = Kug(101, 0, 5.0);
    EXPECT_FALSE(k->Schritt(false));
    EXPECT_TRUE(k->IstExodus());
    EXPECT_FALSE(k->IstSichtbar());
    EXPECT_EQ(k->GibPosition().X(), kOrt.X());
}

TEST_F(KugFeld, TeilchenDerLebensdauerNullGehtAuchImStillstand) {
    CQAreaKug* k = Kug(10000, 0);
    // Depends on the default draw of 50; with a draw of 100 the lifetime would be 1 and the
    // particle would not be expired at the start.
    ASSERT_EQ(k->GibLebensdauer(), 0);
    EXPECT_FALSE(k->Schritt(true));
    EXPECT_TRUE(k->IstExodus());
}

// A paused step neither ages nor moves the bullet, but it still removes one whose age has reached
// its lifetime.
TEST_F(KugFeld, StillstandAltertNichtDochAbgelaufeneGehen) {
    CQAreaKug* k = Kug(101, 5, 1.0);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(k->Schritt(true));
    EXPECT_EQ(k->GibKugelAlter(), 0);
    EXPECT_EQ(k->GibPosition().X(), kOrt.X());
    // Four steps are the most that a lifetime of 5 is tested to survive here; at speed 1 they move
    // the round by 4.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(k->Schritt(false));
    EXPECT_EQ(k->GibKugelAlter(), 4);
    EXPECT_NEAR(k->GibPosition().X(), kOrt.X() + 4.0, 1e-9);
    k->SetzeKugelAlter(5);
    EXPECT_FALSE(k->Schritt(true));
    EXPECT_TRUE(k->IstExodus());
}

TEST_F(KugFeld, EndlosAltertNieUndBleibtEndlosNachDemLaden) {
    CQAreaKug* k = Kug(101, -1, 1.0);
    for (int i = 0; i < 300; ++i) ASSERT_TRUE(k->Schritt(false));
    EXPECT_EQ(k->GibKugelAlter(), -2);
    EXPECT_EQ(k->GibTypus(), 101) << "an endless round never ages into the next kind";

    // The record ends with the behaviour object (mark, name, empty record),
    // the lifetime, the age and the density.
    const Bytes record = RecordVon(*k);
    // This order is the file format: a change in what is saved, or in its sequence, breaks the
    // comparison. The -1 is the endless lifetime and the -2 the age that goes with it.
    const Bytes ende = Folge({Ganz(1), Text("CQAreaKugEigen"), Ganz(-1), Ganz(-2), Real(k->GibDichte())});
    // Guards the next line, where the start of the tail is found by counting back from the end of
    // the record.
    ASSERT_GE(record.size(), ende.size());
    EXPECT_EQ(Bytes(record.end() - static_cast<std::ptrdiff_t>(ende.size()), record.end()), ende);

    // Loading must work on a bullet that was built without an area and has no behaviour object
    // yet.
    CQAreaKug geladen;
    CQSpeicherIStream is(record);
    geladen.Laden(is);
    EXPECT_FALSE(is.Fail());
    EXPECT_EQ(geladen.GibLebensdauer(), -1);
    EXPECT_EQ(geladen.GibKugelAlter(), -2);
    EXPECT_EQ(geladen.GibDichte(), k->GibDichte());
    // The stored look stays; the fresh behaviour object is bound.
    EXPECT_TRUE(geladen.GibName() == "Roter Drachen");
    EXPECT_EQ(geladen.GibRadius(), 1.15);
    EXPECT_EQ(geladen.GibLayer(), 4001);
    EXPECT_EQ(geladen.GibPixelForm(), k->GibPixelForm());
    ASSERT_NE(geladen.GibEigen(), nullptr);
    // The behaviour object must point to the loaded bullet, not to the one that was saved.
    EXPECT_EQ(geladen.GibEigen()->GibProjektil(), &geladen);
    // The area is not part of what loading restores here; it is set by hand before the first step.
    geladen.SetzArea(area.get());
    EXPECT_TRUE(geladen.Schritt(false));
}

// A failed launch is gone, outside the registry, and deleted by the
// launcher (the sanitizer build would see a leak).
struct StartFall {
    const char* name;
    int32_t art;
    CQPunkt ort;
};
class KugStartFehlt : public KugFeld, public ::testing::WithParamInterface<StartFall> {};

TEST_P(KugStartFehlt, LauncherLoeschtDieGegangene) {
    // Eight equal draws are queued, which serve both the bullet and the splinter launched below.
    Prozente(50.0);
    EXPECT_EQ(reg->ErzeugeKugel(GetParam().ort, 0.0, 1.0, 1.0, 50, GetParam().art, 0, 0.0, 0.0, 0.0, 0.0),
              nullptr);
    EXPECT_TRUE(reg->GibKugListe().empty());
    EXPECT_EQ(reg->ErzeugeSplitter(GetParam().ort, 0.0, 50, GetParam().art, 0, 0.0, 0.0), nullptr);
    EXPECT_TRUE(reg->GibKugListe().empty());
}

// The kinds lie right next to the valid ranges: 104 follows 103, 9999 precedes 10000 and 10009
// follows 10008. The last case has a valid kind, but x = -5 is outside the field.
INSTANTIATE_TEST_SUITE_P(Fehlstarts, KugStartFehlt,
                         ::testing::Values(StartFall{"Art104", 104, CQPunkt(100.0, 100.0)},
                                           StartFall{"Art9999", 9999, CQPunkt(100.0, 100.0)},
                                           StartFall{"Art10009", 10009, CQPunkt(100.0, 100.0)},
                                           StartFall{"AusserhalbDesFeldes", 101, CQPunkt(-5.0, 100.0)}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(KugFeld, DichteHebtErstDieGroessteMasse) {
    CQAreaKug* k = Kug(101, 10);
    const double masse = k->GibMasse();
    ASSERT_GT(masse, 0.0);
    // Lowering the density takes the mass to 0 but must leave the greatest mass at its launch
    // value.
    k->SetzeDichte(0.0);
    EXPECT_EQ(k->GibMasse(), 0.0);
    EXPECT_EQ(k->GibMasseMax(), masse);
    k->SetzeDichte(2.0);
    EXPECT_DOUBLE_EQ(k->GibMasse(), 2.0 * k->GibVolumen());
    EXPECT_EQ(k->GibDichte(), 2.0);
}

// --- kinds

struct ArtZeile {
    // The expected launch values of one kind. Rounds give an element and leave the share at 0;
    // particles set the element to 0, which switches the density to the share.
    int32_t typ;
    const char* name;
    const char* info1;
    const char* info2;
    int32_t ebene;
    int32_t layer;
    int32_t form;       // pixel shape without sprites
    double treffer;
    double radius;
    int32_t element;    // density by element, or ...
    double anteil;      // ... as a share of the reference density
};
class KugArtTabelle : public KugFeld, public ::testing::WithParamInterface<ArtZeile> {};

TEST_P(KugArtTabelle, StartMitDerZeileDerArt) {
    const ArtZeile& z = GetParam();
    CQAreaKug* k = Kug(z.typ, 100);
    ASSERT_TRUE(k->IstAktiv());
    EXPECT_EQ(k->GibName().GibText(), z.name);
    EXPECT_EQ(k->GibInfo1().GibText(), z.info1);
    EXPECT_EQ(k->GibInfo2().GibText(), z.info2);
    EXPECT_EQ(k->GibEbene(), z.ebene);
    EXPECT_EQ(k->GibLayer(), z.layer);
    EXPECT_EQ(k->GibPixelForm(), z.form);
    EXPECT_EQ(k->GibAnimation(), nullptr) << "no sprites without a painter that draws at once";
    EXPECT_EQ(k->GibTrefferEffekt(), z.treffer);
    EXPECT_EQ(k->GibRadius(), z.radius);
    const CQElemente* e = area->HolElemente();
    // Kind 10005, for example, has element 0 and share 7.5, so its density is 7.5 times the
    // reference density; kind 101 takes the density of titanium as it is.
    const double dichte = z.element > 0 ? e->GibDichte(z.element) : e->GibReferenzDichte() * z.anteil;
    EXPECT_DOUBLE_EQ(k->GibDichte(), dichte);
    EXPECT_DOUBLE_EQ(k->GibMasse(), dichte * 4.0 / 3.0 * kPi * z.radius * z.radius * z.radius);
}

// Layers follow from the kind: 3900 + 101 = 4001 for rounds on level 600, and 10003 - 5000 = 5003
// for particles on level 700. Umlauts are written as the single bytes FC and DC, as in Latin-1,
// because the texts are compared byte by byte.
INSTANTIATE_TEST_SUITE_P(
    Arten, KugArtTabelle,
    ::testing::Values(
        ArtZeile{101, "Roter Drachen", "KKUGEL", "ROTE DRACHEN", 600, 4001, 11, 5.0, 1.15, CQElemente::Titan, 0},
        ArtZeile{102, "Gelbe Teufel", "KKUGEL", "GELBE TEUFEL", 600, 4002, 10, 3.0, 0.85, CQElemente::Niob, 0},
        ArtZeile{103, "Blaue Gl\xFC" "her", "KKUGEL", "BLAUE GL\xDC" "HER", 600, 4003, 10, 2.0, 0.35,
                 CQElemente::Wolfram, 0},
        ArtZeile{10000, "GravEnergie", "EKUGEL", "GRAVITATION", 700, 5000, 5, 0.0005, 1.0, 0, 0.0001},
        ArtZeile{10001, "KomentenSchweif", "EKUGEL", "KOMETEN", 700, 5001, 7, 0.0005, 1.2, 0, 0.01},
        ArtZeile{10002, "Kollision", "EKUGEL", "KOLLISION", 700, 5002, 8, 0.0005, 1.4, 0, 0.1},
        ArtZeile{10003, "Explosion", "EKUGEL", "EXPLOSION", 700, 5003, 4, 0.0005, 1.5, 0, 1.0},
        ArtZeile{10004, "Vergl\xFC" "hen", "EKUGEL", "GLUHEN", 700, 5004, 6, 0.0005, 1.6, 0, 0.0005},
        ArtZeile{10005, "AsteroidenTreffer", "EKUGEL", "TREFFER1", 700, 5005, 3, 0.0005, 1.7, 0, 7.5},
        ArtZeile{10006, "FliegerTreffer", "EKUGEL", "TREFFER2", 700, 5006, 9, 0.0005, 1.8, 0, 5.0},
        ArtZeile{10007, "ThermoEnergie", "EKUGEL", "THERMOENERGIE", 700, 5007, 2, 0.0005, 1.1, 0, 0.005},
        ArtZeile{10008, "Fusion", "EKUGEL", "FUSION", 700, 5008, 11, 0.0005, 1.7, 0, 2.5}),
    [](const auto& i) { return std::to_string(i.param.typ); });

// Rounds take their sprite frames only from a painter that draws at once.
class KugSprites : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        ASSERT_TRUE(BaueWelt(800, 600, 1.0, CQPunkt(2000.0, 1500.0), false, 64));
    }
};

// With sprites a round shows the first frame of its sequence, 1003, instead of the plain shape 10
// from the table. A particle gets no sequence even here and keeps its shape 4.
TEST_F(KugSprites, RundenMitBildFolge) {
    auto* k = new CQAreaKug(area.get(), 102, CQPunkt(100.0, 100.0), 0.0, 0.0, 10);
    ASSERT_NE(k->GibAnimation(), nullptr);
    EXPECT_EQ(k->GibAnimation()->aBilder, (std::vector<int32_t>{1003, 1004, 1005}));
    EXPECT_EQ(k->GibAnimation()->lSchritte, 7);
    EXPECT_EQ(k->GibPixelForm(), 1003);
    auto* t = new CQAreaKug(area.get(), 10003, CQPunkt(100.0, 100.0), 0.0, 0.0, 10);
    EXPECT_EQ(t->GibAnimation(), nullptr);
    EXPECT_EQ(t->GibPixelForm(), 4);
}

// The look of the frame.
TEST_F(KugFeld, RoterDrachenAltertZuGelbUndBlau) {
    // With a lifetime of 100 the age reads as a percentage. The kind is still 101 at 70 and turns
    // to 102 at 71, then to 103 at 86; the colour holds up to 95 and changes at 96. The ages must
    // rise, since one bullet runs through them all and its kind changes along the way.
    CQAreaKug* k = Kug(101, 100);
    CQAreaKugEigen* eigen = k->GibEigen();
    ASSERT_NE(eigen, nullptr);
    const uint8_t farbe = k->GibFarbe();
    struct Stand {
        int32_t alter, typ, layer;
    };
    for (const Stand s : {Stand{70, 101, 4001}, Stand{71, 102, 4002}, Stand{85, 102, 4002},
                          Stand{86, 103, 4003}, Stand{95, 103, 4003}}) {
        k->SetzeKugelAlter(s.alter);
        eigen->Aktualisiere();
        EXPECT_EQ(k->GibTypus(), s.typ) << s.alter;
        EXPECT_EQ(k->GibLayer(), s.layer) << s.alter;
        EXPECT_EQ(k->GibFarbe(), farbe) << s.alter;
    }
    k->SetzeKugelAlter(96);
    eigen->Aktualisiere();
    EXPECT_EQ(k->GibFarbe(), 251);
    // Only kind and layer age.
    EXPECT_EQ(k->GibRadius(), 1.15);
    EXPECT_TRUE(k->GibName() == "Roter Drachen");
    EXPECT_EQ(k->GibTrefferEffekt(), 5.0);
}

struct SchnellFall {
    int32_t alter;  // of 100
    uint8_t farbe;
};
class KugSchnell : public KugFeld, public ::testing::WithParamInterface<SchnellFall> {};

TEST_P(KugSchnell, UeberNullAchtSiebenLichtEinPunkt) {
    // At 0.9 of the area's light speed the round lies above the limit of 0.87 given in the test's
    // name. It is drawn as a single point whose colour depends on the age. A slow round would
    // already be kind 102 at age 80, but this one stays 101.
    CQAreaKug* k = Kug(101, 100, 0.9 * area->GibC());
    k->SetzeKugelAlter(GetParam().alter);
    k->GibEigen()->Aktualisiere();
    EXPECT_EQ(k->GibPixelForm(), 1);
    EXPECT_EQ(k->GibFarbe(), GetParam().farbe);
    EXPECT_EQ(k->GibTypus(), 101) << "no ageing while that fast";
}

INSTANTIATE_TEST_SUITE_P(Anteile, KugSchnell,
                         ::testing::Values(SchnellFall{50, 177}, SchnellFall{80, 169}, SchnellFall{95, 237}),
                         [](const auto& i) { return std::to_string(i.param.alter); });

struct TeilchenFall {
    const char* name;
    int32_t typ;
    double zoom;
    double zustand;
    int32_t alter;     // of 100
    int32_t farbe;     // -1: the launch colour
    int32_t form;
};
class KugTeilchenBlick : public KugFeld, public ::testing::WithParamInterface<TeilchenFall> {
protected:
    // Wide enough for a zoom below 0.025.
    CQPunkt Feld() const override { return CQPunkt(200000.0, 150000.0); }
};

TEST_P(KugTeilchenBlick, NachZoomZustandUndAlter) {
    const TeilchenFall& f = GetParam();
    area->SetzMassstab(f.zoom);
    // Makes sure the area took the zoom unchanged; with another value the case would test a
    // different look.
    ASSERT_EQ(area->GibMassstab(), f.zoom);
    // A draw of 100 gives the full lifetime of 100, so the ages in the table are percentages.
    CQAreaKug* k = Kug(f.typ, 100, 0.0, 100.0);
    ASSERT_EQ(k->GibLebensdauer(), 100);
    // Read before the update, which may overwrite it; cases with colour -1 expect exactly this
    // value afterwards.
    const uint8_t start = k->GibFarbe();
    k->SetzeZustand(f.zustand);
    k->SetzeKugelAlter(f.alter);
    k->GibEigen()->Aktualisiere();
    EXPECT_EQ(k->GibFarbe(), f.farbe < 0 ? start : static_cast<uint8_t>(f.farbe));
    EXPECT_EQ(k->GibPixelForm(), f.form);
}

// Age and damage change the colour first: 10003 at age 75 and 10006 at state 0.5 keep their shapes
// 4 and 9. Fading at age 90, or a zoom of 0.02 even at age 10, reduces the particle to shape 1.
// Fusion lasts longer: at 85 it still has its launch colour and shape 11, and it is faded at 95.
INSTANTIATE_TEST_SUITE_P(
    Faelle, KugTeilchenBlick,
    ::testing::Values(TeilchenFall{"Frisch", 10003, 1.0, 1.0, 50, -1, 4},
                      TeilchenFall{"Gealtert", 10003, 1.0, 1.0, 75, 92, 4},
                      TeilchenFall{"Beschaedigt", 10006, 1.0, 0.5, 10, 69, 9},
                      TeilchenFall{"Verblasst", 10003, 1.0, 1.0, 90, 253, 1},
                      TeilchenFall{"Winzig", 10001, 0.02, 1.0, 10, 249, 1},
                      TeilchenFall{"FusionHalb", 10008, 1.0, 0.5, 10, 96, 11},
                      TeilchenFall{"FusionFrisch", 10008, 1.0, 1.0, 85, -1, 11},
                      TeilchenFall{"FusionVerblasst", 10008, 1.0, 1.0, 95, 251, 1}),
    [](const auto& i) { return std::string(i.param.name); });

// Buoys take their ids from the second counter, bodies from the first.
TEST(AreaBoj, DauerNullHeisst600UndKoerperNehmenUeblicheIds) {
    // Declared first so that it is destroyed last, after the body and the buoys that were given
    // its address.
    CQTamerixArea area;
    CQAreaGrv g(&area, CQString("PLANET.ERDE"), 10.0, 1.0);
    CQAreaBoj b0(&area, CQPunkt(1.0, 2.0), 100003, 0);
    CQAreaBoj b1(&area, CQPunkt(1.0, 2.0), 100001, 42);
    EXPECT_EQ(g.GibId(), 256u);
    EXPECT_EQ(b0.GibId(), 655606u);
    // Holds only while b1 is the last object to take an id from that counter; another buoy built
    // after it would break the check.
    EXPECT_EQ(b1.GibId(), area.GibLetzteObjektId());
    EXPECT_EQ(b0.GibDauer(), 600);
    EXPECT_EQ(b1.GibDauer(), 42);
    EXPECT_TRUE(b0.GibName() == "BOJE");
    EXPECT_EQ(b0.GibArt(), CQMobGeo::ArtBoj);
}

}  // namespace
