#pragma once

/// The value as it reads back after being written with `places` decimals: the rounding that
/// money and quantities in documents and requests agree on (half away from zero, as printed).
double roundAsWritten(double value, int places);
