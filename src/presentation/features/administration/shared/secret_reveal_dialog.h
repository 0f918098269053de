#pragma once

#include "ui/dialog.h"

#include <QString>

class QTextEdit;

namespace ui {
class IconButton;
}

/// The content width of the administration's dialogs: 560 in a window at least 600 wide, else
/// 480; never wider than the window leaves room for.
int adminDialogWidth(int windowWidth);
/// Where a dialog's `surface` stands in an overlay of this size: `adminDialogWidth` wide inside
/// the dialog's padding, as tall as it needs and the overlay allows, centred.
QRect adminDialogGeometry(const QWidget &surface, const QSize &overlay);

/// Shows a credential the backend hands out once (a token's text, a signing secret): selectable
/// monospace text with a copy button, under a warning that it will not be shown again. A click
/// outside does not close it; Done does. The text lives only in this dialog: nothing of it is
/// stored or logged.
class SecretRevealDialog : public ui::Dialog {
    Q_OBJECT
public:
    struct Texts {
        QString title;
        QString iconName;
        QString warning;
        /// The notice that follows a copy.
        QString copied;
        /// Shown below the secret, centred, when given.
        QString footnote;
    };

    SecretRevealDialog(const Texts &texts, const QString &secret, QWidget *parent);

    /// The secret as shown: read-only, selectable, broken anywhere to fit a narrow window.
    [[nodiscard]] QTextEdit *secretView() const { return _secret; }
    [[nodiscard]] ui::IconButton *copyButton() const { return _copy; }

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitSecret(int width);

    QTextEdit *_secret;
    ui::IconButton *_copy;
};
