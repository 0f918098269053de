#include "presentation/features/calendar/widgets/calendar_page_frame.h"

#include "core/errors/error_messages.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/support_reviews_reports.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/error_state.h"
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
    , _loader(new AppLoader(40))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(_bar);
    layout->addLayout(_stack, 1);
    _stack->addWidget(_loader);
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
    if (days.hasValue()) {
        _onDays(days.value());
        _stack->setCurrentWidget(_content);
        return;
    }
    if (!days.hasError() || days.isLoading()) {
        _stack->setCurrentWidget(_loader);
        return;
    }
    ErrorStateOptions options;
    options.title = texts::errorGeneric(AppLocalizations::of(this));
    options.message = friendlyErrorMessage(days.error());
    options.onRetry = [this] { _scope.invalidate(calendarDataProvider); };
    options.failure = days.error();
    if (_error)
        _error->deleteLater();
    _error = new ErrorState(options);
    _error->setObjectName(u"calendarPageError"_s);
    _stack->addWidget(_error);
    _stack->setCurrentWidget(_error);
}
