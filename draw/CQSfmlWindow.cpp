/*
 * Opens the render window in a size derived from the screen and frames the drawing of each
 * picture. Between BeginneFrame and BeendeFrame other code draws on top of the background; the
 * foreground then covers all of it before the frame is shown. Both pictures live in slots that
 * BeginneBild fills on first use, and LadeBild does the work: it takes the spec apart, finds a
 * file, masks it, makes the texture and scales the sprite. RenderFenster stays null when the
 * window was not opened, and the frame methods then skip their drawing. The static methods hold
 * the size, colour and file name rules and need no window.
 */
#include "draw/CQSfmlWindow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/VideoMode.hpp>

#include "base/CQStdioFile.h"
#include "base/Geometrie.h"
#include "base/Konstanten.h"
#include "draw/CQCursor.h"
#include "draw/SfText.h"
#include "platform/Bildschirm.h"
#include "platform/Laufzeit.h"

namespace {

// Share of the screen that a window of the largest fitting standard size
// may take.
constexpr double kFensterAnteil = 0.87;

// Loads "./Fonts/<name>", else the font folder's file of that name; null
// when neither exists or the file is no font.
sf::Font* LadeSchrift(const char* name) {
    CQString pfad;
    pfad.Format("./Fonts/%s", name);
    // A missing file alone leads to the font folder; a file in ./Fonts that exists but fails to
    // load gives null without a second try.
    if (!DateiExistiert(pfad)) {
        pfad.Format("%s/%s", FontsOrdner.CStr(), name);
        if (!DateiExistiert(pfad))
            return nullptr;
    }
    sf::Font* schrift = new sf::Font;
    if (!schrift->loadFromFile(pfad.GibText())) {
        delete schrift;
        return nullptr;
    }
    return schrift;
}

// A decimal number after leading blanks; 0 when there is none.
int32_t LeseZahl(const std::string& feld) {
    return LzAtol(feld.c_str());
}

// Keeps the low 8 bits, so 300 becomes 44 and -1 becomes 255; the step through uint32_t gives
// negative values a defined result.
sf::Uint8 FarbByte(int32_t wert) {
    return static_cast<sf::Uint8>(static_cast<uint32_t>(wert) & 0xFFu);
}

bool IstLeer(const std::string& feld) {
    return feld.find_first_not_of(" \t") == std::string::npos;
}

}  // namespace

// The fonts are loaded before the display test, so an unopened object can have them too.
// Everything after that test, from the cursor to the palettes, is missing in an unopened object.
CQSfmlWindow::CQSfmlWindow(sf::RenderWindow* fenster, const CQString& titel, int32_t breite,
                           int32_t hoehe, uint8_t schema) {
    FeldProzente = KeinPunkt;

    TextSchrift = LadeSchrift("arial.ttf");
    StapelSchrift = LadeSchrift("courbd.ttf");

    // Without a display SFML would end the process on the first window call.
    if (!fenster || !BsIstBildschirmDa())
        return;
    RenderFenster = fenster;

    Cursor = new CQCursor(RenderFenster);

    Titel = titel.GetLength() > 0 ? titel : CQString("SFML-ZEICHNEN4-TEST");

    BsGibBildschirmGroesse(BildschirmBreite, BildschirmHoehe);

    ZeichenSystem = "Sfml";
    Schema = schema;
    const CQFensterMasse masse = WaehleGroesse(BildschirmBreite, BildschirmHoehe, breite, hoehe);
    VollBild = masse.VollBild;
    Breite = masse.Breite;
    Hoehe = masse.Hoehe;
    FensterBreite = masse.FensterBreite;
    FensterHoehe = masse.FensterHoehe;

    sf::VideoMode modus(static_cast<unsigned>(Breite), static_cast<unsigned>(Hoehe), 32);
    sf::Uint32 stil = WaehleStil(VollBild, Titel);
    // SFML takes its first full-screen mode for an unknown one and fails when
    // the system lists none: cover the screen without a border then.
    if (VollBild && !modus.isValid() && sf::VideoMode::getFullscreenModes().empty())
        stil = sf::Style::None;
    // No depth or stencil buffer, antialiasing level 16, OpenGL 1.1, no sRGB. SFML takes the
    // nearest format the driver offers, so the 16 is a wish and not a guarantee.
    const sf::ContextSettings einstellungen(0, 0, 16, 1, 1, sf::ContextSettings::Default, false);
    RenderFenster->create(modus, ZuSfString(Titel), stil, einstellungen);
    // The cursor belongs to the X window, which create() has just made anew.
    Cursor->Anwenden();

    RenderFenster->clear(sf::Color(0, 0, 0, 255));

    // The system may open the window in another size than asked for. The centre, the diagonal and
    // the picture scale must rest on the real one, so the chosen size is overwritten here.
    const sf::Vector2u groesse = RenderFenster->getSize();
    Breite = static_cast<int32_t>(groesse.x);
    Hoehe = static_cast<int32_t>(groesse.y);
    SetzeGroesse(CQPkt(Breite, Hoehe));
    // The products are formed in double, where large sizes cannot overflow as int32_t would; 1600
    // x 1200 gives 2000.
    Diagonale = std::sqrt(static_cast<double>(Hoehe) * Hoehe + static_cast<double>(Breite) * Breite);

    BaueStandardPalette();
}

// Neither RenderFenster nor WeltCursor is deleted, as both belong to others. The colour table goes
// afterwards, in the base class destructor.
CQSfmlWindow::~CQSfmlWindow() {
    LoescheHintergrund();
    LoescheVordergrund();
    delete Cursor;
    delete TextSchrift;
    delete StapelSchrift;
}

// A negative request takes the first standard size that is smaller than 87 percent of the screen
// in both directions. On 1920 x 1080 that leaves 1670.4 x 939.6: 1600 x 1200 and 1280 x 1024 are
// too high, so 1024 x 768 is chosen.
CQFensterMasse CQSfmlWindow::WaehleGroesse(int32_t bildschirmBreite, int32_t bildschirmHoehe,
                                           int32_t breite, int32_t hoehe) {
    CQFensterMasse masse;
    if (bildschirmBreite <= 0 || bildschirmHoehe <= 0) {
        // Screen size unknown: a plain window of the smallest standard size.
        masse.VollBild = false;
        masse.Breite = 800;
        masse.Hoehe = 600;
        // Returns before BegrenzeGroesse, which would cut the size down to the unknown screen's 0
        // or less.
        return masse;
    }
    masse.Breite = breite;
    masse.Hoehe = hoehe;
    // Tested before the negative case: a 0 in one direction means full screen even if the other is
    // negative.
    if (breite == 0 || hoehe == 0) {
        masse.VollBild = true;
        masse.Breite = bildschirmBreite;
        masse.Hoehe = bildschirmHoehe;
        masse.FensterBreite = ZuInt32(bildschirmBreite * kFensterAnteil);
        masse.FensterHoehe = ZuInt32(bildschirmHoehe * kFensterAnteil);
    } else {
        masse.VollBild = false;
        if (breite < 0 || hoehe < 0) {
            const double sb = bildschirmBreite * kFensterAnteil;
            const double sh = bildschirmHoehe * kFensterAnteil;
            if (sb > 1600 && sh > 1200) {
                masse.Breite = 1600;
                masse.Hoehe = 1200;
            } else if (sb > 1280 && sh > 1024) {
                masse.Breite = 1280;
                masse.Hoehe = 1024;
            } else if (sb > 1024 && sh > 768) {
                masse.Breite = 1024;
                masse.Hoehe = 768;
            } else {
                masse.Breite = 800;
                masse.Hoehe = 600;
            }
        }
        masse.FensterBreite = masse.Breite;
        masse.FensterHoehe = masse.Hoehe;
    }
    BegrenzeGroesse(masse, bildschirmBreite, bildschirmHoehe);
    return masse;
}

void CQSfmlWindow::BegrenzeGroesse(CQFensterMasse& masse, int32_t bildschirmBreite,
                                   int32_t bildschirmHoehe) {
    // Width and height are cut separately, so the ratio may change: 1600 x 1200 on a 1920 x 1080
    // screen becomes 1600 x 1080. The window size comes first because the windowed size is limited
    // by its result.
    masse.Breite = std::min(masse.Breite, bildschirmBreite);
    masse.Hoehe = std::min(masse.Hoehe, bildschirmHoehe);
    masse.FensterBreite = std::min(masse.FensterBreite, masse.Breite);
    masse.FensterHoehe = std::min(masse.FensterHoehe, masse.Hoehe);
}

uint32_t CQSfmlWindow::WaehleStil(bool vollBild, const CQString& titel) {
    if (vollBild)
        return sf::Style::Fullscreen;
    return titel == "None" ? sf::Style::None : sf::Style::Default;
}

// Dark scheme: black with focus, grey 64 without. Light scheme: 252 and 188. A schema other than 1
// counts as dark, as in GibPalette.
sf::Color CQSfmlWindow::LeereFarbe(uint8_t schema, bool fokus) {
    sf::Uint8 grau = fokus ? 0 : 64;
    if (schema == 1)
        grau = fokus ? 252 : 188;
    return sf::Color(grau, grau, grau, 255);
}

void CQSfmlWindow::Leere() {
    if (RenderFenster)
        RenderFenster->clear(LeereFarbe(Schema, Fokus));
}

void CQSfmlWindow::BeginneFrame() {
    ++FrameZahl;
    Leere();
    BeginneBild(true);
}

// The foreground must be drawn before display(), which ends the frame.
void CQSfmlWindow::BeendeFrame() {
    BeginneBild(false);
    if (RenderFenster)
        RenderFenster->display();
}

void CQSfmlWindow::BeginneBild(bool hintergrund) {
    CQBildPlatz& platz = hintergrund ? Hintergrund : Vordergrund;
    bool& zeigen = hintergrund ? HintergrundZeigen : VordergrundZeigen;
    if (!zeigen)
        return;
    // A spec that failed once is tried again only after it changed, so a
    // missing file costs no file probe every frame.
    if (!platz.IstGeladen() && platz.Spec.GetLength() > 0 && platz.Spec != platz.FehlSpec) {
        const CQString spec = platz.Spec;
        LadeBild(hintergrund, spec, hintergrund ? HintergrundAngepasst : VordergrundAngepasst);
        // LadeBild has switched the picture off while freeing the slot. It goes back on even after
        // a failure, otherwise a changed spec would never get its try here. A slot that is already
        // loaded ignores a new Spec until it is freed or LadeBild is called.
        zeigen = true;
    }
    if (platz.IstGeladen() && RenderFenster)
        RenderFenster->draw(*platz.Sprite);
}

// "a.png|255,200,180,128" gives a tint and no mask; "a.png|X,0,0,0,192,192,192" gives no tint and
// makes the grey 192 transparent. Without a bar, or with the bar in first place, the whole text is
// the file name.
CQBildSpec CQSfmlWindow::ZerlegeBildSpec(const CQString& spec) {
    CQBildSpec ergebnis;
    const std::string& text = spec.GibText();
    const size_t trenner = text.find('|');
    if (trenner == std::string::npos || trenner == 0) {
        ergebnis.Datei = spec;
        return ergebnis;
    }
    ergebnis.Datei = CQString(text.substr(0, trenner));

    // Up to seven fields; a missing one reads 0.
    std::string felder[7];
    size_t anfang = trenner + 1;
    for (int i = 0; i < 7; ++i) {
        const size_t komma = text.find(',', anfang);
        felder[i] = text.substr(anfang, komma == std::string::npos ? std::string::npos : komma - anfang);
        if (komma == std::string::npos)
            break;
        anfang = komma + 1;
    }
    // A blank first field ends the parsing, so a mask after it is ignored; write X there to get a
    // mask without a tint.
    if (IstLeer(felder[0]))
        return ergebnis;

    const size_t erstes = felder[0].find_first_not_of(" \t");
    const bool ohneTint = felder[0][erstes] == 'X' || felder[0][erstes] == 'x';
    const int32_t r = LeseZahl(felder[0]);
    // Red 0 is a valid tint, a negative red means none. Alpha must be given: a missing fourth
    // field reads 0 and makes the picture fully transparent.
    if (!ohneTint && r >= 0) {
        ergebnis.MitTint = true;
        ergebnis.Tint = sf::Color(FarbByte(r), FarbByte(LeseZahl(felder[1])),
                                  FarbByte(LeseZahl(felder[2])), FarbByte(LeseZahl(felder[3])));
    }
    // The mask needs a red above 0, so a key colour without red, such as black, switches no mask
    // on.
    const int32_t mr = LeseZahl(felder[4]);
    if (mr > 0) {
        ergebnis.MitMaske = true;
        ergebnis.Maske = sf::Color(FarbByte(mr), FarbByte(LeseZahl(felder[5])),
                                   FarbByte(LeseZahl(felder[6])), 255);
    }
    return ergebnis;
}

void CQSfmlWindow::BildGroesse(const CQPkt& fensterGroesse, int32_t& breite, int32_t& hoehe) {
    breite = 1600;
    hoehe = 1200;
    if (fensterGroesse.Y() <= 0.0)
        return;  // window not open: no ratio
    // 1920 x 1080 has ratio 1.78 and takes the wide picture, 1280 x 1024 has 1.25 and takes the
    // narrow one, 1024 x 768 has 1.33 and keeps 1600 x 1200.
    const double verhaeltnis = fensterGroesse.X() / fensterGroesse.Y();
    if (verhaeltnis > 1.5) {
        breite = 1920;
        hoehe = 1200;
    } else if (verhaeltnis < 1.27) {
        breite = 1280;
        hoehe = 1024;
    }
}

bool CQSfmlWindow::BildDateien(bool hintergrund, const CQString& datei, const CQPkt& fensterGroesse,
                               CQString& mitGroesse, CQString& ohneGroesse) {
    // Emptied first, so that a refused name leaves no old paths in the caller's strings.
    mitGroesse.Empty();
    ohneGroesse.Empty();
    // The name comes from level files: it must stay inside the picture folder.
    const std::string& name = datei.GibText();
    if (name.size() < 4 || name.find_first_of(std::string("/\\\0", 3)) != std::string::npos)
        return false;
    // Counts on a dot and three letters at the end; the length test above keeps Left from getting
    // a negative count. For a 1920 x 1080 window "a.png" is tried as a_1920_1200.png, then as
    // a.png.
    const CQString endung = datei.Right(3);
    const CQString basis = datei.Left(datei.GetLength() - 4);
    CQString ordner;
    ordner.Format("%s/%s/", FilmUndBildOrdner.CStr(), hintergrund ? "HgBilder" : "VgBilder");
    int32_t breite = 0;
    int32_t hoehe = 0;
    BildGroesse(fensterGroesse, breite, hoehe);
    CQString massName;
    massName.Format("%s_%d_%d", basis.CStr(), breite, hoehe);
    mitGroesse.Format("%s%s.%s", ordner.CStr(), massName.CStr(), endung.CStr());
    ohneGroesse.Format("%s%s.%s", ordner.CStr(), basis.CStr(), endung.CStr());
    return true;
}

void CQSfmlWindow::PasseAn(int32_t fensterBreite, int32_t fensterHoehe, unsigned bildBreite,
                           unsigned bildHoehe, const CQPunkt& feld, float& mass,
                           sf::Vector2f& ursprung) {
    mass = 1.0f;
    ursprung = sf::Vector2f(0.0f, 0.0f);
    if (bildBreite == 0 || bildHoehe == 0)
        return;
    const float w = static_cast<float>(bildBreite);
    const float h = static_cast<float>(bildHoehe);
    const float sx = static_cast<float>(fensterBreite) / w;
    const float sy = static_cast<float>(fensterHoehe) / h;
    // A field with a height below 1 counts as unset too: it would divide by 0.
    if (feld.IntX() < 1 || feld.IntY() < 1) {
        mass = std::max(sx, sy);
    } else {
        const float rx = static_cast<float>(feld.IntX());
        const float ry = static_cast<float>(feld.IntY());
        // The first factor makes the picture cover the field, the second fits the field into the
        // window. Field 800 x 600, picture 1600 x 1200, window 1920 x 1080: 0.5 * 1.8 = 0.9.
        mass = std::max(ry / h, rx / w) *
               std::min(static_cast<float>(fensterHoehe) / ry, static_cast<float>(fensterBreite) / rx);
    }
    if (!(mass > 0.0f)) {
        mass = 1.0f;  // window not open
        return;
    }
    // The origin is in picture pixels, for a sprite placed at (0, 0). Without a field, a 1600 x
    // 1200 picture on 1920 x 1080 has scale 1.2 and origin (0, 150), which cuts 180 screen pixels
    // at the top and as many at the bottom. A picture narrower than the window gets a negative
    // origin and moves inward.
    ursprung = sf::Vector2f((mass - sx) * w * 0.5f / mass, (mass - sy) * h * 0.5f / mass);
}

bool CQSfmlWindow::LadeBild(bool hintergrund, const CQString& spec, bool angepasst) {
    CQBildPlatz& platz = hintergrund ? Hintergrund : Vordergrund;
    // The caller may pass the slot's own spec; keep a copy before freeing.
    const CQString gewuenscht = spec;
    if (hintergrund)
        LoescheHintergrund();
    else
        LoescheVordergrund();
    if (gewuenscht.GetLength() == 0)
        return false;

    const CQBildSpec teile = ZerlegeBildSpec(gewuenscht);
    CQString mitGroesse;
    CQString ohneGroesse;
    sf::Image* bild = new sf::Image;
    const bool gefunden =
        BildDateien(hintergrund, teile.Datei, GibFensterGroesse(), mitGroesse, ohneGroesse) &&
        ((DateiExistiert(mitGroesse) && bild->loadFromFile(mitGroesse.GibText())) ||
         (DateiExistiert(ohneGroesse) && bild->loadFromFile(ohneGroesse.GibText())));
    if (!gefunden) {
        delete bild;
        platz.FehlSpec = gewuenscht;
        return false;
    }

    // Must come before loadFromImage, which copies the pixels; a later mask would not reach the
    // texture.
    if (teile.MitMaske)
        bild->createMaskFromColor(teile.Maske, 0);
    sf::Texture* textur = new sf::Texture;
    if (!textur->loadFromImage(*bild)) {
        delete textur;
        delete bild;
        platz.FehlSpec = gewuenscht;
        return false;
    }
    sf::Sprite* sprite = new sf::Sprite;
    sprite->setTexture(*textur, false);

    if (angepasst) {
        float mass = 1.0f;
        sf::Vector2f ursprung;
        PasseAn(Breite, Hoehe, bild->getSize().x, bild->getSize().y, FeldProzente, mass, ursprung);
        sprite->setScale(mass, mass);
        sprite->setOrigin(ursprung);
        sprite->setPosition(0.0f, 0.0f);
    }
    if (teile.MitTint)
        sprite->setColor(teile.Tint);

    // The slot is filled only after every step has worked, so a failed load leaves it empty and
    // not half loaded.
    platz.Bild = bild;
    platz.Textur = textur;
    platz.Sprite = sprite;
    platz.FehlSpec.Empty();
    return true;
}

// The picture does not appear yet: VordergrundZeigen is off after the load and has to be switched
// on by the caller. A spec that failed before is tried again here, since FehlSpec is checked only
// in BeginneBild.
bool CQSfmlWindow::ZeigeVordergrund(bool angepasst) {
    VordergrundAngepasst = angepasst;
    if (Vordergrund.Spec.GetLength() == 0) {
        LoescheVordergrund();
        return false;
    }
    return LadeBild(false, Vordergrund.Spec, angepasst);
}

// The sprite goes first because it points to the texture. Spec and FehlSpec stay, so the slot can
// be loaded again by switching it on.
void CQSfmlWindow::LoescheBild(CQBildPlatz& platz) {
    delete platz.Sprite;
    platz.Sprite = nullptr;
    delete platz.Textur;
    platz.Textur = nullptr;
    delete platz.Bild;
    platz.Bild = nullptr;
}

void CQSfmlWindow::LoescheHintergrund() {
    LoescheBild(Hintergrund);
    HintergrundZeigen = false;
}

void CQSfmlWindow::LoescheVordergrund() {
    LoescheBild(Vordergrund);
    VordergrundZeigen = false;
}

// Takes effect at the next fitted load; a picture already in a slot keeps its scale.
void CQSfmlWindow::SetzFeldProzente(const CQPunkt& feld) {
    FeldProzente = feld;
}
