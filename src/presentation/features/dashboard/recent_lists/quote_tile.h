#pragma once

#include "core/utils/numbers/currency_formatter.h"
#include "data/models/quotes/quote.h"

#include <QColor>
#include <QWidget>

#include <functional>

class AppLocalizations;

/// A quote of the recent-quotes card: its project's code and client, its number and date, its
/// total while amounts are shown, and its status by its label in the window's language. A click
/// opens it.
class QuoteTile : public QWidget {
    Q_OBJECT
public:
    QuoteTile(const Quote &quote, bool amountsShown, const CurrencyFormatContext &money,
        const AppLocalizations &l10n, std::function<void()> onTap, QWidget *parent = nullptr);

    /// The colour of a quote's status chip.
    static QColor statusColor(QuoteStatus status);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::function<void()> _onTap;
};
