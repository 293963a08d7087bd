/*
 * Shared steps with which craft builders turn tables and texts into a definition: scalar values,
 * collision circles, mount points and picture parts. Circles, points and picture names gather in
 * the lists of a CQSystemListen and reach the definition through Uebergib, while AddBildTeil adds
 * picture parts to it at once. The helpers read texts and sizes back from the definition, so these
 * have to be set before BaueMittelBau runs. Plain x and y arguments are already in field units;
 * tables are scaled inside the helpers.
 */
#include "defs/CQDefAreaMblBauHilfen.h"

#include "base/CQPkListe.h"
#include "defs/CQDefAreaMbl.h"

// The struct has no destructor, so the ten lists find an owner only when Uebergib is called.
CQSystemListen::CQSystemListen()
    : kreise(new CQPkListe()),
      kraftWerkPunkte(new CQPunktFolge),
      akkuPunkte(new CQPunktFolge),
      treibWerkPunkte(new CQPunktFolge),
      tankPunkte(new CQPunktFolge),
      teileNamen(new CQTextVektor),
      kraftWerkNamen(new CQTextVektor),
      akkuNamen(new CQTextVektor),
      treibWerkNamen(new CQTextVektor),
      tankNamen(new CQTextVektor) {}

// Call it once, when the lists are full: the pointers stay set here afterwards, and a second call
// would give the same lists to another owner.
void CQSystemListen::Uebergib(CQDefAreaMbl* def) {
    def->SetzHuellKreise(kreise);
    def->SetzKraftWerkPunkte(kraftWerkPunkte);
    def->SetzAkkuPunkte(akkuPunkte);
    def->SetzTreibWerkPunkte(treibWerkPunkte);
    def->SetzTankPunkte(tankPunkte);
    def->SetzTeileNamen(teileNamen);
    def->SetzKraftWerkNamen(kraftWerkNamen);
    def->SetzAkkuNamen(akkuNamen);
    def->SetzTreibWerkNamen(treibWerkNamen);
    def->SetzTankNamen(tankNamen);
}

void AddKreis(CQPkListe* kreise, double x, double y, double radius, int32_t nr) {
    if (!kreise) return;
    CQPunkt* kreis = new CQPunkt(x, y);
    kreis->SetzeRadius(radius);
    kreis->SetzeNr(nr);
    kreise->AddEnde(kreis);
}

void AddKreise(CQPkListe* kreise, double s, const CQKreisWert* werte, std::size_t anzahl,
               int32_t nr) {
    if (!werte) return;
    for (std::size_t i = 0; i < anzahl; ++i)
        AddKreis(kreise, werte[i].x * s, werte[i].y * s, werte[i].radius * s, nr);
}

// The table's order matters: entry 0 gets number 0 and each later one 100, so three entries are
// numbered 0, 100, 100.
void AddHullenKreise(CQPkListe* kreise, double s, const CQKreisWert* werte, std::size_t anzahl) {
    if (!werte) return;
    for (std::size_t i = 0; i < anzahl; ++i)
        AddKreis(kreise, werte[i].x * s, werte[i].y * s, werte[i].radius * s,
                 i == 0 ? KreisHauptHulle : KreisHulle);
}

// Point and name are appended independently. They share an index only while both vectors are given
// and nothing else appends to one of them alone.
void AddEinbauPunkt(CQPunktFolge* punkte, CQTextVektor* namen, double x, double y, double radius,
                    const CQString& bild) {
    if (punkte) {
        CQPunkt* punkt = new CQPunkt(x, y);
        punkt->SetzeRadius(radius);
        punkte->push_back(punkt);
    }
    if (namen) namen->push_back(new CQString(bild));
}

bool AddBildTeil(CQDefAreaMbl* def, double s, double x, double y, const CQString& bild,
                 const CQString& name, int32_t layer, uint8_t farbe) {
    CQPunktFolge* punkte = new CQPunktFolge;
    punkte->push_back(new CQPunkt(x, y));
    return AddBildTeil(def, s, punkte, bild, name, layer, farbe);
}

bool AddBildTeil(CQDefAreaMbl* def, double s, CQPunktFolge* punkte, const CQString& bild,
                 const CQString& name, int32_t layer, uint8_t farbe) {
    // The points are in field units already; s goes along only for the scale of the picture.
    CQPkListe* teil =
        CQDefAreaMbl::BaueBildListe(def, s, bild, name, punkte, kBauEbene, layer, farbe);
    if (!teil) {
        // Without a part the points stay with us.
        LoescheFolge(punkte);
        return false;
    }
    def->AddUmriss(teil);
    return true;
}

void AddEinheit(CQDefAreaMbl* def, double s, CQPunktFolge* punkte, CQTextVektor* namen, double x,
                double y, double radius, const CQString& bild, const CQString& name,
                int32_t layer, uint8_t farbe) {
    // The mount is entered before the picture part is tried and stays even if none is made, so
    // callers that can meet an empty picture name test it first.
    AddEinbauPunkt(punkte, namen, x, y, radius, bild);
    AddBildTeil(def, s, x, y, bild, name, layer, farbe);
}

void AddHullenBild(CQDefAreaMbl* def, double s, CQTextVektor* teileNamen) {
    const CQString bild = def->GibHulleBild();
    if (bild.GetLength() == 0) return;
    AddBildTeil(def, s, 0.0, 0.0, bild, def->GibHulleName(), LayerHulle);
    if (teileNamen) teileNamen->push_back(new CQString(bild));
}

void AddKraftWerk(CQDefAreaMbl* def, double s, CQPunktFolge* punkte, CQTextVektor* namen,
                  CQPkListe* kreise, double x, double y) {
    const CQString bild = def->GibKraftWerkBild();
    if (bild.GetLength() == 0) return;
    // Taken without a factor s, unlike table values: the definition must already hold it in field
    // units, as SetzeSystemWerte leaves it. It serves as both mount radius and circle radius.
    const double r = def->GibKraftWerkWert1();
    AddEinheit(def, s, punkte, namen, x, y, r, bild, def->GibKraftWerkName(), LayerKraftWerk);
    AddKreis(kreise, x, y, r, KreisKraftWerk);
}

// The circle tables are measured from the craft's centre and are not shifted by x and y, so moving
// the mount means changing the tables too. Engine and nozzle circles share number 501 and count as
// hits on the same unit.
void AddMittelTreibWerk(CQDefAreaMbl* def, double s, CQPunktFolge* punkte, CQTextVektor* namen,
                        CQPkListe* kreise, double x, double y, const CQKreisWert* treibKreise,
                        std::size_t treibZahl, const CQKreisWert* duesenKreise,
                        std::size_t duesenZahl) {
    const CQString name = def->GibTreibWerkName();
    const CQString bild = def->GibTreibWerkBild2();
    if (bild.GetLength() > 0) {
        AddEinheit(def, s, punkte, namen, x, y, 0.5 * def->GibTreibWerkWert2(), bild, name,
                   LayerTreibWerk);
        AddKreise(kreise, s, treibKreise, treibZahl, KreisTreibWerk1);
    }
    const CQString duesenBild = def->GibDuesenBild();
    if (duesenBild.GetLength() > 0) {
        // The nozzle sits on the engine's mount and has none of its own.
        AddBildTeil(def, s, x, y, duesenBild, name, LayerTreibWerk);
        // With both pictures present the name vector gains two entries for one mount point, so
        // names and points of the engine do not run in step.
        if (namen) namen->push_back(new CQString(duesenBild));
        AddKreise(kreise, s, duesenKreise, duesenZahl, KreisTreibWerk1);
    }
}

// The parts take these names as their list names when they are built, so a later change does not
// reach parts already added.
void SetzeSystemNamen(CQDefAreaMbl* def) {
    SetzText(def, &CQDefAreaMbl::SetzHulleName, "Hulle");
    SetzText(def, &CQDefAreaMbl::SetzKraftWerkName, "KraftWerk");
    SetzText(def, &CQDefAreaMbl::SetzTreibWerkName, "TreibWerk");
    SetzText(def, &CQDefAreaMbl::SetzTankName, "Tank");
    SetzText(def, &CQDefAreaMbl::SetzAkkuName, "Akku");
}

void SetzeSystemWerte(CQDefAreaMbl* def, double s, const CQSystemWerte& w) {
    const double s3 = s * s * s;
    def->lHulleTyp = w.hulleTyp;
    def->dHulleWert1 = w.hulleWert1 * s;
    def->dHulleWert2 = w.hulleWert2 * s;
    def->dHulleVolumen = w.hulleVolumen * s3;
    def->dAbteilungenVolumen = w.abteilungenVolumen * s3;
    def->dBesatzungsFaktor = w.besatzungsFaktor;
    def->dKraftWerkWert1 = w.kraftWerkWert1 * s;
    def->dKraftWerkWert2 = w.kraftWerkWert2 * s3;
    def->dKraftWerkWert3 = w.kraftWerkWert3 * s3;
    def->dKraftWerkWert4 = w.kraftWerkWert4 * s3;
    def->dKraftWerkWert5 = w.kraftWerkWert5 * s;
    def->dKraftWerkWert6 = w.kraftWerkWert6 * s;
    def->dKraftWerkWert7 = w.kraftWerkWert7 * s3;
    def->dTreibWerkWert1 = w.treibWerkWert1 * s;
    def->dTreibWerkWert2 = w.treibWerkWert2 * s;
    def->dTreibWerkWert3 = w.treibWerkWert3 * s3;
    def->dTreibWerkGroesse = w.treibWerkGroesse * s;
    def->dTankWert1 = w.tankWert1 * s3;
    def->dTankWert2 = w.tankWert2 * s3;
}

void BaueMittelBau(CQDefAreaMbl* def, double s, CQSystemListen& listen, const CQMittelBau& bau) {
    // Going first puts the main hull circle at the head of a list that was empty. The hull circles
    // are added even without a hull picture.
    AddHullenKreise(listen.kreise, s, bau.hulle, bau.hulleZahl);
    AddHullenBild(def, s, listen.teileNamen);
    AddKraftWerk(def, s, listen.kraftWerkPunkte, listen.kraftWerkNamen, listen.kreise, bau.kraftWerk.x * s,
                 bau.kraftWerk.y * s);
    AddMittelTreibWerk(def, s, listen.treibWerkPunkte, listen.treibWerkNamen, listen.kreise, bau.treibWerk.x * s,
                       bau.treibWerk.y * s, bau.treibKreise, bau.treibZahl, bau.duesenKreise, bau.duesenZahl);
}
