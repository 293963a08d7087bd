/*
 * Checks how a counted list of records is read from a byte stream into a vector. LadeRecords takes
 * the count from the stream itself, LeseRecords from its caller. The cases build their bytes in
 * memory, then look at the list, the fail state and the bytes left. The last test checks GibRest
 * on a real file, since that figure limits what is reserved ahead of reading.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "base/CQArchivHilfen.h"
#include "base/CQArchive.h"
#include "base/CQBinStream.h"
#include "tests/common/Bytes.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/SpeicherStream.h"

namespace {

// A record of two fields, 5 bytes stored.
struct Paar {
    int32_t zahl = 0;
    uint8_t schalter = 0;
};

void LesePaar(CQBinIStream& is, Paar& p) {
    Lese(is, p.zahl);
    Lese(is, p.schalter);
}

std::vector<int32_t> Zahlen(const std::vector<Paar>& paare) {
    std::vector<int32_t> z;
    for (const Paar& p : paare) z.push_back(p.zahl);
    return z;
}

struct RecordFall {
    const char* name;
    int32_t anzahl;
    Bytes rest;                 // after the count
    std::vector<int32_t> erwartet;
    bool scheitert;             // the stream fails on the way
    std::size_t uebrig;         // bytes left afterwards
};

void PrintTo(const RecordFall& f, std::ostream* os) { *os << f.name; }

class LadeRecordsFaelle : public ::testing::TestWithParam<RecordFall> {};

}  // namespace

TEST_P(LadeRecordsFaelle, AnzahlDannRecordsSolangeDerStromHaelt) {
    const RecordFall& f = GetParam();
    CQSpeicherIStream is(Folge({Ganz(f.anzahl), f.rest}));
    // The entry already in the list must survive: loading appends and does not replace.
    std::vector<Paar> liste{Paar{7, 1}};
    // 4 + 1 is the stored size of a Paar; sizeof would usually count padding as well.
    LadeRecords(is, liste, 4 + 1, LesePaar);
    std::vector<int32_t> erwartet{7};
    erwartet.insert(erwartet.end(), f.erwartet.begin(), f.erwartet.end());
    EXPECT_EQ(Zahlen(liste), erwartet);
    EXPECT_EQ(is.Fail(), f.scheitert);
    EXPECT_EQ(is.GibRest(), f.uebrig);
}

// In the last case 14 bytes follow the count: two records of 5, then 4 that fill the zahl of a
// third. Its schalter is missing, so the stream fails with 0 left and the 9 never enters the list.
INSTANTIATE_TEST_SUITE_P(
    Faelle, LadeRecordsFaelle,
    ::testing::Values(
        RecordFall{"ZweiVonDrei", 2, Folge({Ganz(1), {1}, Ganz(2), {0}, Ganz(3), {1}}), {1, 2}, false, 5},
        RecordFall{"KeinerBeiNull", 0, Folge({Ganz(1), {1}}), {}, false, 5},
        RecordFall{"KeinerBeiNegativ", -4, Folge({Ganz(1), {1}}), {}, false, 5},
        // A count beyond the stream: the whole records, the broken one dropped.
        RecordFall{"AnzahlUeberDemStrom", std::numeric_limits<int32_t>::max(),
                   Folge({Ganz(1), {1}, Ganz(2), {0}, Ganz(9)}), {1, 2}, true, 0}),
    [](const ::testing::TestParamInfo<RecordFall>& info) { return std::string(info.param.name); });

// Twelve bytes follow the count, so at most 12 / 4 = 3 entries may be reserved; going by the count
// alone would ask for about 8 GB.
TEST(LadeRecords, ReserviertNichtMehrAlsDerStromHaelt) {
    CQSpeicherIStream is(Folge({Ganz(std::numeric_limits<int32_t>::max()), Ganz(4), Ganz(5), Ganz(6)}));
    std::vector<uint32_t> ids;
    LadeRecords(is, ids, 4, [](CQBinIStream& s, uint32_t& id) { Lese(s, id); });
    EXPECT_EQ(ids, (std::vector<uint32_t>{4, 5, 6}));
    EXPECT_LE(ids.capacity(), 3u);
}

// A stream that cannot tell its rest reserves nothing and reads all the same.
TEST(LadeRecords, OhneBekanntenRestLiestAlles) {
    class OhneRest : public CQSpeicherIStream {
    public:
        using CQSpeicherIStream::CQSpeicherIStream;
        std::size_t GibRest() const override { return 0; }
    };
    OhneRest is(Folge({Ganz(2), Ganz(4), Ganz(5)}));
    std::vector<uint32_t> ids;
    // The count 3 comes from the caller, so the leading 2 is the first id.
    LeseRecords(is, 3, ids);
    EXPECT_EQ(ids, (std::vector<uint32_t>{2, 4, 5}));
    EXPECT_FALSE(is.Fail());
}

using ArchivRest = DatenOrdnerTest;

TEST_F(ArchivRest, DateiStromKenntSeinenRest) {
    SchreibeDatei("zehn.bin", Bytes(10, 0xAB));
    CQArchiveL is("zehn.bin");
    EXPECT_EQ(is.GibRest(), 10u);
    int32_t wert = 0;
    Lese(is, wert);
    EXPECT_EQ(is.GibRest(), 6u);
    double zuGross = 0.0;
    // Asks for 8 bytes with 6 left: the stream fails, and GibRest then gives 0, not 6.
    Lese(is, zuGross);
    Lese(is, zuGross);
    EXPECT_TRUE(is.Fail());
    EXPECT_EQ(is.GibRest(), 0u);

    CQArchiveL fehlt("fehlt.bin");
    EXPECT_EQ(fehlt.GibRest(), 0u);
}
