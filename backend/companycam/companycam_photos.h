#pragma once

#include <QByteArray>
#include <QString>

namespace backend {

/// The bytes of a pretend job-site photo: a small JPEG whose colours follow its name, so that
/// each photo differs from the others.
QByteArray pretendJobSitePhoto(const QString &name);

} // namespace backend
