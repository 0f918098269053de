/*
 * Turns quotes, orders and invoices into one common look and paints it as a clickable row, beside
 * a wrapping warning panel and a dashed slot. The look functions choose colour and texts from the
 * document; the row paints what it is given and knows nothing of the document's kind. The widgets
 * are buttons, so clicks come from QAbstractButton, while the painting is their own and reads the
 * theme each time. Size hints and painting add up the same fonts and spacings, so a change to one
 * needs the same change in the other.
 */
#include "presentation/features/projects/project_page/billing_preview_items.h"

#include "core/theme/app_colors.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/readable_color.h"
#include "data/labels/billing_labels.h"
#include "data/labels/order_labels.h"
#include "data/models/billing/invoice.h"
#include "data/models/quotes/order.h"
#include "data/models/quotes/quote.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/widgets/dashed_border_box.h"

#include "ui/icons.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMarkTile = 36;
constexpr int kMarkIcon = 20;
constexpr int kOrderDot = 8;
constexpr int kChevron = 20;
constexpr int kSupersededIcon = 18;
constexpr int kSlotIcon = 18;
constexpr qreal kItemRadius = 8;
// An inactive slot draws its icon and texts at this opacity and its outline at the slightly lower
// one below.
constexpr qreal kFadedText = 0.55;
constexpr qreal kFadedOutline = 0.5;

// The theme's brightness is read at the moment of the call. A look stores the result, so it keeps
// the accent of the theme it was made under until a new look is made.
QColor accent(QRgb colour)
{
    return AppColors::accentOn(argb(colour), ui::theme().brightness());
}

// Draft and Superseded share the grey after the switch. The cases are listed without a default, so
// that a compiler that checks switches can point out a status added later.
QRgb quoteColour(QuoteStatus status)
{
    switch (status) {
    case QuoteStatus::Sent:
        return fixedcolors::kBlue500;
    case QuoteStatus::Accepted:
        return fixedcolors::kGreen500;
    case QuoteStatus::Rejected:
        return fixedcolors::kRed600;
    case QuoteStatus::Expired:
        return fixedcolors::kOrange500;
    case QuoteStatus::Draft:
    case QuoteStatus::Superseded:
        break;
    }
    return fixedcolors::kGrey500;
}

// Draft is also the text for a value outside the listed ones. Superseded has its own text here,
// though it shares Draft's colour.
QString quoteStatusText(QuoteStatus status, const AppLocalizations &l10n)
{
    switch (status) {
    case QuoteStatus::Sent:
        return texts::statusSent(l10n);
    case QuoteStatus::Accepted:
        return texts::statusAccepted(l10n);
    case QuoteStatus::Rejected:
        return texts::statusRejected(l10n);
    case QuoteStatus::Expired:
        return texts::statusExpired(l10n);
    case QuoteStatus::Superseded:
        return texts::statusSuperseded(l10n);
    case QuoteStatus::Draft:
        break;
    }
    return texts::statusDraft(l10n);
}

QRgb invoiceColour(InvoiceStatus status)
{
    switch (status) {
    case InvoiceStatus::Sent:
        return fixedcolors::kBlue500;
    case InvoiceStatus::PartiallyPaid:
        return fixedcolors::kAmber500;
    case InvoiceStatus::Paid:
        return fixedcolors::kGreen500;
    case InvoiceStatus::Overdue:
        return fixedcolors::kOrange500;
    case InvoiceStatus::Cancelled:
        return fixedcolors::kRed500;
    case InvoiceStatus::Draft:
        break;
    }
    return fixedcolors::kGrey500;
}

// Unpaid ends in orange, unlike the grey that quotes and invoices fall back to.
QRgb orderColour(OrderPaymentStatus status)
{
    switch (status) {
    case OrderPaymentStatus::Partial:
        return fixedcolors::kAmber500;
    case OrderPaymentStatus::Paid:
        return fixedcolors::kGreen500;
    case OrderPaymentStatus::Refunded:
        return fixedcolors::kBlue500;
    case OrderPaymentStatus::Unpaid:
        break;
    }
    return fixedcolors::kOrange500;
}

// Takes family and size from the theme's style but replaces its weight. The size hints must use it
// with the same weights as the painting, or the measured heights would not fit.
QFont styled(const ui::TextStyle &style, int weight)
{
    QFont font = ui::theme().font(style);
    font.setWeight(QFont::Weight(weight));
    return font;
}

// QRect::right() is the last pixel inside the row: for a row from 0 to 299 and a size of 20 the
// icon runs from 279 to 299, centred on the row's height.
void paintChevron(QPainter &painter, const QRect &row, int size)
{
    const QRectF box(row.right() - size, row.center().y() - size / 2.0, size, size);
    ui::paintIcon(painter, box, u"chevron_right"_s, ui::theme().colors.onSurfaceVariant);
}

} // namespace

// Without a number, or with an empty one, the first 8 characters of the id stand in:
// "a1b2c3d4-e5f6" becomes "#a1b2c3d4". A shorter id is used whole.
QString billingDocumentTitle(const std::optional<QString> &number, const QString &id)
{
    if (number && !number->isEmpty())
        return *number;
    return u"#"_s + id.left(8);
}

BillingItemLook quoteItemLook(
    const Quote &quote, const QString &amount, const AppLocalizations &l10n)
{
    QString title = billingDocumentTitle(quote.number, quote.id);
    const QString name = quote.name.value_or(QString()).trimmed();
    // Number 12 with the name Kitchen reads "12 · Kitchen". A missing or blank name adds no
    // separator.
    if (!name.isEmpty())
        title += u" · "_s + name;
    const QColor colour = accent(quoteColour(quote.status));
    return { .markColour = colour,
        .title = title,
        .status = quoteStatusText(quote.status, l10n),
        .statusColour = colour,
        .amount = amount };
}

BillingItemLook orderItemLook(
    const Order &order, const QString &amount, const AppLocalizations &l10n)
{
    const QColor colour = accent(orderColour(order.paymentStatus));
    // Sets orders apart from quotes and invoices: the row paints a small dot in place of the
    // tinted receipt tile.
    return { .dotMark = true,
        .markColour = colour,
        .title = billingDocumentTitle(order.number, order.id),
        .status = getLabel(order.paymentStatus, l10n),
        .statusColour = colour,
        .amount = amount };
}

BillingItemLook invoiceItemLook(
    const Invoice &invoice, const QString &amount, const AppLocalizations &l10n)
{
    const QColor colour = accent(invoiceColour(invoice.status));
    // The number is used as it stands, without the fallback to the id that quotes and orders have.
    // The label is given the whole invoice, while the colour depends on the status alone.
    return { .markColour = colour,
        .title = invoice.invoiceNumber,
        .status = invoiceStatusLabel(invoice, l10n),
        .statusColour = colour,
        .amount = amount };
}

BillingDocumentItem::BillingDocumentItem(BillingItemLook look, QWidget *parent)
    : QAbstractButton(parent)
    , _look(std::move(look))
{
    // The painting does not use this text; it draws from _look. The accessible name joins title,
    // status and amount, since the button's own text would leave out the last two.
    setText(_look.title);
    setAccessibleName(_look.title + u" · "_s + _look.status + u" · "_s + _look.amount);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize BillingDocumentItem::sizeHint() const
{
    const ui::Theme &theme = ui::theme();
    const int lines = QFontMetrics(styled(theme.text.bodyMedium, QFont::DemiBold)).height()
        + QFontMetrics(theme.font(theme.text.bodySmall)).height();
    // The taller of tile and text sets the height: lines of 18 and 15 px add up to 33, so the 36
    // px tile decides. The width of 240 is a wish, as the policy lets the row expand.
    return { 240, std::max(kMarkTile, lines) + 2 * theme.spacing.sm };
}

// Lays the row out from both ends: the mark on the left, chevron and amount on the right, title
// and status in what remains. The amount keeps its full width, so a narrow row shortens the texts
// and not the figure.
void BillingDocumentItem::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect row
        = rect().adjusted(theme.spacing.xs, theme.spacing.sm, -theme.spacing.xs, -theme.spacing.sm);
    if (underMouse()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ui::withAlpha(theme.colors.onSurface, 0.05));
        painter.drawRoundedRect(rect(), kItemRadius, kItemRadius);
    }
    const QRectF tile(row.left(), row.center().y() - kMarkTile / 2.0, kMarkTile, kMarkTile);
    if (_look.dotMark) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(_look.markColour);
        // The dot is centred in the space a tile would take, so the titles of orders line up with
        // those of quotes and invoices.
        painter.drawEllipse(QRectF(tile.center().x() - kOrderDot / 2.0,
            tile.center().y() - kOrderDot / 2.0, kOrderDot, kOrderDot));
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ui::withAlpha(_look.markColour, 0.1));
        painter.drawRoundedRect(tile, kItemRadius, kItemRadius);
        // (36 - 20) / 2 = 8 on each side centres the icon in the tile.
        const qreal inset = (kMarkTile - kMarkIcon) / 2.0;
        ui::paintIcon(
            painter, tile.adjusted(inset, inset, -inset, -inset), u"receipt"_s, _look.markColour);
    }
    const QFont amountFont = styled(theme.text.titleMedium, QFont::Bold);
    const int amountWidth = QFontMetrics(amountFont).horizontalAdvance(_look.amount);
    const int right = row.right() - kChevron - theme.spacing.sm;
    painter.setFont(amountFont);
    painter.setPen(theme.colors.primary);
    painter.drawText(QRect(right - amountWidth, row.top(), amountWidth, row.height()),
        Qt::AlignRight | Qt::AlignVCenter, _look.amount);
    const int left = int(tile.right()) + theme.spacing.md;
    // With right at 260, an amount 70 px wide, a gap of 8 and left at 52, the texts get 260 - 70 -
    // 8 - 52 = 130. In a very narrow row the sum turns negative, and the limit of 0 keeps the
    // rectangles valid.
    const int textWidth = std::max(0, right - amountWidth - theme.spacing.sm - left);
    const QFont titleFont = styled(theme.text.bodyMedium, QFont::DemiBold);
    const QFont statusFont = theme.font(theme.text.bodySmall);
    const int titleHeight = QFontMetrics(titleFont).height();
    const int statusHeight = QFontMetrics(statusFont).height();
    const int top = row.center().y() - (titleHeight + statusHeight) / 2;
    painter.setFont(titleFont);
    painter.setPen(theme.colors.onSurface);
    painter.drawText(QRect(left, top, textWidth, titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetrics(titleFont).elidedText(_look.title, Qt::ElideRight, textWidth));
    painter.setFont(statusFont);
    // The status colour was chosen as an accent for the mark; as small text it is first adjusted
    // to be readable on the surface.
    painter.setPen(ReadableColor::readableOn(_look.statusColour, theme.colors.surface));
    painter.drawText(QRect(left, top + titleHeight, textWidth, statusHeight),
        Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetrics(statusFont).elidedText(_look.status, Qt::ElideRight, textWidth));
    paintChevron(painter, row, kChevron);
}

// The row opens no menu itself but passes the screen position on to whoever listens. Accepting the
// event keeps it from travelling on to the parent widget.
void BillingDocumentItem::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
    emit menuRequested(event->globalPos());
}

SupersededInvoiceWarning::SupersededInvoiceWarning(QString title, QString body, QWidget *parent)
    : QAbstractButton(parent)
    , _title(std::move(title))
    , _body(std::move(body))
{
    setText(_title);
    setAccessibleName(_title + u". "_s + _body);
    setCursor(Qt::PointingHandCursor);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Layouts ask for heightForWidth() only when the size policy says so; without this flag
    // wrapped text would not make the panel taller.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Gives the left edge, top and width of the text column, with room for an icon on either side; the
// height of 0 is not meant to be used. With spacings of 12 and 8, a width of 320 gives left 38,
// right 282 and a column of 244. The minimum of 1 keeps a width to wrap in.
QRect SupersededInvoiceWarning::textBox(int width) const
{
    const ui::Theme &theme = ui::theme();
    const int left = theme.spacing.md + kSupersededIcon + theme.spacing.sm;
    const int right = width - theme.spacing.md - kSupersededIcon - theme.spacing.sm;
    return { left, theme.spacing.xs + theme.spacing.md, std::max(1, right - left), 0 };
}

// Measures both texts wrapped to the column, with 10000 as a height they will not reach. The top
// of the box already holds the upper margins, so the same two are added again below the body.
int SupersededInvoiceWarning::heightForWidth(int width) const
{
    const ui::Theme &theme = ui::theme();
    const QRect box = textBox(width);
    const int title = QFontMetrics(styled(theme.text.bodyMedium, QFont::Bold))
                          .boundingRect(QRect(0, 0, box.width(), 10000), Qt::TextWordWrap, _title)
                          .height();
    const int body = QFontMetrics(theme.font(theme.text.bodySmall))
                         .boundingRect(QRect(0, 0, box.width(), 10000), Qt::TextWordWrap, _body)
                         .height();
    return box.top() + title + theme.spacing.xxs + body + theme.spacing.md + theme.spacing.xs;
}

QSize SupersededInvoiceWarning::sizeHint() const
{
    // Before a layout has given the panel its width, the height is worked out for at least 320 px,
    // which avoids a very tall hint from a tiny width.
    const int width = std::max(320, this->width());
    return { width, heightForWidth(width) };
}

void SupersededInvoiceWarning::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor amber = argb(fixedcolors::kAmber500);
    // Read against the tinted panel, whatever the theme.
    const QColor foreground = ReadableColor::readableOn(
        AppColors::accentOn(amber, theme.brightness()), theme.colors.surface);
    // Half a pixel inwards puts the 1 px border on whole pixels. The extra vertical spacing stays
    // unpainted and separates the panel from its neighbours; textBox() starts below it.
    const QRectF panel
        = QRectF(rect()).adjusted(0.5, theme.spacing.xs + 0.5, -0.5, -theme.spacing.xs - 0.5);
    painter.setPen(QPen(ui::withAlpha(amber, 0.45), 1));
    painter.setBrush(ui::withAlpha(amber, underMouse() ? 0.2 : 0.12));
    painter.drawRoundedRect(panel, kItemRadius, kItemRadius);
    const QRect box = textBox(width());
    ui::paintIcon(painter, QRectF(theme.spacing.md, box.top(), kSupersededIcon, kSupersededIcon),
        u"warning_amber"_s, foreground);
    const QFont titleFont = styled(theme.text.bodyMedium, QFont::Bold);
    // The wrapped title's real rectangle decides where the body begins, so a title of two lines
    // pushes the body down just as heightForWidth() has counted.
    const QRect title = QFontMetrics(titleFont).boundingRect(
        QRect(box.left(), box.top(), box.width(), 10000), Qt::TextWordWrap, _title);
    painter.setFont(titleFont);
    painter.setPen(foreground);
    painter.drawText(title, Qt::TextWordWrap, _title);
    painter.setFont(theme.font(theme.text.bodySmall));
    painter.setPen(theme.colors.onSurface);
    // The large height only keeps the text from being limited by its rectangle; the room it needs
    // was reserved by heightForWidth().
    painter.drawText(QRect(box.left(), title.bottom() + theme.spacing.xxs, box.width(), 10000),
        Qt::TextWordWrap, _body);
    ui::paintIcon(painter,
        QRectF(width() - theme.spacing.md - kSupersededIcon, box.top(), kSupersededIcon,
            kSupersededIcon),
        u"chevron_right"_s, theme.colors.onSurfaceVariant);
}

BillingSlotView::BillingSlotView(
    QString icon, const QString &label, QString hint, bool active, QWidget *parent)
    : QAbstractButton(parent)
    , _icon(std::move(icon))
    , _hint(std::move(hint))
{
    // Reads _hint because the parameter has been moved from in the initializer list.
    setText(label + u" — "_s + _hint);
    // The enabled state doubles as the slot's active flag: a disabled button emits no clicks, and
    // paintEvent() reads it back to choose the faded look.
    setEnabled(active);
    setCursor(active ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The label alone is kept as a property, since the button's text joins it with the hint;
    // paintEvent() draws the two on separate lines.
    setProperty("label", label);
}

QSize BillingSlotView::sizeHint() const
{
    const ui::Theme &theme = ui::theme();
    const int lines = QFontMetrics(styled(theme.text.bodyMedium, QFont::DemiBold)).height()
        + QFontMetrics(theme.font(theme.text.bodySmall)).height();
    // Two lines of text, the inner padding twice and the unpainted margin above and below the
    // outline twice.
    return { 240, lines + 2 * theme.spacing.sm + 2 * theme.spacing.xs };
}

void BillingSlotView::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool active = isEnabled();
    const QRectF outline
        = QRectF(rect()).adjusted(0.5, theme.spacing.xs + 0.5, -0.5, -theme.spacing.xs - 0.5);
    paintDashedOutline(
        painter, outline, ui::withAlpha(theme.colors.outlineVariant, active ? 1.0 : kFadedOutline));
    const QColor ink = ui::withAlpha(theme.colors.onSurfaceVariant, active ? 1.0 : kFadedText);
    const QRect inner = outline.toRect().adjusted(
        theme.spacing.sm, theme.spacing.sm, -theme.spacing.sm, -theme.spacing.sm);
    ui::paintIcon(painter,
        QRectF(inner.left(), inner.center().y() - kSlotIcon / 2.0, kSlotIcon, kSlotIcon), _icon,
        ink);
    const int left = inner.left() + kSlotIcon + theme.spacing.md;
    // Room for the add icon is set aside only in an active slot; in an inactive one the texts run
    // to the inner edge.
    const int right = inner.right() - (active ? kSlotIcon + theme.spacing.sm : 0);
    const int width = std::max(0, right - left);
    const QFont labelFont = styled(theme.text.bodyMedium, active ? QFont::DemiBold : QFont::Medium);
    const QFont hintFont = theme.font(theme.text.bodySmall);
    const int labelHeight = QFontMetrics(labelFont).height();
    const int hintHeight = QFontMetrics(hintFont).height();
    const int top = inner.center().y() - (labelHeight + hintHeight) / 2;
    painter.setPen(ink);
    painter.setFont(labelFont);
    painter.drawText(QRect(left, top, width, labelHeight), Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetrics(labelFont).elidedText(property("label").toString(), Qt::ElideRight, width));
    painter.setFont(hintFont);
    painter.drawText(QRect(left, top + labelHeight, width, hintHeight),
        Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetrics(hintFont).elidedText(_hint, Qt::ElideRight, width));
    // Drawn in the strip kept free above, so it cannot cover the label or the hint.
    if (active)
        ui::paintIcon(painter,
            QRectF(inner.right() - kSlotIcon, inner.center().y() - kSlotIcon / 2.0, kSlotIcon,
                kSlotIcon),
            u"add"_s, ink);
}
