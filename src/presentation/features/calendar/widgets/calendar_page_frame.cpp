#include "presentation/features/calendar/widgets/calendar_page_frame.h"

#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/features/calendar/widgets/calendar_period_nav_bar.h"

#include "state/widgets.h"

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
    _stack->addWidget(_area);
    _stack->addWidget(_content);
}

void CalendarPageFrame::watchDays(const CalendarDataKey &key, DaysShown onDays)
{
    _onDays = std::move(onDays);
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
    if (days.isLoading())
        _area->showLoading();
    else
        _area->showError(days.error(), retry);
    _stack->setCurrentWidget(_area);
}
