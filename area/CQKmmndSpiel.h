#pragma once
// Area commands that act on the game as a whole (pause, marks, view scale,
// centre mark) or on effects between objects (projectile impacts, push
// effects, explosion debris) through the play area's explosion manager. A
// play area without one makes the effect commands do nothing. They arrive
// through saved command lists. The fields are the record; each class names
// them in stored order.

#include <cstdint>

#include "area/CQKmmndFelder.h"
#include "area/CQaKmmnd.h"
#include "base/CQPunkt.h"

// Toggles the pause: stops the marked sounds when it pauses, lets the
// playlists go on when it resumes. Paused with single steps pending it
// stays paused. The switch is written directly, without the world's
// pause operation.
class CQKmmndPause : public CQKmmndMitFeldern<CQKmmndPause, CQaKmmnd> {
public:
    CQKmmndPause() : CQKmmndMitFeldern("CQKmmndPause", StandardCode) {}
    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;

    template <class S, class F>
    static void Felder(S& /*s*/, F&& /*f*/) {}
};

// The area's mark settings into every body's and craft's mark.
class CQKmmndMarken : public CQKmmndMitFeldern<CQKmmndMarken, CQaKmmnd> {
public:
    CQKmmndMarken() : CQKmmndMitFeldern("CQKmmndMarken", StandardCode) {}
    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;

    template <class S, class F>
    static void Felder(S& /*s*/, F&& /*f*/) {}
};

// The play area's view scale.
class CQKmmndVaria : public CQKmmndMitFeldern<CQKmmndVaria, CQaKmmnd> {
public:
    CQKmmndVaria() : CQKmmndMitFeldern("CQKmmndVaria", StandardCode) {}
    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.dMassstab);
    }

    double dMassstab = 1.0;
};

// The body of the id becomes the centre the view follows (its mark's
// centre switch), when it has a mark.
class CQKmmndZentrumAktiv : public CQKmmndMitZiel {
public:
    CQKmmndZentrumAktiv() : CQKmmndMitZiel("CQKmmndZentrumAktiv", StandardCode) {}
    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;
};

// A projectile's impact on the target, with its energy; the projectile is
// gone afterwards, also when the target no longer exists.
class CQKmmndKugelEinschlag : public CQKmmndMitFeldern<CQKmmndKugelEinschlag, CQaKmmnd> {
public:
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.lZielId);
        f(s.lKugId);
        f(s.dEnergie);
    }

    uint32_t lKugId = 0;
    double dEnergie = 0.0;

protected:
    CQKmmndKugelEinschlag(const char* klassenName, int32_t code) : CQKmmndMitFeldern(klassenName, code) {}
};

// On the craft of the target id.
class CQKmmndKugelEinschlagMbl : public CQKmmndKugelEinschlag {
public:
    static constexpr int32_t kCode = 2004;
    CQKmmndKugelEinschlagMbl() : CQKmmndKugelEinschlag("CQKmmndKugelEinschlagMbl", kCode) {}
    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;
};

// On the body of the target id.
class CQKmmndKugelEinschlagGrv : public CQKmmndKugelEinschlag {
public:
    static constexpr int32_t kCode = 2005;
    CQKmmndKugelEinschlagGrv() : CQKmmndKugelEinschlag("CQKmmndKugelEinschlagGrv", kCode) {}
    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;
};

// Push sparks between two objects: the first pair found of (body, body),
// (craft, craft), (body, craft), (body of the second id, craft of the
// first) whose first object's area has an explosion manager.
class CQKmmndStossEnergie : public CQKmmndMitFeldern<CQKmmndStossEnergie, CQaKmmnd> {
public:
    static constexpr int32_t kCode = 2002;
    CQKmmndStossEnergie() : CQKmmndMitFeldern("CQKmmndStossEnergie", kCode) {}
    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.lZielId);
        f(s.lZweiteId);
        f(s.lEnergie);
    }

    uint32_t lZweiteId = 0;
    int32_t lEnergie = 0;  // rounds
};

// A push explosion where two objects meet; each id finds a body, else a
// craft.
class CQKmmndStossExplosion : public CQKmmndMitFeldern<CQKmmndStossExplosion, CQaKmmnd> {
public:
    static constexpr int32_t kCode = 2003;
    CQKmmndStossExplosion() : CQKmmndMitFeldern("CQKmmndStossExplosion", kCode) {}
    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.lZielId);
        f(s.lZweiteId);
    }

    uint32_t lZweiteId = 0;
};

// A ring of explosion particles at a point; the source is the craft of its
// id, else the body, else none.
class CQKmmndExplosionXa : public CQKmmndMitFeldern<CQKmmndExplosionXa, CQaKmmnd> {
public:
    static constexpr int32_t kCode = 2000;
    explicit CQKmmndExplosionXa(uint32_t faellig = 0)
        : CQKmmndMitFeldern("CQKmmndExplosionXa", kCode, faellig) {}
    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.bSchnell);
        f(s.lArt);
        f(s.lLeben);
        f(s.lAnzahl);
        f(s.lQuelle);
        f(s.ptPosition);
    }

    uint8_t bSchnell = 0;  // full speed
    int32_t lArt = 0;      // particle kind
    int32_t lLeben = 0;    // frames
    int32_t lAnzahl = 0;
    int32_t lQuelle = 0;   // source id
    CQPunkt ptPosition;
};

// Explosion debris about a point; 1000.0 as direction or speed draws it at
// random. The source as for CQKmmndExplosionXa.
class CQKmmndExplosionXb : public CQKmmndMitFeldern<CQKmmndExplosionXb, CQaKmmnd> {
public:
    static constexpr int32_t kCode = 2001;
    explicit CQKmmndExplosionXb(uint32_t faellig = 0)
        : CQKmmndMitFeldern("CQKmmndExplosionXb", kCode, faellig) {}
    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.bExtra);
        f(s.bSchnell);
        f(s.dWert4);
        f(s.dWert3);
        f(s.dWert2);
        f(s.dWert1);
        f(s.dGeschw);
        f(s.dRichtung);
        f(s.lArt);
        f(s.lLeben);
        f(s.lAnzahl);
        f(s.dRing);
        f(s.lQuelle);
        f(s.ptPosition);
    }

    uint8_t bExtra = 1;        // the second switch
    uint8_t bSchnell = 0;      // full speed
    double dWert4 = 0.0;       // side speed
    double dWert3 = 0.0;       // side direction
    double dWert2 = 0.0;       // carried speed
    double dWert1 = 0.0;       // carried direction
    double dGeschw = 1000.0;
    double dRichtung = 1000.0;
    int32_t lArt = 0;          // particle kind
    int32_t lLeben = 0;        // frames
    int32_t lAnzahl = 0;
    double dRing = 0.0;        // ring radius
    int32_t lQuelle = 0;       // source id
    CQPunkt ptPosition;
};
