#pragma once

#include "data/models/projects/stage_update_result.h"

#include "ui/dialog.h"

#include <QList>

/// What each automatic action of a stage move did, one row per action in the order received.
class ActionResultsDialog : public ui::Dialog {
    Q_OBJECT
public:
    ActionResultsDialog(const QList<ActionResult> &results, QWidget *parent);

    /// Whether the results are worth showing: an error, or anything that was not skipped.
    static bool isWorthShowing(const QList<ActionResult> &results);
    /// Shows the dialog modally when the results are worth showing; returns once it is closed.
    static void show(QWidget *context, const QList<ActionResult> &results);

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;
};
