#pragma once

#include "features/layout/domain/layout_document.h"

namespace layout {

// The kitchen with left and right exchanged; every id stays.
LayoutDocument mirrorLayout(const LayoutDocument &doc);

} // namespace layout
