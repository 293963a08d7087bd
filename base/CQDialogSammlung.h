#pragma once
// Where the text reader puts the DIALOG blocks of a script. The level
// dialogs (levels/CQLevelDialog.h) implement it; base/ knows only this.

#include <cstdint>
#include <vector>

#include "base/CQString.h"

class CQDialogSammlung {
public:
    virtual ~CQDialogSammlung() = default;

    // One block: the values of its head and its lines in order, the closing
    // line not among them.
    virtual void NimmDialog(const CQString& name, int32_t start, int32_t dauer,
                            const std::vector<CQString>& zeilen) = 0;
};
