// Level dialogs laid out on a world's screen, with the world's values.

#include <gtest/gtest.h>

#include "levels/CQLevelDialog.h"
#include "tests/common/FeldWeltTest.h"

namespace {

class LevelDialogWelt : public FeldWeltTest {};

TEST_F(LevelDialogWelt, FrageVorgabeUndLageVonDerWelt) {
    // The world must stand before the next line uses it, hence ASSERT.
    ASSERT_TRUE(BaueWelt(1024, 768, 1.0, CQPunkt(1000.0, 1000.0)));
    // The name has to be set before LeseSkript, which asks the world for the default while it
    // builds the question.
    welt->SetzSpielerName("Rita");
    CQLevelDialog d;
    d.SetzeName("N");
    for (const char* z : {"FRAGE(SPIELERNAME:16 | Name? | SPIELERNAME)", "FRAGE(X:4 | ? | ANDERES)"})
        d.AddSkriptZeile(z);
    d.UebersetzeSkript();
    d.LeseSkript(welt.get());
    ASSERT_NE(d.GibDialoge(), nullptr);
    const std::vector<CQDialogElement*>& e = d.GibDialoge()->GibElemente();
    // Window, two questions and OK; the questions are therefore at 1 and 2.
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[1]->GibTexte()[2], CQString("Rita"));
    // The world does not know ANDERES, and its error text becomes the default instead of stopping
    // the build.
    EXPECT_EQ(e[2]->GibTexte()[2], CQString("*Fehler*"));
    const auto* f = dynamic_cast<const CQDialogFenster*>(e[0]);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GibX(), 210);
    EXPECT_EQ(f->GibY(), 210);
    EXPECT_FALSE(f->GibOkSchalter());
}

}  // namespace
