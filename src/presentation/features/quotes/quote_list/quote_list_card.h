#pragma once

#include "data/models/quotes/quote.h"

#include "ui/card.h"

#include <functional>

class AppLocalizations;
struct QuoteListFormats;

/// A quote on the quotes list: number and name with the total, then the status, the lines and
/// expiry, the orders and the client's views. A click opens it, a right click its menu, the
/// Delete key asks to delete it.
class QuoteListCard : public ui::Card {
    Q_OBJECT
public:
    QuoteListCard(const AppLocalizations &l10n, const Quote &quote, const QuoteListFormats &formats,
        QWidget *parent = nullptr);

    /// "#number · name", else the project's client, else "Quote".
    [[nodiscard]] static QString title(const AppLocalizations &l10n, const Quote &quote);
    /// The lines and the expiry date, joined by " · ".
    [[nodiscard]] static QString details(
        const AppLocalizations &l10n, const Quote &quote, const QuoteListFormats &formats);

signals:
    void menuRequested(const QPoint &globalPosition);
    void deleteRequested();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildFirstLine(
        const AppLocalizations &l10n, const Quote &quote, const QuoteListFormats &formats);
    QWidget *buildSecondLine(
        const AppLocalizations &l10n, const Quote &quote, const QuoteListFormats &formats);
};
