/*
 * Fills the definition of a sensor pod from a table row chosen by its type, with every length
 * scaled by the radius and every volume by its cube. The constructor works on the definition
 * passed in, not on the object being built. Circles, mount point and picture name gather in local
 * lists that are handed over at the end, whether or not a row was found.
 */
#include "defs/CQDefAreaMblFernOrtung.h"

#include <cstddef>
#include <cstdint>

#include "base/CQPkListe.h"
#include "base/CQPunkt.h"
#include "defs/CQDefAreaMblBauHilfen.h"

namespace {

// Carries its own number, unlike CQKreisWert, because the circles of one pod are numbered singly.
struct PodKreis {
    double x;
    double y;
    double radius;
    int32_t nr;
};

// Offsets run from the pod's centre along one arm; the second table mirrors this arm to the other
// side.
const PodKreis kKreise1025[] = {
    {0.0, 0.0, 0.062779, 601},
    {0.107143, 0.0, 0.107143, 602},
    {0.214286, 0.0, 0.09375, 603},
};
const PodKreis kKreise1026[] = {
    {0.0, 0.0, 0.062779, 601},       {-0.107143, 0.0, 0.107143, 602},
    {-0.214286, 0.0, 0.09375, 603},  {0.107143, 0.0, 0.107143, 604},
    {0.214286, 0.0, 0.09375, 605},
};
// The middle circle of the three-armed pod is its main hull circle.
const PodKreis kKreise1027[] = {
    {0.0, 0.0, 0.062779, 0},
    {-0.053571, 0.092788, 0.107143, 601},
    {0.107143, 0.0, 0.107143, 602},
    {-0.053571, -0.092788, 0.107143, 603},
    {-0.107143, 0.185577, 0.09375, 604},
    {0.214286, 0.0, 0.09375, 605},
    {-0.107143, -0.185577, 0.09375, 606},
};

// The mount radius is stored, not derived: for 1025 and 1026 it is half of hulleWert2 (0.26841 / 2
// = 0.134205), for 1027 the reach of the outermost circle (0.214286 + 0.09375 = 0.308036).
struct Pod {
    int32_t typ;
    const char* bild;
    double hulleWert1;     // units of s
    double hulleWert2;
    double hulleVolumen;   // units of s³
    double besatzungsFaktor;
    double einbauRadius;   // units of s
    const PodKreis* kreise;
    std::size_t anzahlKreise;
};

const Pod kPods[] = {
    {1025, "RAufklarerFernOrtung1_100_150_2240", 0.419466, 0.26841, 0.0003285, 7.0, 0.134205,
     kKreise1025, sizeof(kKreise1025) / sizeof(kKreise1025[0])},
    {1026, "RAufklarerFernOrtung2_370_150_2240", 0.659803, 0.26841, 0.0006205, 11.0, 0.134205,
     kKreise1026, sizeof(kKreise1026) / sizeof(kKreise1026[0])},
    {1027, "RAufklarerFernOrtung3_222_322_2240", 0.528908, 0.575173, 0.0009485, 23.0, 0.308036,
     kKreise1027, sizeof(kKreise1027) / sizeof(kKreise1027[0])},
};

}  // namespace

CQDefAreaMblFernOrtung::CQDefAreaMblFernOrtung(CQDefAreaMbl* def) : CQDefAreaMbl() {
    if (!def) return;
    CQPkListe* kreise = new CQPkListe();
    CQPunktFolge* punkte = new CQPunktFolge;
    CQTextVektor* namen = new CQTextVektor;

    const Pod* pod = nullptr;
    // The types in the table are distinct, so at most one row matches; otherwise the pointer stays
    // null and the scalar values are left as they were.
    for (const Pod& p : kPods)
        if (p.typ == def->GibTyp()) pod = &p;

    if (pod) {
        const double s = def->dRadius;
        const double s3 = s * s * s;
        const CQString name("FernOrtung");
        const CQString bild(pod->bild);
        def->sOrtungName = name;
        def->sOrtungBild = bild;
        def->lHulleTyp = 6;
        SetzWert(def, &CQDefAreaMbl::SetzHulleWert1, pod->hulleWert1 * s);
        SetzWert(def, &CQDefAreaMbl::SetzHulleWert2, pod->hulleWert2 * s);
        SetzWert(def, &CQDefAreaMbl::SetzHulleVolumen, pod->hulleVolumen * s3);
        SetzWert(def, &CQDefAreaMbl::SetzAbteilungenVolumen, 0.000324 * s3);
        SetzWert(def, &CQDefAreaMbl::SetzBesatzungsFaktor, pod->besatzungsFaktor);
        // The pod always draws its picture: the text is not tested.
        AddEinheit(def, s, punkte, namen, 0.0, 0.0, pod->einbauRadius * s, bild, name,
                   LayerAbteilungen);
        for (std::size_t i = 0; i < pod->anzahlKreise; ++i) {
            const PodKreis& k = pod->kreise[i];
            AddKreis(kreise, k.x * s, k.y * s, k.radius * s, k.nr);
        }
    }

    // Handed over for an unknown type as well, which then has empty lists.
    def->SetzHuellKreise(kreise);
    def->pOrtungPunkte = punkte;
    def->pOrtungNamen = namen;
}
