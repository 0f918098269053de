/*
 * Paints the lines of an invoice in one widget instead of building a widget for each cell.
 * Everything rests on one layout per width: it holds each row's top, height and wrapped
 * description, and painting, hit tests, tooltips and size hints all read it, so they agree on
 * where things stand. A wide look puts tax mark, quantity, price and amount in columns; a narrow
 * one puts the mark and quantity under the description and leaves the price out. Fonts and marks
 * come from the theme, and a theme change discards the kept layouts.
 */
#include "presentation/features/billing/invoice_page/invoice_line_rows.h"

#include "presentation/common/widgets/labels/text_lines.h"
#include "presentation/common/widgets/painted_text.h"
#include "presentation/features/billing/invoice_page/invoice_page_parts.h"

#include "ui/icons.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTaxMarkSize = 16;
// The fewest characters' room a wide line's description keeps before the page asks for more.
constexpr int kDescriptionMinimumChars = 6;
// How many widths keep their layout at once. Layouts may ask for the height at several widths
// while settling, and wrapping all the text anew each time would be wasteful.
constexpr qsizetype kKeptWidths = 8;

const ui::Spacing &spacing()
{
    return ui::theme().spacing;
}

// The width a wide line needs beside its description: four columns, each with a gap before it,
// hence four gaps. Painting must step through the same columns and gaps.
int fixedColumns(const InvoiceLineLook &look)
{
    return look.taxColumn + kInvoiceQuantityColumn + look.priceColumn + look.amountColumn
        + 4 * spacing().sm;
}

// No texts give 1, so the callers' minimum column widths win.
int widestText(const QFont &font, const QStringList &texts)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString &text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    // A pixel for the rounding of the text's own width, which a cut measures exactly.
    return widest + 1;
}

// The first line counts with its full height and each further one with the line spacing: with a
// height of 16 and a spacing of 18, three lines take 16 + 2 × 18 = 52. Zero lines count as one, so
// an empty description still has height.
int textHeight(const QFont &font, qsizetype lines)
{
    const QFontMetrics metrics(font);
    return metrics.height() + int(std::max<qsizetype>(lines - 1, 0)) * metrics.lineSpacing();
}

} // namespace

// Gives the price and amount columns, in that order, each wide enough for its longest figure and
// no narrower than its constant. The fonts must match those used in painting, bold for amounts, or
// a figure could be cut.
std::pair<int, int> invoiceLineFigureColumns(const QList<InvoiceLineRow> &rows)
{
    QStringList prices;
    QStringList amounts;
    for (const InvoiceLineRow &row : rows) {
        prices << row.price;
        amounts << row.amount;
    }
    const ui::Theme &t = ui::theme();
    return { std::max(kInvoicePriceColumn, widestText(t.font(t.text.bodyMedium), prices)),
        std::max(
            kInvoiceAmountColumn, widestText(t.font(t.text.bodyMedium.withWeight(700)), amounts)) };
}

InvoiceLineRows::InvoiceLineRows(QList<InvoiceLineRow> rows, InvoiceLineLook look, QWidget *parent)
    : QWidget(parent)
    , _rows(std::move(rows))
    , _look(std::move(look))
{
    installPaintedRowsAccessibility();
    setObjectName(u"invoiceLines"_s);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag a layout would not ask for heightForWidth(), and wrapped descriptions
    // would not get their height.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Must come before any measuring, which depends on the fonts set there.
    refreshLook();
    // The fonts and the marks' colours follow the theme shown.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this, [this] {
        refreshLook();
        update();
    });
}

void InvoiceLineRows::refreshLook()
{
    const ui::Theme &t = ui::theme();
    _body = t.font(t.text.bodyMedium);
    _bold = t.font(t.text.bodyMedium.withWeight(700));
    _small = t.font(t.text.bodySmall);
    _taxableMark = ui::icon(u"check_circle"_s, invoiceGreen(), kTaxMarkSize)
                       .pixmap(kTaxMarkSize, kTaxMarkSize);
    _untaxedMark
        = ui::icon(u"remove"_s, ui::withAlpha(t.colors.onSurfaceVariant, 0.4), kTaxMarkSize)
              .pixmap(kTaxMarkSize, kTaxMarkSize);
    // Kept heights and line breaks were measured with the old fonts. The layout is told as well,
    // since the widget may now need another size.
    _laid.clear();
    updateGeometry();
}

int InvoiceLineRows::amountWidth(int row) const
{
    return paintedTextWidth(_bold, _rows.at(row).amount);
}

// What is left for the description after the indent and the figures. A narrow row gives up just
// its own amount's width, so descriptions may wrap at different widths from row to row. The floor
// of 1 keeps the wrapping width positive when the widget is too small.
int InvoiceLineRows::descriptionWidth(int width, int row) const
{
    const int indent = _look.indented ? spacing().md : 0;
    if (_look.narrow)
        return std::max(1, width - indent - spacing().sm - amountWidth(row));
    return std::max(1, width - indent - fixedColumns(_look));
}

// Lays out all rows for a width, or returns the layout already kept for it. The reference points
// into the cache, so a call with another width may invalidate it. Painting holds one while calling
// helpers that ask again with the same width, which finds the kept entry and leaves the cache
// untouched.
const InvoiceLineRows::Laid &InvoiceLineRows::laidOut(int width) const
{
    const auto known = _laid.constFind(width);
    if (known != _laid.cend())
        return *known;
    // The whole cache is dropped when full, which is simpler than tracking the oldest entry.
    if (_laid.size() >= kKeptWidths)
        _laid.clear();
    Laid laid;
    const int cell = std::max({ textHeight(_body, 1), textHeight(_bold, 1), kTaxMarkSize });
    const int detail = std::max(textHeight(_small, 1), kTaxMarkSize);
    int top = 0;
    for (int index = 0; index < rowCount(); ++index) {
        if (index > 0)
            top += spacing().sm;
        // The huge line limit means that a description is wrapped in full and not cut.
        QStringList lines = wrappedTextLines(_rows.at(index).description, _body,
            descriptionWidth(width, index), std::numeric_limits<int>::max());
        const int words = textHeight(_body, lines.size());
        const int height = _look.narrow
            ? std::max(words + spacing().xxs + detail, textHeight(_bold, 1))
            : std::max(words, cell);
        laid.tops.push_back(top);
        laid.heights.push_back(height);
        laid.descriptions.push_back(std::move(lines));
        top += height;
    }
    // Gaps were added before each row but the first, so the total has none at the end.
    laid.height = top;
    return *_laid.insert(width, std::move(laid));
}

int InvoiceLineRows::heightForWidth(int width) const
{
    return laidOut(width).height;
}

// Only the width is a real demand; the height is left at 0 because it depends on the width given.
// A narrow look must fit the widest amount of all rows beside a short description or the tax mark.
QSize InvoiceLineRows::minimumSizeHint() const
{
    const int indent = _look.indented ? spacing().md : 0;
    const int description = QFontMetrics(_body).averageCharWidth() * kDescriptionMinimumChars;
    if (!_look.narrow)
        return { indent + description + fixedColumns(_look), 0 };
    int amount = 0;
    for (int index = 0; index < rowCount(); ++index)
        amount = std::max(amount, amountWidth(index));
    return { indent + std::max(description, _look.taxColumn) + spacing().sm + amount, 0 };
}

QSize InvoiceLineRows::sizeHint() const
{
    // Takes the present width if it is above the minimum, so that the height suggested matches the
    // text as it now wraps.
    const int width = std::max(minimumSizeHint().width(), this->width());
    return { width, heightForWidth(width) };
}

QRect InvoiceLineRows::rowRect(int index) const
{
    // An index outside the rows gives an empty rectangle, which taxMarkRect() relies on.
    if (index < 0 || index >= rowCount())
        return {};
    const Laid &laid = laidOut(width());
    return { 0, laid.tops[size_t(index)], width(), laid.heights[size_t(index)] };
}

// The place of the tax mark, shared by painting and the tooltip. In a wide row it is a column as
// high as the row; in a narrow one it follows the quantity on the line under the description.
QRect InvoiceLineRows::taxMarkRect(int index) const
{
    const QRect row = rowRect(index);
    if (row.isEmpty())
        return {};
    const int indent = _look.indented ? spacing().md : 0;
    const int description = descriptionWidth(width(), index);
    if (!_look.narrow)
        return { indent + description + spacing().sm, row.top(), _look.taxColumn, row.height() };
    const Laid &laid = laidOut(width());
    const int detailTop
        = row.top() + textHeight(_body, laid.descriptions[size_t(index)].size()) + spacing().xxs;
    const int detail = std::max(textHeight(_small, 1), kTaxMarkSize);
    // The quantity gives way so that the mark stays within the description's width. With a
    // description of 70, a gap of 4 and a mark column of 20, a quantity of 60 is held to 46: the
    // mark starts at 50 and ends at 70.
    const int quantity = std::min(paintedTextWidth(_small, _rows.at(index).quantity),
        std::max(0, description - spacing().xs - _look.taxColumn));
    return { indent + quantity + spacing().xs, detailTop, _look.taxColumn, detail };
}

// Gives -1 for a point in the gap between two rows as well as below the last one.
int InvoiceLineRows::rowAt(QPoint point) const
{
    for (int index = 0; index < rowCount(); ++index) {
        if (rowRect(index).contains(point))
            return index;
    }
    return -1;
}

QStringList InvoiceLineRows::descriptionLines(int index) const
{
    if (index < 0 || index >= rowCount())
        return {};
    return laidOut(width()).descriptions[size_t(index)];
}

bool InvoiceLineRows::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const int index = rowAt(help->pos());
        // The tip belongs to the mark alone, not to its row. Passing the mark's rectangle to
        // showText() makes the tip vanish once the pointer leaves it.
        if (index >= 0 && taxMarkRect(index).contains(help->pos())) {
            QToolTip::showText(help->globalPos(),
                _rows.at(index).taxable ? _look.taxableTip : _look.untaxedTip, this,
                taxMarkRect(index));
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

void InvoiceLineRows::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const Laid &laid = laidOut(width());
    for (int index = 0; index < rowCount(); ++index) {
        const QRect row(0, laid.tops[size_t(index)], width(), laid.heights[size_t(index)]);
        // Tops grow from row to row, so once one lies below the area to repaint, the rest do too.
        if (row.top() > event->rect().bottom())
            break;
        if (row.intersects(event->rect()))
            paintRow(painter, index, laid);
    }
}

void InvoiceLineRows::paintRow(QPainter &painter, int index, const Laid &laid)
{
    const ui::Theme &t = ui::theme();
    const InvoiceLineRow &line = _rows.at(index);
    const QRect row(0, laid.tops[size_t(index)], width(), laid.heights[size_t(index)]);
    const QStringList &words = laid.descriptions[size_t(index)];
    const int indent = _look.indented ? t.spacing.md : 0;
    const int description = descriptionWidth(width(), index);
    const QFontMetrics body(_body);
    const int wordsHeight = textHeight(_body, words.size());
    // A wide line's description stands in the middle of its row, a narrow one's at its top.
    int y = _look.narrow ? row.top() : row.top() + (row.height() - wordsHeight) / 2;
    painter.setPen(t.colors.onSurface);
    painter.setFont(_body);
    for (const QString &text : words) {
        painter.drawText(
            QRect(indent, y, description, body.height()), Qt::AlignLeft | Qt::AlignTop, text);
        y += body.lineSpacing();
    }
    const QRect mark = taxMarkRect(index);
    const QPixmap &pixmap = line.taxable ? _taxableMark : _untaxedMark;
    // The mark's area can be larger than the icon, so the icon keeps its size and is centred in
    // it.
    QRect place(0, 0, kTaxMarkSize, kTaxMarkSize);
    place.moveCenter(mark.center());
    painter.drawPixmap(place, pixmap);
    if (_look.narrow) {
        // The quantity's room is worked back from the mark's left edge, which gives the same width
        // that taxMarkRect() allowed for it.
        drawPaintedText(painter,
            QRect(indent, mark.top(), std::max(0, mark.left() - t.spacing.xs - indent),
                mark.height()),
            line.quantity, _small, t.colors.onSurfaceVariant, Qt::AlignLeft | Qt::AlignVCenter);
        const int amount = amountWidth(index);
        drawPaintedText(painter, QRect(width() - amount, row.top(), amount, textHeight(_bold, 1)),
            line.amount, _bold, t.colors.onSurface, Qt::AlignRight | Qt::AlignTop);
        return;
    }
    // QRect::right() is the last pixel inside the rectangle, so 1 is added to reach the first one
    // after it. From here the steps mirror the sum in fixedColumns().
    int x = mark.right() + 1 + t.spacing.sm;
    drawPaintedText(painter, QRect(x, row.top(), kInvoiceQuantityColumn, row.height()),
        line.quantity, _body, t.colors.onSurface, Qt::AlignCenter);
    x += kInvoiceQuantityColumn + t.spacing.sm;
    drawPaintedText(painter, QRect(x, row.top(), _look.priceColumn, row.height()), line.price,
        _body, t.colors.onSurface, Qt::AlignRight | Qt::AlignVCenter);
    x += _look.priceColumn + t.spacing.sm;
    drawPaintedText(painter, QRect(x, row.top(), _look.amountColumn, row.height()), line.amount,
        _bold, t.colors.onSurface, Qt::AlignRight | Qt::AlignVCenter);
}

// Gives accessibility the words of a row that exists solely as paint: the description as its name,
// the figures and tax state as its description. The index must be that of an existing row.
QString InvoiceLineRows::paintedRowText(int index, QAccessible::Text kind) const
{
    const InvoiceLineRow &line = _rows.at(index);
    if (kind == QAccessible::Name)
        return line.description;
    if (kind != QAccessible::Description)
        return {};
    QStringList parts { line.quantity };
    // A narrow row paints no price, so none is read out either.
    if (!_look.narrow)
        parts << line.price;
    parts << line.amount << (line.taxable ? _look.taxableTip : _look.untaxedTip);
    return parts.join(u", "_s);
}
