#pragma once

#include "core/utils/json/opaque_json.h"
#include "l10n/app_localizations.h"

#include <QWidget>

#include <optional>

/// What the website told about a chat's visitor: the page, the referrer, the address, the
/// language and the browser, each as text that can be marked and copied; a line saying there is
/// nothing when the visitor brought no data.
class VisitorInfoSheet : public QWidget {
    Q_OBJECT
public:
    VisitorInfoSheet(const std::optional<OpaqueJson> &metadata, const AppLocalizations &l10n,
        QWidget *parent = nullptr);

    /// Opens the sheet over `context`'s window.
    static void show(QWidget *context, const std::optional<OpaqueJson> &metadata);
};
