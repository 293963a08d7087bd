#pragma once
// Stands in for the load/save screen of the main menu (the list of saved
// games with a name field): it keeps its state and shows nothing.

#include <cstdint>

#include "base/CQString.h"

class CQTamerixHauptMenu;

class CQDatVerw {
public:
    explicit CQDatVerw(CQTamerixHauptMenu* besitzer = nullptr);
    virtual ~CQDatVerw();
    CQDatVerw(const CQDatVerw&) = delete;
    CQDatVerw& operator=(const CQDatVerw&) = delete;

    // State and lists cleared, the initial title.
    void Ruecksetzen();
    // Fills the list of saved games anew; it finds none, the count stays 0.
    void Aktualisiere();

    int32_t GibSpielZahl() const { return SpielZahl; }
    const CQString& GibTitel() const { return Titel; }
    const CQString& GibNamensText() const { return NamensText; }
    CQTamerixHauptMenu* GibBesitzer() const { return Besitzer; }
    // The name field takes the typed keys.
    bool IstNameAktiv() const { return NameAktiv; }
    void SetzNameAktiv(bool aktiv) { NameAktiv = aktiv; }

private:
    CQTamerixHauptMenu* Besitzer = nullptr;  // not owned
    CQString Titel;
    CQString GewaehlterName;
    CQString NamensText;
    int32_t SpielZahl = 0;
    int32_t LevelZahl = 0;
    int32_t ScrollPos = 0;
    bool ZeileGewaehlt = false;
    bool MausUeberName = false;
    bool NameAktiv = false;
    bool SpeichernKnopf = false;
};
