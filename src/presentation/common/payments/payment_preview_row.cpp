/*
 * Lays one payment out as a clickable row: status mark, method and date in the middle, amount and
 * status pill on the right, then a chevron. The content is read from the payment once, in the
 * constructor, so a changed payment needs a new row. The children let mouse events through, which
 * leaves the row itself as the one button. Hover, press and focus change nothing but the
 * background painted behind them.
 */
#include "presentation/common/payments/payment_preview_row.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/payments/payment_labels.h"
#include "presentation/common/payments/payment_sheet_parts.h"
#include "presentation/common/payments/payment_status_look.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Serves both the deposit tag's text and, thinned out, its background, so the two stay in one hue.
const QColor kDepositBlue = argb(fixedcolors::kBlue500);

// Made without a parent; the label gets one when its layout becomes part of the row.
QLabel *rowLabel(const QString &text, const QString &name)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    // Without this the label would be the widget under the pointer, not the row.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QLabel *depositTag(const QString &text)
{
    auto *tag = rowLabel(text, u"paymentDepositTag"_s);
    tag->setFont(ui::theme().font(ui::theme().text.labelSmall));
    tag->setContentsMargins(ui::theme().spacing.xs + ui::theme().spacing.xxs, 1,
        ui::theme().spacing.xs + ui::theme().spacing.xxs, 1);
    // HexArgb writes "#AARRGGBB"; the default form of name() would drop the alpha and paint a
    // solid box.
    tag->setStyleSheet(u"QLabel { background: %1; border-radius: 4px; }"_s.arg(
        ui::withAlpha(kDepositBlue, 0.10).name(QColor::HexArgb)));
    keepAccentText(tag, kDepositBlue);
    return tag;
}

} // namespace

PaymentPreviewRow::PaymentPreviewRow(
    const Payment &payment, const PaymentMoney &money, QWidget *parent)
    : QAbstractButton(parent)
{
    setObjectName(u"paymentPreviewRow_"_s + payment.id);
    setCursor(Qt::PointingHandCursor);
    // The row can be focused by Tab as well as by a click, and paintEvent makes that focus
    // visible.
    setFocusPolicy(Qt::StrongFocus);
    const AppLocalizations l10n = pageTexts(this);
    const PaymentStatusLook look = paymentStatusLook(payment.status, l10n);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ui::theme().spacing.xs, ui::theme().spacing.sm, ui::theme().spacing.xs,
        ui::theme().spacing.sm);
    auto *mark = paymentStatusMark(look, 20, 8);
    // The mark, like the pill below, does not come from rowLabel, so it has to be opened to mouse
    // events here.
    mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(mark);

    auto *middle = new QVBoxLayout;
    auto *top = new QHBoxLayout;
    auto *method = rowLabel(paymentMethodLabel(payment.paymentMethod, l10n), u"paymentRowMethod"_s);
    QFont semiBold = ui::theme().font(ui::theme().text.bodyMedium);
    semiBold.setWeight(QFont::DemiBold);
    method->setFont(semiBold);
    // The label's own width is ignored, so a long method name cannot widen the row; the stretch
    // gives it whatever the tag leaves.
    method->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    top->addWidget(method, 1);
    // A payment that belongs to a quote is shown as a deposit.
    if (payment.quoteId)
        top->addWidget(depositTag(texts::invoiceTypeDeposit(l10n)));
    middle->addLayout(top);
    // Turned into local time before formatting, as the day may differ: 23:30 UTC on 3 May reads as
    // 4 May two hours further east.
    auto *date
        = rowLabel(paymentDateText(l10n, u"yMMMd"_s, payment.paymentDate.toLocal().toQDateTime()),
            u"paymentRowDate"_s);
    date->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(date);
    middle->addWidget(date);
    row->addLayout(middle, 1);

    auto *right = new QVBoxLayout;
    // When financials are hidden the amount is not formatted at all, so the label holds nothing
    // but the asterisks.
    auto *amount = rowLabel(
        money.showFinancials ? money.format(payment.amount) : u"***"_s, u"paymentRowAmount"_s);
    QFont bold = ui::theme().font(ui::theme().text.titleMedium);
    bold.setBold(true);
    amount->setFont(bold);
    amount->setAlignment(Qt::AlignRight);
    // The amount takes the colour of the payment's status, from the same look as the mark and the
    // pill.
    keepAccentText(amount, look.color);
    right->addWidget(amount, 0, Qt::AlignRight);
    auto *pill = paymentStatusPill(look, false);
    pill->setAttribute(Qt::WA_TransparentForMouseEvents);
    right->addWidget(pill, 0, Qt::AlignRight);
    row->addLayout(right);
    auto *chevron = new QLabel;
    chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
    chevron->setPixmap(
        ui::icon(u"chevron_right"_s, ui::theme().colors.onSurfaceVariant, 18).pixmap(18, 18));
    row->addWidget(chevron);
}

QSize PaymentPreviewRow::sizeHint() const
{
    return layout()->sizeHint();
}

void PaymentPreviewRow::paintEvent(QPaintEvent *)
{
    // At rest the row paints nothing and the surface behind it shows through.
    if (!_hovered && !isDown() && !hasFocus())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 8, 8);
    // A pressed row gets twice the tint of a hovered or focused one, and being pressed wins when
    // several apply.
    painter.fillPath(path, ui::withAlpha(ui::theme().colors.onSurface, isDown() ? 0.12 : 0.06));
}

void PaymentPreviewRow::enterEvent(QEnterEvent *event)
{
    // Set before update(), since the repaint reads it to decide whether there is a tint.
    _hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PaymentPreviewRow::leaveEvent(QEvent *event)
{
    // A row that still has the focus keeps its tint after the pointer has left.
    _hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}
