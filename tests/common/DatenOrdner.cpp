/*
 * Moves each test into a new folder under the system's temporary directory and back out, so that
 * relative file names land there.
 */
#include "tests/common/DatenOrdner.h"

#include <SFML/Graphics/Image.hpp>

#include <cstdlib>
#include <fstream>
#include <iterator>

void DatenOrdnerTest::SetUp() {
    vorher = std::filesystem::current_path();
    std::string muster = (std::filesystem::temp_directory_path() / "tamerix-XXXXXX").string();
    // mkdtemp writes the unique name over the X's in place, so ordner is taken from muster only
    // afterwards.
    ASSERT_NE(mkdtemp(muster.data()), nullptr);
    ordner = muster;
    std::filesystem::current_path(ordner);
}

void DatenOrdnerTest::TearDown() {
    // The folder is left before it is removed; the error code keeps a failed removal from
    // throwing.
    std::filesystem::current_path(vorher);
    std::error_code fehler;
    std::filesystem::remove_all(ordner, fehler);
}

// A file that cannot be opened gives an empty vector, as an empty file does.
std::vector<uint8_t> DatenOrdnerTest::LeseDatei(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void DatenOrdnerTest::SchreibeDatei(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream f(name, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

bool DatenOrdnerTest::SchreibePixelBlatt(unsigned seite) {
    std::filesystem::create_directories("Texturen");
    sf::Image blatt;
    blatt.create(seite, seite, sf::Color::White);
    return blatt.saveToFile("Texturen/$Pixel1$.png");
}
