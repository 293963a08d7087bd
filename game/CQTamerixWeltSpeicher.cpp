// The save file and the options file, and stand-ins for loading and the
// pictures: no save is read and no picture is taken. Saving and loading
// note the names they are handed on the world.

#include <cstring>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQwKmmnds.h"
#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/Konstanten.h"
#include "game/CQSpeicherNamen.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelFertig.h"
#include "sound/CQKrachVrw.h"
#include "ui/CQInfo.h"
#include "platform/SichereDatei.h"

namespace {

const char* const kVersion = "3.0.1-17";
// Two names and two numbers; anything larger is not an options file.
constexpr std::size_t kMaxOptionenBytes = 1u << 16;

// A record is built in memory and written in one piece, so a failed write
// can be told apart and the old file kept.
class SpeicherS : public CQBinOStream {
public:
    void Write(const void* daten, std::size_t anzahl) override {
        const uint8_t* p = static_cast<const uint8_t*>(daten);
        bytes.insert(bytes.end(), p, p + anzahl);
    }
    bool IsOpen() const override { return true; }
    bool Fail() const override { return false; }
    std::vector<uint8_t> bytes;
};

// Reads a file's bytes; a short read fills what is left and fails, as a
// file stream does.
class SpeicherL : public CQBinIStream {
public:
    explicit SpeicherL(const std::vector<uint8_t>& daten) : bytes(daten) {}
    void Read(void* ziel, std::size_t anzahl) override {
        const std::size_t rest = bytes.size() - pos;
        const std::size_t n = anzahl < rest ? anzahl : rest;
        if (n > 0) std::memcpy(ziel, bytes.data() + pos, n);
        pos += n;
        if (n < anzahl) fehler = true;
    }
    bool IsOpen() const override { return true; }
    bool Fail() const override { return fehler; }
    bool Eof() const override { return fehler; }
    std::size_t GibRest() const override { return bytes.size() - pos; }

private:
    const std::vector<uint8_t>& bytes;
    std::size_t pos = 0;
    bool fehler = false;
};

bool IstVersion(const std::string& text) { return CQString(text).CompareNoCase(kVersion) == 0; }

CQString OptionenPfad(const CQString& endung) { return SaveOrdner + "/Tamerix.opt" + endung; }

}  // namespace

bool CQTamerixWelt::LadeSpielStand(const CQString& name) {
    GeladeneNamen.push_back(name);
    // Every call leaves the world in mode 0, so the start menu opens on the
    // next step.
    bLaden = true;
    bGeladen = false;
    lSpielModus = ModusStartMenuOeffnen;
    bLaden = false;
    return bGeladen;
}

bool CQTamerixWelt::SichereSpielStand(const CQString& name) {
    const CQString pfad =
        SpeicherPfad(name.GetLength() > 0 ? name : CQString("Tamerix"), sSpeicherEndung);
    GesicherteNamen.push_back(name);
    GesichertePfade.push_back(pfad);

    // An empty field or a failed level is not worth keeping over the last
    // good save.
    if (!pSpielFeld || !pSpielFelder) return false;
    const CQTamerixArea* area = dynamic_cast<const CQTamerixArea*>(pSpielFeld);
    const CQTamerixAreaObj* objekte = area ? area->HolAreaObj() : nullptr;
    if (!objekte || objekte->GibObjektZahl() < 1) return false;
    const CQLevelFertig* fertig = pSpielFeld->HolLevelFertig();
    if (fertig && fertig->IstBeendet() && !fertig->IstErfolg()) return false;

    SpeicherS os;
    os.WriteString(kVersion);
    Schreibe(os, bSpielGestartet);
    Schreibe(os, bMitAreaMobil);
    Schreibe(os, bLevelSchalter1);
    Schreibe(os, bLevelSchalter2);
    Schreibe(os, bLevelSchalter3);
    Schreibe(os, bHighScores);
    Schreibe(os, bInfoTexte);
    Schreibe(os, bPause);
    Schreibe(os, bMausAn);
    Schreibe(os, bMausMerk);
    Schreibe(os, lLevelGruppe);
    Schreibe(os, lLevelNummer);
    for (int32_t stufe : lStufe) Schreibe(os, stufe);
    Schreibe(os, lLevelWert2);
    Schreibe(os, lLevelWert1);
    Schreibe(os, lSpielFrames);
    Schreibe(os, lSpielZeit);
    Schreibe(os, lSpielZeit2);
    Schreibe(os, lCursorMerk);
    Schreibe(os, lEinzelSchritte);
    Schreibe(os, lFilmSchritt);
    Schreibe(os, lFilmRest);
    os.WriteString(sSpielName.GibText());
    os.WriteString(sStartName.GibText());
    os.WriteString(sLevelName.GibText());
    os.WriteString(sLevelWeiter.GibText());
    os.WriteString(sGruppenTitel.GibText());
    SpeichereObjekt(os, pSpieler);
    os.WriteString(sWiederholung.GibText());
    ptInfo.Speichern(os);
    SpeichereObjekt(os, pKommandos);
    SpeichereObjekt(os, pInfo);
    Schreibe(os, static_cast<int32_t>(pSpielFelder->size()));
    for (const CQTamerixSpielFeld* feld : *pSpielFelder) SpeichereObjekt(os, feld);
    SpeichereObjekt(os, pKrach);
    SpeichereObjekt(os, pMusik);
    return PfErsetzeDatei(pfad.CStr(), os.bytes.data(), os.bytes.size());
}

bool CQTamerixWelt::SichereSpielUndOptionen() {
    SichereOptionen();
    return SichereSpielStand(sSpielerName + "#" + sStartName);
}

bool CQTamerixWelt::LadeOptionen() {
    sAnrede = HolText("00007", "Du");
    SetzSpielerName(HolText("00006", "DerNeue"));
    std::vector<uint8_t> bytes;
    if (!PfLeseGanzeDatei(OptionenPfad(sSpeicherEndung).CStr(), kMaxOptionenBytes, bytes)) return true;
    SpeicherL is(bytes);
    std::string version, name, anrede;
    int32_t gruppe = 0, nummer = 0;
    is.ReadString(version);
    if (is.Fail() || !IstVersion(version)) return true;
    is.ReadString(name);
    is.ReadString(anrede);
    Lese(is, gruppe);
    Lese(is, nummer);
    // A cut file keeps the defaults whole rather than half a record.
    if (is.Fail()) return true;
    sSpielerName = name;
    sAnrede = anrede;
    lMaxLevelGruppe = gruppe;
    lMaxLevelNummer = nummer;
    return true;
}

bool CQTamerixWelt::SichereOptionen() {
    SpeicherS os;
    os.WriteString(kVersion);
    os.WriteString((pSpieler ? pSpieler->GibName() : sSpielerName).GibText());
    os.WriteString((pSpieler ? pSpieler->GibAnrede() : sAnrede).GibText());
    Schreibe(os, lMaxLevelGruppe);
    Schreibe(os, lMaxLevelNummer);
    return PfErsetzeDatei(OptionenPfad(sSpeicherEndung).CStr(), os.bytes.data(), os.bytes.size());
}

bool CQTamerixWelt::SchnappSchuss(uint8_t /*erstes*/, int32_t /*frameNr*/,
                                  const CQString& /*ordner*/) {
    return false;
}

void LoescheFilmBilder() {}
