#pragma once
// A windowless world with a 10000 x 10000 area whose registry owns the craft
// of a test, and the craft types the tests equip them from. The edition is
// reset after each test.

#include <cstdint>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQEdition.h"
#include "craft/CQAreaMbl.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/craft/MblTyp.h"

// An edition whose craft structures weigh the full mass, as the level game's.
class VolleStrukturEdition : public CQEdition {
public:
    double GibStrukturMassFaktor() const override { return 1.0; }
};

class FahrzeugFeld : public FeldWeltTest {
protected:
    static constexpr double kHullVolumen = 1000.0;

    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt(CQPunkt(10000.0, 10000.0));
        reg = area->HolAreaObj();
        ASSERT_NE(reg, nullptr);
        CQDefAreaMbl* def = NeuerTyp(*area, "SCHIFF", 1001);
        def->dSchubWinkel = 0.5;
        def->dRadarRadiusPowFak = 2.0;
        def->lHulleTyp = 6;
        def->dHulleWert1 = 2.5;
        def->dHulleWert2 = -4.0;
        def->dHulleVolumen = kHullVolumen;
        def->dAbteilungenVolumen = 10.0;
        def->dBesatzungsFaktor = BesatzungsFaktor(10.0, def->dRadius, 12);
        TrageTypEin(*area, def);
        TrageTypEin(*area, "WERFT", CQMobGeo::TypWerft);
        TrageTypEin(*area, "MOBIL", 0);
    }
    void TearDown() override {
        SetzeEdition(nullptr);
        FeldWeltTest::TearDown();
    }

    // A craft of the type, owned by the registry when equipped.
    CQAreaMbl* Neu(const char* typ, int32_t partei = 1) {
        return new CQAreaMbl(area.get(), partei, CQString(typ));
    }
    bool InListe(const CQAreaMbl* m) const {
        for (const CQAreaMbl* x : reg->GibMblListe())
            if (x == m) return true;
        return false;
    }

    CQTamerixAreaObj* reg = nullptr;
};
