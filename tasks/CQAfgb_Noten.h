#pragma once
// Note tasks: they drive the world's note player (the music list) by
// playing one note, setting or re-timing the melody, adding notes to it,
// setting or raising its repeat value and moving its activation marker.

#include <cstdint>

#include "base/CQFeldStrom.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "tasks/CQAfgb.h"

class CQMobile;
class CQTxMusik;

// Type ids of the note kinds.
enum NotenArt : int32_t {
    ArtSpielNote = 56,
    ArtSpielNoten = 57,
    ArtSpielNotenAdd = 58,
    ArtSpielNotenWieder = 59,
    ArtSpielNotenWiederAdd = 60,
    ArtSpielNotenAktivierung = 61,
};

// SPIELNOTE: plays one note by name.
class CQAfgb_SpielNote : public MitFeldern<CQAfgb_SpielNote, CQAfgbNormal> {
public:
    CQAfgb_SpielNote() { Benenne("CQAfgb_SpielNote", "SpielNote", ArtSpielNote); }

    // After the base record: Note.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.Note);
    }

    void Ausfuhren(CQMobile* besitzer);

    CQString Note;
};

// SPIELNOTEN: sets up or re-times the melody in the first frame whose
// number is a multiple of Takt.
class CQAfgb_SpielNoten : public MitFeldern<CQAfgb_SpielNoten, CQAfgbNormal> {
public:
    CQAfgb_SpielNoten() { Benenne("CQAfgb_SpielNoten", "SpielNoten", ArtSpielNoten); }

    // After the base record: Noten, NotenPunkt, ZeitWert, ZahlA, ZahlB,
    // Takt, TaktStart.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.Noten);
        f(s.NotenPunkt);
        f(s.ZeitWert);
        f(s.ZahlA);
        f(s.ZahlB);
        f(s.Takt);
        f(s.TaktStart);
    }

    // Also brings back the interval the script gave.
    void Neustart() override;

    void Ausfuhren(CQMobile* besitzer);

    CQString Noten;
    CQPunkt NotenPunkt;
    double ZeitWert = 0.0;
    int32_t ZahlA = 0;
    int32_t ZahlB = 0;
    int32_t Takt = 0;       // working interval (frames); 0 after a run with an interval below 3
    int32_t TaktStart = 0;  // the script's interval
};

// The record of the note tasks that carry notes and nothing else.
class CQAfgbMitNoten : public MitFeldern<CQAfgbMitNoten, CQAfgbNormal> {
public:
    // After the base record: Noten.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.Noten);
    }

    CQString Noten;
};

// SPIELNOTENADD: merges notes into the melody.
class CQAfgb_SpielNotenAdd : public CQAfgbMitNoten {
public:
    CQAfgb_SpielNotenAdd() { Benenne("CQAfgb_SpielNotenAdd", "SpielNotenAdd", ArtSpielNotenAdd); }

    virtual void Ausfuhren(CQMobile* besitzer);
};

// SPIELNOTENAKTIVIERUNG: the active note "?" of the melody moves on to the
// next "!" after it; its Noten are kept and listed, the step does not read
// them.
class CQAfgb_SpielNotenAktivierung : public CQAfgbMitNoten {
public:
    CQAfgb_SpielNotenAktivierung() {
        Benenne("CQAfgb_SpielNotenAktivierung", "SpielNotenAktivierung", ArtSpielNotenAktivierung);
    }

    void Ausfuhren(CQMobile* besitzer);
};

// The record of the two repeat-value tasks.
class CQAfgbNotenWiederholung : public MitFeldern<CQAfgbNotenWiederholung, CQAfgbNormal> {
public:
    // After the base record: Wiederholung.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.Wiederholung);
    }

    int32_t Wiederholung = 0;
};

// SPIELNOTENWIEDER: sets the melody's repeat value.
class CQAfgb_SpielNotenWieder : public CQAfgbNotenWiederholung {
public:
    CQAfgb_SpielNotenWieder() { Benenne("CQAfgb_SpielNotenWieder", "SpielNotenWieder", ArtSpielNotenWieder); }

    virtual void Ausfuhren(CQMobile* besitzer);
};

// SPIELNOTENWIEDERADD: raises (or lowers) the melody's repeat value; the sum
// wraps in 32 bits.
class CQAfgb_SpielNotenWiederAdd : public CQAfgbNotenWiederholung {
public:
    CQAfgb_SpielNotenWiederAdd() {
        Benenne("CQAfgb_SpielNotenWiederAdd", "SpielNotenWiederAdd", ArtSpielNotenWiederAdd);
    }

    virtual void Ausfuhren(CQMobile* besitzer);
};

// The melody text with its "?" removed and the first "!" behind it turned
// into "?"; unchanged without "?".
CQString AktiviereNaechsteNote(const CQString& melodie);

// The world's note player of the owner's area, or null.
CQTxMusik* AfgbNotenSpieler(const CQMobile* besitzer);

