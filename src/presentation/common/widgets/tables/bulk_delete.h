#pragma once

#include "ui/dialog.h"

#include <qcoro/qcorotask.h>

#include <QList>
#include <QPointer>

#include <exception>
#include <functional>

class QLabel;

namespace ui {
class Button;
class LinearProgress;
} // namespace ui

/// How a bulk delete went: the deletions that succeeded and failed, whether the user stopped it,
/// and the last failure a deletion threw.
struct BulkDeleteResult {
    bool cancelled = false;
    int fail = 0;
    std::exception_ptr lastError;
    int ok = 0;
};

/// The progress of a bulk delete: a bar, "{finished} / {total}" and Cancel, which stops the run
/// before its next item.
class BulkDeleteProgressDialog : public ui::Dialog {
    Q_OBJECT
public:
    BulkDeleteProgressDialog(const QString &title, int total, QWidget *parent);

    void setFinished(int finished);
    [[nodiscard]] ui::Button *cancelButton() const { return _cancel; }

    /// Only the end of the run closes the dialog, not Escape.
    void reject() override { }

signals:
    void cancelPressed();

private:
    int _total;
    ui::LinearProgress *_bar;
    QLabel *_count;
    ui::Button *_cancel;
};

/// One deletion: its description for the log, and the work, which gives true on success.
struct BulkDeleteStep {
    QString description;
    std::function<QCoro::Task<bool>()> run;
};

/// Runs the steps one after another behind the progress dialog; a step that fails or throws
/// does not stop the run.
QCoro::Task<BulkDeleteResult> runBulkDeleteSteps(
    QPointer<QWidget> context, QString title, QList<BulkDeleteStep> steps);

/// Deletes `items` one after another with `remove`, behind a progress dialog that can be
/// cancelled; `describe` names an item in the log of a failed deletion.
template <typename Item>
QCoro::Task<BulkDeleteResult> runBulkDeleteWithProgress(QWidget *context, QString title,
    QList<Item> items, std::function<QCoro::Task<bool>(Item)> remove,
    std::function<QString(const Item &)> describe)
{
    QList<BulkDeleteStep> steps;
    steps.reserve(items.size());
    for (const Item &item : items)
        steps.append({ describe(item), [remove, item] { return remove(item); } });
    return runBulkDeleteSteps(context, std::move(title), std::move(steps));
}
