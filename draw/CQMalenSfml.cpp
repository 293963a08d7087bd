#include "draw/CQMalenSfml.h"

#include "draw/CQDrawSfmlDrawCollection.h"

CQMalenSfml::CQMalenSfml(CQSfmlWindow* fenster, bool direkt) {
    Init();
    SetzeFenster(fenster);
    bDirekt = direkt;
    if (!bDirekt)
        pEigeneSammlung = new CQDrawSfmlDrawCollection;
}

CQMalenSfml::~CQMalenSfml() {
    delete pEigeneSammlung;
    pEigeneSammlung = nullptr;
}
