#pragma once
// The scripted accidents: one system of a craft loses condition by the
// severity, the craft with it; sounds and the bridge's report in a speech
// bubble follow. And the power plant's output setting.

#include <cstdint>

#include "base/CQFeldStrom.h"
#include "base/CQString.h"
#include "tasks/CQAfgb.h"

class CQAreaMbl;
class CQMobile;

// What an accident reports: sounds, heading key (null: the fixed bridge
// heading), message lines and the condition line's format.
struct CQUnfallBericht {
    const char* klaenge[2];      // null where fewer
    const char* schluessel;
    const char* const* zeilen;
    int32_t zeilenZahl;
    const char* zustandsFormat;  // system percent, craft percent
};

class CQAfgbUnfall : public CQAfgbNormal {
public:
    // Strikes once and ends; pending while the named craft is missing.
    void Ausfuhren(CQMobile* besitzer);
    // The display's test: the system's value at most 1 - Schwere; false
    // without the craft or the system.
    bool IstBeschaedigt(const CQMobile* besitzer) const;

    CQString ObjektName;  // empty: the owner
    double Schwere = 0.0; // 0 ... 1

protected:
    // The system's value; false when the craft lacks the system.
    virtual bool GibWert(const CQAreaMbl& t, double& x) const = 0;
    // The value the display tests; the accident's value unless told.
    virtual bool GibTestWert(const CQAreaMbl& t, double& x) const { return GibWert(t, x); }
    // The value the report's condition line shows; the tested one unless told.
    virtual bool GibBerichtWert(const CQAreaMbl& t, double& x) const { return GibTestWert(t, x); }
    // The system value after the accident, floored at 0.01.
    virtual double NeuerWert(double x) const;
    // Takes the new value and the class's extra effect.
    virtual void Setze(CQAreaMbl& t, double neu) = 0;
    // The damage with floor and destruction; the engine accidents leave it
    // to the craft.
    virtual void Beschaedige(CQAreaMbl& t);
    virtual const CQUnfallBericht& GibBericht() const = 0;

    const CQAreaMbl* Ziel(const CQMobile* besitzer) const;
};

// The six accidents with a name and a severity.
class CQAfgbUnfallZwei : public MitFeldern<CQAfgbUnfallZwei, CQAfgbUnfall> {
public:
    // After the base record: ObjektName, Schwere.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.ObjektName);
        f(s.Schwere);
    }
};

class CQAfgb_TreibWerkUnfall : public CQAfgbUnfallZwei {
public:
    static constexpr int32_t kArt = 36;
    CQAfgb_TreibWerkUnfall() { Initialisiere(); }
    void Initialisiere();

protected:
    bool GibWert(const CQAreaMbl& t, double& x) const override;
    void Setze(CQAreaMbl&, double) override {}
    void Beschaedige(CQAreaMbl& t) override;
    const CQUnfallBericht& GibBericht() const override;
};

class CQAfgb_TreibWerkTankUnfall : public CQAfgbUnfallZwei {
public:
    static constexpr int32_t kArt = 37;
    CQAfgb_TreibWerkTankUnfall() { Initialisiere(); }
    void Initialisiere();

protected:
    bool GibWert(const CQAreaMbl& t, double& x) const override;
    // The display tests the engine's tank cells; the report shows the
    // engine's value, as the engine accident's does.
    bool GibTestWert(const CQAreaMbl& t, double& x) const override;
    bool GibBerichtWert(const CQAreaMbl& t, double& x) const override { return GibWert(t, x); }
    void Setze(CQAreaMbl&, double) override {}
    void Beschaedige(CQAreaMbl& t) override;
    const CQUnfallBericht& GibBericht() const override;
};

class CQAfgb_KraftWerkUnfall : public CQAfgbUnfallZwei {
public:
    static constexpr int32_t kArt = 39;
    CQAfgb_KraftWerkUnfall() { Initialisiere(); }
    void Initialisiere();

protected:
    bool GibWert(const CQAreaMbl& t, double& x) const override;
    void Setze(CQAreaMbl& t, double neu) override;
    const CQUnfallBericht& GibBericht() const override;
};

class CQAfgb_KraftWerkTankUnfall : public CQAfgbUnfallZwei {
public:
    static constexpr int32_t kArt = 40;
    CQAfgb_KraftWerkTankUnfall() { Initialisiere(); }
    void Initialisiere();

protected:
    bool GibWert(const CQAreaMbl& t, double& x) const override;
    // Both plant accidents test and report the plant's condition.
    bool GibTestWert(const CQAreaMbl& t, double& x) const override;
    void Setze(CQAreaMbl& t, double neu) override;
    const CQUnfallBericht& GibBericht() const override;
};

class CQAfgb_AkkuUnfall : public CQAfgbUnfallZwei {
public:
    static constexpr int32_t kArt = 41;
    CQAfgb_AkkuUnfall() { Initialisiere(); }
    void Initialisiere();

protected:
    bool GibWert(const CQAreaMbl& t, double& x) const override;
    void Setze(CQAreaMbl& t, double neu) override;
    const CQUnfallBericht& GibBericht() const override;
};

class CQAfgb_HulleUnfall : public CQAfgbUnfallZwei {
public:
    static constexpr int32_t kArt = 43;
    CQAfgb_HulleUnfall() { Initialisiere(); }
    void Initialisiere();

protected:
    bool GibWert(const CQAreaMbl& t, double& x) const override;
    void Setze(CQAreaMbl& t, double neu) override;
    const CQUnfallBericht& GibBericht() const override;
};

// WAFFENUNFALL: Modus 0 also sets the weapon bay; any other value lowers
// only the craft's condition.
class CQAfgb_WaffenUnfall : public MitFeldern<CQAfgb_WaffenUnfall, CQAfgbUnfall> {
public:
    static constexpr int32_t kArt = 42;
    CQAfgb_WaffenUnfall() { Initialisiere(); }
    void Initialisiere();

    // After the base record: ObjektName, Modus, Schwere.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.ObjektName);
        f(s.Modus);
        f(s.Schwere);
    }

    int32_t Modus = -1;

protected:
    bool GibWert(const CQAreaMbl& t, double& x) const override;
    double NeuerWert(double x) const override;
    void Setze(CQAreaMbl& t, double neu) override;
    const CQUnfallBericht& GibBericht() const override;
};

// KRAFTWERK: the plant's extra demand in per mille of its full output; made
// only by the class factory.
class CQAfgb_KraftWerk : public MitFeldern<CQAfgb_KraftWerk, CQAfgbNormal> {
public:
    static constexpr int32_t kArt = 38;
    static constexpr int32_t kUnveraendert = 1003;
    CQAfgb_KraftWerk() { Initialisiere(); }
    void Initialisiere();

    // After the base record: Wiederholen, Modus, Leistung, FestWert.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.Wiederholen);
        f(s.Modus);
        f(s.Leistung);
        f(s.FestWert);
    }

    void Ausfuhren(CQMobile* besitzer);

    uint8_t Wiederholen = 0;  // 1: the next value by Modus when it ends
    int32_t Modus = -1;       // 1001 random, 1002 FestWert, else the value itself
    int32_t Leistung = 0;     // per mille
    int32_t FestWert = 500;
};

// A value by mode: 1001 a random 100 ... 1000 from the world's ring, 1002
// the fixed value, else the mode itself.
int32_t AfgbWertNachModus(const CQMobile& besitzer, int32_t modus, int32_t festWert);
