/*
 * Paints a report's lines as one flat list. The model writes every label and amount once, in lists
 * that run parallel to the lines, and the delegate fetches them by row number. Measuring and
 * painting take fonts and vertical room from the same two helpers, so a change to either reaches
 * both and a row's height keeps fitting what is drawn in it. The list owns its model and its
 * delegate.
 */
#include "presentation/features/integrations/quickbooks/financial_dashboard/report_lines_list.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>

using namespace Qt::StringLiterals;
using reporttree::ReportLine;

namespace {

// Sets the font by which a row is measured and its label drawn; `paint` changes it only for the
// amount of a data row.
QFont lineFont(const ReportLine &line)
{
    const ui::Theme &theme = ui::theme();
    switch (line.kind) {
    case ReportLine::Kind::heading:
        return theme.font(theme.text.titleSmall.withWeight(600));
    case ReportLine::Kind::total:
        return theme.font(theme.text.bodyMedium.withWeight(700));
    case ReportLine::Kind::data:
        break;
    }
    return theme.font(theme.text.bodyMedium);
}

// The room above a line's text and below it.
std::pair<int, int> lineRoom(const ReportLine &line)
{
    const ui::Spacing &spacing = ui::theme().spacing;
    switch (line.kind) {
    case ReportLine::Kind::heading:
        return { line.topLevel ? spacing.lg : spacing.sm, spacing.xs };
    case ReportLine::Kind::total:
        return { spacing.sm, spacing.sm };
    case ReportLine::Kind::data:
        break;
    }
    return { spacing.xs, spacing.xs };
}

// The casts in this class need the index to come straight from a `ReportLinesModel`; with a proxy
// model in between they would be invalid.
class ReportLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The width is 0 because the view stretches each row to its viewport. If `sm` were 8 and `xs`
    // 4, a total with text 20 high would take 8 + 20 + 8 + 8 = 44.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        const auto *model = static_cast<const ReportLinesModel *>(index.model());
        const ReportLine &line = model->lineAt(index.row());
        const auto [above, below] = lineRoom(line);
        // A total's extra height is the padding of its band above and below the text; `paint`
        // leaves it inside the box and centres the text there.
        const int inset = line.kind == ReportLine::Kind::total ? ui::theme().spacing.xs * 2 : 0;
        return { 0, above + QFontMetrics(lineFont(line)).height() + inset + below };
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override
    {
        const auto *model = static_cast<const ReportLinesModel *>(index.model());
        const ReportLine &line = model->lineAt(index.row());
        const ui::Theme &theme = ui::theme();
        const auto [above, below] = lineRoom(line);
        // Indentation moves only the left edge, so the amounts of data rows at different depths
        // still line up on the right.
        QRect box = option.rect.adjusted(theme.spacing.lg * line.indent, above, 0, -below);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setFont(lineFont(line));
        // A heading has no amount and may use the full width. It leaves early, so it needs its own
        // `restore` to match the `save` above.
        if (line.kind == ReportLine::Kind::heading) {
            painter->setPen(readableAccent(theme.colors.primary));
            painter->drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
                painter->fontMetrics().elidedText(
                    model->labelAt(index.row()), Qt::ElideRight, box.width()));
            painter->restore();
            return;
        }
        if (line.kind == ReportLine::Kind::total) {
            QPainterPath band;
            band.addRoundedRect(box, theme.spacing.sm, theme.spacing.sm);
            painter->fillPath(band, ui::withAlpha(theme.colors.primary, 0.08));
            // Done after the band is filled: the band keeps the full box and only the text moves
            // inwards.
            box.adjust(theme.spacing.md, 0, -theme.spacing.md, 0);
        }
        const QString amount = model->amountAt(index.row());
        const QFontMetrics metrics = painter->fontMetrics();
        const int amountWidth = metrics.horizontalAdvance(amount);
        const QColor ink = theme.colors.onSurface;
        painter->setPen(ink);
        // The label gives way to the amount: in a box 300 wide, an amount of 60 and a gap of 12
        // leave it 228, and longer text is elided.
        const QRect labelBox = box.adjusted(0, 0, -(amountWidth + theme.spacing.md), 0);
        painter->drawText(labelBox, Qt::AlignLeft | Qt::AlignVCenter,
            metrics.elidedText(model->labelAt(index.row()), Qt::ElideRight, labelBox.width()));
        // Red is kept for data rows; a total below zero stays in the normal ink.
        const bool negative = line.kind == ReportLine::Kind::data && line.amount < 0;
        painter->setPen(negative ? readableAccent(argb(fixedcolors::kRed500)) : ink);
        if (line.kind == ReportLine::Kind::data)
            painter->setFont(theme.font(theme.text.bodyMedium.withWeight(500)));
        painter->drawText(box, Qt::AlignRight | Qt::AlignVCenter, amount);
        painter->restore();
    }
};

} // namespace

// `label` and `money` are called here and not kept, so a change in how amounts are written, such
// as hiding them, needs a new model.
ReportLinesModel::ReportLinesModel(QList<ReportLine> lines,
    std::function<QString(const ReportLine &)> label, std::function<QString(double)> money,
    QObject *parent)
    : QAbstractListModel(parent)
    , _lines(std::move(lines))
{
    _labels.reserve(_lines.size());
    _amounts.reserve(_lines.size());
    // Runs over `_lines`, as the `lines` argument has already been moved from. A heading still
    // gets an empty amount, which keeps the three lists aligned by row.
    for (const ReportLine &line : _lines) {
        _labels.append(label(line));
        _amounts.append(line.kind == ReportLine::Kind::heading ? QString() : money(line.amount));
    }
}

int ReportLinesModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent has no children.
    return parent.isValid() ? 0 : int(_lines.size());
}

QVariant ReportLinesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= _lines.size())
        return {};
    // The delegate uses `labelAt` and `amountAt` directly; these roles serve readers that go
    // through Qt's model interface, such as accessibility.
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return _labels.at(index.row());
    if (role == AmountTextRole)
        return _amounts.at(index.row());
    return {};
}

ReportLinesList::ReportLinesList(ReportLinesModel *model, QWidget *parent)
    : QListView(parent)
{
    setObjectName(u"reportLines"_s);
    // The list becomes the model's parent and deletes it with itself, so the model must be
    // allocated with `new` and belong to one list.
    model->setParent(this);
    setModel(model);
    setItemDelegate(new ReportLineDelegate(this));
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
}
