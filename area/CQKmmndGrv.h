#pragma once
// The body commands: area commands that create a celestial body or act on
// the one of their body id (the target id, stored first unless the record
// says otherwise). A body the id does not find makes the run do nothing.
// They arrive through saved command lists and run like any other command.
// The fields are the record; each class names them in stored order.

#include <cstdint>

#include "area/CQKmmndFelder.h"
#include "area/CQaKmmnd.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"

// Adds a body of a type through the registry and sets its angle.
class CQKmmndAddAreaGrv : public CQKmmndMitFeldern<CQKmmndAddAreaGrv, CQaKmmnd> {
public:
    static constexpr int32_t kCode = 4000;
    explicit CQKmmndAddAreaGrv(uint32_t faellig = 0)
        : CQKmmndMitFeldern("CQKmmndAddAreaGrv", kCode, faellig) {}
    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.bRelativ);
        f(s.lFragmentGeneration);
        f(s.lStartVersatz);
        f(s.dWinkel);
        f(s.dRichtung);
        f(s.dGeschw);
        f(s.dDrehDx);
        f(s.dRadius);
        f(s.dDichte);
        f(s.sTyp);
        f(s.sName);
        f(s.ptPosition);
    }

    uint8_t bRelativ = 0;  // position from the field centre
    int32_t lFragmentGeneration = 0;
    int32_t lStartVersatz = 0;  // frames; negative holds the body back
    double dWinkel = 0.0;       // radians
    double dRichtung = 0.0;     // radians
    double dGeschw = 0.0;       // per frame
    double dDrehDx = 0.0;       // spin per frame
    double dRadius = 0.0;       // 0: the type's
    double dDichte = 0.0;       // 0: the type's
    CQString sTyp;
    CQString sName;
    CQPunkt ptPosition;
};

// New kind, size, period, corners and condition at a new place.
class CQKmmndNeueDatenGrv : public CQKmmndMitFeldern<CQKmmndNeueDatenGrv, CQaKmmnd> {
public:
    static constexpr int32_t kCode = 4001;
    explicit CQKmmndNeueDatenGrv(uint32_t faellig = 0)
        : CQKmmndMitFeldern("CQKmmndNeueDatenGrv", kCode, faellig) {}
    // A period not above 0 and a negative corner count are drawn by kind.
    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.lZielId);
        f(s.lTypus);
        f(s.lPeriode);
        f(s.lFragmentGeneration);
        f(s.lEcken);
        f(s.dZustand);
        f(s.dReserve);
        f(s.dRadius);
        f(s.dDichte);
        f(s.ptPosition);
    }

    int32_t lTypus = -1;
    int32_t lPeriode = 0;  // frames
    int32_t lFragmentGeneration = 0;
    int32_t lEcken = 0;
    double dZustand = 0.0;
    double dReserve = 0.0;  // stored, never read
    double dRadius = 0.0;
    double dDichte = 0.0;
    CQPunkt ptPosition;
};

// New size at the body's own kind; gravity energy and relativity are
// worked out again.
class CQKmmndNeueForm1Grv : public CQKmmndMitFeldern<CQKmmndNeueForm1Grv, CQaKmmnd> {
public:
    static constexpr int32_t kCode = 4002;
    CQKmmndNeueForm1Grv() : CQKmmndMitFeldern("CQKmmndNeueForm1Grv", kCode) {}
    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.lZielId);
        f(s.dRadius);
        f(s.dDichte);
    }

    double dRadius = 0.0;
    double dDichte = 0.0;
};

// New kind, size, fragment generation and condition; gravity energy and
// relativity are worked out again.
class CQKmmndNeueForm2Grv : public CQKmmndMitFeldern<CQKmmndNeueForm2Grv, CQaKmmnd> {
public:
    static constexpr int32_t kCode = 4003;
    explicit CQKmmndNeueForm2Grv(uint32_t faellig = 0)
        : CQKmmndMitFeldern("CQKmmndNeueForm2Grv", kCode, faellig) {}
    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.lZielId);
        f(s.lTypus);
        f(s.lFragmentGeneration);
        f(s.dRadius);
        f(s.dDichte);
        f(s.dZustand);
    }

    int32_t lTypus = 0;
    int32_t lFragmentGeneration = 0;
    double dRadius = 0.0;
    double dDichte = 0.0;
    double dZustand = 0.0;
};

// Places the body and sets its motion and angle. Run late, the stored
// position first moves on as far as the body would have flown since the
// due frame (counted from frame 0 for a script's command), and the
// advanced switch goes on.
class CQKmmndPosVekOriGrv : public CQKmmndMitFeldern<CQKmmndPosVekOriGrv, CQaKmmnd> {
public:
    static constexpr int32_t kCode = 4004;
    explicit CQKmmndPosVekOriGrv(uint32_t faellig = 0)
        : CQKmmndMitFeldern("CQKmmndPosVekOriGrv", kCode, faellig) {}
    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.lZielId);
        f(s.bVorgerueckt);
        f(s.dWinkel);
        f(s.dRichtung);
        f(s.dGeschw);
        f(s.ptPosition);
    }

    uint8_t bVorgerueckt = 0;
    double dWinkel = 0.0;    // radians
    double dRichtung = 0.0;  // radians
    double dGeschw = 0.0;    // per frame; the body gets its magnitude
    CQPunkt ptPosition;
};

// A comet tail of the body through its area's explosion manager.
class CQKmmndKometenSchweif : public CQKmmndMitFeldern<CQKmmndKometenSchweif, CQaKmmnd> {
public:
    static constexpr int32_t kCode = 4006;
    CQKmmndKometenSchweif() : CQKmmndKometenSchweif("CQKmmndKometenSchweif", kCode) {}
    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.lZielId);
        f(s.dWert1);
        f(s.dWert2);
    }

    double dWert1 = 0.0;  // strength
    double dWert2 = 0.0;  // direction, radians

protected:
    CQKmmndKometenSchweif(const char* klassenName, int32_t code) : CQKmmndMitFeldern(klassenName, code) {}
};

inline constexpr KmmndKlasse kKometenSchweifGrv{"CQKmmndKometenSchweifGrv", 4020};
using CQKmmndKometenSchweifGrv = CQKmmndUnterName<CQKmmndKometenSchweif, kKometenSchweifGrv>;

// With both bodies present: the body's next movement phase fuses it with
// the partner.
class CQKmmndFusionGrv : public CQKmmndMitFeldern<CQKmmndFusionGrv, CQaKmmnd> {
public:
    static constexpr int32_t kCode = 4007;
    CQKmmndFusionGrv() : CQKmmndMitFeldern("CQKmmndFusionGrv", kCode) {}
    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.lZielId);
        f(s.lPartnerId);
    }

    uint32_t lPartnerId = 0;
};

class CQKmmndZustandGrv : public CQKmmndMitFeldern<CQKmmndZustandGrv, CQaKmmnd> {
public:
    static constexpr int32_t kCode = 4011;
    CQKmmndZustandGrv() : CQKmmndZustandGrv("CQKmmndZustandGrv", kCode) {}
    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.lZielId);
        f(s.dZustand);
    }

    double dZustand = 0.0;

protected:
    CQKmmndZustandGrv(const char* klassenName, int32_t code) : CQKmmndMitFeldern(klassenName, code) {}
};

inline constexpr KmmndKlasse kZustandNeuGrv{"CQKmmndZustandNeuGrv", 4012};
using CQKmmndZustandNeuGrv = CQKmmndUnterName<CQKmmndZustandGrv, kZustandNeuGrv>;

class CQKmmndTemperaturGrv : public CQKmmndMitFeldern<CQKmmndTemperaturGrv, CQaKmmnd> {
public:
    static constexpr int32_t kCode = 4015;
    CQKmmndTemperaturGrv() : CQKmmndMitFeldern("CQKmmndTemperaturGrv", kCode) {}
    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.lZielId);
        f(s.lWert1);
        f(s.lWert2);
    }

    int32_t lWert1 = 0;
    int32_t lWert2 = 0;
};

// Only the body map is searched: a craft's id finds nothing.
class CQKmmndSetTypusGrv : public CQKmmndMitFeldern<CQKmmndSetTypusGrv, CQaKmmnd> {
public:
    static constexpr int32_t kCode = 4016;
    CQKmmndSetTypusGrv() : CQKmmndMitFeldern("CQKmmndSetTypusGrv", kCode) {}
    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.lZielId);
        f(s.lTypus);
    }

    int32_t lTypus = 0;
};

// The inside-Roche-limit switch; with the count switch the Roche counter
// counts on (from 2147483647 back to 1), without it goes to 0.
class CQKmmndInRocheGrenzeGrv : public CQKmmndMitFeldern<CQKmmndInRocheGrenzeGrv, CQaKmmnd> {
public:
    static constexpr int32_t kCode = 4019;
    CQKmmndInRocheGrenzeGrv() : CQKmmndMitFeldern("CQKmmndInRocheGrenzeGrv", kCode) {}
    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.lZielId);
        f(s.bInnen);
        f(s.bZaehlen);
    }

    uint8_t bInnen = 0;
    uint8_t bZaehlen = 0;
};

// What the commands whose record is the body id alone do to the body of the
// id: destroy it (destroyed flag, one removal request more), implode or
// explode it through its area's explosion manager, mark it gone, raise its
// gravity-energy request, report a collision, ask for its relativity
// again, run its periodic event at its next check.
struct GrvAktionen {
    enum class Aktion { Zerstorung, Implosion, Explosion, Exodus, GravEnergie, Kollision, CheckRelativ, Regen };
    static constexpr KmmndKlasse kKlassen[] = {
        {"CQKmmndZerstorungGrv", 4005},  {"CQKmmndImplosionGrv", 4008}, {"CQKmmndExplosionGrv", 4009},
        {"CQKmmndExodusGrv", 4010},      {"CQKmmndGravEnergieGrv", 4013}, {"CQKmmndKollisionGrv", 4014},
        {"CQKmmndCheckRelativGrv", 4017}, {"CQKmmndRegenGrv", 4018}};
    static void Fuehre(Aktion aktion, CQTamerixAreaObj* areaObj, uint32_t id);
};

template <GrvAktionen::Aktion A>
using CQKmmndGrvAktion = CQKmmndZielAktion<GrvAktionen, A>;
using CQKmmndZerstorungGrv = CQKmmndGrvAktion<GrvAktionen::Aktion::Zerstorung>;
using CQKmmndImplosionGrv = CQKmmndGrvAktion<GrvAktionen::Aktion::Implosion>;
using CQKmmndExplosionGrv = CQKmmndGrvAktion<GrvAktionen::Aktion::Explosion>;
using CQKmmndExodusGrv = CQKmmndGrvAktion<GrvAktionen::Aktion::Exodus>;
using CQKmmndGravEnergieGrv = CQKmmndGrvAktion<GrvAktionen::Aktion::GravEnergie>;
using CQKmmndKollisionGrv = CQKmmndGrvAktion<GrvAktionen::Aktion::Kollision>;
using CQKmmndCheckRelativGrv = CQKmmndGrvAktion<GrvAktionen::Aktion::CheckRelativ>;
using CQKmmndRegenGrv = CQKmmndGrvAktion<GrvAktionen::Aktion::Regen>;
