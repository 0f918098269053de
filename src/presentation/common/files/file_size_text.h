#pragma once

#include <QString>

class AppLocalizations;

/// A file's size as people read it: "512 B" below a kilobyte, else kilobytes, megabytes or
/// gigabytes with one decimal written with the language's own decimal mark ("1.5 KB" in
/// English, "1,5 KB" in Portuguese and Spanish).
[[nodiscard]] QString fileSizeText(qint64 bytes, const AppLocalizations &l10n);
