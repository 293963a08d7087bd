#pragma once
// The note staff of the music list with the melody's notes.

#include <cstdint>

#include "base/CQPunkt.h"
#include "base/CQString.h"

class CQTamerixWelt;
class CQTxMusik;

// Staff at punkt, takte x schlaege x 3 x schrittweite pixels wide, with the
// melody's notes; replays the melody every wiederholung game frames.
// Stand-in for the staff drawing: draws and schedules nothing.
void ZeichneNotenSystem(CQTxMusik* musik, CQTamerixWelt* welt, const CQPunkt& punkt,
                        int32_t takte, int32_t schlaege, double schrittweite,
                        const CQString& melodie, int32_t wiederholung);
