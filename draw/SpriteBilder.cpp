/*
 * Holds the one definition behind the header's extern declaration.
 */
#include "draw/SpriteBilder.h"

uint8_t SpriteBilderAn = 1;
