// Screenshots and film frames: the window's content into a picture file, and
// the clearing of the film folder.

#include "game/CQTamerixWeltBilder.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <cstdio>
#include <vector>

#include "base/CQArchivHilfen.h"
#include "base/CQStdioFile.h"
#include "base/Konstanten.h"
#include "draw/CQSfmlWindow.h"
#include "game/CQSpeicherNamen.h"
#include "game/CQTamerixWelt.h"
#include "sound/CQKrachVrw.h"
#include "ui/CQInfo.h"

namespace {

// The sub-folder as the path takes it: without a closing "/", "." as none.
CQString UnterOrdner(const CQString& ordner) {
    CQString unter = ordner;
    // Just one closing slash goes, so "Film/" and "Film" name the same folder for the film test
    // and for the path.
    if (unter.GetLength() > 0 && unter.Right(1) == CQString("/")) unter = unter.Left(unter.GetLength() - 1);
    if (unter == CQString(".")) unter = CQString();
    return unter;
}

// Expects the folder as UnterOrdner returns it; a closing slash left on would make the comparison
// fail.
bool IstFilmOrdner(const CQString& unter) { return unter.CompareNoCase(CQString("Film")) == 0; }

// Opaque black becomes transparent, so the picture can be laid over another.
void SchwarzDurchsichtig(sf::Image& bild) {
    const sf::Vector2u groesse = bild.getSize();
    for (unsigned y = 0; y < groesse.y; ++y)
        for (unsigned x = 0; x < groesse.x; ++x)
            if (bild.getPixel(x, y) == sf::Color(0, 0, 0, 255))
                bild.setPixel(x, y, sf::Color(0, 0, 0, 0));
}

// The window's current content; empty without a render window.
sf::Image FensterInhalt(const CQSfmlWindow* fenster) {
    sf::Image bild;
    if (!fenster || !fenster->RenderFenster) return bild;
    const sf::Vector2u groesse = fenster->RenderFenster->getSize();
    sf::Texture textur;
    // A window without area, or a texture that cannot be created, gives the same empty picture as
    // no window, so callers need to test only the picture's size.
    if (groesse.x == 0 || groesse.y == 0 || !textur.create(groesse.x, groesse.y)) return bild;
    // The copy needs a texture at least as large as the window, which is why it was created in the
    // window's own size.
    textur.update(*fenster->RenderFenster);
    return textur.copyToImage();
}

}  // namespace

CQString BildPfad(const CQString& spielName, int32_t frameNr, const CQString& ordner,
                  bool erstes, bool film) {
    // The suffix depends on the folder and the ending on the film flag, each on its own. Folder
    // "film/", frame 42 and a running film give ".../film/<name>_000042.jpg"; folder ".", frame 0
    // and no film give "<name>_Fu.png" for the first picture.
    const CQString unter = UnterOrdner(ordner);
    const CQString suffix = IstFilmOrdner(unter) ? CQString()
                            : erstes             ? CQString("_Fu")
                                                 : CQString("_Fn");
    const CQString endung = film ? CQString(".jpg") : CQString(".png");
    const CQString name = SichererNamensTeil(spielName);
    CQString pfad;
    if (frameNr != 0)
        pfad.Format("%s/%s/%s_%06d%s%s", FilmUndBildOrdner.CStr(), unter.CStr(), name.CStr(),
                    frameNr, suffix.CStr(), endung.CStr());
    else
        pfad.Format("%s/%s/%s%s%s", FilmUndBildOrdner.CStr(), unter.CStr(), name.CStr(),
                    suffix.CStr(), endung.CStr());
    return pfad;
}

void BereiteBildVor(sf::Image& bild, bool erstes, const CQString& ordner, uint8_t schema) {
    if (erstes && schema == 0 && !IstFilmOrdner(UnterOrdner(ordner))) SchwarzDurchsichtig(bild);
}

// Picks the path first, then copies the window, edits the copy and writes it. The result tells
// whether the file was written; the message log gets a line either way, with the path only on
// failure.
bool CQTamerixWelt::SchnappSchuss(uint8_t erstes, int32_t frameNr, const CQString& ordner) {
    const CQString pfad = BildPfad(HolSpielName(), frameNr, ordner, erstes != 0, bFilm);
    sf::Image bild = FensterInhalt(pFenster);
    if (pFenster) BereiteBildVor(bild, erstes != 0, ordner, pFenster->Schema);
    // Film frames are taken silently; a screenshot plays one sound before the write and another
    // after it, even when the write failed.
    const bool klang = !bFilm && pKrach;
    if (klang) pKrach->SpielKrach("Diingg1", 1);
    const sf::Vector2u groesse = bild.getSize();
    // An empty picture never reaches saveToFile and counts as a failed write.
    const bool geschrieben = groesse.x > 0 && groesse.y > 0 && bild.saveToFile(pfad.CStr());
    if (klang) pKrach->SpielKrach("Diingg2", 1);
    if (pInfo) {
        if (geschrieben) {
            pInfo->NeueMeldung(CQString());
        } else {
            CQString zeile;
            zeile.Format("SchnappSchuss: Fehler beim Erstellen einer Datei \"%s\".", pfad.CStr());
            pInfo->NeueMeldung(zeile);
        }
    }
    return geschrieben;
}

void LoescheFilmBilder() {
    CQString ordner;
    ordner.Format("%s/Film/", FilmUndBildOrdner.CStr());
    CQString muster;
    muster.Format("%s*.jpg", ordner.CStr());
    // The pattern takes ".jpg" files alone, the ending BildPfad gives while a film runs, so ".png"
    // pictures in the same folder stay. The names found come without their folder, which is put in
    // front again before each removal.
    std::vector<CQString*> dateien = SucheDateien(muster);
    for (const CQString* datei : dateien) {
        CQString pfad;
        pfad.Format("%s%s", ordner.CStr(), datei->CStr());
        std::remove(pfad.CStr());  // a frame that stays is harmless
    }
    // The list holds pointers, so it is handed over for release only after the last name has been
    // used.
    LoescheListe(dateien);
}
