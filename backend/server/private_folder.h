#pragma once

#include <QString>

namespace backend {

/// Makes the data folder the account's own: files created from here on are readable by the
/// account only (umask 077), and the folder with everything already in it is set to 0700 for
/// folders and 0600 for files (a database or upload left by an older run included). False when
/// a mode could not be set.
bool makeFolderPrivate(const QString &folder);

} // namespace backend
