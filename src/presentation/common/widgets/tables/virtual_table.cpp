#include "presentation/common/widgets/tables/virtual_table.h"

#include "core/theme/tv_colors.h"
#include "presentation/common/widgets/tables/virtual_table_body.h"
#include "presentation/common/widgets/tables/virtual_table_row.h"

#include "core/theme/radius_scale_theme.h"

#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

/// The rounded, bordered surface the header and rows sit on.
class VirtualTableFrame : public QWidget {
public:
    explicit VirtualTableFrame(QWidget *parent)
        : QWidget(parent)
    {
        // The user's radius scale comes with the theme.
        connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
            [this] { cutCorners(); });
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        cutCorners();
        QWidget::resizeEvent(event);
    }
    void paintEvent(QPaintEvent *) override
    {
        const ui::Theme &theme = ui::theme();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(virtualTableBorderColor(theme), 1));
        painter.setBrush(theme.colors.surface);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5),
            virtualTableCornerRadius(), virtualTableCornerRadius());
    }

private:
    void cutCorners()
    {
        QPainterPath shape;
        shape.addRoundedRect(
            QRectF(rect()), virtualTableCornerRadius(), virtualTableCornerRadius());
        setMask(QRegion(shape.toFillPolygon().toPolygon()));
    }
};

/// The 1-high line under the header.
class VirtualTableDivider : public QWidget {
public:
    VirtualTableDivider() { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), virtualTableBorderColor(ui::theme()));
    }
};

QFont headerFont()
{
    const ui::Theme &theme = ui::theme();
    return theme.font(theme.text.bodySmall.withWeight(600));
}

// A column is at least as wide as its heading in the page's language, which may be longer than
// the column was made for: a fixed one widens, a flexible one takes it as its least.
void widenToItsHeading(VirtualTableColumn &column, const QWidget *header)
{
    const auto *heading = qobject_cast<const QLabel *>(header);
    if (!heading)
        return;
    // A pixel for the rounding of the text's own width, which a cut measures exactly.
    const int needed = heading->sizeHint().width() + 1 + VirtualTableRow::cellPadding();
    if (column.width)
        column.width = qMax(*column.width, needed);
    else
        column.least = qMax(column.least, needed);
}

} // namespace

int virtualTableColumnFitting(const QStringList &texts, QFont::Weight weight, int besides)
{
    QFont font = QApplication::font();
    font.setWeight(weight);
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString &text : texts)
        widest = qMax(widest, metrics.horizontalAdvance(text));
    // A pixel for the rounding of the painted text's own width.
    return widest + 1 + besides + VirtualTableRow::cellPadding();
}

namespace {

// The columns the row of `width` keeps: the droppable ones go, the lowest drop order first,
// while the row cannot hold the rest at their widths and least widths.
QList<bool> keptColumns(const QList<VirtualTableColumn> &columns, int width)
{
    QList<bool> kept(columns.size(), true);
    const auto needed = [&] {
        int total = 0;
        for (qsizetype k = 0; k < columns.size(); ++k) {
            if (kept[k])
                total += columns[k].width ? *columns[k].width : qMax(0, columns[k].least);
        }
        return total;
    };
    while (needed() > width) {
        qsizetype next = -1;
        for (qsizetype k = 0; k < columns.size(); ++k) {
            if (kept[k] && columns[k].dropOrder > 0
                && (next < 0 || columns[k].dropOrder < columns[next].dropOrder))
                next = k;
        }
        if (next < 0)
            break;
        kept[next] = false;
    }
    return kept;
}

} // namespace

QList<int> virtualTableColumnWidths(const QList<VirtualTableColumn> &columns, int width)
{
    const QList<bool> kept = keptColumns(columns, width);
    int fixed = 0;
    int flexTotal = 0;
    int leastTotal = 0;
    for (qsizetype k = 0; k < columns.size(); ++k) {
        const VirtualTableColumn &column = columns[k];
        if (!kept[k])
            continue;
        if (column.width) {
            fixed += *column.width;
        } else {
            flexTotal += qMax(0, column.flex);
            leastTotal += qMax(0, column.least);
        }
    }
    const int remaining = qMax(0, width - fixed);
    // What is left above the least widths goes by the shares; without room for them all, the
    // least widths are the shares.
    const bool roomForLeast = remaining >= leastTotal;
    const int shared = roomForLeast ? remaining - leastTotal : remaining;
    const int shares = roomForLeast ? flexTotal : leastTotal;
    QList<int> widths;
    int handedOut = 0;
    int sharesSeen = 0;
    for (qsizetype k = 0; k < columns.size(); ++k) {
        const VirtualTableColumn &column = columns[k];
        if (!kept[k]) {
            widths << 0;
            continue;
        }
        if (column.width) {
            widths << *column.width;
            continue;
        }
        // Each flexible column ends where its running share ends, so rounding never leaves a gap.
        const int least = roomForLeast ? qMax(0, column.least) : 0;
        sharesSeen += roomForLeast ? qMax(0, column.flex) : qMax(0, column.least);
        const int end = shares > 0 ? int(qint64(shared) * sharesSeen / shares) : 0;
        widths << least + end - handedOut;
        handedOut = end;
    }
    return widths;
}

QColor virtualTableBorderColor(const ui::Theme &theme)
{
    return TvColors::of(theme)[u"line"];
}

qreal virtualTableCornerRadius()
{
    return scaledRadius(CornerRadii::circular(16)).topLeft.width();
}

QColor virtualTableRowColor(int row, bool selected, const ui::Theme &theme)
{
    if (selected) {
        const QColor container = theme.colors.primaryContainer.isValid()
            ? theme.colors.primaryContainer
            : theme.colors.primary;
        return ui::withAlpha(container, 0.30);
    }
    if (row % 2 == 1)
        return ui::withAlpha(theme.colors.onSurface, theme.isDark() ? 0.05 : 0.035);
    return Qt::transparent;
}

VirtualTable::VirtualTable(VirtualTableOptions options, QWidget *parent)
    : QWidget(parent)
    , _options(std::move(options))
    , _frame(new VirtualTableFrame(this))
    , _body(nullptr)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm,
        ui::theme().spacing.lg, ui::theme().spacing.lg);
    outer->addWidget(_frame);
    auto *column = new QVBoxLayout(_frame);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);

    QList<QWidget *> headers;
    for (VirtualTableColumn &c : _options.columns) {
        QWidget *header = c.header ? c.header : new QWidget;
        header->setFont(headerFont());
        if (auto *label = qobject_cast<QLabel *>(header))
            label->setTextFormat(Qt::PlainText);
        widenToItsHeading(c, header);
        headers << header;
    }
    auto *headerRow = new VirtualTableRow(headers, virtualTableColumnWidths(_options.columns, 0));
    headerRow->setObjectName(u"virtualTableHeader"_s);
    column->addWidget(headerRow);
    column->addWidget(new VirtualTableDivider);
    _body = new VirtualTableBody(&_options, _frame);
    _body->setObjectName(u"virtualTableBody"_s);
    column->addWidget(_body, 1);
    connect(_body, &VirtualTableBody::rowWidthChanged, headerRow, [this, headerRow](int width) {
        headerRow->setWidths(virtualTableColumnWidths(_options.columns, width));
        headerRow->setFixedHeight(headerRow->neededHeight());
    });
}

void VirtualTable::refresh(int rowCount)
{
    _options.rowCount = rowCount;
    _body->reset(rowCount);
}

void VirtualTable::grow(int rowCount)
{
    _options.rowCount = rowCount;
    _body->grow(rowCount);
}

QList<int> VirtualTable::builtRows() const
{
    return _body->builtRows();
}

QWidget *VirtualTable::rowWidget(int row) const
{
    return _body->rowWidget(row);
}
