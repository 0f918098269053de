#pragma once

#include <QByteArray>
#include <QStringList>

namespace backend {

/// A one-page A4 PDF listing the given lines of a job's header, written without any GUI
/// library. Characters outside Latin-1 become "?"; brackets and backslashes are escaped, so a
/// line cannot end the text early.
QByteArray jobHeaderPdf(const QStringList &lines);

} // namespace backend
