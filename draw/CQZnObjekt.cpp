/*
 * Builds one drawing request, keeps it and paints it later through CQMalenSfml. A setter calls
 * Wiederverwenden, which moves the old points, text and list into spare slots and restores the
 * start values, then takes that storage back through EigenerPunkt and EigenerText. Zeichne later
 * replaces placeholder colours, style and size with the layer's values, picks a routine by Art
 * and, for many kinds, by MitPixeln, and notes success in Gemalt. An allocation is therefore
 * either in use, in its spare slot or freed, and Wiederverwenden has to run before new storage is
 * taken.
 */
#include "draw/CQZnObjekt.h"

#include "base/CQPkListe.h"
#include "base/Geometrie.h"
#include "draw/CQDrawSfmlDrawCollection.h"
#include "draw/CQMalenSfml.h"

namespace {

constexpr uint8_t kPlatzhalter = 127;  // style and text size of the layer
constexpr uint8_t kKeineFarbe = 3;     // palette entry of the no-colour marker
// An arc of a smaller radius is a single pixel at its centre.
constexpr double kKleinsterBogen = 1.015;

// Point symbol standing in for a pixel circle of radius 3 or less.
int32_t KleinerKreisSymbol(int32_t radius) {
    // Zero and negative radii fall to the default, symbol 1, which is also what Zeichne uses for a
    // tiny arc.
    switch (radius) {
        case 1: return 4;
        case 2: return 10;
        case 3: return 11;
        default: return 1;
    }
}

}  // namespace

CQZnObjekt::CQZnObjekt() {
    // The member initialisers have already set each pointer to null, so the GibFrei inside finds
    // nothing to free.
    Ruecksetzen(nullptr);
}

CQZnObjekt::~CQZnObjekt() {
    // GibFrei handles only what is in use; the spare slots are separate allocations and are freed
    // after it.
    GibFrei();
    for (CQPunkt*& p : VorratPunkte) {
        delete p;
        p = nullptr;
    }
    delete VorratText;
    VorratText = nullptr;
    LoescheFolge(VorratListe);
    VorratListe = nullptr;
}

void CQZnObjekt::Ruecksetzen(const CQFarbEintrag* palette) {
    Palette = palette;
    Art = 0;
    MusterAbstand = 0;
    // The choice rests on the parameter, not on the member: GibFrei further down clears Palette
    // again, so the link is null after this call whichever palette came in.
    Farbe = palette ? 255 : 0;
    FuellFarbe = palette ? kKeineFarbe : 0;
    Muster = 0;
    Stil = 0;
    Groesse = 9;
    Kennung = 127;
    Name.Empty();
    Zahl1 = Zahl2 = Zahl3 = Zahl4 = 0.0;
    Radius = 0;
    Ecken = 0;
    SymbolArt = 0;
    Modus = 0;
    GibFrei();
    Gemalt = false;
    MitPixeln = false;
}

// The spare slots stay untouched, which is what lets Wiederverwenden park storage there and then
// run Ruecksetzen. Each pointer is emptied after its delete, so a repeated call frees nothing
// twice.
void CQZnObjekt::GibFrei() {
    Palette = nullptr;
    delete Text;
    Text = nullptr;
    delete Punkt1;
    Punkt1 = nullptr;
    delete Punkt2;
    Punkt2 = nullptr;
    delete Punkt3;
    Punkt3 = nullptr;
    FremdListe = nullptr;
    LoescheFolge(Liste);
    Liste = nullptr;
}

namespace {

// Every field of the point as the copy constructor takes them, integer
// copies as they are; the name keeps its storage.
void KopiereAlles(CQPunkt& ziel, const CQPunkt& quelle) {
    static_cast<CQPkt&>(ziel) = quelle;  // the seven point fields as they are
    // A field added to CQPunkt needs its own line here. Otherwise a reused point would carry the
    // value of an earlier request, while a newly constructed one would be right.
    ziel.pTextur = quelle.pTextur;
    ziel.pAusschnitt = quelle.pAusschnitt;
    ziel.sName = quelle.sName;
    ziel.lNr = quelle.lNr;
    ziel.dGeschwindigkeit = quelle.dGeschwindigkeit;
    ziel.dRichtung = quelle.dRichtung;
    ziel.dRadius = quelle.dRadius;
}

// The copies KopiereListe makes, made in the points of the sequence given.
void KopiereListeIn(const CQPkListe& liste, CQPunktFolge& ziel) {
    const CQPunktFolge* quellen = liste.pListe;
    // A source without a sequence counts as empty: the target loses its points but stays a valid,
    // empty sequence.
    const std::size_t n = quellen ? quellen->size() : 0;
    // Surplus points are deleted before the resize, which would only drop their pointers. With 5
    // points in the target and 3 in the source, entries 3 and 4 are deleted and 0 to 2 are
    // overwritten below.
    for (std::size_t i = n; i < ziel.size(); ++i) delete ziel[i];
    if (ziel.size() > n) ziel.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const CQPunkt* quelle = (*quellen)[i];
        // The target is never longer than the source here, so once i reaches its end each pass
        // appends exactly one entry. With 2 points in the target and 4 in the source, 0 and 1 are
        // reused, 2 and 3 appended.
        if (i == ziel.size()) {
            ziel.push_back(quelle ? new CQPunkt(*quelle) : nullptr);
        } else if (!quelle) {
            // Null entries are carried over as null, so positions in the copy match those in the
            // source.
            delete ziel[i];
            ziel[i] = nullptr;
        } else if (ziel[i]) {
            KopiereAlles(*ziel[i], *quelle);
        } else {
            ziel[i] = new CQPunkt(*quelle);
        }
    }
}

// Keeps what the object owned in its spare place; a second one is freed.
template <class T, class Loesche>
void Behalte(T*& besessen, T*& vorrat, Loesche loesche) {
    // Nothing in use leaves the spare as it is, so storage parked earlier survives a request that
    // did not need it.
    if (!besessen) return;
    if (vorrat)
        loesche(besessen);
    else
        vorrat = besessen;
    besessen = nullptr;
}

}  // namespace

void CQZnObjekt::Wiederverwenden(const CQFarbEintrag* palette) {
    const auto loeschePunkt = [](CQPunkt* p) { delete p; };
    // Point 1 goes to slot 0, point 2 to slot 1 and point 3 to slot 2, the numbers EigenerPunkt
    // expects. All of this must precede Ruecksetzen, whose GibFrei would delete whatever is still
    // in use.
    Behalte(Punkt1, VorratPunkte[0], loeschePunkt);
    Behalte(Punkt2, VorratPunkte[1], loeschePunkt);
    Behalte(Punkt3, VorratPunkte[2], loeschePunkt);
    Behalte(Text, VorratText, [](CQString* t) { delete t; });
    Behalte(Liste, VorratListe, [](CQPunktFolge* f) { LoescheFolge(f); });
    // Owns nothing now, so this frees nothing.
    Ruecksetzen(palette);
}

CQPunkt* CQZnObjekt::EigenerPunkt(int32_t nr, const CQPunkt& wert) {
    // Slots count from 0; any other number simply gets a new point. The caller owns the result in
    // each case and stores it in a member that GibFrei or Wiederverwenden clears.
    if (nr < 0 || nr > 2) return new CQPunkt(wert);
    CQPunkt* p = VorratPunkte[nr];
    if (!p) return new CQPunkt(wert);
    // The slot is emptied before the point is handed out, so it never has two owners.
    VorratPunkte[nr] = nullptr;
    KopiereAlles(*p, wert);
    return p;
}

void CQZnObjekt::HalteLinienPunkte() {
    // A slot whose point is in use is skipped: the next Wiederverwenden parks that point there,
    // and with the slot already filled it would be deleted instead.
    for (int32_t nr = 0; nr < 2; ++nr)
        if (!VorratPunkte[nr] && !(nr == 0 ? Punkt1 : Punkt2)) VorratPunkte[nr] = new CQPunkt();
}

CQString* CQZnObjekt::EigenerText(const CQString& wert) {
    CQString* t = VorratText;
    if (!t) return new CQString(wert);
    VorratText = nullptr;
    *t = wert;
    return t;
}

CQPunktFolge* CQZnObjekt::EigeneListe(const CQPkListe& quelle) {
    // The old sequence goes in with its points still in it, so KopiereListeIn can overwrite them
    // in place.
    CQPunktFolge* f = VorratListe ? VorratListe : new CQPunktFolge();
    VorratListe = nullptr;
    KopiereListeIn(quelle, *f);
    return f;
}

bool CQZnObjekt::SetzeText(bool mitPixeln, const CQFarbEintrag* palette, int32_t kennung,
                           const CQString& text, const CQPunkt& position, uint8_t groesse,
                           uint8_t farbe, uint8_t hgFarbe) {
    // Has to come first: it resets every field set below and fills the slots that EigenerPunkt and
    // EigenerText draw from.
    Wiederverwenden(palette);
    Art = mitPixeln ? ArtPixelText : ArtText;
    Name = "Text";
    Kennung = kennung;
    Farbe = farbe;
    FuellFarbe = hgFarbe;
    // The style always comes from the layer at painting time, whereas the size does so only if the
    // caller passes 127.
    Stil = kPlatzhalter;
    Groesse = groesse;
    Punkt1 = EigenerPunkt(0, position);
    Text = EigenerText(text);
    return true;
}

bool CQZnObjekt::SetzeDreiEck(const CQFarbEintrag* palette, int32_t kennung, const CQPunkt& p1,
                              const CQPunkt& p2, const CQPunkt& p3, uint8_t farbe,
                              uint8_t fuellFarbe) {
    Wiederverwenden(palette);
    Art = ArtDreiEck;
    Kennung = kennung;
    Name = "DreiEck";
    Farbe = farbe;
    FuellFarbe = fuellFarbe;
    Stil = kPlatzhalter;
    // The three sources must lie outside this object. Its former points are now the spares being
    // overwritten, so a p2 referring to the old Punkt1 would already hold the values of p1 when it
    // is read.
    Punkt1 = EigenerPunkt(0, p1);
    Punkt2 = EigenerPunkt(1, p2);
    Punkt3 = EigenerPunkt(2, p3);
    return true;
}

bool CQZnObjekt::Zeichne(CQMalenSfml* maler, uint8_t farbe1, uint8_t farbe2, uint8_t stil,
                         uint8_t textGroesse, CQDrawSfmlDrawCollection* ziel) {
    // The else stops a colour from being resolved twice in one call: Farbe 1 with farbe1 = 2 ends
    // as 2, not as farbe2. Since results are written back, a later call with other layer values no
    // longer changes a style of 5 that came from 127.
    if (Farbe == 1)
        Farbe = farbe1;
    else if (Farbe == 2)
        Farbe = farbe2;
    if (FuellFarbe == 2)
        FuellFarbe = farbe2;
    if (Stil == kPlatzhalter)
        Stil = stil;
    if (Groesse == kPlatzhalter)
        Groesse = textGroesse;

    // Tested only after the placeholders, which are thus resolved even when there is no painter.
    if (!maler)
        return false;
    // 12 lies inside the range but belongs to no kind.
    if (Art < ArtPixel || Art > ArtEllipseMittelPunkt || Art == 12)
        return false;

    // The pixel routines need the collection itself; the shape entry points
    // take null as the painter's own.
    CQDrawSfmlDrawCollection* sammlung = ziel ? ziel : maler->GibEigeneSammlung();
    // Without any collection the kind still counts as known; nothing is painted and Gemalt keeps
    // its value.
    if (!sammlung)
        return true;

    // Stays false when a needed point, text or list is missing; the call then still returns true.
    bool gemalt = false;
    switch (Art) {
        case ArtPixel:
            if (Punkt1)
                gemalt = maler->Symbol(sammlung, SymbolArt, *Punkt1, Farbe);
            break;

        case ArtKreis:
            if (!Punkt1)
                break;
            if (!MitPixeln) {
                // The qualified name selects this class's routine among the same-named ones of the
                // painter's pixel bases and bypasses virtual dispatch. The same holds for the
                // other qualified calls below.
                gemalt = maler->CQMalenSfml::Kreis(sammlung, Farbe, FuellFarbe, Stil, *Punkt1,
                                                   static_cast<double>(Radius));
            } else if (Radius <= 3) {
                // Small circles ignore fill and style: radius 2 becomes symbol 10 in Farbe.
                gemalt = maler->Symbol(sammlung, KleinerKreisSymbol(Radius), *Punkt1, Farbe);
            } else if (FuellFarbe == kKeineFarbe) {
                gemalt = Stil != 0
                             ? maler->KreisMitStil(sammlung, *Punkt1, Radius, Farbe, Stil)
                             : maler->CQPixel_Eli::Kreis(sammlung, *Punkt1, Radius, Farbe);
            } else if (Stil != 0) {
                // The disc in the fill colour, then the dashed outline on it.
                gemalt = maler->KreisGefuellt(sammlung, *Punkt1, Radius, FuellFarbe, FuellFarbe) &&
                         maler->KreisMitStil(sammlung, *Punkt1, Radius, Farbe, Stil);
            } else {
                gemalt = maler->KreisGefuellt(sammlung, *Punkt1, Radius, Farbe, FuellFarbe);
            }
            break;

        case ArtBogen:
            if (!Punkt1)
                break;
            // Zahl4 is the radius here, so 1.0 takes the pixel branch and 1.5 a real arc.
            if (Zahl4 < kKleinsterBogen) {
                const int32_t x = Punkt1->ix;
                const int32_t y = Punkt1->iy;
                // A centre outside the window counts as painted, since there is nothing to show.
                // At a width of 800, x = 799 is drawn and 800 is skipped.
                if (x >= 0 && x < maler->FensterBreite() && y >= 0 && y < maler->FensterHoehe())
                    gemalt = maler->ZeichneSymbol(sammlung, 1, x, y, Farbe);
                else
                    gemalt = true;
            } else if (Stil != 0) {
                gemalt = maler->BogenGepunktet(sammlung, *Punkt1, Zahl4, Zahl1, Zahl3, Farbe, Stil);
            } else {
                gemalt = maler->Bogen(sammlung, *Punkt1, Zahl4, Zahl1, Zahl3, Farbe);
            }
            break;

        case ArtLinie:
            if (!Punkt1 || !Punkt2)
                break;
            if (MitPixeln) {
                gemalt = maler->Linie(sammlung, nullptr, Punkt1->ix, Punkt1->iy, Punkt2->ix,
                                      Punkt2->iy, Farbe, Stil);
            } else if (maler->GibFenster()) {
                // The shape line is added by the collection itself; the painter supplies only the
                // colour, and without a window nothing is added.
                gemalt = sammlung->Linie(maler->GibFarbe(Farbe), Stil, *Punkt1, *Punkt2);
            }
            break;

        case ArtPLinie: {
            // The caller's list takes precedence over the own copy.
            CQPunktFolge* folge = FremdListe ? FremdListe : Liste;
            if (!folge)
                break;
            if (MitPixeln) {
                gemalt = maler->CQPixel_Pol::PLinie(sammlung, Modus, folge, Farbe, FuellFarbe, Stil);
            } else {
                // 1 tells the painter to leave the sequence alone, as it belongs to the caller.
                // With 0 it takes over Liste, which must then be emptied here, or GibFrei would
                // free it again. That storage is also gone for Wiederverwenden.
                const uint8_t behalten = FremdListe ? 1 : 0;
                maler->CQMalenSfml::PLinie(sammlung, Farbe, FuellFarbe, Stil, nullptr, behalten,
                                           Modus, folge);
                // The painter has freed the own copy it was handed.
                if (!behalten)
                    Liste = nullptr;
            }
            break;
        }

        case ArtText:
        case ArtPixelText:
            if (!Text || !Punkt1)
                break;
            // Kind 7 uses the pixel routine whatever MitPixeln says, kind 6 only when it is set.
            // Only the pixel routine receives FuellFarbe, the background SetzeText stored.
            if (Art == ArtText && !MitPixeln)
                gemalt = maler->CQMalenSfml::Text(sammlung, Farbe, Groesse, *Text, *Punkt1);
            else
                gemalt = maler->CQPixel_Txt::Text(sammlung, *Text, Punkt1->ix, Punkt1->iy,
                                                  Groesse, Farbe, FuellFarbe);
            break;

        case ArtRechtEck:
            if (!Punkt1 || !Punkt2)
                break;
            if (MitPixeln)
                gemalt = maler->CQPixel_Rek::RechtEck(sammlung, *Punkt1, *Punkt2, Farbe, FuellFarbe,
                                                      MusterAbstand, Muster, Stil);
            else
                gemalt = maler->CQMalenSfml::RechtEck(sammlung, Farbe, FuellFarbe, MusterAbstand,
                                                      Muster, Stil, *Punkt1, *Punkt2);
            break;

        case ArtDreiEck:
            if (!Punkt1 || !Punkt2 || !Punkt3)
                break;
            // The pixel routine gets the integer coordinates, the shape routine the whole points.
            if (MitPixeln)
                gemalt = maler->CQPixel_Drk::DreiEck(sammlung, Punkt1->ix, Punkt1->iy, Punkt2->ix,
                                                     Punkt2->iy, Punkt3->ix, Punkt3->iy, Farbe,
                                                     FuellFarbe, Stil);
            else
                gemalt = maler->CQMalenSfml::DreiEck(sammlung, Farbe, FuellFarbe, Stil, *Punkt1,
                                                     *Punkt2, *Punkt3);
            break;

        case ArtGSDreiEck:
            if (!Punkt1)
                break;
            if (MitPixeln) {
                // Zahl4 holds the direction and Zahl1 the size. Directions 1 and 3 go to the
                // vertical routine, 2 and 4 to the horizontal one; any other value paints nothing
                // and leaves Gemalt alone.
                const int32_t richtung = ZuInt32(Zahl4);
                const int32_t groesse = ZuInt32(Zahl1);
                if (richtung == 1 || richtung == 3)
                    gemalt = maler->RichtungsDreiEckSenkrecht(sammlung, Punkt1->ix, Punkt1->iy,
                                                              groesse, richtung, Farbe, FuellFarbe);
                else if (richtung == 2 || richtung == 4)
                    gemalt = maler->RichtungsDreiEckWaagrecht(sammlung, Punkt1->ix, Punkt1->iy,
                                                              groesse, richtung, Farbe, FuellFarbe);
            } else {
                gemalt = maler->GSDreiEck(sammlung, Farbe, FuellFarbe, Stil, *Punkt1, Zahl1, Zahl4, 0);
            }
            break;

        case ArtSechsEck:
            if (!Punkt1)
                break;
            // Stil reaches only the shape routine.
            if (MitPixeln)
                gemalt = maler->CQPixel_Sek::SechsEck(sammlung, Punkt1->ix, Punkt1->iy,
                                                      ZuInt32(Zahl1), Farbe, FuellFarbe);
            else
                gemalt = maler->CQMalenSfml::SechsEck(sammlung, Farbe, FuellFarbe, Stil, *Punkt1,
                                                      Zahl1);
            break;

        // Both ellipse kinds, like ArtPixel, have a single route and ignore MitPixeln.
        case ArtEllipseBrennPunkt:
            if (Punkt1)
                gemalt = maler->EllipseBrennPunkt(sammlung, *Punkt1, Zahl1, Zahl2, Zahl3, Zahl4,
                                                  Radius, SymbolArt, Farbe);
            break;

        case ArtEllipseMittelPunkt:
            if (Punkt1)
                gemalt = maler->EllipseMittelPunkt(sammlung, *Punkt1, Zahl1, Zahl2, Zahl3, Zahl4,
                                                   Radius, SymbolArt, Farbe);
            break;

        default:
            // The range test above already rejects unknown kinds, so a new kind needs both that
            // test and a case here.
            return false;
    }
    // Only success is recorded; Ruecksetzen is what clears the flag.
    if (gemalt)
        Gemalt = true;
    return true;
}
