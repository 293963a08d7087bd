#include "physics/CQMobGravImp.h"

#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"

KugelRoutinenZaehler gKugelRoutinen;

template <class S, class F>
void CQMobGravImp::Felder(S& s, F&& f) {
    f(s.lSimpsonSchritte);
    f(s.dStossWert);
}

void CQMobGravImp::Speichern(CQBinOStream& os) const { Felder(*this, FeldSchreiber{os}); }

void CQMobGravImp::Laden(CQBinIStream& is) { Felder(*this, FeldLeser{is}); }
