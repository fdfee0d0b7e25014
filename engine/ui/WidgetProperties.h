// Gives a widget what its entry in a layout says of it, apart from its children.
#pragma once

#include "engine/base/Value.h"
#include "engine/ui/Widget.h"

namespace engine {

// The files that it names lie in `folder`.
void applyProperties(Widget& widget, const Value& description, std::string_view folder);

}  // namespace engine
