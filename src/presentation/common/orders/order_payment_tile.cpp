/*
 * Turns an order's payment records into display text and paints them as a column of cards within
 * one widget. The constructor formats details and dates once, into lists parallel to the payments,
 * and painting, sizing and accessible text then read them by row index. Row geometry goes through
 * rows(), so painting and hit testing agree on where a card lies. A press leads to open(), which
 * pushes the payment's page and runs afterOpen once that push completes. Fonts are cached and
 * rebuilt when the theme changes, while colours and spacing are read from the theme when needed.
 */
#include "presentation/common/orders/order_payment_tile.h"

#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/order_payment_plan_report_texts.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/painted_text.h"
#include "presentation/common/widgets/status/status_badge.h"

#include "router/router.h"
#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QColor kPaymentGreen(fixedcolors::kGreen500);

// The alpha is a fraction from 0 to 1, so 0.05 gives a 5 % tint of the green over what is already
// painted.
QColor paymentGreenAt(qreal alpha)
{
    QColor color = kPaymentGreen;
    color.setAlphaF(alpha);
    return color;
}

} // namespace

// Codes are compared exactly, case included: "pix" gives "PIX", while "Pix" matches nothing and
// comes back unchanged.
QString orderPaymentMethodLabel(const QString &method, const AppLocalizations &l10n)
{
    if (method == u"cash")
        return texts::cash(l10n);
    if (method == u"check")
        return texts::commissionPaymentMethodCheck(l10n);
    if (method == u"credit_card")
        return texts::creditCard(l10n);
    if (method == u"debit_card")
        return texts::debitCard(l10n);
    if (method == u"bank_transfer")
        return texts::transfer(l10n);
    if (method == u"pix")
        return u"PIX"_s;
    return method;
}

// Both card methods share one icon, and an unknown method gets the general one, so the result is
// never empty.
QString orderPaymentMethodIcon(const QString &method)
{
    if (method == u"cash")
        return u"payments"_s;
    if (method == u"check")
        return u"receipt"_s;
    if (method == u"credit_card" || method == u"debit_card")
        return u"credit_card"_s;
    if (method == u"bank_transfer")
        return u"account_balance"_s;
    if (method == u"pix")
        return u"qr_code"_s;
    return u"payment"_s;
}

QString orderPaymentDetails(const PaymentRecord &payment, const AppLocalizations &l10n)
{
    const QString method = orderPaymentMethodLabel(payment.method, l10n);
    // The QuickBooks mark is built around the method label and stays in the first part, so the
    // list is never empty.
    QStringList parts { payment.viaQuickBooks ? texts::methodViaQuickbooks(l10n, method) : method };
    if (payment.reference && !payment.reference->isEmpty())
        parts.append(*payment.reference);
    if (payment.installmentNumber)
        parts.append(texts::installmentNumber(l10n, int(*payment.installmentNumber)));
    // The separator goes only between parts that exist: a "pix" payment with no reference and
    // instalment 2 reads "PIX • Installment 2" in English.
    return parts.join(u" • "_s);
}

namespace {

constexpr int kOrderPaymentIconBox = 36;
constexpr int kOrderPaymentIconSize = 20;
constexpr int kOrderPaymentCardRadius = 12;
constexpr int kOrderPaymentIconRadius = 8;
// The least width minimumSizeHint() reserves for the amount and details column between the icon
// and the date.
constexpr int kOrderPaymentMiddleMinimum = 80;

} // namespace

OrderPaymentRows::OrderPaymentRows(QList<PaymentRecord> payments, Options options, QWidget *parent)
    : PressableRows(parent)
    , _payments(std::move(payments))
    , _options(std::move(options))
{
    setObjectName(u"orderPaymentRows"_s);
    const AppLocalizations l10n = pageTexts(parent);
    // Both lists get one entry per payment, in payment order, because a row index is used
    // unchanged in all three.
    for (const PaymentRecord &payment : std::as_const(_payments)) {
        _details.append(orderPaymentDetails(payment, l10n));
        _dates.append(_options.date ? _options.date(payment.date) : payment.date);
    }
    _deposit = texts::invoiceTypeDeposit(l10n);
    rowsChanged();
    // The height stays at the hint, which is the total of the cards; only the width follows the
    // layout.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    refreshLook();
    // The fonts follow the theme shown.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this, [this] {
        // New fonts can change the row height, so the look is measured again first; the repaint is
        // needed as well because colours are looked up while painting.
        refreshLook();
        update();
    });
}

QString OrderPaymentRows::amountText(int index) const
{
    // A missing formatter masks the amount just as hidden money does, so an empty function is
    // never called.
    return _options.showMoney && _options.money ? _options.money(_payments.at(index).amount)
                                                : u"***"_s;
}

QString OrderPaymentRows::depositText(int index) const
{
    return _payments.at(index).isDeposit ? _deposit : QString();
}

// Rebuilds the three cached fonts from the current theme. It has to run before the first
// measurement, as rowHeight() and trailingWidth() work from these fonts.
void OrderPaymentRows::refreshLook()
{
    const ui::Theme &t = ui::theme();
    _amount = t.font(t.text.titleSmall.withWeight(700));
    _detailsFont = t.font(t.text.bodySmall);
    _badge = t.font(t.text.labelSmall);
    _badge.setWeight(QFont::DemiBold);
    // The size hints depend on the fonts, so the layout has to ask for them again.
    updateGeometry();
}

// One height serves all rows: the taller of the icon box and the two text lines, plus padding.
// With line heights of 20 and 16 and a gap of 2, the text's 38 wins over the icon's 36. The
// padding must equal what paintRow() takes off the row.
int OrderPaymentRows::rowHeight() const
{
    const ui::Spacing &s = ui::theme().spacing;
    const int texts = QFontMetrics(_amount).height() + s.xxs + QFontMetrics(_detailsFont).height();
    return 2 * (s.sm + s.xxs) + std::max(kOrderPaymentIconBox, texts);
}

// Mirrors the right-hand side of paintRow(): the date, and for a deposit the pill (its text with
// sm on both sides) and an md gap. A change to either place has to be made in both.
int OrderPaymentRows::trailingWidth(int index) const
{
    const ui::Spacing &s = ui::theme().spacing;
    int width = paintedTextWidth(_detailsFont, _dates.at(index));
    if (_payments.at(index).isDeposit)
        width += paintedTextWidth(_badge, _deposit) + 2 * s.sm + s.md;
    return width;
}

// The widest trailing part of all rows sets the width, so one deposit row widens the minimum for
// the whole list. With md at 12 the fixed part is 24 + 36 + 12 + 80 + 12 = 164, and a trailing
// width of 100 makes 264.
QSize OrderPaymentRows::minimumSizeHint() const
{
    const ui::Spacing &s = ui::theme().spacing;
    int trailing = 0;
    for (int index = 0; index < rowCount(); ++index)
        trailing = std::max(trailing, trailingWidth(index));
    const int height = rows().totalHeight();
    return { 2 * s.md + kOrderPaymentIconBox + s.md + kOrderPaymentMiddleMinimum + s.md + trailing,
        height };
}

QSize OrderPaymentRows::sizeHint() const
{
    return minimumSizeHint();
}

// Built afresh on each call from the current fonts, spacing and width, so a resize or theme change
// leaves no stale geometry behind.
StackedRows OrderPaymentRows::rows() const
{
    return { rowCount(), rowHeight(), ui::theme().spacing.sm, width() };
}

QRect OrderPaymentRows::rowRect(int index) const
{
    return rows().rect(index);
}

int OrderPaymentRows::rowAt(QPoint point) const
{
    return rows().at(point);
}

void OrderPaymentRows::open(int index)
{
    // Covers the -1 that rowAt() gives over no row, as well as an index past the end.
    if (index < 0 || index >= rowCount())
        return;
    router::Router *router = routerOf(this);
    if (!router)
        return;
    const QString location
        = locationOf(routeids::paymentDetail, { { u"paymentId", _payments.at(index).id } });
    // The widget may be destroyed while the pushed page is open. The QPointer is then null, and it
    // has to be checked before _options is touched.
    runForOwner(this, [self = QPointer(this), router, location]() -> QCoro::Task<void> {
        co_await router->push(location);
        if (self && self->_options.afterOpen)
            self->_options.afterOpen();
    });
}

void OrderPaymentRows::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int index = 0; index < rowCount(); ++index) {
        const QRect row = rowRect(index);
        // The cards are stacked downwards, so the first one below the exposed area ends the loop;
        // those above it are merely skipped.
        if (row.top() > event->rect().bottom())
            break;
        if (row.intersects(event->rect()))
            paintRow(painter, index);
    }
}

void OrderPaymentRows::paintRow(QPainter &painter, int index)
{
    const ui::Theme &t = ui::theme();
    const ui::Spacing &s = t.spacing;
    const PaymentRecord &payment = _payments.at(index);
    const QRect row = rowRect(index);
    painter.setPen(paymentGreenAt(0.2));
    painter.setBrush(paymentGreenAt(0.05));
    // The half-pixel inset centres the one-pixel outline on the pixels, which keeps it sharp and
    // inside the row.
    painter.drawRoundedRect(QRectF(row).adjusted(0.5, 0.5, -0.5, -0.5), kOrderPaymentCardRadius,
        kOrderPaymentCardRadius);
    // The state layer is painted over the card but before its content, so it does not tint the
    // icon or the texts.
    const qreal layer = stateLayer(index);
    if (layer > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ui::withAlpha(t.colors.onSurface, layer));
        painter.drawRoundedRect(QRectF(row), kOrderPaymentCardRadius, kOrderPaymentCardRadius);
    }

    const QRect content = row.adjusted(s.md, s.sm + s.xxs, -s.md, -(s.sm + s.xxs));
    const QRect iconBox(content.left(), content.top(), kOrderPaymentIconBox, kOrderPaymentIconBox);
    painter.setPen(Qt::NoPen);
    painter.setBrush(paymentGreenAt(0.1));
    painter.drawRoundedRect(QRectF(iconBox), kOrderPaymentIconRadius, kOrderPaymentIconRadius);
    // (36 - 20) / 2 leaves 8 pixels on each side of the icon.
    const int inset = (kOrderPaymentIconBox - kOrderPaymentIconSize) / 2;
    ui::paintIcon(painter, QRectF(iconBox.adjusted(inset, inset, -inset, -inset)),
        orderPaymentMethodIcon(payment.method), kPaymentGreen);

    // The date at the end, the deposit mark before it, both centred on the row.
    int right = content.right() + 1;
    const QString &date = _dates.at(index);
    const int dateWidth = paintedTextWidth(_detailsFont, date);
    drawPaintedText(painter, QRect(right - dateWidth, content.top(), dateWidth, content.height()),
        date, _detailsFont, t.colors.onSurfaceVariant, Qt::AlignRight | Qt::AlignVCenter);
    // `right` is the edge just past the free space and moves left after each piece. From 400, a
    // date 70 wide and an md of 12 leave 318 as the end of the next piece.
    right -= dateWidth + s.md;
    if (payment.isDeposit) {
        const QFontMetrics badge(_badge);
        const QSize pill(paintedTextWidth(_badge, _deposit) + 2 * s.sm, badge.height() + 2 * s.xxs);
        const QRect pillBox(
            QPoint(right - pill.width(), content.center().y() - pill.height() / 2), pill);
        const BadgeColors colours
            = statusBadgeColors({ .label = _deposit, .color = QColor(fixedcolors::kBlue500) }, t);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours.background);
        // A radius of half the height makes the ends of the pill full half circles.
        painter.drawRoundedRect(QRectF(pillBox), pill.height() / 2.0, pill.height() / 2.0);
        drawPaintedText(painter, pillBox, _deposit, _badge, colours.foreground, Qt::AlignCenter);
        right -= pill.width() + s.md;
    }

    // QRect::right() is the last pixel inside the box, hence the 1 added to get past it.
    const int middleLeft = iconBox.right() + 1 + s.md;
    // In a widget narrower than its minimum the trailing part can reach past the icon; the width
    // then stops at 0 instead of turning negative.
    const int middleWidth = std::max(0, right - middleLeft);
    const int amountHeight = QFontMetrics(_amount).height();
    drawPaintedText(painter, QRect(middleLeft, content.top(), middleWidth, amountHeight),
        amountText(index), _amount, readableAccent(kPaymentGreen),
        Qt::AlignLeft | Qt::AlignVCenter);
    drawPaintedText(painter,
        QRect(middleLeft, content.top() + amountHeight + s.xxs, middleWidth,
            QFontMetrics(_detailsFont).height()),
        _details.at(index), _detailsFont, t.colors.onSurfaceVariant,
        Qt::AlignLeft | Qt::AlignVCenter);
}

void OrderPaymentRows::contextMenuEvent(QContextMenuEvent *event)
{
    // From the keyboard the menu key holds the row it is on.
    const int index = event->reason() == QContextMenuEvent::Mouse ? rowAt(event->pos()) : keyRow();
    if (index >= 0 && index < rowCount() && _options.onHold)
        _options.onHold(_payments.at(index));
    // Accepted even when no row was hit, so the event does not travel on to the parent widget.
    event->accept();
}

// The name goes through amountText(), so a hidden amount is read out as "***" too. The description
// lists details, deposit mark and date, and other kinds of text are empty.
QString OrderPaymentRows::paintedRowText(int index, QAccessible::Text kind) const
{
    if (kind == QAccessible::Name)
        return amountText(index);
    if (kind == QAccessible::Description) {
        QStringList parts { _details.at(index) };
        if (_payments.at(index).isDeposit)
            parts.append(_deposit);
        parts.append(_dates.at(index));
        return parts.join(u", "_s);
    }
    return {};
}
