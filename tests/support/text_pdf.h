#pragma once

#include <QByteArray>
#include <QStringList>

namespace testsupport {

// A one-page PDF whose text layer holds `lines`, one under the other, as a printed calendar
// would.
QByteArray textPdf(const QStringList &lines);

} // namespace testsupport
