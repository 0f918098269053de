#pragma once

#include "plugins/plugin.h"

#include <QUrl>

#include <functional>

namespace plugins {

/// Opens links in the system's default application (the browser for web pages).
///
/// Only web, calendar subscription (webcal), mail, telephone and message links open: a link from
/// outside must never start a local program or open a local file.
class UrlLauncher final : public Plugin {
    Q_OBJECT

public:
    using Opener = std::function<bool(const QUrl &)>;

    /// `opener` replaces the system's (tests); empty: the desktop's default application.
    explicit UrlLauncher(Opener opener = {}, QObject *parent = nullptr);

    [[nodiscard]] bool canLaunch(const QUrl &url) const;
    /// False when the link may not open or the system could not open it.
    bool launch(const QUrl &url);

private:
    Opener _opener;
};

} // namespace plugins
