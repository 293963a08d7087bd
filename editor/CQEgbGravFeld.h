#pragma once
// The gravity-field panel "GravFeld": four switches and three sliders for
// the area's gravity-field display, written back whenever one changes.

#include <cstdint>

#include "base/CQPunkt.h"
#include "editor/CQEgbPanel.h"

class CQGravFeld;

class CQEgbGravFeld : public CQEgbPanel {
public:
    CQEgbGravFeld();
    // Takes the display (made and sampled on first use), switches it on,
    // samples and draws it.
    explicit CQEgbGravFeld(CQTamerixArea* area);

    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;
    template <class S, class F>
    static void Felder(S& s, F&& f);

    // The display's seven settings into the panel.
    void Uebernimm(const CQGravFeld& feld);
    // One frame; the result is Offen.
    bool Zeige(const CQPunkt& grenze, bool& aufPanel, bool& panelGezogen);

    int32_t GibTakt() const { return Takt; }
    int32_t GibXTeilung() const { return XTeilung; }
    int32_t GibYTeilung() const { return YTeilung; }
    bool GibKraftRichtung() const { return KraftRichtung; }
    bool GibHoehenLinien() const { return HoehenLinien; }
    bool GibImpuls() const { return Impuls; }
    bool GibQuadrat() const { return Quadrat; }

private:
    struct Einstellungen {
        int32_t Takt, XTeilung, YTeilung;
        bool KraftRichtung, HoehenLinien, Impuls, Quadrat;
        bool operator==(const Einstellungen& o) const {
            return Takt == o.Takt && XTeilung == o.XTeilung && YTeilung == o.YTeilung &&
                   KraftRichtung == o.KraftRichtung && HoehenLinien == o.HoehenLinien &&
                   Impuls == o.Impuls && Quadrat == o.Quadrat;
        }
    };
    Einstellungen Jetzt() const {
        return {Takt, XTeilung, YTeilung, KraftRichtung, HoehenLinien, Impuls, Quadrat};
    }
    void SchreibeInFeld(CQGravFeld& feld) const;

    int32_t Takt = 0;
    int32_t XTeilung = 0;
    int32_t YTeilung = 0;
    bool SchieberXAktiv = false;
    bool SchieberYAktiv = false;
    bool SchieberTaktAktiv = false;
    bool KraftRichtung = false;
    bool HoehenLinien = false;
    bool Impuls = false;
    bool Quadrat = true;
};
