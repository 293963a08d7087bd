#include "tasks/CQAufgaben.h"

void CQAufgaben::ListenText(const CQPunkt& /*punkt*/, CQZeichnen* /*zeichnen*/, int32_t /*ebene*/,
                            int32_t /*layer*/) {}
