#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class AppLocalizations;

/// What a share-link dialog runs from its foot; an action left empty disables its button.
struct ShareLinkActionHandlers {
    std::function<void()> onClose;
    std::function<void()> onGenerate;
    std::function<void()> onOpen;
    std::function<void()> onCopy;
    std::function<void()> onShare;
    /// The copy button's tooltip in place of "Copy Message".
    std::optional<QString> copyTooltip;
};

/// The foot of a share-link dialog: Close and Generate before a link exists, then Open, Copy,
/// Close and Share. Every button is disabled while an operation runs.
class ShareLinkActions : public QWidget {
    Q_OBJECT
public:
    ShareLinkActions(const AppLocalizations &l10n, bool hasLink, bool busy,
        const ShareLinkActionHandlers &handlers, QWidget *parent = nullptr);
};
