#pragma once
// Outline of a celestial body: the round outline or, for asteroids, a main
// circle with two overlapping lobes. The lobes' random parameters are drawn
// once and kept, so the same outline is rebuilt after radius changes and
// loads. Values are relative to the body radius at drawing time.

#include <cstdint>

#include "base/CQObjekt.h"

class CQAreaGrv;
class CQPkListe;
class CQPunkt;

class CQAreaGrvForm : public CQObjekt {
public:
    enum FormArt : int32_t { KeineForm = 0, Rund = 1, DreiKreise = 3 };
    enum Spiegelung : int32_t { OhneSpiegel = 0, AnXAchse = 1, AnYAchse = 2 };

    CQAreaGrvForm() { KlassenName = "CQAreaGrvForm"; }
    ~CQAreaGrvForm() override { pKoerper = nullptr; }
    CQAreaGrvForm(const CQAreaGrvForm&) = delete;
    CQAreaGrvForm& operator=(const CQAreaGrvForm&) = delete;

    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    // The round outline.
    void ErneuereForm();
    // One point at the centre with the body radius (an eighth for megagravs).
    CQPkListe* RundeForm();
    // The three-circle outline.
    void DreiKreisForm();
    // Arc points from a0 down to a1 round p at radius r, each put in front of
    // the new list; with dreiecke the triangles towards p. Null when the span
    // is not above 0.
    CQPkListe* BogenPunkte(const CQPunkt& p, double r, double a0, double a1, const CQPunkt* ende,
                           CQPkListe* dreiecke);

    void SetzKoerper(CQAreaGrv* koerper) { pKoerper = koerper; }
    CQAreaGrv* GibKoerper() const { return pKoerper; }
    int32_t GibArt() const { return lArt; }
    int32_t GibSpiegelung() const { return lSpiegelung; }
    double GibRadius0() const { return dRadius0; }
    double GibRadius1() const { return dRadius1; }
    double GibRadius2() const { return dRadius2; }
    double GibAbstand1() const { return dAbstand1; }
    double GibAbstand2() const { return dAbstand2; }
    double GibWinkel1() const { return dWinkel1; }
    double GibWinkel2() const { return dWinkel2; }
    void SetzeSpiegelung(int32_t variante) { lSpiegelung = variante; }
    // Lobe parameters as drawn (radius 0 below 0.015: none yet).
    void SetzeKreise(double winkel1, double winkel2, double abstand1, double abstand2,
                     double radius0, double radius1, double radius2);

private:
    template <class S, class F>
    static void Felder(S& s, F&& f);
    double Zufall() const;
    void ZieheParameter(double d);

    CQAreaGrv* pKoerper = nullptr;  // not owned
    double dWinkel1 = 0.0;          // radians, lobe 1 from the main centre
    double dWinkel2 = 0.0;
    double dAbstand1 = 0.0;
    double dAbstand2 = 0.0;
    double dRadius0 = 0.0;          // below 0.015: no parameters drawn yet
    double dRadius1 = 0.0;
    double dRadius2 = 0.0;
    int32_t lSpiegelung = 0;
    int32_t lArt = 0;
};
