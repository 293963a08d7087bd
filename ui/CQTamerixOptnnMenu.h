#pragma once
// The options menu window. The world opens and closes it (modes 5 and 6)
// and steps it once per frame while it is open and the game stands still.
// Its window and buttons come with the user interface; the object keeps its
// switches.

#include <cstdint>

class CQTamerixWelt;

class CQTamerixOptnnMenu {
public:
    explicit CQTamerixOptnnMenu(CQTamerixWelt* welt = nullptr);
    virtual ~CQTamerixOptnnMenu();
    CQTamerixOptnnMenu(const CQTamerixOptnnMenu&) = delete;
    CQTamerixOptnnMenu& operator=(const CQTamerixOptnnMenu&) = delete;

    // No world, every switch and value 0.
    void Init();
    // One frame of the open menu. Nothing yet.
    void Schritt();
    // Closing: open, remembered pause, mouse over and selection off, entry
    // value 0.
    void LoescheSchalter();

    void SetzWelt(CQTamerixWelt* welt) { Welt = welt; }
    CQTamerixWelt* GibWelt() const { return Welt; }
    bool IstOffen() const { return Offen; }
    void SetzOffen(bool offen) { Offen = offen; }
    bool IstMausUeber() const { return MausUeber; }
    void SetzMausUeber(bool ueber) { MausUeber = ueber; }
    bool GibPauseMerk() const { return PauseMerk; }
    void SetzPauseMerk(bool pause) { PauseMerk = pause; }
    int32_t GibAuswahl() const { return Auswahl; }
    void SetzAuswahl(int32_t auswahl) { Auswahl = auswahl; }
    int32_t GibEingabeWert() const { return EingabeWert; }
    void SetzEingabeWert(int32_t wert) { EingabeWert = wert; }

    CQTamerixWelt* Welt = nullptr;  // not owned
    int32_t Auswahl = 0;
    int32_t EingabeWert = 0;
    bool PauseMerk = false;
    bool Offen = false;
    bool MausUeber = false;
};
