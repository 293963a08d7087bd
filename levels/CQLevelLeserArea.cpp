#include "levels/CQLevelLeserArea.h"

#include "draw/CQSfmlWindow.h"
#include "game/CQAreaEinstellungen.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelLeserLevl.h"

namespace {

bool BeginntMit(const CQString& zeile, const char* kopf) {
    CQString text = zeile;
    text.TrimLeft();
    return text.Left(static_cast<int32_t>(std::char_traits<char>::length(kopf))) == kopf;
}

}  // namespace

CQLevelLeserArea::CQLevelLeserArea() { Init(); }

CQLevelLeserArea::~CQLevelLeserArea() { SetzTextTabelle(nullptr); }

void CQLevelLeserArea::Init() {}

// Stands in for the play-field reader: finds the [SPIELFELD] section and
// creates an area of the window's size with the level section's values.
bool CQLevelLeserArea::Lese(CQTamerixWelt* welt, CQLevelLeserLevl* levlLeser,
                            std::vector<CQString*>* zeilen, CQMapStringToString* texte,
                            const int32_t& /*dateiNr*/) {
    SetzTextTabelle(texte);
    if (!welt || !zeilen) return false;
    size_t i = 0;
    while (i < zeilen->size() && !BeginntMit(*(*zeilen)[i], "[SPIELFELD]")) ++i;
    if (i == zeilen->size()) return false;
    for (++i; i < zeilen->size() && !BeginntMit(*(*zeilen)[i], "[]"); ++i) {
    }
    if (i == zeilen->size()) return false;

    CQAreaEinstellungen werte;
    const CQSfmlWindow* fenster = welt->GibFenster();
    const CQPunkt bild = fenster ? CQPunkt(fenster->GibBreite(), fenster->GibHoehe())
                                 : CQPunkt(800.0, 600.0);
    werte.ptFeldGroesse = bild;
    werte.ptFensterGroesse = bild;
    if (levlLeser) {
        werte.bNeu = levlLeser->IstNeu();
        werte.lStartZufall = levlLeser->GibStartZufall();
        werte.sLevelFertig = levlLeser->GibLevelFertig();
        werte.bStartPause = levlLeser->GibStartPause() != 0;
    }
    return welt->NeueArea(werte) != nullptr;
}

double CQLevelLeserArea::ProzentBreite(double /*p*/) { return 0.0; }
double CQLevelLeserArea::ProzentHoehe(double /*p*/) { return 0.0; }
CQPunkt CQLevelLeserArea::FeldPunkt(double x, double y) const { return CQPunkt(x, y); }
