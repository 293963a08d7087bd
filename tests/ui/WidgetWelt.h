#pragma once
// A world on an 800 x 600 headless window whose scene manager keeps every
// request, and an input layer whose mouse the test places: the widgets'
// requests are read back from plane 20, layer 10001.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/CQKlassenFabrik.h"
#include "base/CQPunkt.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "game/CQTamerixWelt.h"
#include "sound/CQKrachVrw.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/PixelMenge.h"
#include "ui/CQBefehle.h"
#include "ui/CQMausImSpiel.h"

class WidgetWelt : public DatenOrdnerTest {
protected:
    void SetUp() override {
        DatenOrdnerTest::SetUp();
        RegistriereAlleKlassen();
        KrachAn = false;
        welt = std::make_unique<CQTamerixWelt>(KopflosesFenster(800, 600).release(),
                                               CQString("#1"));
        befehle = std::make_unique<CQBefehle>(welt.get());
        Maus(-1, -1);
    }
    void TearDown() override {
        befehle.reset();
        welt.reset();
        DatenOrdnerTest::TearDown();
    }

    // The pointer shown at (x, y) with this frame's event and movement.
    void Maus(int32_t x, int32_t y, int32_t ereignis = 0, int32_t dx = 0, int32_t dy = 0) {
        CQMausImSpiel* m = befehle->GibMaus();
        m->X = x;
        m->Y = y;
        m->Dx = dx;
        m->Dy = dy;
        m->EreignisCode = ereignis;
        m->Zeiger = true;
    }

    // The requests of the widgets' layer, in order.
    std::vector<const CQZnObjekt*> Auftraege() const {
        const auto& alle =
            welt->GibZeichnen()->FindeEbene(20)->FindeLayer(10001, false)->Objekte;
        return std::vector<const CQZnObjekt*>(alle.begin(), alle.end());
    }
    // Those of one kind; ArtText takes both text kinds.
    std::vector<const CQZnObjekt*> VonArt(int32_t art) const {
        std::vector<const CQZnObjekt*> auswahl;
        for (const CQZnObjekt* o : Auftraege()) {
            const bool text = o->Art == CQZnObjekt::ArtText || o->Art == CQZnObjekt::ArtPixelText;
            if (o->Art == art || (art == CQZnObjekt::ArtText && text)) auswahl.push_back(o);
        }
        return auswahl;
    }
    // The texts that show something, in order.
    std::vector<std::string> Texte() const {
        std::vector<std::string> texte;
        for (const CQZnObjekt* o : VonArt(CQZnObjekt::ArtText))
            if (o->Text->GetLength() > 0) texte.push_back(o->Text->GibText());
        return texte;
    }

    static inline const CQPunkt kGrenze{800.0, 600.0};
    std::unique_ptr<CQTamerixWelt> welt;
    std::unique_ptr<CQBefehle> befehle;
};
