// The approach of a craft to a programming station and to a store, flown
// frame by frame in a running level area without window: the stage sounds
// and messages come in their distance bands and in order, up to docking.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQElemente.h"
#include "craft/CQSilo.h"
#include "game/CQTamerixWelt.h"
#include "tasks/CQAufgaben.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/KrachLog.h"
#include "ui/CQInfo.h"

namespace {

constexpr double kTempo = 2.0;  // field units per frame, well below 5 % of c

struct AnflugFall {
    const char* name;
    bool handel;          // the trade wait, else the programming wait
    double vFaktor;       // v = vFaktor x the larger of the partner's radius and 15
    const char* klang[3];  // the stage sounds, farthest first
    const char* vorbereitet;
};

// What happened in one frame of the approach.
struct Ereignis {
    std::string was;  // a sound or a message line
    double spalt;     // the gap after the frame
};

class AndockAnflug : public FeldWeltTest, public ::testing::WithParamInterface<AnflugFall> {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt(CQPunkt(20000.0, 20000.0), true);
        OhneRelativitaet(*area);
        reg = area->HolAreaObj();
        ASSERT_NE(reg, nullptr);
        if (!welt->pInfo) welt->pInfo = new CQInfo(welt.get());
        krach = SetzeKrachLog(welt.get());
    }
    CQAreaMbl* Boot(const char* name, double x, double richtung, double tempo) {
        return reg->AddAreaMbl(2, CQString("AREAMOBIL"), CQString(name), false, CQPunkt(x, 10000.0), richtung,
                               tempo, 0);
    }
    static CQSilo* Silo(CQTamerixArea& a) {
        auto* silo = new CQSilo();
        silo->SetzeElemente(new CQElemente(&a));
        return silo;
    }
    double Spalt() const {
        return std::hypot(gast->GibPosition().X() - station->GibPosition().X(),
                          gast->GibPosition().Y() - station->GibPosition().Y()) -
               station->GibRandRadius() - gast->GibRadius();
    }
    int32_t MeldungsZahl() const { return welt->HolInfo()->GibAnzahl(); }

    CQTamerixAreaObj* reg = nullptr;
    KrachLog* krach = nullptr;
    CQAreaMbl* station = nullptr;  // the task's owner, at rest
    CQAreaMbl* gast = nullptr;     // the player's craft flying in
};

}  // namespace

TEST_P(AndockAnflug, StufenInIhrenBaendernBisZumAndocken) {
    const AnflugFall& f = GetParam();
    station = Boot("Station", 10000.0, 0.0, 0.0);
    ASSERT_NE(station, nullptr);
    station->SetzeSilo(Silo(*area));
    CQAufgaben* liste = station->GibAufgaben();
    if (f.handel) {
        station->GibSilo()->Einlagern(CQElemente::WasserStoff, 100.0);
        liste->NeuWartenAufHandelMit(CQString("Gast"), CQElemente::WasserStoff, 10, 0);
    } else {
        station->GibSilo()->Einlagern(101, 150.0);
        liste->NeuWartenAufMachAktiv(CQString("Gast"), 1, 0);
    }
    // Flying towards the station from the right, from beyond the outer band.
    gast = Boot("Gast", 15000.0, 3.141592653589793, kTempo);
    ASSERT_NE(gast, nullptr);
    const double v = f.vFaktor * std::max(gast->GibRadius(), 15.0);
    const double w = 15.0 * v;
    gast->SetzePosition(CQPunkt(10000.0 + 2.6 * w + station->GibRandRadius() + gast->GibRadius(), 10000.0));
    gast->SetzAktiv(f.handel);  // a programming target waits to be switched on
    gast->SetzeAreaMobil(true);
    ASSERT_GT(Spalt(), 2.5 * w);

    std::vector<Ereignis> ereignisse;
    int32_t frames = 0;
    const int32_t grenze = static_cast<int32_t>(3.0 * w / kTempo) + 200;
    while (station->GibPartner() == 0 && frames < grenze) {
        const std::size_t klaenge = krach->namen.size();
        const int32_t meldungen = MeldungsZahl();
        area->FrameSchritt(false);
        ++frames;
        const double spalt = Spalt();
        for (int32_t i = MeldungsZahl() - meldungen - 1; i >= 0; --i)
            ereignisse.push_back({welt->HolInfo()->GibZeile(i)->GibText(), spalt});
        for (std::size_t i = klaenge; i < krach->namen.size(); ++i) ereignisse.push_back({krach->namen[i], spalt});
    }
    ASSERT_NE(station->GibPartner(), 0) << "no docking within " << grenze << " frames";
    EXPECT_EQ(station->GibPartner(), static_cast<int32_t>(gast->GibId()));
    EXPECT_EQ(gast->GibPartner(), static_cast<int32_t>(station->GibId()));
    EXPECT_LT(Spalt(), 7.5 * v);
    EXPECT_GE(Spalt(), 7.5 * v - 2.0 * kTempo);

    // Each stage sound within its band, the bands in order from outside in;
    // each message once, when its band is first handled.
    const double baender[3][2] = {{1.5 * w, 2.5 * w}, {w, 1.5 * w}, {-1e9, w}};
    int32_t stufe = -1;
    std::vector<std::string> meldungen;
    for (const Ereignis& e : ereignisse) {
        const auto* k = std::find_if(std::begin(f.klang), std::end(f.klang), [&](const char* n) { return e.was == n; });
        if (k == std::end(f.klang)) {
            meldungen.push_back(e.was);
            continue;
        }
        const int32_t s = static_cast<int32_t>(k - std::begin(f.klang));
        EXPECT_GE(s, stufe) << e.was << " after a nearer stage";
        stufe = std::max(stufe, s);
        // The gap is taken after the frame's move, the stage before it.
        EXPECT_GE(e.spalt + kTempo * 1.5, baender[s][0]) << e.was << " at " << e.spalt;
        EXPECT_LT(e.spalt, baender[s][1]) << e.was << " at " << e.spalt;
    }
    EXPECT_EQ(stufe, 2);
    for (const char* n : f.klang)
        EXPECT_NE(std::find(krach->namen.begin(), krach->namen.end(), n), krach->namen.end()) << n;
    const std::vector<std::string> erwartet{"Meldung von Station: Willkommen!", "Meldung von Station:",
                                            f.vorbereitet};
    EXPECT_EQ(meldungen, erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, AndockAnflug,
    ::testing::Values(AnflugFall{"Programmierung", false, 1.5, {"Diingg3", "Diingg2", "Diingg1"},
                                 "Programmierung wird vorbereitet!"},
                      AnflugFall{"Handel", true, 1.0, {"Diingg03", "Diingg02", "Diingg01"},
                                 "Handel wird vorbereitet!"}),
    [](const ::testing::TestParamInfo<AnflugFall>& i) { return std::string(i.param.name); });
