#pragma once

#include "l10n/app_localizations.h"
#include "presentation/features/quotes/quote_list/quote_list_formats.h"

#include <QHash>
#include <QList>

class QWidget;
struct Quote;
struct QuoteProjectGroup;

/// The height a group of the quotes list takes, found without building the group: one sample
/// group per kind of header and one sample card per kind of card are built and measured, once.
/// Cards of one kind (status, orders, client's views) are all as tall, whatever their texts.
class QuoteGroupHeights {
public:
    QuoteGroupHeights(AppLocalizations l10n, QuoteListFormats formats);

    /// The group's height with these of its quotes shown, `columns` cards a row. Samples are
    /// built inside `host`, so that they take its style, and removed once measured.
    [[nodiscard]] int height(const QuoteProjectGroup &group, const QList<const Quote *> &visible,
        int columns, QWidget &host);

private:
    [[nodiscard]] int cardHeight(const Quote &quote, QWidget &host);
    /// The group without its cards: margins, header, tabs and divider.
    [[nodiscard]] int frameHeight(const QuoteProjectGroup &group, QWidget &host);

    AppLocalizations _l10n;
    QuoteListFormats _formats;
    QHash<int, int> _cards;
    QHash<int, int> _frames;
};
