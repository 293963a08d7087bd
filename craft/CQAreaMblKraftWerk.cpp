#include "craft/CQAreaMblKraftWerk.h"

#include "base/CQBinStream.h"
#include "craft/CQZustand.h"

CQAreaMblKraftWerk::CQAreaMblKraftWerk() { Ruecksetzen(); }

CQAreaMblKraftWerk::CQAreaMblKraftWerk(CQAreaMbl* mbl, int32_t art, double /*werkGroesse*/,
                                       double /*werkZellGroesse*/, double tankZellGroesse,
                                       double tankZellVolumen, bool unbegrenzt,
                                       double tankFuellProzent, CQPunktFolge* tankZellPunkte,
                                       const CQString& /*werkFormName*/, CQTextFolge* werkTexte,
                                       double akkuZellRadius, double akkuWert2,
                                       double akkuZellVolumen, CQPunktFolge* akkuZellPunkte,
                                       const CQString& akkuFormName, CQTextFolge* akkuZellTexte,
                                       double akkuFuellProzent)
    : CQAreaMblAkku(mbl, art, tankZellGroesse, tankZellVolumen, unbegrenzt, tankFuellProzent,
                    tankZellPunkte, akkuZellRadius, akkuWert2, akkuZellVolumen, akkuZellPunkte,
                    akkuFormName, akkuZellTexte, 73, akkuFuellProzent) {
    Ruecksetzen();
    pWerkTexte = werkTexte;
    lArt = art;
}

CQAreaMblKraftWerk::~CQAreaMblKraftWerk() { LoescheTeile(); }

void CQAreaMblKraftWerk::LoescheTeile() {
    if (pWerkTexte) {
        for (CQString* s : *pWerkTexte) delete s;
        delete pWerkTexte;
        pWerkTexte = nullptr;
    }
    delete pSchaden;
    pSchaden = nullptr;
    for (CQVerlauf& v : aVerlauf) v.Leere();
}

void CQAreaMblKraftWerk::Ruecksetzen() {
    KlassenName = "CQAreaMblKraftWerk";
    LoescheTeile();
}

double CQAreaMblKraftWerk::GibWaermeKapazitaet() const { return 0.0; }
void CQAreaMblKraftWerk::Schritt() {}
double CQAreaMblKraftWerk::LiefereEnergie(double, bool) { return 0.0; }
double CQAreaMblKraftWerk::BerechneVerluste() { return 0.0; }
void CQAreaMblKraftWerk::NotiereVerlauf(bool) {}
void CQAreaMblKraftWerk::SetzeZustand(double zustand) { kw.dZustand = zustand; }
void CQAreaMblKraftWerk::RichteEin(int32_t) {}
void CQAreaMblKraftWerk::RegleProduktion(double, double, double) {}
void CQAreaMblKraftWerk::Verbrenne() {}

void CQAreaMblKraftWerk::Speichern(CQBinOStream& os) const { CQAreaMblAkku::Speichern(os); }
void CQAreaMblKraftWerk::Laden(CQBinIStream& is) { CQAreaMblAkku::Laden(is); }
