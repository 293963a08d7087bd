#pragma once
// The computer identity: "#" and a decimal number, derived once at start-up
// and sent with every high-score record.

#include <cstdint>

#include "base/CQString.h"

// The identity of this computer: that of the fall-back number 1, as no
// disk or volume serial is asked for: "#148035889".
CQString ErmittleRechnerId();

// The identity text of a serial number: multiplied by 23 until it is at
// least 100000000, then the absolute value of its signed 32-bit reading
// after a "#". 0 counts as 1.
CQString RechnerIdAusNummer(uint32_t nummer);
