#pragma once

#include "presentation/common/projects/project_selection.h"
#include "presentation/common/settings/screen_view_preferences.h"
#include "presentation/common/tables/listed_rows.h"
#include "presentation/common/widgets/page/serial_pass.h"

#include "presentation/common/invoices/invoices_provider.h"

#include "state/subscription.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

namespace ui {
class Button;
class IconButton;
} // namespace ui
namespace state {
class Container;
using Scope = Container;
} // namespace state

class AppLocalizations;
class HolderArea;
class LabeledIconAction;
class InvoiceFilterFields;
class InvoiceSortChips;
class QPoint;
class ListPageHeader;
struct Invoice;
struct InvoicesFilter;

/// What the invoices list is opened for: a status tile chosen beforehand, or one client's or
/// one project's invoices only.
struct InvoicesListContext {
    std::optional<QString> status;
    std::optional<QString> projectId;
    std::optional<QString> clientId;
};

/// The company's invoices: the figures by status (a tile lists only its status), the search,
/// the table of the listed invoices with their totals, the export of what is listed, and the
/// way to a new invoice.
class InvoicesListScreen : public QWidget {
    Q_OBJECT
public:
    InvoicesListScreen(state::Scope &scope, InvoicesListContext context, QWidget *parent = nullptr);

    /// The status listed, none for all.
    [[nodiscard]] const std::optional<QString> &status() const { return _context.status; }

    [[nodiscard]] ListViewMode mode() const { return _mode; }
    [[nodiscard]] const ProjectSelection &selection() const { return _selection; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void addSelectionActions(const AppLocalizations &l10n);
    void renderHeader();
    void showOptions();
    void openTrash();
    void openInQuickBooks(const Invoice &invoice);
    void watchList();
    void renderList();
    void renderStats();
    QWidget *buildList(const ListedRows<Invoice> &invoices);
    QWidget *buildCards(const ListedRows<Invoice> &invoices);
    QWidget *buildTable(const ListedRows<Invoice> &invoices);
    QWidget *buildBulkBar();
    void bulkAction(const QString &value);
    void clearedAll();
    void setEmptyView(const InvoicesFilter &filter);
    void chooseStatus(const std::optional<QString> &status);
    void search(const QString &text);
    void exportCsv();
    void createInvoice();
    void refresh();
    void showMenu(const Invoice &invoice, const QPoint &globalPosition);
    void deleteInvoice(const Invoice &invoice);
    [[nodiscard]] ListedRows<Invoice> listed() const;
    [[nodiscard]] InvoicesQuery query() const;
    /// Whether the list holds one client's or one project's invoices, whose figures by status
    /// the company's statistics are not.
    [[nodiscard]] bool narrowed() const { return _context.projectId || _context.clientId; }
    [[nodiscard]] bool may(const QString &permission) const;

    state::Scope &_scope;
    InvoicesListContext _context;
    ListPageHeader *_header;
    HolderArea *_stats;
    HolderArea *_body;
    std::vector<state::Subscription> _watches;
    state::Subscription _listWatch;
    state::Subscription _modeWatch;
    ListViewMode _mode = ListViewMode::table;
    ProjectSelection _selection;
    ui::IconButton *_viewMode = nullptr;
    ui::IconButton *_exporting = nullptr;
    ui::IconButton *_refresh = nullptr;
    ui::IconButton *_options = nullptr;
    LabeledIconAction *_trash = nullptr;
    ui::Button *_selectAll = nullptr;
    InvoiceSortChips *_sortChips = nullptr;
    InvoiceFilterFields *_filterFields = nullptr;
    bool _narrow = false;
    SerialPass _headerPass;
};
