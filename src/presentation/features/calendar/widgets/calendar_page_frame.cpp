#include "presentation/features/calendar/widgets/calendar_page_frame.h"

#include "presentation/common/calendar/kept/kept_jobs_list.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/features/calendar/widgets/calendar_period_nav_bar.h"

#include "state/widgets.h"
#include "ui/page_scroll.h"

#include <QStackedLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CalendarPageFrame::CalendarPageFrame(
    state::Container &scope, QWidget *content, QWidget *viewModeButton, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _bar(new CalendarPeriodNavBar(viewModeButton))
    , _content(content)
    , _stack(new QStackedLayout)
    , _area(new HolderArea(u"calendarPage"_s))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(_bar);
    layout->addLayout(_stack, 1);
    // Under the failure, the jobs kept on this machine, which open while the server is away.
    // Both scroll where the window is too short for them, rather than be pressed into each
    // other (the failure's words, wrapped on a narrow window, over its icon).
    auto *notYet = new QWidget;
    auto *column = new QVBoxLayout(notYet);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_area, 1);
    _kept = new KeptJobsList(scope, notYet);
    column->addWidget(_kept);
    _notYet = new ui::PageScrollArea;
    _notYet->setObjectName(u"calendarPageNotYet"_s);
    _notYet->setFrameShape(QFrame::NoFrame);
    _notYet->setWidgetResizable(true);
    _notYet->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui::setScrolledPage(_notYet, notYet);
    _stack->addWidget(_notYet);
    _stack->addWidget(_content);
}

void CalendarPageFrame::watchDays(const CalendarDataKey &key, DaysShown onDays)
{
    _onDays = std::move(onDays);
    _key = key;
    // The days are painted once read: a read that fails and is tried again on its own leaves
    // the painted days waiting, so its failure is heard from the read itself.
    _read = state::watch(_scope, calendarDataProvider(key), this,
        [this](const auto &) { render(_scope.read(paintedCalendarDataProvider(_key))); });
    _data = state::watch(
        _scope, paintedCalendarDataProvider(key), this, [this](const auto &days) { render(days); });
}

void CalendarPageFrame::render(const state::AsyncValue<CalendarDays> &days)
{
    // The content is the page's own and stays; the area stands in for it until the days come.
    if (days.hasValue() && !days.hasError()) {
        _onDays(days.value());
        _stack->setCurrentWidget(_content);
        return;
    }
    const auto retry = [this] { _scope.invalidate(calendarDataProvider); };
    const state::AsyncValue<CalendarDays> read = _scope.read(calendarDataProvider(_key));
    const std::exception_ptr failure
        = days.hasError() ? days.error() : (read.hasError() ? read.error() : nullptr);
    _area->showNotYet(failure, days.isLoading() || read.isLoading(), retry);
    if (_area->shown() == HolderArea::Shown::error)
        _kept->refill();
    else
        _kept->hide();
    _stack->setCurrentWidget(_notYet);
}
