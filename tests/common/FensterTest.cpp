/*
 * Runs a gtest fixture around one real SFML window: the window opens on first request, and its
 * drawn pixels come back through a texture to be compared or counted. LegeSchriftenAn writes
 * relative to the working directory, so it belongs after SetUp.
 */
#include "tests/common/FensterTest.h"

#include <filesystem>

#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Context.hpp>

#include "platform/Bildschirm.h"

bool HatBildschirm() {
    return BsIstBildschirmDa();
}

void FensterTest::SetUp() {
    if (!HatBildschirm())
        GTEST_SKIP() << "no DISPLAY: window test skipped";
    // Keeps the X display and the OpenGL driver loaded until the process ends:
    // once the last window is gone the driver is unloaded, and the memory its
    // globals still point to shows up as leaked under the sanitizer.
    static sf::Context* halter = nullptr;
    if (!halter) {
        halter = new sf::Context;
        // A new context is current on its thread; letting go of it here leaves halter merely
        // existing.
        halter->setActive(false);
    }
    DatenOrdnerTest::SetUp();
}

void FensterTest::TearDown() {
    if (fenster)
        fenster->close();
    fenster.reset();
    // gtest calls TearDown even after SetUp has skipped. The base was not set up then, and an
    // empty ordner shows it.
    if (!ordner.empty())
        DatenOrdnerTest::TearDown();
}

sf::RenderWindow& FensterTest::Fenster() {
    if (!fenster)
        fenster = std::make_unique<sf::RenderWindow>(sf::VideoMode(kBreite, kHoehe), "test",
                                                     sf::Style::None);
    return *fenster;
}

sf::Image FensterTest::Bildschirmfoto(sf::RenderWindow& fenster) {
    sf::Texture bild;
    const sf::Vector2u groesse = fenster.getSize();
    if (!bild.create(groesse.x, groesse.y))
        return sf::Image();
    // The texture copies from the window's framebuffer, which needs this window's context to be
    // current.
    fenster.setActive(true);
    bild.update(fenster);
    return bild.copyToImage();
}

int FensterTest::Zaehle(const sf::Image& bild, const sf::Color& farbe) {
    int n = 0;
    for (unsigned y = 0; y < bild.getSize().y; ++y)
        for (unsigned x = 0; x < bild.getSize().x; ++x) n += bild.getPixel(x, y) == farbe ? 1 : 0;
    return n;
}

bool LegeSchriftenAn() {
    namespace fs = std::filesystem;
    const fs::path quelle = "/usr/share/fonts/truetype/liberation";
    std::error_code fehler;
    fs::create_directories("Fonts", fehler);
    // copy_file sets fehler anew, so a folder that could not be created shows up as this copy
    // failing.
    fs::copy_file(quelle / "LiberationSans-Regular.ttf", "Fonts/arial.ttf",
                  fs::copy_options::overwrite_existing, fehler);
    if (fehler)
        return false;
    fs::copy_file(quelle / "LiberationMono-Bold.ttf", "Fonts/courbd.ttf",
                  fs::copy_options::overwrite_existing, fehler);
    return !fehler;
}
