#pragma once
// Area commands that act on one craft or create one. Stands in for the
// craft commands: only the craft creation of launches, the engine start,
// which a towed craft queues for itself and a launch for its rocket, and the
// position instruction of the scripts.

#include <cstdint>

#include "area/CQaKmmnd.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"

class CQAreaMbl;

class CQKmmndStartTreibWerkMbl : public CQaKmmnd {
public:
    static constexpr int32_t kCode = 3004;

    CQKmmndStartTreibWerkMbl();
    // Due at the game frame; the craft by id, or by name when one is given.
    CQKmmndStartTreibWerkMbl(uint32_t faellig, uint32_t mblId, const CQString& name);

    // Base record, craft id, craft name.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    // Starts the craft's engine with the throttle target kept.
    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;

    const CQString& GibName() const { return sName; }

private:
    CQString sName;
};

// The craft by id; a name that is not empty takes its place, also when no
// craft bears it. Null when none is found.
CQAreaMbl* FindeKmmndMbl(const CQTamerixAreaObj* areaObj, uint32_t id, const CQString& name);

// Adds a craft of a type to the area and sets its heading: launched probes
// and rockets.
class CQKmmndAddAreaMbl : public CQaKmmnd {
public:
    static constexpr int32_t kCode = 3000;

    CQKmmndAddAreaMbl();
    explicit CQKmmndAddAreaMbl(uint32_t faellig);
    // Due at the game frame: party, type, name, position, heading and the
    // motion (direction radians, speed per frame).
    CQKmmndAddAreaMbl(uint32_t faellig, int32_t partei, const CQString& typ, const CQString& name,
                      const CQPunkt& position, double winkel, double richtung, double geschw);

    // Base record, relative switch, party, start offset, heading,
    // direction, speed, type name, object name, position.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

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

// Places a craft and sets its motion: the position instruction of a script.
// Run late, it places the craft as far along the direction as it would
// have flown since its due frame.
class CQKmmndPosVekMbl : public CQaKmmnd {
public:
    static constexpr int32_t kCode = 3002;

    CQKmmndPosVekMbl();
    explicit CQKmmndPosVekMbl(uint32_t faellig);
    // Due at the game frame: craft id, position, direction (radians) and
    // speed (per frame; its sign is dropped when it runs).
    CQKmmndPosVekMbl(uint32_t faellig, uint32_t mblId, const CQPunkt& position, double richtung,
                     double geschw);

    // Base record, craft id, direction, speed, position.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    // The stored position moves on by the frames since due x speed; the
    // craft takes it, the direction and the absolute speed. No craft of the
    // id: nothing.
    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;

    const CQPunkt& GibPosition() const { return ptPosition; }
    double GibRichtung() const { return dRichtung; }
    double GibGeschw() const { return dGeschw; }

private:
    double dRichtung = 0.0;  // radians
    double dGeschw = 0.0;    // per frame
    CQPunkt ptPosition;
};
