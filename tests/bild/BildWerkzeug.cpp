// The pictures of the drawing from build to build (see BildAufnahme.h), for
// tools/bildvergleich.sh:
//   bildvergleich liste                      the levels' names, one a line
//   bildvergleich aufnehmen FOLDER NAME      the level's picture as FOLDER/NAME.png
//   bildvergleich vergleiche A B [MAPS]      each level's picture of A against B's,
//                                            maps of differences into MAPS
// One level per start: each program's world wants a fresh process.
// Exit status 0 when everything compared is the same or differs only along
// anti-aliased edges.

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include <SFML/Graphics/Image.hpp>

#include "tests/bild/BildAufnahme.h"
#include "tests/common/BildVergleich.h"

namespace {

namespace fs = std::filesystem;

int Aufnehmen(const fs::path& ordner, const std::string& name) {
    const BildLevel* level = FindeBildLevel(name);
    if (!level) {
        std::cerr << "no level " << name << "\n";
        return 2;
    }
    std::error_code ec;
    fs::create_directories(ordner, ec);
    const fs::path ziel = fs::absolute(ordner) / (name + ".png");
    const fs::path vorher = fs::current_path();
    std::string muster = (fs::temp_directory_path() / "tamerix-bild-XXXXXX").string();
    if (!mkdtemp(muster.data())) {
        std::cerr << "no temporary folder\n";
        return 2;
    }
    fs::current_path(muster);
    sf::Image bild;
    std::string fehler;
    const bool gut = NimmBildAuf(*level, bild, fehler) && bild.saveToFile(ziel.string());
    fs::current_path(vorher);
    fs::remove_all(muster, ec);
    if (!gut) {
        std::cerr << name << ": " << (fehler.empty() ? "cannot write " + ziel.string() : fehler) << "\n";
        return 1;
    }
    std::cout << name << ": " << ziel.string() << "\n";
    return 0;
}

int Vergleiche(const fs::path& a, const fs::path& b, const fs::path& karten) {
    const BildRegel regel;
    int ergebnis = 0;
    for (const BildLevel& level : BildLevels()) {
        const std::string datei = std::string(level.name) + ".png";
        sf::Image alt, neu;
        std::cout << level.name << ": ";
        if (!fs::exists(a / datei) || !fs::exists(b / datei) || !alt.loadFromFile((a / datei).string()) ||
            !neu.loadFromFile((b / datei).string())) {
            std::cout << "missing or unreadable" << std::endl;
            ergebnis = 1;
            continue;
        }
        const BildUnterschied u = VergleicheBilder(alt, neu, regel);
        std::cout << Beschreibe(u, regel) << std::endl;
        if (!u.NurKanten(regel)) ergebnis = 1;
        if (!karten.empty() && !u.Gleich() && u.gleicheGroesse) {
            std::error_code ec;
            fs::create_directories(karten, ec);
            UnterschiedsBild(alt, neu, regel).saveToFile((karten / (std::string(level.name) + "_unterschied.png")).string());
        }
    }
    return ergebnis;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string art = argc > 1 ? argv[1] : "";
    if (art == "liste" && argc == 2) {
        for (const BildLevel& level : BildLevels()) std::cout << level.name << "\n";
        return 0;
    }
    if (art == "aufnehmen" && argc == 4) return Aufnehmen(argv[2], argv[3]);
    if (art == "vergleiche" && (argc == 4 || argc == 5)) return Vergleiche(argv[2], argv[3], argc == 5 ? argv[4] : "");
    std::cerr << "usage: " << argv[0] << " liste | aufnehmen FOLDER NAME | vergleiche A B [MAPS]\n";
    return 2;
}
