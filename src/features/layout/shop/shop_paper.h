#pragma once

#include "core/pdf/pdf_document.h"

namespace layout {

// The paper the shop's own documents are printed on: A4 in a metric shop, US Letter otherwise,
// upright or turned to landscape, with `margin` points on every side.
pdf::PageFormat shopPaper(double margin, bool landscape = false);

} // namespace layout
