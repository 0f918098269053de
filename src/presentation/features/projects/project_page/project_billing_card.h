#pragma once

#include "data/models/accounting/qb_reconciliation.h"
#include "presentation/features/projects/project_page/billing_preview_items.h"
#include "presentation/features/projects/project_page/project_billing_chain.h"

#include "state/subscription.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QWidget>

#include <exception>
#include <vector>

class QAbstractButton;
class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// What the billing card shows of the project and opens for it.
struct ProjectBillingArgs {
    QString projectId;
    QString clientId; // empty without a client
    QString clientName;
    QString projectTitle;
};

/// The project's money: what was paid and what is still due, and its billing tree, whose
/// nodes open their documents and whose slots create the missing ones.
class ProjectBillingCard : public QWidget {
    Q_OBJECT
public:
    ProjectBillingCard(state::Scope &scope, ProjectBillingArgs args, QWidget *parent = nullptr);
    ~ProjectBillingCard() override;

private:
    void render();
    [[nodiscard]] BillingDocuments documents() const;
    /// The failure of the first billing read that failed, none while every one holds a value.
    [[nodiscard]] std::exception_ptr billingReadFailure() const;
    /// Whether every billing list arrived: totals of a list still on its way would read zero.
    [[nodiscard]] bool billingListsRead() const;
    QWidget *totalsBox(const BillingDocuments &documents);
    void addRows(QVBoxLayout *layout, const BillingNode &node, const BillingDocuments &documents,
        int depth, bool collapsedByDefault, const BillingNode *parent = nullptr);
    QWidget *nodeRow(const BillingNode &node, const BillingDocuments &documents, int depth,
        bool collapsed, const BillingNode *parent);
    [[nodiscard]] BillingItemLook documentLook(
        const BillingNode &node, const BillingDocuments &documents) const;
    /// The warning about an open invoice of a superseded quote, under its `parent` order.
    QWidget *supersededWarning(
        const BillingNode &node, const BillingDocuments &documents, const BillingNode *parent);
    QAbstractButton *slotView(const BillingNode &node);
    QWidget *moreLink(int hidden, const QString &key, int depth);
    [[nodiscard]] QString money(double amount) const;
    void openSlot(const BillingNode &node);
    void openDocument(const BillingNode &node);
    QWidget *headerActions();
    QWidget *addMenuButton();
    QWidget *seeAllButton();
    void openList(const QString &kind);
    void recordPayment(std::optional<QString> invoiceId, std::optional<double> amount);
    void requestPayment();
    void openPayment(const Payment &payment);
    /// Reads the project's billing lists again, for the retry of a failed read.
    void reloadBilling();
    /// Has the backend compare the project with QuickBooks again.
    void checkQuickBooks();
    /// The QuickBooks check of the node's document; none for slots, warnings and before a check.
    [[nodiscard]] const QbReconciliationRow *reconciliationRow(const BillingNode &node) const;
    QWidget *checkBadge(const BillingNode &node, int depth);

    state::Scope &_scope;
    ProjectBillingArgs _args;
    QHash<QString, bool> _collapsed;
    QSet<QString> _showAll;
    std::optional<QbReconciliation> _reconciliation;
    QVBoxLayout *_layout;
    QWidget *_content = nullptr;
    std::vector<state::Subscription> _watches;
};
