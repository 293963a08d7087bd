#pragma once
// Base of the world commands: they run on the world.

#include <cstdint>

#include "area/CQKmmnd.h"

class CQwKmmnd : public CQKmmnd {
public:
    CQwKmmnd();
    explicit CQwKmmnd(uint32_t faellig);
    ~CQwKmmnd() override;
};
