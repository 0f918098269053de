#pragma once

#include <QString>

/// A text cell of a CSV file that a spreadsheet would read as a formula (one starting with =,
/// +, -, @, a tab or a carriage return) with a leading apostrophe, so that it is shown as text.
QString csvSafeText(const QString &text);
