#pragma once

#include <QWidget>

class AppLocalizations;
class PortalSubdomainCheck;
class QLabel;

namespace ui {
class Chip;
class CircularProgress;
class TextField;
} // namespace ui

/// The optional client-portal subdomain of the setup wizard: the input with the portal's
/// domain after it, the availability of what it holds and up to three alternatives.
class PortalSubdomainField : public QWidget {
    Q_OBJECT
public:
    PortalSubdomainField(
        const AppLocalizations &l10n, PortalSubdomainCheck &check, QWidget *parent = nullptr);

    [[nodiscard]] ui::TextField *input() const { return _input; }
    [[nodiscard]] QString statusText() const;
    [[nodiscard]] QStringList suggestionsShown() const;

private:
    void showStatus();
    void showSuggestions();

    PortalSubdomainCheck &_check;
    ui::TextField *_input;
    QWidget *_status;
    ui::CircularProgress *_statusLoader;
    QLabel *_statusIcon;
    QLabel *_statusLabel;
    QWidget *_suggestions;
    QLabel *_suggestionsTitle;
    QList<ui::Chip *> _chips;
};
