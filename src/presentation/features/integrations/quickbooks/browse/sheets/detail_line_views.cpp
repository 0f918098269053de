/*
 * Turns a list of DetailLine values into one column of widgets. detailLinesView walks the list in
 * order and picks a widget by each line's kind: an inline label and value, a divider, a section
 * header or a LineItemRow. LineItemRow reads its JSON only in the constructor, where it fills its
 * labels, and keeps no copy; afterwards it only paints the rounded card behind them. A later
 * change to the record therefore shows only when the view is built again.
 */
#include "presentation/features/integrations/quickbooks/browse/sheets/detail_line_views.h"

#include "l10n/texts/quickbooks_connection_sync.h"
#include "presentation/common/widgets/fields/form_section_header.h"
#include "presentation/common/widgets/labels/copyable_text.h"
#include "presentation/common/widgets/labels/highlighted_text.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/rows/info_row_inline.h"

#include "ui/box_layouts.h"
#include "ui/divider.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStringList>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The format is set before the text, so a name such as "<b>Bolt</b>" shows its tags as typed
// instead of turning bold. The label has no parent yet; the layout it is added to gives it one.
QLabel *lineItemLabel(const QString &text, const QFont &font, const QString &name)
{
    auto *label = new QLabel;
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    return label;
}

// A labelled value that wraps under its own start when the column is narrower than it, where
// it would widen the column and scroll it sideways; the label stays beside its first line.
QWidget *detailRow(const DetailLine &line)
{
    auto *row = new InfoRowInline(line.label, line.value);
    row->setObjectName(u"detailRow"_s);
    QLabel *value = row->valueText();
    value->setWordWrap(true);
    value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label is found by its object name; a row without one under that name keeps its own
    // alignment.
    if (auto *label = row->findChild<QLabel *>(u"infoRowLabel"_s))
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return row;
}

} // namespace

LineItemRow::LineItemRow(const browsevalues::Json &line, const browsevalues::Formats &formats,
    const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"detailLineItem"_s);
    const ui::Theme &theme = ui::theme();
    const QString itemName = browsevalues::textOf(line, "itemName");
    const QString description = browsevalues::textOf(line, "description");
    const bool named = browsevalues::valueOf(line, "itemName");
    const bool described = browsevalues::valueOf(line, "description");
    // The item's name comes first, then the description, then the general word for an item. A line
    // with only the description "Labour" is titled "Labour", and the check for both values below
    // keeps it from being repeated underneath.
    const QString title = named ? itemName : described ? description : texts::item(l10n);
    const QFont bold = theme.font(theme.text.bodyMedium.withWeight(700));
    const QFont small = theme.font(theme.text.bodySmall);

    QVBoxLayout *layout = ui::column(this, theme.spacing.xxs, {},
        QMargins(theme.spacing.md, theme.spacing.sm, theme.spacing.md, theme.spacing.sm));
    auto *head = new QWidget;
    QLabel *titleLabel = lineItemLabel(title, bold, u"lineItemTitle"_s);
    titleLabel->setWordWrap(true);
    const browsevalues::Json *amount = browsevalues::valueOf(line, "amount");
    // A line without an amount still gets this label: money() is handed a null Json and decides
    // how a missing amount reads.
    QLabel *amountLabel = lineItemLabel(
        formats.money(amount ? *amount : browsevalues::Json()), bold, u"lineItemAmount"_s);
    amountLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    QHBoxLayout *headLayout = ui::row(head, theme.spacing.sm);
    // The title takes all the spare width and wraps within it, while the amount keeps the width it
    // needs at the right.
    headLayout->addWidget(titleLabel, 1);
    headLayout->addWidget(amountLabel);
    layout->addWidget(head);
    if (named && described) {
        auto *more = new HighlightedText;
        more->setObjectName(u"lineItemDescription"_s);
        more->setTextFormat(Qt::PlainText);
        more->setText(description);
        more->setFont(small);
        more->setWordWrap(true);
        more->setMaximumLines(2);
        keepMutedText(more);
        layout->addWidget(more);
    }
    // Quantity and unit price are looked up separately, so either can stand alone; with both, a
    // space joins them and the price follows "@ ". With neither, no label is added and the card
    // has no blank last line.
    QStringList figures;
    if (browsevalues::valueOf(line, "qty"))
        figures << texts::qtyWithValue(l10n, browsevalues::textOf(line, "qty"));
    if (const browsevalues::Json *price = browsevalues::valueOf(line, "unitPrice"))
        figures << u"@ "_s + formats.money(*price);
    if (!figures.isEmpty()) {
        QLabel *quantity = lineItemLabel(figures.join(u' '), small, u"lineItemQuantity"_s);
        keepMutedText(quantity);
        layout->addWidget(quantity);
    }
}

void LineItemRow::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor outline = theme.colors.outline;
    outline.setAlphaF(0.3);
    painter.setPen(QPen(outline, 1));
    painter.setBrush(theme.colors.surfaceContainerLow);
    // The half-pixel inset puts the middle of the 1-wide pen on pixel centres. A row of 100 by 40
    // is outlined from 0.5 to 99.5 across and 0.5 to 39.5 down, so the stroke stays inside the
    // widget instead of being cut at its edges.
    painter.drawPath(
        ui::roundedPath(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), theme.spacing.sm));
}

QWidget *detailSectionHeader(const QString &title)
{
    const ui::Theme &theme = ui::theme();
    auto *header = new FormSectionHeader(
        title, QString(), QMargins(0, theme.spacing.xs, 0, theme.spacing.xs + theme.spacing.xxs));
    header->setObjectName(u"detailSection"_s);
    return header;
}

QWidget *detailLinesView(const QList<DetailLine> &lines, const browsevalues::Formats &formats,
    const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    auto *view = new QWidget;
    view->setObjectName(u"detailLines"_s);
    QVBoxLayout *layout = ui::column(view, theme.spacing.xs, {},
        QMargins(theme.spacing.lg, theme.spacing.lg, theme.spacing.lg, theme.spacing.lg));
    for (const DetailLine &line : lines) {
        // There is no default case: a kind added to the enum needs its own case here, or its lines
        // add nothing to the column.
        switch (line.kind) {
        case DetailLine::Kind::Row:
            layout->addWidget(detailRow(line));
            break;
        case DetailLine::Kind::Divider:
            layout->addWidget(new ui::Divider);
            break;
        case DetailLine::Kind::Section:
            layout->addWidget(detailSectionHeader(line.label));
            break;
        case DetailLine::Kind::LineItem:
            layout->addWidget(new LineItemRow(line.lineItem, formats, l10n));
            break;
        }
    }
    // Takes the height left over when the view is taller than its lines, so they stay together at
    // the top.
    layout->addStretch(1);
    return view;
}
