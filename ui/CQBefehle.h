#pragma once
// The input layer: the in-game keyboard and mouse and the 224 command slots
// that keys, mouse and scripts raise. The world counts the slots back each
// frame, lets the layer gather input and calls FuehreAus, the one place
// where raised slots become actions.

#include <cstdint>

class CQAuswahl;
class CQMausImSpiel;
class CQTamerixAreaObj;
class CQTamerixWelt;
class CQTastaturImSpiel;

// One command slot.
struct CQBefehl {
    // 0 idle; positive raised (countdowns it still survives); negative
    // blocked (frames it stays blocked).
    int32_t Stand = 0;
    int32_t Anzahl = 0;  // raises that took effect
};

class CQBefehle {
public:
    static constexpr int32_t BefehlZahl = 224;
    // Slots below this number only count down; from it on a raised slot
    // counts as input of the frame.
    static constexpr int32_t ErsterEingabeBefehl = 14;

    // With a world: keyboard and mouse (on the render window of the world's
    // window wrapper, when there is one). Without: neither.
    explicit CQBefehle(CQTamerixWelt* welt);
    virtual ~CQBefehle();
    CQBefehle(const CQBefehle&) = delete;
    CQBefehle& operator=(const CQBefehle&) = delete;

    // Slot numbers outside 0 ... 223 are ignored (0 or false): scripts and
    // saves hand them in.
    // Raise: a state of 0 or more becomes 1; a blocked slot stays as it is.
    void SetzeBefehl(int32_t nr);
    // A script's raise: state 2, so it survives one countdown and acts in
    // the next frame's dispatch.
    void SetzeSkriptBefehl(int32_t nr);
    void LoescheBefehl(int32_t nr);
    int32_t BefehlZaehler(int32_t nr) const;
    // Takes one raise: true and state - 1 when the state is 1 or more.
    bool NimmBefehl(int32_t nr);
    // Every state back to 0; the counts stay.
    void LoescheAlleBefehle();

    // The frame countdown: every non-zero state one step toward 0. True when
    // a slot from ErsterEingabeBefehl on was not 0.
    bool ZaehleHerunter();

    // The frame's input pass, while the window has the focus: countdown,
    // mouse, its play-field position, keyboard, and the dispatch when any
    // of them found input. True when there was input.
    bool Durchgang();

    // Polls the keyboard and raises slots by the world's mode; true when a
    // key was down or went up.
    bool SammleEingaben();

    // Carries out the raised slots when a raise is new: takes the new flag,
    // counts the run, keeps the slot states it was given and acts by the
    // world's mode: the world, view and craft actions in play, the tool's
    // rules in the two tool modes, the menu keys in the menus.
    void FuehreAus();
    // What the dispatch runs in play: menus, pause, sound, saves, steps and
    // the displays of the current play field, then the view and, on the
    // level's own field, the craft.
    void WeltAktionen();
    // The bearing and guide-line tool and the gravity flight-path tool:
    // their switches, the picks by mouse click, then the view.
    void PeilWerkzeug();
    void FlugbahnWerkzeug();
    // The jump target tool: a left click arms the player's jump drive, a
    // right click disarms it; each runs one frame and ends the tool.
    void SprungZielWerkzeug();
    // The current field's registry when it has a selection tool, else null:
    // the tool's own key, P and Enter switch it off (schalte with 0), and
    // the game-end slot is refused with the message.
    CQTamerixAreaObj* WerkzeugTasten(int32_t taste, void (CQAuswahl::*schalte)(uint8_t), const char* meldung);

    // While the world is frozen it reads no other input: polled each frozen
    // frame so the freeze can be left. Ctrl+Backspace, read from the key
    // source directly.
    bool IstEinfrierTasteGedrueckt();

    // The view of the world's current play field; nothing without one. Each
    // clears the slots it acted on. Zoom steps and fixed views:
    void ZoomAktionen();
    // Field scaling, zoom on the mouse, centring on the player's craft and
    // panning:
    void SichtAktionen();
    // The player's craft, the marks and the observation tools; on the
    // level's own play field only. An edition may carry them out itself.
    void MobilAktionen();

    CQTastaturImSpiel* GibTastatur() const { return Tastatur; }
    CQMausImSpiel* GibMaus() const { return Maus; }
    // Input seen in this frame (kept for the status overlay).
    bool GibAktivitaet() const { return Aktiv; }
    void SetzAktivitaet(bool aktiv) { Aktiv = aktiv; }
    bool IstNeu() const { return Neu; }
    // The mouse exists and shows its pointer.
    bool IstMausZeigerSichtbar() const;
    CQTamerixWelt* GibWelt() const { return Welt; }

    CQBefehl Befehle[BefehlZahl];
    // Runs of FuehreAus that acted, and the slot states of the last one.
    int32_t Ausfuehrungen = 0;
    int32_t AusgefuehrteStaende[BefehlZahl] = {};
    bool Neu = false;                        // a raise took effect since the last dispatch
    bool Pausiert = false;                   // paused without pending steps when the dispatch began
    bool Aktiv = false;                      // input seen in this frame
    bool LoseBehalten = false;               // releases kept from a closing dialog's step for the next pass
    CQTamerixWelt* Welt = nullptr;           // not owned
    CQTastaturImSpiel* Tastatur = nullptr;   // owned
    CQMausImSpiel* Maus = nullptr;           // owned
};
