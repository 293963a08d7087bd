#include "levels/CQLevelLeserArea.h"

CQLevelLeserArea::CQLevelLeserArea() { Init(); }

CQLevelLeserArea::~CQLevelLeserArea() { SetzTextTabelle(nullptr); }

void CQLevelLeserArea::Init() {}

bool CQLevelLeserArea::Lese(CQTamerixWelt* /*welt*/, CQLevelLeserLevl* /*levlLeser*/,
                            std::vector<CQString*>* /*zeilen*/, CQMapStringToString* /*texte*/,
                            const int32_t& /*dateiNr*/) {
    return false;
}

double CQLevelLeserArea::ProzentBreite(double /*p*/) { return 0.0; }
double CQLevelLeserArea::ProzentHoehe(double /*p*/) { return 0.0; }
CQPunkt CQLevelLeserArea::FeldPunkt(double x, double y) const { return CQPunkt(x, y); }
