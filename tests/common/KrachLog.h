#pragma once
// A sound manager that only notes the names of the sounds it is asked to play.

#include <cstdint>
#include <string>
#include <vector>

#include "base/CQString.h"
#include "game/CQTamerixWelt.h"
#include "sound/CQKrachVrw.h"

class KrachLog : public CQTxKrach {
public:
    void SpielKrach(const CQString& name, bool /*spielen*/) override { namen.push_back(name.CStr()); }
    // An entry without a sound under the name, as a loaded list holds it, so
    // that callers that look the entry up find it.
    KrachEintrag* LegeAn(const char* name, double lautstaerke = 50.0) {
        auto* e = new KrachEintrag;
        e->Name = name;
        e->Endung = ".ogg";
        e->Lautstarke = lautstaerke;
        Eintraege.SetAt(e->Name, e);
        return e;
    }
    std::vector<std::string> namen;
};

// Puts a fresh log in place of the world's sound manager; the world owns it.
inline KrachLog* SetzeKrachLog(CQTamerixWelt* welt) {
    delete welt->pKrach;
    auto* krach = new KrachLog;
    welt->pKrach = krach;
    return krach;
}
