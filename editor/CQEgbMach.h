#pragma once
// What the two creation panels share: the type picture cycled by clicks,
// the start speed and the orbit about an existing body or craft, the
// " Setzen >> " bar and the placing of the new object with the mouse and
// the keys. Each panel adds its own rows, its record and what it creates.

#include <cstdint>

#include "base/CQFeldStrom.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "base/CQTxtLeser.h"
#include "editor/CQEgbPanel.h"

class CQMobile;

class CQEgbMach : public CQEgbPanel {
public:
    // The orbit field's text while no orbit is set.
    static const CQString Keines;
    // Key codes: M takes the view centre, 0 to 7 a start direction.
    static constexpr int32_t TasteMitte = 12;
    static constexpr int32_t TasteNull = 26;
    static constexpr int32_t MaxZeichenGrenze = 32;

    // The sprite goes with the panel.
    ~CQEgbMach() override;

    // Shows (pausing the game) or hides (releasing the picture's sprite);
    // hiding does not end the pause.
    void Zeigen(bool zeigen);
    // One frame; the result is the shown flag.
    virtual bool Schritt(const CQPunkt& grenze, bool& aufPanel, bool& panelGezogen) = 0;
    bool Zeige(const CQPunkt& grenze, bool& aufPanel, bool& panelGezogen) {
        return Schritt(grenze, aufPanel, panelGezogen);
    }

    // The shared rows; the speed and orbit rules apply the row's text.
    void RegelVg();
    void RegelUmlaufObj();
    void RegelUmlaufRa();
    // No orbit: the hint text, radius 0, no speed limit.
    void LoescheUmlauf();
    // The orbit about the named centre from the speed (its limit when the
    // speed is 0); LoescheUmlauf without centre or when the centre gives
    // no positive limit.
    void BerechneUmlauf();

    const CQString& GibTyp() const { return Typ; }
    const CQString& GibVg() const { return Vg; }
    const CQString& GibUmlaufObj() const { return UmlaufObj; }
    const CQString& GibUmlaufRa() const { return UmlaufRa; }
    const CQString& GibBildName() const { return BildName; }
    uint32_t GibBildSprite() const { return BildSprite; }
    int32_t GibBildIndex() const { return BildIndex; }
    int32_t GibBildZahl() const { return BildZahl; }
    int32_t GibMaxZeichen() const { return MaxZeichen; }
    double GibVgMax() const { return VgMax; }
    bool IstSetzModus() const { return SetzModus; }
    const CQPunkt& GibEinsatzPunkt() const { return EinsatzPunkt; }
    const CQPunkt& GibEinsatzRichtung() const { return EinsatzRichtung; }
    const CQTxtLeser& GibInfoLeser() const { return InfoLeser; }
    // The window's body corner in the last frame.
    const CQPunkt& GibUrsprung() const { return Ursprung; }

    void SetzVg(const CQString& text) { Vg = text; }
    void SetzUmlaufObj(const CQString& text) { UmlaufObj = text; }
    void SetzUmlaufRa(const CQString& text) { UmlaufRa = text; }
    void SetzBildIndex(int32_t index) { BildIndex = index; }
    void SetzSetzModus(bool an) { SetzModus = an; }

    // The info file of a picture of the list.
    static CQString InfoPfad(const char* bild);

protected:
    // bilder: the fixed picture list (names with a five-letter prefix
    // before the type); e: the orbit's eccentricity.
    CQEgbMach(const char* const* bilder, int32_t bildZahl, double e)
        : Bilder(bilder), BildZahl(bildZahl), Exzentrizitaet(e) {}

    // The shared values of a new panel; typ stands until the picture's
    // type replaces it.
    void InitialisiereMach(const char* klassenName, const char* typ);
    virtual void Initialisiere() = 0;
    // With an owner: the window's size and first place, the text limit 32.
    void MitBesitzer(CQTamerixArea* area, double breite, double hoehe);
    // The record's head of both panels: place, size, text limit, shown.
    template <class S, class F>
    static void KopfFelder(S& s, F&& f) {
        f(s.Position);
        f(s.Breite);
        f(s.Hoehe);
        f(s.MaxZeichen);
        SchalterByte(f, s.Offen);
    }
    // The shared texts of both records after the type (and the body
    // panel's name).
    template <class S, class F>
    static void MachTexte(S& s, F&& f) {
        f(s.TypGueltig);
        f(s.Vg);
        f(s.UmlaufObj);
        f(s.UmlaufObjGueltig);
        f(s.UmlaufRa);
        f(s.UmlaufRaGueltig);
        f(s.BildName);
    }
    // Before a load: a new panel's values (the sprite released, the owner
    // kept); what the record lacks stays so.
    void VorDemLaden();
    // After the record: a sane text limit, the loaded picture's info lines.
    void NachDemLaden();
    // After the frame's window is built: false when its close box hid the
    // panel; else the manager's flags and the body corner.
    bool NachMachFenster(const CQFenster& fenster, bool& aufPanel, bool& panelGezogen);
    // Picture name and type from the index; an index outside the list
    // shows nothing and keeps the type.
    void NimmBild();
    // The info lines of the picture at the index; none outside the list.
    void LadeInfo();
    void GibSpriteFrei();
    // The text limit taken from a record: outside 1 to 32 it is 32.
    void PruefeMaxZeichen();

    // Results of one input row.
    enum class Eingabe { Nichts, Getippt, Anwenden };
    // The edit protocol of an input field: typed text goes into the bound
    // text; Return, or the pointer leaving after typing, applies it.
    Eingabe Feld(const CQPunkt& grenze, CQTamerixWelt* welt, CQBefehle* befehle,
                 const CQPunkt& ort, double breite, int32_t grenzeZeichen, bool& aktiv,
                 bool& offen, CQString& text, bool gross);
    // The orbit row's pick: a click on a body or craft sets it as centre,
    // or clears a set orbit.
    void PickeUmlauf(CQBefehle& befehle);
    // The picture field; a left click on it shows the next picture, a
    // right click the previous.
    void BildSchritt(const CQPunkt& grenze, CQTamerixWelt* welt, CQBefehle* befehle,
                     const CQPunkt& ort, double seite, uint8_t tonFarbe);
    // The " Setzen >> " bar toggles placing.
    void SetzenSchritt(const CQPunkt& grenze, CQTamerixWelt* welt, CQBefehle* befehle,
                       const CQPunkt& ort, double breite);
    // Up to nine info lines from y, dy apart, cut to zeichen characters.
    void ZeigeInfo(const CQPunkt& grenze, CQTamerixWelt* welt, double x, double y, double dy,
                   double breite, int32_t zeichen);

    // --- placing ---
    // The orbit rings, then, while placing, the points and the creation.
    void Platzieren(CQTamerixWelt* welt, CQBefehle& befehle, const CQString& punktText,
                    const CQString& richtungText);
    // The panel's own step while placing, before the points: true when it
    // took the frame (the buoy).
    virtual bool EigenerSetzSchritt(CQTamerixWelt*, CQBefehle&) { return false; }
    // Creates the object from both points.
    virtual void Erzeuge() = 0;
    // Crosshair of the area's selection tools.
    void Fadenkreuz(bool an);
    // With an orbit radius: the insertion point moved onto the orbit toward
    // the direction point, the direction square to the radius.
    void AufUmlauf(CQPunkt& p, CQPunkt& d) const;
    // The first buoy or craft of an unnamed field makes it the editor level.
    void MacheEditorLevel(bool vgGrenzen);
    void Aufforderung(CQTamerixWelt* welt, const CQString& text) const;
    static bool IstGewaehlt(const CQPunkt& p);
    CQMobile* UmlaufZentrum() const;
    double Lichtgeschwindigkeit() const;

    const char* const* Bilder;  // the fixed picture list
    int32_t BildZahl;
    double Exzentrizitaet;

    int32_t MaxZeichen = 0;
    bool TypAktiv = false;
    bool VgAktiv = false;
    bool UmlaufObjAktiv = false;
    bool UmlaufRaAktiv = false;
    bool BildAktiv = false;
    bool SetzenAktiv = false;
    bool TypOffen = false;
    bool VgOffen = false;
    bool UmlaufObjOffen = false;
    bool UmlaufRaOffen = false;
    bool SetzModus = false;
    CQString Typ;
    CQString TypGueltig;
    CQString Vg;
    CQString UmlaufObj;
    CQString UmlaufObjGueltig;
    CQString UmlaufRa;
    CQString UmlaufRaGueltig;
    CQString BildName;
    uint32_t BildSprite = 0;
    CQPunkt EinsatzPunkt;
    CQPunkt EinsatzRichtung;
    int32_t BildIndex = 0;
    CQTxtLeser InfoLeser;
    double VgMax = 0.0;
    CQPunkt Ursprung;   // not stored
    CQString Zeile;     // a formatted label of the frame
};

// A creation panel whose record is Selbst::Felder, without the object
// record: a load starts from a new panel's values and checks what it read.
template <class Selbst>
class CQEgbMachMitFeldern : public CQEgbMach {
public:
    void Speichern(CQBinOStream& os) const override {
        Selbst::Felder(static_cast<const Selbst&>(*this), FeldSchreiber{os});
    }
    void Laden(CQBinIStream& is) override {
        VorDemLaden();
        Selbst::Felder(static_cast<Selbst&>(*this), FeldLeser{is});
        NachDemLaden();
    }

protected:
    using CQEgbMach::CQEgbMach;
};
