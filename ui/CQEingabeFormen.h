#pragma once
// The input operations an edition may replace: the mouse poll, the mouse
// and play-key tables and the piano key. Each form here is the engine's
// own; an edition derives, overrides and hands its object out through
// CQEdition::GibEingabeFormen.

#include <cstdint>

class CQBefehle;
class CQMaus;
class CQMausImSpiel;
class CQTamerixWelt;
class CQTastaturImSpiel;
class CQTxMusik;

class CQEingabeFormen {
public:
    virtual ~CQEingabeFormen() = default;
    virtual bool Aktualisiere(CQMaus& maus) const;
    virtual bool Ereignis(CQMausImSpiel& maus, CQBefehle& tabelle) const;
    virtual bool Befehle(CQTastaturImSpiel& tastatur, CQBefehle& tabelle) const;
    virtual void KlavierTaste(CQTxMusik* musik, CQTamerixWelt* welt, int32_t& taste) const;
};

// The edition's forms, else the engine's.
const CQEingabeFormen& EingabeFormen();
