/*
 * Declares x in reg; the folder's own name, register, is a C++ keyword and cannot name a
 * namespace.
 */
#include "good/Right.h"

namespace reg {
int x;
}
