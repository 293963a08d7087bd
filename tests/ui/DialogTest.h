#pragma once
// A dialog on the widget world: a window at (100, 100) of 240 x 120 with a
// title row of 25, the elements the test adds after it, and the dialog's
// variable map.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/CQMapStringToString.h"
#include "base/CQString.h"
#include "game/CQTamerixWelt.h"
#include "tests/ui/WidgetWelt.h"
#include "ui/CQDialogVerw.h"

// Names the cases of a table by their name field.
struct NachName {
    template <class T>
    std::string operator()(const ::testing::TestParamInfo<T>& info) const {
        return info.param.name;
    }
};

class DialogTest : public WidgetWelt {
protected:
    void SetUp() override {
        WidgetWelt::SetUp();
        fenster = new CQDialogFenster("Test", 0, 0, 240, 120, 25, 100, 100);
        verw.Add(fenster);
    }

    // The elements get the world as after a load.
    bool Frame(uint32_t frame = 0) {
        verw.SetzWelt(welt.get());
        NeuesBild();
        return verw.DialogAblauf(frame, &variablen);
    }

    CQString Var(const char* name) const {
        CQString w;
        variablen.Lookup(name, w);
        return w;
    }

    CQDialogVerw verw;
    CQDialogFenster* fenster = nullptr;  // owned by verw
    CQMapStringToString variablen;
};
