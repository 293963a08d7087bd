// The drawing operations of a layer. Every operation takes one of three
// forms: the pixel form (pixel flag set in direct mode, only Kreis and Text)
// paints with the painter's pixel routines into the layer's collection; the
// kept form (pixel flag set, or kept mode) stores a CQZnObjekt with its
// placeholders unresolved; the shape form paints at once into the layer's
// collection with the placeholders resolved.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include <SFML/Graphics/Color.hpp>

#include "base/CQPkListe.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "base/Ganzzahl.h"
#include "base/Geometrie.h"
#include "draw/CQDrawSfmlDrawCollection.h"
#include "draw/CQMalenSfml.h"
#include "draw/CQPxlDrw.h"
#include "draw/CQSpriteVrw.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"

namespace {

// As a style this value means "the layer's style". It is replaced in LoeseStil when painting at
// once and is stored as it is in kept objects.
constexpr uint8_t kStilPlatzhalter = 127;
constexpr uint8_t kEllipsenFarbe = 255;
constexpr uint8_t kPfeilFarbe = 253;
constexpr char kFormFeed = '\f';  // starts a colour code "\f(n)"
// Width of the widest line in characters times the advance; colour codes
// are skipped when ohneCodes is set.
int32_t Breite(const std::string& text, int32_t vorschub, bool ohneCodes) {
    // Counted in 64 bits, so that the product with the advance cannot overflow before Klemme32
    // narrows it. The count is in bytes of the string.
    int64_t laengste = 0;
    int64_t zeile = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (ohneCodes && c == kFormFeed) {
            // A code without its closing bracket ends the measuring, and the rest of the text adds
            // no width. OhneFarbCodes cuts at the same place, so the width fits the text a kept
            // object stores.
            const std::size_t ende = text.find(')', i + 1);
            if (ende == std::string::npos)
                break;
            i = ende;
            continue;
        }
        if (c == '\n') {
            laengste = std::max(laengste, zeile);
            zeile = 0;
            continue;
        }
        ++zeile;
    }
    // The last line has no line break to close it, so it is compared here. "\f(12)Ab\nabc" with an
    // advance of 8 and codes skipped has lines of 2 and 3 characters and yields 24.
    laengste = std::max(laengste, zeile);
    return Klemme32(laengste * vorschub);
}

}  // namespace

// --- rules ---

uint8_t CQZnLayer::Loese(uint8_t farbe) const {
    // One step only: the layer's own colour is returned without being resolved again, even if it
    // is 1 or 2 itself.
    if (farbe == 1)
        return Farbe1;
    if (farbe == 2)
        return Farbe2;
    return farbe;
}

// Sets all three results for any size. Sizes other than 13, 25 and 40 fall back to the small font,
// so 14 is drawn as 9 with an advance of 8. The height is that of one line, however many lines the
// text has.
void CQZnLayer::TextMass(uint8_t groesse, uint8_t& gezeichnet, int32_t& hoehe,
                         int32_t& vorschub) {
    switch (groesse) {
    case 13:
        gezeichnet = 13;
        vorschub = 11;
        break;
    case 25:
        gezeichnet = 25;
        vorschub = 28;
        break;
    case 40:
        gezeichnet = 40;
        vorschub = 44;
        break;
    default:
        gezeichnet = 9;
        vorschub = 8;
        break;
    }
    hoehe = gezeichnet;
}

CQString CQZnLayer::OhneFarbCodes(const CQString& text) {
    const std::string& quelle = text.GibText();
    std::string ergebnis;
    ergebnis.reserve(quelle.size());
    for (std::size_t i = 0; i < quelle.size(); ++i) {
        if (quelle[i] == kFormFeed) {
            const std::size_t ende = quelle.find(')', i + 1);
            if (ende == std::string::npos)
                break;
            // Jumps to the bracket, and the loop's own increment then steps past it. Whatever
            // stands between the form feed and the bracket is dropped, line breaks included.
            i = ende;
            continue;
        }
        ergebnis.push_back(quelle[i]);
    }
    return CQString(ergebnis);
}

// Counts every character except line breaks, colour codes included, so a text with codes has to go
// through OhneFarbCodes first to get its visible width.
int32_t CQZnLayer::TextBreite(const CQString& gemessen, int32_t vorschub) {
    return Breite(gemessen.GibText(), vorschub, false);
}

// Turns an anchor point into the lower left corner of the text. The first letter (L, M, R) is for
// the horizontal, the second (U, M, O) for the vertical. "MM" with a width of 24 and a height of 9
// moves the position by -12 and +4.5.
void CQZnLayer::Verankere(CQPunkt& position, const CQString& anker, int32_t breite,
                          int32_t hoehe) {
    // An anchor of another length, or with an unknown letter in either place, leaves the position
    // wholly unchanged: "MX" does not apply the horizontal half either.
    if (anker.GetLength() != 2)
        return;
    const char waagrecht = anker.CStr()[0];
    const char senkrecht = anker.CStr()[1];
    double dx = 0.0;
    double dy = 0.0;
    if (waagrecht == 'M')
        dx = -breite / 2.0;
    else if (waagrecht == 'R')
        dx = -static_cast<double>(breite);
    else if (waagrecht != 'L')
        return;
    if (senkrecht == 'M')
        dy = hoehe / 2.0;
    else if (senkrecht == 'O')
        dy = static_cast<double>(hoehe);
    else if (senkrecht != 'U')
        return;
    if (waagrecht == 'L' && senkrecht == 'U')
        return;  // the position is the lower left corner
    position.Verschiebe(dx, dy);  // recomputes the integer copies
}

void CQZnLayer::PixelSpriteZelle(int32_t art, double groesse, CQString& blatt,
                                 sf::IntRect& zelle, double& minGroesse) {
    // Widened so that k - 1 cannot overflow for the smallest int32_t value.
    const int64_t k = art;
    int64_t links = 0;
    int64_t oben = 0;
    double min = 0.0;
    // Set for the kinds whose minimum size is not max(min, size).
    bool eigeneRegel = false;

    if (k >= 1000) {
        // 35 x 35 cells on a 36-pixel grid.
        blatt = "Pixel2";
        if (k <= 1008) {
            // Three cells a row, counted from kind 1000. Kind 1004 has i = 4 and so the cell at
            // (36, 36) with a minimum size of 9 - 1 = 8.
            const int64_t i = k - 1000;
            links = (i % 3) * 36;
            oben = (i / 3) * 36;
            min = 9.0 - static_cast<double>(i / 3);
        } else {
            links = ((k - 1) % 3) * 36;
            oben = ((k - 1) / 3) * 36;
            min = 36.0;
        }
        zelle = sf::IntRect(Klemme32(links), Klemme32(oben), 35, 35);
        minGroesse = std::max(min, groesse);
        return;
    }

    // 17 x 17 cells on an 18-pixel grid.
    blatt = "Pixel1";
    // Besides the cell each kind sets its minimum size, and some kinds share a cell and differ
    // only in that: 101 and 201 both cut the one at (108, 36), with minimums of 7 and 17.
    switch (art) {
    case 0:
        min = 1.0;
        break;
    case 1:
        min = 2.0;
        break;
    case 2:
        links = 18;
        min = 2.0;
        break;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
        // Kinds 3 to 7 follow each other in the first row, at 36, 54, 72, 90 and 108.
        links = 36 + (k - 3) * 18;
        min = 3.0;
        break;
    case 8:
    case 9:
        links = (k - 8) * 18;
        oben = 18;
        min = 3.0;
        break;
    case 10:
        links = 36;
        oben = 18;
        min = 5.0;
        break;
    case 11:
        links = 54;
        oben = 18;
        // Here the minimum replaces a small size instead of being a lower limit: a size of 4 gives
        // 7, but a size of 5 gives 5. With the common rule, 5 would have given 7. Kind 200 works
        // the same way, with its bound at 7.
        eigeneRegel = true;
        min = groesse < 5.0 ? 7.0 : groesse;
        break;
    case 100:
        oben = 36;
        min = 7.0;
        break;
    case 101:
        links = 108;
        oben = 36;
        min = 7.0;
        break;
    case 102:
    case 103:
        links = (k - 102) * 18;
        oben = 54;
        min = 7.0;
        break;
    case 104:
    case 105:
    case 106:
    case 107:
    case 108:
        links = 18 + (k - 104) * 18;
        oben = 36;
        min = 7.0;
        break;
    case 109:
        links = 54;
        oben = 18;
        min = 7.0;
        break;
    case 200:
        links = 36;
        oben = 54;
        eigeneRegel = true;
        min = groesse < 7.0 ? 17.0 : groesse;
        break;
    case 201:
        links = 108;
        oben = 36;
        min = 17.0;
        break;
    case 202:
    case 203:
        links = 90 + (k - 202) * 18;
        oben = 54;
        min = 17.0;
        break;
    case 204:
        links = 18;
        oben = 36;
        min = 17.0;
        break;
    case 205:
        links = 54;
        oben = 54;
        min = 17.0;
        break;
    case 206:
        links = 54;
        oben = 36;
        min = 17.0;
        break;
    case 207:
        links = 72;
        oben = 36;
        min = 17.0;
        break;
    case 208:
        links = 72;
        oben = 54;
        min = 17.0;
        break;
    case 209:
        links = 108;
        oben = 108;
        min = 17.0;
        break;
    default:
        // Seven cells a row, kind 1 first; C++ division keeps a negative
        // kind's cell to the upper left, where the sheet clips it.
        links = ((k - 1) % 7) * 18;
        // Kind 20 gives 19 % 7 = 5 and 19 / 7 = 2, so the cell at (90, 36).
        oben = ((k - 1) / 7) * 18;
        eigeneRegel = true;
        min = groesse < 1.0 ? 18.0 : groesse;
        break;
    }
    // One pixel less than the grid step, so the line between two cells is not cut along.
    zelle = sf::IntRect(Klemme32(links), Klemme32(oben), 17, 17);
    minGroesse = eigeneRegel ? min : std::max(min, groesse);
}

// --- the operations ---

CQZnObjekt* CQZnLayer::HolObjekt() {
    // Spares are taken from the front. The slot is set to null because the object now belongs to
    // the caller, who must pass it on to Behalte or GibZurueck; otherwise nobody would free it.
    if (VorratNaechstes < Vorrat.size()) {
        CQZnObjekt* objekt = Vorrat[VorratNaechstes];
        Vorrat[VorratNaechstes++] = nullptr;
        return objekt;
    }
    auto* objekt = new CQZnObjekt();
    // Done once, when the object is made. Objects taken from the spares do not get this call
    // again.
    objekt->HalteLinienPunkte();
    return objekt;
}

void CQZnLayer::GibZurueck(CQZnObjekt* objekt) {
    // The places before the next spare are the ones already taken.
    if (VorratNaechstes > 0) {
        // Puts the object into the slot emptied last and makes it the next one to be taken: with
        // VorratNaechstes = 3 it goes to slot 2. It need not be the object that came from there.
        // The object must not have gone through Behalte, or it would be held twice.
        Vorrat[--VorratNaechstes] = objekt;
        return;
    }
    delete objekt;
}

void CQZnLayer::LegeObjekteAb() {
    // The frame's objects in request order: next frame's requests meet the
    // objects, points and lists they used now. Spares this frame did not
    // take wait behind them, as many as the frame had, so that a count that
    // swings from frame to frame allocates nothing while the layer keeps at
    // most twice one frame's objects. Both lists keep their storage.
    const std::size_t behalten = std::min(Vorrat.size() - VorratNaechstes, Objekte.size());
    // Deletes the surplus spares at the end. With 10 spares, 4 of them taken, and 4 objects in the
    // frame, 6 are left over, 4 stay, and slots 8 and 9 are deleted; the new supply then holds 8.
    for (std::size_t i = VorratNaechstes + behalten; i < Vorrat.size(); ++i) delete Vorrat[i];
    Objekte.insert(Objekte.end(), Vorrat.begin() + static_cast<std::ptrdiff_t>(VorratNaechstes),
                   Vorrat.begin() + static_cast<std::ptrdiff_t>(VorratNaechstes + behalten));
    // Overwrites the old supply, including the emptied slots and the pointers just deleted. Until
    // Objekte is cleared the kept objects stand in both lists, so nothing may free objects in
    // between.
    Vorrat.assign(Objekte.begin(), Objekte.end());
    Objekte.clear();
    VorratNaechstes = 0;
    // No null test is needed: the emptied slots lie before VorratNaechstes and were not copied,
    // and Behalte takes no null.
    for (CQZnObjekt* objekt : Vorrat) objekt->Wiederverwenden(nullptr);
}

// From here on the layer holds the object until LegeObjekteAb moves it to the spares. The kept
// forms are counted here, while the other forms raise Anzahl themselves after painting.
bool CQZnLayer::Behalte(CQZnObjekt* objekt) {
    if (!objekt)
        return false;
    Objekte.push_back(objekt);
    ++Anzahl;
    return true;
}

namespace {

// Placeholder 127 replaced by the layer's style.
uint8_t LoeseStil(uint8_t stil, uint8_t layerStil) {
    // Any other style passes unchanged, 0 included, so a request can ask for solid lines on a
    // layer with a dashed style.
    return stil == kStilPlatzhalter ? layerStil : stil;
}

// RGBA of a palette entry: from the palette given, else the painter's.
sf::Color Rgba(const CQFarbEintrag* palette, const CQMalenSfml* maler, uint8_t eintrag) {
    // The palette is indexed without a range test and must cover all 256 values of the entry.
    // Without palette and painter the result is opaque black.
    if (palette)
        return palette[eintrag].Farbe;
    if (maler)
        return maler->GibFarbe(eintrag);
    return sf::Color(0, 0, 0, 255);
}

// A kept object (new or reused) with its start values and the fields every
// kind shares.
CQZnObjekt* NeuesObjekt(CQZnObjekt* objekt, bool mitPixeln, const CQFarbEintrag* palette,
                        int32_t kennung, int32_t art, const char* name) {
    // The reset has to come first, because it would overwrite the fields set below. Callers fill
    // in what is special to their kind afterwards.
    objekt->Wiederverwenden(palette);
    objekt->Palette = palette;
    objekt->Art = art;
    objekt->Name = name;
    objekt->Kennung = kennung;
    objekt->MitPixeln = mitPixeln;
    return objekt;
}

}  // namespace

bool CQZnLayer::Pixel(bool mitPixeln, const CQFarbEintrag* palette, int32_t kennung, int32_t art,
                      const CQPunkt& punkt, uint8_t farbe) {
    CQDrawSfmlDrawCollection* sammlung = GibSammlung();
    if (mitPixeln || !sammlung) {
        CQZnObjekt* objekt =
            NeuesObjekt(HolObjekt(), mitPixeln, palette, kennung, CQZnObjekt::ArtPixel, "Pixel");
        objekt->SymbolArt = art;
        // Stored as requested: a 1 or 2 is not replaced here, unlike in the shape form below,
        // which resolves it at once.
        objekt->Farbe = farbe;
        objekt->FuellFarbe = 2;
        objekt->Stil = kStilPlatzhalter;
        // The point goes into the object's own slot 0, so the object does not depend on the
        // caller's point. Operations with two points use slot 1 for the second.
        objekt->Punkt1 = objekt->EigenerPunkt(0, punkt);
        return Behalte(objekt);
    }
    if (!Maler || !Maler->Pixel(sammlung, Loese(farbe), art, punkt))
        return false;
    ++Anzahl;
    return true;
}

bool CQZnLayer::Kreis(bool mitPixeln, const CQFarbEintrag* palette, int32_t kennung,
                      const CQPunkt& mitte, double radius, uint8_t farbe, uint8_t fuellFarbe,
                      uint8_t stil) {
    CQDrawSfmlDrawCollection* sammlung = GibSammlung();
    const bool direkt = Maler && Maler->IstDirekt();
    bool gemalt = false;
    // The order of the tests matters. The pixel form needs flag, direct painter and collection
    // together; when the flag is set but one of the others is missing, the next branch keeps an
    // object instead.
    if (mitPixeln && direkt && sammlung) {
        // Solid outline only: fill colour and style have no pixel form here.
        const int32_t r = ZuInt32(radius);
        // The qualified name picks the routine of the painter's pixel base class, not the
        // painter's own Kreis used in the shape form.
        gemalt = Maler->CQPixel_Eli::Kreis(sammlung, mitte, r, Loese(farbe));
    } else if (mitPixeln || !sammlung) {
        CQZnObjekt* objekt =
            NeuesObjekt(HolObjekt(), mitPixeln, palette, kennung, CQZnObjekt::ArtKreis, "Kreis");
        objekt->Punkt1 = objekt->EigenerPunkt(0, mitte);
        // The pixel and kept forms work with a whole-number radius; only the shape form passes the
        // fraction on.
        objekt->Radius = ZuInt32(radius);
        objekt->Farbe = farbe;
        objekt->FuellFarbe = fuellFarbe;
        objekt->Stil = stil;
        return Behalte(objekt);
    } else {
        // For the fill colour only 2 is a placeholder. A fill of 1 means palette entry 1, while an
        // outline of 1 becomes Farbe1. The other shapes with a fill follow the same rule.
        gemalt = Maler && Maler->Kreis(sammlung, Loese(farbe), fuellFarbe == 2 ? Farbe2 : fuellFarbe,
                                       LoeseStil(stil, Stil), mitte, radius);
    }
    if (!gemalt)
        return false;
    ++Anzahl;
    return true;
}

bool CQZnLayer::Bogen(bool mitPixeln, const CQFarbEintrag* palette, int32_t kennung,
                      const CQPunkt& mitte, double radius, double von, double bis,
                      uint8_t farbe, uint8_t farbe2, uint8_t stil) {
    CQDrawSfmlDrawCollection* sammlung = GibSammlung();
    if (mitPixeln || !sammlung) {
        CQZnObjekt* objekt =
            NeuesObjekt(HolObjekt(), mitPixeln, palette, kennung, CQZnObjekt::ArtBogen, "Bogen");
        objekt->Punkt1 = objekt->EigenerPunkt(0, mitte);
        // The object's number fields are shared by all kinds, and each kind uses them in its own
        // way: here Zahl4 is the radius, Zahl1 the start and Zahl3 the end angle. Code that reads
        // them must branch on Art.
        objekt->Zahl4 = radius;
        objekt->Zahl1 = von;
        objekt->Zahl3 = bis;
        objekt->Farbe = farbe;
        objekt->FuellFarbe = farbe2;
        objekt->Stil = stil;
        return Behalte(objekt);
    }
    if (!Maler)
        return false;
    const uint8_t f = Loese(farbe);
    const uint8_t s = LoeseStil(stil, Stil);
    // Decided on the resolved style: a request with 127 on a layer whose Stil is 0 takes the plain
    // routine.
    const bool gemalt = s == 0 ? Maler->Bogen(sammlung, mitte, radius, von, bis, f)
                               : Maler->BogenGepunktet(sammlung, mitte, radius, von, bis, f, s);
    if (!gemalt)
        return false;
    ++Anzahl;
    return true;
}

bool CQZnLayer::Linie(bool mitPixeln, const CQFarbEintrag* palette, int32_t kennung,
                      const CQPunkt& p1, const CQPunkt& p2, uint8_t farbe, uint8_t /*farbe2*/,
                      uint8_t stil) {
    CQDrawSfmlDrawCollection* sammlung = GibSammlung();
    if (mitPixeln || !sammlung) {
        CQZnObjekt* objekt =
            NeuesObjekt(HolObjekt(), mitPixeln, palette, kennung, CQZnObjekt::ArtLinie, "Linie");
        objekt->Punkt1 = objekt->EigenerPunkt(0, p1);
        objekt->Punkt2 = objekt->EigenerPunkt(1, p2);
        objekt->Farbe = farbe;
        objekt->Stil = stil;
        return Behalte(objekt);
    }
    // Lines go straight to the collection, which takes RGBA and no palette entry, so the colour is
    // looked up here. That is why this shape form works without a painter, as the two polyline
    // operations do.
    if (!sammlung->Linie(Rgba(palette, Maler, Loese(farbe)), LoeseStil(stil, Stil), p1, p2))
        return false;
    ++Anzahl;
    return true;
}

bool CQZnLayer::PLinie(bool mitPixeln, const CQFarbEintrag* palette, int32_t kennung, bool leihen,
                       CQPkListe* liste, const LinienTextur* textur, uint8_t farbe,
                       uint8_t fuellFarbe, uint8_t stil) {
    if (!liste)
        return false;
    CQDrawSfmlDrawCollection* sammlung = GibSammlung();
    if (mitPixeln || !sammlung) {
        CQZnObjekt* objekt =
            NeuesObjekt(HolObjekt(), mitPixeln, palette, kennung, CQZnObjekt::ArtPLinie, "PLinie");
        objekt->Modus = liste->lArt;
        // Borrowed points are only referred to and must stay valid while the object uses them.
        // Otherwise the object gets a copy in its own list, and the caller may change or free
        // liste at once.
        if (leihen)
            objekt->FremdListe = liste->HolListe();
        else
            objekt->Liste = objekt->EigeneListe(*liste);
        objekt->Farbe = farbe;
        objekt->FuellFarbe = fuellFarbe;
        objekt->Stil = stil;
        return Behalte(objekt);
    }
    // The collection takes the points over into its vertices at once, so
    // even an unborrowed list is read in place instead of copied.
    const uint8_t fuellung = fuellFarbe == 2 ? Farbe2 : fuellFarbe;
    // The last argument is false because the points still belong to liste. PLinieListe passes true
    // for a sequence that was handed over.
    if (!sammlung->PLinie(liste->lArt, Rgba(palette, Maler, Loese(farbe)),
                          Rgba(palette, Maler, fuellung), LoeseStil(stil, Stil), textur,
                          liste->HolListe(), false))
        return false;
    ++Anzahl;
    return true;
}

bool CQZnLayer::PLinieListe(bool mitPixeln, const CQFarbEintrag* palette, int32_t kennung,
                            bool leihen, int32_t modus, CQPunktFolge* folge, uint8_t farbe,
                            uint8_t fuellFarbe, uint8_t stil) {
    if (!folge)
        return false;
    CQDrawSfmlDrawCollection* sammlung = GibSammlung();
    if (mitPixeln || !sammlung) {
        CQZnObjekt* objekt =
            NeuesObjekt(HolObjekt(), mitPixeln, palette, kennung, CQZnObjekt::ArtPLinie, "PLinie");
        objekt->Modus = modus;
        if (leihen) {
            objekt->FremdListe = folge;
        } else {
            // Handed over: copied, then freed with the list that adopts it.
            const CQPkListe uebernommen(modus, folge);
            objekt->Liste = objekt->EigeneListe(uebernommen);
        }
        objekt->Farbe = farbe;
        objekt->FuellFarbe = fuellFarbe;
        objekt->Stil = stil;
        return Behalte(objekt);
    }
    const uint8_t fuellung = fuellFarbe == 2 ? Farbe2 : fuellFarbe;
    // With !leihen the duty to free folge goes to the collection together with the call, so it is
    // not freed here even when the result is false.
    if (!sammlung->PLinie(modus, Rgba(palette, Maler, Loese(farbe)), Rgba(palette, Maler, fuellung),
                          LoeseStil(stil, Stil), nullptr, folge, !leihen))
        return false;
    ++Anzahl;
    return true;
}

bool CQZnLayer::RechtEck(bool mitPixeln, const CQFarbEintrag* palette, int32_t kennung,
                         const CQPunkt& ecke1, const CQPunkt& ecke2, uint8_t farbe,
                         uint8_t fuellFarbe, int32_t abstand, int32_t muster, uint8_t stil) {
    CQDrawSfmlDrawCollection* sammlung = GibSammlung();
    if (mitPixeln || !sammlung) {
        CQZnObjekt* objekt = NeuesObjekt(HolObjekt(), mitPixeln, palette, kennung,
                                         CQZnObjekt::ArtRechtEck, "RechtEck");
        objekt->Punkt1 = objekt->EigenerPunkt(0, ecke1);
        objekt->Punkt2 = objekt->EigenerPunkt(1, ecke2);
        objekt->Farbe = farbe;
        objekt->FuellFarbe = fuellFarbe;
        objekt->MusterAbstand = abstand;
        objekt->Muster = muster;
        objekt->Stil = stil;
        return Behalte(objekt);
    }
    if (!Maler || !Maler->RechtEck(sammlung, Loese(farbe), fuellFarbe == 2 ? Farbe2 : fuellFarbe,
                                   abstand, muster, LoeseStil(stil, Stil), ecke1, ecke2))
        return false;
    ++Anzahl;
    return true;
}

bool CQZnLayer::DreiEck(bool mitPixeln, const CQFarbEintrag* palette, int32_t kennung,
                        const CQPunkt& ecke, double groesse, double richtung, uint8_t fuellen) {
    CQDrawSfmlDrawCollection* sammlung = GibSammlung();
    if (mitPixeln || !sammlung) {
        CQZnObjekt* objekt = NeuesObjekt(HolObjekt(), mitPixeln, palette, kennung,
                                         CQZnObjekt::ArtGSDreiEck, "GSDreiEck");
        objekt->Punkt1 = objekt->EigenerPunkt(0, ecke);
        objekt->Zahl1 = groesse;
        objekt->Zahl4 = richtung;
        // Neither form takes an outline colour from the request. The fill follows the layer: the
        // kept form stores placeholder 2, the shape form passes Farbe2.
        objekt->Farbe = kPfeilFarbe;
        objekt->FuellFarbe = 2;
        objekt->Stil = kStilPlatzhalter;
        return Behalte(objekt);
    }
    if (!Maler || !Maler->GSDreiEck(sammlung, kPfeilFarbe, Farbe2, Stil, ecke, groesse, richtung,
                                    fuellen))
        return false;
    ++Anzahl;
    return true;
}

bool CQZnLayer::DreiEckAusPunkten(bool mitPixeln, const CQFarbEintrag* palette, int32_t kennung,
                                  const CQPunkt& p1, const CQPunkt& p2, const CQPunkt& p3,
                                  uint8_t farbe, uint8_t fuellFarbe) {
    CQDrawSfmlDrawCollection* sammlung = GibSammlung();
    if (mitPixeln || !sammlung) {
        CQZnObjekt* objekt = HolObjekt();
        if (!objekt->SetzeDreiEck(palette, kennung, p1, p2, p3, farbe, fuellFarbe)) {
            // SetzeDreiEck can refuse the corners. The unused object then goes back to the spares;
            // it is not in Objekte yet, so without this step it would be lost.
            GibZurueck(objekt);
            return false;
        }
        // Set only after SetzeDreiEck has succeeded, since this path does not go through
        // NeuesObjekt, which sets both fields for the other kinds.
        objekt->Palette = palette;
        objekt->MitPixeln = mitPixeln;
        return Behalte(objekt);
    }
    if (!Maler || !Maler->DreiEck(sammlung, Loese(farbe), fuellFarbe == 2 ? Farbe2 : fuellFarbe,
                                  Stil, p1, p2, p3))
        return false;
    ++Anzahl;
    return true;
}

bool CQZnLayer::SechsEck(bool mitPixeln, const CQFarbEintrag* palette, int32_t kennung,
                         const CQPunkt& mitte, double radius, uint8_t farbe, uint8_t fuellFarbe) {
    CQDrawSfmlDrawCollection* sammlung = GibSammlung();
    if (mitPixeln || !sammlung) {
        CQZnObjekt* objekt = NeuesObjekt(HolObjekt(), mitPixeln, palette, kennung,
                                         CQZnObjekt::ArtSechsEck, "SechsEck");
        objekt->Punkt1 = objekt->EigenerPunkt(0, mitte);
        objekt->Zahl1 = radius;
        // The kept hexagon is stored as a figure with a number of corners and a rotation of 30
        // degrees, next to its radius in Zahl1. The shape form leaves both to the painter's
        // SechsEck.
        objekt->Zahl4 = kPi / 6.0;
        objekt->Ecken = 6;
        objekt->Farbe = farbe;
        objekt->FuellFarbe = fuellFarbe;
        objekt->Stil = kStilPlatzhalter;
        return Behalte(objekt);
    }
    if (!Maler || !Maler->SechsEck(sammlung, Loese(farbe), fuellFarbe == 2 ? Farbe2 : fuellFarbe,
                                   Stil, mitte, radius))
        return false;
    ++Anzahl;
    return true;
}

bool CQZnLayer::Ellipse(bool mitPixeln, const CQFarbEintrag* palette, int32_t kennung,
                        bool brennPunkt, const CQPunkt& punkt, double a, double b, double c,
                        double drehung, int32_t anzahl, int32_t symbolArt) {
    CQDrawSfmlDrawCollection* sammlung = GibSammlung();
    if (mitPixeln || !sammlung) {
        // brennPunkt decides whether punkt is a focus or the centre. Both kinds use the same
        // fields, so only Art tells a reader how to take Punkt1.
        CQZnObjekt* objekt =
            brennPunkt ? NeuesObjekt(HolObjekt(), mitPixeln, palette, kennung,
                                     CQZnObjekt::ArtEllipseBrennPunkt, "EllipseBrennPunkt")
                       : NeuesObjekt(HolObjekt(), mitPixeln, palette, kennung,
                                     CQZnObjekt::ArtEllipseMittelPunkt, "EllipseMittelPunkt");
        objekt->Punkt1 = objekt->EigenerPunkt(0, punkt);
        objekt->Zahl1 = a;
        objekt->Zahl2 = b;
        objekt->Zahl3 = c;
        objekt->Zahl4 = drehung;
        // Radius holds the count anzahl for ellipses, not a length.
        objekt->Radius = anzahl;
        objekt->SymbolArt = symbolArt;
        objekt->Farbe = kEllipsenFarbe;
        return Behalte(objekt);
    }
    if (!Maler)
        return false;
    const bool gemalt =
        brennPunkt ? Maler->EllipseBrennPunkt(sammlung, punkt, a, b, c, drehung, anzahl, symbolArt,
                                              kEllipsenFarbe)
                   : Maler->EllipseMittelPunkt(sammlung, punkt, a, b, c, drehung, anzahl,
                                               symbolArt, kEllipsenFarbe);
    if (!gemalt)
        return false;
    ++Anzahl;
    return true;
}

bool CQZnLayer::Text(bool mitPixeln, const CQFarbEintrag* palette, int32_t kennung,
                     const CQString& text, const CQString& anker, const CQPunkt& position,
                     uint8_t groesse, uint8_t farbe, uint8_t hgFarbe) {
    uint8_t gezeichnet = 9;
    int32_t hoehe = 0;
    int32_t vorschub = 0;
    TextMass(groesse, gezeichnet, hoehe, vorschub);
    // Measured without its colour codes.
    const int32_t breite = Breite(text.GibText(), vorschub, true);
    // The anchor is applied to a copy before the form is chosen, so all three forms start from the
    // same lower left corner. "Hallo" in size 13 with "MM" is 55 wide and moves by -27.5 and +6.5.
    CQPunkt ort(position);
    Verankere(ort, anker, breite, hoehe);

    CQDrawSfmlDrawCollection* sammlung = GibSammlung();
    const bool direkt = Maler && Maler->IstDirekt();
    bool gemalt = false;
    if (mitPixeln && direkt && sammlung) {
        // The pixel font reads the colour codes itself; sizes 9 and 13 only.
        const int32_t g = gezeichnet;
        // Takes the integer copies of the position, which Verankere has brought up to date through
        // Verschiebe. The text still contains its colour codes.
        gemalt = Maler->CQPixel_Txt::Text(sammlung, text, ort.ix, ort.iy, g, Loese(farbe), hgFarbe);
    } else if (mitPixeln || !sammlung) {
        CQZnObjekt* objekt = HolObjekt();
        // A kept text is stored without its colour codes and shows a single colour. Like the
        // triangle it can be refused, and the object then goes back to the spares.
        if (!objekt->SetzeText(mitPixeln, palette, kennung, OhneFarbCodes(text), ort, gezeichnet,
                               farbe, hgFarbe)) {
            GibZurueck(objekt);
            return false;
        }
        objekt->Palette = palette;
        objekt->MitPixeln = mitPixeln;
        return Behalte(objekt);
    } else {
        gemalt = Maler && Maler->Text(sammlung, Loese(farbe), gezeichnet, text, ort);
    }
    if (!gemalt)
        return false;
    ++Anzahl;
    return true;
}

uint32_t CQZnLayer::PixelSprite(bool mitPixeln, const CQFarbEintrag* palette, int32_t /*kennung*/,
                                CQSprite* sprites, uint32_t nr, int32_t art,
                                const CQPunkt& position, double groesse, double winkel,
                                uint8_t farbe) {
    CQDrawSfmlDrawCollection* sammlung = GibSammlung();
    if (mitPixeln || !sammlung)
        return 0;  // sprites exist only in direct mode
    const sf::Color rgba = Rgba(palette, Maler, Loese(farbe));

    CQString blatt;
    sf::IntRect zelle;
    double minGroesse = 0.0;
    // Cell and minimum size depend only on kind and requested size, not on the painter or the
    // sprite manager.
    PixelSpriteZelle(art, groesse, blatt, zelle, minGroesse);

    if (!Maler || !Maler->GibFenster())
        return 0;
    if (!sammlung->GibSprites())
        sammlung->SetzeSprites(sprites);
    CQSprite* vrw = sammlung->GibSprites();
    if (!vrw)
        return 0;
    // Placed already: cutting the cell again would only be thrown away.
    if (vrw->Finde(nr))
        return nr;

    // The cut cell is handed to NeuesSprite through Vorlage, which is cleared again below whether
    // or not a sprite was made. Anzahl is not raised for sprites.
    vrw->Vorlage = vrw->KopiereTextur(blatt, &zelle);
    uint32_t ergebnis = 0;
    if (vrw->Vorlage)
        ergebnis = vrw->NeuesSprite(EbenenNr, Nr, nr, rgba, position, groesse, minGroesse, winkel);
    vrw->Vorlage = nullptr;
    return ergebnis;
}
