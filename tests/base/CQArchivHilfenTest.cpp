#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/CQArchivHilfen.h"
#include "base/CQKlassenFabrik.h"
#include "base/CQOrdner.h"
#include "base/CQString.h"
#include "tests/common/Bytes.h"
#include "tests/common/SpeicherStream.h"

namespace {

class ArchivHilfen : public ::testing::Test {
protected:
    void SetUp() override { RegistriereAlleKlassen(); }
};

// An owned reference to a CQString holding the given text.
Bytes StringRef(const std::string& s) {
    Bytes b = Ganz(1);
    Haenge(b, Text("CQString"));
    Haenge(b, Text(s));
    return b;
}

}  // namespace

TEST_F(ArchivHilfen, ObjektReferenzByteGenau) {
    CQString s("hi");
    CQSpeicherOStream os;
    SpeichereObjekt(os, &s);
    SpeichereObjekt(os, nullptr);
    Bytes erwartet = StringRef("hi");
    Haenge(erwartet, Ganz(0));
    EXPECT_EQ(os.GibBytes(), erwartet);
}

TEST_F(ArchivHilfen, ListeVerschiedenerKlassenBehaeltReihenfolge) {
    std::vector<CQObjekt*> liste;
    liste.push_back(new CQString("eins"));
    auto* satz = new CQSatz;
    satz->Wert2 = 22;
    liste.push_back(satz);
    auto* auszug = new CQAuszug;
    auszug->Name = "drei";
    liste.push_back(auszug);

    CQSpeicherOStream os;
    SpeichereListe(os, liste);
    LoescheListe(liste);

    CQSpeicherIStream is(os.GibBytes());
    std::vector<CQObjekt*> geladen;
    LadeListe(is, geladen);
    ASSERT_EQ(geladen.size(), 3u);
    EXPECT_EQ(geladen[0]->GibKlassenName(), "CQString");
    EXPECT_EQ(static_cast<CQString*>(geladen[0])->GibText(), "eins");
    EXPECT_EQ(geladen[1]->GibKlassenName(), "CQSatz");
    EXPECT_EQ(static_cast<CQSatz*>(geladen[1])->Wert2, 22);
    EXPECT_EQ(geladen[2]->GibKlassenName(), "CQAuszug");
    EXPECT_EQ(static_cast<CQAuszug*>(geladen[2])->Name.GibText(), "drei");
    EXPECT_FALSE(is.Fail());
    LoescheListe(geladen);
}

TEST_F(ArchivHilfen, MarkeAusserEinsIstAbwesendUndVerbrauchtNichts) {
    for (int32_t marke : {0, 2, -1}) {
        SCOPED_TRACE(marke);
        Bytes b = Ganz(marke);
        Haenge(b, Ganz(99));
        CQSpeicherIStream is(b);
        CQString vorhanden("bleibt");
        CQString* p = &vorhanden;
        LadeObjekt(is, p);
        EXPECT_EQ(p, &vorhanden);
        EXPECT_EQ(vorhanden.GibText(), "bleibt");
        EXPECT_EQ(is.GibPosition(), 4u);

        CQString* leer = nullptr;
        CQSpeicherIStream is2(Ganz(marke));
        LadeObjekt(is2, leer);
        EXPECT_EQ(leer, nullptr);
    }
}

TEST_F(ArchivHilfen, VorhandenesObjektLiestTrotzAnderemNamen) {
    // Stored as CQAuszug; the member's CQString reads the record anyway.
    Bytes b = Ganz(1);
    Haenge(b, Text("CQAuszug"));
    Haenge(b, Text("neu"));
    CQSpeicherIStream is(b);
    CQString s("alt");
    CQObjekt* p = &s;
    LadeObjekt(is, p);
    EXPECT_EQ(p, &s);
    EXPECT_EQ(s.GibText(), "neu");
}

TEST_F(ArchivHilfen, ListeLiestLeerePlaetzeNurAufWunsch) {
    Bytes b = Ganz(3);
    Haenge(b, StringRef("a"));
    Haenge(b, Ganz(0));
    Haenge(b, StringRef("c"));
    for (bool behalten : {false, true}) {
        SCOPED_TRACE(behalten);
        CQSpeicherIStream is(b);
        std::vector<CQString*> liste;
        LadeListe(is, liste, behalten);
        ASSERT_EQ(liste.size(), behalten ? 3u : 2u);
        EXPECT_EQ(liste.front()->GibText(), "a");
        EXPECT_EQ(liste.back()->GibText(), "c");
        if (behalten) {
            EXPECT_EQ(liste[1], nullptr);
        }
        LoescheListe(liste);
    }
}

TEST_F(ArchivHilfen, BeschaedigteAnzahlEndetRasch) {
    // Two billion elements announced, two present: reading stops when the stream fails.
    Bytes b = Ganz(2000000000);
    Haenge(b, StringRef("x"));
    Haenge(b, Ganz(0));
    CQSpeicherIStream is(b);
    std::vector<CQString*> liste;
    LadeListe(is, liste, true);
    EXPECT_TRUE(is.Fail());
    EXPECT_LE(liste.size(), 3u);
    LoescheListe(liste);
}

TEST_F(ArchivHilfen, VorzeitigesEndeLiestLeer) {
    CQSpeicherIStream is({});
    std::vector<CQObjekt*> liste;
    LadeListe(is, liste);
    CQString* p = nullptr;
    LadeObjekt(is, p);
    EXPECT_TRUE(liste.empty());
    EXPECT_EQ(p, nullptr);
}

// A class name the stream cut off is a cut archive: absent, never a name
// for the factory (which would end the program on the partial name).
TEST_F(ArchivHilfen, AbgeschnittenerKlassenNameIstAbwesend) {
    const Bytes ganz = StringRef("x");
    // Inside the name's length, inside the name, one byte short of it.
    for (std::size_t laenge : {std::size_t{6}, std::size_t{10}, std::size_t{15}}) {
        SCOPED_TRACE(laenge);
        CQSpeicherIStream is(Bytes(ganz.begin(), ganz.begin() + static_cast<std::ptrdiff_t>(laenge)));
        std::string name = "vorher";
        EXPECT_FALSE(LeseObjektKopf(is, name));
        CQSpeicherIStream is2(Bytes(ganz.begin(), ganz.begin() + static_cast<std::ptrdiff_t>(laenge)));
        CQObjekt* p = nullptr;
        LadeObjekt(is2, p);
        EXPECT_EQ(p, nullptr);
        EXPECT_TRUE(is2.Fail());
    }
    // The whole name, even as the last bytes of the stream, is a name.
    CQSpeicherIStream is(Bytes(ganz.begin(), ganz.begin() + 16));
    std::string name;
    EXPECT_TRUE(LeseObjektKopf(is, name));
    EXPECT_EQ(name, "CQString");
}

// Under a check an unknown name or one of another kind refuses the archive:
// no object, the stream read to its end and failed, the first name kept;
// the record after it is not read.
TEST_F(ArchivHilfen, PruefungVerweigertFremdeKlasseOhneEnde) {
    struct Fall {
        const char* klasse;
        bool ordner;  // loaded as a folder (CQString is of another kind)
    };
    for (const Fall& f : {Fall{"CQGibtEsNicht", false}, Fall{"CQString", true}}) {
        SCOPED_TRACE(f.klasse);
        Bytes b = Ganz(1);
        Haenge(b, Text(f.klasse));
        Haenge(b, Text("x"));
        Haenge(b, StringRef("danach"));
        CQLadePruefung pruefung;
        CQSpeicherIStream is(b);
        if (f.ordner) {
            CQOrdner* p = nullptr;
            LadeObjekt(is, p);
            EXPECT_EQ(p, nullptr);
        } else {
            CQObjekt* p = nullptr;
            LadeObjekt(is, p);
            EXPECT_EQ(p, nullptr);
        }
        EXPECT_TRUE(is.Fail());
        EXPECT_EQ(is.GibRest(), 0u);
        EXPECT_TRUE(pruefung.IstFremdeKlasse());
        EXPECT_EQ(pruefung.GibFremdeKlasse(), f.klasse);
        CQObjekt* spaeter = nullptr;
        CQSpeicherIStream is2(Folge({Ganz(1), Text("CQAuchNicht")}));
        LadeObjekt(is2, spaeter);
        EXPECT_EQ(pruefung.GibFremdeKlasse(), f.klasse);
    }
}

TEST_F(ArchivHilfen, PruefungGiltNurSolangeSieLebt) {
    CQLadePruefung aussen;
    {
        CQLadePruefung innen;
        CQSpeicherIStream is(Folge({Ganz(1), Text("CQGibtEsNicht")}));
        CQObjekt* p = nullptr;
        LadeObjekt(is, p);
        EXPECT_TRUE(innen.IstFremdeKlasse());
    }
    EXPECT_FALSE(aussen.IstFremdeKlasse());
    // A list stops at the refused element.
    Bytes b = Ganz(3);
    Haenge(b, StringRef("a"));
    Haenge(b, Folge({Ganz(1), Text("CQGibtEsNicht")}));
    Haenge(b, StringRef("c"));
    CQSpeicherIStream is(b);
    std::vector<CQString*> liste;
    LadeListe(is, liste);
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0]->GibText(), "a");
    EXPECT_TRUE(aussen.IstFremdeKlasse());
    LoescheListe(liste);
}

using ArchivHilfenDeathTest = ArchivHilfen;

TEST_F(ArchivHilfenDeathTest, UnbekannteKlasseBeendetMit1002) {
    // Without a running check; 1002 reaches a Linux parent as 1002 & 0xFF = 234.
    Bytes b = Ganz(1);
    Haenge(b, Text("CQGibtsNicht"));
    EXPECT_EXIT(
        {
            CQSpeicherIStream is(b);
            CQObjekt* p = nullptr;
            LadeObjekt(is, p);
        },
        ::testing::ExitedWithCode(1002 & 0xFF), "");
}

TEST_F(ArchivHilfenDeathTest, KlasseFalscherArtBeendetMit1002) {
    // A CQString where a folder belongs is never reinterpreted.
    EXPECT_EXIT(
        {
            CQSpeicherIStream is(StringRef("x"));
            CQOrdner* p = nullptr;
            LadeObjekt(is, p);
        },
        ::testing::ExitedWithCode(234), "");
}

TEST_F(ArchivHilfenDeathTest, NichtPersistenteNamenBeenden) {
    Bytes b = Ganz(1);
    Haenge(b, Ganz(1));
    Haenge(b, Text("CQSpriteVrw"));
    EXPECT_EXIT(
        {
            CQSpeicherIStream is(b);
            std::vector<CQObjekt*> liste;
            LadeListe(is, liste);
        },
        ::testing::ExitedWithCode(234), "");
}

namespace {

// Every event of a watched stream, with the stream's position.
class Mitschrift : public CQLeseBeobachter {
public:
    Mitschrift() { SetzeLeseBeobachter(this); }
    ~Mitschrift() override { SetzeLeseBeobachter(nullptr); }
    void Feld(const CQBinIStream& is, Art art) override {
        Zeilen.push_back(std::to_string(art) + "@" + std::to_string(Ort(is)));
    }
    void ObjektAnfang(const CQBinIStream& is, const std::string& klasse) override {
        Zeilen.push_back(klasse + "@" + std::to_string(Ort(is)));
    }
    void ObjektEnde(const CQBinIStream& is) override { Zeilen.push_back("Ende@" + std::to_string(Ort(is))); }
    static std::size_t Ort(const CQBinIStream& is) { return static_cast<const CQSpeicherIStream&>(is).GibPosition(); }
    std::vector<std::string> Zeilen;
};

}  // namespace

// A watcher sees each field before it is read, with its width, and where
// an owned object's record begins and ends.
TEST_F(ArchivHilfen, BeobachterSiehtFelderUndObjektGrenzen) {
    std::vector<CQObjekt*> liste{new CQString("ab")};
    CQSpeicherOStream os;
    SpeichereListe(os, liste);
    LoescheListe(liste);
    CQSpeicherIStream is(os.GibBytes());
    std::vector<CQObjekt*> geladen;
    {
        Mitschrift mitschrift;
        LadeListe(is, geladen);
        const std::string ganz = std::to_string(CQLeseBeobachter::Ganz32);
        const std::string text = std::to_string(CQLeseBeobachter::TextLaenge);
        EXPECT_EQ(mitschrift.Zeilen, (std::vector<std::string>{ganz + "@0", ganz + "@4", text + "@8", "CQString@20",
                                                                 text + "@20", "Ende@26"}));
    }
    EXPECT_EQ(GibLeseBeobachter(), nullptr);
    LoescheListe(geladen);
}
