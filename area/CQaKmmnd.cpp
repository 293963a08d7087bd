/*
 * Builds area commands, setting the class name before the due frame.
 */
#include "area/CQaKmmnd.h"

CQaKmmnd::CQaKmmnd() {
    KlassenName = "CQaKmmnd";
}

CQaKmmnd::CQaKmmnd(uint32_t faellig) : CQaKmmnd() {
    lFaellig = faellig;
}

CQaKmmnd::~CQaKmmnd() = default;
