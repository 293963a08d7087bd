// The effect list and the music list on laid-out sound folders, and the
// music list's record.

#include <gtest/gtest.h>

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "sound/CQKrachVrw.h"
#include "sound/CQMusik.h"
#include "tests/common/Bytes.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/KlangDateien.h"
#include "tests/common/SpeicherStream.h"

namespace {

// The first test expects the manager to hold these names in this same order, so the order of the
// list matters here, not just its contents.
const std::vector<std::string>& kEffekte = EffektNamen();
// In playlist order. The first name decides whether the music list is made at all, and
// "LeierMusik08" is what must follow "LeierMusik05" when the playlist steps on.
const std::vector<std::string> kStuecke = {"LeierMusik05", "LeierMusik08", "LeierMusik19", "LeierMusik21"};

std::vector<std::string> Texte(const std::vector<CQString>& namen) {
    std::vector<std::string> t;
    for (const CQString& n : namen) t.push_back(n.GibText());
    return t;
}

// False also covers a name without an entry and an entry without a sound, so a false result alone
// does not show that the entry exists.
bool Spielt(const CQKrachVrw& v, const char* name) {
    const KrachEintrag* e = v.HolEintrag(CQString(name));
    return e && e->Klang && e->Klang->getStatus() == sf::Sound::Playing;
}

class KlangListen : public DatenOrdnerTest {
protected:
    // The files of the names in the folder, except those of ohne.
    static void LegeAn(const std::string& ordner, const std::vector<std::string>& namen,
                       const std::vector<std::string>& ohne) {
        // ASSERT_TRUE needs a function that returns void, and a failure leaves only this function;
        // the test that called it carries on.
        for (const std::string& n : namen) {
            if (std::find(ohne.begin(), ohne.end(), n) != ohne.end()) continue;
            // Half a second is long enough for a started sound to still be playing when a test
            // asks for its status right after the start.
            ASSERT_TRUE(SchreibeTon("Klang/" + ordner + "/" + n + ".ogg", 660.0, 0.5));
        }
    }
    static void LegeEffekte(const std::vector<std::string>& ohne = {}) { LegeAn("_QKrach", kEffekte, ohne); }
    static void LegeStuecke(const std::vector<std::string>& ohne = {}) { LegeAn("_QMusik", kStuecke, ohne); }
};

}  // namespace

TEST_F(KlangListen, EffekteInIhrerReihenfolgeWarnungKlingt) {
    LegeEffekte();
    // The files must be in the folder before this line, because the constructor already reads
    // them.
    CQTxKrach krach;
    EXPECT_EQ(krach.GibKlassenName(), "CQTxKrach");
    EXPECT_EQ(Texte(krach.Namen), kEffekte);
    EXPECT_EQ(krach.Ordner.GibText(), "/_QKrach");
    EXPECT_TRUE(krach.IstAllesGeladen());
    EXPECT_EQ(krach.Eintraege.GetCount(), 35);
    // No call has started anything yet: making the effect list is itself what plays "Warnung".
    EXPECT_TRUE(Spielt(krach, "Warnung"));
    EXPECT_FALSE(Spielt(krach, "SoundLaden1"));
    EXPECT_FALSE(Spielt(krach, "Achtung"));
    // The old chime names reach the effects that are there.
    krach.SpielKrach(CQString("Diing2"), true);
    EXPECT_TRUE(Spielt(krach, "Diingg2"));
    EXPECT_FALSE(Spielt(krach, "Diingg1"));
    // An unknown name has no entry to play; the call only has to return.
    krach.SpielKrach(CQString("Unbekannt"), true);
}

TEST_F(KlangListen, OhnePruefDateiKeineEffekte) {
    // "SoundLaden1" is the file that is looked for first. Without it the list stays empty,
    // although all the other effects are in the folder.
    LegeEffekte({"SoundLaden1"});
    CQTxKrach krach;
    EXPECT_TRUE(krach.Namen.empty());
    EXPECT_EQ(krach.Eintraege.GetCount(), 0);
    krach.SpielKrach(CQString("Warnung"), true);
    EXPECT_FALSE(Spielt(krach, "Warnung"));
}

TEST_F(KlangListen, MusikOhneEinStueckLaedtDieAnderenUndStartetKeines) {
    // A later piece is missing here, not the first, so the list is still made.
    LegeStuecke({"LeierMusik19"});
    CQTxMusik musik;
    EXPECT_EQ(musik.GibKlassenName(), "CQTxMusik");
    // The names keep all four pieces, the missing one included; only the entries drop to three.
    EXPECT_EQ(Texte(musik.Namen), kStuecke);
    ASSERT_NE(musik.HolInstrument(), nullptr);
    EXPECT_EQ(musik.HolInstrument()->InstrumentName.GibText(), "Klavier");
    EXPECT_EQ(musik.Takte, 0);
    EXPECT_EQ(musik.Schrittweite, 0.0);
    EXPECT_FALSE(musik.IstAllesGeladen());
    EXPECT_EQ(musik.Eintraege.GetCount(), 3);
    EXPECT_EQ(musik.HolEintrag(CQString("LeierMusik19")), nullptr);
    // Unlike the effect list, making the music list starts no sound.
    for (const std::string& n : kStuecke) EXPECT_FALSE(Spielt(musik, n.c_str())) << n;
}

// The pieces are opened, not decoded, when the list is made or read from
// a record; a piece's first start decodes its file and plays it in that
// call.
TEST_F(KlangListen, MusikStueckErstBeimSpielenDekodiert) {
    LegeStuecke();
    // A waiting piece has its sound object, but no buffer is attached, its own buffer holds no
    // samples, and the manager still has a file noted for that sound.
    auto wartet = [](const CQTxMusik& musik, const std::string& n) {
        const KrachEintrag* e = musik.HolEintrag(CQString(n));
        return e && e->Klang && !e->Klang->getBuffer() && e->Puffer->getSampleCount() == 0 &&
               musik.WartetAufDatei(e->Klang);
    };
    auto dekodiert = [](const CQTxMusik& musik, const std::string& n) {
        const KrachEintrag* e = musik.HolEintrag(CQString(n));
        sf::SoundBuffer direkt;
        // The sound must play from the entry's own buffer, not from some other one with the same
        // content.
        if (!e || !e->Klang || e->Klang->getBuffer() != e->Puffer ||
            !direkt.loadFromFile("Klang/_QMusik/" + n + ".ogg"))
            return false;
        // Comparing every sample with a direct decode of the file also catches a buffer that was
        // filled only in part.
        return std::vector<sf::Int16>(e->Puffer->getSamples(), e->Puffer->getSamples() + e->Puffer->getSampleCount()) ==
               std::vector<sf::Int16>(direkt.getSamples(), direkt.getSamples() + direkt.getSampleCount());
    };
    CQTxMusik musik;
    EXPECT_TRUE(musik.IstAllesGeladen());
    for (const std::string& n : kStuecke) EXPECT_TRUE(wartet(musik, n)) << n;

    musik.SpielMusik(CQString("LeierMusik21"));
    EXPECT_TRUE(Spielt(musik, "LeierMusik21"));
    EXPECT_TRUE(dekodiert(musik, "LeierMusik21"));
    // Starting one piece leaves the others undecoded.
    EXPECT_TRUE(wartet(musik, "LeierMusik19"));

    CQSpeicherOStream os;
    // Written while "LeierMusik21" is decoded and playing. After reading, all four pieces wait
    // again, so the decoded state does not travel with the record.
    musik.Speichern(os);
    CQTxMusik geladen;
    CQSpeicherIStream is(os.GibBytes());
    geladen.Laden(is);
    // The constructor had already made four entries, so four and not eight shows that reading
    // replaces them.
    ASSERT_EQ(geladen.Eintraege.GetCount(), 4);
    for (const std::string& n : kStuecke) EXPECT_TRUE(wartet(geladen, n)) << n;
    geladen.SpielMusik(CQString("LeierMusik05"));
    EXPECT_TRUE(Spielt(geladen, "LeierMusik05"));
    EXPECT_TRUE(dekodiert(geladen, "LeierMusik05"));
    // When it has ended, the playlist step starts the next piece from its file.
    EXPECT_TRUE(wartet(geladen, "LeierMusik08"));
    // Stopping the sound stands in for its end, so the test need not wait for the piece to run
    // out.
    geladen.HolEintrag(CQString("LeierMusik05"))->Klang->stop();
    geladen.MusikWeiter();
    EXPECT_TRUE(Spielt(geladen, "LeierMusik08"));
    EXPECT_TRUE(dekodiert(geladen, "LeierMusik08"));
}

TEST_F(KlangListen, MusikOhneErstesStueckNurDasInstrument) {
    LegeStuecke({"LeierMusik05"});
    CQTxMusik musik;
    EXPECT_TRUE(musik.Namen.empty());
    EXPECT_EQ(musik.Eintraege.GetCount(), 0);
    EXPECT_NE(musik.HolInstrument(), nullptr);
}

TEST_F(KlangListen, InstrumentWechseltNurWennEsEinAnderesIst) {
    CQTxMusik musik;
    musik.HolInstrument()->Ein = 7;  // marks the object
    // The instrument is already "Klavier", so it must be kept. A newly made one would not carry
    // the 7.
    musik.WaehleKlavier();
    EXPECT_EQ(musik.HolInstrument()->Ein, 7);

    // A different name replaces the instrument, so pointers fetched before this call must not be
    // used after it; the test asks HolInstrument() anew each time.
    musik.WaehleSinus();
    EXPECT_EQ(musik.HolInstrument()->InstrumentName.GibText(), "Sinus");
    EXPECT_TRUE(musik.HolInstrument()->IstSinus);
    musik.HolInstrument()->Ein = 8;
    musik.WaehleSinus();
    EXPECT_EQ(musik.HolInstrument()->Ein, 8);

    // The name is compared without case.
    musik.SetzeInstrument(new CQMusik(CQString("KLAVIER")));
    musik.HolInstrument()->Ein = 9;
    musik.WaehleKlavier();
    EXPECT_EQ(musik.HolInstrument()->Ein, 9);
    EXPECT_TRUE(musik.HolInstrument()->IstSinus);  // loaded as "KLAVIER": sine files
}

TEST_F(KlangListen, NotenNamenAufDerGeladenenBank) {
    ASSERT_TRUE(SchreibeTon("Klang/_QTon/Diingg1.ogg", 880.0, 0.02));
    // Every file holds 440 Hz whatever its name says, since this test looks at which notes sound
    // and not at their pitch.
    for (const char* bank : {"1000", "0333"})
        for (const char* hz : {"0440", "0880", "1760", "3520"})
            ASSERT_TRUE(SchreibeTon(std::string("Klang/_QTon/") + hz + "/" + bank + "/A" + hz + "Sin" + bank +
                                        ".ogg",
                                    440.0, 0.5));
    CQTxMusik musik;
    CQMusik* klavier = musik.HolInstrument();
    ASSERT_EQ(klavier->GibTonZahl(), 98);
    for (const char* name : {"A", "$A", "X", "$"}) musik.SpielNotenName(CQString(name));
    std::vector<int32_t> klingend;
    for (int32_t i = 0; i < 98; ++i)
        if (klavier->Klaenge[static_cast<size_t>(i)]->getStatus() == sf::Sound::Playing) klingend.push_back(i);
    // The 98 notes are two banks of 49, and "$" selects the second. "A" is note 12, so "$A" is 49
    // + 12 = 61. "X" and a lone "$" add nothing.
    EXPECT_EQ(klingend, (std::vector<int32_t>{12, 61}));
}

// Manager record, staff point, melody, recording, step width, bars, beats,
// step width again, repeat interval, note count.
TEST_F(KlangListen, MusikSatzMitZweimalSchrittweite) {
    CQTxMusik musik;
    // The whole numbers all differ, so two fields swapped in writing or reading would show.
    musik.Melodie = "C,D";
    musik.Aufnahme = "G";
    musik.Schrittweite = 0.25;
    musik.Takte = 3;
    musik.Schlaege = 4;
    musik.Wiederholung = 6;
    musik.NotenZahl = 7;
    musik.NotenPunkt = CQPunkt(1.0, 2.0);
    CQSpeicherOStream os;
    musik.Speichern(os);
    const Bytes schwanz = Folge({Text("C,D"), Text("G"), Real(0.25), Ganz(3), Ganz(4), Real(0.25), Ganz(6), Ganz(7)});
    Bytes satz = os.GibBytes();
    ASSERT_GE(satz.size(), schwanz.size());
    // Only the end of the record is compared byte for byte; the staff point lies before it and is
    // checked by reading back.
    EXPECT_EQ(Bytes(satz.end() - static_cast<long>(schwanz.size()), satz.end()), schwanz);

    // The second step width is the one that stays.
    const size_t stelle = satz.size() - schwanz.size() + Text("C,D").size() + Text("G").size();
    // Only the first step width becomes 9.5. The replacement has the same length, so the fields
    // after it keep their places and the second still says 0.25.
    const Bytes andere = Real(9.5);
    std::copy(andere.begin(), andere.end(), satz.begin() + static_cast<long>(stelle));
    CQTxMusik geladen;
    CQSpeicherIStream is(satz);
    geladen.Laden(is);
    EXPECT_FALSE(is.Fail());
    // Nothing may be left over, which shows that both step widths were read.
    EXPECT_EQ(is.GibRest(), 0u);
    EXPECT_EQ(geladen.Schrittweite, 0.25);
    EXPECT_EQ(geladen.Melodie.GibText(), "C,D");
    EXPECT_EQ(geladen.Aufnahme.GibText(), "G");
    EXPECT_EQ(geladen.Takte, 3);
    EXPECT_EQ(geladen.Schlaege, 4);
    EXPECT_EQ(geladen.Wiederholung, 6);
    EXPECT_EQ(geladen.NotenZahl, 7);
    EXPECT_EQ(geladen.NotenPunkt.Y(), 2.0);
    EXPECT_NE(geladen.HolInstrument(), nullptr);  // not in the record; the constructor's stays
}
