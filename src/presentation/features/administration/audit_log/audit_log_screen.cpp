/*
 * Shows the audit log as a filter bar above a stack of four panes, of which `render` picks one by
 * the state of `auditLogProvider`. `_query` holds the filters in force: the menus, the period
 * picker and the settled search copy it, change their own part and hand it to `filterBy`, which
 * stores it, updates the bar and passes it to the notifier. The answer comes back through the
 * watch set up in the constructor, and scrolling asks for further pages. The menus are set from
 * `_query` with their signals blocked, so that showing a filter does not apply it again.
 */
#include "presentation/features/administration/audit_log/audit_log_screen.h"

#include "core/providers/shared_state_providers.h"
#include "core/services/timezone_service.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/icu_text.h"
#include "core/utils/time/app_clock.h"
#include "core/utils/time/clock_timer.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activity_types_back_office.h"
#include "l10n/texts/audit_trail_words.h"
#include "l10n/texts/card_payment_reviews_routes.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/support_reviews_reports.h"
#include "presentation/common/company/company_timezone_provider.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/fields/search_field.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/common/widgets/page/next_page_row.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/features/administration/audit_log/audit_log_list.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/divider.h"
#include "ui/dropdown.h"
#include "ui/flow_layout.h"
#include "ui/pickers/date_range_picker.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSearchWidth = 220;
constexpr int kMenuWidth = 190;
constexpr int kFilterGap = 16;
constexpr int kFilterRowGap = 8;
constexpr int kPickerDays = 730;

// The record types the log is filtered by, shown and sent as the backend names them.
const QStringList &recordTypes()
{
    // Built on the first call and shared from then on; the order here is the order in the menu.
    static const QStringList types { u"Project"_s, u"Quote"_s, u"Order"_s, u"Invoice"_s,
        u"Client"_s, u"User"_s, u"Company"_s, u"ScheduledActivity"_s, u"CountertopDrawing"_s };
    return types;
}

// The first entry is added without a value, which is how `chosen` knows it as no filter. Entries
// with a value must come after it, since `showChosen` takes index 0 for none.
ui::Dropdown *menu(const QString &name, const QString &none)
{
    auto *dropdown = new ui::Dropdown;
    dropdown->setObjectName(name);
    // At least as wide as the bar's other menus, wider where a language's words need it.
    dropdown->setMinimumWidth(kMenuWidth);
    dropdown->setCompact(true);
    dropdown->comboBox()->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    dropdown->addItem(none);
    return dropdown;
}

// Reads the entry's value, not its translated label: "updated" comes back as it stands, while an
// entry with no value or an empty one gives nullopt, so the filter is left unset.
std::optional<QString> chosen(const ui::Dropdown *dropdown)
{
    const QVariant value = dropdown->currentValue();
    if (!value.isValid() || value.toString().isEmpty())
        return std::nullopt;
    return value.toString();
}

// The entry of `dropdown` that stands for `value`; the first (no filter) for none.
void showChosen(ui::Dropdown *dropdown, const std::optional<QString> &value)
{
    // Index 0 stays when there is no value or no entry carries it. With the events menu and
    // "deleted", the loop passes "created" at 1 and "updated" at 2 and settles on 3.
    int index = 0;
    for (int i = 1; value && i < dropdown->comboBox()->count(); ++i)
        if (dropdown->comboBox()->itemData(i).toString() == *value)
            index = i;
    // Without the blocker, setting the index would emit `currentIndexChanged`, whose handler calls
    // `filterBy` and would start the log again for a mere change of display.
    const QSignalBlocker quiet(dropdown);
    dropdown->setCurrentIndex(index);
}

} // namespace

AuditLogScreen::AuditLogScreen(state::Scope &scope, const router::RouteState &, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _searchDelay(new ClockTimer(scope.read(appClockProvider), this))
    , _body(new QStackedWidget)
    , _loading(new AppLoader)
    , _error(nullptr)
    , _empty(nullptr)
    , _entries(new QWidget)
    , _list(new AuditLogList)
    , _nextPage(nullptr)
{
    setObjectName(u"auditLogScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    _searchDelay->setObjectName(u"auditLogSearchDelay"_s);
    // The pause is measured on the app's clock.
    connect(_searchDelay, &ClockTimer::timeout, this, &AuditLogScreen::searchSettled);

    auto *header = new ListPageHeader(u"auditLog"_s, texts::auditLog(l10n));
    _loading->setObjectName(u"auditLogLoading"_s);
    // These panes and the next-page row must exist before the first `render`, which puts them up
    // or sets their status without a null check.
    _error = buildError(l10n);
    _empty = new EmptyState({ .icon = u"history"_s, .title = texts::noResultsFound(l10n) });
    _empty->setObjectName(u"auditLogEmpty"_s);
    _nextPage = new NextPageRow(u"auditLog"_s, [this] {
        const auto notifier = _scope.notifier(auditLogProvider);
        runForOwner(this, [notifier] { return notifier->retryNextPage(); });
    });
    _entries->setObjectName(u"auditLogEntries"_s);
    ui::column(
        _entries, 0, { _list, _nextPage }, QMargins(theme.spacing.lg, 0, theme.spacing.lg, 0))
        ->setStretchFactor(_list, 1);
    for (QWidget *page : { _loading, _error, _empty, _entries })
        _body->addWidget(page);
    QScrollBar *bar = _list->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, &AuditLogScreen::loadMoreIfNearEnd);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(header);
    column->addWidget(buildFilters(l10n));
    column->addWidget(new ui::Divider);
    column->addWidget(_body, 1);

    // The rows get their words and the company's zone before the first entries arrive. Later
    // changes of theme or language take the zone back from the list's model instead of reading the
    // provider again.
    _list->retell(l10n, TimezoneService::getLocation(_scope.read(companyTimezoneProvider)));
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this, [this] {
        _list->retell(pageTexts(this), _list->entries()->zone());
        render();
    });
    // Comes after `buildFilters`, because filling the users needs the menu made there.
    watchMembers();
    _log = state::watch(_scope, auditLogProvider, this, [this](const auto &) { render(); });
    // A visit starts without filters, also when the log of a page just closed is still held.
    if (_scope.notifier(auditLogProvider)->query() != AuditLogQuery {})
        filterBy({});
    // Needed also when `filterBy` was not called above: it hides the button that clears the
    // filters while none is set.
    showFilters();
    render();
}

QString AuditLogScreen::periodText(const AppLocalizations &l10n, QDate from, QDate to)
{
    // Noon keeps the moment away from midnight, which a clock change skips on some days in some
    // zones. The skeleton leaves the order of month and day to the language.
    const auto day = [&](QDate date) {
        return icutext::formatSkeleton(
            l10n.languageCode(), u"MMMd"_s, QDateTime(date, QTime(12, 0)));
    };
    return day(from) + u" – "_s + day(to);
}

QWidget *AuditLogScreen::buildFilters(const AppLocalizations &l10n)
{
    auto *bar = new QWidget;
    bar->setObjectName(u"auditLogFilters"_s);
    auto *flow = new ui::FlowLayout(bar, kFilterGap);
    flow->setRowSpacing(kFilterRowGap);
    flow->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.lg, ui::theme().spacing.lg,
        ui::theme().spacing.lg);

    _search = new SearchField(texts::search(l10n));
    _search->setObjectName(u"auditLogSearch"_s);
    _search->setFixedWidth(kSearchWidth);
    _search->setCompact(true);
    // Each change starts the pause again, so a burst of typing leads to one search: with keys at 0
    // and 300 ms, the words are read at 750 ms.
    connect(_search, &SearchField::changed, this,
        [this] { _searchDelay->start(std::chrono::milliseconds(kSearchDelayMs)); });

    // Holds only the entry for no filter at first; `fillUsers` adds the members once they are
    // known.
    _users = menu(u"auditLogUsers"_s, texts::allUsers(l10n));
    _types = menu(u"auditLogTypes"_s, texts::allTypes(l10n));
    for (const QString &type : recordTypes())
        _types->addItem(type, type);
    _events = menu(u"auditLogEvents"_s, texts::allEvents(l10n));
    // The label is translated but the value is fixed, so the filter sent is the same in every
    // language.
    _events->addItem(texts::created(l10n), u"created"_s);
    _events->addItem(texts::updated(l10n), u"updated"_s);
    _events->addItem(texts::deleted(l10n), u"deleted"_s);
    _events->addItem(texts::auditEventImpersonated(l10n), u"impersonated"_s);
    // Each of the three menu handlers starts from a copy of `_query` and replaces one field, so
    // the filters set elsewhere survive the change.
    connect(_users, &ui::Dropdown::currentIndexChanged, this, [this] {
        AuditLogQuery query = _query;
        query.causerId = chosen(_users);
        filterBy(query);
    });
    connect(_types, &ui::Dropdown::currentIndexChanged, this, [this] {
        AuditLogQuery query = _query;
        query.subjectType = chosen(_types);
        filterBy(query);
    });
    connect(_events, &ui::Dropdown::currentIndexChanged, this, [this] {
        AuditLogQuery query = _query;
        query.event = chosen(_events);
        filterBy(query);
    });

    _period = new ui::Button(texts::selectPeriod(l10n), ui::Button::Variant::Outlined);
    _period->setObjectName(u"auditLogPeriod"_s);
    _period->setIconName(u"date_range"_s);
    connect(_period, &ui::Button::clicked, this, &AuditLogScreen::pickRange);
    _clear = new ui::Button(texts::clearAll(l10n), ui::Button::Variant::Text);
    _clear->setObjectName(u"auditLogClearAll"_s);
    connect(_clear, &ui::Button::clicked, this, &AuditLogScreen::clearAll);

    for (QWidget *each :
        std::initializer_list<QWidget *> { _search, _users, _types, _events, _period, _clear })
        flow->addWidget(each);
    return bar;
}

QWidget *AuditLogScreen::buildError(const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    auto *view = new QWidget;
    view->setObjectName(u"auditLogError"_s);
    auto *icon = IconView::themed(u"error_outline"_s, 48, [] { return ui::theme().colors.error; });
    QLabel *text = styledLabel(texts::errorLoadingActivity(l10n), theme.text.titleMedium);
    text->setObjectName(u"auditLogErrorText"_s);
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    auto *refresh = new ui::Button(texts::refresh(l10n), ui::Button::Variant::Outlined);
    refresh->setObjectName(u"auditLogRefresh"_s);
    refresh->setIconName(u"refresh"_s);
    // Hands over the filters in force unchanged, so a refresh after a failure keeps what the user
    // had chosen.
    connect(refresh, &ui::Button::clicked, this, [this] { filterBy(_query); });
    auto *column = new QVBoxLayout(view);
    column->setSpacing(theme.spacing.md);
    column->addStretch();
    column->addWidget(icon, 0, Qt::AlignHCenter);
    column->addWidget(text);
    column->addWidget(refresh, 0, Qt::AlignHCenter);
    column->addStretch();
    return view;
}

// Without a signed-in company nothing is watched, and the users menu keeps its single entry.
void AuditLogScreen::watchMembers()
{
    const auto company = _scope.read(signedInCompanyProvider);
    if (!company)
        return;
    _members = state::watch(
        _scope, teamMembersProvider(company->id), this, [this](const auto &) { fillUsers(); });
    // Members that are already loaded are offered at once, without waiting for the next change.
    fillUsers();
}

void AuditLogScreen::fillUsers()
{
    const auto company = _scope.read(signedInCompanyProvider);
    if (!company)
        return;
    const auto members = _scope.read(teamMembersProvider(company->id));
    // Must cover the whole refill: clearing the menu and adding entries move the current index,
    // and the handler would then take the user filter out of `_query`.
    const QSignalBlocker quiet(_users);
    // The translated label is taken from the menu itself, so it has to be read before `clear`
    // removes it.
    const QString none = _users->comboBox()->itemText(0);
    _users->clear();
    _users->addItem(none);
    // While the members load, or when they could not be read, only "All Users" is offered.
    if (members.hasValue() && !members.hasError())
        for (const TeamMember &member : members.value())
            if (member.user)
                _users->addItem(member.user->name, member.userId);
    // A chosen user who is not among the entries shows as the first one, yet `_query` still holds
    // the id, so a later refill that has the user shows the choice again.
    showChosen(_users, _query.causerId);
}

void AuditLogScreen::filterBy(AuditLogQuery query)
{
    // Stored first, because `showFilters` reads `_query` and not an argument.
    _query = std::move(query);
    showFilters();
    const auto notifier = _scope.notifier(auditLogProvider);
    // The task carries its own copy, so a later change of `_query` cannot alter the filters it was
    // started with.
    runForOwner(this, [notifier, query = _query] { return notifier->setQuery(query); });
}

void AuditLogScreen::searchSettled()
{
    // Trimmed before comparing: a space added at the end, or a word typed and taken back within
    // the pause, leaves the words equal and causes no new load.
    const QString words = _search->text().trimmed();
    if (words == _query.search)
        return;
    AuditLogQuery query = _query;
    query.search = words;
    filterBy(query);
}

void AuditLogScreen::pickRange()
{
    const AppLocalizations l10n = pageTexts(this);
    const QDate today = _scope.read(appClockProvider)->now().toLocalTime().date();
    std::optional<ui::DateRangePicker::Range> initial;
    // The picker opens on the period in force; this screen sets and drops both ends together.
    if (_query.from && _query.to)
        initial = std::pair { *_query.from, *_query.to };
    auto *picker = new ui::DateRangePicker({ .title = texts::selectPeriod(l10n),
                                               .confirm = texts::confirm(l10n),
                                               .cancel = texts::cancel(l10n) },
        initial, this);
    picker->setObjectName(u"auditLogPeriodPicker"_s);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    // Both ends can be picked, so 730 days back from today offers 731 days, and no day after
    // today.
    picker->calendar()->setDateRange(today.addDays(-kPickerDays), today);
    // The picker deletes itself once closed, so the handler holds a guarded pointer that turns
    // null instead of dangling.
    const QPointer<ui::DateRangePicker> guard(picker);
    connect(picker, &QDialog::accepted, this, [this, guard] {
        if (!guard)
            return;
        // Accepting without a selected range leaves the filters as they were.
        if (const auto range = guard->selectedRange()) {
            // The query is copied when the picker is accepted, not when it opens, so filters
            // changed in between are kept.
            AuditLogQuery query = _query;
            query.from = range->first;
            query.to = range->second;
            filterBy(query);
        }
    });
    picker->open();
}

void AuditLogScreen::clearAll()
{
    // A pause still running belongs to words that are about to be removed.
    _searchDelay->stop();
    {
        // Blocked so that emptying the field does not start a new pause; the empty search goes out
        // with the other filters below.
        const QSignalBlocker quiet(_search);
        _search->setText(QString());
    }
    filterBy({});
}

void AuditLogScreen::showFilters()
{
    const AppLocalizations l10n = pageTexts(this);
    showChosen(_users, _query.causerId);
    showChosen(_types, _query.subjectType);
    showChosen(_events, _query.event);
    _period->setText(_query.from && _query.to ? periodText(l10n, *_query.from, *_query.to)
                                              : texts::selectPeriod(l10n));
    _clear->setVisible(_query.filtered());
}

void AuditLogScreen::render()
{
    const auto value = _scope.read(auditLogProvider);
    const auto notifier = _scope.notifier(auditLogProvider);
    // The error is tested before the value, so a state that carries both shows the error pane and
    // not the entries.
    if (value.hasError()) {
        _body->setCurrentWidget(_error);
        return;
    }
    if (!value.hasValue()) {
        _body->setCurrentWidget(_loading);
        return;
    }
    const state::PagedItems<AuditLog> &items = value.value();
    if (items.isEmpty()) {
        _body->setCurrentWidget(_empty);
        return;
    }
    // The generation goes along with the entries, so the model can tell a further page of this
    // query from the first page of another. The list and the row below it are brought up to date
    // before their pane is shown.
    _list->entries()->setEntries(items, notifier->generation());
    _nextPage->setStatus(items.nextPage() == state::NextPage::loading, items.nextPageFailure(),
        notifier->pagesLeft());
    _body->setCurrentWidget(_entries);
}

void AuditLogScreen::loadMoreIfNearEnd()
{
    const QScrollBar *bar = _list->verticalScrollBar();
    // The distance left to scroll, in the scroll bar's units: with a maximum of 2000, a value of
    // 1600 leaves 400 and asks for nothing, while 1601 leaves 399 and asks for the next page. It
    // runs on each move of the bar, so the request may be repeated within that stretch.
    if (bar->maximum() - bar->value() >= kNextPageDistance)
        return;
    const auto notifier = _scope.notifier(auditLogProvider);
    runForOwner(this, [notifier] { return notifier->loadNextPage(); });
}

void AuditLogScreen::changeEvent(QEvent *event)
{
    // The rows are painted from the words their model holds, so a new language reaches them only
    // when they are told again.
    if (event->type() == QEvent::LocaleChange)
        _list->retell(pageTexts(this), _list->entries()->zone());
    QWidget::changeEvent(event);
}
