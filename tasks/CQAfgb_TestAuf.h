#pragma once
// Condition tasks: the base that measures and compares, the conditional
// jump GEHZUWENN and the while block SOLANGEBIS_B ... SOLANGEBIS_E.

#include <cstdint>

#include "base/CQFeldStrom.h"
#include "tasks/CQAfgb.h"
#include "tasks/CQAfgb_Ablauf.h"

class CQAufgaben;
class CQMobile;

class CQAfgb_TestAuf : public MitFeldern<CQAfgb_TestAuf, CQAfgb> {
public:
    // Condition codes with a name of their own in the code.
    enum : int32_t {
        BedZufall = 1001,
        BedDefault = 1002,
        BedNicht = 1003,
        BedWartenAufFeind = 1022,
        BedErste = 1001,
        BedLetzte = 1061
    };

    CQAfgb_TestAuf() { KlassenName = "CQAfgb_TestAuf"; }

    // After the base record: PruefText1, PruefText2.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.PruefText1);
        f(s.PruefText2);
    }

    // True when both comparisons of the measured value hold; rebuilds the two
    // texts. The measured body is the owner, or with a name the craft of
    // that name in the owner's area (none when it is missing or no craft).
    // The owner's status table is the one of liste when given, else of the
    // owner's own list; a named craft's is its own list's.
    bool Pruefe(const CQAfgb& aufgabe, CQMobile* besitzer, const CQAufgaben* liste, int32_t bedingung,
                const CQString& vergleich1, double wert1, const CQString& vergleich2, double wert2,
                const CQString& objektName);
    // One comparison; writes its text ("TRUE" empties it, an unknown operator keeps it).
    static bool BedingungsText(const CQString& vergleich, double messwert, double referenz, CQString& text);
    // "(%s&&%s)", one of the two, or empty.
    CQString GesamtText() const;

    // The message beep of codes without a measurement; it must not wait for
    // the tone, as it may sound every frame. Returns the one it replaces.
    using PiepFunktion = void (*)(int32_t art);
    static PiepFunktion SetzePiep(PiepFunktion piep);

    CQString PruefText1;
    CQString PruefText2;
    CQString PruefObjekt;  // not stored
};

// A task that carries its own condition: code, two comparisons, the
// measured craft's name and a label.
class CQAfgb_Bedingt : public CQAfgb_TestAuf {
public:
    // The condition with the task's own fields.
    bool PruefeBedingung(CQMobile* besitzer, const CQAufgaben* liste);

    int32_t Bedingung = 0;
    double Reserve = 0.0;  // stored, unused
    double Wert1 = 0.0;
    double Wert2 = 0.0;
    CQString Vergleich1;
    CQString Vergleich2;
    CQString Marke;
    CQString ObjektName;   // empty = the owner

protected:
    void SetzeBedingung(int32_t bedingung, const CQString& vergleich1, double wert1, const CQString& vergleich2,
                        double wert2, const CQString& objektName);
    // After the base record of CQAfgb (the two texts are not stored):
    // Bedingung, Reserve, Wert1, Wert2, then Vergleich1, Vergleich2 and
    // ObjektName with Marke first or third.
    template <class S, class F>
    static void BedingungsFelder(S& s, F&& f, bool markeZuerst) {
        f(s.Bedingung);
        f(s.Reserve);
        f(s.Wert1);
        f(s.Wert2);
        if (markeZuerst) f(s.Marke);
        f(s.Vergleich1);
        f(s.Vergleich2);
        if (!markeZuerst) f(s.Marke);
        f(s.ObjektName);
    }
    void SpeichereBedingung(CQBinOStream& os, bool markeZuerst) const {
        CQAfgb::Speichern(os);
        BedingungsFelder(*this, FeldSchreiber{os}, markeZuerst);
    }
    void LadeBedingung(CQBinIStream& is, bool markeZuerst) {
        CQAfgb::Laden(is);
        BedingungsFelder(*this, FeldLeser{is}, markeZuerst);
    }
};

// The jump to Marke when the condition holds.
class CQAfgb_GehZuWenn : public CQAfgb_Bedingt {
public:
    CQAfgb_GehZuWenn() { Benenne("CQAfgb_GehZuWenn", "GehZuWenn", ArtGehZuWenn); }
    // Stores the arguments and evaluates once with them, the craft name
    // included, to fill the two texts.
    CQAfgb_GehZuWenn(CQMobile* besitzer, const CQAufgaben* liste, const CQString& marke, int32_t bedingung,
                     const CQString& vergleich1, double wert1, const CQString& vergleich2, double wert2,
                     const CQString& objektName);

    // Marke before the comparisons.
    void Speichern(CQBinOStream& os) const override { SpeichereBedingung(os, true); }
    void Laden(CQBinIStream& is) override { LadeBedingung(is, true); }

    // Variant N.
    void SchrittFertig() override;
    void Neustart() override { Aktiv = 1; }
};

// Opens the while block; Marke is "%d.SolangeBis".
class CQAfgb_SolangeBis_B : public CQAfgb_Bedingt {
public:
    CQAfgb_SolangeBis_B() { Benenne("CQAfgb_SolangeBis_B", "SolangeBis", ArtSolangeBisAnfang); }
    // Stores the arguments and evaluates once with the owner measured
    // through the list the task is made for.
    CQAfgb_SolangeBis_B(CQMobile* besitzer, const CQAufgaben* liste, int32_t bedingung, const CQString& vergleich1,
                        double wert1, const CQString& vergleich2, double wert2, const CQString& objektName);

    // Marke after the comparisons.
    void Speichern(CQBinOStream& os) const override { SpeichereBedingung(os, false); }
    void Laden(CQBinIStream& is) override { LadeBedingung(is, false); }

    // Variant A: ends without counting.
    void SchrittFertig() override { Aktiv = 0; }
    void Neustart() override { Aktiv = 1; }
};

class CQAfgb_SolangeBis_E : public CQAfgbMitMarke {
public:
    CQAfgb_SolangeBis_E() { Benenne("CQAfgb_SolangeBis_E", "Solange", ArtSolangeBisEnde); }
};
