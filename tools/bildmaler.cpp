// bildmaler ORDNER
// bildmaler --cursor ORDNER
// bildmaler --ende ORDNER
// bildmaler --hintergrund ORDNER
// The first form writes the built-in sprite pictures into the textures folder ORDNER (made
// when missing): the two pixel sheets, the standard body pictures, the craft
// part, scrap, body and editor pictures, each under the file name the scene
// manager registers, in its sub-folder. Plain stand-ins drawn from their
// names, all PNG on the transparent key grey (192, 192, 192): a ".jpg" name
// is written as ".png" under the same stem, which the sprite loader falls
// back to (JPEG noise would spoil the key). The same input gives the same
// files. The pixel sheet "$Pixel1$.png" is written last, so it stands only
// after a complete run. The second form writes the game's eleven mouse
// cursors as ".cur" files into ORDNER, "vschieber.cur" last. The third form
// writes the level-end cards and the end level's pictures
// ("Ende_TamerixLevel*.png") into the foreground picture folder ORDNER,
// "Ende_TamerixLevel.png" last. The fourth writes the background pictures
// of the level game's ten levels ("TamerixLevel_1.png" to
// "TamerixLevel_10.png"), of the ten song levels ("TamerixLevel_KK1.png" to
// "TamerixLevel_KK10.png", as large as their field) and of the thirty
// children's levels ("TamerixLevel_K1.png" to "TamerixLevel_K30.png") into
// the background picture folder ORDNER, "TamerixLevel_K30.png" last.
// Exit 1 when a file cannot be written.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>

#include "base/CQCurBild.h"
#include "draw/CQPixel_SymbolDaten.h"
#include "draw/SpriteBildListe.h"

namespace {

const sf::Color Schluessel(192, 192, 192);
const sf::Color Weiss(255, 255, 255);
constexpr double Pi = 3.14159265358979323846;

using Eintrag = CQSpriteBild;

// ---- a small drawing kit on sf::Image ----

// Deterministic numbers from a name: FNV-1a seed, then a 32-bit LCG.
class Zufall {
public:
    explicit Zufall(const std::string& name) {
        for (unsigned char c : name) zustand = (zustand ^ c) * 16777619u;
    }
    double Zahl() {  // 0 .. 1
        zustand = zustand * 1664525u + 1013904223u;
        return (zustand >> 8) / 16777216.0;
    }

private:
    uint32_t zustand = 2166136261u;
};

uint8_t Kanal(double wert) {
    return static_cast<uint8_t>(std::clamp(std::lround(wert), 0L, 255L));
}

sf::Color Hell(const sf::Color& farbe, double faktor) {
    return sf::Color(Kanal(farbe.r * faktor), Kanal(farbe.g * faktor), Kanal(farbe.b * faktor));
}

sf::Color Mische(const sf::Color& a, const sf::Color& b, double t) {
    return sf::Color(Kanal(a.r + (b.r - a.r) * t), Kanal(a.g + (b.g - a.g) * t),
                     Kanal(a.b + (b.b - a.b) * t));
}

// Never the key: a drawn pixel of exactly the key grey would turn transparent.
void Setze(sf::Image& bild, unsigned x, unsigned y, sf::Color farbe) {
    if (farbe == Schluessel) farbe.r = 193;
    bild.setPixel(x, y, farbe);
}

sf::Image Leer(unsigned breite, unsigned hoehe) {
    sf::Image bild;
    bild.create(std::max(breite, 1u), std::max(hoehe, 1u), Schluessel);
    return bild;
}

// Light from the upper left, slightly in front.
constexpr double LichtX = -0.48, LichtY = -0.56, LichtZ = 0.675;

// A lit sphere of radius r around (mx, my); flecken darkens a few crater
// spots, baender adds latitude bands.
void Kugel(sf::Image& bild, double mx, double my, double r, sf::Color farbe, Zufall& zufall,
           int flecken, int baender) {
    struct Fleck {
        double x, y, r;
    };
    std::vector<Fleck> krater;
    for (int i = 0; i < flecken; ++i) {
        double w = zufall.Zahl() * 2 * Pi, d = std::sqrt(zufall.Zahl()) * 0.75;
        krater.push_back({std::cos(w) * d, std::sin(w) * d, 0.08 + zufall.Zahl() * 0.14});
    }
    const double phase = zufall.Zahl() * Pi;
    const auto groesse = bild.getSize();
    for (unsigned y = 0; y < groesse.y; ++y) {
        for (unsigned x = 0; x < groesse.x; ++x) {
            double nx = (x + 0.5 - mx) / r, ny = (y + 0.5 - my) / r;
            double q = nx * nx + ny * ny;
            if (q > 1.0) continue;
            double nz = std::sqrt(1.0 - q);
            double licht = std::max(0.0, nx * LichtX + ny * LichtY + nz * LichtZ);
            double f = 0.22 + 0.85 * licht;
            for (const Fleck& k : krater) {
                double dx = nx - k.x, dy = ny - k.y;
                if (dx * dx + dy * dy < k.r * k.r) f *= 0.72;
            }
            if (baender > 0) f *= 0.88 + 0.12 * std::sin(ny * baender * Pi + phase);
            Setze(bild, x, y, Hell(farbe, f));
        }
    }
}

// A glowing disc: bright core, darker rim.
void Sonne(sf::Image& bild, double mx, double my, double r, sf::Color kern, sf::Color rand) {
    const auto groesse = bild.getSize();
    for (unsigned y = 0; y < groesse.y; ++y) {
        for (unsigned x = 0; x < groesse.x; ++x) {
            double dx = (x + 0.5 - mx) / r, dy = (y + 0.5 - my) / r;
            double q = dx * dx + dy * dy;
            if (q > 1.0) continue;
            Setze(bild, x, y, Mische(kern, rand, q * q));
        }
    }
}

// Shapes of the rims, around the picture centre with half extents hx, hy.
enum class Form { Ellipse, Rechteck, Zacken };

struct Umriss {
    Form form = Form::Ellipse;
    double hx = 1, hy = 1;
    std::vector<double> zacken;  // radius factors around the centre, Zacken only
};

// How far, roughly in pixels, a point (relative to the centre) lies inside
// the shape; negative outside.
double Innen(const Umriss& u, double dx, double dy) {
    const double q = std::sqrt((dx / u.hx) * (dx / u.hx) + (dy / u.hy) * (dy / u.hy));
    switch (u.form) {
    case Form::Ellipse:
        return (1.0 - q) * std::min(u.hx, u.hy);
    case Form::Rechteck: {
        double ax = u.hx - std::abs(dx), ay = u.hy - std::abs(dy);
        double fase = std::min(u.hx, u.hy) * 0.3;  // cut corners
        return std::min({ax, ay, (ax + ay - fase) * 0.7071});
    }
    case Form::Zacken: {
        double t = (std::atan2(dy / u.hy, dx / u.hx) + Pi) / (2 * Pi) * u.zacken.size();
        std::size_t i = static_cast<std::size_t>(t) % u.zacken.size();
        double a = t - std::floor(t);
        double f = u.zacken[i] * (1 - a) + u.zacken[(i + 1) % u.zacken.size()] * a;
        return (f - q) * std::min(u.hx, u.hy);
    }
    }
    return -1;
}

// The shape's rim, dicke pixels wide, lit by the direction of its outer side.
void Rand(sf::Image& bild, const Umriss& u, double dicke, sf::Color farbe) {
    const auto groesse = bild.getSize();
    const double mx = groesse.x / 2.0, my = groesse.y / 2.0;
    for (unsigned y = 0; y < groesse.y; ++y) {
        for (unsigned x = 0; x < groesse.x; ++x) {
            double dx = x + 0.5 - mx, dy = y + 0.5 - my;
            double d = Innen(u, dx, dy);
            if (d < 0 || d >= dicke) continue;
            double laenge = std::hypot(dx, dy);
            double licht = laenge > 0 ? (dx * LichtX + dy * LichtY) / laenge : 0;
            // the outer edge of the rim a little brighter than its inner edge
            double f = 0.62 + 0.38 * licht + 0.12 * (1 - d / dicke);
            Setze(bild, x, y, Hell(farbe, f));
        }
    }
}

bool Enthaelt(const std::string& text, const char* teil) {
    return text.find(teil) != std::string::npos;
}

// ---- the pictures ----

// Point-symbol kind shown by each cell of "Pixel1" (17 x 17 pixels on an
// 18-pixel grid, 7 x 7 cells), as pixel sprites cut them; where several
// kinds share a cell, the first one that names it.
struct Zelle {
    int32_t art;
    int links, oben;  // pixels
};
const Zelle kZellen[] = {
    {1, 0, 0},      {2, 18, 0},     {3, 36, 0},     {4, 54, 0},     {5, 72, 0},
    {6, 90, 0},     {7, 108, 0},    {8, 0, 18},     {9, 18, 18},    {10, 36, 18},
    {11, 54, 18},   {100, 0, 36},   {104, 18, 36},  {105, 36, 36},  {106, 54, 36},
    {107, 72, 36},  {108, 90, 36},  {101, 108, 36}, {102, 0, 54},   {103, 18, 54},
    {200, 36, 54},  {205, 54, 54},  {208, 72, 54},  {202, 90, 54},  {203, 108, 54},
    {209, 108, 108},
};

// The symbols in white, each scaled up by the largest whole factor that fits
// its cell and centred in it, so that a sprite cut from the cell shows the
// symbol at any size.
sf::Image PixelBlatt1() {
    sf::Image bild = Leer(7 * 18, 7 * 18);
    for (const Zelle& z : kZellen) {
        const CQSymbolBild* s = GibSymbolBild(z.art);
        if (s == nullptr) continue;
        const int breite = s->SpalteBis - s->SpalteVon + 1, hoehe = s->ReiheBis - s->ReiheVon + 1;
        const int f = std::max(1, 17 / std::max(breite, hoehe));
        const int x0 = z.links + (17 - breite * f) / 2, y0 = z.oben + (17 - hoehe * f) / 2;
        for (int i = 0; i < s->AnzahlLaeufe; ++i) {
            const CQSymbolLauf& l = s->Laeufe[i];
            for (int px = 0; px < l.Laenge * f; ++px) {
                for (int py = 0; py < f; ++py) {
                    int x = x0 + (l.Spalte - s->SpalteVon) * f + px;
                    int y = y0 + (l.Reihe - s->ReiheVon) * f + py;
                    Setze(bild, static_cast<unsigned>(x), static_cast<unsigned>(y), Weiss);
                }
            }
        }
    }
    return bild;
}

// Nine 35 x 35 cells on the 36 grid: by row a disc, a ring and a disc in a
// ring; by column large, middle and small.
sf::Image PixelBlatt2() {
    sf::Image bild = Leer(3 * 36, 3 * 36);
    const double radien[3] = {17.5, 12.5, 7.5};
    for (int reihe = 0; reihe < 3; ++reihe) {
        for (int spalte = 0; spalte < 3; ++spalte) {
            const double r = radien[spalte];
            const double dicke = std::max(2.0, r * 0.3);
            for (int y = 0; y < 35; ++y) {
                for (int x = 0; x < 35; ++x) {
                    double d = std::hypot(x + 0.5 - 17.5, y + 0.5 - 17.5);
                    bool ring = d <= r && d > r - dicke;
                    bool an = reihe == 0 ? d <= r : reihe == 1 ? ring : ring || d <= r * 0.4;
                    if (an)
                        Setze(bild, static_cast<unsigned>(spalte * 36 + x),
                              static_cast<unsigned>(reihe * 36 + y), Weiss);
                }
            }
        }
    }
    return bild;
}

// Fields 2 to 4 of a name as origin x, origin y and reference size; false
// for a name without them.
bool Zahlen(const std::string& name, int& ox, int& oy, int& bezug) {
    std::size_t unterstrich = name.find('_');
    if (unterstrich == std::string::npos || unterstrich == 0) return false;
    return std::sscanf(name.c_str() + unterstrich, "_%d_%d_%d", &ox, &oy, &bezug) == 3 &&
           ox >= 0 && oy >= 0 && bezug > 0;
}

// Size of a craft part's picture: the origin its name codes at the centre
// (2 ox by 2 oy), at most the reference size as long as the origin still
// lies inside; an origin coordinate of 0 lies on the edge and the picture is
// square; origin 0, 0 means the centre and gets a quarter of the reference.
void TeilMass(int ox, int oy, int bezug, int& breite, int& hoehe) {
    auto laenge = [bezug](int o) { return 2 * o > bezug ? std::max(bezug, o + 1) : 2 * o; };
    breite = laenge(ox);
    hoehe = laenge(oy);
    if (ox == 0 && oy == 0) breite = hoehe = std::max(bezug / 4, 8);
    else if (ox == 0) breite = hoehe;
    else if (oy == 0) hoehe = breite;
}

// The systems a craft part picture shows filled: the scene manager tints a
// part by its layer's colour, so these are drawn light, and the tint gives
// the colour.
enum class Teilart { Rand, Hulle, KraftWerk, Tank, TreibWerk, Duese };

Teilart ArtVon(const std::string& name) {
    if (Enthaelt(name, "Schrott")) return Teilart::Rand;
    if (Enthaelt(name, "Hulle")) return Teilart::Hulle;
    if (Enthaelt(name, "KraftWerk")) return Teilart::KraftWerk;
    // "TankerKwTw" names a craft type: its tanks are the K parts
    if (Enthaelt(name, "Tank") && name[0] == 'K') return Teilart::Tank;
    if (Enthaelt(name, "TreibWerk")) return Teilart::TreibWerk;
    if (Enthaelt(name, "Duse")) return Teilart::Duese;
    return Teilart::Rand;
}

// A filled part, lit from the upper left: an oval body shaded as a dome, a
// rectangular one as a cylinder along x, no darker than half, so the tinted
// part stays bright on the dark field. Darker hull seam, tank band, engine
// ribs and nozzle throat and a white plant core give each system its look
// at a small size.
void Gefuellt(sf::Image& bild, const Umriss& u, Teilart art) {
    const sf::Color hell(246, 248, 252);
    const auto groesse = bild.getSize();
    const double mx = groesse.x / 2.0, my = groesse.y / 2.0;
    const double kante = std::max(2.0, std::min(u.hx, u.hy) * 0.06);
    for (unsigned y = 0; y < groesse.y; ++y) {
        for (unsigned x = 0; x < groesse.x; ++x) {
            const double dx = x + 0.5 - mx, dy = y + 0.5 - my;
            const double d = Innen(u, dx, dy);
            if (d < 0) continue;
            const double nx = dx / u.hx, ny = dy / u.hy;
            double f = 0;
            if (u.form == Form::Ellipse) {
                const double q = std::min(nx * nx + ny * ny, 1.0);
                const double nz = std::sqrt(1.0 - q);
                const double licht = std::max(0.0, nx * LichtX + ny * LichtY + nz * LichtZ);
                f = 0.5 + 0.42 * licht + 0.25 * std::pow(licht, 12.0);
                if (art == Teilart::Hulle && std::abs(std::sqrt(q) - 0.62) < 0.035) f *= 0.7;
                if (art == Teilart::KraftWerk && q < 0.16) f = std::max(f, 1.1 - q * 2.0);
                if (art == Teilart::Tank && std::abs(ny) < 0.12) f *= 0.78;
            } else {
                const double nz = std::sqrt(std::max(0.0, 1.0 - ny * ny));
                const double licht = std::max(0.0, ny * LichtY + nz * (LichtZ - LichtX * 0.3));
                f = 0.5 + 0.45 * licht + 0.2 * std::pow(licht, 10.0);
                if (art == Teilart::TreibWerk && std::fmod(std::abs(nx) * 3.0, 1.0) < 0.12) f *= 0.72;
                if (art == Teilart::Duese && nx * nx + ny * ny < 0.3) f *= 0.55;
            }
            // a lit edge line holds the outline against the background
            if (d < kante) f = std::max(f, 0.95);
            Setze(bild, x, y, Hell(hell, std::min(f, 1.0)));
        }
    }
}

// A craft part: filled and lit for hull, plant, tanks, engines and nozzles;
// a shaded rim for the others, oval when the name begins with K, a jagged
// one for wrecks.
sf::Image Teil(const std::string& name, int ox, int oy, int bezug) {
    int breite = 0, hoehe = 0;
    TeilMass(ox, oy, bezug, breite, hoehe);
    Zufall zufall(name);
    Umriss u;
    u.form = name[0] == 'K' || Enthaelt(name, "Hulle") ? Form::Ellipse : Form::Rechteck;
    u.hx = breite / 2.0 - 1;
    u.hy = hoehe / 2.0 - 1;
    sf::Color farbe(170, 182, 205);
    if (Enthaelt(name, "Schrott")) {
        u.form = Form::Zacken;
        for (int i = 0; i < 11; ++i) u.zacken.push_back(0.6 + 0.4 * zufall.Zahl());
        farbe = sf::Color(170, 140, 110);
    } else if (Enthaelt(name, "Drachen")) {
        farbe = sf::Color(230, 90, 70);
    } else if (Enthaelt(name, "Teufel")) {
        farbe = sf::Color(230, 210, 80);
    } else if (Enthaelt(name, "Glut")) {
        farbe = sf::Color(90, 140, 235);
    }
    sf::Image bild = Leer(static_cast<unsigned>(breite), static_cast<unsigned>(hoehe));
    const Teilart art = ArtVon(name);
    if (art == Teilart::Rand)
        Rand(bild, u, std::max(2.0, std::min(breite, hoehe) / 24.0), farbe);
    else
        Gefuellt(bild, u, art);
    return bild;
}

// Scrap: a jagged rim; without numbers in the name its size follows the
// picture width.
sf::Image Schrott(const std::string& name) {
    Zufall zufall(name);
    sf::Image bild = Leer(96, 96);
    Umriss u;
    u.form = Form::Zacken;
    u.hx = u.hy = 47;
    for (int i = 0; i < 9; ++i) u.zacken.push_back(0.45 + 0.55 * zufall.Zahl());
    Rand(bild, u, 5, sf::Color(175, 150, 120));
    return bild;
}

const sf::Color kPlaneten[] = {
    {80, 130, 215}, {95, 175, 100},  {210, 165, 95}, {200, 100, 75},  {150, 110, 200},
    {90, 190, 200}, {220, 200, 150}, {170, 90, 130}, {120, 160, 120}, {200, 140, 180},
};
const sf::Color kSonnenRaender[] = {
    {255, 150, 40}, {255, 110, 30},  {255, 200, 80},  {230, 80, 50},
    {255, 180, 120}, {200, 120, 255}, {120, 170, 255}, {255, 140, 60},
};

// Bodies: shaded discs filling the picture (their size follows its width);
// the standard pictures 128 pixels, the others 256, the editor's 600.
sf::Image Koerper(const std::string& name) {
    Zufall zufall(name);
    const unsigned seite = Enthaelt(name, "Dia_") ? 600 : Enthaelt(name, "Standard") ? 128 : 256;
    sf::Image bild = Leer(seite, seite);
    const double m = seite / 2.0, r = seite / 2.0 - 1;
    int nummer = name.back() - '0';
    if (nummer < 0 || nummer > 9) nummer = 0;
    if (Enthaelt(name, "Sonne")) {
        Sonne(bild, m, m, r, sf::Color(255, 250, 225), kSonnenRaender[nummer % 8]);
    } else if (Enthaelt(name, "Asteroid")) {
        Kugel(bild, m, m, r, sf::Color(150 + nummer * 6, 135 + nummer * 3, 120), zufall, 6, 0);
    } else if (Enthaelt(name, "Planet")) {
        Kugel(bild, m, m, r, kPlaneten[nummer], zufall, 0, 5 + nummer % 4);
    } else if (Enthaelt(name, "Gravitator")) {
        Kugel(bild, m, m, r * 0.8, sf::Color(175, 120, 235), zufall, 0, 0);
    } else if (Enthaelt(name, "MegaGrav")) {
        Kugel(bild, m, m, r, sf::Color(235, 90, 170), zufall, 0, 0);
    } else if (Enthaelt(name, "Boje")) {
        Umriss ring;
        ring.hx = ring.hy = r;
        Rand(bild, ring, r * 0.12, sf::Color(245, 220, 90));
        Kugel(bild, m, m, r * 0.45, sf::Color(245, 220, 90), zufall, 0, 0);
    } else {
        Kugel(bild, m, m, r, sf::Color(200, 200, 210), zufall, 0, 0);
    }
    return bild;
}

// The editor's craft type pictures: hull and cabin as shaded rims.
sf::Image Fahrzeug(const std::string& name) {
    Zufall zufall(name);
    sf::Image bild = Leer(600, 600);
    Umriss rumpf;
    rumpf.hx = 270;
    rumpf.hy = 120 + 100 * zufall.Zahl();
    Rand(bild, rumpf, 14, sf::Color(170, 182, 205));
    Umriss kabine;
    kabine.form = Form::Rechteck;
    kabine.hx = 60 + 60 * zufall.Zahl();
    kabine.hy = 50;
    Rand(bild, kabine, 10, sf::Color(120, 200, 230));
    return bild;
}

sf::Image Male(const std::string& name) {
    int ox = 0, oy = 0, bezug = 0;
    if (name == "Pixel1") return PixelBlatt1();
    if (name == "Pixel2") return PixelBlatt2();
    if (Zahlen(name, ox, oy, bezug)) return Teil(name, ox, oy, bezug);
    if (Enthaelt(name, "Schrott")) return Schrott(name);
    if (name.compare(0, 5, "RDia_") == 0) return Fahrzeug(name);
    return Koerper(name);
}

// Pixels of a picture, roughly: the largest are drawn first.
long Flaeche(const std::string& name) {
    int ox = 0, oy = 0, bezug = 0, breite = 0, hoehe = 0;
    if (!Zahlen(name, ox, oy, bezug)) return 0;
    TeilMass(ox, oy, bezug, breite, hoehe);
    return static_cast<long>(breite) * hoehe;
}

// The file below the folder: "./" dropped, ".jpg" written as ".png".
std::string Zieldatei(const std::string& datei) {
    std::string pfad = datei.compare(0, 2, "./") == 0 ? datei.substr(2) : datei;
    if (pfad.size() >= 4 && pfad.compare(pfad.size() - 4, 4, ".jpg") == 0)
        pfad.replace(pfad.size() - 3, 3, "png");
    return pfad;
}

bool Schreibe(const std::filesystem::path& ordner, const Eintrag& e) {
    const std::filesystem::path pfad = ordner / Zieldatei(e.Datei);
    std::error_code fehler;
    std::filesystem::create_directories(pfad.parent_path(), fehler);
    if (fehler || !Male(e.Name).saveToFile(pfad.string())) {
        std::fprintf(stderr, "bildmaler: Kann %s nicht schreiben%s%s\n", pfad.string().c_str(),
                     fehler ? ": " : "", fehler ? fehler.message().c_str() : "");
        return false;
    }
    return true;
}

// ---- the mouse cursors ----

constexpr unsigned CursorSeite = 32;

// A 32 x 32 cursor picture: shapes are filled, then the outline sets a
// one-pixel rim of the other colour around everything drawn so far.
class CursorMaler {
public:
    CursorMaler(unsigned hotX, unsigned hotY) {
        bild.Breite = bild.Hoehe = CursorSeite;
        bild.HotX = hotX;
        bild.HotY = hotY;
        bild.Pixel.assign(CursorSeite * CursorSeite * 4, 0);
    }

    void Punkt(int x, int y, sf::Color farbe) {
        if (x < 0 || y < 0 || x >= static_cast<int>(CursorSeite) || y >= static_cast<int>(CursorSeite))
            return;
        uint8_t* p = &bild.Pixel[(static_cast<std::size_t>(y) * CursorSeite + x) * 4];
        p[0] = farbe.r;
        p[1] = farbe.g;
        p[2] = farbe.b;
        p[3] = farbe.a;
    }

    bool IstGemalt(int x, int y) const {
        if (x < 0 || y < 0 || x >= static_cast<int>(CursorSeite) || y >= static_cast<int>(CursorSeite))
            return false;
        return bild.Pixel[(static_cast<std::size_t>(y) * CursorSeite + x) * 4 + 3] != 0;
    }

    // Rows of text from (x0, y0): each character not a blank is a pixel in
    // the colour of its letter (see Farbe).
    void Muster(int x0, int y0, std::initializer_list<const char*> zeilen) {
        int y = y0;
        for (const char* zeile : zeilen) {
            for (int x = 0; zeile[x] != '\0'; ++x)
                if (zeile[x] != ' ') Punkt(x0 + x, y, Farbe(zeile[x]));
            ++y;
        }
    }

    // Every pixel whose centre lies inside: a rectangle of half length hl
    // along the angle (radians, y downwards) and half width hb across it.
    void Balken(double mx, double my, double hl, double hb, double winkel, sf::Color farbe) {
        const double c = std::cos(winkel), s = std::sin(winkel);
        Jedes([&](double x, double y) {
            const double dx = x - mx, dy = y - my;
            return std::abs(dx * c + dy * s) <= hl && std::abs(-dx * s + dy * c) <= hb;
        }, farbe);
    }

    // Even-odd fill of a polygon given by its corners in pixel edges.
    void Vieleck(std::initializer_list<std::pair<double, double>> ecken, sf::Color farbe) {
        const std::vector<std::pair<double, double>> e(ecken);
        Jedes([&](double x, double y) {
            bool innen = false;
            for (std::size_t i = 0, j = e.size() - 1; i < e.size(); j = i++) {
                if ((e[i].second > y) != (e[j].second > y) &&
                    x < e[j].first + (e[i].first - e[j].first) * (y - e[j].second) / (e[i].second - e[j].second))
                    innen = !innen;
            }
            return innen;
        }, farbe);
    }

    void Ring(double mx, double my, double r, double dicke, sf::Color farbe) {
        Jedes([&](double x, double y) {
            const double d = std::hypot(x - mx, y - my);
            return d <= r && d > r - dicke;
        }, farbe);
    }

    // A rim of the colour on every empty pixel beside a drawn one (left,
    // right, above, below).
    void Umrande(sf::Color farbe) {
        std::vector<std::pair<int, int>> rand;
        for (int y = 0; y < static_cast<int>(CursorSeite); ++y)
            for (int x = 0; x < static_cast<int>(CursorSeite); ++x)
                if (!IstGemalt(x, y) &&
                    (IstGemalt(x - 1, y) || IstGemalt(x + 1, y) || IstGemalt(x, y - 1) || IstGemalt(x, y + 1)))
                    rand.emplace_back(x, y);
        for (const auto& [x, y] : rand) Punkt(x, y, farbe);
    }

    const CQCurBild& Bild() const { return bild; }

private:
    // '#' white, 'g' grey, 'k' black.
    static sf::Color Farbe(char zeichen) {
        switch (zeichen) {
        case 'g':
            return sf::Color(170, 170, 170);
        case 'k':
            return sf::Color(0, 0, 0);
        default:
            return sf::Color(255, 255, 255);
        }
    }

    template <class Test>
    void Jedes(Test innen, sf::Color farbe) {
        for (unsigned y = 0; y < CursorSeite; ++y)
            for (unsigned x = 0; x < CursorSeite; ++x)
                if (innen(x + 0.5, y + 0.5)) Punkt(static_cast<int>(x), static_cast<int>(y), farbe);
    }

    CQCurBild bild;
};

const sf::Color CursorWeiss(255, 255, 255);
const sf::Color CursorSchwarz(0, 0, 0);

// The arrow with its tip at (1, 1).
void Pfeil(CursorMaler& m) {
    m.Muster(1, 1, {
        "#",
        "##",
        "###",
        "####",
        "#####",
        "######",
        "#######",
        "########",
        "#########",
        "##########",
        "######",
        "## ###",
        "#   ###",
        "    ###",
        "     ###",
        "     ###",
        "      #",
    });
}

// The hand, pointing up with the index finger from (x0 + 5, y0).
void Hand(CursorMaler& m, int x0, int y0, bool gedrueckt) {
    // Pressed, the finger is bent: two rows shorter.
    if (!gedrueckt) m.Muster(x0 + 5, y0, {"##", "##"});
    m.Muster(x0, y0 + 2, {
        "     ##",
        "     ##",
        "     ##",
        "     ## ##",
        "     ## ## ##",
        "     ## ## ## ##",
        "     ## ## ## ##",
        " ##  ## ## ## ##",
        " ### ###########",
        "  ##############",
        "  ##############",
        "   #############",
        "   ############",
        "    ###########",
        "    ##########",
        "     #########",
        "     #########",
    });
}

CQCurBild MaleCursor(const std::string& name) {
    const double viertel = Pi / 4;
    if (name == "pfeil") {
        CursorMaler m(1, 1);
        Pfeil(m);
        m.Umrande(CursorSchwarz);
        return m.Bild();
    }
    if (name == "doppelkl") {
        // The arrow and two clicks.
        CursorMaler m(1, 1);
        Pfeil(m);
        m.Ring(20.0, 6.0, 2.6, 2.6, CursorWeiss);
        m.Ring(27.0, 6.0, 2.6, 2.6, CursorWeiss);
        m.Umrande(CursorSchwarz);
        return m.Bild();
    }
    if (name == "klick") {
        CursorMaler m(13, 1);
        Hand(m, 8, 1, false);
        m.Umrande(CursorSchwarz);
        return m.Bild();
    }
    if (name == "gedruckt") {
        // The hand with the finger bent, in grey, and rays from its tip.
        CursorMaler m(13, 3);
        Hand(m, 8, 1, true);
        m.Umrande(CursorSchwarz);
        m.Muster(10, 0, {"k      k", " k    k"});
        return m.Bild();
    }
    if (name == "fang") {
        // A fist closed round what it caught.
        CursorMaler m(16, 16);
        m.Muster(7, 8, {
            "   ## ## ##",
            "  ## ## ## ##",
            "  ## ## ## ##",
            " ##############",
            " ###############",
            "################",
            "################",
            " ###############",
            "  #############",
            "   ###########",
            "    #########",
            "    #########",
        });
        m.Umrande(CursorSchwarz);
        return m.Bild();
    }
    if (name == "hammer") {
        // Handle from the lower right; the head strikes with its lower left face.
        CursorMaler m(4, 14);
        m.Balken(17.5, 17.5, 10.5, 1.6, viertel, sf::Color(165, 105, 50));
        m.Balken(9.0, 9.0, 8.5, 3.2, -viertel, sf::Color(150, 155, 165));
        m.Umrande(CursorSchwarz);
        return m.Bild();
    }
    if (name == "hschieber" || name == "vschieber" || name == "schieber") {
        // Double arrows along the slider and its knob; both for the free one.
        CursorMaler m(16, 16);
        const bool waagrecht = name != "vschieber", senkrecht = name != "hschieber";
        if (waagrecht)
            m.Vieleck({{2, 16}, {8, 10}, {8, 14.5}, {24, 14.5}, {24, 10}, {30, 16}, {24, 22}, {24, 17.5},
                       {8, 17.5}, {8, 22}},
                      CursorWeiss);
        if (senkrecht)
            m.Vieleck({{16, 2}, {10, 8}, {14.5, 8}, {14.5, 24}, {10, 24}, {16, 30}, {22, 24}, {17.5, 24},
                       {17.5, 8}, {22, 8}},
                      CursorWeiss);
        if (waagrecht != senkrecht)
            m.Balken(16, 16, waagrecht ? 1.5 : 7, waagrecht ? 7 : 1.5, 0, CursorWeiss);
        else
            m.Balken(16, 16, 4, 4, 0, CursorWeiss);
        m.Umrande(CursorSchwarz);
        return m.Bild();
    }
    if (name == "koordinaten") {
        // Axes with ticks through the hotspot, and a ring round it.
        CursorMaler m(16, 16);
        for (int i = 2; i <= 29; ++i) {
            if (i >= 13 && i <= 19) continue;
            m.Punkt(i, 16, CursorSchwarz);
            m.Punkt(16, i, CursorSchwarz);
            if (i % 4 == 0) {
                m.Punkt(i, 15, CursorSchwarz);
                m.Punkt(i, 17, CursorSchwarz);
                m.Punkt(15, i, CursorSchwarz);
                m.Punkt(17, i, CursorSchwarz);
            }
        }
        m.Ring(16.5, 16.5, 5.0, 1.0, CursorSchwarz);
        m.Punkt(16, 16, CursorSchwarz);
        m.Umrande(CursorWeiss);
        return m.Bild();
    }
    // null_cursor: nothing to see.
    return CursorMaler(0, 0).Bild();
}

// The file names, "vschieber" last.
const char* const kCursorNamen[] = {"doppelkl", "fang",    "gedruckt", "hammer",   "hschieber", "klick",
                                    "koordinaten", "null_cursor", "pfeil", "schieber", "vschieber"};

bool SchreibeCursor(const std::filesystem::path& ordner) {
    for (const char* name : kCursorNamen) {
        const std::filesystem::path pfad = ordner / (std::string(name) + ".cur");
        const std::vector<uint8_t> bytes = SchreibeCurBild(MaleCursor(name));
        std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
        datei.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (bytes.empty() || !datei.flush()) {
            std::fprintf(stderr, "bildmaler: Kann %s nicht schreiben\n", pfad.string().c_str());
            return false;
        }
    }
    return true;
}

// ---- the level-end pictures ----

// Drawn on the key grey, which the level-end spec masks out; the picture is
// laid over the finished level as a faint veil, so the shapes are large and
// plain.
constexpr unsigned EndeBreite = 1600, EndeHoehe = 1200;

const sf::Color EndeGold(225, 185, 85);
const sf::Color EndeBlau(90, 140, 230);

// Even-odd fill of a polygon, only over its bounding box.
void Vieleck(sf::Image& bild, const std::vector<std::pair<double, double>>& e, sf::Color farbe) {
    if (e.size() < 3) return;
    double x0 = e[0].first, x1 = x0, y0 = e[0].second, y1 = y0;
    for (const auto& [x, y] : e) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
    const auto groesse = bild.getSize();
    const unsigned xa = static_cast<unsigned>(std::max(0.0, x0));
    const unsigned ya = static_cast<unsigned>(std::max(0.0, y0));
    const unsigned xe = static_cast<unsigned>(std::clamp(x1 + 1, 0.0, double(groesse.x)));
    const unsigned ye = static_cast<unsigned>(std::clamp(y1 + 1, 0.0, double(groesse.y)));
    for (unsigned py = ya; py < ye; ++py) {
        for (unsigned px = xa; px < xe; ++px) {
            const double x = px + 0.5, y = py + 0.5;
            bool innen = false;
            for (std::size_t i = 0, j = e.size() - 1; i < e.size(); j = i++) {
                if ((e[i].second > y) != (e[j].second > y) &&
                    x < e[j].first + (e[i].first - e[j].first) * (y - e[j].second) / (e[i].second - e[j].second))
                    innen = !innen;
            }
            if (innen) Setze(bild, px, py, farbe);
        }
    }
}

// A star of n points around (mx, my), one point straight up.
void Stern(sf::Image& bild, double mx, double my, double r, int n, sf::Color farbe) {
    std::vector<std::pair<double, double>> ecken;
    for (int i = 0; i < 2 * n; ++i) {
        const double w = -Pi / 2 + i * Pi / n;
        const double ri = i % 2 == 0 ? r : r * 0.42;
        ecken.emplace_back(mx + std::cos(w) * ri, my + std::sin(w) * ri);
    }
    Vieleck(bild, ecken, farbe);
}

// An elliptic band round (mx, my); nurVorn: only its lower half, the part in
// front of a body at its centre.
void Band(sf::Image& bild, double mx, double my, double hx, double hy, double dicke, bool nurVorn,
          sf::Color farbe) {
    const auto groesse = bild.getSize();
    for (unsigned y = 0; y < groesse.y; ++y) {
        if (nurVorn && y + 0.5 < my) continue;
        for (unsigned x = 0; x < groesse.x; ++x) {
            const double dx = (x + 0.5 - mx) / hx, dy = (y + 0.5 - my) / hy;
            const double q = std::sqrt(dx * dx + dy * dy);
            if (q <= 1.0 && q > 1.0 - dicke / hy) Setze(bild, x, y, farbe);
        }
    }
}

// A cup on a foot, the bowl's rim at y0.
void Pokal(sf::Image& bild, double mx, double y0, sf::Color farbe) {
    Vieleck(bild, {{mx - 230, y0}, {mx + 230, y0}, {mx + 190, y0 + 150}, {mx + 110, y0 + 250},
                   {mx + 40, y0 + 290}, {mx - 40, y0 + 290}, {mx - 110, y0 + 250}, {mx - 190, y0 + 150}},
            farbe);
    // Handles: rings at the sides of the bowl.
    Band(bild, mx - 230, y0 + 95, 80, 95, 26, false, farbe);
    Band(bild, mx + 230, y0 + 95, 80, 95, 26, false, farbe);
    Vieleck(bild, {{mx - 35, y0 + 285}, {mx + 35, y0 + 285}, {mx + 35, y0 + 400}, {mx - 35, y0 + 400}},
            Hell(farbe, 0.85));
    Vieleck(bild, {{mx - 170, y0 + 400}, {mx + 170, y0 + 400}, {mx + 200, y0 + 470}, {mx - 200, y0 + 470}},
            Hell(farbe, 0.75));
}

// One level-end card: a double frame and an emblem of its own.
sf::Image EndeBild(const std::string& name) {
    sf::Image bild = Leer(EndeBreite, EndeHoehe);
    const double mx = EndeBreite / 2.0, my = EndeHoehe / 2.0;
    Umriss aussen;
    aussen.form = Form::Rechteck;
    aussen.hx = mx - 20;
    aussen.hy = my - 20;
    Rand(bild, aussen, 26, EndeGold);
    Umriss innen = aussen;
    innen.hx -= 50;
    innen.hy -= 50;
    Rand(bild, innen, 8, EndeGold);
    Zufall zufall(name);
    if (name == "Ende_TamerixLevel_8.png") {
        // A ringed planet.
        Band(bild, mx, my, 430, 120, 30, false, Hell(EndeGold, 0.8));
        Kugel(bild, mx, my, 230, EndeBlau, zufall, 0, 7);
        Band(bild, mx, my, 430, 120, 30, true, Hell(EndeGold, 0.8));
    } else if (name == "Ende_TamerixLevel_11.png") {
        // A craft rising on its flame.
        Vieleck(bild, {{mx, my - 360}, {mx + 90, my - 180}, {mx + 90, my + 140}, {mx + 190, my + 260},
                       {mx - 190, my + 260}, {mx - 90, my + 140}, {mx - 90, my - 180}},
                sf::Color(185, 200, 225));
        Sonne(bild, mx, my - 120, 50, sf::Color(230, 245, 255), EndeBlau);
        Vieleck(bild, {{mx - 70, my + 270}, {mx + 70, my + 270}, {mx, my + 470}}, sf::Color(255, 150, 40));
    } else if (Enthaelt(name, "LevelGrupp")) {
        // A cup with one star per group.
        const int sterne = name.find('3') != std::string::npos ? 3 : name.find('2') != std::string::npos ? 2 : 1;
        Pokal(bild, mx, my - 150, EndeGold);
        for (int i = 0; i < sterne; ++i)
            Stern(bild, mx + (i - (sterne - 1) / 2.0) * 200, my - 300, 80, 5, sf::Color(255, 235, 150));
        // The end level's card of the last group: a wreath of small stars
        // round the cup, so it is not the group card of the same stars.
        if (name == "Ende_TamerixLevelGruppe3.png")
            for (int i = 0; i < 14; ++i) {
                const double w = i * 2 * Pi / 14;
                Stern(bild, mx + std::cos(w) * 520, my + 20 + std::sin(w) * 400, 36, 5, Hell(EndeGold, 1.1));
            }
    } else {
        // A star in a ring.
        Umriss ring;
        ring.hx = ring.hy = 380;
        Rand(bild, ring, 30, EndeGold);
        Stern(bild, mx, my + 20, 320, 5, sf::Color(255, 225, 110));
    }
    return bild;
}

// "Ende_TamerixLevel.png" last: it stands only after a complete run. The
// level-end screen names "...Grupp3", the end level "...Gruppe3".
const char* const kEndeBilder[] = {"Ende_TamerixLevel_8.png",      "Ende_TamerixLevel_11.png",
                                   "Ende_TamerixLevelGruppe1.png", "Ende_TamerixLevelGruppe2.png",
                                   "Ende_TamerixLevelGrupp3.png",  "Ende_TamerixLevelGruppe3.png",
                                   "Ende_TamerixLevel.png"};

bool SchreibeEndeBilder(const std::filesystem::path& ordner) {
    for (const char* name : kEndeBilder) {
        const std::filesystem::path pfad = ordner / name;
        if (!EndeBild(name).saveToFile(pfad.string())) {
            std::fprintf(stderr, "bildmaler: Kann %s nicht schreiben\n", pfad.string().c_str());
            return false;
        }
    }
    return true;
}

// The levels' backgrounds are as large as their field.
constexpr unsigned HgBreite = 1280, HgHoehe = 1024;
constexpr int HgLevels = 11;
constexpr int HgKinderLevels = 30;
constexpr int HgBahnLevels = 10;
constexpr unsigned LiedHgBreite = 960, LiedHgHoehe = 600;
constexpr int LiedHgLevels = 10;

// Deep space behind a level: a dark gradient, a nebula, a seeded star field
// and a far planet; hue and places differ from level to level. Drawn only
// through Setze, so no pixel is the key grey and the sky has no holes.
sf::Image HintergrundBild(const std::string& name, int nummer, unsigned breite, unsigned hoehe) {
    sf::Image bild = Leer(breite, hoehe);
    Zufall zufall(name);
    const sf::Color oben(5, 7, 20), unten(16, 10, 34);
    static const sf::Color kNebel[HgLevels] = {{80, 45, 130}, {30, 85, 130}, {125, 40, 75},
                                               {40, 110, 75}, {130, 85, 30}, {60, 65, 140},
                                               {110, 50, 110}, {35, 100, 110}, {120, 60, 40},
                                               {70, 90, 45}, {95, 55, 125}};
    const sf::Color nebel = kNebel[(nummer - 1) % HgLevels];
    const double nx = breite * (0.2 + 0.6 * zufall.Zahl()), ny = hoehe * (0.2 + 0.6 * zufall.Zahl());
    const double nr = 240.0 + 160.0 * zufall.Zahl();
    for (unsigned y = 0; y < hoehe; ++y) {
        const sf::Color himmel = Mische(oben, unten, double(y) / hoehe);
        for (unsigned x = 0; x < breite; ++x) {
            const double dx = (x - nx) / nr, dy = (y - ny) / (nr * 0.7);
            Setze(bild, x, y, Mische(himmel, nebel, 0.6 * std::exp(-1.6 * (dx * dx + dy * dy))));
        }
    }
    for (int i = 0; i < 700; ++i) {
        const unsigned x = static_cast<unsigned>(zufall.Zahl() * (breite - 1));
        const unsigned y = static_cast<unsigned>(zufall.Zahl() * (hoehe - 1));
        const double hell = 0.35 + 0.65 * zufall.Zahl();
        const sf::Color stern = Hell(sf::Color(235, 235, 255), hell);
        Setze(bild, x, y, stern);
        // The brightest few are crosses.
        if (hell > 0.93) {
            Setze(bild, x + 1, y, Hell(stern, 0.6));
            Setze(bild, x, y + 1, Hell(stern, 0.6));
            if (x > 0) Setze(bild, x - 1, y, Hell(stern, 0.6));
            if (y > 0) Setze(bild, x, y - 1, Hell(stern, 0.6));
        }
    }
    const double pr = 45.0 + 45.0 * zufall.Zahl();
    const double px = zufall.Zahl() < 0.5 ? pr + 60.0 : breite - pr - 60.0;
    const double py = pr + 60.0 + zufall.Zahl() * (hoehe - 2 * pr - 120.0);
    Kugel(bild, px, py, pr, Mische(nebel, sf::Color(210, 200, 190), 0.5), zufall, 3, nummer % 2 ? 5 : 0);
    return bild;
}

bool SchreibeHintergrund(const std::filesystem::path& ordner, const std::string& vorsilbe, int nummer,
                         unsigned breite, unsigned hoehe) {
    const std::string name = vorsilbe + std::to_string(nummer) + ".png";
    const std::filesystem::path pfad = ordner / name;
    if (HintergrundBild(name, nummer, breite, hoehe).saveToFile(pfad.string())) return true;
    std::fprintf(stderr, "bildmaler: Kann %s nicht schreiben\n", pfad.string().c_str());
    return false;
}

bool SchreibeHintergruende(const std::filesystem::path& ordner) {
    for (int nummer = 1; nummer <= HgBahnLevels; ++nummer)
        if (!SchreibeHintergrund(ordner, "TamerixLevel_", nummer, HgBreite, HgHoehe)) return false;
    for (int nummer = 1; nummer <= LiedHgLevels; ++nummer)
        if (!SchreibeHintergrund(ordner, "TamerixLevel_KK", nummer, LiedHgBreite, LiedHgHoehe)) return false;
    for (int nummer = 1; nummer <= HgKinderLevels; ++nummer)
        if (!SchreibeHintergrund(ordner, "TamerixLevel_K", nummer, HgBreite, HgHoehe)) return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const bool cursor = argc == 3 && std::string(argv[1]) == "--cursor";
    const bool ende = argc == 3 && std::string(argv[1]) == "--ende";
    const bool hintergrund = argc == 3 && std::string(argv[1]) == "--hintergrund";
    // A folder named like a switch is a mistyped call.
    if ((argc != 2 && !cursor && !ende && !hintergrund) || argv[argc - 1][0] == '\0' ||
        argv[argc - 1][0] == '-') {
        const char* selbst = argc > 0 ? argv[0] : "bildmaler";
        std::fprintf(stderr,
                     "Aufruf: %s ORDNER\n       %s --cursor ORDNER\n       %s --ende ORDNER\n"
                     "       %s --hintergrund ORDNER\n",
                     selbst, selbst, selbst, selbst);
        return 2;
    }
    const char* ordnerName = argv[argc - 1];
    const std::filesystem::path ordner(ordnerName);
    std::error_code fehlerOrdner;
    std::filesystem::create_directories(ordner, fehlerOrdner);
    if (fehlerOrdner || !std::filesystem::is_directory(ordner)) {
        std::fprintf(stderr, "bildmaler: Kann den Ordner %s nicht anlegen%s%s\n", ordnerName,
                     fehlerOrdner ? ": " : "", fehlerOrdner ? fehlerOrdner.message().c_str() : "");
        return 1;
    }
    if (cursor) return SchreibeCursor(ordner) ? 0 : 1;
    if (ende) return SchreibeEndeBilder(ordner) ? 0 : 1;
    if (hintergrund) return SchreibeHintergruende(ordner) ? 0 : 1;
    // The pictures are independent: a few threads draw and write them, each
    // taking the next of the list, largest first. The first entry, the sheet
    // "$Pixel1$.png", is written alone at the end.
    std::vector<const Eintrag*> liste;
    for (const Eintrag& e : SpriteBildListe()) liste.push_back(&e);
    std::stable_sort(liste.begin() + 1, liste.end(), [](const Eintrag* a, const Eintrag* b) {
        return Flaeche(a->Name) > Flaeche(b->Name);
    });
    std::atomic<std::size_t> naechstes{1};
    std::atomic<bool> fehler{false};
    auto arbeite = [&]() {
        for (std::size_t i = naechstes++; i < liste.size() && !fehler; i = naechstes++)
            if (!Schreibe(ordner, *liste[i])) fehler = true;
    };
    const unsigned faeden = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> helfer;
    for (unsigned i = 1; i < faeden; ++i) helfer.emplace_back(arbeite);
    arbeite();
    for (std::thread& t : helfer) t.join();
    if (fehler || !Schreibe(ordner, *liste[0])) return 1;
    return 0;
}
