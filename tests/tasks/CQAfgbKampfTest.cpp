// The fight tasks: the enemy wait, the cannon attack, the fire order, and
// the emergency list a threatened craft runs in place of its own.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "craft/CQAreaMblWaffen.h"
#include "craft/CQWaffeKK.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQNaheObjekte.h"
#include "tasks/CQAfgb_Ablauf.h"
#include "tasks/CQAfgb_Auftrag.h"
#include "tasks/CQAfgb_Kampf.h"
#include "tasks/CQAfgb_Steuer.h"
#include "tasks/CQAfgb_TestAuf.h"
#include "tests/common/Bytes.h"
#include "tests/common/GeschwindigkeitVektor.h"
#include "tests/common/SpeicherStream.h"
#include "tests/tasks/AfgbRecord.h"
#include "tests/tasks/SystemFeld.h"

namespace {

constexpr int32_t kBeschaedigt = 32;
constexpr int32_t kVorratKnapp = 33;

// Eigner and Zweiter 4243 apart, on parties other than the player's, the
// owner's radar reaching 5000.
class Kampf : public SystemFeld {
public:
    void SetzeFrieden(bool an) { area->SetzFrieden(an); }

protected:
    void SetUp() override {
        SystemFeld::SetUp();
        welt->lPartei = 3;
        area->SetzFrieden(false);
        eigner->SetzAktiv(true);
        eigner->SetzeRadarRadius(5000.0);
        eigner->SetzeRadarAnteil(1.0);
    }
    // Three units, each with 50 rounds loaded and 50 in store of 100, in
    // range of the other craft, facing it.
    CQAreaMblWaffen* Geruestet() {
        CQAreaMblWaffen* w = Bewaffne(eigner, {{50.0, 50.0}, {50.0, 50.0}, {50.0, 50.0}});
        for (CQWaffeKK* k : w->GibWaffenListe()) k->dKapazitaet = 100.0;
        w->SetzeReichweite(5000.0);
        eigner->SetzeAusrichtung(eigner->GibPosition().Winkel(zweiter->GibPosition()));
        return w;
    }
    const CQAfgbStatus& Status(int32_t art) const { return liste->GibStatus(art); }
    int32_t ZweiterId() const { return static_cast<int32_t>(zweiter->GibId()); }
};

struct ErkennFall {
    const char* name;
    int32_t erkennSchritte;
    int32_t schritte;  // steps until the wait ends
};

class ErkennDauer : public Kampf, public ::testing::WithParamInterface<ErkennFall> {};

}  // namespace

// An enemy must be seen in ErkennSchritte + 1 steps in a row.
TEST_P(ErkennDauer, EndetNachSovielenSichtungen) {
    liste->NeuWartenAufFeind(CQString("Zweiter"), GetParam().erkennSchritte, 0);
    int32_t n = 0;
    while (Erste()->Aktiv && n < 10) {
        liste->Schritt();
        ++n;
    }
    EXPECT_EQ(n, GetParam().schritte);
    EXPECT_EQ(Status(CQAfgb::ArtWartenAufFeind).Erreicht, 1);
    EXPECT_EQ(Status(CQAfgb::ArtWartenAufFeind).Wert, ZweiterId());
}

INSTANTIATE_TEST_SUITE_P(Kampf, ErkennDauer,
                         ::testing::Values(ErkennFall{"Sofort", 0, 1}, ErkennFall{"DreiInFolge", 2, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Out of radar the count starts again; an inactive craft sees nothing.
TEST_F(Kampf, OhneSichtZaehltDieWarteVonVorn) {
    liste->NeuWartenAufFeind(CQString("Zweiter"), 1, 0);
    auto& w = Als<CQAfgb_WartenAufFeind>(*Erste());
    liste->Schritt();
    EXPECT_EQ(w.ErkennRest, 0);
    eigner->SetzeRadarRadius(100.0);
    liste->Schritt();
    EXPECT_EQ(w.ErkennRest, 1);
    eigner->SetzeRadarRadius(5000.0);
    eigner->SetzAktiv(false);
    liste->Schritt();
    EXPECT_EQ(w.ErkennRest, 1);
    EXPECT_EQ(w.Aktiv, 1);
}

// With a limit the peace switch ends the wait at once with what it has;
// without a limit it is not looked at.
TEST_F(Kampf, FriedenEndetNurDieBefristeteWarte) {
    area->SetzFrieden(true);
    liste->NeuWartenAufFeind(CQString(), 0, 0);
    liste->Schritt();
    EXPECT_EQ(Erste()->Aktiv, 1);

    CQAufgaben* zweite = zweiter->GibAufgaben();
    zweite->NeuWartenAufFeind(CQString(), 0, 50);
    zweite->Schritt();
    EXPECT_EQ(zweite->GibAufgabe(0)->Aktiv, 0);
    EXPECT_EQ(zweite->GibStatus(CQAfgb::ArtWartenAufFeind).Beendet, 1);
    EXPECT_EQ(zweite->GibStatus(CQAfgb::ArtWartenAufFeind).Wert, 0);
}

// Three shots 40 to 100 frames apart; success with the target's id in the
// step of the third.
TEST_F(Kampf, DreiSchuesseMitPausenDannErfolg) {
    CQAreaMblWaffen* w = Geruestet();
    liste->NeuJagerAngriffMitKanonenAuf(0, 3, CQString("Zweiter"));
    std::vector<int32_t> schuesse;
    for (int32_t i = 1; i <= 400 && Erste()->Aktiv; ++i) {
        const int32_t vorher = w->GibFeuerZahl();
        liste->Schritt();
        if (w->GibFeuerZahl() != vorher) schuesse.push_back(i);
        if (schuesse.size() < 3) {
            EXPECT_EQ(Erste()->Aktiv, 1);
        }
    }
    ASSERT_EQ(schuesse.size(), 3u);
    for (size_t i = 1; i < schuesse.size(); ++i) {
        EXPECT_GE(schuesse[i] - schuesse[i - 1], 40 + 1);
        EXPECT_LE(schuesse[i] - schuesse[i - 1], 100 + 1);
    }
    EXPECT_EQ(Erste()->Aktiv, 0);
    EXPECT_EQ(Status(CQAfgb::ArtJagerAngriffMitKanonenAuf).Erreicht, 1);
    EXPECT_EQ(Status(CQAfgb::ArtJagerAngriffMitKanonenAuf).Wert, ZweiterId());
    EXPECT_DOUBLE_EQ(Als<CQAfgb_JagerAngriffMitKanonenAuf>(*Erste()).ZielWinkel, -1.0);
}

namespace {

struct AbbruchFall {
    const char* name;
    std::function<void(Kampf&, CQAreaMbl&, CQAreaMblWaffen*)> stoere;
    int32_t eintrag;       // the break-off entry set, 0 none
    int32_t restSchuesse;  // after the break-off
};

class KampfAbbruch : public Kampf, public ::testing::WithParamInterface<AbbruchFall> {};

}  // namespace

// Every break-off fails the attack with value 0 in its first step.
TEST_P(KampfAbbruch, ScheitertImErstenSchritt) {
    CQAreaMblWaffen* w = Geruestet();
    GetParam().stoere(*this, *eigner, w);
    liste->NeuJagerAngriffMitKanonenAuf(0, 2, CQString("Zweiter"));
    liste->Schritt();
    const auto& t = Als<CQAfgb_JagerAngriffMitKanonenAuf>(*Erste());
    EXPECT_EQ(t.Aktiv, 0);
    EXPECT_EQ(t.RestSchuesse, GetParam().restSchuesse);
    EXPECT_EQ(Status(CQAfgb::ArtJagerAngriffMitKanonenAuf).Beendet, 1);
    EXPECT_EQ(Status(CQAfgb::ArtJagerAngriffMitKanonenAuf).Erreicht, 0);
    EXPECT_EQ(Status(CQAfgb::ArtJagerAngriffMitKanonenAuf).Wert, 0);
    for (int32_t art : {kBeschaedigt, kVorratKnapp})
        EXPECT_EQ(Status(art).Beendet, art == GetParam().eintrag ? 1 : 0) << art;
}

INSTANTIATE_TEST_SUITE_P(
    Kampf, KampfAbbruch,
    ::testing::Values(
        AbbruchFall{"AusserReichweite", [](Kampf&, CQAreaMbl&, CQAreaMblWaffen* w) { w->SetzeReichweite(4000.0); },
                    0, 0},
        // 25 / 10 = 2 counts as out of ammunition with 2 rounds left.
        AbbruchFall{"MunitionKnapp",
                    [](Kampf&, CQAreaMbl&, CQAreaMblWaffen* w) {
                        for (CQWaffeKK* k : w->GibWaffenListe()) k->dGeladen = k->dVorrat = k->dKapazitaet = 0.0;
                        w->GibWaffenListe()[0]->dKapazitaet = 25.0;
                        w->GibWaffenListe()[0]->dGeladen = 1.0;
                        w->GibWaffenListe()[0]->dVorrat = 1.0;
                    },
                    kVorratKnapp, 2},
        AbbruchFall{"OhneWaffen", [](Kampf&, CQAreaMbl& m, CQAreaMblWaffen*) { m.SetzeWaffen(nullptr); },
                    kVorratKnapp, 2},
        AbbruchFall{"Beschaedigt", [](Kampf&, CQAreaMbl& m, CQAreaMblWaffen*) { m.SetzeZustand(0.94); },
                    kBeschaedigt, 2},
        AbbruchFall{"Frieden", [](Kampf& k, CQAreaMbl&, CQAreaMblWaffen*) { k.SetzeFrieden(true); }, 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a name the attack takes the wait's enemy, then the noted one.
TEST_F(Kampf, ZielOhneNameAusDerWarteOderDerNaehe) {
    Geruestet();
    liste->NeuJagerAngriffMitKanonenAuf(0, 2, CQString("0"));
    liste->SetzeStatus(CQAfgb::ArtWartenAufFeind, 1, ZweiterId());
    liste->Schritt();
    EXPECT_EQ(Als<CQAfgb_JagerAngriffMitKanonenAuf>(*Erste()).ZielId, ZweiterId());

    CQAufgaben* zweite = new CQAufgaben(eigner);
    zweite->NeuJagerAngriffMitKanonenAuf(0, 2, CQString());
    ASSERT_NE(eigner->GibNaheObjekte(), nullptr);
    eigner->GibNaheObjekte()->lNaechsterFeind = zweiter->GibId();
    auto& t = Als<CQAfgb_JagerAngriffMitKanonenAuf>(*zweite->GibAufgabe(0));
    t.Ausfuhren(eigner);
    EXPECT_EQ(t.ZielId, ZweiterId());
    delete zweite;
}

namespace {

struct FeuerFall {
    const char* name;
    bool bewaffnet;
    int32_t feuerZahl;
};

class FeuerBefehl : public Kampf, public ::testing::WithParamInterface<FeuerFall> {};

}  // namespace

TEST_P(FeuerBefehl, EndetSofort) {
    CQAreaMblWaffen* w = GetParam().bewaffnet ? Geruestet() : nullptr;
    liste->NeuFeuer(-3, 0);
    const auto& f = Als<CQAfgb_Feuer>(*Erste());
    EXPECT_EQ(f.WaffenNr, 0);
    EXPECT_EQ(f.FeuerArt, 1);
    liste->Schritt();
    EXPECT_EQ(f.Aktiv, 0);
    EXPECT_EQ(f.Schritte, 1);
    if (w) {
        EXPECT_EQ(w->GibFeuerZahl(), GetParam().feuerZahl);
    }
    EXPECT_EQ(Status(CQAfgb_Feuer::kArt).Beendet, 0);
}

INSTANTIATE_TEST_SUITE_P(Kampf, FeuerBefehl,
                         ::testing::Values(FeuerFall{"Bewaffnet", true, 1}, FeuerFall{"OhneWaffen", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The emergency list: a while block on the wait, the attack with weapon 0
// and two shots on the wait's enemy, from the top.
TEST_F(Kampf, NotfallListeAufbau) {
    CQAufgaben* n = CQAufgaben::NotfallListe(eigner);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->GibBesitzer(), eigner);
    const int32_t arten[] = {CQAfgb::ArtSolangeBisAnfang, CQAfgb::ArtWartenAufFeind, CQAfgb::ArtSolangeBisEnde,
                             CQAfgb::ArtJagerAngriffMitKanonenAuf, CQAfgb::ArtVonVorne};
    ASSERT_EQ(n->GibAnzahl(), 5);
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(n->GibAufgabe(i)->Art, arten[i]);
        EXPECT_EQ(n->GibAufgabe(i)->Nr, static_cast<uint32_t>(i + 1));
    }
    EXPECT_EQ(n->GibLetzteMarke(), CQString("1.SolangeBis"));
    const auto& w = Als<CQAfgb_WartenAufFeind>(*n->GibAufgabe(1));
    EXPECT_EQ(w.ErkennSchritte, 0);
    EXPECT_EQ(w.ZeitGrenze, 1);
    const auto& j = Als<CQAfgb_JagerAngriffMitKanonenAuf>(*n->GibAufgabe(3));
    EXPECT_EQ(j.ZielId, 0);
    EXPECT_EQ(j.WaffenNr, 0);
    EXPECT_EQ(j.Schuesse, 2);
    EXPECT_EQ(j.RestSchuesse, 2);
    delete n;
}

// The player's craft too: threat 3 swaps the emergency list in, threat 0
// gives the own list back where it stood; both survive a save.
TEST_F(Kampf, BedrohungTauschtDieListeAuchBeimSpieler) {
    eigner->SetzeAreaMobil(true);
    area->SetzFrameZahl(5);
    liste->NeuWarten(100);
    liste->Schritt();
    const int32_t rest = Als<CQAfgb_Warten>(*Erste()).WarteRest;

    eigner->SetzeBedrohung(3);
    eigner->Schritt(false);
    CQAufgaben* notfall = eigner->GibAufgaben();
    ASSERT_NE(notfall, liste);
    EXPECT_EQ(notfall->GibAnzahl(), 5);
    // The while block's start has run: the wait behind it is current.
    EXPECT_EQ(notfall->GibAufgabe(0)->Aktiv, 0);
    EXPECT_EQ(Als<CQAfgb_Warten>(*Erste()).WarteRest, rest);

    const Bytes record = RecordVon(*eigner);
    std::unique_ptr<CQObjekt> kopie(ErzeugeObjekt(eigner->GibKlassenName().c_str()));
    ASSERT_NE(kopie, nullptr);
    CQSpeicherIStream is(record);
    kopie->Laden(is);
    EXPECT_EQ(RecordVon(*kopie), record);

    eigner->SetzeBedrohung(0);
    eigner->Schritt(false);
    EXPECT_EQ(eigner->GibAufgaben(), liste);
    EXPECT_EQ(Als<CQAfgb_Warten>(*Erste()).WarteRest, rest - 1);
}

// Without the approach test a run starts even at point blank: the long run
// without rocket tubes.
TEST_F(Kampf, RaketenAnflugOhneTestAuchAufKurzeDistanz) {
    zweiter->SetzePosition(CQPunkt(3050.0, 3000.0));
    eigner->SetzeRaketen(5);
    liste->NeuJagerAngriffMitRaketeAuf(1, 1, 0, CQString("Zweiter"));
    liste->Schritt();
    const auto& j = Als<CQAfgb_JagerAngriffMitRaketeAuf>(*Erste());
    EXPECT_EQ(j.Aktiv, 1);
    EXPECT_EQ(j.AnflugRest, 630);
    EXPECT_EQ(j.StartSchritt, 315);
    EXPECT_EQ(j.ZielId, ZweiterId());
}

// Nearer than a quarter of the radar range the test fails the attack.
TEST_F(Kampf, RaketenZielZuNaheScheitert) {
    zweiter->SetzePosition(CQPunkt(4000.0, 3000.0));
    eigner->SetzeRaketen(5);
    liste->NeuJagerAngriffMitRaketeAuf(2, 0, 0, CQString("Zweiter"));
    liste->Schritt();
    const auto& j = Als<CQAfgb_JagerAngriffMitRaketeAuf>(*Erste());
    EXPECT_EQ(j.Aktiv, 0);
    EXPECT_EQ(j.RestSalven, 0);
    EXPECT_EQ(Status(CQAfgb_JagerAngriffMitRaketeAuf::kArt).Beendet, 1);
    EXPECT_EQ(Status(CQAfgb_JagerAngriffMitRaketeAuf::kArt).Erreicht, 0);
}

// Two salvos: each run lasts 630 steps after the one that starts it, its
// salvo leaves when 315 remain; the attack succeeds after the second run.
TEST_F(Kampf, ZweiSalvenInZweiAnfluegen) {
    eigner->SetzeRaketen(10);
    liste->NeuJagerAngriffMitRaketeAuf(2, 1, 0, CQString("Zweiter"));
    const auto& j = Als<CQAfgb_JagerAngriffMitRaketeAuf>(*Erste());
    std::vector<int32_t> starts, salven;
    int32_t i = 0;
    for (; i < 2000 && j.Aktiv; ++i) {
        const int32_t anflug = j.AnflugRest, rest = j.RestSalven;
        liste->Schritt();
        if (anflug == 0 && j.AnflugRest > 0) starts.push_back(i);
        if (j.RestSalven != rest) salven.push_back(i);
    }
    ASSERT_EQ(starts.size(), 2u);
    ASSERT_EQ(salven.size(), 2u);
    EXPECT_EQ(salven[0] - starts[0], 316);
    EXPECT_EQ(starts[1] - starts[0], 631);
    EXPECT_EQ(salven[1] - starts[1], 316);
    EXPECT_EQ(i, starts[1] + 632);
    EXPECT_EQ(Status(CQAfgb_JagerAngriffMitRaketeAuf::kArt).Erreicht, 1);
    EXPECT_EQ(Status(CQAfgb_JagerAngriffMitRaketeAuf::kArt).Wert, ZweiterId());
}

// The launcher is the craft named after the rocket's second "_".
TEST_F(Kampf, RaketenStarterAusDemNamen) {
    zweiter->SetzeName("Jaeger_2");
    EXPECT_EQ(AfgbRaketenStarter(*reg, CQString("Rakete_3_Jaeger_2")), zweiter);
    EXPECT_EQ(AfgbRaketenStarter(*reg, CQString("Rakete_3")), nullptr);
    EXPECT_EQ(AfgbRaketenStarter(*reg, CQString("Rakete_3_Niemand")), nullptr);
}

namespace {

struct RaketenFall {
    const char* name;
    bool zielKreis;
    bool truemmer;  // debris of the explosion
};

class RaketeAmZiel : public Kampf, public ::testing::WithParamInterface<RaketenFall> {};

}  // namespace

// Receding from the lead point in the final approach: the rocket explodes
// (two debris fans) and leaves play; at a target circle it only vanishes.
TEST_P(RaketeAmZiel, ZurueckweichendImEndanflug) {
    ASSERT_NE(area->HolXploCo(), nullptr);
    eigner->SetzeName("Rakete_1_Zweiter");
    if (GetParam().zielKreis) zweiter->SetzeTypus(CQMobGeo::TypZielKreis);
    liste->NeuRaketeAngriffAuf(zweiter->GibId());
    auto& r = Als<CQAfgb_RaketeAngriffAuf>(*Erste());
    r.Anflug = 1;
    r.LetzterAbstand = 1.0;
    const size_t vorher = reg->GibKugListe().size();
    liste->Schritt();
    EXPECT_TRUE(eigner->IstExodus());
    EXPECT_FALSE(zweiter->IstExodus());
    EXPECT_EQ(reg->GibKugListe().size() > vorher, GetParam().truemmer);
    EXPECT_EQ(r.Aktiv, 0);
}

INSTANTIATE_TEST_SUITE_P(Kampf, RaketeAmZiel,
                         ::testing::Values(RaketenFall{"Explodiert", false, true},
                                           RaketenFall{"ZielKreisVerschwindet", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Far from its target a rocket turns to the lead point and keeps it for
// its next step.
TEST_F(Kampf, RaketeMerktSichDenVorhaltPunkt) {
    SetzeGeschwindigkeitVektor(*zweiter, 2.0, 0.0);
    liste->NeuRaketeAngriffAuf(zweiter->GibId());
    auto& r = Als<CQAfgb_RaketeAngriffAuf>(*Erste());
    liste->Schritt();
    EXPECT_FALSE(eigner->IstExodus());
    EXPECT_GT(r.ZielPunkt.x, zweiter->GibPosition().x);
    EXPECT_DOUBLE_EQ(r.ZielPunkt.y, zweiter->GibPosition().y);
    EXPECT_DOUBLE_EQ(r.LetzterAbstand, eigner->GibPosition().Abstand(r.ZielPunkt));
}
