/*
 * Stacks rows in a scroll area and calls nearEnd when little is left below the view. Scrolling,
 * range changes and setNextPage all lead to the same check, which remembers no earlier call, so
 * nearEnd must bear being repeated.
 */
#include "presentation/common/widgets/page/paged_rows.h"

#include "presentation/common/widgets/page/next_page_row.h"

#include "ui/box_layouts.h"
#include "ui/page_scroll.h"

#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

PagedRows::PagedRows(Options options, QWidget *parent)
    : QScrollArea(parent)
    , _options(std::move(options))
    , _rows(new QVBoxLayout)
    , _nextPage(new NextPageRow(_options.name, _options.retry))
{
    setObjectName(_options.name + u"Scroll"_s);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget;
    content->setObjectName(_options.name + u"List"_s);
    _rows->setContentsMargins({});
    _rows->setSpacing(_options.spacing);
    QVBoxLayout *column = ui::column(content, 0, {});
    column->addLayout(_rows);
    column->addWidget(_nextPage);
    // Takes the spare height, so that a short list stays at the top.
    column->addStretch(1);
    ui::setScrolledPage(this, content);
    QScrollBar *bar = verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, &PagedRows::callIfNearEnd);
    // Rows shorter than the view have no end to scroll to: more come at once.
    connect(bar, &QScrollBar::rangeChanged, this, &PagedRows::callIfNearEnd);
}

bool PagedRows::continues(quint64 generation, qsizetype count) const
{
    // With 40 rows shown, a count of 60 continues them and 30 does not: rows are added here, not
    // removed.
    return generation == _options.generation && count >= _shown;
}

void PagedRows::showRows(qsizetype count)
{
    for (; _shown < count; ++_shown)
        _rows->addWidget(_options.row(_shown));
}

void PagedRows::setNextPage(bool loading, const std::exception_ptr &failure, bool pagesLeft)
{
    _nextPage->setStatus(loading, failure, pagesLeft);
    callIfNearEnd();
}

void PagedRows::callIfNearEnd()
{
    const QScrollBar *bar = verticalScrollBar();
    // With a maximum of 1000 and a distance of 400, calls start at value 601. Rows that fit the
    // view have a maximum of 0, so a positive distance is met at once, while a distance of 0 is
    // not.
    if (bar->maximum() - bar->value() < _options.loadDistance && _options.nearEnd)
        _options.nearEnd();
}
