// Level and include names that stay inside the level folder.

#include <gtest/gtest.h>

#include <string>

#include "base/CQTxtLeser.h"
#include "tests/common/FallName.h"

namespace {

// The name is a std::string so that it can carry a zero byte in its middle.
struct NamensFall {
    std::string name;
    bool sicher;
};

class LevelName : public ::testing::TestWithParam<NamensFall> {};

TEST_P(LevelName, BleibtImLevelOrdner) {
    EXPECT_EQ(IstSichererLevelName(CQString(GetParam().name)), GetParam().sicher);
}

// Subfolders and a leading "./" pass, while an empty part fails wherever it stands, as in "a//b"
// or "a/". A ".." part fails even where the path would not leave the folder, as in "a/..". The
// last case passes its length of 3, since the bare literal would end at "a".
INSTANTIATE_TEST_SUITE_P(
    Namen, LevelName,
    ::testing::Values(NamensFall{"Probe", true}, NamensFall{"Probe.1.lvx", true},
                      NamensFall{"Grp1/de/Probe.lvl", true}, NamensFall{"M\xFChle", true},
                      NamensFall{"", false}, NamensFall{"..", false}, NamensFall{"../x", false},
                      NamensFall{"a/../../x", false}, NamensFall{"a/..", false}, NamensFall{"a//b", false},
                      NamensFall{"a/", false}, NamensFall{"./Unter/x", true},
                      NamensFall{"/etc/x", false}, NamensFall{"\\x", false}, NamensFall{"C:x", false},
                      NamensFall{"c:\\x", false}, NamensFall{"a\tb", false},
                      NamensFall{std::string("a\nb"), false}, NamensFall{"a\rb", false},
                      NamensFall{"a\x7F", false}, NamensFall{std::string("a\0b", 3), false}),
    [](const ::testing::TestParamInfo<NamensFall>& i) {
        // The index keeps the names distinct, as gtest requires.
        return FallName(i.param.sicher ? "Sicher" : "Nicht", std::to_string(i.index), i.param.name);
    });

}  // namespace
