#pragma once
// A world on a headless window with an area on it, in a fresh data folder:
// all classes registered, sound off, sprite pictures on. Without a pixel
// sheet the world draws in kept mode; with one, in direct mode with a
// sprite manager.

#include <cstdint>
#include <memory>

#include "area/CQTamerixArea.h"
#include "base/CQKlassenFabrik.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "draw/SpriteBilder.h"
#include "game/CQTamerixWelt.h"
#include "sound/CQKrachVrw.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/PixelMenge.h"

class FeldWeltTest : public DatenOrdnerTest {
protected:
    void SetUp() override {
        DatenOrdnerTest::SetUp();
        RegistriereAlleKlassen();
        KrachAn = false;
        SpriteBilderAn = 1;
    }
    void TearDown() override {
        area.reset();
        welt.reset();
        SpriteBilderAn = 1;
        DatenOrdnerTest::TearDown();
    }

    // A window of breite x hoehe pixels and an area showing a field of
    // feldGroesse at the origin on the whole window at zoom massstab.
    // levelArea: a level's area (field 0, running, unlimited fuel, no speed
    // factor). pixelBlatt > 0 first writes a pixel sheet of that side.
    // False when the sheet cannot be written; nothing is built then.
    bool BaueWelt(int32_t breite, int32_t hoehe, double massstab, const CQPunkt& feldGroesse,
                  bool levelArea = false, unsigned pixelBlatt = 0) {
        if (pixelBlatt > 0 && !SchreibePixelBlatt(pixelBlatt)) return false;
        welt = std::make_unique<CQTamerixWelt>(KopflosesFenster(breite, hoehe).release(),
                                               CQString("#1"));
        const CQPunkt ursprung(0.0, 0.0);
        const CQPunkt bild(static_cast<double>(breite), static_cast<double>(hoehe));
        if (levelArea)
            area = std::make_unique<CQTamerixArea>(welt.get(), 0, true, true, massstab, ursprung,
                                                   feldGroesse, ursprung, bild, CQString(), true,
                                                   false, 0.0);
        else
            area = std::make_unique<CQTamerixArea>(welt.get(), true, massstab, ursprung,
                                                   feldGroesse, ursprung, bild, CQString());
        return true;
    }

    std::unique_ptr<CQTamerixWelt> welt;
    std::unique_ptr<CQTamerixArea> area;
};
