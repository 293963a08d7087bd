#pragma once
// The creation panel "Mach ein Gravitations-Objekt": a celestial body of
// the picture's kind with its name, start speed, orbit, radius, density
// and spin, or a buoy with seven speech-bubble lines, placed with the
// mouse and the keys.

#include <cstdint>

#include "base/CQString.h"
#include "editor/CQEgbMach.h"

class CQEgbMachAreaGravi : public CQEgbMachMitFeldern<CQEgbMachAreaGravi> {
public:
    static constexpr int32_t BojenZeilen = 7;
    // The kinds with radius and density, in the order of their texts.
    enum Art : int32_t { Asteroid, Planet, Gravitator, MegaGrav, Arten };

    CQEgbMachAreaGravi();
    explicit CQEgbMachAreaGravi(CQTamerixArea* area);

    // The head, the record's 25 texts and the picture index.
    template <class S, class F>
    static void Felder(S& s, F&& f);

    void Initialisiere() override;
    bool Schritt(const CQPunkt& grenze, bool& aufPanel, bool& panelGezogen) override;
    // Typing or placing is going on (the name and the buoy lines aside).
    bool IstEingabeOffen() const;

    // The apply rules of the panel's own rows.
    void RegelTyp();
    void RegelRadius();
    void RegelGamma();
    void RegelDrVg();
    // Mass, surface orbit speed and surface gravity of the prepared body.
    void AbgeleiteteWerte();
    // The buoy lines closed up while none is typed.
    void SchliesseBojenZeilen();

    // The kind of the type word; Arten for the buoy or another word.
    int32_t GibArt() const;
    CQString& RadiusText(int32_t art) { return Radius[art]; }
    CQString& GammaText(int32_t art) { return Gamma[art]; }
    CQString& BojenText(int32_t i) { return BojenZeile[i]; }
    void SetzTyp(const CQString& typ) { Typ = typ; }
    void SetzName(const CQString& name) { Name = name; }
    void SetzDrVg(const CQString& text) { DrVg = text; }
    const CQString& GibDrVg() const { return DrVg; }
    double GibMasse() const { return Masse; }
    double GibKreisVg() const { return KreisVg; }
    double GibGravBeschl() const { return GravBeschl; }
    double GibBewegteMasse() const { return BewegteMasse; }

    static const char* const BildListe[];
    static constexpr int32_t BildListenZahl = 5;

protected:
    bool EigenerSetzSchritt(CQTamerixWelt* welt, CQBefehle& befehle) override;
    void Erzeuge() override;

private:
    void SetzeKoerper();
    bool SetzeBoje(CQTamerixWelt* welt, CQBefehle& befehle);
    bool IstBoje() const;
    // The value rows from y: ranges, radius, density, spin, derived lines.
    void WerteZeilen(const CQPunkt& grenze, CQTamerixWelt* welt, CQBefehle* befehle, double r);
    // The buoy lines; the number shown.
    int32_t BojenZeilenSchritt(const CQPunkt& grenze, CQTamerixWelt* welt, CQBefehle* befehle,
                               double r);
    void Label(const CQPunkt& grenze, CQTamerixWelt* welt, const CQString& text, double x,
               double y, double breite, bool mitte = false);
    // A density clamped to the kind's range, written in the kind's format.
    void SchreibeGamma(int32_t art, double g);

    bool NameAktiv = false;
    bool RadiusAktiv = false;
    bool GammaAktiv = false;
    bool DrVgAktiv = false;
    bool BojenZeileAktiv[BojenZeilen] = {};
    bool NameOffen = false;
    bool RadiusOffen = false;
    bool GammaOffen = false;
    bool DrVgOffen = false;
    bool BojenZeileOffen[BojenZeilen] = {};
    CQString Name;
    CQString Radius[Arten];
    CQString Gamma[Arten];
    CQString DrVg;
    CQString BojenZeile[BojenZeilen];
    double Masse = 0.0;
    double KreisVg = 0.0;
    double GravBeschl = 0.0;
    double BewegteMasse = 0.0;
    CQString Kopie;  // the radius or density row's edited text
};

extern template class CQEgbMachMitFeldern<CQEgbMachAreaGravi>;
