#pragma once
// Note tasks: they drive the world's note player (the music list) by
// playing one note, setting or re-timing the melody, adding notes to it,
// setting or raising its repeat value and moving its activation marker.

#include <cstdint>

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
class CQAfgb_SpielNote : public CQAfgbNormal {
public:
    CQAfgb_SpielNote() { Initialisiere(); }
    void Initialisiere();

    // Base record, Note.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    void Ausfuhren(CQMobile* besitzer);

    CQString Note;
};

// SPIELNOTEN: sets up or re-times the melody in the first frame whose
// number is a multiple of Takt.
class CQAfgb_SpielNoten : public CQAfgbNormal {
public:
    CQAfgb_SpielNoten() { Initialisiere(); }
    void Initialisiere();

    // Base record, Noten, NotenPunkt, ZeitWert, ZahlA, ZahlB, Takt, TaktStart.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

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

// SPIELNOTENADD: merges notes into the melody.
class CQAfgb_SpielNotenAdd : public CQAfgbNormal {
public:
    CQAfgb_SpielNotenAdd() { Initialisiere(); }
    void Initialisiere();

    // Base record, Noten.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    virtual void Ausfuhren(CQMobile* besitzer);

    CQString Noten;
};

// SPIELNOTENWIEDER: sets the melody's repeat value.
class CQAfgb_SpielNotenWieder : public CQAfgbNormal {
public:
    CQAfgb_SpielNotenWieder() { Initialisiere(); }
    void Initialisiere();

    // Base record, Wiederholung.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    virtual void Ausfuhren(CQMobile* besitzer);

    int32_t Wiederholung = 0;
};

// SPIELNOTENWIEDERADD: raises (or lowers) the melody's repeat value; the sum
// wraps in 32 bits.
class CQAfgb_SpielNotenWiederAdd : public CQAfgbNormal {
public:
    CQAfgb_SpielNotenWiederAdd() { Initialisiere(); }
    void Initialisiere();

    // Base record, Wiederholung.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    virtual void Ausfuhren(CQMobile* besitzer);

    int32_t Wiederholung = 0;
};

// SPIELNOTENAKTIVIERUNG: the active note "?" of the melody moves on to the
// next "!" after it.
class CQAfgb_SpielNotenAktivierung : public CQAfgbNormal {
public:
    CQAfgb_SpielNotenAktivierung() { Initialisiere(); }
    void Initialisiere();

    // Base record, Noten.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    void Ausfuhren(CQMobile* besitzer);

    CQString Noten;  // kept and listed; the step does not read it
};

// The melody text with its "?" removed and the first "!" behind it turned
// into "?"; unchanged without "?".
CQString AktiviereNaechsteNote(const CQString& melodie);

// The world's note player of the owner's area, or null.
CQTxMusik* AfgbNotenSpieler(const CQMobile* besitzer);

