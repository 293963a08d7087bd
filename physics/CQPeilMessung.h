#pragma once
// The play area's bearing measurements: at most six, keyed by the pair of
// object ids, recomputed and drawn each frame while the display is on.

#include <cstdint>
#include <vector>

#include "base/CQObjekt.h"

class CQPeilMess;
class CQTamerixAreaObj;

class CQPeilMessung : public CQObjekt {
public:
    CQPeilMessung();
    ~CQPeilMessung() override;
    CQPeilMessung(const CQPeilMessung&) = delete;
    CQPeilMessung& operator=(const CQPeilMessung&) = delete;

    // The count, each measurement as an owned reference, the limit, the two
    // switches.
    void Speichern(CQBinOStream& os) const override;
    // A stored class that is no measurement ends the program (exit 1002).
    void Laden(CQBinIStream& is) override;
    template <class S, class F>
    static void Felder(S& s, F&& f);

    // Adds the pair, or removes it when it is measured in either order; a
    // full list refuses both. A new pair runs one frame even when paused.
    void Umschalte(uint32_t id1, int32_t art1, uint32_t id2, int32_t art2);
    // Deletes every measurement of the pair in either order.
    bool Entferne(uint32_t id1, uint32_t id2);
    // Takes the first measurement with the body as source or target out of
    // the list and hands it over; null when there is none.
    CQPeilMess* NimmErste(uint32_t id);
    // Replaces the list by the pairs from the reference body (the centre,
    // the single mark of the class and type, else with darfMarkieren the
    // body marked now) to its nearest neighbours; true when one was added.
    bool PeileMarkiertes(int32_t klasse, int32_t typ, uint8_t darfMarkieren);
    // Appends to ziele the partners of the body (both with mark and trace)
    // that are not among the look-ahead entry's targets; how many.
    int32_t FlugbahnZiele(uint32_t id, std::vector<uint32_t>& ziele,
                          const std::vector<uint32_t>& eintragZiele) const;

    // Every measurement's computation, in list order.
    void Aktualisiere();
    // Every measurement drawn, each followed by the later ones of the same
    // first object.
    void Zeige();

    void SetzeAnzeige(uint8_t an) { bAnzeige = an ? 1 : 0; }
    bool IstAnzeige() const { return bAnzeige != 0; }
    void UmschalteAnzeige2() { bFenster = bFenster ? 0 : 1; }
    bool IstFenster() const { return bFenster != 0; }
    bool IstGemessen(uint32_t id1, uint32_t id2) const;
    const std::vector<CQPeilMess*>& GibMessungen() const { return aMessungen; }

    CQTamerixAreaObj* pAreaObj = nullptr;  // not owned, not stored

private:
    void Meldung(const char* text) const;

    std::vector<CQPeilMess*> aMessungen;  // owned
    int32_t lMaxAnzahl = 6;
    uint8_t bAnzeige = 0;
    uint8_t bFenster = 0;
};
