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

namespace {
// Three dialogs: started at 40, waiting for the level's success, and a
// plain one without table.
struct DreiDialoge {
    DreiDialoge() {
        for (int32_t start : {40, 1000001}) {
            CQLevelDialog* d = dialoge.AddDialog("D", start, 30);
            d->AddSkriptZeile("OKBUTTON");
            d->UebersetzeSkript();
            d->SetzeDialog("FERTIG");
        }
        dialoge.AddDialog("Leer", 7, 5);
    }
    CQLevelDialogs dialoge;
};
}  // namespace

TEST(CQLevelDialogs, SetzLevelDialogSetztZustandStartUndDauer) {
    DreiDialoge d;
    d.dialoge.SetzLevelDialog(0, "wartend", 0, -1);
    const CQLevelDialog* erster = d.dialoge.GibDialog(0);
    EXPECT_EQ(Variable(*erster, "DIALOG"), CQString("wartend"));
    EXPECT_EQ(Variable(*erster, "OKBUTTON"), CQString("FALSE"));
    EXPECT_EQ(erster->GibStart(), 0);
    EXPECT_EQ(erster->GibDauer(), 30);

    d.dialoge.SetzLevelDialog(0, "AKTIV", -1, 0);
    EXPECT_EQ(Variable(*erster, "DIALOG"), CQString("AKTIV"));
    EXPECT_EQ(erster->GibStart(), 0);
    EXPECT_EQ(erster->GibDauer(), 0);

    // A dialog without table takes start and duration only.
    d.dialoge.SetzLevelDialog(2, "WARTEND", 3, 4);
    EXPECT_EQ(d.dialoge.GibDialog(2)->GibVariablen(), nullptr);
    EXPECT_EQ(d.dialoge.GibDialog(2)->GibStart(), 3);
    EXPECT_EQ(d.dialoge.GibDialog(2)->GibDauer(), 4);
}

// Dialogs that wait for the level's end and indexes outside the list are
// left alone.
TEST(CQLevelDialogs, SetzLevelDialogLaesstEndDialogeInRuhe) {
    DreiDialoge d;
    for (int32_t index : {1, 3, -1}) d.dialoge.SetzLevelDialog(index, "WARTEND", 0, 0);
    const CQLevelDialog* ende = d.dialoge.GibDialog(1);
    EXPECT_EQ(Variable(*ende, "DIALOG"), CQString("FERTIG"));
    EXPECT_EQ(ende->GibStart(), 1000001);
    EXPECT_EQ(ende->GibDauer(), 30);
    EXPECT_EQ(Variable(*d.dialoge.GibDialog(0), "DIALOG"), CQString("FERTIG"));
    EXPECT_EQ(d.dialoge.GibDialog(0)->GibStart(), 40);

    // The last start below the threshold still counts.
    d.dialoge.GibDialog(0)->SetzeStart(999999);
    d.dialoge.SetzLevelDialog(0, "WARTEND", 0, -1);
    EXPECT_EQ(d.dialoge.GibDialog(0)->GibStart(), 0);
}

TEST(CQLevelDialog, SetzeDialogNurMitTabelle) {
    CQLevelDialog ohne;
    ohne.SetzeDialog("WARTEND");
    EXPECT_EQ(ohne.GibVariablen(), nullptr);
    CQLevelDialog mit;
    mit.AddSkriptZeile("OKBUTTON");
    mit.UebersetzeSkript();
    mit.SetzeDialog("FERTIG");
    EXPECT_EQ(Variable(mit, "OKBUTTON"), CQString("TRUE"));
    EXPECT_EQ(Variable(mit, "DIALOG"), CQString("FERTIG"));
}
