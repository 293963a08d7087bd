/*
 * Checks the registry that holds an area's bodies, craft, buoys and projectiles: how objects enter
 * it, are found by id or name, leave it, and come back from a save. Objects built with the
 * fixture's area enter the registry by themselves; objects built without an area have id 0 and are
 * entered by hand to force a shared id. Removal is tested with its effects on landed craft, the
 * centre object and the id counter. The record tests compare stored bytes, and the damaged records
 * are cut at the same fixed tail of 64 bytes. Smaller tests cover exodus counts, marks and
 * statistics.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "area/CQAuswahl.h"
#include "area/CQKmmnd.h"
#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQaKmmnds.h"
#include "base/CQKlassenFabrik.h"
#include "bodies/CQAnimCo.h"
#include "bodies/CQAreaBoj.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaKug.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQLandung.h"
#include "physics/CQMark.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/SpeicherStream.h"
#include "ui/CQInfo.h"

namespace {

CQPunkt P(double x, double y) {
    return CQPunkt(x, y);
}

// An area of a world without window; its registry is the one under test.
class Registratur : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt(P(2000, 1500));
        reg = area->HolAreaObj();
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests can use
        // `reg` without a null check of their own.
        ASSERT_NE(reg, nullptr);
    }

    // The pointer is borrowed: the constructor enters the body in the area's registry, and after
    // its removal there the pointer must not be used.
    CQAreaGrv* Planet(const char* name) { return new CQAreaGrv(area.get(), CQString(name), 10.0, 1.0); }
    CQAreaMbl* Mobil() { return new CQAreaMbl(area.get(), 1, CQString("AREAMOBIL")); }

    // Gives the ids in list order, so two registries can be compared for order as well as content
    // although their objects have different addresses.
    static std::vector<uint32_t> Ids(const std::list<CQAreaGrv*>& liste) {
        std::vector<uint32_t> ids;
        for (const CQAreaGrv* p : liste) ids.push_back(p->GibId());
        return ids;
    }

    CQTamerixAreaObj* reg = nullptr;
};

}  // namespace

TEST_F(Registratur, ObjekteTragenSichEinUndWerdenGefunden) {
    CQAreaGrv* erde = Planet("PLANET.ERDE");
    CQAreaMbl* mobil = Mobil();
    CQAreaBoj* boje = new CQAreaBoj(area.get(), P(5, 5), 100001, 0);
    CQAreaKug* kugel = new CQAreaKug(area.get(), 101, P(1, 1), 0.0, 1.0, 10);
    // This one counts in the projectile list, which therefore has two entries, but FindeKug does
    // not know it. Code that needs a particle has to walk the list.
    CQAreaKug* partikel = new CQAreaKug(area.get(), 10003, P(1, 1), 0.0, 1.0, 10);
    EXPECT_EQ(reg->GibGrvListe().size(), 1u);
    EXPECT_EQ(reg->GibMblListe().size(), 1u);
    EXPECT_EQ(reg->GibBojListe().size(), 1u);
    EXPECT_EQ(reg->GibKugListe().size(), 2u);

    EXPECT_EQ(reg->FindeNr(erde->GibId()), erde);
    EXPECT_EQ(reg->FindeNr(mobil->GibId()), mobil);
    EXPECT_EQ(reg->FindeNr(boje->GibId()), boje);
    EXPECT_EQ(reg->FindeNr(kugel->GibId()), nullptr);  // never projectiles
    EXPECT_EQ(reg->FindeKug(kugel->GibId()), kugel);
    EXPECT_EQ(reg->FindeKug(partikel->GibId()), nullptr);  // particles stay out of the map
    // A typed lookup answers for its own kind only: the craft's id gives null among the bodies,
    // although FindeNr knows it.
    EXPECT_EQ(reg->FindeGrv(mobil->GibId()), nullptr);
    EXPECT_EQ(reg->FindeMbl(mobil->GibId()), mobil);
    EXPECT_EQ(reg->FindeObjekt(CQString("PLANET.ERDE")), erde);
    EXPECT_EQ(reg->FindeObjekt(CQString("PLANET.MARS")), nullptr);

    // The player's craft is recognised by its flag, so a registry with craft in it still gives
    // null until one of them has the flag set.
    EXPECT_EQ(reg->HolAreaMobil(), nullptr);
    mobil->SetzeAreaMobil(true);
    EXPECT_EQ(reg->HolAreaMobil(), mobil);

    EXPECT_TRUE(reg->IstIdBelegt(erde->GibId()));
    // Copied first, because `boje` must not be used once it is removed. The id 1000 higher belongs
    // to no buoy and shows that a miss returns false and leaves the list alone.
    const uint32_t bojenId = boje->GibId();
    EXPECT_FALSE(reg->EntferneBoje(bojenId + 1000));
    EXPECT_EQ(reg->GibBojListe().size(), 1u);
    EXPECT_TRUE(reg->EntferneBoje(bojenId));
    EXPECT_EQ(reg->GibBojListe().size(), 0u);
    EXPECT_FALSE(reg->EntferneGrv(123456));
    EXPECT_EQ(reg->GibGrvListe().size(), 1u);

    // A removed centre object is forgotten at once, not at the next pre-step.
    reg->SetzZentrum(erde);
    EXPECT_TRUE(reg->EntferneGrv(erde->GibId()));
    EXPECT_EQ(reg->HolZentrum(), nullptr);
    EXPECT_TRUE(reg->GibGrvListe().empty());
}

// Every body goes a different way: by id, by object, and by clearing the whole body list. All
// three must set the craft's landed-on id back to 0, or it would go on naming a body that no
// longer exists.
TEST_F(Registratur, EntfernterKoerperGibtGelandeteFahrzeugeFrei) {
    CQAreaGrv* erde = Planet("PLANET.ERDE");
    CQAreaGrv* mond = Planet("PLANET.MOND");
    CQAreaGrv* mars = Planet("PLANET.MARS");
    CQAreaMbl* a = Mobil();
    CQAreaMbl* b = Mobil();
    CQAreaMbl* c = Mobil();
    ASSERT_TRUE(erde->Landung(a, false));
    ASSERT_TRUE(mond->Landung(b, false));
    ASSERT_TRUE(mars->Landung(c, false));
    EXPECT_TRUE(reg->EntferneGrv(erde->GibId()));
    EXPECT_EQ(a->GibGelandetAuf(), 0);
    EXPECT_TRUE(reg->EntferneGrvObjekt(mond));
    EXPECT_EQ(b->GibGelandetAuf(), 0);
    reg->LeereGrv();
    EXPECT_EQ(c->GibGelandetAuf(), 0);
}

// A landed craft that goes leaves its body's landing list, whether it is
// removed by id or by the housekeeping: no save holds the id of a craft
// that is gone. The craft landed beside it stays on the list.
struct AbgangFall {
    const char* name;
    bool aufraeumen;  // gone and taken by the housekeeping, else removed by id
};
class RegistraturAbgang : public Registratur, public ::testing::WithParamInterface<AbgangFall> {};

TEST_P(RegistraturAbgang, GelandetesFahrzeugVerlaesstDieLandeListe) {
    CQAreaGrv* erde = Planet("PLANET.ERDE");
    CQAreaMbl* weg = Mobil();
    CQAreaMbl* bleibt = Mobil();
    ASSERT_TRUE(erde->Landung(weg, false));
    ASSERT_TRUE(erde->Landung(bleibt, false));
    // Read beforehand, because `weg` must not be touched after either way of removal.
    const uint32_t id = weg->GibId();
    if (GetParam().aufraeumen) {
        // The flag has to be set before the housekeeping runs; the craft beside it does not have
        // the flag and must survive the same call.
        weg->SetzeExodus(true);
        reg->Aufraeumen(false, false);
        EXPECT_EQ(reg->FindeMbl(id), nullptr);
    } else {
        EXPECT_TRUE(reg->EntferneMbl(id));
    }
    // Both pointers are used further down, so the test stops if the landing or its list went away
    // while a craft is still on the body.
    ASSERT_NE(erde->GibLandung(), nullptr);
    ASSERT_NE(erde->GibLandung()->GibListe(), nullptr);
    EXPECT_EQ(*erde->GibLandung()->GibListe(), std::vector<uint32_t>{bleibt->GibId()});
    EXPECT_EQ(bleibt->GibGelandetAuf(), static_cast<int32_t>(erde->GibId()));
    // The body's stored landing list: count 1, the id of the craft left.
    const Bytes record = RecordVon(*erde->GibLandung());
    EXPECT_EQ(record, Folge({Ganz(1), Ganz(static_cast<int32_t>(bleibt->GibId()))}));
}
INSTANTIATE_TEST_SUITE_P(Wege, RegistraturAbgang,
                         ::testing::Values(AbgangFall{"NachId", false}, AbgangFall{"Aufraeumen", true}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Registratur, KoerperVorFahrzeugBeiGleicherId) {
    // Objects without area carry id 0.
    auto* mbl = new CQAreaMbl();
    auto* grv = new CQAreaGrv();
    reg->TrageMblEin(mbl);
    reg->TrageGrvEin(grv);
    // The two lookups settle a shared id differently: FindeMblOderGrv gives the body, FindeNr the
    // craft. A caller that may meet both kinds has to choose between them with that in mind.
    EXPECT_EQ(reg->FindeMblOderGrv(0), grv);
    EXPECT_EQ(reg->FindeNr(0), mbl);
}

// A gone and a living body share an id: removing the gone one by object
// leaves the living one registered, found and intact.
TEST_F(Registratur, DoppelteIdEntferntNurDasEigeneObjekt) {
    for (bool lebenderZuerst : {true, false}) {
        SCOPED_TRACE(lebenderZuerst);
        auto* lebend = new CQAreaGrv();
        auto* weg = new CQAreaGrv();
        weg->SetzeExodus(true);
        if (lebenderZuerst) {
            reg->TrageGrvEin(lebend);
            reg->TrageGrvEin(weg);
        } else {
            reg->TrageGrvEin(weg);
            reg->TrageGrvEin(lebend);
        }
        // The removal goes by pointer, since the id 0 cannot tell the two bodies apart. If `weg`
        // was entered first, its map entry goes with it and is not passed on to `lebend`, hence
        // the null expected for that order.
        EXPECT_TRUE(reg->EntferneGrvObjekt(weg));
        ASSERT_EQ(reg->GibGrvListe().size(), 1u);
        EXPECT_EQ(reg->GibGrvListe().front(), lebend);
        EXPECT_FALSE(lebend->IstExodus());
        // The first entry keeps the map; a later duplicate is reachable by
        // its list only.
        EXPECT_EQ(reg->FindeGrv(0), lebenderZuerst ? lebend : nullptr);
        // The survivor would otherwise stay in the list with its id 0 and spoil the size and map
        // checks of the second pass.
        reg->LeereGrv();
    }
}

// A fresh area gives out 256 first. The loops run the counter up to 655349, after which it starts
// over at 255; the next candidate, 256, has to be checked against the registry because an object
// may still hold it.
TEST_F(Registratur, NachDemUmlaufUeberspringtDerZaehlerBelegteIds) {
    CQAreaGrv* erde = Planet("PLANET.ERDE");
    // The rest of the test relies on the planet holding exactly this id, so there is no point in
    // going on without it.
    ASSERT_EQ(erde->GibId(), 256u);
    while (area->GibLetzteId() < 655349u) area->HolNeueId();
    EXPECT_EQ(area->HolNeueId(), 255u);
    EXPECT_EQ(area->HolNeueId(), 257u);  // 256 is held by the planet
    reg->EntferneGrv(256);
    area->RuecksetzIds();
    while (area->GibLetzteId() < 655349u) area->HolNeueId();
    // Uses up 255, the first id after the turn, so that the next call arrives at 256.
    area->HolNeueId();
    EXPECT_EQ(area->HolNeueId(), 256u);  // free again
}

// Leere(true) empties the contents but keeps the tools: selection and marks stay the same objects,
// and the command list is empty yet still names the registry as its owner. Leere(false) gives up
// the tools as well.
TEST_F(Registratur, LeereBehaeltWerkzeugeUndVerwirftBefehle) {
    Planet("PLANET.ERDE");
    Mobil();
    CQAuswahl* auswahl = reg->HolAuswahl();
    CQMarks* marks = reg->HolMarks();
    ASSERT_NE(auswahl, nullptr);
    ASSERT_NE(marks, nullptr);
    ASSERT_NE(reg->HolKmmnds(), nullptr);
    reg->HolKmmnds()->FuegeEin(new CQKmmnd());
    // Sources and coupling requests are filled too, so that finding them empty afterwards means
    // something.
    reg->AddRadarQuelle(P(1, 2));
    reg->AddKoppelAuftrag(KoppelAuftrag{1, 2, 1});

    reg->Leere(true);
    EXPECT_EQ(reg->HolAuswahl(), auswahl);
    EXPECT_EQ(reg->HolMarks(), marks);
    ASSERT_NE(reg->HolKmmnds(), nullptr);
    EXPECT_EQ(reg->HolKmmnds()->GibAnzahl(), 0);
    EXPECT_EQ(reg->HolKmmnds()->GibBesitzer(), reg);
    ASSERT_NE(reg->HolAnimCo(), nullptr);
    EXPECT_EQ(reg->HolAnimCo()->GibAreaObj(), reg);
    EXPECT_TRUE(reg->GibGrvListe().empty());
    EXPECT_TRUE(reg->GibMblListe().empty());
    EXPECT_TRUE(reg->GibRadarQuellen().empty());
    EXPECT_TRUE(reg->KoppelAuftraege().empty());
    // Planet and craft had already taken ids from 256 on. Getting 256 again shows that emptying
    // the registry also resets the area's counter.
    EXPECT_EQ(area->HolNeueId(), 256u);

    reg->Leere(false);
    EXPECT_EQ(reg->HolAuswahl(), nullptr);
    EXPECT_EQ(reg->HolMarks(), nullptr);
    EXPECT_EQ(reg->HolKmmnds(), nullptr);
    EXPECT_EQ(reg->HolAnimCo(), nullptr);
}

TEST_F(Registratur, BesitzerUndAktivGehenAnJedesObjekt) {
    CQAreaGrv* erde = Planet("PLANET.ERDE");
    CQAreaMbl* mobil = Mobil();
    reg->SetzAktiv(false);
    EXPECT_FALSE(reg->IstAktiv());
    EXPECT_FALSE(erde->IstAktivSchalter());
    EXPECT_FALSE(mobil->IstAktivSchalter());
    CQTamerixArea andere;
    reg->SetzBesitzer(&andere);
    EXPECT_EQ(erde->HolArea(), &andere);
    EXPECT_EQ(mobil->HolArea(), &andere);
    // The owner must be put back before `andere` goes out of scope, otherwise the registered
    // objects would keep a pointer to a destroyed area.
    reg->SetzBesitzer(area.get());
    EXPECT_EQ(erde->HolArea(), area.get());
}

// One departure and the state expected after it. Kind 1 is a body, where type 0 counts as
// asteroid, 1 as planet, 2 and 3 as gravitator; kind 2 is a craft. The kinds 0 and 3 in the table
// raise no counter and no switch.
struct ExodusFall {
    int32_t art;
    int32_t typus;
    bool areaMobil;
    int32_t astr, plan, grav, mbl;
    int32_t schalter;  // 0: none
};

class RegistraturExodus : public ::testing::TestWithParam<ExodusFall> {};

// The registry here is built on its own, without area or world, so counting has to work without
// either.
TEST_P(RegistraturExodus, ZaehltNachArtUndHebtDenSchalter) {
    const ExodusFall& f = GetParam();
    CQTamerixAreaObj reg;
    reg.ZaehleExodus(f.art, f.typus, f.areaMobil);
    EXPECT_EQ(reg.GibExodusAstr(), f.astr);
    EXPECT_EQ(reg.GibExodusPlan(), f.plan);
    EXPECT_EQ(reg.GibExodusGrav(), f.grav);
    EXPECT_EQ(reg.GibExodusMbl(), f.mbl);
    // Switch numbers start at 1, so an expected 0 matches no s in this range and demands that all
    // the exodus switches are clear.
    for (int32_t s = CQTamerixAreaObj::SchExodusAreaMobil; s <= CQTamerixAreaObj::SchExodusGrav; ++s)
        EXPECT_EQ(reg.GibSchalter(s), s == f.schalter) << s;
    reg.RuecksetzStatistik();
    EXPECT_EQ(reg.GibExodusAstr() + reg.GibExodusPlan() + reg.GibExodusGrav() + reg.GibExodusMbl(), 0);
}

INSTANTIATE_TEST_SUITE_P(Arten, RegistraturExodus, ::testing::Values(
    ExodusFall{1, 0, false, 1, 0, 0, 0, 28},
    ExodusFall{1, 1, false, 0, 1, 0, 0, 29},
    ExodusFall{1, 2, false, 0, 0, 1, 0, 30},
    ExodusFall{1, 3, false, 0, 0, 1, 0, 30},     // megagrav counts as gravitator
    ExodusFall{2, 1001, true, 0, 0, 0, 1, 26},
    ExodusFall{2, 1001, false, 0, 0, 0, 1, 27},
    ExodusFall{2, 1035, false, 0, 0, 0, 1, 0},   // target circle: counted, no switch
    ExodusFall{0, 5, false, 0, 0, 0, 0, 0},
    ExodusFall{3, 100001, false, 0, 0, 0, 0, 0}),
    [](const auto& i) { return FallName(i.param.art, i.param.typus, i.param.areaMobil); });

// Builds the expected head in stored order and compares bytes, so a change of order or width fails
// here. The head has 4 + 1 + 32 + 4 + 4 + 2 = 47 bytes before the counters, then 11 x 4 + 5 x 4 +
// 8 + 17 x 8 = 208 more, which makes 255.
TEST(RegistraturRecord, KopfUndLeereTeileByteGenau) {
    CQTamerixAreaObj reg;
    reg.SetzSchalter(CQTamerixAreaObj::SchKollision, true);
    reg.SetzSchalter(CQTamerixAreaObj::SchAlleMblMarkiert, true);
    reg.ZaehleExodus(1, 1, false);  // planet: count 1, switch 29
    const Bytes record = RecordVon(reg);

    Bytes schalter(32, 0);
    // Position i holds switch i + 1, so the 28 stands for switch 29, raised by the planet's exodus
    // above.
    for (int i : {0, 1, 2, 3, 4, 5, 28}) schalter[i] = 1;
    Bytes kopf = Folge({Ganz(0), {1}, schalter, Ganz(0), Ganz(0), {1, 0}});
    // Slot 7 of these eleven counters is the planet count, at byte 47 + 7 x 4 = 75.
    for (int i = 0; i < 11; ++i) Haenge(kopf, Ganz(i == 7 ? 1 : 0));
    for (int i = 0; i < 5; ++i) Haenge(kopf, Ganz(0));
    Haenge(kopf, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F});  // mass ratio 1.0
    Haenge(kopf, Bytes(17 * 8, 0));
    // The record must be longer than head and tail together, so the two comparisons look at
    // separate parts. The tail is 16 integers of 4 bytes: seven counts of 0 and nine marks for an
    // absent part.
    ASSERT_GT(record.size(), kopf.size() + 64);
    EXPECT_EQ(Bytes(record.begin(), record.begin() + kopf.size()), kopf);
    // Four empty object lists, loose traces, radar sources, coupling
    // requests, then nine absent parts.
    EXPECT_EQ(Bytes(record.end() - 64, record.end()), Bytes(64, 0));

    CQTamerixAreaObj geladen;
    CQSpeicherIStream is(record);
    geladen.Laden(is);
    EXPECT_FALSE(is.Fail());
    // Storing the loaded registry must give the same bytes again, which also fails if a field is
    // read in another place than it was written.
    EXPECT_EQ(RecordVon(geladen), record);
    EXPECT_EQ(geladen.HolMarks(), nullptr);
    EXPECT_EQ(geladen.HolDefAreaGrv(), nullptr);  // no catalogues without owner
}

// The level-success flag is the task switch of the stored switch block: a
// wait that failed before a save still counts after the load.
class RegistraturErfolg : public ::testing::TestWithParam<bool> {};

TEST_P(RegistraturErfolg, LevelErfolgSteht) {
    CQTamerixAreaObj reg;
    EXPECT_TRUE(reg.IstLevelErfolg());
    // The flag starts as true, so the logical and with the parameter gives the parameter itself,
    // and both outcomes go through the same save and load.
    reg.UndLevelErfolg(GetParam());
    const Bytes record = RecordVon(reg);
    // Mouse object (4 bytes), active switch (1), switches 1 ... 4, then 5.
    ASSERT_GT(record.size(), 9u);
    EXPECT_EQ(record[9], GetParam() ? 1 : 0);

    CQTamerixAreaObj geladen;
    CQSpeicherIStream is(record);
    geladen.Laden(is);
    EXPECT_FALSE(is.Fail());
    EXPECT_EQ(geladen.IstLevelErfolg(), GetParam());
    // Asked by switch number as well, which shows that the success flag and the task switch are
    // one value and not two that could drift apart.
    EXPECT_EQ(geladen.GibSchalter(CQTamerixAreaObj::SchAufgabe), GetParam());
    // A success folded in later does not bring it back.
    geladen.UndLevelErfolg(true);
    EXPECT_EQ(geladen.IstLevelErfolg(), GetParam());
}
INSTANTIATE_TEST_SUITE_P(Wartende, RegistraturErfolg, ::testing::Bool(),
                         [](const auto& i) { return std::string(i.param ? "Erfolg" : "Fehlschlag"); });

// The lists are stored from the last entry to the first and come back in
// the order they had: the phases walk them as before the save.
TEST_F(Registratur, SpeichernUndLadenBehaeltDieListen) {
    // Three bodies with different ids, so a reversed list cannot pass for the right one.
    for (const char* name : {"PLANET.A", "PLANET.B", "PLANET.C"}) Planet(name);
    Mobil();
    // A particle launched by the craft: it counts as admitted this frame.
    ASSERT_NE(reg->ErzeugeKugel(P(1, 1), 0.0, 1.0, 1.0, 10, 10004, 300, 0.0, 0.0, 0.0, 0.0), nullptr);
    ASSERT_EQ(reg->GibKuglKlammerZahl(), 1u);
    reg->AddKoppelAuftrag(KoppelAuftrag{7, 8, 2});
    reg->HolMarks()->bSpur = true;
    const std::vector<uint32_t> ids = Ids(reg->GibGrvListe());

    // `einmal` has been through one save and load, `zweimal` goes through two. If loading turned
    // the list round, the second trip would undo it, so the order is checked after the first one
    // too.
    CQTamerixAreaObj einmal;
    {
        CQSpeicherIStream is(RecordVon(*reg));
        einmal.Laden(is);
        EXPECT_FALSE(is.Fail());
    }
    EXPECT_EQ(Ids(einmal.GibGrvListe()), ids);
    EXPECT_EQ(einmal.GibMblListe().size(), 1u);
    ASSERT_EQ(einmal.GibKugListe().size(), 1u);
    // The particle keeps its special place after loading: in the list, but not in the id map.
    EXPECT_EQ(einmal.FindeKug(einmal.GibKugListe().front()->GibId()), nullptr);
    // Its origin, and the admissions the next collision phase goes on counting.
    EXPECT_EQ(einmal.GibKugListe().front()->GibUrsprungId(), 300u);
    EXPECT_EQ(einmal.GibKuglKlammerZahl(), 1u);
    ASSERT_EQ(einmal.KoppelAuftraege().size(), 1u);
    EXPECT_EQ(einmal.KoppelAuftraege()[0].lArt, 2);
    ASSERT_NE(einmal.HolMarks(), nullptr);
    EXPECT_TRUE(einmal.HolMarks()->bSpur);
    // The back pointers must name the registry that was loaded, not the one that was saved, or
    // marks and commands would act on the objects of another registry.
    EXPECT_EQ(einmal.HolMarks()->pAreaObj, &einmal);
    ASSERT_NE(einmal.HolKmmnds(), nullptr);
    EXPECT_EQ(einmal.HolKmmnds()->GibBesitzer(), &einmal);
    // A filled list is not enough: the id map has to be filled on loading too, which the lookup of
    // the middle body shows.
    EXPECT_EQ(einmal.FindeGrv(ids[1])->GibId(), ids[1]);

    CQTamerixAreaObj zweimal;
    CQSpeicherIStream is(RecordVon(einmal));
    zweimal.Laden(is);
    EXPECT_EQ(Ids(zweimal.GibGrvListe()), ids);
}

// The record stays intact up to the first list count, 64 bytes before its end, and only that count
// is replaced. Loading has to stop when the stream fails; going by the count alone would mean a
// million reads without data.
TEST_F(Registratur, BeschaedigteAnzahlEndetMitDemStrom) {
    CQTamerixAreaObj leer;
    Bytes record = RecordVon(leer);
    // Craft count 1000000, then the stream ends after one absent entry.
    const std::size_t anzahlPos = record.size() - 64;
    Bytes kaputt(record.begin(), record.begin() + anzahlPos);
    Haenge(kaputt, Ganz(1000000));
    Haenge(kaputt, Ganz(7));  // presence other than 1: an empty entry
    CQTamerixAreaObj geladen;
    CQSpeicherIStream is(kaputt);
    geladen.Laden(is);
    EXPECT_TRUE(is.Fail());
    // The one entry that could be read was empty, and an empty entry adds nothing to the list.
    EXPECT_TRUE(geladen.GibMblListe().empty());
}

using RegistraturDeathTest = Registratur;

// The first list claims one entry that is present but has an unknown class name. EXPECT_EXIT runs
// the block in a child process, so the exit does not end the test run. An exit status keeps 8
// bits, so 1002 arrives as 1002 - 3 x 256 = 234. The alias gives the suite a name ending in
// DeathTest, which gtest runs before other suites.
TEST_F(RegistraturDeathTest, UnbekannteKlasseBeendetMit1002) {
    CQTamerixAreaObj leer;
    Bytes record = RecordVon(leer);
    const std::size_t anzahlPos = record.size() - 64;
    Bytes falsch(record.begin(), record.begin() + anzahlPos);
    Haenge(falsch, Folge({Ganz(1), Ganz(1), Text("CQUnbekannt")}));
    EXPECT_EXIT(
        {
            CQTamerixAreaObj geladen;
            CQSpeicherIStream is(falsch);
            geladen.Laden(is);
        },
        ::testing::ExitedWithCode(1002 & 0xFF), "");
}

TEST_F(Registratur, MarkierenSchaltetDieAnzeigeEinUndWarntUeberDemMaximum) {
    welt->NeueWelt();  // a fresh message log
    ASSERT_NE(welt->HolInfo(), nullptr);
    area->SetzMarkierung(false);
    CQMark mark;
    EXPECT_TRUE(mark.SetzeMarkiert(true, nullptr));
    EXPECT_FALSE(area->IstMarkierungAn());  // without registry nothing else
    // Taking a mark away uses the same method and the same registry, but it must not switch the
    // display on; only setting one does.
    EXPECT_FALSE(mark.SetzeMarkiert(false, reg));
    EXPECT_FALSE(area->IstMarkierungAn());

    const int32_t zeilen = welt->HolInfo()->GibAnzahl();
    EXPECT_TRUE(mark.SetzeMarkiert(true, reg));
    EXPECT_TRUE(area->IstMarkierungAn());
    EXPECT_TRUE(reg->HolMarks()->IstMarkiert());
    EXPECT_TRUE(reg->HolMarks()->bInfoKurz);
    EXPECT_EQ(welt->HolInfo()->GibAnzahl(), zeilen);  // 30 marks are allowed

    // 31 marked craft counted by the last pre-step (record offset 55).
    Bytes record = RecordVon(CQTamerixAreaObj());
    // The warning goes by the count stored in the registry, so a single mark can trigger it once
    // 31 is loaded. Offset 55 is the third counter of the head: 47 + 2 x 4.
    const Bytes markiert = Ganz(31);
    std::copy(markiert.begin(), markiert.end(), record.begin() + 55);
    CQSpeicherIStream is(record);
    reg->Laden(is);
    ASSERT_EQ(reg->GibMarkZahl(), 31);
    // The count of 31 is above the 30 allowed, yet the call still returns true: the maximum brings
    // a message and does not refuse the mark.
    EXPECT_TRUE(mark.SetzeMarkiert(true, reg));
    ASSERT_EQ(welt->HolInfo()->GibAnzahl(), zeilen + 1);
    EXPECT_EQ(*welt->HolInfo()->GibZeile(0), CQString("Maximale Anzahl von Makierungen erreicht!"));
}

TEST_F(Registratur, ZentrumsMarkeSetztDieFreieSichtDerArea) {
    CQMark mark;
    // SetzeMarkierungAktiv is given no registry, so the owner is the mark's way to the area whose
    // view it changes.
    mark.pBesitzer = Planet("PLANET.ERDE");
    area->SetzFreieSicht(false);
    EXPECT_TRUE(mark.SetzeMarkierungAktiv(true));
    EXPECT_TRUE(area->IstFreieSicht());
    EXPECT_FALSE(mark.SetzeMarkierungAktiv(false));
    EXPECT_FALSE(area->IstFreieSicht());
}

TEST_F(Registratur, RuecksetzStatistikGiltAuchFuerDieVergroesserungen) {
    // The magnifications are kept by the area, so the registry's reset has to reach beyond its own
    // counters.
    area->SetzVergroesserungen(3);
    reg->ZaehleExodus(2, 1001, true);
    reg->ErhoeheTrefferZahl();
    reg->RuecksetzStatistik();
    EXPECT_EQ(area->GibVergroesserungen(), 0);
    EXPECT_EQ(reg->GibExodusMbl(), 0);
    EXPECT_EQ(reg->GibTrefferZahl(), 0);
    // The ratio goes back to 1, the value for equal masses, and not to 0 like the counters.
    EXPECT_DOUBLE_EQ(reg->GibMassenVerhaeltnis(), 1.0);
    EXPECT_TRUE(reg->IstAktiv());
    // The switches are not statistics.
    EXPECT_TRUE(reg->GibSchalter(CQTamerixAreaObj::SchExodusAreaMobil));
}
