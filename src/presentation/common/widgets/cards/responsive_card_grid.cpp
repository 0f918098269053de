#include "presentation/common/widgets/cards/responsive_card_grid.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

int responsiveColumns(int width, int minCardWidth, int maxColumns)
{
    if (minCardWidth <= 0)
        return qMax(1, maxColumns);
    return qBound(1, width / minCardWidth, qMax(1, maxColumns));
}

ResponsiveCardGrid::ResponsiveCardGrid(ResponsiveCardGridOptions options, QWidget *parent)
    : QWidget(parent)
    , _options(std::move(options))
    , _scroll(new QScrollArea(this))
{
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(_scroll);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setWidgetResizable(true);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { fillView(); });
    connect(_scroll->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { fillView(); });
}

QMargins ResponsiveCardGrid::currentPadding() const
{
    return _columns == 1 && _options.mobilePadding ? *_options.mobilePadding : _options.padding;
}

void ResponsiveCardGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int columns = responsiveColumns(width(), _options.minCardWidth, _options.maxColumns);
    if (columns != _columns)
        restart(columns);
    else
        fillView();
}

void ResponsiveCardGrid::restart(int columns)
{
    _columns = columns;
    _builtRows = 0;
    _rows = new QWidget;
    _rows->setObjectName(u"responsiveCardRows"_s);
    _rowLayout = new QVBoxLayout(_rows);
    _rowLayout->setContentsMargins(currentPadding());
    _rowLayout->setSpacing(0);
    _rowLayout->addStretch();
    _scroll->setWidget(_rows); // deletes the rows of the old column count
    fillView();
}

void ResponsiveCardGrid::setItemCount(int itemCount)
{
    const int before = _options.itemCount;
    _options.itemCount = itemCount;
    if (!_rows || _columns == 0)
        return;
    if (itemCount < before) {
        restart(_columns);
        return;
    }
    if (_builtRows * _columns > before) {
        --_builtRows;
        QLayoutItem *shortRow = _rowLayout->takeAt(_builtRows);
        shortRow->widget()->hide();
        shortRow->widget()->deleteLater();
        delete shortRow;
    }
    fillView();
}

void ResponsiveCardGrid::fillView()
{
    if (!_rows || _columns == 0)
        return;
    const int rowCount = (_options.itemCount + _columns - 1) / _columns;
    // The view and as much again below it; the grid is as tall as its view.
    const int wanted = _scroll->verticalScrollBar()->value() + height() * 2;
    while (_builtRows < rowCount && _rows->sizeHint().height() < wanted) {
        buildRow(_builtRows++);
        _rowLayout->activate();
    }
}

void ResponsiveCardGrid::buildRow(int row)
{
    if (_columns == 1) {
        _rowLayout->insertWidget(row, _options.itemBuilder(row));
        return;
    }
    auto *line = new QWidget;
    auto *cells = new QHBoxLayout(line);
    cells->setContentsMargins(0, 0, 0, 0);
    cells->setSpacing(_options.spacing);
    for (int column = 0; column < _columns; ++column) {
        const int index = row * _columns + column;
        QWidget *cell = index < _options.itemCount ? _options.itemBuilder(index) : new QWidget;
        cell->setSizePolicy(QSizePolicy::Ignored, cell->sizePolicy().verticalPolicy());
        cells->addWidget(cell, 1);
    }
    _rowLayout->insertWidget(row, line);
}
