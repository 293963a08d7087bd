/*
 * Sets the game up as a keyboard piano by answering the questions the program asks its edition.
 * Most answers are fixed values; the work lies in the key handling, which passes on to the free
 * function KlavierTaste, and in the frequency table that InitMusik rebuilds.
 */
#include "editions/klavier/CQEditionKlavier.h"

#include "editions/bahn/CQBahnEingabe.h"
#include "sound/CQKlavier.h"
#include "sound/CQMusik.h"
#include "sound/CQTonBank.h"

namespace {

class CQKlavierEingabe : public CQBahnEingabe {
public:
    // The leading :: is needed: inside the class the plain name finds this three-argument method,
    // and the call with four would not compile.
    void KlavierTaste(CQTxMusik* musik, CQTamerixWelt* welt, int32_t& taste) const override {
        ::KlavierTaste(musik, welt, taste, true);
    }
};

}  // namespace

CQString CQEditionKlavier::GibName() const {
    return CQString("klavier");
}

const CQEingabeFormen* CQEditionKlavier::GibEingabeFormen() const {
    // Static, so the returned pointer stays valid after the call and each call hands out the same
    // object.
    static const CQKlavierEingabe formen;
    return &formen;
}

bool CQEditionKlavier::InitMusik(CQMusik& musik) const {
    musik.StandardInit();
    // StandardInit runs first and its frequencies are dropped, so that index i in the table is
    // note i of the bank.
    musik.Frequenzen.clear();
    for (int32_t i = 0; i < TonBank::NotenJeBank; ++i) musik.Frequenzen.push_back(TonBank::Frequenz(i));
    return true;
}

CQEdition::HighScorePfade CQEditionKlavier::GibHighScorePfade() const {
    return {"Tamerix3/Tamerix3HighScoreGet.php", "Tamerix3/Tamerix3HighScoreSet.php",
            "Tamerix3/Tamerix3HighScore.php", "Tamerix3/Tamerix3HighScoreHolBestPunkte.php"};
}

bool CQEditionKlavier::MitSpielModusFrei() const { return false; }

bool CQEditionKlavier::MitAnzeigenAmStart() const { return false; }

bool CQEditionKlavier::MitPauseImStandardSpiel() const { return false; }

bool CQEditionKlavier::MitSpeichern() const { return false; }

bool CQEditionKlavier::MitOnlineProfil() const { return false; }

bool CQEditionKlavier::MitHighScoreHost() const { return false; }
