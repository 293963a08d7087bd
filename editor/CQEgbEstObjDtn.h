#pragma once
// The play-field settings panel "Spiel-Feld": the area's switches, its
// restitution coefficients, its edge mode and a one-shot doubling of the
// field, edited as copies and written all at once by OK.

#include <cstdint>

#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "editor/CQEgbPanel.h"

class CQEgbEstObjDtn : public CQEgbPanel {
public:
    static constexpr int32_t Schalter = 6;  // switch rows 1 to 6
    static constexpr int32_t Zahlen = 5;    // number rows 7 to 11
    // Activity flags: six switches, five fields, the doubling switch.
    static constexpr int32_t Aktivitaeten = Schalter + Zahlen + 1;

    CQEgbEstObjDtn();
    explicit CQEgbEstObjDtn(CQTamerixArea* area);

    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;
    template <class S, class F>
    static void Felder(S& s, F&& f);

    // The owner's settings into the copies; the doubling switch off.
    void HolEinstellungen();
    // One frame; the result is Offen.
    bool Zeige(const CQPunkt& grenze, bool& aufPanel, bool& panelGezogen);

    // The edited copies, by row: switches 1 to 6 (SRT, radar, landing,
    // peace, neutral party, gravitation) and texts 7 to 11.
    bool GibSchalter(int32_t zeile) const { return *SchalterVon(zeile); }
    const CQString& GibText(int32_t zeile) const { return *TextVon(zeile); }
    bool GibVerdoppelung() const { return Verdoppelung; }
    const CQString& GibNameUnterMaus() const { return NameUnterMaus; }

private:
    bool* SchalterVon(int32_t zeile);
    const bool* SchalterVon(int32_t zeile) const;
    CQString* TextVon(int32_t zeile);
    const CQString* TextVon(int32_t zeile) const;
    // The typed text kept within its row's range.
    void Begrenze(int32_t zeile, CQString& text) const;
    void SchreibeAlles();

    CQPunkt ZweitPunkt;
    CQString NameUnterMaus;
    CQString StosszahlAsteroid;
    CQString StosszahlPlanet;
    CQString StosszahlGravitator;
    CQString StosszahlAreaMobil;
    CQString RandArt;
    bool OkAktiv = false;
    bool SRT = false;
    bool Radar = false;
    bool LandungErlaubt = true;
    bool Frieden = false;
    bool Neutrale = false;
    bool Gravitation = false;
    bool Verdoppelung = false;
    bool Aktivitaet[Aktivitaeten] = {};
    CQString Zeile;  // the text of a row being drawn
};
