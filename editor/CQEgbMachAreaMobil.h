#pragma once
// The creation panel "Mach ein AreaMobil-Objekt": a craft of the picture's
// type and the chosen party, with its start speed and orbit, placed with
// the mouse and the keys, optionally as the player's own craft.

#include <cstdint>

#include "editor/CQEgbMach.h"

class CQEgbMachAreaMobil : public CQEgbMachMitFeldern<CQEgbMachAreaMobil> {
public:
    static constexpr int32_t Parteien = 5;

    CQEgbMachAreaMobil();
    explicit CQEgbMachAreaMobil(CQTamerixArea* area);

    // The head, the texts, the switches and the picture index.
    template <class S, class F>
    static void Felder(S& s, F&& f);

    void Initialisiere() override;
    bool Schritt(const CQPunkt& grenze, bool& aufPanel, bool& panelGezogen) override;

    // The catalogue decides a typed type.
    void RegelTyp();
    void SetzTyp(const CQString& typ) { Typ = typ; }
    // The party of the new craft: the highest set flag, 1 when none is.
    int32_t GibPartei() const;
    // Only this party set; the picture is placed again in its tint.
    void WaehlePartei(int32_t partei);
    bool IstParteiGesetzt(int32_t partei) const { return Rasse[partei]; }
    // The picture's tint: the party's colour, 253 without a party.
    uint8_t GibTonFarbe() const;
    bool IstAreaMobilSchalter() const { return AreaMobilSchalter; }
    void SetzAreaMobilSchalter(bool an) { AreaMobilSchalter = an; }

    static const char* const BildListe[];
    static constexpr int32_t BildListenZahl = 10;

protected:
    void Erzeuge() override;

private:
    bool AreaMobilSchalter = false;
    bool Rasse[Parteien] = {};
};

extern template class CQEgbMachMitFeldern<CQEgbMachAreaMobil>;
