/*
 * Defines good::inner::f by its qualified name inside good, counting calls in an int private to
 * this file.
 */
#include "good/Right.h"

namespace good {
namespace {
int counted = 0;
}
void inner::f()
{
    ++counted;
}
} // namespace good
