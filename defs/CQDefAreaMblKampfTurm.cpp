/*
 * Builds a combat turret in two steps: SetzeTexte writes names and pictures by type, then
 * BaueTeile reads them back and makes values, circles, mounts, picture parts and the gun. An empty
 * picture text leaves out its part together with that part's circles. The gun comes from the
 * models shared with the scouts, picked through WaffenTypVon. Lists are filled locally and passed
 * to the definition at the end, while picture parts and the weapon go to it directly.
 */
#include "defs/CQDefAreaMblKampfTurm.h"

#include <cstddef>

#include "base/CQPkListe.h"
#include "base/CQPunkt.h"
#include "defs/CQDefAreaMblAufklarer.h"
#include "defs/CQDefAreaMblBauHilfen.h"

namespace {

const CQKreisWert kHullenKreise[] = {
    {-0.079691, 0.0, 0.132517},
    {0.0, 0.0, 0.212208},
    {-0.212208, 0.0, 0.159382},
};

// In table order the circle at negative y becomes 901 and the one at positive y 902.
const CQKreisWert kAbteilungsKreise[] = {
    {-0.00051, -0.164957, 0.044643},
    {-0.00051, 0.164957, 0.044643},
};

const CQKreisWert kWaffenKreise[] = {
    {-0.200255, 0.0, 0.142857},
    {-0.057398, 0.0, 0.0625},
    {0.017857, 0.0, 0.044643},
};

bool Leer(const CQString& text) { return text.GetLength() == 0; }

}  // namespace

// The 0 for other types leads GibGeschuetzModell to null, which both build steps take as no gun.
int32_t CQDefAreaMblKampfTurm::WaffenTypVon(int32_t typ) {
    switch (typ) {
        case 1028: return 3;
        case 1029: return 2;
        case 1030: return 1;
        case 1031: return 30;
        case 1032: return 20;
        case 1033: return 10;
        default: return 0;
    }
}

CQDefAreaMblKampfTurm::CQDefAreaMblKampfTurm(CQDefAreaMbl* def, const int32_t* modell)
    : CQDefAreaMbl() {
    if (!def) return;
    SetzeTexte(def);
    // A null model pointer means model number 1; the number is only passed on to AddWaffe.
    BaueTeile(def, modell ? *modell : 1);
}

void CQDefAreaMblKampfTurm::SetzeTexte(CQDefAreaMbl* def) {
    if (!def) return;
    SetzText(def, &CQDefAreaMbl::SetzHulleName, "Hulle");
    SetzText(def, &CQDefAreaMbl::SetzHulleBild, "RKampfTurmHulle_416_256_2240");
    SetzText(def, &CQDefAreaMbl::SetzAbteilungenBild, "RKampfTurmAbteilungen_0_0_2240");
    SetzText(def, &CQDefAreaMbl::SetzWaffenName, "WaffenWerk");
    SetzText(def, &CQDefAreaMbl::SetzWaffenBild, "RKampfTurmWaffenWerk_384_160_2240");
    // A type that is no turret carries no gun.
    const CQGeschuetzModell* modell = GibGeschuetzModell(WaffenTypVon(def->GibTyp()));
    SetzText(def, &CQDefAreaMbl::SetzTurmBild, modell ? modell->sTurmBild : "");
}

// May be called on its own once the texts are set. Each call adds picture parts and a weapon to
// the definition again.
void CQDefAreaMblKampfTurm::BaueTeile(CQDefAreaMbl* def, int32_t modellNr) {
    if (!def) return;
    const double s = def->dRadius;
    const double s3 = s * s * s;
    const int32_t waffenTyp = WaffenTypVon(def->GibTyp());
    const CQGeschuetzModell* modell = GibGeschuetzModell(waffenTyp);

    CQPkListe* kreise = new CQPkListe();
    CQPunktFolge* waffenPunkte = new CQPunktFolge;
    CQPunktFolge* zusatzPunkte = new CQPunktFolge;
    CQTextVektor* teileNamen = new CQTextVektor;
    CQTextVektor* waffenNamen = new CQTextVektor;
    CQTextVektor* zusatzNamen = new CQTextVektor;

    def->lHulleTyp = 7;
    SetzWert(def, &CQDefAreaMbl::SetzHulleWert1, 0.583799 * s);
    SetzWert(def, &CQDefAreaMbl::SetzHulleWert2, 0.457296 * s);
    SetzWert(def, &CQDefAreaMbl::SetzHulleVolumen, 0.00308 * s3);
    SetzWert(def, &CQDefAreaMbl::SetzAbteilungenVolumen, 0.001241 * s3);
    SetzWert(def, &CQDefAreaMbl::SetzMitWaffenBucht, 1);
    SetzWert(def, &CQDefAreaMbl::SetzWaffenWert1, 0.405612 * s);
    SetzWert(def, &CQDefAreaMbl::SetzWaffenWert2, 0.285714 * s);
    SetzWert(def, &CQDefAreaMbl::SetzWaffenWert3, 0.003827 * s3);

    // The hull circles do not depend on the hull picture, unlike those of compartments, weapons
    // works and gun.
    AddHullenKreise(kreise, s, kHullenKreise, sizeof(kHullenKreise) / sizeof(kHullenKreise[0]));

    const CQString hulleName = def->GibHulleName();
    const CQString hulleBild = def->GibHulleBild();
    if (!Leer(hulleBild)) {
        teileNamen->push_back(new CQString(hulleBild));
        AddBildTeil(def, s, 0.0, 0.0, hulleBild, hulleName, LayerTurmHulle);
    }

    const CQString abteilungenBild = def->GibAbteilungenBild();
    if (!Leer(abteilungenBild)) {
        teileNamen->push_back(new CQString(abteilungenBild));
        AddBildTeil(def, s, 0.0, 0.0, abteilungenBild, hulleName, LayerAbteilungen);
        int32_t nr = KreisAbteilung;
        for (const CQKreisWert& k : kAbteilungsKreise)
            AddKreis(kreise, k.x * s, k.y * s, k.radius * s, nr++);
    }

    const CQString waffenName = def->GibWaffenName();
    const CQString waffenBild = def->GibWaffenBild();
    // The barrels are numbered on from the weapons works' circles.
    int32_t rohrNr = KreisWaffen;
    if (!Leer(waffenBild)) {
        // The mount radius is half the second weapons value set above: 0.285714 * s / 2 = 0.142857
        // * s, the radius of the first weapons circle. That value must therefore be set before
        // this call.
        AddEinheit(def, s, waffenPunkte, waffenNamen, 0.0, 0.0, def->GibWaffenWert2() / 2.0,
                   waffenBild, waffenName, LayerWaffen);
        for (const CQKreisWert& k : kWaffenKreise)
            AddKreis(kreise, k.x * s, k.y * s, k.radius * s, rohrNr++);
    }

    const CQString turmBild = def->GibTurmBild();
    // Both tests are needed: the text can be set apart from the type, and the model is read
    // through its pointer below.
    if (!Leer(turmBild) && modell) {
        SetzWert(def, &CQDefAreaMbl::SetzAussenRadiusMin, s);
        CQPunkt* geschuetz = new CQPunkt(0.0, 0.0);
        geschuetz->SetzeZ(0.0);
        geschuetz->SetzeRadius(modell->dPunktRadius * s);
        geschuetz->SetzeRichtung(modell->dPunktRichtung * s);
        // The speed scales with the cube of s, unlike the radius and direction above, which scale
        // with s.
        geschuetz->SetzeGeschwindigkeit(modell->dPunktTempoTurm * s3);
        zusatzPunkte->push_back(geschuetz);
        zusatzNamen->push_back(new CQString(turmBild));
        // With the weapons works present its three circles take 701 to 703 and the barrels start
        // at 704; without its picture they start at 701.
        for (std::size_t i = 0; i < modell->nRohre; ++i)
            AddKreis(kreise, modell->aRohre[i].dVersatz * s, 0.0, modell->aRohre[i].dRadius * s,
                     rohrNr++);
        // Weapon types such as 3 and 30 share a model, so the type itself is passed to keep them
        // apart.
        def->AddWaffe(waffenTyp, modellNr, *geschuetz);
        // The picture point carries none of the gun values.
        AddBildTeil(def, s, 0.0, 0.0, turmBild, waffenName, LayerGeschuetz, modell->cFarbe);
    }

    // All six lists are handed over even if empty, so a turret without a gun still gets its
    // additional points and names as empty vectors.
    def->SetzHuellKreise(kreise);
    def->SetzWaffenPunkte(waffenPunkte);
    def->SetzZusatzPunkte(zusatzPunkte);
    def->SetzTeileNamen(teileNamen);
    def->SetzWaffenNamen(waffenNamen);
    def->SetzZusatzNamen(zusatzNamen);
}
