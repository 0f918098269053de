/*
 * Builds review rows on demand from the data last given to showRows, translating each visible
 * position into an index of the full row list.
 */
#include "presentation/features/catalog/import/review_list.h"

#include "presentation/features/catalog/import/review_row.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kReviewRowHeight = 72;

} // namespace

ReviewList::ReviewList(std::function<void()> changed, QWidget *parent)
    : VirtualRows([this](int row) { return buildRow(row); }, kReviewRowHeight, parent)
    , _changed(std::move(changed))
{
    setObjectName(u"import-rows"_s);
}

void ReviewList::showRows(QList<ImportRow> &rows, QList<ImportIssues> issues,
    QList<ImportChange> changes, QList<qsizetype> shown)
{
    _rows = &rows;
    _issues = std::move(issues);
    _changes = std::move(changes);
    _shown = std::move(shown);
    // Set last, since rows built from here on read the fields above.
    setRowCount(int(_shown.size()));
}

QWidget *ReviewList::buildRow(int row)
{
    // With shown holding 2 and 5, position 1 is row 5, whose issues and change share that index.
    const qsizetype index = _shown[row];
    const ImportChange *change = index < _changes.size() ? &_changes[index] : nullptr;
    auto *widget = new ReviewRow((*_rows)[index], _issues[index], change, _changed, this);
    widget->setObjectName(u"review-row-"_s + QString::number(index));
    return widget;
}
