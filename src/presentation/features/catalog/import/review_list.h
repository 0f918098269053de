#pragma once

#include "presentation/features/catalog/import/catalog_import.h"
#include "presentation/features/catalog/shared/virtual_rows.h"

#include <QList>

#include <functional>

/// The rows of a price list under review, separated by thin lines: those of
/// `shown` (indices into `rows`) in order. A row changed through its tick or
/// its form changes `rows` in place and runs `changed`. Only the rows near the
/// view are built.
class ReviewList : public VirtualRows {
    Q_OBJECT
public:
    explicit ReviewList(std::function<void()> changed, QWidget *parent = nullptr);

    /// Shows the rows again where the view is; `rows` outlives the list or the
    /// next call, `issues` holds one entry per row, and `changes` one per row or
    /// none while the line's items are not known.
    void showRows(QList<ImportRow> &rows, QList<ImportIssues> issues, QList<ImportChange> changes,
        QList<qsizetype> shown);

private:
    QWidget *buildRow(int row);

    std::function<void()> _changed;
    QList<ImportRow> *_rows = nullptr;
    QList<ImportIssues> _issues;
    QList<ImportChange> _changes;
    QList<qsizetype> _shown;
};
