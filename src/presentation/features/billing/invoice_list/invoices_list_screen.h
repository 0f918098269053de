#pragma once

#include "presentation/common/invoices/invoices_provider.h"

#include "state/subscription.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

namespace state {
class Container;
using Scope = Container;
} // namespace state

class HolderArea;
class QPoint;
class ListPageHeader;
struct Invoice;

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

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void watchList();
    void renderList();
    void renderStats();
    QWidget *buildList(const QList<Invoice> &invoices);
    void chooseStatus(const std::optional<QString> &status);
    void search(const QString &text);
    void exportCsv();
    void createInvoice();
    void refresh();
    void showMenu(const Invoice &invoice, const QPoint &globalPosition);
    void deleteInvoice(const Invoice &invoice);
    [[nodiscard]] QList<Invoice> listed() const;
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
    bool _narrow = false;
};
