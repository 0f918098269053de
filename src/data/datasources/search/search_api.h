#pragma once

#include "core/network/api_row.h"

/// The backend operation of the global search.
namespace searchapi {

extern const ApiRow globalSearch;

} // namespace searchapi
