// The calendar's filters: the quick chips under the header, the sheets that edit them, and
// "Only mine", which the next visit restores.

#include "presentation/features/calendar/screens/calendar_screen.h"

#include "core/storage/preferences_source.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/common/calendar/calendar_data_provider.h"
#include "presentation/common/calendar/calendar_type_filter_sheet.h"
#include "presentation/common/calendar/company_activity_types_provider.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/team/departments_provider.h"
#include "presentation/features/calendar/activity_map/activity_map_link.h"
#include "presentation/features/calendar/widgets/calendar_filter_bar.h"
#include "presentation/features/calendar/widgets/calendar_people_filter_sheet.h"

#include "prefs/preferences.h"
#include "state/widgets.h"
#include "ui/inline_message.h"

#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString kCalendarOnlyMineKey = u"calendar_only_mine"_s;

// Empty when nobody is signed in, like signedInUserId.
QString signedInUserName(const AuthState &session)
{
    return session.user ? session.user->name : QString();
}

} // namespace

// Hands over the view mode and the focused day in place of a date range, together with the
// filters. The locale name joins language and country with an underscore, as in "en_US".
void CalendarScreen::openMapView()
{
    const AppLocalizations l10n = AppLocalizations::of(this);
    const QLocale locale(l10n.languageCode() + u'_' + l10n.countryCode());
    push(activityMapLocation(activityMapArgsFor(_viewMode, _focusedDate, _filters, locale)));
}

// Connects the bar's signals to changes of _filters and starts the watches that keep the chips
// current. Each change goes through mutateFilters, so the chips, the page and any open search
// follow it.
void CalendarScreen::buildFilterBar(QVBoxLayout *layout)
{
    const AppLocalizations l10n = AppLocalizations::of(this);
    _filterBar = new CalendarFilterBar;
    layout->addWidget(_filterBar);
    connect(_filterBar, &CalendarFilterBar::personSheetRequested, this,
        [this] { openPeopleSheet(true); });
    connect(_filterBar, &CalendarFilterBar::salespersonSheetRequested, this,
        [this] { openPeopleSheet(false); });
    connect(_filterBar, &CalendarFilterBar::typeSheetRequested, this, [this] { openTypeSheet(); });
    connect(_filterBar, &CalendarFilterBar::onlyMineToggled, this, [this] { toggleOnlyMine(); });
    connect(_filterBar, &CalendarFilterBar::personCleared, this, [this] {
        mutateFilters([](CalendarFilters &filters) {
            filters.personIds.clear();
            filters.personNames.clear();
        });
        // "Only mine" is derived from the person filter, so clearing people has to be saved.
        // Changes of salesperson or type do not touch it and are not saved.
        persistOnlyMine();
    });
    connect(_filterBar, &CalendarFilterBar::salespersonCleared, this, [this] {
        mutateFilters([](CalendarFilters &filters) {
            filters.salespersonIds.clear();
            filters.salespersonNames.clear();
        });
    });
    connect(_filterBar, &CalendarFilterBar::allTypesChosen, this,
        [this] { mutateFilters([](CalendarFilters &filters) { filters.typeKeys.clear(); }); });
    connect(_filterBar, &CalendarFilterBar::typeToggled, this, [this](const QString &key) {
        mutateFilters([key](CalendarFilters &filters) {
            // QSet::remove tells whether the key was there: a chosen type is dropped, and one that
            // was not chosen is added.
            if (!filters.typeKeys.remove(key))
                filters.typeKeys.insert(key);
        });
    });
    connect(_filterBar, &CalendarFilterBar::mapRequested, this, [this] { openMapView(); });
    connect(_filterBar, &CalendarFilterBar::presetChosen, this, [this](const Department &preset) {
        mutateFilters([preset](CalendarFilters &filters) {
            filters.typeKeys = calendarTypesAfterPreset(preset, filters.typeKeys);
        });
    });
    auto *banner = new ui::InlineMessage(this);
    banner->setObjectName(u"calendarAssignedOnlyBanner"_s);
    banner->showMessage(ui::InlineMessage::Kind::Info,
        texts::calendarAssignedOnlyNotice(l10n) + u"\n"_s
            + texts::calendarAssignedOnlyNoticeHint(l10n));
    layout->addWidget(banner);
    // Set before the watches below start, because their callbacks run refreshChips, which uses the
    // banner and the filter bar without checking for null.
    _assignedOnlyBanner = banner;
    _session
        = state::watch(_scope, authProvider, this, [this](const AuthState &) { refreshChips(); });
    _departments = state::watch(_scope, departmentsProvider, this, [this](const auto &departments) {
        // Departments that have no value to give count as an empty list, which leaves the bar
        // without presets.
        _presets = calendarDepartmentPresets(departments.valueOr({}));
        refreshChips();
    });
    _activityTypes = state::watch(
        _scope, activityTypeLookupProvider, this, [this](const auto &) { refreshChips(); });
}

// Assembled anew on each call, so a caller sees the types known at that moment. Company types that
// have no value yet count as none.
QList<CalendarTypeOption> CalendarScreen::typeOptions()
{
    return calendarTypeOptions(AppLocalizations::of(this), _scope.read(activityTypeLookupProvider),
        _scope.read(companyActivityTypesProvider).valueOr({}));
}

// Hands the bar a complete picture of filters, user, presets and types. It has to run after a
// change to any of them, and also when results come or go, because the banner depends on _results.
void CalendarScreen::refreshChips()
{
    const AuthState session = _scope.read(authProvider);
    CalendarFilterBar::Shown shown;
    shown.filters = _filters;
    shown.signedInUserId = signedInUserId();
    shown.signedInUserName = signedInUserName(session);
    shown.presets = _presets;
    // The company's own types join the built-in ones once they are served.
    shown.typeOptions = typeOptions();
    _filterBar->showFilters(shown);
    // A missing user or company means no restriction to announce, so the banner stays hidden.
    const bool assignedOnly = session.user && session.user->company
        && session.user->company->seesOnlyAssignedSchedule();
    _assignedOnlyBanner->setVisible(assignedOnly && !_results);
}

// The one place where _filters is written. The change runs before this returns, so callers may
// capture their local variables by reference. It needs the filter bar and _body, and so must not
// be called before the widgets are built.
void CalendarScreen::mutateFilters(const std::function<void(CalendarFilters &)> &change)
{
    change(_filters);
    refreshChips();
    // The pages are built afresh for the new filters, on the period shown.
    showPage(_page);
    // The results hold the filters they were created with, so they have to be replaced as well.
    if (_searchOpen)
        updateSearchResults();
}

// The sheet returns the whole set of chosen types, which replaces the old one and is not merged
// with it.
void CalendarScreen::openTypeSheet()
{
    auto *sheet = new CalendarTypeFilterSheet(
        AppLocalizations::of(this), typeOptions(), _filters.typeKeys,
        [self = QPointer(this)](const QSet<QString> &keys) {
            if (self)
                self->mutateFilters([keys](CalendarFilters &filters) { filters.typeKeys = keys; });
        },
        window());
    // The sheet belongs to the window and not to this screen, so it may still be open when the
    // screen is gone; the QPointer above covers that case. This attribute frees the sheet when it
    // closes.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setHeightFraction(0.45);
    sheet->open();
}

// One sheet serves both filters, and person selects which pair of ids and names is read at the
// start and written back at the end. Without a signed-in user who has a company, nothing opens.
void CalendarScreen::openPeopleSheet(bool person)
{
    using Kind = CalendarPeopleFilterSheet::Kind;
    const Kind kind = person ? Kind::Person : Kind::Salesperson;
    const AuthState session = _scope.read(authProvider);
    if (!session.user || !session.user->company)
        return;
    // A copy, so nothing in _filters changes until the sheet reports that the choice was applied.
    CalendarPeopleFilterSheet::Choice chosen = person
        ? CalendarPeopleFilterSheet::Choice { _filters.personIds, _filters.personNames }
        : CalendarPeopleFilterSheet::Choice { _filters.salespersonIds, _filters.salespersonNames };
    auto *sheet = new CalendarPeopleFilterSheet(
        _scope, AppLocalizations::of(this), kind, session.user->company->id, chosen, window());
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // With this as the context, Qt drops the connection when the screen is destroyed, even if the
    // sheet is still open.
    connect(sheet, &CalendarPeopleFilterSheet::applied, this,
        [this, person](const CalendarPeopleFilterSheet::Choice &choice) {
            mutateFilters([&](CalendarFilters &filters) {
                (person ? filters.personIds : filters.salespersonIds) = choice.ids;
                (person ? filters.personNames : filters.salespersonNames) = choice.names;
            });
            // Picking only oneself in the sheet therefore counts as "Only mine" on the next visit,
            // just as the chip does.
            if (person)
                persistOnlyMine();
        });
    sheet->open();
}

// Sets the person filter to the signed-in user if the last visit ended that way. A preference that
// was never stored counts as off.
void CalendarScreen::restoreOnlyMine()
{
    const auto stored
        = _scope.read(preferencesSourceProvider)->open().getBool(kCalendarOnlyMineKey);
    // applyOnlyMine runs only when the preference is on, and the watch below starts only if it
    // found no user.
    if (!stored.value_or(false) || applyOnlyMine())
        return;
    // Signed in later: apply once the user is known.
    _onlyMineWait = state::watch(_scope, authProvider, this, [this](const AuthState &session) {
        // The subscription is released on the next turn of the event loop, since clearing it here
        // could destroy the callback while it is still running.
        if (session.user && applyOnlyMine())
            QTimer::singleShot(0, this, [this] { _onlyMineWait = {}; });
    });
}

// The result tells whether a user was known, not whether the filter changed. A person filter that
// is already set is kept and still gives true, which ends the wait in restoreOnlyMine.
bool CalendarScreen::applyOnlyMine()
{
    const QString me = signedInUserId();
    if (me.isEmpty())
        return false;
    if (_filters.personIds.isEmpty()) {
        const QString name = signedInUserName(_scope.read(authProvider));
        mutateFilters([&](CalendarFilters &filters) {
            filters.personIds = { me };
            filters.personNames = { { me, name } };
        });
    }
    return true;
}

// Only a filter that holds exactly the signed-in user counts as on. With oneself and a colleague
// chosen, the first press narrows the filter to oneself and the second clears it.
void CalendarScreen::toggleOnlyMine()
{
    const QString me = signedInUserId();
    const QString name = signedInUserName(_scope.read(authProvider));
    mutateFilters([&](CalendarFilters &filters) {
        if (filters.personIds == QStringList { me }) {
            filters.personIds.clear();
            filters.personNames.clear();
        } else {
            filters.personIds = { me };
            filters.personNames = { { me, name } };
        }
    });
    persistOnlyMine();
}

// Saves a yes or no worked out from the person filter, never the chosen people themselves. Oneself
// alone gives true; oneself with a colleague, or an empty filter, gives false.
void CalendarScreen::persistOnlyMine()
{
    _scope.read(preferencesSourceProvider)
        ->open()
        .setBool(kCalendarOnlyMineKey, _filters.personIds == QStringList { signedInUserId() });
}
