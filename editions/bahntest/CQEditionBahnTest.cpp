#include "editions/bahntest/CQEditionBahnTest.h"

CQString CQEditionBahnTest::GibName() const {
    return CQString("bahntest");
}
