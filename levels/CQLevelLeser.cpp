#include "levels/CQLevelLeser.h"

CQLevelLeser::CQLevelLeser(const std::vector<CQString*>* /*zeilen*/) {}

CQLevelLeser::CQLevelLeser(const CQString& dateiName) : DateiName(dateiName) {}

CQLevelLeser::~CQLevelLeser() = default;

bool CQLevelLeser::Lese(CQTamerixWelt* /*welt*/) {
    return false;
}
