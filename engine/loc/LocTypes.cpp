/*
 * Ties the Localize component to the type name content uses.
 */
#include "engine/loc/LocTypes.h"

#include "engine/data/Reflection.h"
#include "engine/loc/Localize.h"

namespace engine::loc {

void RegisterLocTypes() { Reflect<Localize>("engine.loc.Localize"); }

}  // namespace engine::loc
