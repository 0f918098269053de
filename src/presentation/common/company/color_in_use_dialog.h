#pragma once

#include "l10n/app_localizations.h"

#include "ui/dialog.h"

class QAbstractButton;

// What to do with a company colour the client portal uses.
enum class ColorRemoveAction { Replace, RemoveAnyway };

// Asks, before a brand colour the portal uses goes, whether to replace it there first or to
// remove it anyway. The close button, Escape and a click outside give no answer.
class ColorInUseDialog : public ui::Dialog {
    Q_OBJECT
public:
    ColorInUseDialog(const AppLocalizations &l10n, QWidget *parent);

    [[nodiscard]] QAbstractButton *closeButton() const { return _close; }
    // The answer of a finished dialog's result code; none when it was closed without one.
    [[nodiscard]] static std::optional<ColorRemoveAction> answerOf(int result);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeClose();

    QAbstractButton *_close;
};
