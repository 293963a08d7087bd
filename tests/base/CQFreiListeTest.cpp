#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "base/CQFreiListe.h"

namespace {

struct Teilchen : CQAusFreiListe<Teilchen> {
    virtual ~Teilchen() = default;
    double x = 0.0;
    double y = 0.0;
};

// Of another size: never one of Teilchen's blocks.
struct GrossesTeilchen : Teilchen {
    double mehr[8] = {};
};

// A deleted object's block is the next new one's; a derived object of
// another size, deleted through the base, goes to the heap and leaves the
// kept blocks as they were.
TEST(CQFreiListe, BlockWiederGenommenAndereGroesseNicht) {
    const std::size_t vorher = Teilchen::FreieBloecke();
    Teilchen* a = new Teilchen();
    const std::size_t mitA = Teilchen::FreieBloecke();
    delete a;
    EXPECT_EQ(Teilchen::FreieBloecke(), mitA + 1);
    Teilchen* b = new Teilchen();
    EXPECT_EQ(static_cast<void*>(b), static_cast<void*>(a));
    EXPECT_EQ(b->x, 0.0);
    EXPECT_EQ(Teilchen::FreieBloecke(), mitA);

    std::unique_ptr<Teilchen> gross = std::make_unique<GrossesTeilchen>();
    EXPECT_NE(static_cast<void*>(gross.get()), static_cast<void*>(b));
    gross.reset();
    EXPECT_EQ(Teilchen::FreieBloecke(), mitA);
    delete b;
    EXPECT_LE(mitA, vorher);
}

}  // namespace
