/*
 * Finds the catalogue cabinets of a quote that have no price and turns them into one warning card.
 * The banner takes its list from unpricedSkus and its zero amount from unpricedAmount, so the
 * three agree on what counts as unpriced.
 */
#include "presentation/features/quotes/quote_page/lines/quote_unpriced_banner.h"

#include "core/utils/numbers/currency_formatter.h"
#include "data/models/quotes/quote_line_item.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/quote_page_sending.h"
#include "presentation/common/widgets/images/icon_view.h"

#include "ui/buttons/button.h"
#include "ui/card.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QStringList unpricedSkus(const QList<QuoteLineItem> &lines)
{
    QStringList labels;
    for (const QuoteLineItem &line : lines) {
        // Lines of another type, and cabinets without a catalogue item, are passed over even at a
        // price of zero.
        const bool catalogCabinet
            = line.type == u"cabinet" && line.catalogItemId && !line.catalogItemId->isEmpty();
        if (!catalogCabinet || line.unitPrice > 0)
            continue;
        const QString label = line.sku && !line.sku->isEmpty() ? *line.sku : line.name;
        // Keeps the first occurrence, so lines B12, W30, B12 give B12, W30.
        if (!labels.contains(label))
            labels.append(label);
    }
    return labels;
}

QString unpricedAmount(const AppLocalizations &l10n, const QString &currency)
{
    return CurrencyFormatter::formatWithCode(
        currency, { l10n.languageCode(), l10n.countryCode() }, 0, 0);
}

QWidget *quoteUnpricedBanner(const AppLocalizations &l10n, const QList<QuoteLineItem> &lines,
    const QString &currency, const std::function<void()> &setPrices)
{
    const QStringList labels = unpricedSkus(lines);
    // Callers must expect null here, before any widget is made. Otherwise they get a card without
    // a parent and have to place it.
    if (labels.isEmpty())
        return nullptr;
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    card->setObjectName(u"quote-unpriced-banner"_s);
    auto *row = new QHBoxLayout;
    row->setSpacing(ui::theme().spacing.md);
    row->addWidget(new IconView(u"warning_amber"_s, 22, ui::theme().colors.error), 0, Qt::AlignTop);
    // The variable shares its name with the `texts` namespace. Lookup before `::` ignores
    // variables, so `texts::catUnpriced` still finds the function.
    auto *texts = new QVBoxLayout;
    auto *message = new QLabel(
        texts::catUnpriced(l10n, labels.join(u", "_s), unpricedAmount(l10n, currency)));
    message->setObjectName(u"quoteUnpricedText"_s);
    message->setWordWrap(true);
    // SKUs and names come from the quote's lines, so they are shown literally instead of being
    // detected as rich text.
    message->setTextFormat(Qt::PlainText);
    texts->addWidget(message);
    if (setPrices) {
        auto *button = new ui::Button(texts::catSetPrices(l10n), ui::Button::Variant::Text);
        button->setObjectName(u"quote-unpriced-set-prices"_s);
        // The card is the context, so the connection ends when the card is destroyed.
        QObject::connect(button, &ui::Button::clicked, card, setPrices);
        texts->addWidget(button, 0, Qt::AlignLeft);
    }
    row->addLayout(texts, 1);
    card->contentLayout()->addLayout(row);
    return card;
}
