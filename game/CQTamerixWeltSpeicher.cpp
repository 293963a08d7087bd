// The save file and the options file; pictures are taken in
// CQTamerixWeltBilder.cpp. Saving and loading note the names they are handed
// on the world.

#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQwKmmnds.h"
#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/CQEdition.h"
#include "base/CQFeldStrom.h"
#include "base/Konstanten.h"
#include "game/CQSpeicherNamen.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixWelt.h"
#include "game/CQWeltFehler.h"
#include "game/CQZeit.h"
#include "levels/CQLevelFertig.h"
#include "levels/CQLevelSpiel.h"
#include "sound/CQKrachVrw.h"
#include "ui/CQInfo.h"
#include "area/CQUbsFenster.h"
#include "draw/CQSfmlWindow.h"
#include "platform/Dateien.h"
#include "platform/Log.h"
#include "platform/SichereDatei.h"
#include "platform/Ton.h"
#include "platform/Zeichensatz.h"

namespace {

const char* const kVersion = "3.0.1-17";
// Longest version text a save of any build carries; a longer one is damage.
constexpr int32_t kMaxVersionsZeichen = 32;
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

// A save holds every play field; far more than any level makes.
constexpr std::size_t kMaxSpielStandBytes = std::size_t{256} << 20;

// Reads one object block into an object of its own that is then dropped;
// false when the block holds none. T is the kind the loader wants there: a
// class of another kind is refused here as the loader would refuse it.
template <class T>
bool LeseUndVerwirf(CQBinIStream& is) {
    std::string name;
    if (!LeseObjektKopf(is, name)) return false;
    CQObjekt* o = ErzeugeGeladenes<T>(is, name);
    if (!o) return false;
    LadeObjektRecord(is, *o);
    delete o;
    return true;
}

// The head of a save after the version: the world's switches, numbers and
// texts from the started switch to the group title, in their stored order.
template <class S, class F>
void KopfFelder(S& z, F&& f) {
    f(z.bSpielGestartet);
    f(z.bMitAreaMobil);
    f(z.bLevelSchalter1);
    f(z.bLevelSchalter2);
    f(z.bLevelSchalter3);
    f(z.bHighScores);
    f(z.bInfoTexte);
    f(z.bPause);
    f(z.bMausAn);
    f(z.bMausMerk);
    f(z.lLevelGruppe);
    f(z.lLevelNummer);
    f(z.lStufe);
    f(z.lLevelWert2);
    f(z.lLevelWert1);
    f(z.lSpielFrames);
    f(z.lSpielZeit);
    f(z.lSpielZeit2);
    f(z.lCursorMerk);
    f(z.lEinzelSchritte);
    f(z.lFilmSchritt);
    f(z.lFilmRest);
    f(z.sSpielName);
    f(z.sStartName);
    f(z.sLevelName);
    f(z.sLevelWeiter);
    f(z.sGruppenTitel);
}

// The save after its version, in stored order: the head, the profile, the
// repeat setting, the message log's place, the commands, the message log,
// the play fields, the two sound managers and, only where the level name
// does not say it, the start name of the level played (a text). Walked to save
// (StandSchreiber), to read a file whole before anything is replaced
// (StandPruefer) and to load into the world (StandLeser).
template <class W, class F>
void SpielStandFelder(W& w, F&& f) {
    KopfFelder(w, f);
    f.Objekt(w.pSpieler);
    f(w.sWiederholung);
    f(w.ptInfo);
    f.Objekt(w.pKommandos);
    f.Objekt(w.pInfo);
    f.SpielFelder(w.pSpielFelder);
    f.Objekt(w.pKrach);
    f.Objekt(w.pMusik);
    f.LevelQuelle(w.sLevelQuelle, w.sLevelName, w.sStartName);
}

struct StandSchreiber : FeldSchreiber {
    // Count, then one owned field each.
    void SpielFelder(const CQSpielFeldListe* felder) const { Liste(*felder); }
    // Only where the restart without it would start something else (the
    // level name, or the start name while that is empty): saves of built-in
    // levels and of level files named as their file stay as builds without
    // the field write them.
    void LevelQuelle(const CQString& quelle, const CQString& levelName, const CQString& startName) const {
        const CQString& ohne = levelName.GetLength() > 0 ? levelName : startName;
        if (quelle.GetLength() > 0 && quelle != ohne) (*this)(quelle);
    }
};

// Reads every field into a value of its own and every object into one of
// its own, dropped again; the world is not touched.
struct StandPruefer {
    static constexpr bool kLiest = true;
    CQBinIStream& is;
    int32_t& spielFelder;  // the play fields the list holds

    template <class T>
    void operator()(const T&) const {
        std::remove_const_t<T> wert{};
        FeldLeser{is}(wert);
    }
    template <class T>
    void Objekt(T* const&) const {
        LeseUndVerwirf<T>(is);
    }
    void SpielFelder(const CQSpielFeldListe*) const {
        int32_t anzahl = 0;
        Lese(is, anzahl);
        for (int32_t i = 0; i < anzahl && !is.Fail(); ++i)
            if (LeseUndVerwirf<CQTamerixSpielFeld>(is)) ++spielFelder;
    }
    // Optional: a save without it is whole.
    void LevelQuelle(const CQString&, const CQString&, const CQString&) const {}
};

// Loads into the world and links what it loads to it.
struct StandLeser : FeldLeser {
    CQTamerixWelt& welt;

    using FeldLeser::Objekt;
    // A save without a profile leaves the world's own one untouched.
    void Objekt(CQSpieler*& spieler) const {
        std::string klasse;
        if (!LeseObjektKopf(is, klasse)) return;
        if (!spieler) spieler = ErzeugeGeladenes<CQSpieler>(is, klasse);
        LadeObjektRecord(is, *spieler);
        // The name and salutation come from the options file, not the save.
        // Links the stored level object as well, which the factory builds
        // without a world.
        spieler->SetzWelt(&welt);
        spieler->SetzName(welt.sSpielerName);
        spieler->SetzAnrede(welt.sAnrede);
        spieler->HoleOnlineDaten();
    }
    void Objekt(CQwKmmnds*& kommandos) const {
        FeldLeser::Objekt(kommandos);
        if (kommandos) kommandos->SetzBesitzer(&welt);
    }
    void Objekt(CQInfo*& info) const {
        FeldLeser::Objekt(info);
        if (info) info->SetzWelt(&welt);
    }
    void SpielFelder(CQSpielFeldListe*& felder) const {
        felder = new CQSpielFeldListe;
        int32_t anzahl = 0;
        Lese(is, anzahl);
        for (int32_t i = 0; i < anzahl && !is.Fail(); ++i) {
            std::string klasse;
            if (!LeseObjektKopf(is, klasse)) continue;
            CQTamerixSpielFeld* feld = ErzeugeGeladenes<CQTamerixSpielFeld>(is, klasse);
            if (!feld) break;
            LadeObjektRecord(is, *feld);
            feld->SetzWelt(&welt);
            // Joining keeps the first field current; the last one read is.
            welt.SetzSpielFeld(feld);
            if (auto* area = dynamic_cast<CQTamerixArea*>(feld)) {
                if (area->HolUbsFenster()) area->HolUbsFenster()->SetzLinksUnten();
            }
            const CQString hinten = feld->GibHintergrund();
            const CQString vorn = feld->GibVordergrund();
            feld->SetzHintergrund(hinten);
            feld->SetzVordergrund(vorn);
            if (welt.pFenster) {
                welt.pFenster->HintergrundZeigen = feld->IstZeigeHintergrund();
                welt.pFenster->VordergrundZeigen = feld->IstZeigeVordergrund();
            }
        }
    }
    // Absent (a save of an older build, or one whose level name says it) or
    // cut: empty, so the restart takes the level name.
    void LevelQuelle(CQString& quelle, const CQString&, const CQString&) const {
        quelle.Empty();
        if (is.GibRest() == 0) return;
        CQString gelesen;
        (*this)(gelesen);
        if (!is.Fail()) quelle = gelesen;
    }
};

// The options file: version, player name, form of address, the highest
// group and level reached.
struct OptionenFelder {
    CQString sVersion = kVersion;
    CQString sName;
    CQString sAnrede;
    int32_t lGruppe = 0;
    int32_t lNummer = 0;

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.sVersion);
        f(s.sName);
        f(s.sAnrede);
        f(s.lGruppe);
        f(s.lNummer);
    }
};

enum class StandPruefung { Ganz, Unvollstaendig, FremdeKlasse, NichtEndlich };

// Runs through the whole record after the version without touching the
// world (it only gives the list its types), so a cut or damaged file is
// found before anything is replaced. A class name the factory cannot
// rebuild refuses the file here (named in klasse) instead of ending the
// program; so does a stored real that is NaN or an infinity, which no
// field holds by design.
StandPruefung PruefeSpielStand(const CQTamerixWelt& welt, const std::vector<uint8_t>& bytes,
                               std::string& klasse) {
    CQLadePruefung pruefung;
    SpeicherL is(bytes);
    std::string version;
    is.ReadString(version);
    int32_t spielFelder = 0;
    SpielStandFelder(welt, StandPruefer{is, spielFelder});
    if (pruefung.IstFremdeKlasse()) {
        klasse = pruefung.GibFremdeKlasse();
        return StandPruefung::FremdeKlasse;
    }
    // A save ends after its fields, or after the one text of the level's
    // start name: bytes beyond, or a record without a play field to go on
    // in, come of a damaged count or object mark that shifted the rest. The
    // start name is optional: one cut short loads without it.
    const bool felderGanz = !is.Fail();
    if (felderGanz && is.GibRest() > 0) {
        std::string levelQuelle;
        is.ReadString(levelQuelle);
        if (is.GibRest() > 0) return StandPruefung::Unvollstaendig;
    }
    if (!felderGanz || spielFelder < 1) return StandPruefung::Unvollstaendig;
    return is.GibNichtEndliche() > 0 ? StandPruefung::NichtEndlich : StandPruefung::Ganz;
}

// A stored class name for a message: printable ASCII, at most 40 bytes.
std::string LesbarerName(const std::string& name) {
    std::string lesbar;
    for (char c : name) {
        if (lesbar.size() == 40) {
            lesbar += "...";
            break;
        }
        lesbar += c >= 0x20 && c < 0x7F ? c : '?';
    }
    return lesbar;
}

// Windows-1252 text as UTF-8, for the terminal.
std::string AlsUtf8(const std::string& text) {
    std::string utf8;
    for (char c : text) {
        const uint32_t u = Cp1252ZuUnicode(static_cast<unsigned char>(c));
        if (u < 0x80) {
            utf8 += static_cast<char>(u);
        } else if (u < 0x800) {
            utf8 += static_cast<char>(0xC0 | (u >> 6));
            utf8 += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            utf8 += static_cast<char>(0xE0 | (u >> 12));
            utf8 += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return utf8;
}

bool IstVersion(const std::string& text) { return CQString(text).CompareNoCase(kVersion) == 0; }

// The version text at the head of a save, when it can be read: a stored
// length of 1 to kMaxVersionsZeichen and that many printable ASCII bytes.
// A length of 0 or below or a huge one, a text cut off or other bytes are
// damage, not a save of another version.
bool LiesVersion(CQBinIStream& is, std::string& version) {
    int32_t laenge = 0;
    Lese(is, laenge);
    if (is.Fail() || laenge < 1 || laenge > kMaxVersionsZeichen) return false;
    version.assign(static_cast<std::size_t>(laenge), '\0');
    is.Read(version.data(), version.size());
    if (is.Fail()) return false;
    for (const char c : version)
        if (c < 0x20 || c > 0x7E) return false;
    return true;
}

CQString OptionenPfad(const CQString& endung) { return SaveOrdner + "/Tamerix.opt" + endung; }

}  // namespace

CQString CQTamerixWelt::SpielStandPfad(const CQString& name) const {
    const CQString n = name.GetLength() > 0 ? name : CQString("Tamerix");
    if (sGewaehlteDatei.GetLength() > 0 && n == sGewaehlteDatei)
        return SaveOrdner + "/" + n + "." + SichererNamensTeil(sSpeicherEndung);
    return SpeicherPfad(n, sSpeicherEndung);
}

void CQTamerixWelt::MerkeGewaehlteDatei(const CQString& name) {
    // Only a single file name of the save folder, never a way out of it.
    const std::string& t = name.GibText();
    const bool einName = t.find('/') == std::string::npos && t.find('\\') == std::string::npos &&
                         t != "." && t != "..";
    sGewaehlteDatei = einName ? name : CQString();
}

bool CQTamerixWelt::IstSpielStandLadbar(const std::vector<uint8_t>& bytes) const {
    SpeicherL is(bytes);
    std::string version, fremdeKlasse;
    return LiesVersion(is, version) && IstVersion(version) &&
           PruefeSpielStand(*this, bytes, fremdeKlasse) == StandPruefung::Ganz;
}

bool CQTamerixWelt::LadeSpielStand(const CQString& name) {
    GeladeneNamen.push_back(name);
    // Every call leaves the world in mode 0, so the start menu opens on the
    // next step.
    bLaden = true;
    bGeladen = false;
    lSpielModus = ModusStartMenuOeffnen;
    // bLaden is cleared on every return: the level start reads it as a
    // pending load request.
    if (StartLevelName.GetLength() > 0) {
        bLaden = false;
        return false;
    }
    const CQString pfad = SpielStandPfad(name);
    std::vector<uint8_t> bytes;
    if (!PfLeseGanzeDatei(pfad.CStr(), kMaxSpielStandBytes, bytes)) {
        bLaden = false;
        return false;
    }
    SpeicherL is(bytes);
    std::string version;
    if (!LiesVersion(is, version)) {
        LegeSpielStandBeiseite(pfad, StandSchaden::Unvollstaendig, std::string());
        bLaden = false;
        return false;
    }
    if (!IstVersion(version)) {
        // A save of another build stays where it is.
        TonSignal(3);
        bLaden = false;
        return false;
    }
    std::string fremdeKlasse;
    const StandPruefung pruefung = PruefeSpielStand(*this, bytes, fremdeKlasse);
    if (pruefung != StandPruefung::Ganz) {
        StandSchaden schaden = StandSchaden::Unvollstaendig;
        if (pruefung == StandPruefung::FremdeKlasse) schaden = StandSchaden::FremdeKlasse;
        if (pruefung == StandPruefung::NichtEndlich) schaden = StandSchaden::NichtEndlich;
        LegeSpielStandBeiseite(pfad, schaden, fremdeKlasse);
        bLaden = false;
        return false;
    }

    LoescheSpielFelder();
    CQZeit::VergissWartende();
    SpielStandFelder(*this, StandLeser{{is}, *this});
    bGeladen = true;

    // A finished game that names no next level is not taken up again.
    if (lLevelNummer == 0 && sLevelWeiter == "KEINER") bGeladen = false;
    // Only a game that is taken opens the logs its timers name.
    if (bGeladen)
        CQZeit::OeffneGeladeneLogs();
    else
        CQZeit::VergissWartende();
    bLaden = false;
    return bGeladen;
}

void CQTamerixWelt::LegeSpielStandBeiseite(const CQString& pfad, StandSchaden schaden,
                                           const std::string& klasse) {
    const CQString beiseite = pfad + ".defekt";
    const bool verschoben = PfBenenneUm(pfad.CStr(), beiseite.CStr());
    CQString grund, zeile1, zeile2;
    switch (schaden) {
    case StandSchaden::FremdeKlasse:
        grund.Format("names the unknown class '%s'", LesbarerName(klasse).c_str());
        zeile1.Format("Spielstand '%s' ist besch\xE4" "digt: unbekannte Klasse '%s'.", pfad.CStr(),
                      LesbarerName(klasse).c_str());
        break;
    case StandSchaden::NichtEndlich:
        grund = "is damaged: it holds a number that is not finite";
        zeile1.Format("Spielstand '%s' ist besch\xE4" "digt: ung\xFC" "ltige Zahl.", pfad.CStr());
        break;
    case StandSchaden::Unvollstaendig:
        grund = "is incomplete or damaged";
        zeile1.Format("Spielstand '%s' ist besch\xE4" "digt: unvollst\xE4" "ndig.", pfad.CStr());
        break;
    }
    if (verschoben)
        zeile2.Format("Beiseite gelegt als '%s'.", beiseite.CStr());
    else
        zeile2.Format("Kann nicht als '%s' beiseite gelegt werden.", beiseite.CStr());
    CQString terminal;
    terminal.Format("Tamerix3: save %s %s; %s %s", AlsUtf8(pfad.GibText()).c_str(), grund.CStr(),
                    verschoben ? "set aside as" : "could not be set aside as",
                    AlsUtf8(beiseite.GibText()).c_str());
    std::fprintf(stderr, "%s\n", terminal.CStr());
    LgZeile(terminal.CStr());
    aBeiseiteMeldungen.push_back(zeile1);
    aBeiseiteMeldungen.push_back(zeile2);
}

bool CQTamerixWelt::SichereSpielStand(const CQString& name) {
    // With saving switched off nothing in the world changes either.
    if (!GibEdition().MitSpeichern()) return false;
    const CQString pfad = SpielStandPfad(name);
    GesicherteNamen.push_back(name);
    GesichertePfade.push_back(pfad);

    // An empty field or a failed level is not worth keeping over the last
    // good save.
    if (!pSpielFeld || !pSpielFelder) return false;
    const CQTamerixArea* area = dynamic_cast<const CQTamerixArea*>(pSpielFeld);
    const CQTamerixAreaObj* objekte = area ? area->HolAreaObj() : nullptr;
    // The counts come from the last movement phase: a field loaded since
    // has had none, and its lists tell whether it holds anything.
    if (!objekte || (objekte->GibObjektZahl() < 1 && objekte->GibMblListe().empty() &&
                     objekte->GibGrvListe().empty() && objekte->GibKugListe().empty() &&
                     objekte->GibBojListe().empty()))
        return false;
    const CQLevelFertig* fertig = pSpielFeld->HolLevelFertig();
    if (fertig && fertig->IstBeendet() && !fertig->IstErfolg()) return false;

    SpeicherS os;
    os.WriteString(kVersion);
    SpielStandFelder(*this, StandSchreiber{{os}});
    std::string grund;
    if (PfErsetzeDatei(pfad.CStr(), os.bytes.data(), os.bytes.size(), &grund)) return true;
    MeldeSpeicherFehler(*this, "Spielstand '" + (name.GetLength() > 0 ? name : CQString("Tamerix")) + "'",
                        grund);
    return false;
}

bool CQTamerixWelt::SichereSpielUndOptionen() {
    SichereOptionen();
    return SichereSpielStand(sSpielerName + "#" + sStartName);
}

bool CQTamerixWelt::LadeOptionen() {
    if (!GibEdition().SetzeStandardSpieler(*this)) {
        sAnrede = HolText("00007", "Du");
        SetzSpielerName(HolText("00006", "DerNeue"));
    }
    std::vector<uint8_t> bytes;
    if (!PfLeseGanzeDatei(OptionenPfad(sSpeicherEndung).CStr(), kMaxOptionenBytes, bytes)) return true;
    SpeicherL is(bytes);
    OptionenFelder o;
    OptionenFelder::Felder(o, FeldLeser{is});
    // A cut file keeps the defaults whole rather than half a record.
    if (is.Fail() || !IstVersion(o.sVersion.GibText())) return true;
    sSpielerName = o.sName;
    sAnrede = o.sAnrede;
    lMaxLevelGruppe = o.lGruppe;
    lMaxLevelNummer = o.lNummer;
    return true;
}

bool CQTamerixWelt::SichereOptionen() {
    if (!GibEdition().MitSpeichern()) return false;
    OptionenFelder o;
    o.sName = pSpieler ? pSpieler->GibName() : sSpielerName;
    o.sAnrede = pSpieler ? pSpieler->GibAnrede() : sAnrede;
    o.lGruppe = lMaxLevelGruppe;
    o.lNummer = lMaxLevelNummer;
    SpeicherS os;
    OptionenFelder::Felder(o, FeldSchreiber{os});
    std::string grund;
    if (PfErsetzeDatei(OptionenPfad(sSpeicherEndung).CStr(), os.bytes.data(), os.bytes.size(), &grund))
        return true;
    MeldeSpeicherFehler(*this, "Optionen", grund);
    return false;
}
