#pragma once
// The start menu window. The world opens and closes it (mode 2) and steps
// it once per frame while it is open and the game stands still. Its window
// and entries come with the user interface; the object keeps its switches.

class CQTamerixWelt;

class CQTamerixStartMenu {
public:
    explicit CQTamerixStartMenu(CQTamerixWelt* welt = nullptr);
    virtual ~CQTamerixStartMenu();
    CQTamerixStartMenu(const CQTamerixStartMenu&) = delete;
    CQTamerixStartMenu& operator=(const CQTamerixStartMenu&) = delete;

    // No world, every switch off.
    void Init();
    // One frame of the open menu. Nothing yet.
    void Schritt();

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
    bool MausUeber = false;
    bool PauseMerk = false;
    bool Offen = false;
};
