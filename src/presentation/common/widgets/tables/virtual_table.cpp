#include "presentation/common/widgets/tables/virtual_table.h"

#include "core/theme/tv_colors.h"
#include "presentation/common/widgets/tables/virtual_table_body.h"
#include "presentation/common/widgets/tables/virtual_table_row.h"

#include "core/theme/radius_scale_theme.h"

#include "ui/theme.h"
#include "ui/theme_controller.h"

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

// A fixed column is at least as wide as its heading in the page's language, which may be longer
// than the column was made for.
void widenToItsHeading(VirtualTableColumn &column, const QWidget *header)
{
    const auto *heading = qobject_cast<const QLabel *>(header);
    if (!column.width || !heading)
        return;
    const int padding = *column.width - VirtualTableRow::innerWidth(*column.width);
    column.width = qMax(*column.width, heading->sizeHint().width() + padding);
}

} // namespace

QList<int> virtualTableColumnWidths(const QList<VirtualTableColumn> &columns, int width)
{
    int fixed = 0;
    int flexTotal = 0;
    for (const VirtualTableColumn &column : columns) {
        if (column.width)
            fixed += *column.width;
        else
            flexTotal += qMax(0, column.flex);
    }
    const int remaining = qMax(0, width - fixed);
    QList<int> widths;
    int handedOut = 0;
    int flexSeen = 0;
    for (const VirtualTableColumn &column : columns) {
        if (column.width) {
            widths << *column.width;
            continue;
        }
        // Each flexible column ends where its running share ends, so rounding never leaves a gap.
        flexSeen += qMax(0, column.flex);
        const int end = flexTotal > 0 ? remaining * flexSeen / flexTotal : 0;
        widths << end - handedOut;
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
