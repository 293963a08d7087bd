#pragma once
// A field area drawn on the whole 800 x 600 window of a window test, with
// the shared palette sheet, running; and craft outlines as line strips.

#include <memory>
#include <utility>
#include <vector>

#include "area/CQTamerixArea.h"
#include "base/CQPkListe.h"
#include "tests/common/FensterWeltTest.h"

// An outline given in radii as a closed line strip in field units.
inline CQPkListe* Umriss(const std::vector<std::pair<double, double>>& punkte, double radius) {
    auto* liste = new CQPkListe(0);
    liste->sName = "Rumpf";
    for (const auto& [x, y] : punkte) liste->AddKopieEnde(CQPunkt(x * radius, y * radius));
    liste->AddKopieEnde(CQPunkt(punkte.front().first * radius, punkte.front().second * radius));
    return liste;
}

class BildFeld : public FensterWeltTest {
protected:
    // A field of feld units shown at zoom.
    BildFeld(double zoom, const CQPunkt& feld) : zoom(zoom), feld(feld) { pixelBlatt = 64; }
    void SetUp() override {
        FensterWeltTest::SetUp();
        if (IsSkipped()) return;
        area = std::make_unique<CQTamerixArea>(welt.get(), true, zoom, CQPunkt(0.0, 0.0), feld, CQPunkt(0.0, 0.0),
                                               CQPunkt(800.0, 600.0), CQString());
        welt->bPause = false;
    }
    void TearDown() override {
        area.reset();
        FensterWeltTest::TearDown();
    }

    const double zoom;
    const CQPunkt feld;
    std::unique_ptr<CQTamerixArea> area;
};
