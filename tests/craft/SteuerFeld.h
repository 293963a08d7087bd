#pragma once
// The coupling test world with a seeded random ring and a sound log, for the
// steering, turning and fire-control tests: craft of the registry, with a
// power plant, an engine and a weapon bay as a test needs them.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/CQPunkt.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblAkku.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTank.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "physics/CQNaheObjekte.h"
#include "tests/common/KoppelFeld.h"
#include "tests/common/KrachLog.h"
#include "tests/craft/ZellFolge.h"

class SteuerFeld : public KoppelFeld {
protected:
    void SetUp() override {
        KoppelFeld::SetUp();
        if (!welt->pZufall) welt->pZufall = new CQZufall;
        welt->pZufall->SetzAnzahlWerte(997);
        welt->pZufall->Saeen(4711);
        welt->bPause = false;
        krach = SetzeKrachLog(welt.get());
    }

    // A fusion plant for the craft with two battery cells, its charge at the
    // share of its capacity.
    static CQAreaMblKraftWerk* KraftWerk(CQAreaMbl* m, double ladungsAnteil) {
        auto* werk = new CQAreaMblKraftWerk(m, CQAreaMblAkku::Fusion, 6.0, 1.0, 2.0, 50.0, false, 100.0,
                                            ZellFolge({8.0, 8.0}), CQString("KW"), nullptr, 5.0, 7.5, 10.0,
                                            ZellFolge({5.0, 5.0}), CQString("AKKU"), nullptr, 100.0);
        m->SetzeKraftWerk(werk);
        werk->SetzeLadung(ladungsAnteil * werk->GibAkkuKapazitaet());
        return werk;
    }
    // An engine of type 1 with two units at the stern, laid out against the
    // craft's plant, its tank full.
    static CQAreaMblTreibWerk* TreibWerk(CQAreaMbl* m) {
        auto* werk = new CQAreaMblTreibWerk(m, CQAreaMblTreibWerk::kTypNormal, 1.0, 1.0, 2.0,
                                            ZellFolge({3.0, 3.0}), CQString("TW"), nullptr, 2.0, 50.0,
                                            ZellFolge({6.0, 6.0}), CQString("TANK"), nullptr, false, false, 100.0);
        m->SetzeTreibWerk(werk);
        return werk;
    }
    // A craft with a full plant and an engine.
    ProbeMbl* MitTreibWerk(CQAreaMblTreibWerk*& werk) {
        ProbeMbl* m = Craft(500.0, 500.0);
        KraftWerk(m, 1.0);
        werk = TreibWerk(m);
        return m;
    }
    // A weapon bay of the range with one unit.
    static CQAreaMblWaffen* Waffen(CQAreaMbl* m, double reichweite) {
        CQAreaMblWaffen* waffen = m->ErzeugeWaffen();
        waffen->AddWaffe(0.0, 1, 1, CQPunkt(), 0.0, 10.0, 2.0, 1.0);
        waffen->SetzeReichweite(reichweite);
        return waffen;
    }
    // Records the craft in the nearby list of m as a craft entry with its
    // bearing and distance.
    static void Melde(CQAreaMbl* m, const CQMobile* o) {
        CQNaheObjekte* nahe = m->ErzeugeNaheObjekte();
        const CQPunkt& p = m->GibPosition();
        nahe->Eintragen(CQMobGeo::ArtMbl, o->GibId(), p.Winkel(o->GibPosition()),
                        p.Abstand(o->GibPosition()), false);
    }
    std::size_t Teilchen() const { return reg->GibKugListe().size(); }

    KrachLog* krach = nullptr;
};
