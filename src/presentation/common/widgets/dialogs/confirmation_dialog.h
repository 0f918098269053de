#pragma once

#include "ui/dialog.h"

#include <qcoro/qcorofwd.h>

#include <functional>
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
    /// Asks in an event loop of its own, for a caller that must answer at once (a page asked
    /// whether it may be left). Anywhere else `ask` or `askThen`: a reply that rebuilds or
    /// deletes the caller while this question is open frees what is waiting under it.
    static std::optional<bool> show(QWidget *context, const QString &title, const QString &message,
        const ConfirmationDialogOptions &options);
    /// The question without a nested event loop: the caller awaits the answer. It closes with
    /// `context` and answers none when `context` goes meanwhile.
    static QCoro::Task<std::optional<bool>> ask(
        QWidget *context, QString title, QString message, ConfirmationDialogOptions options);
    /// Asks as `ask` does and returns at once; `confirmed` runs on a result of exactly true while
    /// `context` still lives. For a caller that a reply can rebuild or delete meanwhile: nothing
    /// of its stack is waiting under the question.
    static void askThen(QWidget *context, QString title, QString message,
        ConfirmationDialogOptions options, std::function<void()> confirmed);

    /// "Delete" in the error colour, with the bin icon.
    static ConfirmationDialogOptions deleteOptions(const QWidget *context);
    /// "Archive" with the archive icon, as a warning.
    static ConfirmationDialogOptions softDeleteOptions(const QWidget *context);
};
