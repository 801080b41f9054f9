/*
 * Holds the throw for an unwired Ref, outside the template.
 */
#include "engine/fault.h"

namespace kolvash {

void unwiredReference() { throw Fault("a reference is not wired"); }

}  // namespace kolvash
