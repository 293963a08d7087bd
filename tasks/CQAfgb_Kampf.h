#pragma once
// Fight tasks: waiting for an enemy and the cannon attack.

#include <cstdint>

#include "base/CQFeldStrom.h"
#include "base/CQString.h"
#include "tasks/CQAfgb.h"

class CQAreaMbl;
class CQMobile;

// The shared target-name step of the attacks: a name not empty gives the
// id ("0" the enemy found by the list's last WARTENAUFFEIND, any other the
// area's object of that name, when found) and is emptied.
void AfgbZielNachName(CQMobile& besitzer, CQString& name, int32_t& id);

class CQAfgb_WartenAufFeind : public MitFeldern<CQAfgb_WartenAufFeind, CQAfgbNormal> {
public:
    CQAfgb_WartenAufFeind() { Benenne("CQAfgb_WartenAufFeind", "WartenAufFeind", ArtWartenAufFeind); }

    // After the base record: FeindName, the second text, FeindId,
    // ErkennSchritte, ErkennRest, ZeitRest, ZeitGrenze.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.FeindName);
        f(s.Text2);
        f(s.FeindId);
        f(s.ErkennSchritte);
        f(s.ErkennRest);
        f(s.ZeitRest);
        f(s.ZeitGrenze);
    }

    void Neustart() override;

    // One step of the wait for the owning craft; null does nothing.
    void Ausfuhren(CQMobile* besitzer);

    CQString FeindName;   // empty = the enemy of the nearby-object list
    CQString Text2;       // stored, unused
    int32_t FeindId = 0;
    int32_t ErkennSchritte = 1;
    int32_t ErkennRest = 1;
    int32_t ZeitRest = 0;
    int32_t ZeitGrenze = 0;  // frames; 0 = none
};

class CQAfgb_JagerAngriffMitKanonenAuf : public MitFeldern<CQAfgb_JagerAngriffMitKanonenAuf, CQAfgbNormal> {
public:
    CQAfgb_JagerAngriffMitKanonenAuf() {
        Benenne("CQAfgb_JagerAngriffMitKanonenAuf", "JagerAngriffMitKanonenAuf", ArtJagerAngriffMitKanonenAuf);
    }
    // The emergency list's attack: target id (0 = the enemy of the wait),
    // weapon selection, shots, shots left.
    CQAfgb_JagerAngriffMitKanonenAuf(int32_t zielId, int32_t waffenNr, int32_t schuesse, int32_t restSchuesse);

    // After the base record: ZielId, WaffenNr, Schuesse, RestSchuesse,
    // FeuerPause, ZielWinkel, ZielName.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.ZielId);
        f(s.WaffenNr);
        f(s.Schuesse);
        f(s.RestSchuesse);
        f(s.FeuerPause);
        f(s.ZielWinkel);
        f(s.ZielName);
    }

    void Neustart() override;

    // One step of the attack for the owning craft; null does nothing.
    void Ausfuhren(CQMobile* besitzer);

    CQMobile* ZielObjekt = nullptr;  // not stored
    int32_t ZielId = 0;
    int32_t WaffenNr = 0;
    int32_t Schuesse = 0;
    int32_t RestSchuesse = 0;
    int32_t FeuerPause = 0;      // frames
    double ZielWinkel = -1.0;    // -1.0 while no attack runs
    CQString ZielName;           // "0" = the enemy found by WARTENAUFFEIND
};

// FEUER: one fire order; ends at once, with weapons or without.
class CQAfgb_Feuer : public MitFeldern<CQAfgb_Feuer, CQAfgbNormal> {
public:
    static constexpr int32_t kArt = 34;

    CQAfgb_Feuer() { Benenne("CQAfgb_Feuer", "Feuer", kArt); }

    // After the base record: WaffenNr, FeuerArt.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.WaffenNr);
        f(s.FeuerArt);
    }

    void Ausfuhren(CQMobile* besitzer);

    int32_t WaffenNr = -1;  // weapon selection; 0 all
    int32_t FeuerArt = -1;  // shots of each selected unit
};

// JAGERANGRIFFMITRAKETEAUF: attack runs at an enemy craft, one rocket salvo
// a run.
class CQAfgb_JagerAngriffMitRaketeAuf : public MitFeldern<CQAfgb_JagerAngriffMitRaketeAuf, CQAfgbNormal> {
public:
    static constexpr int32_t kArt = 30;

    CQAfgb_JagerAngriffMitRaketeAuf() { Benenne("CQAfgb_JagerAngriffMitRaketeAuf", "JagerAngriffMitRaketeAuf", kArt); }

    // After the base record: ZielId, Salven, RestSalven, OhneAnflugTest,
    // RaketenArt, AnflugRest, StartSchritt, StartFrei, ScharfeKurve, ZielName.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.ZielId);
        f(s.Salven);
        f(s.RestSalven);
        f(s.OhneAnflugTest);
        f(s.RaketenArt);
        f(s.AnflugRest);
        f(s.StartSchritt);
        f(s.StartFrei);
        f(s.ScharfeKurve);
        f(s.ZielName);
    }

    // The salvos again, no run.
    void Neustart() override;
    // One step of the attack for the owning craft; null does nothing.
    void Ausfuhren(CQMobile* besitzer);

    CQAreaMbl* ZielObjekt = nullptr;  // not stored
    int32_t ZielId = 0;
    int32_t Salven = 0;          // launches of one attack
    int32_t RestSalven = 0;
    int32_t OhneAnflugTest = 0;  // 1: runs start without the approach test
    int32_t RaketenArt = 0;      // 0: the run turns away from the line of sight
    int32_t AnflugRest = 0;      // frames left of the run; 0 none
    int32_t StartSchritt = 0;    // AnflugRest at the launch
    uint8_t StartFrei = 0;       // 1: launch in this step
    uint8_t ScharfeKurve = 0;    // 1: the short run with the wider turn
    CQString ZielName;           // "0" = the enemy found by WARTENAUFFEIND
};
