#pragma once
// Stands in for the list's own flow tasks (labels, jumps, counted repeats,
// plain waits) until they come with the interpreter: only what the list
// text reads of them. Not registered, no record, no step.

#include <cstdint>

#include "tasks/CQAfgb.h"

class CQAfgb_Marke : public CQAfgbNormal {
public:
    CQAfgb_Marke() {
        KlassenName = "CQAfgb_Marke";
        Kennwort = "Marke";
        Art = 2;
        Aktiv = 1;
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
    int32_t WarteSchritte = 0;
    int32_t WarteRest = 0;
};
