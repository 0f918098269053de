#pragma once

#include <QStringList>

class QWidget;

namespace testsupport {

/// What of a sheet the user cannot see whole: the sheet itself when it stands past `window`, and
/// each widget shown on its `surface` that reaches past the surface's bottom or past the window's,
/// as its class and name. Widgets inside a scrolled area are left to the area, which must fit.
[[nodiscard]] QStringList sheetCutOff(
    const QWidget &sheet, const QWidget &surface, const QWidget &window);

} // namespace testsupport
