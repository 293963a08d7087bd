#pragma once
// The waits on the player: presses of a command slot or a keyboard key, a
// switch of a body's mark, a body's info text 2, and the programming of a
// body by a craft that docks with it. The docking helpers serve the trading
// and refuelling waits as well.

#include <cstdint>

#include "base/CQFeldStrom.h"
#include "base/CQString.h"
#include "tasks/CQAfgb.h"

class CQAreaMbl;
class CQMobile;

// WARTENAUFBEFEHL: until a command slot has been raised often enough.
class CQAfgb_WartenAufBefehl : public MitFeldern<CQAfgb_WartenAufBefehl, CQAfgbNormal> {
public:
    static constexpr int32_t kArt = 74;

    CQAfgb_WartenAufBefehl() { Initialisiere(); }
    void Initialisiere();

    // After the base record: the number, SollAnzahl, IstAnzahl, RestZeit, InfoText.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.BefehlNr);
        f(s.SollAnzahl);
        f(s.IstAnzahl);
        f(s.RestZeit);
        f(s.InfoText);
    }

    void Ausfuhren(CQMobile* besitzer);

    int32_t BefehlNr = 0;    // slot 0 ... 223 (key 0 ... 100 for the key wait); others read 0 presses
    int32_t SollAnzahl = 0;
    int32_t IstAnzahl = 0;   // count read at the last step
    int32_t RestZeit = 0;    // frames before the level fails; 0 no limit
    CQString InfoText;       // countdown text

protected:
    // The press count of the number; the first-step reset of the counts.
    virtual int32_t LiesAnzahl(CQMobile& besitzer) const;
    virtual void SetzeZurueck(CQMobile& besitzer);
};

// WARTENAUFTASTENKLICK: until a keyboard key has been clicked often enough;
// BefehlNr holds the key. Same record.
class CQAfgb_WartenAufTastenKlick : public CQAfgb_WartenAufBefehl {
public:
    static constexpr int32_t kArt = 73;

    CQAfgb_WartenAufTastenKlick() { Initialisiere(); }
    void Initialisiere();


protected:
    int32_t LiesAnzahl(CQMobile& besitzer) const override;
    void SetzeZurueck(CQMobile& besitzer) override;
};

// WARTENAUFMARKIERUNG: until a switch of a body's mark has a state.
class CQAfgb_WartenAufMarkierung : public MitFeldern<CQAfgb_WartenAufMarkierung, CQAfgbNormal> {
public:
    static constexpr int32_t kArt = 75;

    CQAfgb_WartenAufMarkierung() { Initialisiere(); }
    void Initialisiere();

    // After the base record: ObjektName, InfoText, ObjektId, MarkenBefehl,
    // SollZustand, RestZeit.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.ObjektName);
        f(s.InfoText);
        f(s.ObjektId);
        f(s.MarkenBefehl);
        f(s.SollZustand);
        f(s.RestZeit);
    }

    void Ausfuhren(CQMobile* besitzer);

    CQString ObjektName;
    CQString InfoText;
    int32_t ObjektId = 0;
    int32_t MarkenBefehl = 0;  // the command slot of the switch's key
    uint8_t SollZustand = 0;   // 1 on, 0 off
    int32_t RestZeit = 0;
};

// WARTENAUFINFO2: until a body's info text 2 is a text, byte for byte. The
// interpreter runs its step.
class CQAfgb_WartenAufInfo2 : public MitFeldern<CQAfgb_WartenAufInfo2, CQAfgbNormal> {
public:
    static constexpr int32_t kArt = 12;

    CQAfgb_WartenAufInfo2() { Initialisiere(); }
    void Initialisiere();

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.ObjektName);
        f(s.SollText);
    }

    CQString ObjektName;
    CQString SollText;
};

// WARTENAUFMACHAKTIV: the owner docks with a body and programs it, which
// switches the body's active flag.
class CQAfgb_WartenAufMachAktiv : public MitFeldern<CQAfgb_WartenAufMachAktiv, CQAfgbNormal> {
public:
    static constexpr int32_t kArt = 11;

    CQAfgb_WartenAufMachAktiv() { Initialisiere(); }
    void Initialisiere();

    // After the base record: the three texts, ObjektId, Aktivieren,
    // ProgSchritte, MeldeStufe, NichtWarten.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.ObjektName);
        f(s.AlteInfo1);
        f(s.AlteInfo2);
        f(s.ObjektId);
        f(s.Aktivieren);
        f(s.ProgSchritte);
        f(s.MeldeStufe);
        f(s.NichtWarten);
    }

    void Ausfuhren(CQMobile* besitzer);
    // Gives the owner its saved info texts back and finishes.
    bool MeldungenZuruecksetzen(CQMobile& besitzer);

    CQString ObjektName;   // "JEDEN": the nearest craft, at every step
    CQString AlteInfo1;
    CQString AlteInfo2;
    int32_t ObjektId = 0;
    int32_t Aktivieren = 1;    // 1 sets the target's active flag, else clears it
    int32_t ProgSchritte = 0;  // program lines left
    int32_t MeldeStufe = 0;    // approach message given: 0 none, 1 welcome, 2 preparing, 3 closest
    int32_t NichtWarten = 0;   // 1: ends after one step

private:
    void Schritt(CQMobile& besitzer);

    CQString Fortschritt;  // the programming text's buffer; not stored
};

// What the docking waits share.
namespace Andocken {
// Distance of the positions less the owner's outer radius and the partner's radius.
double Spalt(const CQMobile& besitzer, const CQMobile& partner);
// Speed at which the two close on each other along the bearing.
double Annaeherung(const CQMobile& besitzer, const CQMobile& partner);
// The owner crosses the partner's track: a segment through the owner across
// the partner's motion (vorne and hinten to either side) against one along
// the partner's motion (laenge forward and backward).
bool KreuztBahn(const CQMobile& besitzer, const CQMobile& partner, double vorne, double hinten, double laenge);
// n is 0, or the counter a multiple of n (of its magnitude: -5 fires
// where 5 does).
bool IstJederNte(uint32_t zaehler, int64_t n);
// The task's kind in the owner's list: running (0, 0, 0).
void Laeuft(const CQAfgb& t, CQMobile& besitzer);
// A sound of the world's effect manager; false without one.
bool Spiele(const CQMobile& besitzer, const char* name);
// Sets the effect's volume to 0 and starts it again.
void SpieleLeise(const CQMobile& besitzer, const char* name);
// LinearInterpolation cut to a whole number, clamped to the int range.
int32_t Takt(double x, double x1, double y1, double x2, double y2);
// The saved info texts that are not empty go back to the owner and are
// emptied; the task finishes.
void GibInfosZurueck(CQAfgb& t, CQString& alt1, CQString& alt2, CQMobile& besitzer);
// The id of the nearest craft of the owner's neighbours; 0 none.
int32_t NaechsteMbl(const CQMobile& besitzer);
}  // namespace Andocken
