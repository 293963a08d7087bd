#include <gtest/gtest.h>

#include <memory>

#include "area/CQKmmnd.h"
#include "base/CQArchivHilfen.h"
#include "base/CQKlassenFabrik.h"
#include "tests/common/Bytes.h"
#include "tests/common/SpeicherStream.h"
#include "ui/CQKmmndSpielEnde.h"

// The command's record is that of every world command, code 1000 unless
// the main menu queues it; it loads back as the same class, due at once.
TEST(KmmndSpielEnde, RecordUndFabrik) {
    RegistriereAlleKlassen();
    CQKmmndSpielEnde ende;
    CQSpeicherOStream os;
    SpeichereObjekt(os, &ende);
    EXPECT_EQ(os.GibBytes(), Folge({Ganz(1), Text("CQKmmndSpielEnde"), Ganz(1000), Ganz(0)}));

    CQSpeicherIStream is(os.GibBytes());
    CQKmmnd* geladen = nullptr;
    LadeObjekt(is, geladen);
    std::unique_ptr<CQKmmnd> halter(geladen);
    ASSERT_NE(geladen, nullptr);
    EXPECT_EQ(geladen->GibKlassenName(), "CQKmmndSpielEnde");
    EXPECT_EQ(geladen->GibCode(), CQKmmnd::StandardCode);
    EXPECT_EQ(geladen->GibFaellig(), 0u);
    EXPECT_FALSE(is.Fail());
}
