#pragma once

#include <QString>

namespace layout {

// A real with exactly four decimals, rounded half away from zero, a minus sign for every
// negative value (negative zero included): how the DXF, OBJ and MTL files write numbers.
QString fourDecimals(double value);

} // namespace layout
