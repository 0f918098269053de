#pragma once

/// Cards to a row for a body this wide: one per 500 pixels, one to four.
int teamGridColumns(int bodyWidth);
