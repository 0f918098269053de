#pragma once

#include "data/models/accounting/qb_reconciliation.h"

#include "state/container.h"
#include "state/subscription.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

class QVBoxLayout;

/// Above the form of an invoice for a project: what of the project is out of step with
/// QuickBooks, so that it is seen before invoicing, or that all is set. Shows nothing until the
/// check has arrived, when it cannot be read, when QuickBooks is not connected, or when the
/// check found nothing to compare.
class InvoiceQuickBooksNotice : public QWidget {
    Q_OBJECT
public:
    InvoiceQuickBooksNotice(state::Scope &scope, QString projectId,
        std::function<QString(double)> money, QWidget *parent = nullptr);

private:
    void showCheck(const QbReconciliation &check);

    state::Scope &_scope;
    QString _projectId;
    std::function<QString(double)> _money;
    QVBoxLayout *_content = nullptr;
    state::Subscription _watch;
};

/// Whether the notice shows anything for a check.
bool invoiceQuickBooksNoticeShown(const QbReconciliation &check);
/// Nothing out of step, nothing only in QuickBooks, and QuickBooks was read.
bool invoiceQuickBooksAllSet(const QbReconciliation &check);
/// Green when all is set, amber while nothing is in error, red otherwise (light-theme tones).
QColor invoiceQuickBooksStatusColor(const QbReconciliation &check);
