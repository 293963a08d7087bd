#pragma once
// Base of the area commands: they run on the object registry and act on the
// object with the target id. The base stores only code and due frame; a
// command that uses the target id writes it right after the due frame.

#include <cstdint>

#include "area/CQKmmnd.h"

class CQaKmmnd : public CQKmmnd {
public:
    CQaKmmnd();
    explicit CQaKmmnd(uint32_t faellig);
    ~CQaKmmnd() override;

    uint32_t GibZielId() const { return lZielId; }
    void SetzZielId(uint32_t id) { lZielId = id; }

protected:
    uint32_t lZielId = 0;
};
