/*
 * Pins down the behaviour of the two string-keyed maps: replacing, looking up and removing
 * entries, and the exact bytes CQMapStringToString saves and loads. A record is a four-byte count
 * followed by key and value texts, each with its own four-byte length. The tests compare whole
 * records, so a change of order or width shows at once.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/CQMapStringToPtr.h"
#include "base/CQMapStringToString.h"
#include "tests/common/SpeicherStream.h"

using Bytes = std::vector<uint8_t>;

TEST(MapStringToString, SetAtErsetztUndLookupLaesstAusgabeBeiFehlen) {
    CQMapStringToString m;
    m.SetAt("a", "1");
    m.SetAt("a", "2");
    EXPECT_EQ(m.GetCount(), 1);
    CQString wert("unberuehrt");
    EXPECT_TRUE(m.Lookup("a", wert));
    EXPECT_EQ(wert.GibText(), "2");
    EXPECT_EQ(wert.GetLength(), 1);
    wert = "unberuehrt";
    EXPECT_FALSE(m.Lookup("A", wert));
    EXPECT_EQ(wert.GibText(), "unberuehrt");
}

TEST(MapStringToString, SpeichertInByteOrdnung) {
    CQMapStringToString m;
    for (const char* k : {"b", "B", "ab", "a", "A", "\xE4"}) m.SetAt(k, "");
    // A < B < a < ab < b < (0xE4): bytes as unsigned, a prefix first.
    Bytes erwartet = {6, 0, 0, 0};
    for (const char* k : {"A", "B", "a", "ab", "b", "\xE4"}) {
        std::string s(k);
        erwartet.push_back(static_cast<uint8_t>(s.size()));
        // Lengths are little-endian 32-bit numbers; the keys are short, so the three upper bytes
        // are zero.
        erwartet.insert(erwartet.end(), {0, 0, 0});
        for (char c : s) erwartet.push_back(static_cast<uint8_t>(c));
        erwartet.insert(erwartet.end(), {0, 0, 0, 0});
    }
    EXPECT_EQ(RecordVon(m), erwartet);
}

TEST(MapStringToString, LeereMapIstVierNullBytes) {
    CQMapStringToString m;
    EXPECT_EQ(RecordVon(m), (Bytes{0, 0, 0, 0}));
}

TEST(MapStringToString, LadenLeertZuerstUndDoppelterSchluesselGewinntZuletzt) {
    CQMapStringToString m;
    m.SetAt("alt", "weg");
    // Reads as count 2, then "k" with "1" and "k" with "2", each text preceded by its length.
    CQSpeicherIStream is({2, 0, 0, 0, 1, 0, 0, 0, 'k', 1, 0, 0, 0, '1', 1, 0, 0, 0, 'k', 1, 0, 0, 0, '2'});
    m.Laden(is);
    CQString wert;
    EXPECT_EQ(m.GetCount(), 1);
    EXPECT_FALSE(m.Lookup("alt", wert));
    EXPECT_TRUE(m.Lookup("k", wert));
    EXPECT_EQ(wert.GibText(), "2");
}

TEST(MapStringToString, BeschaedigteAnzahlEndetRasch) {
    // The first count is 2147483647 with a single entry behind it, the second is -2 as a signed
    // number. Loading must stop with the data instead of looping up to the count.
    for (Bytes b : {Bytes{0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0, 'k', 0, 0, 0, 0}, Bytes{0xFE, 0xFF, 0xFF, 0xFF}}) {
        CQMapStringToString m;
        CQSpeicherIStream is(b);
        m.Laden(is);
        EXPECT_LE(m.GetCount(), 1);
    }
}

TEST(MapStringToPtr, ZeigerWerdenNichtBesessen) {
    CQMapStringToPtr m;
    int a = 1, b = 2;
    m.SetAt("x", &a);
    m.SetAt("x", &b);
    EXPECT_EQ(m.Lookup("x"), &b);
    EXPECT_EQ(m.Lookup("X"), nullptr);
    m.RemoveKey("fehlt");
    EXPECT_EQ(m.Lookup("x"), &b);
    m.RemoveKey("x");
    EXPECT_EQ(m.Lookup("x"), nullptr);
}
