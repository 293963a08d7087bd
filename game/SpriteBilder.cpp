#include "game/SpriteBilder.h"

uint8_t SpriteBilderAn = 1;
