/*
 * Builds one project's block of header, tabs, card grid and divider. The constructor makes all the
 * widgets; a resize only switches the tabs' scroll bar and deals the cards into another number of
 * columns. A tapped tab is reported and filters nothing here, so another status takes a new view.
 * Cards signal without naming their quote, and the lambdas add it. QuoteGroupHeights measures a
 * sample of this class and calculates with its two gaps, so a change to the spacing here must be
 * carried over there.
 */
#include "presentation/features/quotes/quote_list/quote_project_group_view.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/quotes/quote_status_badge.h"
#include "presentation/common/widgets/labels/highlighted_text.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/quotes/quote_list/quote_list_card.h"
#include "presentation/features/quotes/quote_list/quote_status_tab.h"

#include "ui/divider.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr int kGroupIconSize = 20;
// The order of the tabs after "All". A status left out of this array would get no tab, though its
// quotes would still count under "All".
constexpr std::array kGroupStatusOrder { QuoteStatus::Draft, QuoteStatus::Sent,
    QuoteStatus::Accepted, QuoteStatus::Rejected, QuoteStatus::Expired, QuoteStatus::Superseded };

// The label starts without a parent and gets one when its layout is installed in the header.
QLabel *groupIconLabel(const QString &name, const QColor &color, int size)
{
    auto *label = new QLabel;
    label->setPixmap(ui::icon(name, color, size).pixmap(size, size));
    return label;
}

// The client's name in semi-bold, then the project's title; either alone when the other is
// missing. Cut with an ellipsis where the header is narrower.
HighlightedText *groupTitle(const Project &project)
{
    const QString client = project.client ? project.client->name : QString();
    const QString title = project.title.value_or(QString());
    auto *label = new HighlightedText;
    // The marked range covers the client only: "North" and "Roof" give "North  ·  Roof" with the
    // first 5 characters marked.
    if (!client.isEmpty() && !title.isEmpty())
        label->setMarkedText(client + u"  ·  "_s + title, { 0, client.size() }, QColor());
    else {
        // With both names empty this is an empty text, and the header keeps a blank title.
        const QString alone = title.isEmpty() ? client : title;
        label->setMarkedText(alone, { 0, alone.size() }, QColor());
    }
    return label;
}

} // namespace

QuoteProjectGroupView::QuoteProjectGroupView(const AppLocalizations &l10n, QuoteProjectGroup group,
    std::optional<QString> status, const QuoteListFormats &formats, QWidget *parent)
    : QWidget(parent)
    , _group(std::move(group))
    , _status(std::move(status))
{
    setObjectName(u"quoteGroup_"_s + _group.projectId);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, kSectionGap, 0, kSectionGap);
    column->setSpacing(kSectionGap);
    column->addWidget(buildHeader(l10n));
    column->addWidget(buildTabs(l10n));
    _grid = new QGridLayout;
    _grid->setSpacing(kCardGap);
    column->addLayout(_grid);
    // The lambdas copy the pointer, so they still work after the loop has moved on. The quote
    // itself stays in the list that was grouped.
    for (const Quote *quote : visibleGroupQuotes(_group, _status)) {
        auto *card = new QuoteListCard(l10n, *quote, formats, this);
        connect(card, &ui::Card::clicked, this, [this, quote] { emit quoteOpened(*quote); });
        connect(card, &QuoteListCard::menuRequested, this,
            [this, quote](const QPoint &at) { emit quoteMenuRequested(*quote, at); });
        connect(card, &QuoteListCard::deleteRequested, this,
            [this, quote] { emit quoteDeleteRequested(*quote); });
        _cards.append(card);
    }
    column->addWidget(new ui::Divider(Qt::Horizontal, this));
    // Puts the cards into the grid before any resize. A sample that is measured without being
    // shown relies on this, since its size hint would otherwise miss the card.
    layOutCards();
}

QWidget *QuoteProjectGroupView::buildHeader(const AppLocalizations &)
{
    const ui::Theme &theme = ui::theme();
    // The quotes of a group share a project id, so the first one speaks for all. An empty project
    // stands in when there is none, which spares the lines below their null checks.
    const Project project = _group.quotes.isEmpty() || !_group.quotes.first()->project
        ? Project {}
        : *_group.quotes.first()->project;
    auto *header = new QWidget(this);
    auto *column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.xxs);
    auto *row = new QHBoxLayout;
    row->addWidget(groupIconLabel(u"folder"_s, theme.colors.primary, kGroupIconSize));
    HighlightedText *title = groupTitle(project);
    title->setObjectName(u"quoteGroupTitle"_s);
    // Lets a long title shrink to the room beside the count instead of widening the group.
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(title, 1);
    auto *count = new PillLabel([] { return ui::theme().colors.surfaceContainerHighest; },
        [] { return ui::theme().colors.onSurface; });
    // Counts the whole group, whichever tab is chosen.
    count->setText(QString::number(_group.quotes.size()));
    count->setObjectName(u"quoteGroupCount"_s);
    count->setAlignment(Qt::AlignCenter);
    count->setMinimumWidth(24);
    row->addWidget(count);
    column->addLayout(row);
    // An address adds a line and so height, which is why headerKind() in QuoteGroupHeights has a
    // value for it.
    if (const std::optional<QString> address = project.fullAddress()) {
        auto *line = new QHBoxLayout;
        line->addWidget(groupIconLabel(u"location_on"_s, theme.colors.onSurfaceVariant, 14));
        auto *text = new QLabel(*address);
        text->setObjectName(u"quoteGroupAddress"_s);
        text->setTextFormat(Qt::PlainText);
        text->setFont(theme.font(theme.text.bodySmall));
        text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        keepMutedText(text);
        line->addWidget(text, 1);
        column->addLayout(line);
    }
    return header;
}

QWidget *QuoteProjectGroupView::buildTabs(const AppLocalizations &l10n)
{
    auto *strip = new QWidget;
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Two empty optionals compare equal, so "All" is the selected tab when no status is chosen.
    // The click handler copies the status, as the reference ends with this call.
    const auto addTab = [&](const std::optional<QString> &status, const QString &label, int count,
                            const QColor &accent) {
        auto *tab = new QuoteStatusTab(label, count, _status == status, accent, strip);
        tab->setObjectName(u"quoteGroupTab_"_s + status.value_or(u"all"_s));
        connect(
            tab, &QAbstractButton::clicked, this, [this, status] { emit statusChosen(status); });
        row->addWidget(tab);
    };
    addTab(std::nullopt, texts::all(l10n), int(_group.quotes.size()), {});
    // Three drafts and one sent quote give "All" 4, then 3 and 1; statuses without quotes are left
    // out.
    for (QuoteStatus status : kGroupStatusOrder) {
        const auto count = std::count_if(_group.quotes.cbegin(), _group.quotes.cend(),
            [status](const Quote *quote) { return quote->status == status; });
        if (count > 0)
            addTab(quoteStatusName(status), quoteStatusLabel(l10n, status), int(count),
                quoteStatusAccent(status));
    }
    row->addStretch(1);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(u"quoteGroupTabs"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(strip);
    // Read only after the tabs are in the strip. Fixing the height keeps the group equally tall
    // with and without a scroll bar, as the measured heights need.
    scroll->setFixedHeight(strip->sizeHint().height() + 4);
    _tabs = scroll;
    return scroll;
}

void QuoteProjectGroupView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A scroll bar only for tabs that overflow: left to the scroll area, one shown while the
    // group was still narrow stayed over the tabs' underline after the group had widened.
    const bool overflow = _tabs->widget()->sizeHint().width() > width();
    _tabs->setHorizontalScrollBarPolicy(overflow ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    layOutCards();
}

void QuoteProjectGroupView::layOutCards()
{
    // At least 1 even without cards, so the divisions below can't be by zero. As _columns starts
    // at 0, the first call gets past the check; later ones stop there unless the number changes.
    const int columns = quoteCardColumns(width(), int(_cards.size()));
    if (columns == _columns)
        return;
    _columns = columns;
    // Only takes the card out of the grid; it remains a child of this view and is added again
    // below.
    for (QWidget *card : std::as_const(_cards))
        _grid->removeWidget(card);
    // A grid's column count doesn't shrink when its widgets leave. After going from 3 columns to
    // 2, the third would keep its stretch and hold a third of the width empty.
    for (int column = 0; column < _grid->columnCount(); ++column)
        _grid->setColumnStretch(column, 0);
    // Fills row by row: in 3 columns the card at index 4 goes to row 1, column 1.
    for (qsizetype i = 0; i < _cards.size(); ++i)
        _grid->addWidget(_cards.at(i), int(i) / columns, int(i) % columns);
    for (int column = 0; column < columns; ++column)
        _grid->setColumnStretch(column, 1);
}
