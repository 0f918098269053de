/*
 * Lays out one deposit payment as a tinted tile whose colour follows from whether the payment is
 * pending. The constructor picks that colour once and uses it for the icon, the status chip and
 * the amount, and painting reuses it for the frame. A pending payment gets an extra status line
 * and the link buttons below the row. The tile is a snapshot of the payment it was given, so a
 * changed payment needs a new tile.
 */
#include "presentation/common/quotes/quote_deposit_payment_tile.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/quotes/quote_deposit_payment_link_actions.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QColor kPending = argb(fixedcolors::kOrange700);
const QColor kPaid = argb(fixedcolors::kGreen500);

// The format is set before the text so that markup in a payment's number or description shows as
// typed instead of being rendered.
QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QWidget *iconBox(const QColor &color, QWidget *parent)
{
    // The colour is captured by value, because the reference parameter ends with this call. The 20
    // px icon is centred in the 36 px box, leaving 8 px on each side.
    auto *box = new PillLabel(
        [color] { return ui::withAlpha(color, 0.12); }, [color] { return color; }, parent);
    box->setFixedSize(36, 36);
    box->setAlignment(Qt::AlignCenter);
    box->setPixmap(ui::icon(u"savings"_s, color, 20).pixmap(20, 20));
    return box;
}

} // namespace

QuoteDepositPaymentTile::QuoteDepositPaymentTile(const QuoteDepositPayment &payment,
    const QString &quoteId, const QString &amountText, const Options &options, QWidget *parent)
    : QWidget(parent)
    , _status(payment.isPending() ? kPending : kPaid)
{
    setObjectName(u"quoteDepositPaymentTile"_s);
    const AppLocalizations l10n = AppLocalizations::of(parent);
    const bool pending = payment.isPending();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.md,
        ui::theme().spacing.md, ui::theme().spacing.md);
    layout->setSpacing(ui::theme().spacing.md);

    auto *row = new QHBoxLayout;
    row->setSpacing(ui::theme().spacing.md);
    row->addWidget(iconBox(_status, this), 0, Qt::AlignTop);
    auto *column = new QVBoxLayout;
    column->setSpacing(ui::theme().spacing.xxs);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(ui::theme().spacing.sm);
    // The payment's number is preferred as the title; the status text stands in only when there is
    // none.
    const QString title
        = payment.number.value_or(pending ? texts::depositPending(l10n) : texts::depositPaid(l10n));
    auto *titleLabel = plainLabel(title, this);
    titleLabel->setObjectName(u"quoteDepositTileTitle"_s);
    QFont bold = titleLabel->font();
    bold.setWeight(QFont::DemiBold);
    titleLabel->setFont(bold);
    titleRow->addWidget(titleLabel);
    // A local copy lets the chip's colour functions work without holding a pointer to the tile.
    const QColor status = _status;
    auto *chip = new PillLabel([status] { return ui::withAlpha(status, 0.12); },
        [status] { return readableAccent(status); }, this);
    chip->setObjectName(u"quoteDepositTileStatus"_s);
    chip->setText(pending ? texts::pending(l10n) : texts::depositPaid(l10n));
    titleRow->addWidget(chip);
    titleRow->addStretch(1);
    column->addLayout(titleRow);
    if (pending) {
        auto *line = plainLabel(texts::depositPending(l10n), this);
        keepMutedText(line);
        column->addWidget(line);
    }
    // An absent and an empty description are treated alike, so no blank line takes up room in the
    // column.
    if (payment.description && !payment.description->isEmpty()) {
        auto *description = plainLabel(*payment.description, this);
        description->setWordWrap(true);
        keepMutedText(description);
        column->addWidget(description);
    }
    row->addLayout(column, 1);
    // The amount arrives already formatted. When hidden it is masked instead of left out, so the
    // row keeps its shape.
    auto *amount = plainLabel(options.showAmount ? amountText : u"***"_s, this);
    amount->setObjectName(u"quoteDepositTileAmount"_s);
    amount->setFont(bold);
    keepAccentText(amount, _status);
    row->addWidget(amount, 0, Qt::AlignTop);
    layout->addLayout(row);

    // The option wins whenever it is set, even to an empty string; the payment's own URL is used
    // only when the option is absent.
    if (pending)
        layout->addWidget(new QuoteDepositPaymentLinkActions(
            quoteId, options.paymentUrl ? options.paymentUrl : payment.paymentUrl, this));
}

void QuoteDepositPaymentTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ui::withAlpha(_status, 0.25), 1));
    painter.setBrush(ui::withAlpha(_status, 0.05));
    // A 1 px pen is centred on its path, so the half-pixel inset keeps the whole stroke inside the
    // widget. At a width of 300 the path runs from 0.5 to 299.5 and the stroke covers 0 to 300.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}
