#pragma once

#include "plugins/plugin.h"

#include <QString>
#include <QUrl>

#include <functional>

namespace plugins {

/// Opens a file this application wrote with the desktop's default program for its kind.
///
/// Only a file inside the folder the caller names opens, so that a name from outside can never
/// point the default program at another file of the machine.
class LocalFileOpener final : public Plugin {
    Q_OBJECT

public:
    using Opener = std::function<bool(const QUrl &)>;

    /// `opener` replaces the system's (tests); empty: the desktop's default program.
    explicit LocalFileOpener(Opener opener = {}, QObject *parent = nullptr);

    /// False when `path` is not an existing file inside `folder` or the system could not open it.
    bool open(const QString &path, const QString &folder);

private:
    Opener _opener;
};

} // namespace plugins
