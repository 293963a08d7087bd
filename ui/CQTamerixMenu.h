#pragma once
// What the three menu windows share: the world link, the open and
// mouse-over switches and the pause remembered while the menu is open. The
// world opens and closes a menu and steps it once per frame while it is open
// and the game stands still.

class CQTamerixWelt;

class CQTamerixMenu {
public:
    explicit CQTamerixMenu(CQTamerixWelt* welt = nullptr) : Welt(welt) {}
    virtual ~CQTamerixMenu() { Welt = nullptr; }
    CQTamerixMenu(const CQTamerixMenu&) = delete;
    CQTamerixMenu& operator=(const CQTamerixMenu&) = delete;

    void SetzWelt(CQTamerixWelt* welt) { Welt = welt; }
    CQTamerixWelt* GibWelt() const { return Welt; }
    bool IstOffen() const { return Offen; }
    void SetzOffen(bool offen) { Offen = offen; }
    // The mouse was over the window in the last step.
    bool IstMausUeber() const { return MausUeber; }
    void SetzMausUeber(bool ueber) { MausUeber = ueber; }
    // Paused without pending steps when it opened; restored on closing.
    bool GibPauseMerk() const { return PauseMerk; }
    void SetzPauseMerk(bool pause) { PauseMerk = pause; }

    CQTamerixWelt* Welt = nullptr;  // not owned
    bool Offen = false;
    bool MausUeber = false;
    bool PauseMerk = false;

protected:
    // Open, mouse over and remembered pause off.
    void LoescheMenuSchalter() {
        Offen = false;
        MausUeber = false;
        PauseMerk = false;
    }
};
