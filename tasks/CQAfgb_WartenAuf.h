#pragma once
// The waits on positions and objects: a body has left another's circle,
// shows on the radar, touches, has taken hits, has come into the owner's
// circle, objects of a class are (not) inside or outside the owner's
// circle, or a count of the area has a value.

#include <cstdint>

#include "base/CQFeldStrom.h"
#include "tasks/CQAfgb.h"

class CQMobile;
class CQPunkt;
class CQTamerixAreaObj;

// Fields shared by the waits on one named body that hold for a number of
// steps (kinds 45, 46 and 47).
class CQAfgbWartenAbstand : public MitFeldern<CQAfgbWartenAbstand, CQAfgbObjekt> {
public:
    // After the base record: ObjektName, InfoText, ObjektId, HalteSchritte,
    // HalteRest.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.ObjektName);
        f(s.InfoText);
        f(s.ObjektId);
        f(s.HalteSchritte);
        f(s.HalteRest);
    }

    CQString InfoText;
    int32_t HalteSchritte = 1;  // further steps the condition must hold
    int32_t HalteRest = 1;
};

// WARTENAUFAUSSERHALB: until the owner is clear of the body's circle.
class CQAfgb_WartenAufAusserhalb : public CQAfgbWartenAbstand {
public:
    static constexpr int32_t ArtId = 47;
    CQAfgb_WartenAufAusserhalb() { Benenne("CQAfgb_WartenAufAusserhalb", "WartenAufAusserhalb", ArtId); }
    void Ausfuhren(CQMobile* besitzer);
};

// WARTENAUFIMA1RADAR: until the body shows on the radar.
class CQAfgb_WartenAufImA1Radar : public CQAfgbWartenAbstand {
public:
    static constexpr int32_t ArtId = 46;
    CQAfgb_WartenAufImA1Radar() { Benenne("CQAfgb_WartenAufImA1Radar", "WartenAufImA1Radar", ArtId); }
    void Ausfuhren(CQMobile* besitzer);
};

// WARTENAUFKKUGTREFFER: until the body has taken a number of hits.
class CQAfgb_WartenAufKKugTreffer : public MitFeldern<CQAfgb_WartenAufKKugTreffer, CQAfgbObjekt> {
public:
    static constexpr int32_t ArtId = 55;
    CQAfgb_WartenAufKKugTreffer() { Benenne("CQAfgb_WartenAufKKugTreffer", "WartenAufKKugTreffer", ArtId); }

    // After the base record: ObjektName, InfoText, TrefferZahl,
    // TrefferBisher, ObjektId.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.ObjektName);
        f(s.InfoText);
        f(s.TrefferZahl);
        f(s.TrefferBisher);
        f(s.ObjektId);
    }

    void Ausfuhren(CQMobile* besitzer);

    CQString InfoText;
    int32_t TrefferZahl = 0;
    int32_t TrefferBisher = 0;  // the body's hit count at the last step
};

// WARTENAUFKOLLISION: until the owner and the body touch.
class CQAfgb_WartenAufKollision : public MitFeldern<CQAfgb_WartenAufKollision, CQAfgbObjekt> {
public:
    static constexpr int32_t ArtId = 44;
    CQAfgb_WartenAufKollision() { Benenne("CQAfgb_WartenAufKollision", "WartenAufKollision", ArtId); }

    // After the base record: ObjektName, ObjektId.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        ObjektFelder(s, f);
    }

    void Ausfuhren(CQMobile* besitzer);
};

// WARTENAUFINNERHALB: until the body has come into the owner's circle, with
// the fill minimums, the note of a note circle and the cargo of a cargo
// circle.
class CQAfgb_WartenAufInnerhalb : public MitFeldern<CQAfgb_WartenAufInnerhalb, CQAfgbWartenAbstand> {
public:
    static constexpr int32_t ArtId = 45;
    CQAfgb_WartenAufInnerhalb() { Benenne("CQAfgb_WartenAufInnerhalb", "WartenAufInnerhalb", ArtId); }

    // After the hold count: TreibWerkTankMin, KraftWerkTankMin,
    // WaffenLagerMin, Bereit.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.TreibWerkTankMin);
        f(s.KraftWerkTankMin);
        f(s.WaffenLagerMin);
        f(s.Bereit);
    }

    void Ausfuhren(CQMobile* besitzer);

    int32_t TreibWerkTankMin = 0;  // percent; 0: no minimum
    int32_t KraftWerkTankMin = 0;  // percent
    int32_t WaffenLagerMin = 0;    // rounds
    uint8_t Bereit = 0;            // the entering craft meets the minimums
};

// Fields shared by the waits on objects of a class in the owner's zone
// (kinds 51, 52 and 53).
class CQAfgbWartenZone : public MitFeldern<CQAfgbWartenZone, CQAfgbNormal> {
public:
    // After the base record: KlassenWort, InfoText, HalteSchritte,
    // HalteRest, ObjektKlasse, ObjektArt, Ergebnis.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.KlassenWort);
        f(s.InfoText);
        f(s.HalteSchritte);
        f(s.HalteRest);
        f(s.ObjektKlasse);
        f(s.ObjektArt);
        f(s.Ergebnis);
    }

    void Ausfuhren(CQMobile* besitzer);
    // From the script: the class word sets class and kind.
    void Setze(const CQString& klassenWort, int32_t halteSchritte, uint8_t erfolg);

    CQString KlassenWort;
    CQString InfoText;
    int32_t HalteSchritte = 1;
    int32_t HalteRest = 1;
    int32_t ObjektKlasse = -1;  // 1 celestial bodies, 2 craft, -1 all
    int32_t ObjektArt = -1;     // kind within the class, -1 any
    uint8_t Ergebnis = 0;       // result of the last zone test

protected:
    // The registry's question of the kind about the owner's circle: class,
    // kind, radius, centre.
    using ZonenFrage = bool (CQTamerixAreaObj::*)(int32_t, int32_t, double, const CQPunkt&);
    explicit CQAfgbWartenZone(ZonenFrage frage) : Frage(frage) {}
    // Kind 51 takes the cargo of a cargo circle before it ends.
    virtual void VorDemEnde(CQMobile& besitzer) { (void)besitzer; }

private:
    bool ZonenTest(CQMobile& besitzer) const;

    ZonenFrage Frage;  // not stored: the kind's own
};

// WARTENAUFOBJEKTEINNERHALB: until an object of the class is in the zone.
class CQAfgb_WartenAufObjekteInnerhalb : public CQAfgbWartenZone {
public:
    static constexpr int32_t ArtId = 51;
    CQAfgb_WartenAufObjekteInnerhalb();

protected:
    void VorDemEnde(CQMobile& besitzer) override;
};

// WARTENAUFKEINEOBJEKTEINNERHALB: until no object of the class is in the zone.
class CQAfgb_WartenAufKeineObjekteInnerhalb : public CQAfgbWartenZone {
public:
    static constexpr int32_t ArtId = 52;
    CQAfgb_WartenAufKeineObjekteInnerhalb();
};

// WARTENAUFOBJEKTEAUSSERHALB: until an object of the class is outside the zone.
class CQAfgb_WartenAufObjekteAusserhalb : public CQAfgbWartenZone {
public:
    static constexpr int32_t ArtId = 53;
    CQAfgb_WartenAufObjekteAusserhalb();
};

// The wait on a count of the area's objects.
class CQAfgb_WartenAufObjektZahl : public MitFeldern<CQAfgb_WartenAufObjektZahl, CQAfgbNormal> {
public:
    static constexpr int32_t ArtId = 21;
    CQAfgb_WartenAufObjektZahl() { Benenne("CQAfgb_WartenAufObjektZahl", "WartenAufObjektZahl", ArtId); }

    // After the base record: Kategorie, Zahl.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.Kategorie);
        f(s.Zahl);
    }

    void Ausfuhren(CQMobile* besitzer);

    CQString Kategorie;  // count keyword, case-sensitive
    int32_t Zahl = 0;
};

// The area count of a count keyword; -1 for a word outside the table, and
// without the owner's registry.
int32_t GibObjektZahlNachKategorie(const CQMobile* besitzer, const CQString& kategorie);
