/*
 * Finds a group's height by measuring sample widgets and adding up rows. height() takes the frame
 * of the group and adds the tallest card of each row. Both parts come from caches whose integer
 * key stands for all that the height is taken to depend on, so a part that changes the height must
 * also change the key. frameHeight() calls cardHeight(), so one new header can fill both caches.
 */
#include "presentation/features/quotes/quote_list/quote_group_heights.h"

#include "presentation/features/quotes/quote_list/quote_list_card.h"
#include "presentation/features/quotes/quote_list/quote_project_group_view.h"
#include "presentation/features/quotes/quote_list/quote_project_groups.h"

#include <algorithm>

namespace {

int cardKind(const Quote &quote)
{
    // The factors keep the traits from overlapping: a status numbered 1, viewed and with orders,
    // gives 4 + 2 + 1 = 7.
    return int(quote.status) * 4 + (quote.viewedAt ? 2 : 0) + (quote.orders.isEmpty() ? 0 : 1);
}

// What decides the header's lines: a title, a client beside it, an address.
int headerKind(const QuoteProjectGroup &group)
{
    const Quote &first = *group.quotes.first();
    if (!first.project)
        return 0;
    const Project &project = *first.project;
    const bool client = project.client && !project.client->name.isEmpty();
    const bool title = project.title && !project.title->isEmpty();
    // The leading 1 keeps a project without texts apart from no project at all, which is 0.
    return 1 + (client ? 1 : 0) + (title ? 2 : 0) + (project.fullAddress() ? 4 : 0);
}

} // namespace

QuoteGroupHeights::QuoteGroupHeights(AppLocalizations l10n, QuoteListFormats formats)
    : _l10n(std::move(l10n))
    , _formats(std::move(formats))
{ }

int QuoteGroupHeights::height(
    const QuoteProjectGroup &group, const QList<const Quote *> &visible, int columns, QWidget &host)
{
    int height = frameHeight(group, host);
    if (visible.isEmpty())
        return height;
    // Each row below adds a card gap, also the first, which has a section gap above it instead.
    // Rows of 100 and 120 add 8 - 12 + 112 + 132 = 240, that is 8 + 100 + 12 + 120.
    height += QuoteProjectGroupView::kSectionGap - QuoteProjectGroupView::kCardGap;
    for (qsizetype row = 0; row < visible.size(); row += columns) {
        int tallest = 0;
        for (qsizetype i = row; i < std::min(visible.size(), row + columns); ++i)
            tallest = std::max(tallest, cardHeight(*visible.at(i), host));
        height += QuoteProjectGroupView::kCardGap + tallest;
    }
    return height;
}

int QuoteGroupHeights::cardHeight(const Quote &quote, QWidget &host)
{
    const int kind = cardKind(quote);
    if (const auto found = _cards.constFind(kind); found != _cards.cend())
        return *found;
    QuoteListCard sample(_l10n, quote, _formats, &host);
    sample.ensurePolished();
    const int height = sample.sizeHint().height();
    _cards.insert(kind, height);
    return height;
}

int QuoteGroupHeights::frameHeight(const QuoteProjectGroup &group, QWidget &host)
{
    const int kind = headerKind(group);
    if (const auto found = _frames.constFind(kind); found != _frames.cend())
        return *found;
    // A group of one card, less the card and the gap above it.
    const Quote &first = *group.quotes.first();
    QuoteProjectGroupView sample(
        _l10n, { group.projectId, { &first } }, std::nullopt, _formats, &host);
    sample.ensurePolished();
    const int height
        = sample.sizeHint().height() - cardHeight(first, host) - QuoteProjectGroupView::kSectionGap;
    _frames.insert(kind, height);
    return height;
}
