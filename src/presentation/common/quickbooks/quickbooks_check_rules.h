#pragma once

#include "data/models/accounting/qb_reconciliation.h"

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

class AppLocalizations;

/// What a check shows in the colour of its outcome.
enum class QbTone { error, warning, success, neutral };

/// The colour of a tone before the theme adapts it; the neutral tone has none.
QColor qbToneColor(QbTone tone);

/// The label of a row's status; only an unknown status lets the direction speak.
QString qbStatusLabel(const AppLocalizations &l10n, const QbReconciliationRow &row);

/// Where the row's QuickBooks transaction is in the QuickBooks web app; none without its id or
/// for an unknown kind of document.
std::optional<QString> qbDocPath(const QbReconciliationRow &row);

/// The row of the document of this kind ("quote", "order", "invoice", "payment") and id: the
/// kinds number their documents apart, so the id alone may name another document.
const QbReconciliationRow *qbRowFor(
    const QbReconciliation &reconciliation, const QString &entity, const QString &id);

/// The line under a document's row: none for a row that matches.
struct QbBadgeLook {
    QbTone tone = QbTone::success;
    QString iconName;
    QString text;
    bool offersCredit = false; // QuickBooks holds the payment as unapplied credit
};

/// `money` writes an amount ("***" while money is hidden); an absent amount counts as 0.
std::optional<QbBadgeLook> qbBadgeLook(const AppLocalizations &l10n, const QbReconciliationRow &row,
    const std::function<QString(double)> &money);

/// The line of the whole check: none before it ran, without QuickBooks, or when there was
/// nothing to compare.
struct QbSummaryLook {
    QbTone tone = QbTone::success;
    QString iconName;
    QString text;
    bool bold = false;
};

std::optional<QbSummaryLook> qbSummaryLook(
    const AppLocalizations &l10n, const std::optional<QbReconciliation> &reconciliation);
