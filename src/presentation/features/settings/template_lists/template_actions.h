#pragma once

#include "ui/dialog.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

class AppLocalizations;
class QWidget;

/// The confirm, run and report steps that every list of message templates shares. Each asks
/// first where it must, runs `action` (a write of the kind's store) only on an explicit yes while
/// `context` lives, and tells the outcome in a snack bar: the success text, or the write's
/// failure with the user's list left as it was. Nothing is told once `context` is gone.
namespace templateactions {

using Action = std::function<QCoro::Task<void>()>;

/// "Are you sure? "Welcome"?": the question under "Delete".
[[nodiscard]] QString deleteQuestion(const AppLocalizations &l10n, const QString &name);
/// What loading the defaults adds and keeps.
[[nodiscard]] QString seedQuestion(const AppLocalizations &l10n);

void remove(QWidget *context, const QString &templateName, Action action);
void duplicate(QWidget *context, Action action);
void seedDefaults(QWidget *context, Action action);
void restoreDefaults(QWidget *context, Action action);

} // namespace templateactions

/// "Restore Default Templates": what restoring removes, the red warning that it cannot be
/// undone, "Cancel" and the red "Restore". Only "Restore" answers yes.
class RestoreDefaultsDialog : public ui::Dialog {
    Q_OBJECT
public:
    static constexpr int kRestore = 10;

    explicit RestoreDefaultsDialog(QWidget *parent);
};
