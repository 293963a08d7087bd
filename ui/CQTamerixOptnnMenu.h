#pragma once
// Stands in for the options menu window (modes 5 and 6): it shows nothing
// and keeps its switches.

#include <cstdint>

#include "ui/CQTamerixMenu.h"

class CQTamerixOptnnMenu : public CQTamerixMenu {
public:
    explicit CQTamerixOptnnMenu(CQTamerixWelt* welt = nullptr) : CQTamerixMenu(welt) {}

    // No world, every switch and value 0.
    void Init();
    // One frame of the open menu; does nothing.
    void Schritt();
    // Closing: open, remembered pause, mouse over and selection off, entry
    // value 0.
    void LoescheSchalter();

    int32_t GibAuswahl() const { return Auswahl; }
    void SetzAuswahl(int32_t auswahl) { Auswahl = auswahl; }
    int32_t GibEingabeWert() const { return EingabeWert; }
    void SetzEingabeWert(int32_t wert) { EingabeWert = wert; }

    int32_t Auswahl = 0;
    int32_t EingabeWert = 0;
};
