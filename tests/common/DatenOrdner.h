#pragma once
// A fresh temporary data folder per test; the working directory is set to it
// and restored afterwards.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class DatenOrdnerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static std::vector<uint8_t> LeseDatei(const std::string& name);
    static void SchreibeDatei(const std::string& name, const std::vector<uint8_t>& bytes);
    // A white pixel sheet "Texturen/$Pixel1$.png" of seite x seite pixels, so
    // that a world built now draws in direct mode with a sprite manager.
    static bool SchreibePixelBlatt(unsigned seite);

    std::filesystem::path ordner;

private:
    std::filesystem::path vorher;
};
