#pragma once
// Root of every persistent class.

#include <string>

class CQBinOStream;
class CQBinIStream;

class CQObjekt {
public:
    CQObjekt() = default;
    virtual ~CQObjekt() = default;

    // Base record first, then the own fields in a fixed order.
    virtual void Speichern(CQBinOStream& os) const;
    virtual void Laden(CQBinIStream& is);

    // The name under which the class factory creates the most derived class.
    const std::string& GibKlassenName() const { return KlassenName; }

protected:
    // Each constructor sets it after its base has set its own.
    std::string KlassenName;
};
