/*
 * Shows one quote as a clickable card of two lines, both built in the constructor from the quote's
 * values at that moment. The quote itself isn't kept and the signals don't carry it, so whoever
 * connects to them must know which quote the card stands for. title() and details() only compose
 * text, which the two line builders put into labels. QuoteGroupHeights measures one sample per
 * kind of card, so a part added here that changes the height for some quotes needs a place in its
 * key.
 */
#include "presentation/features/quotes/quote_list/quote_list_card.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/quote_approval_sending_lines.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/quotes/quote_status_badge.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/features/quotes/quote_list/quote_list_formats.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

constexpr int kViewedIconSize = 16;

// The Ignored policy leaves the text's own width out of the layout, so a long name can't widen the
// card and is cut off instead. Plain text keeps characters such as "<b>" in a user's text from
// being read as markup.
QLabel *oneLine(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

} // namespace

QuoteListCard::QuoteListCard(const AppLocalizations &l10n, const Quote &quote,
    const QuoteListFormats &formats, QWidget *parent)
    : ui::Card(ui::Card::Variant::Outlined, parent)
{
    setObjectName(u"quote_"_s + quote.id);
    setClickable(true);
    contentLayout()->addWidget(buildFirstLine(l10n, quote, formats));
    contentLayout()->addWidget(buildSecondLine(l10n, quote, formats));
}

QString QuoteListCard::title(const AppLocalizations &l10n, const Quote &quote)
{
    // Missing and empty texts count alike, so number "12" with an empty name gives "#12" with no
    // dot after it. The client is looked at only when both number and name are absent.
    QStringList parts;
    if (quote.number && !quote.number->isEmpty())
        parts.append(u"#"_s + *quote.number);
    if (quote.name && !quote.name->isEmpty())
        parts.append(*quote.name);
    if (!parts.isEmpty())
        return parts.join(u" · "_s);
    if (quote.project && quote.project->client && !quote.project->client->name.isEmpty())
        return quote.project->client->name;
    return texts::quote(l10n);
}

QString QuoteListCard::details(
    const AppLocalizations &l10n, const Quote &quote, const QuoteListFormats &formats)
{
    // Joining a list puts the dot only between parts that are there. With no line items and no
    // expiry date the result is an empty string.
    QStringList parts;
    if (!quote.lineItems.isEmpty())
        parts.append(texts::itemsCount(l10n, int(quote.lineItems.size())));
    if (quote.validUntil)
        parts.append(texts::validUntil(l10n) + u" "_s + formats.date(quote.validUntil));
    return parts.join(u" · "_s);
}

QWidget *QuoteListCard::buildFirstLine(
    const AppLocalizations &l10n, const Quote &quote, const QuoteListFormats &formats)
{
    const ui::Theme &theme = ui::theme();
    auto *line = new QWidget(this);
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    QLabel *name = oneLine(title(l10n, quote), line);
    name->setObjectName(u"quoteCardTitle"_s);
    QFont strong = theme.font(theme.text.titleSmall);
    strong.setWeight(QFont::DemiBold);
    name->setFont(strong);
    // The stretch hands the title what the total leaves over, so the amount stays at the right
    // edge.
    row->addWidget(name, 1);
    auto *total = new QLabel(formats.cardTotal(quote.total), line);
    total->setObjectName(u"quoteCardTotal"_s);
    QFont bold = theme.font(theme.text.titleSmall);
    bold.setWeight(QFont::Bold);
    total->setFont(bold);
    // The function reads the theme anew whenever it is called, where a captured colour would stay
    // that of the building moment. The "***" of a hidden total is muted.
    if (formats.showMoney)
        keepTextColor(total, [] { return ui::theme().colors.primary; });
    else
        keepMutedText(total);
    row->addWidget(total);
    return line;
}

QWidget *QuoteListCard::buildSecondLine(
    const AppLocalizations &l10n, const Quote &quote, const QuoteListFormats &formats)
{
    const ui::Theme &theme = ui::theme();
    auto *line = new QWidget(this);
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(quoteStatusBadge(l10n, quote.status, line));
    QLabel *detail = oneLine(details(l10n, quote, formats), line);
    detail->setObjectName(u"quoteCardDetails"_s);
    detail->setFont(theme.font(theme.text.bodySmall));
    // The colour follows the quote's own flag; validUntil isn't compared with today here.
    if (quote.isExpired)
        setTextColor(detail, theme.colors.error);
    else
        keepMutedText(detail);
    row->addWidget(detail, 1);
    if (!quote.orders.isEmpty()) {
        QLabel *orders = oneLine(texts::ordersCount(l10n, int(quote.orders.size())), line);
        orders->setObjectName(u"quoteCardOrders"_s);
        orders->setFont(theme.font(theme.text.bodySmall));
        row->addWidget(orders);
    }
    if (quote.viewedAt) {
        const QColor green = argb(theme.isDark() ? fixedcolors::kGreen500 : fixedcolors::kGreen700);
        auto *eye = new QLabel(line);
        eye->setObjectName(u"quoteCardViewed"_s);
        eye->setPixmap(ui::icon(u"visibility"_s, green, kViewedIconSize)
                           .pixmap(kViewedIconSize, kViewedIconSize));
        eye->setToolTip(texts::quoteViewed(l10n));
        row->addWidget(eye);
        QLabel *views = oneLine(u"· "_s + texts::quoteViewCount(l10n, int(quote.viewCount)), line);
        views->setFont(theme.font(theme.text.bodySmall));
        keepMutedText(views);
        row->addWidget(views);
    }
    return line;
}

// The position is passed on in screen coordinates, so the receiver can place a menu without
// knowing the card. Accepting the event keeps Qt from offering it to the parent widgets too.
void QuoteListCard::contextMenuEvent(QContextMenuEvent *event)
{
    emit menuRequested(event->globalPos());
    event->accept();
}

// Delete ends here and only asks: the card removes nothing itself. Other keys must reach the base
// class, or its own keyboard handling would be lost.
void QuoteListCard::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete) {
        emit deleteRequested();
        return;
    }
    ui::Card::keyPressEvent(event);
}
