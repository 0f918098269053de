/*
 * Turns an order's payment plan into a card holding a painted schedule of instalments.
 * `orderPlanCard` finds the plan, resolves each instalment once into an `OrderInstallmentLine` of
 * ready texts, colours and an optional click handler, and hands the list to
 * `OrderInstallmentRows`. That widget knows nothing of the order: it measures, paints and
 * hit-tests the lines it was given. Painting, mouse handling and accessibility all take their
 * geometry from `rows()`, so a click lands on the row that is drawn there. A line's `open` handler
 * alone decides whether the row shows a pencil, a hand cursor and reacts to a click.
 */
#include "presentation/features/orders/order_page/order_plan_card.h"

#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/order_payment_plan_report_texts.h"
#include "presentation/common/orders/order_payment_tile.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/painted_text.h"
#include "presentation/features/orders/order_page/order_page_formats.h"
#include "presentation/features/orders/order_page/order_plan_maths.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/theme.h"

#include "ui/icons.h"
#include "ui/theme_controller.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QColor planTone(QRgb rgb)
{
    // `fromRgba` keeps the alpha byte of the constant, which the plain `QColor(QRgb)` constructor
    // would ignore.
    return QColor::fromRgba(rgb);
}

QString planStatusText(PaymentPlanStatus status)
{
    // The chip reads the same in every language.
    switch (status) {
    case PaymentPlanStatus::Active:
        return u"Active"_s;
    case PaymentPlanStatus::Completed:
        return u"Completed"_s;
    case PaymentPlanStatus::Cancelled:
        return u"Cancelled"_s;
    }
    // Reached only by a value outside the enumerators above; the chip is then blank.
    return {};
}

// Finds the payment by the instalment's `paymentId` and words its method. Empty when the
// instalment names no payment, the order carries no payments, or none of them has that id; the
// caller then shows the day alone.
QString paidVia(const Installment &installment, const Order &order, const AppLocalizations &l10n)
{
    if (!installment.paymentId || !order.payments)
        return {};
    for (const PaymentRecord &payment : *order.payments) {
        if (payment.id != *installment.paymentId)
            continue;
        const QString method = orderPaymentMethodLabel(payment.method, l10n);
        return texts::paidViaMethod(
            l10n, payment.viaQuickBooks ? texts::methodViaQuickbooks(l10n, method) : method);
    }
    return {};
}

// Needs both a matching id and the deposit flag on that same payment, so a deposit elsewhere in
// the order does not mark this instalment.
bool paidByDeposit(const Installment &installment, const Order &order)
{
    if (!installment.paymentId || !order.payments)
        return false;
    return std::any_of(
        order.payments->begin(), order.payments->end(), [&](const PaymentRecord &payment) {
            return payment.id == *installment.paymentId && payment.isDeposit;
        });
}

// Pixel sizes shared by `minimumSizeHint` and `paintEvent`; the middle minimum is the least width
// kept for the name and day between the mark and the amount.
constexpr int kInstallmentMarkSize = 18;
constexpr int kInstallmentPencilSize = 16;
constexpr int kInstallmentMiddleMinimum = 80;

// Settles everything a row shows up front, so that painting needs neither the order nor the
// formats. Paid is tested before late for the mark and the amount; the two cannot both hold,
// because `installmentLate` is true only for an overdue or otherwise unpaid status.
OrderInstallmentLine orderInstallmentLine(const Installment &installment, const Order &order,
    const OrderPageFormats &formats, const AppLocalizations &l10n, QDate today,
    const OrderPlanCardActions &actions)
{
    const bool paid = installment.status == InstallmentStatus::Paid;
    const bool late = installmentLate(installment, today);
    const QColor muted = ui::theme().colors.onSurfaceVariant;
    OrderInstallmentLine line;
    if (paid) {
        line.mark = u"check_circle"_s;
        line.markColor = readableAccent(planTone(fixedcolors::kGreen500));
    } else if (late) {
        line.mark = u"warning"_s;
        line.markColor = readableAccent(planTone(fixedcolors::kOrange500));
    } else {
        line.mark = u"radio_button_unchecked"_s;
        line.markColor = readableAccent(muted);
    }
    line.name = texts::installmentNumber(l10n, installment.installmentNumber);
    line.struck = paid;
    if (paidByDeposit(installment, order))
        line.deposit = texts::invoiceTypeDeposit(l10n);
    line.due = formats.date(installment.dueDate);
    // The day comes first and the payment is appended after a bullet, so an instalment without a
    // known payment leaves no dangling separator.
    if (const QString via = paidVia(installment, order, l10n); !via.isEmpty())
        line.due += u" • "_s + via;
    line.dueColor = late ? readableAccent(planTone(fixedcolors::kOrange500)) : muted;
    line.amount = formats.amount(installment.amount);
    if (paid)
        line.amountColor = readableAccent(planTone(fixedcolors::kGreen500));
    else if (late)
        line.amountColor = readableAccent(planTone(fixedcolors::kOrange500));
    else
        line.amountColor = ui::theme().colors.onSurface;
    // Paid instalments never open the edit. The lambda holds its own copies of the handler and the
    // instalment, because it is called long after the references passed in here may have gone.
    if (!paid && actions.edit)
        line.open = [edit = actions.edit, installment] { edit(installment); };
    return line;
}

} // namespace

// The first plan found wins even if its instalment list is empty; later invoices are not searched
// for a fuller one.
std::optional<PaymentPlan> orderPlanOf(const Order &order)
{
    for (const Invoice &invoice : order.relatedInvoices()) {
        if (invoice.paymentPlan)
            return invoice.paymentPlan;
    }
    return std::nullopt;
}

bool installmentLate(const Installment &installment, QDate today)
{
    if (installment.status == InstallmentStatus::Overdue)
        return true;
    // The comparison is strict: an unpaid instalment due on the 10th is not late on the 10th, but
    // is on the 11th. A status of overdue has already returned true above, whatever the day.
    return installment.status != InstallmentStatus::Paid && dayOf(installment.dueDate) < today;
}

// Returns null when there is nothing to schedule, so the caller must test the result before
// placing it in a layout.
QWidget *orderPlanCard(const Order &order, const OrderPageFormats &formats,
    const AppLocalizations &l10n, QDate today, const OrderPlanCardActions &actions)
{
    const std::optional<PaymentPlan> plan = orderPlanOf(order);
    if (!plan || plan->installments.isEmpty())
        return nullptr;
    auto *body = new QWidget;
    QVBoxLayout *layout = ui::column(body, ui::theme().spacing.sm);
    int unpaid = 0;
    QList<OrderInstallmentLine> lines;
    for (const Installment &installment : plan->installments) {
        // The comparison adds 1 for each instalment that is not paid; the total decides below
        // whether redistribution is offered.
        unpaid += installment.status != InstallmentStatus::Paid;
        lines.append(orderInstallmentLine(installment, order, formats, l10n, today, actions));
    }
    layout->addWidget(new OrderInstallmentRows(std::move(lines), body));
    // With a single unpaid instalment there is no other row to move money to, so the button needs
    // at least two, and a handler to call.
    if (unpaid >= 2 && actions.redistribute) {
        auto *redistribute
            = new ui::Button(texts::redistributeBalance(l10n), ui::Button::Variant::Outlined);
        redistribute->setObjectName(u"orderPlanRedistribute"_s);
        redistribute->setIconName(u"balance"_s);
        // The button is also the connection's context, so the handler is disconnected when the
        // button is destroyed.
        QObject::connect(redistribute, &ui::Button::clicked, redistribute, actions.redistribute);
        layout->addWidget(redistribute);
    }
    QLabel *chip = styledLabel(planStatusText(plan->status), ui::theme().text.labelMedium);
    chip->setObjectName(u"orderPlanStatusChip"_s);
    // Only an active plan is green; completed and cancelled ones share the grey.
    keepAccentText(chip,
        planTone(plan->status == PaymentPlanStatus::Active ? fixedcolors::kGreen500
                                                           : fixedcolors::kGrey500));
    // The count in the subtitle is the plan's own `totalInstallments`, not the number of rows
    // listed.
    auto *card = new SectionCard({ .child = body,
        .title = texts::installmentSchedule(l10n),
        .subtitle
        = QString::number(plan->totalInstallments) + u' ' + texts::installments(l10n).toLower(),
        .icon = u"calendar_month"_s,
        .trailing = chip });
    card->setObjectName(u"orderPlanCard"_s);
    return card;
}

OrderInstallmentRows::OrderInstallmentRows(QList<OrderInstallmentLine> lines, QWidget *parent)
    : QWidget(parent)
    , _lines(std::move(lines))
{
    installPaintedRowsAccessibility();
    setObjectName(u"orderInstallmentRows"_s);
    // Without tracking, Qt sends move events only while a button is held, and the hand cursor
    // would not appear on hover.
    setMouseTracking(true);
    // The height is fixed to the size hint, which is exactly what the rows need, while the width
    // may grow with the card.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    refreshLook();
    // The fonts are cached in members, so a theme change has to fetch them again before the
    // repaint.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this, [this] {
        refreshLook();
        update();
    });
}

// Row height is computed from these fonts, so the layout is told to ask for the size hints again
// whenever they change.
void OrderInstallmentRows::refreshLook()
{
    const ui::Theme &t = ui::theme();
    _name = t.font(t.text.bodyMedium);
    _deposit = t.font(t.text.labelSmall);
    _due = t.font(t.text.bodySmall);
    _amount = t.font(t.text.titleSmall);
    updateGeometry();
}

// The tallest of the mark, the two stacked text lines with their gap, and the amount. With text
// heights of 20 and 16 and a gap of 2, the texts need 38 and outweigh the 18 pixel mark.
int OrderInstallmentRows::rowHeight() const
{
    const int texts
        = QFontMetrics(_name).height() + ui::theme().spacing.xxs + QFontMetrics(_due).height();
    return std::max({ kInstallmentMarkSize, texts, QFontMetrics(_amount).height() });
}

// The width fits the widest amount in full, while the name and day get only their minimum. Room
// for the pencil is counted even if no row has one, and the three gaps separate mark, middle,
// amount and pencil.
QSize OrderInstallmentRows::minimumSizeHint() const
{
    const ui::Spacing &s = ui::theme().spacing;
    int amount = 0;
    for (const OrderInstallmentLine &line : _lines)
        amount = std::max(amount, paintedTextWidth(_amount, line.amount));
    const int height = rows().totalHeight();
    return { kInstallmentMarkSize + kInstallmentMiddleMinimum + amount + kInstallmentPencilSize
            + 3 * s.sm,
        height };
}

QSize OrderInstallmentRows::sizeHint() const
{
    return minimumSizeHint();
}

StackedRows OrderInstallmentRows::rows() const
{
    // Built anew on each call from the current width, fonts and spacing, so no stored geometry can
    // go stale after a resize or theme change.
    return { rowCount(), rowHeight(), ui::theme().spacing.sm, width() };
}

QRect OrderInstallmentRows::rowRect(int index) const
{
    return rows().rect(index);
}

int OrderInstallmentRows::rowAt(QPoint point) const
{
    return rows().at(point);
}

// Lays each row out from both edges inwards: the mark at the left, then pencil and amount from the
// right, and the name and day in what remains.
void OrderInstallmentRows::paintEvent(QPaintEvent *event)
{
    const ui::Theme &t = ui::theme();
    const ui::Spacing &s = t.spacing;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int index = 0; index < rowCount(); ++index) {
        const QRect row = rowRect(index);
        // Rows run downwards, so once one starts below the damaged area all later ones do too;
        // rows above it are merely skipped.
        if (row.top() > event->rect().bottom())
            break;
        if (!row.intersects(event->rect()))
            continue;
        const OrderInstallmentLine &line = _lines.at(index);
        const int middle = row.center().y();
        ui::paintIcon(painter,
            QRectF(
                0, middle - kInstallmentMarkSize / 2, kInstallmentMarkSize, kInstallmentMarkSize),
            line.mark, line.markColor);
        // `QRect::right()` is the last pixel inside, hence the 1. For a right of 299, gaps of 8
        // and an amount 60 wide, the pencil starts at 284 and the amount at 216; the middle then
        // runs from 26 to 208, which is 182 wide.
        int right = row.right() + 1;
        if (line.open) {
            right -= kInstallmentPencilSize;
            ui::paintIcon(painter,
                QRectF(right, middle - kInstallmentPencilSize / 2, kInstallmentPencilSize,
                    kInstallmentPencilSize),
                u"edit"_s, readableAccent(t.colors.onSurfaceVariant));
            right -= s.sm;
        }
        const int amountWidth = paintedTextWidth(_amount, line.amount);
        drawPaintedText(painter, QRect(right - amountWidth, row.top(), amountWidth, row.height()),
            line.amount, _amount, line.amountColor, Qt::AlignLeft | Qt::AlignVCenter);
        right -= amountWidth + s.sm;
        const int left = kInstallmentMarkSize + s.sm;
        // Clamped so that a widget squeezed below its minimum gives an empty rectangle, not a
        // negative width.
        const int width = std::max(0, right - left);
        const int nameHeight = QFontMetrics(_name).height();
        // Centres the pair of text lines as one block in the row; half of any spare height goes
        // above it.
        const int top
            = row.top() + (row.height() - nameHeight - s.xxs - QFontMetrics(_due).height()) / 2;
        // The strike-out is set on a copy, otherwise it would carry over to the unpaid rows
        // painted next.
        QFont name = _name;
        name.setStrikeOut(line.struck);
        const int depositWidth
            = line.deposit.isEmpty() ? 0 : paintedTextWidth(_deposit, line.deposit);
        // The deposit label's width is set aside first, so a long name gives way to it. In a
        // middle of 182, a label of 40 with a gap of 4 leaves the name 138.
        const int nameWidth = std::max(0, width - (depositWidth ? depositWidth + s.xs : 0));
        drawPaintedText(painter, QRect(left, top, nameWidth, nameHeight), line.name, name,
            t.colors.onSurface, Qt::AlignLeft | Qt::AlignVCenter);
        if (depositWidth) {
            // The label follows the text actually shown. With left at 26 and 138 available, a name
            // 90 wide puts it at 120, while one 200 wide is held to 138 and puts it at 168, ending
            // at the middle's right edge.
            const int shown = std::min(paintedTextWidth(name, line.name), nameWidth);
            drawPaintedText(painter, QRect(left + shown + s.xs, top, depositWidth, nameHeight),
                line.deposit, _deposit, readableAccent(planTone(fixedcolors::kBlue500)),
                Qt::AlignLeft | Qt::AlignVCenter);
        }
        drawPaintedText(painter,
            QRect(left, top + nameHeight + s.xxs, width, QFontMetrics(_due).height()), line.due,
            _due, line.dueColor, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void OrderInstallmentRows::mouseMoveEvent(QMouseEvent *event)
{
    const int index = rowAt(event->position().toPoint());
    // The index is tested first because it is -1 between or outside rows, which `at` must not be
    // given.
    setCursor(index >= 0 && _lines.at(index).open ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

void OrderInstallmentRows::mouseReleaseEvent(QMouseEvent *event)
{
    const int index = rowAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index >= 0 && _lines.at(index).open) {
        // The edit may rebuild the page and this widget with it.
        const std::function<void()> open = _lines.at(index).open;
        open();
        // Returns without touching a member or the base handler, since the widget may already have
        // been replaced by the call.
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

// The name carries the instalment and its deposit mark, the description its day and amount. State
// shown only by icon or colour is not part of either text; other kinds give an empty string.
QString OrderInstallmentRows::paintedRowText(int index, QAccessible::Text kind) const
{
    const OrderInstallmentLine &line = _lines.at(index);
    if (kind == QAccessible::Name)
        return line.deposit.isEmpty() ? line.name : line.name + u", "_s + line.deposit;
    if (kind == QAccessible::Description)
        return line.due + u", "_s + line.amount;
    return {};
}
