#pragma once

#include <QString>

/// The family a stored PDF font family ("helvetica", "times" or "courier", in any case) is drawn
/// in on screen; any other text draws as Helvetica.
QString onScreenFontFamily(const QString &stored);
