/*
 * Shows a form for the active company's profile, fills it once from the stored record and sends
 * the edited values back as one payload. The session's membership opens the way: start() takes the
 * first one that appears, loadCompany() reads the full record, and fillForm() spreads it over the
 * cards and members that formValues() later gathers. Saving depends on _loaded, the edit right and
 * _isSaving, and setSaving() rebuilds the save bar from all three. Loading, saving, locating and
 * picking images run as coroutines that may outlive the page, so each checks a QPointer after
 * waiting before it touches a member. arrangeCards() moves the same cards between one and two
 * columns as the width changes.
 */
#include "presentation/features/company/screens/edit/company_edit_screen.h"

#include "core/constants/app_constants.h"
#include "core/constants/localization_constants.h"
#include "core/errors/error_messages.h"
#include "core/errors/failure_log.h"
#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/services/firebase_service.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/debug_log.h"
#include "core/utils/provider_future.h"
#include "data/models/identity/permission_dependencies.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/company_edit_review_deletion.h"
#include "l10n/texts/company_roles_schedules.h"
#include "presentation/common/company/company_details_provider.h"
#include "presentation/common/company/company_manager.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/maps/location_provider.h"
#include "presentation/common/permissions/access_denied_wall.h"
#include "presentation/common/permissions/permission_guard.h"
#include "presentation/common/phone/phone_countries.h"
#include "presentation/common/phone/phone_input_field.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/features/company/providers/company_image_picker_provider.h"
#include "presentation/features/company/widgets/company_currency_zone_fields.h"
#include "presentation/features/company/widgets/edit/company_address_card.h"
#include "presentation/features/company/widgets/edit/company_contact_card.h"
#include "presentation/features/company/widgets/edit/company_danger_zone.h"
#include "presentation/features/company/widgets/edit/company_info_card.h"
#include "presentation/features/company/widgets/edit/company_location_card.h"
#include "presentation/features/company/widgets/edit/company_logo_avatar.h"
#include "presentation/features/company/widgets/edit/dashboard_logo_card.h"
#include "presentation/features/company/widgets/edit/google_reviews_section.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

#include <qcoro/qcorotimer.h>

using namespace Qt::StringLiterals;

namespace {

// save() waits this long between taking the focus away and reading the form.
constexpr auto kBlurPause = std::chrono::milliseconds(100);
const QString kReviewSettingsLocation = locationOf(routeids::clientReviewSettings);
const QString kSettingsLocation = locationOf(routeids::settings);

// Built once on first use and shared by the permission checks here, which need it to resolve a
// right.
const PermissionDependencies &editDependencies()
{
    static const PermissionDependencies dependencies;
    return dependencies;
}

// Gives null when nobody is signed in or the user has no company. The pointer reaches into the
// session passed in, so it is valid only as long as that object lives.
const AuthCompany *membershipOf(const AuthState &session)
{
    return session.user && session.user->company ? &*session.user->company : nullptr;
}

// Also handed to the PermissionGuard as its test, so the wall and the save bar follow the same
// rule. A session without a company has no right.
bool hasEditRight(const AuthState &session)
{
    const AuthCompany *company = membershipOf(session);
    return company && company->hasPermission(u"company.edit"_s, editDependencies());
}

bool hasDeleteRight(const AuthState &session)
{
    const AuthCompany *company = membershipOf(session);
    return company && company->canDeleteCompany(editDependencies());
}

// Derives a country code from the system locale's name, such as "de_DE", as a first value for the
// country field until the stored company replaces it.
QString localeCountry()
{
    return LocalizationConstants::getDefaultCountryCode(
        LocaleCode::parse(QLocale::system().name()));
}

// The scroll area takes ownership of the content. Being resizable, it stretches the form to the
// viewport's width, which the two equal columns rely on.
QScrollArea *scrolling(QWidget *content, QWidget *parent)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setObjectName(u"companyEditScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    return scroll;
}

} // namespace

// Builds the cards first, then their connections, then the layout, and only then calls showBody(),
// setSaving() and arrangeCards(), which use all of these. Loading starts last, once the page can
// show its result.
CompanyEditScreen::CompanyEditScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _back(new ui::IconButton(u"arrow_back"_s, ui::IconButton::Variant::Standard))
    , _title(new QLabel)
    , _area(new HolderArea(u"companyEdit"_s))
    , _form(new QWidget)
    , _saveBar(nullptr)
{
    setObjectName(u"companyEditScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const AuthState session = scope.read(authProvider);
    const AuthCompany *membership = membershipOf(session);

    _back->setObjectName(u"companyEditBack"_s);
    connect(_back, &ui::IconButton::clicked, this, &CompanyEditScreen::goBack);
    _title->setObjectName(u"companyEditTitle"_s);
    _title->setFont(ui::theme().font(ui::theme().text.titleLarge));

    _info = new CompanyInfoCard(l10n);
    _dashboardLogo = new DashboardLogoCard(l10n);
    _contact = new CompanyContactCard(l10n, PhoneInputField::companyCountryOf(session));
    _address = new CompanyAddressCard(scope, l10n);
    // The tax id is named as the country typed in the address names it.
    connect(_address, &CompanyAddressCard::countryChanged, _info, &CompanyInfoCard::setCountry);
    _location = new CompanyLocationCard(l10n);
    _reviews = new GoogleReviewsSection(l10n);
    // The danger zone shares the page's own busy flag: while it has set busy, save() returns
    // early, and while a save runs, isBusy tells the zone so.
    _dangerZone = new CompanyDangerZone(scope, l10n,
        { .isBusy = [this] { return _isSaving; },
            .setBusy = [this](bool busy) { setSaving(busy); } });
    // The membership already carries both names, so they can be shown before the full record is
    // read. fillForm() leaves these two fields alone.
    if (membership) {
        _info->nameField()->setText(membership->name);
        _info->tradeNameField()->setText(membership->tradeName.value_or(QString()));
    }
    // Set before the currency handler below is connected, so this default does not run it.
    _address->countryField()->setText(localeCountry());

    connect(_info->logo(), &QAbstractButton::clicked, this, &CompanyEditScreen::pickLogo);
    connect(_dashboardLogo, &DashboardLogoCard::pickRequested, this,
        &CompanyEditScreen::pickDashboardLogo);
    connect(_dashboardLogo, &DashboardLogoCard::removeRequested, this,
        &CompanyEditScreen::removeDashboardLogo);
    // The numbers are kept in members as the card reports them, and formValues() takes them from
    // there rather than from the card.
    connect(_contact, &CompanyContactCard::phoneChanged, this,
        [this](const QString &number) { _phone = number; });
    connect(_contact, &CompanyContactCard::whatsappChanged, this,
        [this](const QString &number) { _whatsapp = number; });
    // Each edit of the country lets the currency and zone fields follow it. The stored pair goes
    // along so that the fields can tell it from a suggestion.
    connect(
        _address->countryField(), &ui::TextField::textChanged, this, [this](const QString &text) {
            _address->currencyZoneFields()->followCountry(isoCountryCode(text), _storedMoney);
        });
    connect(_address, &CompanyAddressCard::positionPicked, this,
        [this](double latitude, double longitude) { setPosition(latitude, longitude); });
    connect(_location, &CompanyLocationCard::locateRequested, this,
        &CompanyEditScreen::getCurrentLocation);
    // The map card is given the company's name with the position, so a changed name is passed on.
    // The test asks whether both coordinates are present, not whether they are non-zero: 0.0 is a
    // valid latitude.
    connect(_info->nameField(), &ui::TextField::textChanged, this, [this] {
        if (_latitude && _longitude)
            _location->setPosition(_latitude, _longitude, _info->nameField()->text());
    });
    connect(_reviews, &GoogleReviewsSection::reviewSettingsRequested, this, [this] {
        if (router::Router *router = routerOf(this))
            pushPage(*router, kReviewSettingsLocation);
    });

    buildFormLayout();
    // The form is the area's content from the company's first read on, and no read follows it:
    // what the user types stays.
    _formScroll = scrolling(_form, _area);
    // The scroll area is already a child of the holder but not yet its content, so it stays hidden
    // until showBody(Body::form) hands it over.
    _formScroll->hide();

    // The guard gets the whole holder as its child, so loading, failure and form alike stand
    // behind the edit right. The header lies outside, which keeps the back button within reach
    // when access is denied.
    _guard = new PermissionGuard(scope, hasEditRight, _area,
        new AccessDeniedWall(scope, texts::permEditSettings(l10n), u"company.edit"_s));
    _guard->setObjectName(u"companyEditGuard"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.xs,
        ui::theme().spacing.lg, ui::theme().spacing.xs);
    header->setSpacing(ui::theme().spacing.sm);
    header->addWidget(_back);
    header->addWidget(_title, 1);
    layout->addLayout(header);
    layout->addWidget(_guard, 1);
    showBody(Body::loading);
    // Creates the first save bar. It needs the layout set above, because setSaving() appends the
    // bar there; it comes out disabled, as nothing has loaded.
    setSaving(false);
    retranslate();
    arrangeCards();

    _session = state::watch(
        scope, authProvider, this, [this](const AuthState &state) { followSession(state); });
    // With a membership at hand loading starts at once. Otherwise the page listens until the
    // session brings one, and _started keeps later session changes from starting it again.
    if (membership) {
        start(*membership);
    } else {
        _authSubscription = state::listen(scope, authProvider, this,
            [this](const std::optional<AuthState> &, const AuthState &next) {
                if (const AuthCompany *company = membershipOf(next); company && !_started)
                    start(*company);
            });
    }
}

CompanyEditScreen::~CompanyEditScreen() = default;

// Builds two empty columns with the danger zone below them across the full width. The cards
// themselves are placed by arrangeCards(), which needs the layouts stored here.
void CompanyEditScreen::buildFormLayout()
{
    // Takes the layout pointer by reference so that it fills the member directly. The returned
    // holder is the layout's parent widget, which arrangeCards() hides when there is only one
    // column.
    const auto column = [](QVBoxLayout *&layout) {
        auto *holder = new QWidget;
        layout = new QVBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(ui::theme().spacing.lg);
        layout->setAlignment(Qt::AlignTop);
        return holder;
    };
    auto *columns = new QHBoxLayout;
    columns->setSpacing(ui::theme().spacing.lg);
    columns->addWidget(column(_leftColumn), 1, Qt::AlignTop);
    columns->addWidget(column(_rightColumn), 1, Qt::AlignTop);
    _formLayout = new QVBoxLayout(_form);
    _formLayout->setSpacing(0);
    _formLayout->addLayout(columns);
    _dangerGap = new QWidget;
    _formLayout->addWidget(_dangerGap);
    _formLayout->addWidget(_dangerZone);
    _formLayout->addSpacing(ui::theme().spacing.xxl);
    _formLayout->addStretch();
}

// Runs for the first membership only: it sets _started and drops the waiting subscription. Without
// the company.edit right it still fills in the names but reads nothing.
void CompanyEditScreen::start(const AuthCompany &membership)
{
    _started = true;
    _authSubscription = {};
    // What the user typed before the membership arrived stays.
    if (_info->nameField()->text().isEmpty())
        _info->nameField()->setText(membership.name);
    if (_info->tradeNameField()->text().isEmpty())
        _info->tradeNameField()->setText(membership.tradeName.value_or(QString()));
    if (membership.hasPermission(u"company.edit"_s, editDependencies()))
        loadCompanyData();
}

// Brings everything that hangs on the session up to date: the save bar's edit right, the date of a
// pending deletion request and the danger zone's visibility. No form field is touched here, so
// typed text survives a session change.
void CompanyEditScreen::followSession(const AuthState &session)
{
    // Passes the current flag back in: the state does not change, but the bar is rebuilt with the
    // right as it is now.
    setSaving(_isSaving);
    const AuthCompany *membership = membershipOf(session);
    _dangerZone->setPendingSince(
        membership ? membership->deletionRequestedAt : std::optional<DateTime>());
    arrangeCards();
}

// Reads the session on every call instead of keeping the answer, so a right that was withdrawn
// counts at the next rebuild of the save bar.
bool CompanyEditScreen::mayEdit() const
{
    return hasEditRight(_scope.read(authProvider));
}

void CompanyEditScreen::loadCompanyData()
{
    runForOwner(this, [this] { return loadCompany(); });
}

// Reads the stored company and moves the page from loading to form or failure. It returns at once
// while a read is under way or after one has succeeded, so the form is filled at most once and a
// late read cannot replace what the user typed.
QCoro::Task<> CompanyEditScreen::loadCompany()
{
    const AuthState session = _scope.read(authProvider);
    const AuthCompany *membership = membershipOf(session);
    if (!membership || _loading || _loaded)
        co_return;
    // The page may be destroyed while the read is pending. Unlike `this`, the QPointer then turns
    // null and can still be tested.
    QPointer<CompanyEditScreen> self(this);
    _loading = true;
    showBody(Body::loading);
    setSaving(_isSaving);
    const QString companyId = membership->id;
    std::optional<Company> company;
    std::exception_ptr failure;
    try {
        auto reading = readProviderFuture(_scope, companyDetailsProvider(companyId));
        company = co_await std::move(reading);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    _loading = false;
    if (failure) {
        debugLog(u"Error loading company data: "_s + friendlyErrorMessage(failure));
        // Kept in a member because showBody(Body::failed) reads it, and retranslate() shows the
        // same failure again after a change of language. The save bar stays disabled, since
        // _loaded is still false.
        _loadFailure = failure;
        showBody(Body::failed);
        co_return;
    }
    debugLog(u"[CompanyEdit] loaded position %1, %2"_s.arg(
        company->latitude ? QString::number(*company->latitude, 'f', 6) : u"none"_s,
        company->longitude ? QString::number(*company->longitude, 'f', 6) : u"none"_s));
    fillForm(*company);
    // Must precede setSaving() below, which reads _loaded to decide whether the new bar can be
    // pressed.
    _loaded = true;
    showBody(Body::form);
    setSaving(_isSaving);
}

// Copies the record into the cards and into the members behind them; a missing value becomes an
// empty field. The names are not set here, as they come from the membership.
void CompanyEditScreen::fillForm(const Company &company)
{
    _info->descriptionField()->setPlainText(company.description.value_or(QString()));
    _info->taxIdField()->setText(company.taxId.value_or(QString()));
    _contact->emailField()->setText(company.email.value_or(QString()));
    _address->zipField()->setText(company.zipCode.value_or(QString()));
    _address->addressField()->setText(company.address.value_or(QString()));
    _address->cityField()->setText(company.city.value_or(QString()));
    _address->stateField()->setText(company.state.value_or(QString()));
    _address->countryField()->setText(company.country.value_or(QString()));
    // Setting the country above may already have run the currency handler with the former pair.
    // The loaded pair is therefore stored first, then shown, and the country is followed once more
    // against it.
    _storedMoney = { company.currency.value_or(QString()), company.timezone.value_or(QString()) };
    _address->currencyZoneFields()->showStored(_storedMoney);
    _address->currencyZoneFields()->followCountry(isoCountryCode(company.country), _storedMoney);
    _phone = company.phone;
    _whatsapp = company.whatsapp;
    _contact->setNumbers(_phone.value_or(QString()), _whatsapp.value_or(QString()));
    _logoUrl = company.logo.value_or(QString());
    _dashboardLogoUrl = company.dashboardLogoUrl.value_or(QString());
    _googlePlaceId = company.googlePlaceId;
    _reviews->setLinked(_googlePlaceId.has_value());
    showLogos();
    setPosition(company.latitude, company.longitude);
}

// The one place that switches the holder's content. For Body::failed, _loadFailure has to be set
// beforehand.
void CompanyEditScreen::showBody(Body body)
{
    switch (body) {
    case Body::loading:
        _area->showLoading();
        return;
    case Body::failed:
        _area->showError(_loadFailure, [this] { retryLoad(); });
        return;
    case Body::form:
        _area->showContent(_formScroll);
        return;
    }
}

// Invalidates the provider first, so that the new read does not get the failed result back.
// loadCompany() lets the retry through because a failure clears _loading and leaves _loaded false.
void CompanyEditScreen::retryLoad()
{
    if (const AuthCompany *membership = membershipOf(_scope.read(authProvider)))
        _scope.invalidate(companyDetailsProvider(membership->id));
    loadCompanyData();
}

void CompanyEditScreen::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LocaleChange)
        retranslate();
}

void CompanyEditScreen::retranslate()
{
    const AppLocalizations l10n = pageTexts(this);
    _title->setText(texts::editCompany(l10n));
    _back->setToolTip(texts::back(l10n));
    _back->setAccessibleName(texts::back(l10n));
    // The bar receives its label when it is constructed, so a new language calls for a new bar.
    if (_saveBar)
        setSaving(_isSaving);
    // The failure's words are the page's language's.
    if (_area->shown() == HolderArea::Shown::error)
        showBody(Body::failed);
}

// Back to the page that opened the editor; opened on its own, back to the settings.
void CompanyEditScreen::goBack()
{
    router::Router *router = routerOf(this);
    if (!router)
        return;
    if (router->canPop())
        router->pop();
    else
        router->go(kSettingsLocation);
}

// Collects the current state from fields and members without changing anything. Currency and zone
// are left empty when they equal the stored ones: with "EUR" stored, "EUR" in the field gives an
// empty string, while "USD" gives "USD".
CompanyEditValues CompanyEditScreen::formValues() const
{
    const CurrencyAndZone money = _address->currencyZoneFields()->values();
    return { .name = _info->nameField()->text(),
        .tradeName = _info->tradeNameField()->text(),
        .taxId = _info->taxIdField()->text(),
        .description = _info->descriptionField()->toPlainText(),
        .phone = _phone,
        .whatsapp = _whatsapp,
        .email = _contact->emailField()->text(),
        .zipCode = _address->zipField()->text(),
        .address = _address->addressField()->text(),
        .city = _address->cityField()->text(),
        .state = _address->stateField()->text(),
        .country = _address->countryField()->text(),
        .latitude = _latitude,
        .longitude = _longitude,
        .currency = money.currency == _storedMoney.currency ? QString() : money.currency,
        .timezone = money.zone == _storedMoney.zone ? QString() : money.zone };
}

// Both fields are validated before the results are combined. Written as one && expression, an
// invalid name would keep the email from being checked at all.
bool CompanyEditScreen::validateForm()
{
    const bool nameValid = _info->nameField()->validate();
    const bool emailValid = _contact->emailField()->validate();
    return nameValid && emailValid;
}

void CompanyEditScreen::saveChanges()
{
    runForOwner(this, [this] { return save(); });
}

// Validates, lets the focused field settle, sends the form and then updates the session. The order
// matters around the two waits: the form is read after the first, and the page is touched again
// only after self is checked following the second.
QCoro::Task<> CompanyEditScreen::save()
{
    // Saving a form that never received the stored company would overwrite it with blanks.
    if (!_loaded || !validateForm() || _isSaving)
        co_return;
    QPointer<CompanyEditScreen> self(this);
    // Taking the focus away lets a field finish what it does on blur before formValues() reads it.
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    co_await QCoro::sleepFor(kBlurPause);
    // Checked again because two quick presses can both pass the first test during the pause; the
    // one that resumes second finds _isSaving set and stops.
    if (!self || _isSaving)
        co_return;
    setSaving(true);
    const AppLocalizations l10n = pageTexts(this);
    const AuthState session = _scope.read(authProvider);
    if (!session.user) {
        SnackBarHelper::showError(this, texts::userNotAuthenticated(l10n));
        setSaving(false);
        co_return;
    }
    const nlohmann::ordered_json payload = buildCompanyPayload(formValues());
    CompanyLogoChanges logos;
    // Empty bytes mean that no new image was picked, so no file is attached for that logo.
    if (!_logoBytes.isEmpty())
        logos.logo = CompanyUploadFile { _logoBytes, u"logo.jpg"_s };
    if (!_dashboardLogoBytes.isEmpty())
        logos.dashboardLogo = CompanyUploadFile { _dashboardLogoBytes, u"dashboard_logo.jpg"_s };
    logos.removeDashboardLogo = _removeDashboardLogo;
    // Both notifiers are fetched before the request, because after the wait the page, and _scope
    // with it, may no longer be reachable.
    const auto company = _scope.notifier(companyManagerProvider);
    const auto auth = _scope.notifier(authProvider);
    // A user without a company creates one, with the main logo only; the dashboard logo's changes
    // travel only with an update.
    const bool creating = !session.user->company.has_value();
    auto saving = awaitAction(this,
        creating ? company->create(payload, logos.logo)
                 : company->update(session.user->company->id, payload, logos));
    const std::optional<Company> saved = co_await std::move(saving);
    // Done before self is checked, so the session learns of the saved company even if the page was
    // closed in the meantime.
    if (saved)
        auth->updateCompanyFromModel(*saved);
    if (saved && creating) {
        auto logging = FirebaseService::logEvent(
            u"company_created"_s, nlohmann::ordered_json { { "method", "company_edit" } });
        co_await std::move(logging);
    }
    if (!self)
        co_return;
    setSaving(false);
    // A refused save keeps the form as typed for another try.
    if (!saved)
        co_return;
    // Shown on the window rather than on this page, because the page may be popped right after.
    SnackBarHelper::showSuccess(window(), texts::changesSavedSuccess(l10n));
    if (router::Router *router = routerOf(this); router && router->canPop())
        router->pop();
}

// Sets the busy flag and replaces the save bar with one built for the current state. It also
// serves as a refresh when called with the unchanged flag, as after loading, a session change or a
// new language. An empty callback stands for a bar that may not save, which is the case until the
// company has loaded and while the edit right is missing.
void CompanyEditScreen::setSaving(bool saving)
{
    _isSaving = saving;
    const bool enabled = _loaded && mayEdit();
    auto *bar = new SaveButtonBar(
        enabled ? std::function<void()>([this] { saveChanges(); }) : std::function<void()>(),
        saving, texts::save(pageTexts(this)), u"save"_s);
    bar->setObjectName(u"companyEditSaveBar"_s);
    if (_saveBar) {
        // The new bar takes the old one's place in the layout. The old one is hidden at once,
        // since deleteLater() removes it only when control returns to the event loop and both
        // would show until then.
        layout()->replaceWidget(_saveBar, bar);
        _saveBar->hide();
        _saveBar->deleteLater();
    } else {
        layout()->addWidget(bar);
    }
    _saveBar = bar;
}

// Keeps the picked image in memory and previews it; nothing is uploaded before save(). A cancelled
// pick gives no image and leaves the earlier choice in place.
void CompanyEditScreen::pickLogo()
{
    debugLog(u"_pickLogo called"_s);
    const auto picker = _scope.read(companyImagePickerProvider);
    QPointer<CompanyEditScreen> self(this);
    runForOwner(
        this,
        [this, self, picker]() -> QCoro::Task<> {
            // A logo is kept whole: a wide one cut to a square would go cut onto the documents.
            const std::optional<PickedImage> image = co_await picker->pickImageAsBytes();
            if (!self || !image)
                co_return;
            _logoBytes = image->bytes;
            showLogos();
        },
        [this](std::exception_ptr failure) {
            SnackBarHelper::showError(
                this, texts::errorSelectingImage(pageTexts(this), friendlyErrorMessage(failure)));
        });
}

void CompanyEditScreen::pickDashboardLogo()
{
    const auto picker = _scope.read(companyImagePickerProvider);
    QPointer<CompanyEditScreen> self(this);
    runForOwner(
        this,
        [this, self, picker]() -> QCoro::Task<> {
            const std::optional<PickedImage> image = co_await picker->pickImageAsBytes();
            if (!self || !image)
                co_return;
            _dashboardLogoBytes = image->bytes;
            // A new image withdraws an earlier removal. removeDashboardLogo() does the reverse, so
            // a save never carries both a new dashboard logo and the order to remove it.
            _removeDashboardLogo = false;
            showLogos();
        },
        [this](std::exception_ptr failure) {
            SnackBarHelper::showError(
                this, texts::errorSelectingImage(pageTexts(this), friendlyErrorMessage(failure)));
        });
}

// Only marks the logo for removal. The stored URL stays, and showLogos() passes the mark along
// with it.
void CompanyEditScreen::removeDashboardLogo()
{
    _dashboardLogoBytes.clear();
    _removeDashboardLogo = true;
    showLogos();
}

// Hands over the picked bytes and the stored URL together, leaving the choice between them to the
// widgets.
void CompanyEditScreen::showLogos()
{
    _info->logo()->setLogo(_logoBytes, _logoUrl);
    _dashboardLogo->setLogo(_dashboardLogoBytes, _dashboardLogoUrl, _removeDashboardLogo);
}

void CompanyEditScreen::getCurrentLocation()
{
    runForOwner(this, [this] { return locate(); });
}

// Asks for the device's position and takes it over only if it really came from the device. A
// failure, a default position or a merely stored one leaves the coordinates as they were. An
// accepted position changes just the form until it is saved.
QCoro::Task<> CompanyEditScreen::locate()
{
    if (_isLocating)
        co_return;
    QPointer<CompanyEditScreen> self(this);
    _isLocating = true;
    _location->setLocating(true);
    std::optional<UserLocation> found;
    std::exception_ptr failure;
    try {
        // Kept: the device's position is read afresh for each press; no write announces it.
        _scope.invalidate(userLocationProvider);
        found = co_await readProviderFuture(_scope, userLocationProvider);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    _isLocating = false;
    _location->setLocating(false);
    const AppLocalizations l10n = pageTexts(this);
    // found may be dereferenced in the branches below only because a read without an exception has
    // assigned it.
    if (failure) {
        SnackBarHelper::showError(this, texts::errorSaving(l10n, friendlyErrorMessage(failure)));
    } else if (found->isDefault) {
        SnackBarHelper::showError(this, texts::locationPermissionsIssue(l10n));
    } else if (!found->fromDevice) {
        // Only the position already stored came back: nothing was read, so nothing is updated.
        SnackBarHelper::showError(this, texts::couldNotReadYourLocation(l10n));
    } else {
        setPosition(found->latitude, found->longitude);
        SnackBarHelper::showSuccess(this, texts::locationUpdated(l10n));
    }
}

// Coordinates change only through here, which keeps the members that formValues() sends and the
// map card in step. Empty values clear the position.
void CompanyEditScreen::setPosition(std::optional<double> latitude, std::optional<double> longitude)
{
    _latitude = latitude;
    _longitude = longitude;
    _location->setPosition(_latitude, _longitude, _info->nameField()->text());
}

void CompanyEditScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrangeCards();
}

// Chooses one or two columns by width and shows the danger zone only to those who may delete. Runs
// on every resize and session change, so it returns early unless the layout has to switch.
void CompanyEditScreen::arrangeCards()
{
    const bool wide = AppBreakpoints::isDesktop(width());
    const bool deletable = hasDeleteRight(_scope.read(authProvider));
    // Set before the early return, because the delete right can change while the width stays the
    // same.
    _dangerZone->setVisible(deletable);
    _dangerGap->setVisible(deletable);
    // _wide is empty at first and so equals neither true nor false, which makes the first call
    // always place the cards.
    if (_wide == wide)
        return;
    _wide = wide;
    const QList<QWidget *> leftCards = wide
        ? QList<QWidget *> { _info, _dashboardLogo, _address, _reviews }
        : QList<QWidget *> { _info, _dashboardLogo, _contact, _address, _location, _reviews };
    const QList<QWidget *> rightCards
        = wide ? QList<QWidget *> { _contact, _location } : QList<QWidget *> {};
    // Adding a widget to a layout takes it out of its former one. Since every card is added again
    // in list order, the column ends up in that order: going narrow, the contact card lands
    // between the dashboard logo and the address.
    for (QWidget *card : leftCards)
        _leftColumn->addWidget(card);
    for (QWidget *card : rightCards)
        _rightColumn->addWidget(card);
    // Hides the right column's holder, not just its cards; an empty but visible holder would still
    // claim half of the width.
    _rightColumn->parentWidget()->setVisible(wide);
    _formLayout->setContentsMargins(wide ? QMargins(ui::theme().spacing.xxl, ui::theme().spacing.xl,
                                        ui::theme().spacing.xxl, ui::theme().spacing.xl)
                                         : QMargins(ui::theme().spacing.lg, ui::theme().spacing.lg,
                                             ui::theme().spacing.lg, ui::theme().spacing.lg));
    _dangerGap->setFixedHeight(wide ? 16 : 32);
    _dangerZone->setFramed(wide);
}
