/*
 * Files sounds under their names and drives them through those entries. NeuerEintrag is the way in
 * for both the name list and a save: it hands buffer and sound to the holder and leaves the entry
 * with plain pointers to them. Starts go through Spiele, so that a sound still waiting for its
 * file is decoded first. The playlist shares the entry pointers, so an entry must leave it before
 * being deleted. MusikAktiv links the music calls: SpielMusik sets it, and MusikWeiter, which has
 * to be called repeatedly, reads a marked but silent piece as ended or due to start.
 */
#include "sound/CQKrachVrw.h"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <algorithm>
#include <cmath>

#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"
#include "base/Konstanten.h"

namespace {

// What a sound reports when there is no audio device is no default: take
// the library's own (100 %, factor 1).
constexpr double kLautstaerkeOhneGeraet = 100.0;
constexpr double kTonhoeheOhneGeraet = 1.0;

// Zero, a negative value, infinity and NaN give the substitute, so a sound reporting volume 0 gets
// 100 as its default.
double Gemeldet(double wert, double ersatz) { return std::isfinite(wert) && wert > 0.0 ? wert : ersatz; }

// The volume rule: negative means the default, above 100 means 100. A
// default that is itself no volume (a damaged save) gives 100.
double Lautstaerke(double wert, double standard) {
    // NaN fails this comparison too and takes the default. With a default of 80, -1 gives 80 and
    // 130 gives 100.
    double w = wert >= 0.0 ? wert : standard;
    // Written as a negation so that a NaN default is caught as well; w < 0.0 would let it through.
    if (!(w >= 0.0)) w = kLautstaerkeOhneGeraet;
    return std::min(w, 100.0);
}

// OpenAL takes only a positive pitch; anything else would be an error report.
bool IstTonhoehe(double wert) { return std::isfinite(wert) && wert > 0.0; }

// Null counts as not playing, so callers may pass an entry's sound unchecked.
bool Spielt(const sf::Sound* klang) { return klang && klang->getStatus() == sf::Sound::Playing; }

// A stored name must stay a file of the sound folder.
bool IstDateiName(const CQString& name, const CQString& endung) {
    // The name becomes part of a path, so separators and ".." anywhere in it are refused, even in
    // a harmless name such as "a..b".
    const std::string& n = name.GibText();
    if (n.empty() || n.find_first_of("/\\") != std::string::npos || n.find("..") != std::string::npos)
        return false;
    return endung.GibText() == ".ogg";
}

// Name and extension of a record, each length and bytes; three flags; four
// doubles.
constexpr std::size_t kKleinsterRecord = 4 + 4 + 3 + 4 * 8;

}  // namespace

CQKrachVrw::CQKrachVrw() : Ordner("./") {
    KlassenName = "CQKrachVrw";
    // Copies the switch at construction; a later change of KrachAn does not reach this manager by
    // itself.
    Eingeschaltet = KrachAn ? 1 : 0;
}

CQKrachVrw::~CQKrachVrw() {
    Spielliste.reset();
    Namen.clear();
    LoescheEintraege();
    Leeren();
}

void CQKrachVrw::LoescheEintraege() {
    if (Spielliste) Spielliste->RemoveAll();
    for (const auto& paar : Eintraege) delete static_cast<KrachEintrag*>(paar.second);
    Eintraege.RemoveAll();
}

KrachEintrag* CQKrachVrw::NeuerEintrag(const CQString& name, const CQString& endung) {
    const CQString pfad = KrachDatei(Ordner, name, endung);
    auto* puffer = new sf::SoundBuffer;
    sf::Sound* klang = nullptr;
    if (DekodiertBeimSpielen) {
        // The unreadable file is sorted out now, because a waiting sound reports no failure when
        // it is readied later.
        if (IstLesbar(pfad)) {
            klang = new sf::Sound;
            AddSpaeter(klang, puffer, pfad);
        }
    } else if (LadeStill(*puffer, pfad)) {
        klang = new sf::Sound(*puffer);
        AddPuffer(puffer);
        AddKlang(klang);
    }
    // Without a sound the buffer was not handed to the holder, so it is still deleted here.
    if (!klang) {
        delete puffer;
        return nullptr;
    }
    auto* eintrag = new KrachEintrag;
    eintrag->Name = name;
    eintrag->Endung = endung;
    eintrag->Puffer = puffer;
    eintrag->Klang = klang;
    if (auto* alt = static_cast<KrachEintrag*>(Eintraege.Lookup(name))) {
        // The playlist must not keep the replaced entry.
        if (Spielliste) Spielliste->RemoveKey(name);
        // Frees the entry alone. Its buffer and sound stay with the holder until Leeren. The map
        // slot dangles until SetAt overwrites it.
        delete alt;
    }
    Eintraege.SetAt(name, eintrag);
    return eintrag;
}

CQString CQKrachVrw::KrachDatei(const CQString& ordner, const CQString& name, const CQString& endung) {
    return KlangOrdner + ordner + CQString("/") + name + endung;
}

bool CQKrachVrw::LadeKrachListe(const CQString& ordner, int32_t& startNummer) {
    Ordner = ordner;
    AllesGeladen = 1;
    const CQString endung(".ogg");
    int32_t nummer = 0;
    for (const CQString& name : Namen) {
        // Counts names that fail to load too, so startNummer is a position in Namen: with the
        // second of three missing, the third is still 3. A startNummer of 0 starts none.
        ++nummer;
        KrachEintrag* e = NeuerEintrag(name, endung);
        if (!e) {
            AllesGeladen = 0;
            continue;
        }
        e->StandardLautstarke = Gemeldet(e->Klang->getVolume(), kLautstaerkeOhneGeraet);
        e->Lautstarke = e->StandardLautstarke / 2.0;
        e->StandardTonhohe = e->Tonhohe = Gemeldet(e->Klang->getPitch(), kTonhoeheOhneGeraet);
        e->Klang->setVolume(static_cast<float>(e->Lautstarke));
        e->Klang->setPitch(static_cast<float>(e->Tonhohe));
        if (nummer == startNummer) Spiele(e->Klang);
    }
    return AllesGeladen != 0;
}

// The sound must not be null: play is called on it unchecked.
void CQKrachVrw::Spiele(sf::Sound* klang) {
    Bereite(klang);
    klang->play();
}

void CQKrachVrw::SpielKrach(const CQString& name, bool start) {
    if (Eintraege.IsEmpty()) return;
    KrachEintrag* e = HolEintrag(name);
    if (!e || !e->Klang) return;
    if (start) {
        if (Spielt(e->Klang)) e->MusikAktiv = 0;
        // From the beginning, also when paused.
        e->Klang->stop();
        Spiele(e->Klang);
        if (e->AktivBeimStart) e->MusikAktiv = 1;
        return;
    }
    // Compares with Stopped rather than Playing so that a paused sound is ended as well.
    if (e->Klang->getStatus() != sf::Sound::Stopped) {
        e->Klang->stop();
        e->MusikAktiv = 0;
    }
}

void CQKrachVrw::StoppAlle(bool nurMarkierte, bool aktiveLoeschen) {
    for (const auto& paar : Eintraege) {
        auto* e = static_cast<KrachEintrag*>(paar.second);
        if (nurMarkierte && !e->StoppMarke) continue;
        if (e->Klang) e->Klang->stop();
        // When the marks are kept, as SchaltAnAus does, the playlist step after switching on still
        // finds its pieces marked.
        if (aktiveLoeschen) e->MusikAktiv = 0;
    }
}

void CQKrachVrw::StoppeMusik() { StoppAlle(false, true); }

void CQKrachVrw::SpielMusik(const CQString& name) {
    if (name.GetLength() == 0) {
        StoppAlle(false, true);
        return;
    }
    KrachEintrag* e = HolEintrag(name);
    if (!e) return;
    e->MusikAktiv = 1;
    if (!Spielliste) Spielliste = std::make_unique<CQMapStringToPtr>();
    // Filed under the entry's own name, since the lookup may have gone through an older spelling:
    // "Diing1" is filed as "Diingg1", the key NeuerEintrag removes on replacement.
    if (!Spielliste->Lookup(e->Name)) Spielliste->SetAt(e->Name, e);
    if (e->Klang) {
        e->Klang->stop();
        Spiele(e->Klang);
    }
}

void CQKrachVrw::MusikWeiter() {
    if (!Spielliste || Spielliste->IsEmpty()) return;
    // Only the lowest name is watched: an inactive lower entry stalls the list.
    auto* erster = static_cast<KrachEintrag*>(Spielliste->begin()->second);
    // With Namen a, b, c and only a in the playlist, the end of a turns Namen into b, c, a, takes
    // a out and files b with its mark set; the loop below starts b in the same call.
    if (erster->MusikAktiv && !Spielt(erster->Klang)) {
        erster->MusikAktiv = 0;
        if (!Namen.empty()) {
            // A copy, because the rotation puts another name at the front.
            const CQString fertig = Namen.front();
            std::rotate(Namen.begin(), Namen.begin() + 1, Namen.end());
            Spielliste->RemoveKey(fertig);
            if (auto* naechster = static_cast<KrachEintrag*>(Eintraege.Lookup(Namen.front()))) {
                naechster->MusikAktiv = 1;
                Spielliste->SetAt(naechster->Name, naechster);
            }
        }
    }
    for (const auto& paar : *Spielliste) {
        auto* e = static_cast<KrachEintrag*>(paar.second);
        if (e->MusikAktiv && e->Klang && !Spielt(e->Klang)) Spiele(e->Klang);
    }
}

void CQKrachVrw::WendeLautstaerkeAn(KrachEintrag* e, double lautstaerke) {
    e->Lautstarke = Lautstaerke(lautstaerke, e->StandardLautstarke);
    if (e->Klang) e->Klang->setVolume(static_cast<float>(e->Lautstarke));
}

void CQKrachVrw::SetzLautstarke(const CQString& name, double lautstaerke) {
    if (KrachEintrag* e = HolEintrag(name)) WendeLautstaerkeAn(e, lautstaerke);
}

void CQKrachVrw::SetzLautstarkeAlle(double lautstaerke) {
    for (const auto& paar : Eintraege) WendeLautstaerkeAn(static_cast<KrachEintrag*>(paar.second), lautstaerke);
}

void CQKrachVrw::SetzeKlang(const CQString& name, double lautstaerke, double tonhoehe) {
    KrachEintrag* e = HolEintrag(name);
    if (!e) return;
    WendeLautstaerkeAn(e, lautstaerke);
    // Negative keeps the pitch; so does a value that is no number.
    if (tonhoehe < 0.0 || std::isnan(tonhoehe)) return;
    // Zero and infinity get this far: the entry records them, while the sound keeps its pitch.
    e->Tonhohe = tonhoehe;
    if (e->Klang && IstTonhoehe(tonhoehe)) e->Klang->setPitch(static_cast<float>(tonhoehe));
}

KrachEintrag* CQKrachVrw::HolEintrag(const CQString& name) const {
    if (auto* e = static_cast<KrachEintrag*>(Eintraege.Lookup(name))) return e;
    // Older callers name the chimes "Diing1" to "Diing3".
    const std::string& n = name.GibText();
    if (n.size() == 6 && n.compare(0, 5, "Diing") == 0 && n[5] >= '1' && n[5] <= '3')
        return static_cast<KrachEintrag*>(Eintraege.Lookup(CQString(("Diingg" + n.substr(5)).c_str())));
    return nullptr;
}

void CQKrachVrw::SchaltAnAus() {
    // A list that loaded incompletely takes the other branch even when on, so this call does not
    // switch it off.
    if (Eingeschaltet && AllesGeladen) {
        StoppAlle(false, false);
        Eingeschaltet = 0;
    } else {
        Eingeschaltet = 1;
        MusikWeiter();
    }
}

template <class S, class F>
void CQKrachVrw::Felder(S& s, F&& f) {
    // A reader starts from 0 and has the count filled in by f; a writer passes the map's count.
    int32_t anzahl = IstLeser<F> ? 0 : s.Eintraege.GetCount();
    f(anzahl);
    if constexpr (IstLeser<F>) {
        s.LadeEintraege(f.is, anzahl);
    } else {
        for (const auto& paar : s.Eintraege) KrachEintrag::Felder(*static_cast<const KrachEintrag*>(paar.second), f);
    }
}

// Without the object record: the entries alone.
void CQKrachVrw::Speichern(CQBinOStream& os) const { Felder(*this, FeldSchreiber{os}); }

void CQKrachVrw::Laden(CQBinIStream& is) { Felder(*this, FeldLeser{is}); }

// The folder is not part of the record: files are sought in the current Ordner, which must be set
// beforehand.
void CQKrachVrw::LadeEintraege(CQBinIStream& is, int32_t anzahl) {
    if (anzahl <= 0) return;
    // The playlist points into the entries about to go.
    if (Spielliste) Spielliste->RemoveAll();
    LoescheEintraege();
    // Without this the former sounds and buffers would pile up in the holder with each load.
    Leeren();
    // A damaged count ends with the bytes: every record takes at least
    // kKleinsterRecord of them.
    const std::size_t rest = is.GibRest();
    // The smallest record is 43 bytes, so a count of 1000 with 430 bytes left becomes 10. With a
    // rest of 0 the count stands and the loop relies on Fail.
    if (rest > 0) anzahl = static_cast<int32_t>(std::min<std::size_t>(anzahl, rest / kKleinsterRecord));
    for (int32_t i = 0; i < anzahl && !is.Fail(); ++i) {
        KrachEintrag r;
        // Reads the whole record before judging it, so that a skipped one leaves the stream at the
        // start of the next.
        KrachEintrag::Felder(r, FeldLeser{is});
        if (is.Fail() || !IstDateiName(r.Name, r.Endung)) continue;
        KrachEintrag* e = NeuerEintrag(r.Name, r.Endung);
        if (!e) continue;
        e->AktivBeimStart = r.AktivBeimStart;
        // The playlist was emptied and is not stored, so the mark alone does not make MusikWeiter
        // start the piece.
        e->MusikAktiv = r.MusikAktiv;
        e->StoppMarke = r.StoppMarke;
        e->StandardLautstarke = r.StandardLautstarke;
        e->StandardTonhohe = r.StandardTonhohe;
        e->Tonhohe = r.Tonhohe;
        // Must follow the assignment of StandardLautstarke, which replaces a negative stored
        // volume.
        WendeLautstaerkeAn(e, r.Lautstarke);
        // A negative pitch leaves the sound's own.
        if (IstTonhoehe(r.Tonhohe)) e->Klang->setPitch(static_cast<float>(r.Tonhohe));
    }
}
