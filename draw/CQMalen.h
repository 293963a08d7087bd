#pragma once
// Painter level without members of its own, between the pixel routines and
// the SFML painter.

#include "draw/CQPixel_Txt.h"

class CQMalen : public CQPixel_Txt {};
