/*
 * Lays the total and the send button in one row and paints the strip's own background. The total
 * is formatted once in the constructor, so a changed amount needs a new bar.
 */
#include "presentation/features/quotes/quote_page/send/quote_send_bar.h"

#include "data/models/quotes/quote.h"
#include "l10n/page_texts.h"
#include "l10n/texts/quote_approval_sending_lines.h"
#include "presentation/common/quotes/quote_totals.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QuoteSendBar::QuoteSendBar(
    const Quote &quote, const QuoteMoneyFormat &money, std::function<void()> send, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"quote-send-bar"_s);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ui::theme().spacing.lg,
        ui::theme().spacing.sm + ui::theme().spacing.xxs, ui::theme().spacing.lg,
        ui::theme().spacing.sm + ui::theme().spacing.xxs);
    auto *amounts = new QVBoxLayout;
    amounts->setSpacing(0);
    // The same word in every language.
    auto *caption = new QLabel(u"Total"_s);
    caption->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(caption);
    amounts->addWidget(caption);
    auto *total = new QLabel(money(quote.total));
    total->setObjectName(u"quoteSendBarTotal"_s);
    total->setFont(ui::theme().font(ui::theme().text.titleMedium.withWeight(700)));
    amounts->addWidget(total);
    // The stretch gives the amounts all spare width, which keeps the button at the far edge.
    row->addLayout(amounts, 1);
    auto *button = new ui::Button(texts::sendQuote(pageTexts(this)), ui::Button::Variant::Filled);
    button->setObjectName(u"quoteSendBarSend"_s);
    button->setIconName(u"send"_s);
    // The callback is moved into a connection that ends with the bar, so whatever it captures must
    // stay valid as long as the bar can be clicked.
    connect(button, &ui::Button::clicked, this, std::move(send));
    row->addWidget(button);
}

// The fill comes first, as it would otherwise cover the line along the top edge; the label and
// button children are drawn afterwards, over both.
void QuoteSendBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const ui::ColorScheme &colors = ui::theme().colors;
    painter.fillRect(rect(), colors.surface);
    painter.setPen(colors.outlineVariant);
    painter.drawLine(rect().topLeft(), rect().topRight());
}
