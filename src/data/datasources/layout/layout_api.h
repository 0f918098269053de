#pragma once

#include "core/network/api_row.h"

/// The backend operations of a project's kitchen layout.
namespace layoutapi {

extern const ApiRow projectLayout;
extern const ApiRow projectLayoutCopy;
extern const ApiRow projectLayoutImportProKitchen;
extern const ApiRow projectLayoutAiRender;
extern const ApiRow projectLayoutPresentation;
extern const ApiRow projectLayoutShare;
extern const ApiRow projectLayoutShareSend;
extern const ApiRow projectLayoutMaterialPrices;
extern const ApiRow projectLayoutCountertopSheet;

} // namespace layoutapi
