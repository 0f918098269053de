#pragma once

#include "l10n/app_localizations.h"

#include <QList>
#include <QWidget>

#include <functional>

struct InstallmentPreview;
class QVBoxLayout;

/// The instalments the payment terms make, one card each with its number in a round badge, its
/// due date and amount; a tap on a card asks to edit that instalment. While a deposit is asked,
/// a notice first says how many charges the client gets in all.
class QuoteInstallmentList : public QWidget {
    Q_OBJECT
public:
    using Money = std::function<QString(double)>;

    QuoteInstallmentList(const AppLocalizations &l10n, std::function<void(int number)> onEdit,
        QWidget *parent = nullptr);

    /// Shows these instalments, each amount written by `money`; nothing when there are none.
    void setInstallments(
        const QList<InstallmentPreview> &installments, bool depositRequired, const Money &money);

private:
    QWidget *buildNotice(int count) const;
    QWidget *buildHeader() const;
    QWidget *buildRow(const InstallmentPreview &installment, const Money &money);

    AppLocalizations _l10n;
    std::function<void(int number)> _onEdit;
    QVBoxLayout *_rows = nullptr;
};
