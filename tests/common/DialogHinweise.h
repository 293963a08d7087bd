#pragma once
// The dialogs of a level script as a player reads them: each block compiled
// and laid out as the level reader does, and its hint rows' texts set
// against the texts its HINWEIS lines give, in their order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/CQString.h"
#include "levels/CQLevelDialog.h"
#include "tests/common/SkriptRegeln.h"
#include "ui/CQDialogElemente.h"
#include "ui/CQDialogVerw.h"

// The text a HINWEIS line puts in its row: after the first "|", up to a
// further "|" or the closing bracket, trailing blanks off and the blank
// after "|" dropped; an empty text shows "Hinweis".
inline std::string HinweisText(const std::string& zeile) {
    const std::string innen = zeile.substr(8, zeile.size() - 9);
    const std::string::size_type strich = innen.find('|');
    if (strich == std::string::npos) return std::string();
    std::string text = innen.substr(strich + 1);
    text = text.substr(0, text.find('|'));
    text.erase(text.find_last_not_of(' ') + 1);
    text = text.empty() ? text : text.substr(1);
    return text.empty() ? "Hinweis" : text;
}

// Every dialog of script z shows one row per HINWEIS line, with that line's
// own text, in the lines' order.
inline ::testing::AssertionResult JederHinweisMitEigenemText(const SkriptZeilen& z, CQTamerixWelt* welt) {
    for (const Dialog& block : Dialoge(z)) {
        std::vector<std::string> soll;
        CQLevelDialog dialog;
        dialog.SetzeName(CQString(block.kopf.c_str()));
        for (const std::string& zeile : block.zeilen) {
            dialog.AddSkriptZeile(CQString(zeile.c_str()));
            if (Beginnt(zeile, "HINWEIS(")) soll.push_back(HinweisText(zeile));
        }
        dialog.UebersetzeSkript();
        dialog.LeseSkript(welt);
        std::vector<std::string> ist;
        if (const CQDialogVerw* verw = dialog.GibDialoge())
            for (const CQDialog* e : verw->GibElemente())
                if (const auto* h = dynamic_cast<const CQDialogHinweis*>(e))
                    ist.emplace_back(h->Text.CStr(), h->Text.GetLength());
        for (std::size_t i = 0; i < soll.size() || i < ist.size(); ++i) {
            const std::string a = i < ist.size() ? ist[i] : "(no row)";
            const std::string b = i < soll.size() ? soll[i] : "(no line)";
            if (a != b)
                return ::testing::AssertionFailure() << block.kopf << ", row " << i + 1 << "\n  shows:   \"" << a
                                                     << "\"\n  written: \"" << b << "\"";
        }
    }
    return ::testing::AssertionSuccess();
}
