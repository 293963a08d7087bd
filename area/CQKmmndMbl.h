#pragma once
// Area commands that act on one craft or create one: place, turn and
// throttle it, start or stop its engine, fire its weapons, raise its
// requests, set its condition or exodus, destroy it or turn it into scrap;
// and the two projectile commands, the exodus of one and the creation of
// one. Unless a class says otherwise, its record after the base is the
// craft id first, and a run whose craft is not found does nothing.

#include <cstdint>

#include "area/CQKmmndFelder.h"
#include "area/CQaKmmnd.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"

class CQAreaMbl;

// The craft by id; a name that is not empty takes its place, also when no
// craft bears it. Null when none is found.
CQAreaMbl* FindeKmmndMbl(const CQTamerixAreaObj* areaObj, uint32_t id, const CQString& name);

// Adds a craft of a type to the area and sets its heading: launched probes
// and rockets.
class CQKmmndAddAreaMbl : public CQKmmndMitFeldern<CQKmmndAddAreaMbl, CQaKmmnd> {
public:
    static constexpr int32_t kCode = 3000;

    explicit CQKmmndAddAreaMbl(uint32_t faellig = 0)
        : CQKmmndMitFeldern("CQKmmndAddAreaMbl", kCode, faellig) {}
    // Due at the game frame: party, type, name, position, heading and the
    // motion (direction radians, speed per frame).
    CQKmmndAddAreaMbl(uint32_t faellig, int32_t partei, const CQString& typ, const CQString& name,
                      const CQPunkt& position, double winkel, double richtung, double geschw);

    // Relative switch, party, start offset, heading, direction, speed, type
    // name, object name, position.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.bRelativ);
        f(s.lPartei);
        f(s.lStartVersatz);
        f(s.dWinkel);
        f(s.dRichtung);
        f(s.dGeschw);
        f(s.sTyp);
        f(s.sName);
        f(s.ptPosition);
    }

    // The registry adds the craft; a craft made gets the heading.
    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;

    int32_t GibPartei() const { return lPartei; }
    const CQString& GibTyp() const { return sTyp; }
    const CQString& GibName() const { return sName; }
    const CQPunkt& GibPosition() const { return ptPosition; }
    double GibWinkel() const { return dWinkel; }
    double GibRichtung() const { return dRichtung; }
    double GibGeschw() const { return dGeschw; }

private:
    uint8_t bRelativ = 0;
    int32_t lPartei = 0;
    int32_t lStartVersatz = 0;
    double dWinkel = 0.0;     // heading, radians
    double dRichtung = 0.0;   // direction of motion, radians
    double dGeschw = 0.0;     // per frame
    CQString sTyp;
    CQString sName;
    CQPunkt ptPosition;
};

// Turns a craft to a bearing (step by step while it turns by itself) and
// sets its throttle (per mille; 1003 unchanged).
class CQKmmndOriMbl : public CQKmmndMitFeldern<CQKmmndOriMbl, CQaKmmnd> {
public:
    static constexpr int32_t kCode = 3001;

    CQKmmndOriMbl() : CQKmmndMitFeldern("CQKmmndOriMbl", kCode) {}
    CQKmmndOriMbl(uint32_t faellig, uint32_t mblId, double peilung, int32_t schub);

    // Craft id, bearing, spare real, throttle, spare int.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.lZielId);
        f(s.dPeilung);
        f(s.dReserve);
        f(s.lSchub);
        f(s.lReserve);
    }

    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;

private:
    double dPeilung = 0.0;  // radians
    double dReserve = 0.0;  // stored, not read
    int32_t lSchub = 0;     // per mille
    int32_t lReserve = 0;   // stored, not read
};

// Places a craft and sets its motion: the position instruction of a script.
// Run late, it places the craft as far along the direction as it would
// have flown since its due frame.
class CQKmmndPosVekMbl : public CQKmmndMitFeldern<CQKmmndPosVekMbl, CQaKmmnd> {
public:
    static constexpr int32_t kCode = 3002;

    explicit CQKmmndPosVekMbl(uint32_t faellig = 0) : CQKmmndMitFeldern("CQKmmndPosVekMbl", kCode, faellig) {}
    // Due at the game frame: craft id, position, direction (radians) and
    // speed (per frame; its sign is dropped when it runs).
    CQKmmndPosVekMbl(uint32_t faellig, uint32_t mblId, const CQPunkt& position, double richtung,
                     double geschw);

    // Craft id, direction, speed, position.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.lZielId);
        f(s.dRichtung);
        f(s.dGeschw);
        f(s.ptPosition);
    }

    // The stored position moves on by the frames since due x speed; the
    // craft takes it, the direction and the absolute speed.
    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;

    const CQPunkt& GibPosition() const { return ptPosition; }
    double GibRichtung() const { return dRichtung; }
    double GibGeschw() const { return dGeschw; }

private:
    double dRichtung = 0.0;  // radians
    double dGeschw = 0.0;    // per frame
    CQPunkt ptPosition;
};

// The placement of CQKmmndPosVekMbl, then the turn and throttle of
// CQKmmndOriMbl.
class CQKmmndPosVekOriMbl : public CQKmmndMitFeldern<CQKmmndPosVekOriMbl, CQaKmmnd> {
public:
    static constexpr int32_t kCode = 3003;

    explicit CQKmmndPosVekOriMbl(uint32_t faellig = 0)
        : CQKmmndMitFeldern("CQKmmndPosVekOriMbl", kCode, faellig) {}
    CQKmmndPosVekOriMbl(uint32_t faellig, uint32_t mblId, const CQPunkt& position, double richtung,
                        double geschw, double peilung, int32_t schub);

    // Craft id, bearing, spare real, direction, speed, throttle, position.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.lZielId);
        f(s.dPeilung);
        f(s.dReserve);
        f(s.dRichtung);
        f(s.dGeschw);
        f(s.lSchub);
        f(s.ptPosition);
    }

    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;

    const CQPunkt& GibPosition() const { return ptPosition; }

private:
    double dPeilung = 0.0;   // radians
    double dReserve = 0.0;   // stored, not read
    double dRichtung = 0.0;  // radians
    double dGeschw = 0.0;    // per frame
    int32_t lSchub = 0;      // per mille
    CQPunkt ptPosition;
};

// The engine commands: the craft by id or name (FindeKmmndMbl). Craft id,
// craft name.
class CQKmmndTreibWerkMbl : public CQKmmndMitFeldern<CQKmmndTreibWerkMbl, CQaKmmnd> {
public:
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.lZielId);
        f(s.sName);
    }

    const CQString& GibName() const { return sName; }

protected:
    CQKmmndTreibWerkMbl(const char* klasse, int32_t code, uint32_t faellig, uint32_t mblId, const CQString& name);
    CQAreaMbl* FindeMbl(const CQTamerixAreaObj* areaObj) const;

private:
    CQString sName;
};

class CQKmmndStartTreibWerkMbl : public CQKmmndTreibWerkMbl {
public:
    static constexpr int32_t kCode = 3004;

    // Due at the game frame; the craft by id, or by name when one is given.
    explicit CQKmmndStartTreibWerkMbl(uint32_t faellig = 0, uint32_t mblId = 0, const CQString& name = CQString());

    // Starts the craft's engine with the throttle target kept.
    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;
};

class CQKmmndStoppTreibWerkMbl : public CQKmmndTreibWerkMbl {
public:
    static constexpr int32_t kCode = 3005;

    explicit CQKmmndStoppTreibWerkMbl(uint32_t faellig = 0, uint32_t mblId = 0, const CQString& name = CQString());

    // Course keeping off; a running engine is asked to stop.
    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;
};

// Craft id, the two values of the weapons' fire (group, shots).
class CQKmmndFeuerMbl : public CQKmmndMitFeldern<CQKmmndFeuerMbl, CQaKmmnd> {
public:
    static constexpr int32_t kCode = 3011;

    CQKmmndFeuerMbl() : CQKmmndMitFeldern("CQKmmndFeuerMbl", kCode) {}

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.lZielId);
        f(s.lFeuer1);
        f(s.lFeuer2);
    }

    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;

private:
    int32_t lFeuer1 = 0;
    int32_t lFeuer2 = 0;
};

// What the commands whose record is the craft id alone do to the craft of
// the id: raise its gravity-energy, implosion or explosion request, report
// a collision, turn it into scrap (with its behaviour object), destroy it
// (destroyed flag, one removal request more), mark it gone.
struct MblAktionen {
    enum class Aktion { GravEnergie, Kollision, Implosion, Explosion, ZuSchrott, Zerstorung, Exodus };
    static constexpr KmmndKlasse kKlassen[] = {
        {"CQKmmndGravEnergieMbl", 3012}, {"CQKmmndKollisionMbl", 3013}, {"CQKmmndImplosionMbl", 3014},
        {"CQKmmndExplosionMbl", 3015},   {"CQKmmndZuSchrottMbl", 3016}, {"CQKmmndZerstorungMbl", 3018},
        {"CQKmmndExodusMbl", 3021}};
    static void Fuehre(Aktion aktion, CQTamerixAreaObj* areaObj, uint32_t id);
};

template <MblAktionen::Aktion A>
using CQKmmndMblAktion = CQKmmndZielAktion<MblAktionen, A>;
using CQKmmndGravEnergieMbl = CQKmmndMblAktion<MblAktionen::Aktion::GravEnergie>;
using CQKmmndKollisionMbl = CQKmmndMblAktion<MblAktionen::Aktion::Kollision>;
using CQKmmndImplosionMbl = CQKmmndMblAktion<MblAktionen::Aktion::Implosion>;
using CQKmmndExplosionMbl = CQKmmndMblAktion<MblAktionen::Aktion::Explosion>;
using CQKmmndZuSchrottMbl = CQKmmndMblAktion<MblAktionen::Aktion::ZuSchrott>;
using CQKmmndZerstorungMbl = CQKmmndMblAktion<MblAktionen::Aktion::Zerstorung>;
using CQKmmndExodusMbl = CQKmmndMblAktion<MblAktionen::Aktion::Exodus>;

// Fuses two craft into one scrap body; both must exist. Craft id, second
// craft id.
class CQKmmndFusionZuSchrottMbl : public CQKmmndMitFeldern<CQKmmndFusionZuSchrottMbl, CQaKmmnd> {
public:
    static constexpr int32_t kCode = 3017;

    CQKmmndFusionZuSchrottMbl() : CQKmmndMitFeldern("CQKmmndFusionZuSchrottMbl", kCode) {}

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.lZielId);
        f(s.lZweiteId);
    }

    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;

private:
    uint32_t lZweiteId = 0;
};

// Sets the craft's condition. Craft id, condition.
class CQKmmndZustandMbl : public CQKmmndMitFeldern<CQKmmndZustandMbl, CQaKmmnd> {
public:
    static constexpr int32_t kCode = 3019;

    CQKmmndZustandMbl() : CQKmmndZustandMbl("CQKmmndZustandMbl", kCode) {}

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.lZielId);
        f(s.dZustand);
    }

    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;

protected:
    CQKmmndZustandMbl(const char* klassenName, int32_t code) : CQKmmndMitFeldern(klassenName, code) {}

    double dZustand = 0.0;
};

inline constexpr KmmndKlasse kZustandNeuMbl{"CQKmmndZustandNeuMbl", 3020};
using CQKmmndZustandNeuMbl = CQKmmndUnterName<CQKmmndZustandMbl, kZustandNeuMbl>;

// Marks a projectile gone. Projectile id.
class CQKmmndExodusKug : public CQKmmndMitZiel {
public:
    static constexpr int32_t kCode = 5002;

    CQKmmndExodusKug() : CQKmmndMitZiel("CQKmmndExodusKug", kCode) {}

    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;
};

// The values of a projectile to be made, in their stored order.
struct KKugelWerte {
    int32_t lUrheber = 0;        // origin id; 0 none
    double dRichtung = 0.0;      // radians
    double dGeschw = 0.0;        // per frame
    double dTrefferFaktor = 0.0; // scales the hit effect
    double dRichtung2 = 0.0;     // a second velocity, radians
    double dGeschw2 = 0.0;       // per frame
    int32_t lLebensDauer = 0;    // frames
    int32_t lArt = 0;            // 0 a random particle kind
    CQPunkt ptPosition;
};

// Makes a projectile; the run acts on the code: 5000 makes it itself, 5001
// through the registry's projectile maker, any other code nothing.
class CQKmmndAddKKugel : public CQKmmndMitFeldern<CQKmmndAddKKugel, CQaKmmnd> {
public:
    static constexpr int32_t kCodeDirekt = 5000;
    static constexpr int32_t kCodeErzeuge = 5001;

    explicit CQKmmndAddKKugel(uint32_t faellig = 0)
        : CQKmmndMitFeldern("CQKmmndAddKKugel", StandardCode, faellig) {}
    CQKmmndAddKKugel(uint32_t faellig, int32_t code, const KKugelWerte& werte);

    // Origin id, direction, speed, hit-effect factor, second direction,
    // second speed, lifetime, kind, position.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.werte.lUrheber);
        f(s.werte.dRichtung);
        f(s.werte.dGeschw);
        f(s.werte.dTrefferFaktor);
        f(s.werte.dRichtung2);
        f(s.werte.dGeschw2);
        f(s.werte.lLebensDauer);
        f(s.werte.lArt);
        f(s.werte.ptPosition);
    }

    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;

    const KKugelWerte& GibWerte() const { return werte; }

private:
    // A particle needs admission; a projectile that did not come alive was
    // never entered and is deleted here. The origin and a factor above 1
    // go to the one made.
    void ErzeugeDirekt(CQTamerixAreaObj& areaObj);

    KKugelWerte werte;
};
