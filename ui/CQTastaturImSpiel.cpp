/*
 * Turns the keyboard state of one frame into raised and cleared slots of the command table, in
 * play and while a dialog waits. For play, a short-lived table object samples pause, digit and
 * modifier state once, then runs stages A to G as far as the level allows, each reading keys and
 * raising slots. Reading a release consumes it, so the first reader of a key in the frame gets it.
 * Stages share the same slots, and a later clear undoes an earlier raise, so the order of stages
 * and of the rows within them matters.
 */
#include "ui/CQTastaturImSpiel.h"

#include <SFML/Window/Keyboard.hpp>

#include "area/CQTamerixArea.h"
#include "game/CQTamerixWelt.h"
#include "ui/CQBefehle.h"
#include "ui/CQEingabeFormen.h"
#include "ui/CQMausImSpiel.h"

namespace {

using K = sf::Keyboard;

// No slot for this modifier.
constexpr int32_t kKein = -1;

// The play table of one frame: the key rows read the keyboard's state and
// raise slots of the table.
class Tabelle {
public:
    // Pause, running state, digit and modifier state are taken once here, so a slot raised by one
    // row does not change how the next rows branch.
    Tabelle(CQTastaturImSpiel& tastatur, CQBefehle& befehle, CQTamerixWelt& welt,
            bool pfeileSchwenken)
        : T(tastatur), B(befehle), W(welt), PfeileSchwenken(pfeileSchwenken) {
        Pausiert = welt.IstPauseOhneSchritte();
        Laeuft = welt.bSpielGestartet;
        // Counts down from 9 and stops at the first hit, so the highest digit wins: with 3 and 7
        // held, Ziffer is 7.
        for (int32_t i = 9; i >= 0 && Ziffer < 0; --i) {
            const CQTaste& taste = T.Tasten[K::Num0 + i];
            if (taste.Gehalten > 0 || taste.Losgelassen == 1) Ziffer = i;
        }
        // Index into the five-entry function-key tables: 0 none, 1 Shift, 2 Ctrl, 3 Alt, 4 Ctrl
        // with Alt. Shift beats a single Ctrl or Alt here, unlike in Spalte: Shift+Alt gives 1,
        // where Spalte takes the Alt column.
        if (T.Alt && T.Strg)
            M = 4;
        else if (T.Umschalt)
            M = 1;
        else if (T.Strg)
            M = 2;
        else if (T.Alt)
            M = 3;
    }

    bool Ergebnis() const { return Gehoben; }

    void Hebe(int32_t nr) {
        // Rows pass kKein for a modifier without a command; it must not reach the command table or
        // count as a raised slot.
        if (nr == kKein) return;
        B.SetzeBefehl(nr);
        Gehoben = true;
    }
    // Clears the range with both ends included. Gehoben stays set, so the result stays true even
    // if the slot raised before is cleared again.
    void Loesche(int32_t von, int32_t bis) {
        for (int32_t nr = von; nr <= bis; ++nr) B.LoescheBefehl(nr);
    }
    // The first held modifier decides, in the order Alt, Ctrl, Shift.
    int32_t Spalte(int32_t alt, int32_t strg, int32_t umschalt, int32_t ohne) const {
        if (T.Alt) return alt;
        if (T.Strg) return strg;
        if (T.Umschalt) return umschalt;
        return ohne;
    }
    int32_t NachM(const int32_t (&slots)[5]) const { return slots[M]; }

    bool Los(K::Key taste) { return T.NimmLosgelassen(taste); }
    bool GehaltenOderLos(K::Key taste) { return T.NimmGehaltenOderLos(taste); }
    // Any key of the group held or released; every release is consumed.
    bool GehaltenOderLos(K::Key a, K::Key b, K::Key c) {
        // All three are read before the result is formed; a direct || would stop at the first hit
        // and leave the other releases unconsumed for a later frame.
        const bool erste = GehaltenOderLos(a);
        const bool zweite = GehaltenOderLos(b);
        const bool dritte = GehaltenOderLos(c);
        return erste || zweite || dritte;
    }
    // The release is consumed even when the chosen column is kKein, so it cannot fire in a later
    // frame once the modifier is up.
    void LosSpalte(K::Key taste, int32_t alt, int32_t strg, int32_t umschalt, int32_t ohne) {
        if (Los(taste)) Hebe(Spalte(alt, strg, umschalt, ohne));
    }

    bool StufeA();
    void StufeB();
    void StufeC();
    void StufeD();
    void StufeE();
    void StufeF();
    void StufeG();

    CQTastaturImSpiel& T;
    CQBefehle& B;
    CQTamerixWelt& W;
    bool PfeileSchwenken = false;
    bool Pausiert = false;
    bool Laeuft = false;
    int32_t Ziffer = -1;  // highest top-row digit held or released; -1 none
    int32_t M = 0;        // modifier state of the function-key rows
    bool Gehoben = false;
};

// True when the table ends here (I with a digit).
bool Tabelle::StufeA() {
    if (T.Tasten[K::I].Losgelassen == 1 && T.Ziffer) {
        Los(K::I);
        Hebe(24 + (Ziffer > 0 ? Ziffer : 0));
        return true;
    }
    const bool p = Los(K::P);
    if (p) Hebe(Spalte(36, 37, 38, 34));
    // Escape pauses here and resumes two rows below. Both test the Pausiert sampled at the start,
    // so one release cannot do both in a frame.
    if (!Pausiert && !p && Los(K::Escape)) Hebe(Spalte(36, 37, 38, 34));
    LosSpalte(K::F12, 21, kKein, kKein, 20);
    if (Pausiert && GehaltenOderLos(K::Escape)) Hebe(Spalte(kKein, kKein, kKein, 35));
    if (Los(K::Tab)) {
        int32_t ohne = kKein;
        if (Laeuft && W.GibLevelNummer() >= 1) ohne = Pausiert ? 39 : 34;
        Hebe(Spalte(kKein, kKein, 40, ohne));
    }
    struct Dreh {
        K::Key taste;
        int32_t slot;
        int32_t loeschVon;
    };
    // Each key clears the three slots of the other direction, from loeschVon to loeschVon + 2. The
    // second group comes later and so wins: with A and D held, A raises 51, then D raises 48 and
    // clears 50 to 52.
    static const Dreh kDrehen[] = {{K::A, 51, 47}, {K::Q, 50, 47}, {K::Y, 52, 47},
                                   {K::D, 48, 50}, {K::E, 47, 50}, {K::C, 49, 50}};
    for (const Dreh& d : kDrehen) {
        if (!GehaltenOderLos(d.taste)) continue;
        Hebe(d.slot);
        Loesche(d.loeschVon, d.loeschVon + 2);
    }
    if (GehaltenOderLos(K::W)) {
        // A digit picks a slot of its own, 1 to 9 giving 58 to 66 and 0 giving 67. Without a
        // modifier 55 is raised as well; with a modifier and no digit, W raises nothing.
        if (Ziffer >= 0) {
            Loesche(56, 56);
            Hebe(Ziffer == 0 ? 67 : 57 + Ziffer);
        }
        if (!T.Alt && !T.Strg && !T.Umschalt) {
            Hebe(55);
            Loesche(56, 56);
        }
    }
    if (GehaltenOderLos(K::S)) Hebe(Spalte(kKein, kKein, kKein, 56));
    LosSpalte(K::X, 53, 54, 54, 57);
    if (Los(K::Slash)) {
        const int32_t slot = Spalte(70, 69, 71, 68);
        // Slots 69 and 70 exclude each other, so raising one clears the other.
        if (slot == 70) Loesche(69, 69);
        if (slot == 69) Loesche(70, 70);
        Hebe(slot);
    }
    LosSpalte(K::F, 75, 73, 74, 72);
    LosSpalte(K::Backspace, 45, Laeuft ? kKein : 46, kKein, 44);
    LosSpalte(K::Insert, 43, 42, kKein, 41);
    LosSpalte(K::R, 76, kKein, 77, kKein);
    // Turn and thrust as A, D, S and W; or pan, each clearing the opposite
    // way first, so that of two opposite keys the later one acts.
    struct Pfeil {
        K::Key taste;
        int32_t flug;
        int32_t schwenk;
        int32_t gegenteil;
    };
    static const Pfeil kPfeile[] = {
        {K::Left, 51, 82, 83}, {K::Right, 48, 83, 82}, {K::Down, 56, 84, 85}, {K::Up, 55, 85, 84}};
    for (const Pfeil& p : kPfeile) {
        if (!GehaltenOderLos(p.taste)) continue;
        // Only panning clears the opposite slot; in flight mode the arrows raise the same slots as
        // A, D, S and W and clear none.
        if (PfeileSchwenken) {
            Loesche(p.gegenteil, p.gegenteil);
            Hebe(p.schwenk);
        } else {
            Hebe(p.flug);
        }
    }
    return false;
}

void Tabelle::StufeB() {
    // Keypad rows and columns pan the view; each clears the opposite way.
    struct Schwenk {
        K::Key a, b, c;
        int32_t slot;
        int32_t gegenteil;
    };
    // Corner keys stand in two groups, so a held one pans diagonally: Numpad7 raises 82 through
    // its column and 85 through its row.
    static const Schwenk kSchwenken[] = {
        {K::Numpad7, K::Numpad4, K::Numpad1, 82, 83}, {K::Numpad9, K::Numpad6, K::Numpad3, 83, 82},
        {K::Numpad1, K::Numpad2, K::Numpad3, 84, 85}, {K::Numpad7, K::Numpad8, K::Numpad9, 85, 84}};
    for (const Schwenk& s : kSchwenken) {
        if (!GehaltenOderLos(s.a, s.b, s.c)) continue;
        Hebe(s.slot);
        Loesche(s.gegenteil, s.gegenteil);
    }
    const CQMausImSpiel* maus = B.GibMaus();
    // With the mouse over a window, plus and minus take the slot of their Ctrl column whatever
    // modifier is held. Without a mouse object the modifiers decide.
    const bool ueberFenster = maus && maus->UeberFenster;
    if (GehaltenOderLos(K::Add)) {
        // Plus clears the slots of minus, and minus those of plus. Minus is read second, so it
        // wins when both are held.
        Loesche(86, 89);
        Hebe(ueberFenster ? 91 : Spalte(93, 91, 92, 90));
    }
    if (GehaltenOderLos(K::Subtract)) {
        Loesche(90, 93);
        Hebe(ueberFenster ? 87 : Spalte(89, 87, 88, 86));
    }
    LosSpalte(K::Multiply, 96, 95, kKein, 94);
    LosSpalte(K::Divide, kKein, kKein, 98, 97);
    if (Los(K::Numpad0)) {
        // Runs after the arrow and keypad rows, so it also cancels a pan raised earlier in this
        // frame.
        Loesche(82, 85);
        Hebe(Spalte(kKein, 100, kKein, 99));
    }
    LosSpalte(K::Enter, 103, 102, 104, 101);
    LosSpalte(K::PageUp, kKein, kKein, kKein, 107);
    LosSpalte(K::PageDown, 106, kKein, kKein, 105);
}

void Tabelle::StufeC() {
    if (Los(K::T)) {
        // The cast gives null for a playing field of another type; the release of T is then
        // consumed without effect.
        const CQTamerixArea* area = dynamic_cast<const CQTamerixArea*>(W.HolSpielFeld());
        if (area && area->GibTraktorModus() > 0) Hebe(Spalte(kKein, kKein, kKein, 158));
    }
    if (GehaltenOderLos(K::Space)) Hebe(Spalte(kKein, kKein, kKein, 108));
    if (GehaltenOderLos(K::V)) Hebe(Spalte(kKein, kKein, kKein, 109));
    if (GehaltenOderLos(K::B)) Hebe(Spalte(kKein, kKein, kKein, 111));
    if (GehaltenOderLos(K::N)) Hebe(Spalte(kKein, kKein, kKein, 110));
    if (GehaltenOderLos(K::L)) {
        // L and the quote key clear each other's slot under any modifier; the quote key is read
        // later and wins.
        Hebe(113);
        Loesche(115, 115);
    }
    if (GehaltenOderLos(K::Tilde)) Hebe(114);
    if (GehaltenOderLos(K::Quote)) {
        Hebe(115);
        Loesche(113, 113);
    }
}

void Tabelle::StufeD() {
    if (Los(K::Numpad5)) {
        Hebe(Spalte(Laeuft ? kKein : 118, 117, kKein, 116));
        Loesche(82, 85);
    }
    LosSpalte(K::Home, 122, 120, 121, 119);
    // Indexed by M, not by the columns of Spalte: Shift+F5 raises 170, Ctrl+Alt+F5 raises 182.
    static const int32_t kF5[5] = {166, 170, 174, 181, 182};
    static const int32_t kF6[5] = {167, 171, 175, 178, 183};
    static const int32_t kF7[5] = {168, 172, 176, 179, 184};
    static const int32_t kF8[5] = {169, 173, 177, 180, 185};
    if (Los(K::F5)) Hebe(NachM(kF5));
    if (Los(K::F6)) Hebe(NachM(kF6));
    if (Los(K::F7)) Hebe(NachM(kF7));
    if (Los(K::F8)) Hebe(NachM(kF8));
    LosSpalte(K::End, kKein, kKein, kKein, 123);
    if (W.IstStufeErreicht(1)) LosSpalte(K::I, 126, 125, 127, 124);
    LosSpalte(K::Hyphen, 133, kKein, 131, 130);
    LosSpalte(K::Comma, kKein, 135, kKein, 134);
    LosSpalte(K::Period, kKein, kKein, kKein, 136);
    LosSpalte(K::RBracket, kKein, kKein, kKein, 149);
    LosSpalte(K::LBracket, 153, 152, 151, 150);
    LosSpalte(K::U, kKein, kKein, kKein, 154);
    LosSpalte(K::G, 157, 157, 156, 155);
    LosSpalte(K::J, kKein, kKein, 187, 186);
}

void Tabelle::StufeE() {
    LosSpalte(K::M, 161, 160, 160, 159);
    LosSpalte(K::Backslash, 142, 141, 144, 143);
    LosSpalte(K::Semicolon, kKein, 138, kKein, 137);
    LosSpalte(K::Equal, kKein, 140, kKein, 139);
}

void Tabelle::StufeF() {
    LosSpalte(K::O, 148, 146, 147, 145);
}

void Tabelle::StufeG() {
    static const int32_t kF9[5] = {162, 163, 164, 165, kKein};
    if (Los(K::F9)) Hebe(NachM(kF9));
}

}  // namespace

CQTastaturImSpiel::CQTastaturImSpiel(CQTamerixWelt* welt) : Welt(welt) {}

CQTastaturImSpiel::~CQTastaturImSpiel() {
    Welt = nullptr;
}

bool CQTastaturImSpiel::Befehle(CQBefehle& tabelle) {
    // The object from EingabeFormen() chooses the table to run; BefehleGrund is not called
    // directly here.
    return EingabeFormen().Befehle(*this, tabelle);
}

bool CQTastaturImSpiel::BefehleGrund(CQBefehle& befehle, bool pfeileSchwenken) {
    // Leaves before any release is consumed, so keys released under an open menu or dialog are
    // still there for other readers.
    if (!Welt || Welt->IstMenuOderDialogOffen()) return false;
    Tabelle t(*this, befehle, *Welt, pfeileSchwenken);
    // Raised without any key, so the result is true whenever this point is reached.
    t.Hebe(1);
    // Asks only for the held state and consumes nothing, so the stages below still see the release
    // of Escape and Enter.
    if (IstGehalten(K::Escape)) t.Hebe(15);
    if (IstGehalten(K::Enter)) t.Hebe(14);
    if (t.Los(K::H)) t.Hebe(t.Spalte(17, 16, 23, t.Laeuft ? 19 : 18));

    // Stages unlock with the level number; A with any number from 0 on.
    if (Welt->IstStufeErreicht(0) && t.StufeA()) return t.Ergebnis();
    // Keep the order: Numpad5 in stage D, for example, clears pan slots that stages A and B may
    // have raised.
    if (Welt->IstStufeErreicht(1)) t.StufeB();
    if (Welt->IstStufeErreicht(2)) t.StufeC();
    if (Welt->IstStufeErreicht(3)) t.StufeD();
    if (Welt->IstStufeErreicht(4)) t.StufeE();
    if (Welt->IstStufeErreicht(5)) t.StufeF();
    if (Welt->IstStufeErreicht(6)) t.StufeG();
    return t.Ergebnis();
}

bool CQTastaturImSpiel::DialogBefehle(CQBefehle& befehle) {
    // Raised even when neither key was released and the result is false.
    befehle.SetzeBefehl(1);
    if (NimmLosgelassen(K::Enter) || NimmLosgelassen(K::Escape)) {
        befehle.SetzeBefehl(14);
        befehle.SetzeBefehl(15);
        befehle.SetzeBefehl(10);
        return true;
    }
    return false;
}

void CQTastaturImSpiel::LoeschePanBefehle(CQBefehle& befehle) {
    // The same four slots the keypad and the panning arrows raise.
    for (int32_t nr = 82; nr <= 85; ++nr) befehle.LoescheBefehl(nr);
}
