#pragma once
// A world on a headless 1000 x 750 window in kept mode, with an area of
// 10000 x 10000 at zoom 1, relativity off, a sound log and the running
// game: the drawing requests of a frame stay in their planes. Craft and
// bodies are made at rest and owned by the registry; frames run as the
// area runs them, step then draw.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQPkListe.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/KrachLog.h"
#include "tests/craft/MblTyp.h"
#include "ui/CQInfo.h"

// A craft whose counters and requests the tests set directly.
class OffenMbl : public CQAreaMbl {
public:
    using CQAreaMbl::CQAreaMbl;
    using CQAreaMbl::bImplosion;
    using CQAreaMbl::lAlter;
    using CQAreaMbl::lZeit1;
    using CQAreaMbl::lZeit2;
};

// One drawing request as the scene manager keeps it.
struct Zeichnung {
    int32_t art;
    int32_t farbe;
    int32_t radius;
};

class WerftFeld : public FeldWeltTest {
protected:
    static constexpr double kMitte = 5000.0;
    static constexpr double kPortAbstand = 100.0;  // ports on the shipyard's axis, field units
    static constexpr double kPortRadius = 10.0;

    void SetUp() override {
        FeldWeltTest::SetUp();
        ASSERT_TRUE(BaueWelt(1000, 750, 1.0, CQPunkt(10000.0, 10000.0)));
        OhneRelativitaet(*area);
        reg = area->HolAreaObj();
        ASSERT_NE(reg, nullptr);
        ASSERT_NE(welt->HolInfo(), nullptr);
        if (welt->HolZufall()) welt->HolZufall()->Saeen(4711);
        welt->bPause = false;
        krach = SetzeKrachLog(welt.get());
        zeilenVorher = welt->HolInfo()->GibAnzahl();
        for (auto [name, typus] : {std::pair<const char*, int32_t>{"SCHIFF", 1001},
                                   std::pair<const char*, int32_t>{"WERFT", CQMobGeo::TypWerft}}) {
            TrageTypEin(*area, name, typus);
        }
    }

    // A craft of the type at rest at the point.
    OffenMbl* Mbl(const char* typ, double x, double y, double radius = 10.0, double masse = 100.0) {
        auto* m = new OffenMbl(area.get(), 1, CQString(typ));
        m->SetzeRadius(radius);
        m->SetzeAnzeigeRadius(radius);
        m->SetzeMassen(masse, masse);
        m->SetzeDrehDxDirekt(0.0);
        m->SetzeWinkelDirekt(0.0);
        m->SetzeBewegt(true);
        m->SetzePositionUndBild(CQPunkt(x, y));
        return m;
    }
    // A shipyard at the centre, its two ports kPortAbstand to either side on
    // the x axis (port A left, port B right), each of radius kPortRadius.
    OffenMbl* Werft() {
        OffenMbl* s = Mbl("WERFT", kMitte, kMitte, 40.0, 1.0e6);
        auto* ports = new CQPkListe();
        for (double x : {-kPortAbstand, kPortAbstand}) {
            CQPunkt p(x, 0.0);
            p.SetzeRadius(kPortRadius);
            ports->AddKopieEnde(p);
        }
        s->AddPkListe(ports);
        return s;
    }
    CQAreaGrv* Asteroid(double x, double y, double masse = 100.0, double radius = 20.0) {
        auto* g = new CQAreaGrv(area.get(), CQString("ASTEROID.FELS"), radius, 1.0);
        g->SetzeTypus(CQMobGeo::TypAsteroid);
        g->SetzeRadius(radius);
        g->SetzeAnzeigeRadius(radius);
        g->SetzeMassen(masse, masse);
        g->SetzeDrehDxDirekt(0.0);
        g->SetzePositionUndBild(CQPunkt(x, y));
        return g;
    }
    // The craft gets a power plant with the charge and a weapon bay of the
    // name.
    static void Ruesten(CQAreaMbl* m, double ladung, const char* bucht) {
        auto* werk = new CQAreaMblKraftWerk();
        werk->SetzeLadung(ladung);
        m->SetzeKraftWerk(werk);
        auto* waffen = new CQAreaMblWaffen(m);
        waffen->SetzeName(CQString(bucht));
        m->SetzeWaffen(waffen);
    }

    // One frame as the area runs it: the pre-step's coupling requests, the
    // pair walk, the step of every craft, then the drawing of every craft.
    void Frame(bool pausiert = false) {
        const bool pause = pausiert;
        reg->FuehreKoppelAuftraegeAus();
        reg->Kollisionen();
        for (CQAreaMbl* m : reg->GibMblListe())
            if (!m->IstExodus()) m->Schritt(pause);
        welt->GibZeichnen()->RuckSetzen();
        for (CQAreaMbl* m : reg->GibMblListe())
            if (!m->IstExodus()) m->Zeichne(pause);
    }

    // The requests of the plane tagged with the object's id.
    std::vector<Zeichnung> Zeichnungen(int32_t ebene, const CQMobGeo* objekt) const {
        std::vector<Zeichnung> alle;
        for (const CQZnEbene* e : welt->GibZeichnen()->GibEbenen()) {
            if (e->Nr != ebene) continue;
            for (const CQZnLayer* layer : e->Layers)
                for (const CQZnObjekt* o : layer->Objekte)
                    if (o->Kennung == static_cast<int32_t>(objekt->GibId()))
                        alle.push_back(Zeichnung{o->Art, o->Farbe, o->Radius});
        }
        return alle;
    }
    // The colour of the first circle of the radius, -1 when there is none.
    int32_t KreisFarbe(int32_t ebene, const CQMobGeo* objekt, int32_t radius) const {
        for (const Zeichnung& z : Zeichnungen(ebene, objekt))
            if (z.art == CQZnObjekt::ArtKreis && z.radius == radius) return z.farbe;
        return -1;
    }
    // The lines logged since set-up, oldest first.
    std::vector<std::string> Meldungen() const {
        std::vector<std::string> texte;
        const CQInfo* info = welt->HolInfo();
        for (int32_t i = info->GibAnzahl() - zeilenVorher - 1; i >= 0; --i)
            texte.push_back(info->GibZeile(i)->GibText());
        return texte;
    }

    CQTamerixAreaObj* reg = nullptr;
    KrachLog* krach = nullptr;
    int32_t zeilenVorher = 0;
};
