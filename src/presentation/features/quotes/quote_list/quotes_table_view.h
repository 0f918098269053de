#pragma once

#include "data/models/quotes/quote.h"
#include "presentation/features/quotes/quote_list/quote_list_formats.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class VirtualTable;

/// The loaded quotes as one table row each, in the list's order: a check box, number, client,
/// project, status, total, expiry, creation and the row's actions button.
class QuotesTableView : public QWidget {
    Q_OBJECT
public:
    QuotesTableView(QList<Quote> quotes, QStringList selectedIds, QuoteListFormats formats,
        QWidget *parent = nullptr);

    [[nodiscard]] VirtualTable *table() const { return _table; }

signals:
    void quoteOpened(const Quote &quote);
    void quoteMenuRequested(const Quote &quote, const QPoint &globalPosition);
    void checkChanged(const QString &quoteId, bool checked);
    /// The header box: true to select every row, false to clear them.
    void allChecked(bool checked);

private:
    [[nodiscard]] QList<QWidget *> cells(int row) const;
    [[nodiscard]] int selectedRows() const;

    QList<Quote> _quotes;
    QStringList _selectedIds;
    QuoteListFormats _formats;
    VirtualTable *_table = nullptr;
};
