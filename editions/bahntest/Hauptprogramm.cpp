/*
 * Hands the test edition to the same engine start.
 */
#include "editions/bahntest/CQEditionBahnTest.h"
#include "game/Programm.h"

int main(int argc, char** argv) {
    const CQEditionBahnTest edition;
    return TamerixStart(argc, argv, edition);
}
