/*
 * Sorts the given projects once in the constructor and hands a virtual table the callbacks it
 * needs to build cells and ask for selection by row number. Those row numbers index the sorted
 * copy, not the input's rows. Heading clicks, check boxes and opened cells only emit signals: the
 * widget changes neither its order nor its selection itself, so the owner has to supply a new
 * input.
 */
#include "presentation/features/projects/board/projects_table_view.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "presentation/common/widgets/fields/select_all_checkbox.h"
#include "presentation/common/widgets/tables/horizontal_table_scroll.h"
#include "presentation/common/widgets/tables/virtual_table.h"
#include "presentation/features/projects/board/sortable_column_header.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCheckColumnWidth = 48;
constexpr int kColumnGap = 16;

// Each width includes the 16 pixel gap, and a key not named here gets 140 + 16 = 156. With "title"
// and "total_value" visible, the constructor's minimum width is 48 + 216 + 156 = 420 pixels.
int columnWidth(const QString &key)
{
    if (key == u"address")
        return 240 + kColumnGap;
    if (key == u"client")
        return 220 + kColumnGap;
    if (key == u"title" || key == u"project_types")
        return 200 + kColumnGap;
    return 140 + kColumnGap;
}

} // namespace

ProjectsTableView::ProjectsTableView(ProjectsTableInput input, QWidget *parent)
    : QWidget(parent)
    , _input(std::move(input))
{
    setObjectName(u"projectsTableView"_s);
    const AppLocalizations l10n = pageTexts(parent ? parent : this);
    _rows = sortProjectTableRows(
        l10n, _input.rows, _input.sort, _input.visibleKeys, _input.showMoney);

    VirtualTableOptions options;
    options.columns = columns();
    options.rowCount = int(_rows.size());
    options.cellsBuilder = [this](int row) { return cells(row); };
    options.isRowSelected
        = [this](int row) { return _input.selectedIds.contains(_rows.at(row).id); };
    _table = new VirtualTable(options);
    int minimumWidth = kCheckColumnWidth;
    for (const QString &key : _input.visibleKeys)
        minimumWidth += columnWidth(key);
    _table->setMinimumWidth(minimumWidth);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new HorizontalTableScroll(_table));
}

QList<VirtualTableColumn> ProjectsTableView::columns()
{
    const AppLocalizations l10n = pageTexts(parentWidget() ? parentWidget() : this);
    // The check box column comes first and has no heading; cells() must append in this same order
    // for values to stand under their headings.
    QList<VirtualTableColumn> columns { { nullptr, kCheckColumnWidth, 0 } };
    // The sort mark shows only while the sorted column is visible.
    const bool sorted = _input.sort.key && _input.visibleKeys.contains(*_input.sort.key);
    for (const QString &key : _input.visibleKeys) {
        const bool isSorted = sorted && *_input.sort.key == key;
        auto *header = new SortableColumnHeader(projectColumnLabel(l10n, key),
            isSorted ? std::optional(_input.sort.ascending) : std::nullopt, key == u"total_value");
        header->setObjectName(u"projectHeader_"_s + key);
        // The direction is settled when the heading is built: a column now sorted ascending asks
        // for descending on a click, one sorted descending asks for ascending, and an unsorted
        // column starts with ascending.
        const bool ascending = isSorted ? !_input.sort.ascending : true;
        connect(header, &SortableColumnHeader::clicked, this,
            [this, key, ascending] { emit sortRequested(key, ascending); });
        columns.append({ header, std::nullopt, columnWidth(key) });
    }
    return columns;
}

QList<QWidget *> ProjectsTableView::cells(int row)
{
    const AppLocalizations l10n = pageTexts(this);
    // Copied, because the lambdas below outlive this call and must not depend on a reference into
    // the list.
    const Project project = _rows.at(row);
    QList<QWidget *> cells;
    QWidget *check = selectableTableCheckboxCell(
        [this, id = project.id](bool checked) { emit checkChanged(id, checked); },
        _input.selectedIds.contains(project.id));
    check->setObjectName(u"projectRowCheck"_s);
    cells.append(check);
    for (const QString &key : _input.visibleKeys)
        cells.append(projectColumnCell(l10n, key, project, _input.showMoney, _input.formatMoney,
            [this, project] { emit projectOpened(project); }));
    return cells;
}
