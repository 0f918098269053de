/*
 * Paints a list of payments as rows of one widget, taking fonts, spacing and most sizes from the
 * theme. refreshLook() stores the fonts that both the measuring methods and paintRow() use, so it
 * runs at construction and again on a theme change. rows() turns the row count, row height and
 * width into one geometry, which painting, hit testing and accessibility share, so that they agree
 * on where a row stands. A press ends in open(), which hands the payment's id to the callback
 * given at construction.
 */
#include "presentation/features/billing/invoice_page/invoice_payment_rows.h"

#include "presentation/common/payments/payment_method_icon.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/painted_text.h"
#include "presentation/features/billing/invoice_page/invoice_page_parts.h"

#include "ui/painting.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMethodMarkSize = 28;
constexpr int kPaymentPillRadius = 8;
// Counts towards the minimum width only; paintRow() lets the middle column shrink further, down to
// zero.
constexpr int kPaymentMiddleMinimum = 80;

int paymentTextHeight(const QFont &font)
{
    return QFontMetrics(font).height();
}

} // namespace

InvoicePaymentRows::InvoicePaymentRows(
    QList<InvoicePaymentLine> lines, std::function<void(const QString &)> open, QWidget *parent)
    : PressableRows(parent)
    , _lines(std::move(lines))
    , _open(std::move(open))
{
    setObjectName(u"invoicePaymentRows"_s);
    rowsChanged();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    refreshLook();
    // The fonts and the marks follow the theme shown.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this, [this] {
        refreshLook();
        update();
    });
}

void InvoicePaymentRows::refreshLook()
{
    const ui::Theme &t = ui::theme();
    _method = t.font(t.text.bodyMedium.withWeight(500));
    _deposit = t.font(t.text.labelSmall);
    _date = t.font(t.text.bodySmall);
    _amount = t.font(t.text.bodyMedium.withWeight(700));
    _pill = t.font(t.text.labelSmall);
    _pill.setWeight(QFont::DemiBold);
    // The cached pixmaps hold pixels painted under the previous theme; methodMark() paints each
    // again when a row next needs it.
    _marks.clear();
    // The row height follows from the fonts, so the layout has to ask for the size hint again.
    updateGeometry();
}

// The tallest of the three columns sets the height. With line heights of 20 for method and amount,
// 16 for date and pill, and an xxs of 2, the middle takes 20 + 2 + 16 = 38 and the right 20 + 2 +
// 16 + 4 = 42, so 42 wins over the mark's 28.
int InvoicePaymentRows::rowHeight() const
{
    const ui::Spacing &s = ui::theme().spacing;
    const int middle = paymentTextHeight(_method) + s.xxs + paymentTextHeight(_date);
    const int right = paymentTextHeight(_amount) + s.xxs + paymentTextHeight(_pill) + 2 * s.xxs;
    return s.xs + std::max({ kMethodMarkSize, middle, right }) + s.xs;
}

// The height repeats the pill's share in rowHeight(); change both together, or the pill outgrows
// its row.
QSize InvoicePaymentRows::pillSize(int index) const
{
    return { paintedTextWidth(_pill, _lines.at(index).status) + 2 * ui::theme().spacing.sm,
        paymentTextHeight(_pill) + 2 * ui::theme().spacing.xxs };
}

int InvoicePaymentRows::rightWidth(int index) const
{
    return std::max(paintedTextWidth(_amount, _lines.at(index).amount), pillSize(index).width());
}

QSize InvoicePaymentRows::minimumSizeHint() const
{
    // The widest right column of all the rows counts here, while paintRow() gives each row only
    // the width its own amount and pill need.
    int right = 0;
    for (int index = 0; index < rowCount(); ++index)
        right = std::max(right, rightWidth(index));
    const int height = rows().totalHeight();
    return { kMethodMarkSize + 2 * ui::theme().spacing.md + kPaymentMiddleMinimum + right, height };
}

QSize InvoicePaymentRows::sizeHint() const
{
    // With the fixed vertical policy the widget keeps exactly the height of its rows; only its
    // width may grow.
    return minimumSizeHint();
}

StackedRows InvoicePaymentRows::rows() const
{
    return { rowCount(), rowHeight(), ui::theme().spacing.xs, width() };
}

QRect InvoicePaymentRows::rowRect(int index) const
{
    return rows().rect(index);
}

int InvoicePaymentRows::rowAt(QPoint point) const
{
    return rows().at(point);
}

void InvoicePaymentRows::open(int index)
{
    // An index outside the rows, such as the -1 of rowAt(), and an empty callback are both
    // ignored.
    if (index >= 0 && index < rowCount() && _open)
        _open(_lines.at(index).id);
}

// Paints a method's mark once and keeps it under the method's name. The reference points into the
// hash and holds only until the next insertion or clear, so paintRow() draws it at once.
const QPixmap &InvoicePaymentRows::methodMark(const QString &method)
{
    auto known = _marks.find(method);
    if (known != _marks.end())
        return *known;
    const qreal ratio = devicePixelRatioF();
    // At a pixel ratio of 2 the pixmap has 56 by 56 device pixels, yet still measures 28 by 28 in
    // the painter's coordinates.
    QPixmap mark(QSize(kMethodMarkSize, kMethodMarkSize) * ratio);
    mark.setDevicePixelRatio(ratio);
    // A new pixmap starts with undefined contents, so it is cleared before the icon is painted.
    mark.fill(Qt::transparent);
    QPainter painter(&mark);
    paintPaymentMethodIcon(painter, QRect(0, 0, kMethodMarkSize, kMethodMarkSize), method);
    // The painter has to release the pixmap before it is copied into the hash.
    painter.end();
    return *_marks.insert(method, mark);
}

void InvoicePaymentRows::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int index = 0; index < rowCount(); ++index) {
        const QRect row = rowRect(index);
        // Rows run from top to bottom, so the first one below the exposed area ends the loop.
        if (row.top() > event->rect().bottom())
            break;
        if (row.intersects(event->rect()))
            paintRow(painter, index);
    }
}

void InvoicePaymentRows::paintRow(QPainter &painter, int index)
{
    const ui::Theme &t = ui::theme();
    const InvoicePaymentLine &line = _lines.at(index);
    const QRect row = rowRect(index);
    const qreal layer = stateLayer(index);
    if (layer > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ui::withAlpha(t.colors.onSurface, layer));
        painter.drawRoundedRect(row, t.spacing.sm, t.spacing.sm);
    }
    // QRect::center() rounds down for an even height, which the added 1 below makes up for: a
    // content height of 42 from 0 has its centre at 20, so the mark starts at 20 - 14 + 1 = 7 and
    // leaves 7 below it.
    const QRect content = row.adjusted(0, t.spacing.xs, 0, -t.spacing.xs);
    painter.drawPixmap(
        QPoint(0, content.center().y() - kMethodMarkSize / 2 + 1), methodMark(line.method));

    const int right = rightWidth(index);
    const int middleLeft = kMethodMarkSize + t.spacing.md;
    const int middleWidth = std::max(0, width() - right - t.spacing.md - middleLeft);
    const int middleHeight = paymentTextHeight(_method) + t.spacing.xxs + paymentTextHeight(_date);
    const int middleTop = content.top() + (content.height() - middleHeight) / 2;
    // The deposit mark takes at most half of the middle column. With a middle of 200, an sm of 8
    // and a mark 120 wide, it gets 100 and the method the remaining 92.
    const int depositWidth = line.deposit.isEmpty()
        ? 0
        : std::min(paintedTextWidth(_deposit, line.deposit), middleWidth / 2);
    const int methodWidth
        = std::max(0, middleWidth - (depositWidth ? depositWidth + t.spacing.sm : 0));
    // The width the method text really fills, so that the deposit mark follows a short method
    // directly.
    const int methodShown = std::min(paintedTextWidth(_method, line.methodText), methodWidth);
    drawPaintedText(painter, QRect(middleLeft, middleTop, methodWidth, paymentTextHeight(_method)),
        line.methodText, _method, t.colors.onSurface, Qt::AlignLeft | Qt::AlignVCenter);
    if (depositWidth)
        drawPaintedText(painter,
            QRect(middleLeft + methodShown + t.spacing.sm, middleTop, depositWidth,
                paymentTextHeight(_method)),
            line.deposit, _deposit, readableAccent(invoiceBlue()),
            Qt::AlignLeft | Qt::AlignVCenter);
    drawPaintedText(painter,
        QRect(middleLeft, middleTop + paymentTextHeight(_method) + t.spacing.xxs, middleWidth,
            paymentTextHeight(_date)),
        line.date, _date, t.colors.onSurfaceVariant, Qt::AlignLeft | Qt::AlignVCenter);

    // Amount and pill text use the readable variant of the status colour; the pill's background is
    // a tint of the colour itself.
    const QColor accent = readableAccent(line.statusColor);
    const QSize pill = pillSize(index);
    const int rightHeight = paymentTextHeight(_amount) + t.spacing.xxs + pill.height();
    const int rightTop = content.top() + (content.height() - rightHeight) / 2;
    drawPaintedText(painter, QRect(width() - right, rightTop, right, paymentTextHeight(_amount)),
        line.amount, _amount, accent, Qt::AlignRight | Qt::AlignVCenter);
    const QRect pillBox(
        QPoint(width() - pill.width(), rightTop + paymentTextHeight(_amount) + t.spacing.xxs),
        pill);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ui::withAlpha(line.statusColor, 0.10));
    painter.drawRoundedRect(pillBox, kPaymentPillRadius, kPaymentPillRadius);
    drawPaintedText(painter, pillBox, line.status, _pill, accent, Qt::AlignCenter);
}

// The method and deposit mark form the accessible name; date, amount and status form the
// description. Any other kind gets an empty text.
QString InvoicePaymentRows::paintedRowText(int index, QAccessible::Text kind) const
{
    const InvoicePaymentLine &line = _lines.at(index);
    if (kind == QAccessible::Name)
        return line.deposit.isEmpty() ? line.methodText : line.methodText + u", "_s + line.deposit;
    if (kind == QAccessible::Description)
        return QStringList { line.date, line.amount, line.status }.join(u", "_s);
    return {};
}
