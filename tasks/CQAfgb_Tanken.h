#pragma once
// The refuelling wait: a tanker docks with a craft that comes alongside and
// pumps fuel into its engine or power-plant tank.

#include <cstdint>

#include "base/CQFeldStrom.h"
#include "base/CQString.h"
#include "tasks/CQAfgb.h"

class CQAreaMbl;
class CQMobile;

// WARTENAUFMBLZUMBETANKEN
class CQAfgb_WartenAufMblZumBetanken : public MitFeldern<CQAfgb_WartenAufMblZumBetanken, CQAfgbNormal> {
public:
    static constexpr int32_t kArt = 54;

    CQAfgb_WartenAufMblZumBetanken() { Initialisiere(); }
    // From a script line: the display word carries the tank word.
    CQAfgb_WartenAufMblZumBetanken(const CQString& name, const CQString& tankArt, int32_t nichtWarten);
    void Initialisiere();

    // After the base record: the four texts, ObjektId, MeldeStufe,
    // NichtWarten and the four lock counters.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.ObjektName);
        f(s.TankArt);
        f(s.AlteInfo1);
        f(s.AlteInfo2);
        f(s.ObjektId);
        f(s.MeldeStufe);
        f(s.NichtWarten);
        f(s.SperreTreibWerk);
        f(s.SperreTankInfo);
        f(s.SperreWillkommen);
        f(s.SperreTreibstoff);
    }

    void Ausfuhren(CQMobile* besitzer);
    bool MeldungenZuruecksetzen(CQMobile& besitzer);
    // Approach 1 sets the owner's connection flag and shows the docking in
    // the area's refuelling display when the partner is the player's craft;
    // otherwise the display is off (approach 0 also clears the flag).
    void SetzeTankAnzeige(CQAreaMbl& besitzer, int32_t anflug, bool partnerIstSpieler);

    CQString ObjektName;  // "JEDEN": the nearest craft, at every step
    CQString TankArt;     // "KW...": the power-plant tank, else the engine tank
    CQString AlteInfo1;
    CQString AlteInfo2;
    int32_t ObjektId = 0;
    int32_t MeldeStufe = 0;
    int32_t NichtWarten = 0;
    // Frames before a message may come again.
    int32_t SperreTreibWerk = 0;
    int32_t SperreTankInfo = 0;
    int32_t SperreWillkommen = 0;
    int32_t SperreTreibstoff = 0;

private:
    void Schritt(CQMobile& besitzer);

    CQString Fortschritt;  // the progress text's buffer; not stored
};
