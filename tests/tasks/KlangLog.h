#pragma once
// A sound manager that notes the sounds it is asked to play and the volume
// and pitch set on them.

#include <string>
#include <vector>

#include "tests/common/KrachLog.h"

class KlangLog : public KrachLog {
public:
    struct Klang {
        std::string name;
        double lautstaerke;
        double tonhoehe;
    };
    void SetzeKlang(const CQString& name, double lautstaerke, double tonhoehe) override {
        klaenge.push_back({name.GibText(), lautstaerke, tonhoehe});
    }
    std::vector<Klang> klaenge;
};

// Puts a fresh log in place of the world's sound manager; the world owns it.
inline KlangLog* SetzeKlangLog(CQTamerixWelt* welt) {
    delete welt->pKrach;
    auto* krach = new KlangLog;
    welt->pKrach = krach;
    return krach;
}
