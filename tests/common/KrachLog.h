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
    std::vector<std::string> namen;
};

// Puts a fresh log in place of the world's sound manager; the world owns it.
inline KrachLog* SetzeKrachLog(CQTamerixWelt* welt) {
    delete welt->pKrach;
    auto* krach = new KrachLog;
    welt->pKrach = krach;
    return krach;
}
