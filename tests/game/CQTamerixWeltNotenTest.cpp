// The world's playlist step on its music list.

#include <gtest/gtest.h>

#include <string>

#include "sound/CQKrachVrw.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"

namespace {

// Counts the playlist steps and notes its own deletion.
class ZaehlMusik : public CQTxMusik {
public:
    explicit ZaehlMusik(bool* geloescht) : geloescht(geloescht) {}
    ~ZaehlMusik() override { *geloescht = true; }
    void MusikWeiter() override { ++schritte; }
    int schritte = 0;
    bool* geloescht;
};

struct TaktFall {
    std::string name;
    bool ein;
    bool geladen;
    int schritte;  // over the frames 0 to 480
};

class WeltMusikTakt : public FeldWeltTest, public ::testing::WithParamInterface<TaktFall> {};
class WeltMusik : public FeldWeltTest {};

}  // namespace

TEST_P(WeltMusikTakt, AlleZweihundertvierzigFrames) {
    BaueFensterloseWelt();
    bool geloescht = false;
    auto* musik = new ZaehlMusik(&geloescht);
    musik->Eingeschaltet = GetParam().ein;
    musik->AllesGeladen = GetParam().geladen;
    welt->SchaltMusik(false);  // none at start: the switch is off
    ASSERT_EQ(welt->pMusik, nullptr);
    welt->pMusik = musik;
    for (uint32_t frame = 0; frame <= 480; ++frame) {
        welt->lFrameZahl = frame;
        welt->NotenSpiel();
    }
    EXPECT_EQ(musik->schritte, GetParam().schritte);
    welt.reset();
    EXPECT_TRUE(geloescht);
}

INSTANTIATE_TEST_SUITE_P(Faelle, WeltMusikTakt,
                         ::testing::Values(TaktFall{"EinUndGeladen", true, true, 3},
                                           TaktFall{"Aus", false, true, 0},
                                           TaktFall{"NichtAllesGeladen", true, false, 0}),
                         [](const auto& i) { return i.param.name; });

TEST_F(WeltMusik, OhneMusikListeKeinSchritt) {
    BaueFensterloseWelt();
    welt->lFrameZahl = 240;
    welt->NotenSpiel();
    EXPECT_EQ(welt->pMusik, nullptr);
}
