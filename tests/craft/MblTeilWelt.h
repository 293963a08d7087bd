#pragma once
// A windowless world with an area, built-in texts, a fixed random ring, an
// empty message log and a sound log, and a craft of the area in view: the
// set-up of the hull, tank and battery tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "base/CQEdition.h"
#include "base/CQKlassenFabrik.h"
#include "base/CQPunkt.h"
#include "base/CQSprache.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQElemente.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "tests/common/Bytes.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/KrachLog.h"
#include "tests/common/SpeicherStream.h"
#include "tests/craft/FahrzeugFeld.h"
#include "tests/craft/ZellFolge.h"
#include "ui/CQInfo.h"

// A craft whose in-view switch the test sets.
class SichtMbl : public CQAreaMbl {
public:
    void SetzeImBild(bool an) { bImBild = an ? 1 : 0; }
};

class MblTeilWelt : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt(CQPunkt(2000.0, 1500.0));
        tabelle = area->HolElemente();
        ASSERT_NE(tabelle, nullptr);
        welt->pSprache = new CQSprache;
        welt->pSprache->Lade();
        welt->pZufall = new CQZufall;
        welt->pZufall->SetzAnzahlWerte(997);
        welt->pZufall->Saeen(4711);
        welt->pInfo = new CQInfo(welt.get());
        zeilenVorher = welt->pInfo->GibAnzahl();
        welt->bPause = false;
        krach = SetzeKrachLog(welt.get());
        mbl = NeuesMbl();
    }
    void TearDown() override {
        SetzeEdition(nullptr);
        mbl.reset();
        FeldWeltTest::TearDown();
    }

    // A craft of the area, in view.
    std::unique_ptr<SichtMbl> NeuesMbl() {
        auto m = std::make_unique<SichtMbl>();
        m->SetzArea(area.get());
        m->SetzeImBild(true);
        return m;
    }
    // Cells on the x axis from x = 10, one per radius.
    static CQPunktFolge* Zellen(const std::vector<double>& radien) { return ZellFolge(radien); }
    // The lines logged since set-up, newest first.
    std::vector<std::string> Meldungen() const {
        std::vector<std::string> texte;
        const CQInfo* info = welt->HolInfo();
        for (int32_t i = 0; i < info->GibAnzahl() - zeilenVorher; ++i)
            texte.push_back(info->GibZeile(i)->GibText());
        return texte;
    }
    static Bytes Record(const CQObjekt& o) {
        CQSpeicherOStream os;
        o.Speichern(os);
        return os.GibBytes();
    }
    // A new object of the class the factory makes by the name, loaded from
    // the record, which it must read whole; null when it is no T.
    template <class T>
    static std::unique_ptr<T> LadeNeu(const char* klasse, const Bytes& record) {
        std::unique_ptr<CQObjekt> o(ErzeugeObjekt(klasse));
        auto* t = dynamic_cast<T*>(o.get());
        if (!t) return nullptr;
        o.release();
        CQSpeicherIStream is(record);
        t->Laden(is);
        EXPECT_FALSE(is.Fail());
        EXPECT_EQ(is.GibRest(), 0u);
        return std::unique_ptr<T>(t);
    }
    // The record with the count vomEnde bytes before its end raised far
    // beyond what the bytes hold; it must load without reading on.
    template <class T>
    static void LadeMitRiesigerAnzahl(T& ziel, Bytes record, std::size_t vomEnde) {
        const Bytes riesig = Ganz(0x7fffffff);
        std::copy(riesig.begin(), riesig.end(),
                  record.end() - static_cast<long>(vomEnde));
        CQSpeicherIStream is(record);
        ziel.Laden(is);
        EXPECT_TRUE(is.Fail());
    }

    CQElemente* tabelle = nullptr;
    KrachLog* krach = nullptr;
    int32_t zeilenVorher = 0;
    std::unique_ptr<SichtMbl> mbl;
};
