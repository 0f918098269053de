#pragma once

#include "ui/dialog.h"

#include <qcoro/qcorofwd.h>

#include <optional>

enum class ConfirmationDialogType { normal, warning, destructive };

struct ConfirmationDialogOptions {
    QString confirmLabel; // empty: "Confirm"
    QString cancelLabel; // empty: "Cancel"
    ConfirmationDialogType type = ConfirmationDialogType::normal;
    QString iconName;
    QString details;
};

/// The dialog of a confirmation: the icon in the type's colour, the message, the details as a
/// "What happens next" notice, then Cancel and the confirm action.
class ConfirmationDialogView : public ui::Dialog {
    Q_OBJECT
public:
    ConfirmationDialogView(const QString &title, const QString &message,
        const ConfirmationDialogOptions &options, QWidget *parent);

    /// true when confirmed, false when cancelled, none when dismissed otherwise.
    [[nodiscard]] std::optional<bool> answer() const;

private:
    static constexpr int kConfirmed = 10;
    static constexpr int kCancelled = 11;
};

/// The question every delete, archive and irreversible action asks. Callers go on only on a
/// result of exactly true: a click outside or Escape gives none.
class ConfirmationDialog {
public:
    static std::optional<bool> show(QWidget *context, const QString &title, const QString &message,
        const ConfirmationDialogOptions &options);
    static std::optional<bool> show(QWidget *context, const QString &title, const QString &message);
    /// The same question without a nested event loop: the caller awaits the answer, and a page
    /// closed meanwhile answers none.
    static QCoro::Task<std::optional<bool>> ask(
        QWidget *context, QString title, QString message, ConfirmationDialogOptions options);
    /// "Delete" in the error colour, with the bin icon.
    static std::optional<bool> showDelete(
        QWidget *context, const QString &title, const QString &message);
    /// "Archive" with the archive icon, as a warning.
    static std::optional<bool> showSoftDelete(
        QWidget *context, const QString &title, const QString &message);

    static ConfirmationDialogOptions deleteOptions(const QWidget *context);
    static ConfirmationDialogOptions softDeleteOptions(const QWidget *context);
};
