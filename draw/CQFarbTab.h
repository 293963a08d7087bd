/*
 * Declares a table base class that holds entries and selection state, thin subclasses that
 * contribute just a size, and an owner that creates one object of each subclass. The owner reads
 * the surface's palette once, during construction, so a table lookup afterwards needs neither the
 * surface nor the owner's palette copy. Callers reach a table through its typed field or by number
 * and then use the base class interface. Lookups write to the table, so users of one table see
 * each other's last choice.
 */
#pragma once
// The colour tables: a copy of the window's active palette and 32 gradient
// tables of palette entries, from which callers pick a colour by a
// percentage (100 % is the first entry) or by entry number.

#include <cstdint>

#include "draw/CQPxlDrw.h"

// A gradient table; each table class only fixes its number of entries.
class CQFarbTabSchale {
public:
    // The largest table holds 48 entries.
    static constexpr int MaxEintraege = 48;

    // Virtual because the owner deletes the tables through base class pointers.
    virtual ~CQFarbTabSchale() = default;

    // p = wert (x 100 with bruch), clamped to 0..100, NaN as 100;
    // k = (100 - p) / 100 x Anzahl, truncated. Aktuell and Gewaehlt := k
    // (k may equal Anzahl); returns the Index of entry min(k, Anzahl - 1).
    uint8_t FarbeBeiProzent(double wert, bool bruch);

    // FarbeBeiProzent sets this and Gewaehlt to the same number, which can be one past the last
    // entry; limit it to Anzahl - 1 before using it as an index.
    int32_t Aktuell = 0;   // entry last chosen, or the viewer's cycle position
    // Set by the constructor to a value from 0 to MaxEintraege; raising it later would expose
    // entries that were not filled.
    int32_t Anzahl = 0;    // number of entries in use
    int32_t Gewaehlt = 0;  // entry last chosen
    // Stored inside the object at full size, so even a table of 6 entries carries room for 48.
    CQFarbEintrag Eintraege[MaxEintraege];  // the first Anzahl are the table

protected:
    // Protected, so a table can only be made as one of the subclasses. Sizes below 0 become 0 and
    // sizes above MaxEintraege become MaxEintraege, without an error.
    explicit CQFarbTabSchale(int32_t anzahl);
};

class CQFarbTabAsteroiden : public CQFarbTabSchale {
public:
    // Must equal the summed length of the table's runs in the source file: longer runs are cut
    // off, shorter ones leave default entries at the end.
    static constexpr int32_t Groesse = 24;
    CQFarbTabAsteroiden() : CQFarbTabSchale(Groesse) {}
};

class CQFarbTabPlaneten : public CQFarbTabSchale {
public:
    static constexpr int32_t Groesse = 24;
    CQFarbTabPlaneten() : CQFarbTabSchale(Groesse) {}
};

class CQFarbTabGravitatoren : public CQFarbTabSchale {
public:
    static constexpr int32_t Groesse = 24;
    CQFarbTabGravitatoren() : CQFarbTabSchale(Groesse) {}
};

class CQFarbTabSchale9 : public CQFarbTabSchale {
public:
    // One entry for each palette index from 217 to 246.
    static constexpr int32_t Groesse = 30;
    CQFarbTabSchale9() : CQFarbTabSchale(Groesse) {}
};

class CQFarbTabSchale8 : public CQFarbTabSchale {
public:
    // Sets the lower bound for MaxEintraege: a larger size here would be clipped unless that
    // constant grows too.
    static constexpr int32_t Groesse = 48;
    CQFarbTabSchale8() : CQFarbTabSchale(Groesse) {}
};

class CQFarbTabSchale7 : public CQFarbTabSchale {
public:
    static constexpr int32_t Groesse = 42;
    CQFarbTabSchale7() : CQFarbTabSchale(Groesse) {}
};

class CQFarbTabSchale6 : public CQFarbTabSchale {
public:
    static constexpr int32_t Groesse = 36;
    CQFarbTabSchale6() : CQFarbTabSchale(Groesse) {}
};

class CQFarbTabSchale5 : public CQFarbTabSchale {
public:
    static constexpr int32_t Groesse = 30;
    CQFarbTabSchale5() : CQFarbTabSchale(Groesse) {}
};

class CQFarbTabSchale4 : public CQFarbTabSchale {
public:
    static constexpr int32_t Groesse = 24;
    CQFarbTabSchale4() : CQFarbTabSchale(Groesse) {}
};

class CQFarbTabSchale3 : public CQFarbTabSchale {
public:
    static constexpr int32_t Groesse = 18;
    CQFarbTabSchale3() : CQFarbTabSchale(Groesse) {}
};

class CQFarbTabSchale2 : public CQFarbTabSchale {
public:
    static constexpr int32_t Groesse = 12;
    CQFarbTabSchale2() : CQFarbTabSchale(Groesse) {}
};

class CQFarbTabSchale1 : public CQFarbTabSchale {
public:
    // The sizes from here up to Schale8 are six times the number in the name, 6 to 48; Schale9
    // with 30 does not follow this.
    static constexpr int32_t Groesse = 6;
    CQFarbTabSchale1() : CQFarbTabSchale(Groesse) {}
};

class CQFarbTabSchale0 : public CQFarbTabSchale {
public:
    // Includes one blank at the end, so 17 of the 18 entries come from the palette.
    static constexpr int32_t Groesse = 18;
    CQFarbTabSchale0() : CQFarbTabSchale(Groesse) {}
};

class CQFarbTab0RotCyan : public CQFarbTabSchale {
public:
    // The six tables of this size share one layout: nine entries up to the brightest, then 25 that
    // lead over to the second colour.
    static constexpr int32_t Groesse = 34;
    CQFarbTab0RotCyan() : CQFarbTabSchale(Groesse) {}
};

class CQFarbTab0GelbBlau : public CQFarbTabSchale {
public:
    static constexpr int32_t Groesse = 34;
    CQFarbTab0GelbBlau() : CQFarbTabSchale(Groesse) {}
};

class CQFarbTab0GrunMagenta : public CQFarbTabSchale {
public:
    static constexpr int32_t Groesse = 34;
    CQFarbTab0GrunMagenta() : CQFarbTabSchale(Groesse) {}
};

class CQFarbTab0CyanRot : public CQFarbTabSchale {
public:
    static constexpr int32_t Groesse = 34;
    CQFarbTab0CyanRot() : CQFarbTabSchale(Groesse) {}
};

class CQFarbTab0BlauGelb : public CQFarbTabSchale {
public:
    static constexpr int32_t Groesse = 34;
    CQFarbTab0BlauGelb() : CQFarbTabSchale(Groesse) {}
};

class CQFarbTab0MagentaGrun : public CQFarbTabSchale {
public:
    static constexpr int32_t Groesse = 34;
    CQFarbTab0MagentaGrun() : CQFarbTabSchale(Groesse) {}
};

class CQFarbTab0RotGelb : public CQFarbTabSchale {
public:
    // Half of the percentage scale goes to the nine leading entries and half to the nine that
    // follow, so 50 % gives k = 9, the first entry of the second half.
    static constexpr int32_t Groesse = 18;
    CQFarbTab0RotGelb() : CQFarbTabSchale(Groesse) {}
};

class CQFarbTab0GelbGrun : public CQFarbTabSchale {
public:
    static constexpr int32_t Groesse = 18;
    CQFarbTab0GelbGrun() : CQFarbTabSchale(Groesse) {}
};

class CQFarbTab0GrunCyan : public CQFarbTabSchale {
public:
    static constexpr int32_t Groesse = 18;
    CQFarbTab0GrunCyan() : CQFarbTabSchale(Groesse) {}
};

class CQFarbTab0CyanBlau : public CQFarbTabSchale {
public:
    static constexpr int32_t Groesse = 18;
    CQFarbTab0CyanBlau() : CQFarbTabSchale(Groesse) {}
};

class CQFarbTab0BlauMagenta : public CQFarbTabSchale {
public:
    static constexpr int32_t Groesse = 18;
    CQFarbTab0BlauMagenta() : CQFarbTabSchale(Groesse) {}
};

class CQFarbTab0MagentaRot : public CQFarbTabSchale {
public:
    static constexpr int32_t Groesse = 18;
    CQFarbTab0MagentaRot() : CQFarbTabSchale(Groesse) {}
};

class CQFarbTab0Rot : public CQFarbTabSchale {
public:
    // With nine entries, one entry spans about 11.1 %: 90 % gives k = 0 and 88 % gives k = 1.
    static constexpr int32_t Groesse = 9;
    CQFarbTab0Rot() : CQFarbTabSchale(Groesse) {}
};

class CQFarbTab0Gelb : public CQFarbTabSchale {
public:
    static constexpr int32_t Groesse = 9;
    CQFarbTab0Gelb() : CQFarbTabSchale(Groesse) {}
};

class CQFarbTab0Grun : public CQFarbTabSchale {
public:
    static constexpr int32_t Groesse = 9;
    CQFarbTab0Grun() : CQFarbTabSchale(Groesse) {}
};

class CQFarbTab0Cyan : public CQFarbTabSchale {
public:
    static constexpr int32_t Groesse = 9;
    CQFarbTab0Cyan() : CQFarbTabSchale(Groesse) {}
};

class CQFarbTab0Blau : public CQFarbTabSchale {
public:
    static constexpr int32_t Groesse = 9;
    CQFarbTab0Blau() : CQFarbTabSchale(Groesse) {}
};

class CQFarbTab0Magenta : public CQFarbTabSchale {
public:
    static constexpr int32_t Groesse = 9;
    CQFarbTab0Magenta() : CQFarbTabSchale(Groesse) {}
};

class CQFarbTab0Weiss : public CQFarbTabSchale {
public:
    // Filled by a single run, 247 to 255, so 100 % is palette entry 247.
    static constexpr int32_t Groesse = 9;
    CQFarbTab0Weiss() : CQFarbTabSchale(Groesse) {}
};

// Owns the tables for its whole lifetime; pointers taken from the fields or from GibTabelle dangle
// once it is destroyed.
class CQFarbTab {
public:
    // Upper limit of the destructor's loop. A new table needs its field, its case in GibTabelle,
    // its build line in the constructor and this count raised together.
    static constexpr int AnzahlTabellen = 32;

    // Copies the surface's active palette and builds the 32 tables from it.
    explicit CQFarbTab(const CQPxlDrw& quelle);
    virtual ~CQFarbTab();

    // A copy would hold the same raw table pointers, and both destructors would delete them.
    CQFarbTab(const CQFarbTab&) = delete;
    CQFarbTab& operator=(const CQFarbTab&) = delete;

    // Table nr in field order (0 Asteroiden ... 31 Weiss); null outside.
    CQFarbTabSchale* GibTabelle(int nr) const;

    // Names the surface the palette came from; the tables do not read it.
    const CQPxlDrw* Quelle = nullptr;  // not owned
    // A snapshot by palette index: palette changes made after construction reach neither this
    // array nor the tables.
    CQFarbEintrag Farben[CQPxlDrw::PalettenGroesse];

    // Owned, in this order.
    CQFarbTabAsteroiden* Asteroiden = nullptr;
    CQFarbTabPlaneten* Planeten = nullptr;
    CQFarbTabGravitatoren* Gravitatoren = nullptr;
    CQFarbTabSchale9* Schale9 = nullptr;
    CQFarbTabSchale8* Schale8 = nullptr;
    CQFarbTabSchale7* Schale7 = nullptr;
    CQFarbTabSchale6* Schale6 = nullptr;
    CQFarbTabSchale5* Schale5 = nullptr;
    CQFarbTabSchale4* Schale4 = nullptr;
    CQFarbTabSchale3* Schale3 = nullptr;
    CQFarbTabSchale2* Schale2 = nullptr;
    CQFarbTabSchale1* Schale1 = nullptr;
    CQFarbTabSchale0* Schale0 = nullptr;
    // From here on the numbers in GibTabelle start at 13; the single-colour tables follow from 25.
    CQFarbTab0RotCyan* RotCyan = nullptr;
    CQFarbTab0GelbBlau* GelbBlau = nullptr;
    CQFarbTab0GrunMagenta* GrunMagenta = nullptr;
    CQFarbTab0CyanRot* CyanRot = nullptr;
    CQFarbTab0BlauGelb* BlauGelb = nullptr;
    CQFarbTab0MagentaGrun* MagentaGrun = nullptr;
    CQFarbTab0RotGelb* RotGelb = nullptr;
    CQFarbTab0GelbGrun* GelbGrun = nullptr;
    CQFarbTab0GrunCyan* GrunCyan = nullptr;
    CQFarbTab0CyanBlau* CyanBlau = nullptr;
    CQFarbTab0BlauMagenta* BlauMagenta = nullptr;
    CQFarbTab0MagentaRot* MagentaRot = nullptr;
    CQFarbTab0Rot* Rot = nullptr;
    CQFarbTab0Gelb* Gelb = nullptr;
    CQFarbTab0Grun* Grun = nullptr;
    CQFarbTab0Cyan* Cyan = nullptr;
    CQFarbTab0Blau* Blau = nullptr;
    CQFarbTab0Magenta* Magenta = nullptr;
    CQFarbTab0Weiss* Weiss = nullptr;
};
