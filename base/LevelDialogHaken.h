#pragma once
// What the text reader needs of the level dialogs. Declared here so that
// base/ does not depend on levels/; the level subsystem defines these.

#include <cstdint>

class CQLevelDialog;
class CQLevelDialogs;
class CQString;

// A new, empty collection; the caller owns it.
CQLevelDialogs* NeueLevelDialoge();
// Deletes a collection; null is allowed.
void LoescheLevelDialoge(CQLevelDialogs* dialoge);
// CQLevelDialogs::AddDialog: the new dialog, owned by the collection, or null.
CQLevelDialog* LevelDialogAnfuegen(CQLevelDialogs& dialoge, const CQString& name, int32_t start, int32_t dauer);
// CQLevelDialog::AddSkriptZeile.
void LevelDialogZeile(CQLevelDialog& dialog, const CQString& zeile);
// CQLevelDialog::UebersetzeSkript, once after the block's last line.
void LevelDialogUebersetzen(CQLevelDialog& dialog);
