#include "levels/CQLevelLeserLevl.h"

CQLevelLeserLevl::CQLevelLeserLevl() { Init(); }

CQLevelLeserLevl::~CQLevelLeserLevl() { SetzTextTabelle(nullptr); }

void CQLevelLeserLevl::Init() {}

bool CQLevelLeserLevl::Lese(CQTamerixWelt* /*welt*/, std::vector<CQString*>* /*zeilen*/,
                            CQMapStringToString* /*definitionen*/, const int32_t& /*durchgang*/,
                            const int32_t& /*neuAnfang*/) {
    return false;
}
