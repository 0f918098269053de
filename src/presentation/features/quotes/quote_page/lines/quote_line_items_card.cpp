/*
 * Lays out the quote's lines in a card: a title with the price switch, then the entries
 * groupQuoteLines returns, in their order. Everything is built once in the constructor from the
 * quote given. Turning the switch only calls the function passed in; the chip's frame, icon and
 * text colour follow the value the card was built with, so they change when a new card is made.
 */
#include "presentation/features/quotes/quote_page/lines/quote_line_items_card.h"

#include "core/theme/fixed_colors.h"
#include "data/models/quotes/quote.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/contracts_projects_quote_page.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/quotes/quote_page/lines/quote_line_groups.h"
#include "presentation/features/quotes/quote_page/quote_page_column.h"

#include "ui/buttons/switch.h"
#include "ui/divider.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QColor kWarningAmber(fixedcolors::kAmber500);
const QColor kWarningText(fixedcolors::kAmber700);

// The colour is taken by value, so the shared amber constant keeps its full opacity.
QColor priceChipTint(QColor color, double alpha)
{
    color.setAlphaF(alpha);
    return color;
}

/// The chip's rounded frame: amber while prices are hidden, outlined otherwise.
class PriceDetailsChip : public QWidget {
public:
    explicit PriceDetailsChip(bool warning)
        : _warning(warning)
    {
        setObjectName(u"quotePriceDetailsChip"_s);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor border
            = _warning ? priceChipTint(kWarningAmber, 0.3) : ui::theme().colors.outlineVariant;
        painter.setPen(border);
        painter.setBrush(_warning ? priceChipTint(kWarningAmber, 0.08) : QColor(Qt::transparent));
        // A line one pixel wide is drawn centred on its path. Moving the path in by half a pixel
        // keeps the whole line inside the widget: a chip 100 wide is framed from 0.5 to 99.5.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }

private:
    bool _warning;
};

} // namespace

QuoteLineItemsCard::QuoteLineItemsCard(const Quote &quote, const QuoteLineRowOptions &rowOptions,
    std::function<void(bool)> onShowPrices, QWidget *parent)
    : ui::Card(ui::Card::Variant::Outlined, parent)
    , _onShowPrices(std::move(onShowPrices))
{
    setObjectName(u"quoteLineItemsCard"_s);
    // The parts bring their own gaps through margins, and separators add theirs, so the layout
    // must not add more.
    contentLayout()->setSpacing(0);
    contentLayout()->addWidget(headerRow(quote.showPriceDetails));
    for (const QuoteLineListEntry &entry : groupQuoteLines(quote.lineItems)) {
        switch (entry.kind) {
        case QuoteLineListEntry::Kind::Separator:
            // This is the space above the rule only. The space below it is the top margin of the
            // area header, which follows each separator and uses the same spacing.
            contentLayout()->addSpacing(ui::theme().spacing.sm);
            contentLayout()->addWidget(new ui::Divider);
            break;
        case QuoteLineListEntry::Kind::Header:
            addGroupHeader(entry.label, entry.units);
            break;
        case QuoteLineListEntry::Kind::Line: {
            // Each row gets its own copy of the shared options, because the name differs by line.
            // An entry without a display name clears the one in the copy, and the row falls back
            // to the line's name.
            QuoteLineRowOptions options = rowOptions;
            options.displayName = entry.displayName;
            contentLayout()->addWidget(new QuoteLineItemRow(entry.item, options));
            break;
        }
        }
    }
}

QSize QuoteLineItemsCard::sizeHint() const
{
    return layoutHintWithoutHeightForWidth(*this);
}

QWidget *QuoteLineItemsCard::headerRow(bool showPrices)
{
    auto *header = new QWidget;
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, ui::theme().spacing.sm);
    auto *title = new QLabel(texts::lineItems(pageTexts(this)));
    title->setFont(ui::theme().font(ui::theme().text.titleMedium.withWeight(600)));
    row->addWidget(title, 1);
    row->addWidget(priceDetailsChip(showPrices));
    return header;
}

QWidget *QuoteLineItemsCard::priceDetailsChip(bool showPrices)
{
    const AppLocalizations l10n = pageTexts(this);
    // The chip warns when prices are hidden, hence the reversed value.
    auto *chip = new PriceDetailsChip(!showPrices);
    chip->setToolTip(texts::showPriceDetailsToClientDescription(l10n));
    auto *row = new QHBoxLayout(chip);
    row->setContentsMargins(ui::theme().spacing.sm + ui::theme().spacing.xxs,
        ui::theme().spacing.xs, ui::theme().spacing.xs + ui::theme().spacing.xxs,
        ui::theme().spacing.xs);
    row->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    // The icon and the label share one colour for each state, so the warning reads as a whole.
    const QColor accent = showPrices ? ui::theme().colors.onSurfaceVariant : kWarningText;
    row->addWidget(new IconView(showPrices ? u"visibility"_s : u"visibility_off"_s, 16, accent));
    auto *label = new QLabel(texts::showPrice(l10n));
    if (showPrices)
        keepMutedText(label);
    else
        keepAccentText(label, kWarningText);
    row->addWidget(label);
    auto *toggle = new ui::Switch;
    toggle->setObjectName(u"quoteShowPriceSwitch"_s);
    toggle->setCheckable(true);
    // Set before the signal is connected, so that building the card with prices shown does not
    // report a change the user never made.
    toggle->setChecked(showPrices);
    connect(toggle, &ui::Switch::toggled, this, [this](bool on) {
        // The function may be empty, and calling an empty one would throw.
        if (_onShowPrices)
            _onShowPrices(on);
    });
    row->addWidget(toggle);
    return chip;
}

void QuoteLineItemsCard::addGroupHeader(const QString &label, qint64 units)
{
    auto *header = new QWidget;
    header->setObjectName(u"quoteAreaHeader"_s);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, ui::theme().spacing.sm, 0, ui::theme().spacing.xs);
    auto *name = new QLabel(label);
    name->setFont(ui::theme().font(ui::theme().text.titleSmall.withWeight(600)));
    keepAccentText(name, ui::theme().colors.primary);
    row->addWidget(name);
    // An area quoted once shows no count.
    if (units > 1)
        row->addWidget(quoteAreaUnitsPill(quoteAreaUnitsText(pageTexts(this), units)));
    // Keeps the pill right beside the name, with the spare width after both.
    row->addStretch(1);
    contentLayout()->addWidget(header);
}
