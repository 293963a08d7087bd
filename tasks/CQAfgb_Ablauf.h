#pragma once
// Stands in for the list's own flow tasks (labels, jumps, counted repeats,
// plain waits): the fields the list text reads, and their records. Not
// registered, no step.

#include <cstdint>

#include "base/CQBinStream.h"
#include "tasks/CQAfgb.h"

class CQAfgb_Marke : public CQAfgbNormal {
public:
    CQAfgb_Marke() {
        KlassenName = "CQAfgb_Marke";
        Kennwort = "Marke";
        Art = 2;
        Aktiv = 1;
    }
    void Speichern(CQBinOStream& os) const override {
        CQAfgb::Speichern(os);
        Marke.Speichern(os);
    }
    void Laden(CQBinIStream& is) override {
        CQAfgb::Laden(is);
        Marke.Laden(is);
    }
    CQString Marke;
};

class CQAfgb_GehZu : public CQAfgbNormal {
public:
    CQAfgb_GehZu() {
        KlassenName = "CQAfgb_GehZu";
        Kennwort = "GehZu";
        Art = 4;
        Aktiv = 1;
    }
    void Speichern(CQBinOStream& os) const override {
        CQAfgb::Speichern(os);
        Marke.Speichern(os);
    }
    void Laden(CQBinIStream& is) override {
        CQAfgb::Laden(is);
        Marke.Laden(is);
    }
    CQString Marke;
};

class CQAfgb_Wiederhole_B : public CQAfgbNormal {
public:
    CQAfgb_Wiederhole_B() {
        KlassenName = "CQAfgb_Wiederhole_B";
        Kennwort = "Wiederhole";
        Art = 6;
        Aktiv = 1;
    }
    void Speichern(CQBinOStream& os) const override {
        CQAfgb::Speichern(os);
        Schreibe(os, Anzahl);
        Schreibe(os, Rest);
        Marke.Speichern(os);
    }
    void Laden(CQBinIStream& is) override {
        CQAfgb::Laden(is);
        Lese(is, Anzahl);
        Lese(is, Rest);
        Marke.Laden(is);
    }
    uint32_t Anzahl = 0;
    uint32_t Rest = 0;
    CQString Marke;
};

class CQAfgb_Wiederhole_E : public CQAfgbNormal {
public:
    CQAfgb_Wiederhole_E() {
        KlassenName = "CQAfgb_Wiederhole_E";
        Kennwort = "Wiederhole";
        Art = 7;
        Aktiv = 1;
    }
    void Speichern(CQBinOStream& os) const override {
        CQAfgb::Speichern(os);
        Marke.Speichern(os);
    }
    void Laden(CQBinIStream& is) override {
        CQAfgb::Laden(is);
        Marke.Laden(is);
    }
    CQString Marke;
};

class CQAfgb_Warten : public CQAfgb {
public:
    CQAfgb_Warten() {
        KlassenName = "CQAfgb_Warten";
        Kennwort = "Warten";
        Art = 10;
        Aktiv = 1;
    }
    void Speichern(CQBinOStream& os) const override {
        CQAfgb::Speichern(os);
        Schreibe(os, WarteSchritte);
        Schreibe(os, WarteRest);
    }
    void Laden(CQBinIStream& is) override {
        CQAfgb::Laden(is);
        Lese(is, WarteSchritte);
        Lese(is, WarteRest);
    }
    int32_t WarteSchritte = 0;
    int32_t WarteRest = 0;
};
