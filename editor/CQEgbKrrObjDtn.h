#pragma once
// The object data panel "Objekt-Daten": a body picked by click shows its
// name, type and values as editable texts; one button takes it out of the
// game, the other writes the edited values back.

#include <cstdint>

#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "editor/CQEgbPanel.h"

class CQElemente;

class CQEgbKrrObjDtn : public CQEgbPanel {
public:
    // The six input fields, by row 1 to 6.
    enum Feld : int32_t { Radius, Gamma, Drehung, Masse, Richtung, Geschwindigkeit, FeldZahl };

    CQEgbKrrObjDtn();
    explicit CQEgbKrrObjDtn(CQTamerixArea* area);

    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;
    template <class S, class F>
    static void Felder(S& s, F&& f);

    // One frame; the result is Offen.
    bool Zeige(const CQPunkt& grenze, bool& aufPanel, bool& panelGezogen);

    const CQString& GibName() const { return Name; }
    const CQString& GibText(Feld feld) const { return *TextVon(feld); }
    int32_t GibObjektNr() const { return ObjektNr; }
    int32_t GibTyp() const { return Typ; }
    int32_t GibArt() const { return Art; }

private:
    CQString* TextVon(int32_t feld);
    const CQString* TextVon(int32_t feld) const;
    // The clicked object's values into the texts.
    void Uebernimm(uint32_t id, const class CQMobile& objekt);
    // The take-over rule of a field after typing.
    void Regel(int32_t feld, const CQElemente* elemente);
    void Aendere();
    // mass = 4 pi / 3 r^3 gamma as thousands text.
    void MasseAus(double r, double g);

    CQPunkt ZweitPunkt;
    CQString Name;
    CQString RadiusText;
    CQString GammaText;
    CQString DrehungText;
    CQString MasseText;
    CQString RichtungText;
    CQString GeschwindigkeitText;
    int32_t ObjektNr = 0;
    int32_t Typ = -1;
    int32_t Art = 1;
    uint8_t Reserve = 0;
    bool Aktiv[FeldZahl] = {};
    bool Geaendert[FeldZahl] = {};
    bool LoeschenAktiv = false;
    bool AendernAktiv = false;
    CQString Zeile;    // a formatted label of the frame
    CQString Zeile2;
};
