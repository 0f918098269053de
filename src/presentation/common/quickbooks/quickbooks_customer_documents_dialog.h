#pragma once

#include "data/models/accounting/qb_reconciliation.h"

#include "ui/dialog.h"

#include <qcoro/qcorotask.h>

#include <QSet>

#include <functional>
#include <optional>

class QVBoxLayout;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Every QuickBooks document of the project's customer, each with its way to QuickBooks and its
/// import; read when it opens and again after each import.
class QbCustomerDocsDialog : public ui::Dialog {
    Q_OBJECT
public:
    /// `money` writes an amount, "***" while money is hidden.
    QbCustomerDocsDialog(state::Scope &scope, QString projectId,
        std::function<QString(double)> money, QWidget *parent);

    void importRow(const QbOnlyRow &row);
    [[nodiscard]] bool isLoading() const { return _loading; }

private:
    void watchDocuments();
    void render();
    void showNote(const QString &text);

    state::Scope &_scope;
    QString _projectId;
    std::function<QString(double)> _money;
    QVBoxLayout *_content;
    std::optional<QbCustomerDocs> _documents;
    QSet<QString> _importing;
    bool _loading = true;
};

/// Opens the dialog over `context` and waits until it closes.
QCoro::Task<void> showQbCustomerDocsDialog(
    QWidget *context, state::Scope &scope, QString projectId, std::function<QString(double)> money);
