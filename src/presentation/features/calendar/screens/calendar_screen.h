#pragma once

#include "data/models/company/department.h"
#include "presentation/common/calendar/activity_type_options.h"
#include "presentation/features/calendar/screens/calendar_periods.h"
#include "presentation/features/calendar/widgets/calendar_filters.h"

#include "state/subscription.h"

#include <QDate>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class CalendarFilterBar;
class CalendarSearchResults;
class MobileWeekStrip;
class QHBoxLayout;
class QTimer;
class QVBoxLayout;
class SearchFilterPanel;
namespace state {
class Container;
}
namespace ui {
class FloatingActionButton;
class IconButton;
} // namespace ui

// The workspace's calendar: one period per page, the present one on page 500, paged with the
// bar's previous and next, "Go to Today" and a picked date. It opens on the company's default
// view, or on the week of the activity a link names, with "Only mine" as the user left it.
class CalendarScreen : public QWidget {
    Q_OBJECT
public:
    CalendarScreen(
        state::Container &scope, std::optional<QString> activityId, QWidget *parent = nullptr);
    ~CalendarScreen() override;

    [[nodiscard]] CalendarViewMode viewMode() const { return _viewMode; }
    [[nodiscard]] int page() const { return _page; }
    [[nodiscard]] QDate focusedDate() const { return _focusedDate; }
    [[nodiscard]] const CalendarFilters &filters() const { return _filters; }
    [[nodiscard]] QWidget *currentPage() const { return _pageWidget; }
    [[nodiscard]] bool searchOpen() const { return _searchOpen; }
    [[nodiscard]] bool showsSearchResults() const;

    void navigateBy(int delta);
    void goToToday();
    /// Moves "today" on when the user's day has turned since it was read.
    void followMidnight();
    void goToDate(QDate date);
    void openDay(QDate date);
    void changeViewMode(CalendarViewMode mode);
    void toggleSearch();

    /// The width the page needs with its header's actions folded into the menu: they fold where
    /// they do not fit, so they never hold the window wider.
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    // A sideways swipe of a trackpad, or a sideways wheel, pages to the previous or next period.
    void wheelEvent(QWheelEvent *event) override;

private:
    // One of the header's actions: a button on a wide window, an entry of "More" on a narrow one.
    struct HeaderAction {
        QString icon;
        QString text;
        QString name;
        std::function<void()> run;
    };

    void buildHeader(QVBoxLayout *layout);
    void buildNewActivityButton();
    void placeNewActivityButton();
    void fitHeader();
    void openOverflowMenu();
    // The activities of the period on display, with the types and people chosen, on a map.
    void openMapView();
    void buildSearchPanel(QVBoxLayout *layout);
    void buildFilterBar(QVBoxLayout *layout);
    void searchTyped(const QString &text);
    void updateSearchResults();
    void showPage(int page);
    /// Reads again a period's activities kept from an earlier look.
    void refreshPeriod(QDate period);
    void refreshAllPeriods();
    void prefetchAround(int page);
    void pickDate();
    void push(const QString &location);
    void applyCompanyDefaultView();
    void followLink(QString activityId);
    void restoreOnlyMine();
    bool applyOnlyMine();
    void toggleOnlyMine();
    void persistOnlyMine();
    void refreshChips();
    // The type filter's choices: the company's own types, then the built-in ones.
    [[nodiscard]] QList<CalendarTypeOption> typeOptions();
    void mutateFilters(const std::function<void(CalendarFilters &)> &change);
    void openTypeSheet();
    // The person filter's sheet, or the salesperson filter's.
    void openPeopleSheet(bool person);
    [[nodiscard]] QString signedInUserId() const;
    [[nodiscard]] bool canManage() const;
    [[nodiscard]] bool compact() const;

    state::Container &_scope;
    CalendarViewMode _viewMode = CalendarViewMode::Week;
    int _page = kCalendarTodayPage;
    QDate _today;
    QDate _focusedDate;
    CalendarFilters _filters;
    QVBoxLayout *_body = nullptr;
    QPointer<QWidget> _pageWidget;
    ui::IconButton *_searchButton = nullptr;
    QList<HeaderAction> _headerActions;
    QList<QWidget *> _wideActions;
    ui::IconButton *_overflow = nullptr;
    // The least width of the page with its header's actions shown, known once they were shown.
    int _unfoldedWidth = 0;
    ui::FloatingActionButton *_newActivity = nullptr;
    // The sideways distance of the swipe in course, and whether it already paged.
    int _swipe = 0;
    bool _swipePaged = false;
    MobileWeekStrip *_weekStrip = nullptr;
    SearchFilterPanel *_searchPanel = nullptr;
    QTimer *_searchDebounce = nullptr;
    QTimer *_midnight = nullptr;
    QString _typedSearch;
    QString _searchQuery;
    bool _searchOpen = false;
    QPointer<CalendarSearchResults> _results;
    CalendarFilterBar *_filterBar = nullptr;
    QList<Department> _presets;
    state::Subscription _departments;
    state::Subscription _activityTypes;
    QWidget *_assignedOnlyBanner = nullptr;
    state::Subscription _onlyMineWait;
    state::Subscription _session;
};
