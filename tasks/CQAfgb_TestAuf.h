#pragma once
// Condition tasks: the base that measures and compares, and the while block
// SOLANGEBIS_B ... SOLANGEBIS_E.

#include <cstdint>

#include "tasks/CQAfgb.h"

class CQAufgaben;
class CQMobile;

class CQAfgb_TestAuf : public CQAfgb {
public:
    CQAfgb_TestAuf() { KlassenName = "CQAfgb_TestAuf"; }

    // Base record, PruefText1, PruefText2.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    // True when both comparisons of the measured value hold; rebuilds the two
    // texts. The owner is measured through the status table of its running
    // list (none: nothing measured). Only condition 1022 (enemy found) is
    // measured so far, and only on the owner; every other case measures 0.0.
    bool Pruefe(const CQAfgb& aufgabe, CQMobile* besitzer, const CQAufgaben* liste, int32_t bedingung,
                const CQString& vergleich1, double wert1, const CQString& vergleich2, double wert2,
                const CQString& objektName);
    // One comparison; writes its text ("TRUE" empties it, an unknown operator keeps it).
    static bool BedingungsText(const CQString& vergleich, double messwert, double referenz, CQString& text);
    // "(%s&&%s)", one of the two, or empty.
    CQString GesamtText() const;

    CQString PruefText1;
    CQString PruefText2;
    CQString PruefObjekt;  // not stored
};

class CQAfgb_SolangeBis_B : public CQAfgb_TestAuf {
public:
    CQAfgb_SolangeBis_B();
    // Stores the arguments and evaluates once with the owner measured
    // through the list the task is made for.
    CQAfgb_SolangeBis_B(CQMobile* besitzer, const CQAufgaben* liste, int32_t bedingung, const CQString& vergleich1,
                        double wert1, const CQString& vergleich2, double wert2, const CQString& objektName);

    // Base record of CQAfgb, Bedingung, Reserve, Wert1, Wert2, Vergleich1,
    // Vergleich2, Marke, ObjektName.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    // Variant A: ends without counting.
    void SchrittFertig() override { Aktiv = 0; }
    void Neustart() override { Aktiv = 1; }

    // The condition with the task's own fields.
    bool PruefeBedingung(CQMobile* besitzer, const CQAufgaben* liste);

    int32_t Bedingung = 0;
    double Reserve = 0.0;  // stored, unused
    double Wert1 = 0.0;
    double Wert2 = 0.0;
    CQString Vergleich1;
    CQString Vergleich2;
    CQString Marke;        // "%d.SolangeBis"
    CQString ObjektName;   // empty = the owner
};

class CQAfgb_SolangeBis_E : public CQAfgbNormal {
public:
    CQAfgb_SolangeBis_E();

    // Base record, Marke.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    CQString Marke;
};
