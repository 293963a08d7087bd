// The frame benchmark's smoke runs: a few frames of a level on an X server
// of its own. Only that the table comes with all its lines and that the
// frames drew something; no time is judged, machines differ.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* kZeilen[] = {
    "step, ms",     "wait (events), ms", "draw, ms",     "present, ms",         "whole frame, ms",
    "draw calls",   "vertices",          "texture bytes", "operator new",       "operator new / body",
    "bodies",       "floor frame, ms",   "floor present, ms",
};

// Standard output of framebench with the arguments; code is its exit code.
std::string Lauf(const std::string& argumente, int& code) {
    const std::string befehl = std::string("'") + TAMERIX_FRAMEBENCH + "' " + argumente;
    std::string aus;
    FILE* rohr = popen(befehl.c_str(), "r");
    if (!rohr) {
        code = -1;
        return aus;
    }
    char puffer[4096];
    size_t n = 0;
    while ((n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0) aus.append(puffer, n);
    const int status = pclose(rohr);
    code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return aus;
}

// The start of the measure's table line: its name in the first column.
std::string Zeile(const char* name) {
    char text[64];
    std::snprintf(text, sizeof text, "| %-22s |", name);
    return text;
}

// The first figure of the table line of that measure, or -1.
double ErsteZahl(const std::string& aus, const std::string& name) {
    const std::string anfang = Zeile(name.c_str());
    const size_t zeile = aus.find(anfang);
    return zeile == std::string::npos ? -1.0 : std::strtod(aus.c_str() + zeile + anfang.size(), nullptr);
}

int Vorkommen(const std::string& aus, const std::string& text) {
    int n = 0;
    for (size_t p = aus.find(text); p != std::string::npos; p = aus.find(text, p + 1)) ++n;
    return n;
}

constexpr const char* kKurz = "bahn TamerixLevel_1 --xvfb --frames 3 --aufwaermen 3 --boden 2";

}  // namespace

TEST(FrameBench, DruecktAlleZeilenUndZaehltZeichenAufrufe) {
    int code = -1;
    const std::string aus = Lauf(kKurz, code);
    ASSERT_EQ(code, 0) << aus;
    for (const char* zeile : kZeilen) EXPECT_EQ(Vorkommen(aus, Zeile(zeile)), 1) << zeile << "\n" << aus;
    EXPECT_GT(ErsteZahl(aus, "draw calls"), 0.0) << aus;
    EXPECT_GT(ErsteZahl(aus, "vertices"), 0.0) << aus;
}

// Against its own build: both tables and the ratios, each with every line.
TEST(FrameBench, VergleichDruecktBeideTabellenUndDieVerhaeltnisse) {
    int code = -1;
    const std::string aus = Lauf(std::string(kKurz) + " --runden 1 --vergleich '" + TAMERIX_BAU + "'", code);
    ASSERT_EQ(code, 0) << aus;
    EXPECT_EQ(Vorkommen(aus, "this build / other build"), 1) << aus;
    for (const char* zeile : kZeilen) EXPECT_EQ(Vorkommen(aus, Zeile(zeile)), 3) << zeile << "\n" << aus;
}
