/*
 * Passes a CQString's characters and length on to the pointer-and-length overload of ZuSfString.
 */
#include "draw/SfText.h"

#include "base/CQString.h"

sf::String ZuSfString(const CQString& text) {
    return ZuSfString(text.CStr(), static_cast<size_t>(text.GetLength()));
}
