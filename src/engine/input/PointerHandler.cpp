/*
 * Adds each handler to Input's list as it is constructed.
 */
#include "engine/input/PointerHandler.h"

#include "engine/input/Input.h"

namespace engine {

PointerHandler::PointerHandler() { Input::RegisterHandler(this); }

}  // namespace engine
