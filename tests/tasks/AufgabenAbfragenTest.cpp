// What a craft's systems ask of its task list.

#include <gtest/gtest.h>

#include "base/CQKlassenFabrik.h"
#include "physics/CQMobile.h"
#include "tasks/AufgabenAbfragen.h"
#include "tasks/CQAufgaben.h"

TEST(AufgabenAbfragen, OhneListeOderLeerIstOhneAufgaben) {
    RegistriereAlleKlassen();
    CQMobile koerper;
    // Asked before GibAufgaben has been called on this body; the check after it repeats the
    // question once the list is fetched but still holds no task.
    EXPECT_TRUE(IstOhneAufgaben(koerper));
    CQAufgaben* liste = koerper.GibAufgaben();
    ASSERT_NE(liste, nullptr);
    EXPECT_TRUE(IstOhneAufgaben(koerper));
    liste->NeuVonVorne();
    EXPECT_FALSE(IstOhneAufgaben(koerper));
}
