#include "levels/CQLevelDialog.h"

#include <gtest/gtest.h>

namespace {

CQString Variable(const CQLevelDialog& dialog, const char* name) {
    CQString wert("-");
    if (dialog.GibVariablen()) dialog.GibVariablen()->Lookup(name, wert);
    return wert;
}

}  // namespace

TEST(CQLevelDialogs, HaeltDialogeInBlockReihenfolge) {
    CQLevelDialogs dialoge;
    EXPECT_EQ(dialoge.GibKlassenName(), "CQLevelDialogs");
    CQLevelDialog* erster = dialoge.AddDialog("Aufgabe", 2, 75);
    CQLevelDialog* zweiter = dialoge.AddDialog("", 0, 0);
    ASSERT_NE(erster, nullptr);
    ASSERT_EQ(dialoge.GibAnzahl(), 2);
    EXPECT_EQ(dialoge.GibDialog(0), erster);
    EXPECT_EQ(dialoge.GibDialog(1), zweiter);
    EXPECT_EQ(dialoge.GibDialog(2), nullptr);
    EXPECT_EQ(dialoge.GibDialog(-1), nullptr);
    EXPECT_EQ(erster->GibKlassenName(), "CQLevelDialog");
    EXPECT_EQ(erster->GibName(), CQString("Aufgabe"));
    EXPECT_EQ(erster->GibStart(), 2);
    EXPECT_EQ(erster->GibDauer(), 75);
}

TEST(CQLevelDialog, ZustandsTabelleAusSkriptZeilen) {
    CQLevelDialog dialog;
    dialog.AddSkriptZeile("");
    dialog.AddSkriptZeile("PAUSE");
    dialog.AddSkriptZeile("HINWEIS(hw01 | Hallo)");
    dialog.AddSkriptZeile("pause");
    ASSERT_EQ(dialog.GibSkriptZeilen().size(), 3u);
    EXPECT_EQ(*dialog.GibSkriptZeilen()[1], CQString("HINWEIS(hw01 | Hallo)"));

    dialog.UebersetzeSkript();
    EXPECT_EQ(Variable(dialog, "PAUSE"), CQString("TRUE"));
    EXPECT_EQ(Variable(dialog, "OKBUTTON"), CQString("FALSE"));
    EXPECT_EQ(Variable(dialog, "DIALOG"), CQString("WARTEND"));
    // The script lines stay for the dialog elements.
    EXPECT_EQ(dialog.GibSkriptZeilen().size(), 3u);
}

TEST(CQLevelDialog, OhneZeilenKeineTabelle) {
    CQLevelDialog dialog;
    dialog.UebersetzeSkript();
    EXPECT_EQ(dialog.GibVariablen(), nullptr);

    CQLevelDialog ok;
    ok.AddSkriptZeile("OKBUTTON");
    ok.UebersetzeSkript();
    EXPECT_EQ(Variable(ok, "PAUSE"), CQString("FALSE"));
    EXPECT_EQ(Variable(ok, "OKBUTTON"), CQString("TRUE"));
}
