#pragma once
// The level game's input: the mouse poll with its diagnostic off, and the
// arrow keys that pan the view.

#include "ui/CQEingabeFormen.h"

class CQBahnEingabe : public CQEingabeFormen {
public:
    bool Aktualisiere(CQMaus& maus) const override;
    bool Befehle(CQTastaturImSpiel& tastatur, CQBefehle& tabelle) const override;
};
