/*
 * Builds the settings home page and keeps it in step with the session, the language and the search
 * query. rebuild() deletes the rows and makes them again from the auth state; showQuery() then
 * shows or hides them, so a rebuild ends with it. The profile header and the search field stand
 * outside the cleared layouts and live on through a rebuild. Search results are made when the
 * field takes the focus or a query first needs them, and are dropped at the next rebuild. Taps on
 * the row lists end in run(), which acts on the entry.
 */
#include "presentation/features/settings/home/settings_screen.h"

#include "core/config/outside_services.h"
#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/providers/platform_providers.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/entry_route_ids.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/app_info.h"
#include "core/utils/contact_launcher.h"
#include "data/models/identity/permission_dependencies.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/network_and_sign_in.h"
#include "l10n/texts/notification_gateway_sms_webhook_texts.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/settings/recent_settings_provider.h"
#include "presentation/common/settings/settings_nav_tile.h"
#include "presentation/common/team/company_switcher_sheet.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/settings/home/profile_section.h"
#include "presentation/features/settings/home/settings_group_panel.h"
#include "presentation/features/settings/home/settings_row_list.h"
#include "presentation/features/settings/home/storage_settings_card.h"
#include "presentation/features/settings/home/system_updates_button.h"
#include "presentation/features/settings/shared/settings_colors.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"
#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/divider.h"
#include "ui/icons.h"
#include "ui/surface_frame.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Deletes at once, not later, so a pointer kept to a row dangles afterwards and rebuild() has to
// reset it. It reaches only widgets placed directly in the layout, which is all that the layouts
// cleared here hold.
void clearRows(QVBoxLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

// A group's header: its icon, its title and, when given, its scope chip.
QWidget *groupHeader(const SettingsGroup &group, bool withChip, QWidget *parent)
{
    auto *header = new QWidget(parent);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    if (!group.icon.isEmpty()) {
        auto *icon = new QLabel(header);
        icon->setPixmap(
            ui::icon(group.icon, ui::theme().colors.onSurfaceVariant, 20).pixmap(20, 20));
        row->addWidget(icon);
    }
    auto *title = new QLabel(group.title, header);
    QFont font = title->font();
    font.setWeight(QFont::DemiBold);
    title->setFont(font);
    row->addWidget(title);
    if (withChip && group.scope)
        row->addWidget(new SettingsScopeChip(*group.scope, false, header));
    row->addStretch(1);
    return header;
}

// A rounded panel holding a header and the grid of a group's tiles.
QWidget *panel(QWidget *header, QWidget *grid, QWidget *parent)
{
    return new SettingsGroupPanel(header, grid, parent);
}

// The red of the irreversible actions, as text can show it on the theme shown.
QColor dangerInk()
{
    return readableAccent(QColor::fromRgba(kSettingsDangerRed));
}

// Without a user support is refused. A user with no company, or whose company carries no
// permissions, is allowed; otherwise the company.support permission decides.
bool supportAllowed(const AuthState &session)
{
    if (!session.user)
        return false;
    const auto &company = session.user->company;
    if (!company || !company->userPermissions)
        return true;
    return company->userPermissions->value(u"company.support") != false;
}

} // namespace

// Builds the fixed frame: the bar above the scroll area and, inside it, the header, top, search,
// rest and results in that order. The layouts start empty and without a parent, and are adopted as
// they are added. The rows are left to rebuild(), which the first showEvent() calls.
SettingsScreen::SettingsScreen(
    state::Scope &scope, std::shared_ptr<ImagePickerService> picker, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _picker(std::move(picker))
    , _title(new QLabel(this))
    , _signOut(new ui::IconButton(u"logout"_s, ui::IconButton::Variant::Standard, this))
    , _header(new QVBoxLayout)
    , _top(new QVBoxLayout)
    , _search(new ui::TextField)
    , _rest(new QVBoxLayout)
    , _results(new QVBoxLayout)
{
    setObjectName(u"settingsScreen"_s);
    const ui::Theme &theme = ui::theme();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(theme.spacing.page);

    auto *bar = new QHBoxLayout;
    _title->setObjectName(u"settingsTitle"_s);
    _title->setFont(theme.font(theme.text.titleLarge));
    bar->addWidget(_title, 1);
    _signOut->setObjectName(u"settingsLogoutAction"_s);
    connect(_signOut, &QAbstractButton::clicked, this, [this] { confirmSignOut(); });
    bar->addWidget(_signOut);
    layout->addLayout(bar);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(theme.spacing.lg);
    _top->setSpacing(theme.spacing.lg);
    _rest->setSpacing(theme.spacing.lg);
    column->addLayout(_header);
    column->addLayout(_top);
    _search->setObjectName(u"settingsSearchField"_s);
    retranslateBar();
    _search->setPrefixIcon(u"search"_s);
    column->addWidget(_search);
    column->addLayout(_rest);
    _results->setSpacing(theme.spacing.lg);
    column->addLayout(_results);
    column->addStretch(1);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(u"settingsContent"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);

    // A filter sees only the events of the object it is installed on, and it is the inner line
    // edit that takes the focus, not the field around it.
    _search->lineEdit()->installEventFilter(this);
    connect(_search, &ui::TextField::textChanged, this, [this](const QString &text) {
        const QString query = normalisedQuery(text);
        // Typing that leaves the normalised query as it was changes no row, so the filter is not
        // run again.
        if (query == _query)
            return;
        _query = query;
        // Before the page is first shown the query is only stored; the rebuild at the first show
        // applies it.
        if (_placed)
            showQuery();
    });
    // Drawn once the page stands in its window: the scope chips read the window's language.
    _session = state::watch(scope, authProvider, this, [this](const auto &) {
        if (_placed)
            rebuild();
    });
    // Recent settings appear only on the home, so a change during a search leaves the results
    // standing instead of deleting them and making them again.
    _recent
        = state::listen(scope, recentSettingsProvider, this, [this](const auto &, const auto &) {
              if (_query.isEmpty())
                  rebuild();
          });
}

SettingsScreen::~SettingsScreen() = default;

void SettingsScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!_placed) {
        _placed = true;
        rebuild();
    }
}

void SettingsScreen::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LocaleChange) {
        // rebuild() does not touch the bar or the search label, so their texts are set separately.
        retranslateBar();
        rebuild();
    }
}

// The title, the sign-out's tip and the search's label, which stand above the rebuilt rows.
void SettingsScreen::retranslateBar()
{
    const AppLocalizations l10n = pageTexts(this);
    _title->setText(texts::settings(l10n));
    _signOut->setToolTip(texts::logout(l10n));
    _search->setLabel(texts::searchSettings(l10n));
}

bool SettingsScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _search->lineEdit() && event->type() == QEvent::FocusIn)
        prepareSearch();
    return QWidget::eventFilter(watched, event);
}

// The results are made when the field takes the focus, so that a letter typed only chooses
// among rows already drawn.
void SettingsScreen::prepareSearch()
{
    // Taking the focus again must not build a second set of results into the same layout.
    if (!_placed || _searchRows)
        return;
    buildSearch(session());
    // The new rows would otherwise show below the home's groups; this hides them while the query
    // is empty.
    showQuery();
}

// Reduces the auth state to the plain facts the groups and the search catalogue are built from.
// Signed out or without a company, the company fields keep the defaults of SettingsSession.
SettingsSession SettingsScreen::session() const
{
    static const PermissionDependencies dependencies;
    const AuthState &state = _scope.read(authProvider);
    SettingsSession session;
    session.signedIn = state.user.has_value();
    session.supportAllowed = supportAllowed(state);
    session.isOperator = state.user && state.user->isAdmin;
    if (state.user && state.user->company) {
        const AuthCompany &company = *state.user->company;
        session.hasCompany = true;
        session.companyName = company.name;
        session.canEditCompany = company.canEditCompany(dependencies);
        session.canManageLeadSources = company.canManageLeadSources(dependencies);
        session.companyCamAvailable = company.isIntegrationAvailable(u"companycam"_s);
    }
    return session;
}

// Brings the page to the current session by deleting the rows and making them again, not by
// changing them in place. The query survives, since the search field is left alone.
void SettingsScreen::rebuild()
{
    const SettingsSession current = session();
    clearRows(_top);
    clearRows(_rest);
    clearRows(_results);
    // clearRows() has just deleted what these three point to, and a null _searchRows is how
    // showQuery() knows that the results must be built.
    _searchRows = nullptr;
    _searchPanel = nullptr;
    _noResults = nullptr;
    showProfile(true);
    buildTop(current);
    buildNormalRest(current);
    // With a search under way this builds the results again and hides the new home rows, which
    // were made visible regardless of the query.
    showQuery();
}

// The home's groups while the query is empty; otherwise the settings that match it.
void SettingsScreen::showQuery()
{
    const bool home = _query.isEmpty();
    if (_profile)
        _profile->setVisible(home);
    for (QVBoxLayout *rows : { _top, _rest }) {
        for (int i = 0; i < rows->count(); ++i) {
            if (QWidget *row = rows->itemAt(i)->widget())
                row->setVisible(home);
        }
    }
    // After a rebuild the field may still have the focus, and no new focus event comes to prepare
    // the results, so the next letter builds them here.
    if (!home && !_searchRows)
        buildSearch(session());
    for (int i = 0; i < _results->count(); ++i) {
        if (QWidget *row = _results->itemAt(i)->widget())
            row->setVisible(!home);
    }
    if (home)
        return;
    // _searchRows is set from here on, because a query that is not empty had it built above. Three
    // matches show the panel and hide the message; no match does the reverse.
    const int shown = _searchRows->showOnly(
        [this](const SettingsEntry &entry) { return entryMatches(entry, _query); });
    _searchPanel->setVisible(shown > 0);
    _noResults->setVisible(shown == 0);
    if (shown == 0)
        _noResults->setText(texts::noSettingsFoundFor(pageTexts(this), _query));
}

// The header is kept through rebuilds: a picture change under way must not lose its page.
void SettingsScreen::showProfile(bool shown)
{
    const std::optional<AuthUser> &user = _scope.read(authProvider).user;
    if (!user) {
        delete _profile;
        return;
    }
    if (_profile)
        _profile->setUser(*user);
    else
        _header->addWidget(_profile = new ProfileSection(_scope, *user, _picker));
    _profile->setVisible(shown);
}

// Fills the part above the search field: a sign-in prompt while there is no user, then the first
// group in either case.
void SettingsScreen::buildTop(const SettingsSession &session)
{
    const AppLocalizations l10n = pageTexts(this);
    const AuthState &state = _scope.read(authProvider);
    if (!state.user) {
        auto *prompt = new QWidget;
        prompt->setObjectName(u"settingsLoginPrompt"_s);
        auto *column = new QVBoxLayout(prompt);
        auto *icon = new QLabel(prompt);
        icon->setPixmap(
            ui::icon(u"account_circle"_s, ui::theme().colors.onSurfaceVariant, 64).pixmap(64, 64));
        column->addWidget(icon, 0, Qt::AlignHCenter);
        auto *text = new QLabel(texts::loginToAccessFeatures(l10n), prompt);
        text->setAlignment(Qt::AlignCenter);
        column->addWidget(text);
        auto *signIn = new ui::Button(texts::signIn(l10n), ui::Button::Variant::Filled, prompt);
        signIn->setObjectName(u"settingsSignInButton"_s);
        connect(signIn, &QAbstractButton::clicked, this, [this] {
            if (router::Router *router = routerOf(this))
                router->go(locationOf(routeids::login));
        });
        column->addWidget(signIn, 0, Qt::AlignHCenter);
        _top->addWidget(prompt);
    }
    const QList<SettingsGroup> groups
        = homeGroups(session, l10n, QUrl(OutsideServices::webApp()).host());
    // The list must not be empty here. Only its first group stands above the search;
    // buildNormalRest() makes the same list and goes on from index 1.
    _top->addWidget(groupView(groups.first(), true));
}

// Fills the part below the search field in order: recent settings, the company column, the
// remaining groups and the footer.
void SettingsScreen::buildNormalRest(const SettingsSession &session)
{
    const AppLocalizations l10n = pageTexts(this);
    if (QWidget *recent = recentGroup(session))
        _rest->addWidget(recent);
    // Without a company this scope locks the rows of each group placed under it, so their entries
    // need not carry the lock one by one.
    auto *companyColumn = new SettingsLockScope(!session.hasCompany, this);
    companyColumn->setObjectName(u"settingsCompanyColumn"_s);
    auto *companyLayout = new QVBoxLayout(companyColumn);
    companyLayout->setContentsMargins(0, 0, 0, 0);
    companyLayout->setSpacing(ui::theme().spacing.lg);
    // The card is made for one company id, so it is left out while no company is current.
    if (const std::optional<QString> companyId = _scope.read(currentCompanyIdProvider))
        companyLayout->addWidget(new StorageSettingsCard(_scope, *companyId, companyColumn));
    _rest->addWidget(companyColumn);
    const QList<SettingsGroup> groups
        = homeGroups(session, l10n, QUrl(OutsideServices::webApp()).host());
    // Company groups join the column placed above and the others follow it, whatever their order
    // in the list. Of A, B (company), C and D (company), A stands above the search, B and D in the
    // column, and C after it.
    for (qsizetype index = 1; index < groups.size(); ++index) {
        QWidget *view = groupView(groups[index], true);
        if (groups[index].companyColumn)
            companyLayout->addWidget(view);
        else
            _rest->addWidget(view);
    }
    _rest->addWidget(footer(session));
}

// Adds the divider, the message and the results panel to the layout, so it may run only while
// _searchRows is null, or they would stand there twice. showQuery() has to decide afterwards which
// of them are seen.
void SettingsScreen::buildSearch(const SettingsSession &session)
{
    _results->addWidget(new ui::Divider(Qt::Horizontal));
    _noResults = new QLabel;
    _noResults->setObjectName(u"settingsNoResults"_s);
    // The message repeats the typed query, and markup in it must appear as it was typed.
    _noResults->setTextFormat(Qt::PlainText);
    _noResults->setAlignment(Qt::AlignCenter);
    keepMutedText(_noResults);
    _results->addWidget(_noResults);
    // The whole catalogue goes in once and showOnly() picks from it, so typing creates no widgets.
    _searchRows = rows(
        searchCatalogue(session, pageTexts(this), QUrl(OutsideServices::webApp()).host()), false);
    _searchPanel = panel(nullptr, _searchRows, this);
    _searchPanel->setObjectName(u"settingsSearchResults"_s);
    _results->addWidget(_searchPanel);
    // Every row's texts laid out and prepared while hidden, at the width the panel will give
    // them: a letter typed then costs only the rows' places and their paint.
    _searchRows->prepareRows(std::max(_search->width() - 2 * ui::theme().spacing.md, 1));
    // And the panel given that width already: shown at its own small size first, it would have
    // its rows laid out there before the page gives it its place.
    _searchPanel->resize(_search->width(), _searchPanel->height());
}

QWidget *SettingsScreen::groupView(const SettingsGroup &group, bool withChips)
{
    QWidget *view
        = panel(groupHeader(group, withChips, this), rows(group.entries, withChips), this);
    view->setObjectName(u"settingsGroup_"_s + group.key);
    return view;
}

// Returns null when there are no recent entries, and the caller then leaves the group out. The
// entries come from the current session's catalogue, so their titles are in the page's language.
QWidget *SettingsScreen::recentGroup(const SettingsSession &session)
{
    const QList<SettingsEntry> entries = recentEntries(
        searchCatalogue(session, pageTexts(this), QUrl(OutsideServices::webApp()).host()),
        _scope.read(recentSettingsProvider).routes);
    if (entries.isEmpty())
        return nullptr;
    const AppLocalizations l10n = pageTexts(this);
    auto *header = new QWidget;
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    auto *icon = new QLabel(header);
    icon->setPixmap(ui::icon(u"history"_s, ui::theme().colors.onSurfaceVariant, 20).pixmap(20, 20));
    row->addWidget(icon);
    auto *title = new QLabel(texts::recentlyUsedSettings(l10n), header);
    keepMutedText(title);
    row->addWidget(title, 1);
    auto *clear = new ui::Button(texts::clear(l10n), ui::Button::Variant::Text, header);
    clear->setObjectName(u"settingsRecentClear"_s);
    // Only the stored list is cleared here; the listener set in the constructor then rebuilds the
    // home.
    connect(clear, &QAbstractButton::clicked, this,
        [this] { _scope.notifier(recentSettingsProvider)->clear(); });
    row->addWidget(clear);
    QWidget *view = panel(header, rows(entries, false), this);
    view->setObjectName(u"settingsGroup_recent"_s);
    return view;
}

// The page's row lists are all made here, so their actions reach run(). The callback holds a bare
// pointer to the page, so a list must not outlive it; the page is given as its parent.
SettingsRowList *SettingsScreen::rows(const QList<SettingsEntry> &entries, bool withChips)
{
    return new SettingsRowList(
        _scope, entries, withChips, [this](const SettingsEntry &entry) { run(entry); }, this);
}

QWidget *SettingsScreen::footer(const SettingsSession &session)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *footer = new QWidget;
    auto *column = new QVBoxLayout(footer);
    column->setContentsMargins(0, 0, 0, 0);
    if (session.signedIn) {
        auto *signOut = new SettingsNavTile(_scope,
            { .icon = u"logout"_s,
                .title = texts::logoutAccount(l10n),
                .onTap = [this] { confirmSignOut(); },
                .ink = dangerInk });
        signOut->setObjectName(u"settingsSignOutTile"_s);
        auto *remove = new SettingsNavTile(_scope,
            { .icon = u"delete_forever"_s,
                .title = texts::deleteAccount(l10n),
                .onTap =
                    [this] {
                        // The tile deletes nothing itself: it opens the profile settings.
                        if (router::Router *router = routerOf(this))
                            pushPage(*router, locationOf(routeids::profileSettings));
                    },
                .ink = dangerInk });
        remove->setObjectName(u"settingsDeleteAccountTile"_s);
        column->addWidget(signOut);
        column->addWidget(remove);
    }
    const AppInfo &info = *_scope.read(appInfoProvider);
    // Each empty value falls back on its own: with version 2.3.0 and no build number, the label is
    // given 2.3.0 and 1.
    auto *version
        = new QLabel(texts::version(l10n, info.version.isEmpty() ? u"1.0.0"_s : info.version,
            info.buildNumber.isEmpty() ? u"1"_s : info.buildNumber));
    version->setObjectName(u"settingsVersion"_s);
    version->setAlignment(Qt::AlignCenter);
    keepMutedText(version);
    column->addWidget(version);
    column->addWidget(makeUpdatesButton(_scope), 0, Qt::AlignHCenter);
    return footer;
}

// The bar's button and the footer's tile both come here, so neither signs out without the
// question.
void SettingsScreen::confirmSignOut()
{
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialogOptions options;
    options.confirmLabel = texts::logout(l10n);
    options.iconName = u"logout"_s;
    ConfirmationDialog::askThen(
        this, texts::logoutAccount(l10n), texts::confirmLogout(l10n), options, [this] {
            const auto session = _scope.notifier(authProvider);
            runForOwner(this, [self = QPointer(this), session]() -> QCoro::Task<void> {
                co_await session->logout();
                // The page may be gone by the time the logout has finished, so the guarded pointer
                // is checked before the router is looked up through it.
                if (!self)
                    co_return;
                if (router::Router *router = routerOf(self))
                    router->go(locationOf(routeids::login));
            });
        });
}

// The router is looked up once and may be null; the two actions that push a page then do nothing,
// and the others do not use it.
void SettingsScreen::run(const SettingsEntry &entry)
{
    router::Router *router = routerOf(this);
    // There is no default case, so a compiler that checks switches over enums can report a new
    // action left out here.
    switch (entry.action) {
    case SettingsAction::none:
        return;
    case SettingsAction::push:
        if (router)
            pushPage(*router, entry.target);
        return;
    case SettingsAction::switchCompany:
        showCompanySwitcher(_scope, this);
        return;
    case SettingsAction::createCompany:
        if (router)
            pushPage(*router, locationOf(routeids::companySetup) + u"?new=1"_s);
        return;
    case SettingsAction::whatsappSupport:
        openLink(buildSupportWhatsappUri(texts::whatsappSupportMessage(pageTexts(this))));
        return;
    case SettingsAction::helpCenter:
        openLink(QUrl(OutsideServices::helpCenter()));
        return;
    case SettingsAction::sendFeedback:
        openLink(buildMailtoUri(OutsideServices::infoMailbox(), u"Feedback"_s));
        return;
    case SettingsAction::termsOfUse:
        openLink(QUrl(OutsideServices::termsOfUsePage()));
        return;
    case SettingsAction::privacyPolicy:
        openLink(QUrl(OutsideServices::privacyPolicyPage()));
        return;
    case SettingsAction::webApp:
        openLink(QUrl(OutsideServices::webApp()));
        return;
    }
}

void SettingsScreen::openLink(const QUrl &url)
{
    const plugins::Registry *registry = _scope.read(pluginRegistryProvider);
    // Without a registry the launcher is null and is handed on as such, which leaves that case to
    // launchContactUri().
    auto *launcher
        = registry ? registry->get<plugins::UrlLauncher>(plugins::names::kUrlLauncher) : nullptr;
    launchContactUri(launcher, url);
}
