/*
 * Builds world commands, setting the class name before the due frame.
 */
#include "area/CQwKmmnd.h"

CQwKmmnd::CQwKmmnd() {
    KlassenName = "CQwKmmnd";
}

CQwKmmnd::CQwKmmnd(uint32_t faellig) : CQwKmmnd() {
    lFaellig = faellig;
}

CQwKmmnd::~CQwKmmnd() = default;
