#pragma once

#include "l10n/app_localizations.h"

#include <QFrame>
#include <QList>

#include <functional>

struct InvoiceScheduleEntry;
class QVBoxLayout;

/// The invoices the backend issues when all tax goes on the final payment, each numbered in a
/// filled circle with its label, its amount and tax, and what it bills in all; then the sum
/// and how the invoices follow one another.
class QuoteInvoicePreview : public QFrame {
    Q_OBJECT
public:
    using Money = std::function<QString(double)>;

    explicit QuoteInvoicePreview(const AppLocalizations &l10n, QWidget *parent = nullptr);

    /// Shows these invoices, each amount written by `money`.
    void setSchedule(const QList<InvoiceScheduleEntry> &entries, const Money &money);

private:
    [[nodiscard]] QWidget *buildTitle() const;
    [[nodiscard]] QWidget *buildEntry(
        int position, const InvoiceScheduleEntry &entry, const Money &money) const;
    [[nodiscard]] QString labelOf(const InvoiceScheduleEntry &entry) const;
    [[nodiscard]] QWidget *buildTotal(double sum, const Money &money) const;
    [[nodiscard]] QWidget *buildHint() const;

    AppLocalizations _l10n;
    QVBoxLayout *_rows = nullptr;
};
