/*
 * Runs the company setup wizard from loading to saving. It derives a mode from the signed-in user,
 * shows a loader, builds the pages once a stored company has been read or none is needed, and then
 * moves between them. Going forward validates the current step first, and when the stepper has no
 * further step the form is saved. Typed values are gathered from the widgets on demand, while the
 * trade name, WhatsApp number and subdomain live in helper objects. Asynchronous work checks a
 * QPointer to the screen after each wait, before it touches members.
 */
#include "presentation/features/company/screens/setup/company_setup_wizard_screen.h"

#include "core/errors/error_messages.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/services/image_picker_service.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/debug_log.h"
#include "core/utils/provider_future.h"
#include "data/models/identity/user.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/company_setup_wizard.h"
#include "presentation/common/company/company_details_provider.h"
#include "presentation/common/company/company_manager.h"
#include "presentation/common/company/company_switch.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/phone/phone_input_field.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/common/widgets/glass_panel.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/features/company/providers/pending_invitations_provider.h"
#include "presentation/features/company/providers/portal_subdomain_check.h"
#include "presentation/features/company/widgets/company_currency_zone_fields.h"
#include "presentation/features/company/widgets/setup/consultation_block.h"
#include "presentation/features/company/widgets/setup/pending_invitations_banner.h"
#include "presentation/features/company/widgets/setup/setup_address_section.h"
#include "presentation/features/company/widgets/setup/setup_logo_avatar.h"
#include "presentation/features/company/widgets/setup/setup_progress_indicator.h"
#include "presentation/features/company/widgets/setup/setup_review_page.h"

#include "router/router.h"
#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/progress/circular_progress.h"
#include "ui/text_area.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <qcoro/qcorotimer.h>

using namespace Qt::StringLiterals;

namespace {

// A one-time read of the session, not a subscription. The constructor keeps one result in _user,
// while saving and leaving read again to get the session as it is then.
std::optional<AuthUser> setupSessionUser(state::Scope &scope)
{
    return scope.read(authProvider).user;
}

// The notifier is looked up once and held by the returned function, whereas the save hooks below
// ask the scope again on every call.
SubdomainChecker setupSubdomainChecker(state::Scope &scope)
{
    const auto company = scope.notifier(companyManagerProvider);
    return [company](std::optional<QString> companyName, std::optional<QString> subdomain) {
        return company->checkSubdomain(std::move(companyName), std::move(subdomain));
    };
}

// Gives the saver its four operations without tying it to the providers. The hooks keep the
// address of the scope, so the scope must outlive the wizard that stores them.
CompanySetupSaveHooks setupSaveHooks(state::Scope &scope)
{
    state::Scope *where = &scope;
    return {
        .create =
            [where](nlohmann::ordered_json payload, std::optional<CompanyUploadFile> logo) {
                return where->notifier(companyManagerProvider)
                    ->create(std::move(payload), std::move(logo));
            },
        .update =
            [where](
                QString id, nlohmann::ordered_json payload, std::optional<CompanyUploadFile> logo) {
                return where->notifier(companyManagerProvider)
                    ->update(std::move(id), std::move(payload),
                        CompanyLogoChanges { .logo = std::move(logo) });
            },
        .switchTo = [where](QString id) { return switchCompany(*where, std::move(id)); },
        .adopt =
            [where](const Company &company) {
                where->notifier(authProvider)->updateCompanyFromModel(company);
            },
    };
}

// No user and a user without a company both give nullopt, so the saver has one case to handle when
// there is no current company.
std::optional<QString> sessionCompanyIdOf(const std::optional<AuthUser> &user)
{
    if (!user || !user->company)
        return std::nullopt;
    return user->company->id;
}

} // namespace

// The mode is derived from _user, and the starting trade name depends on the mode, so _user and
// _stepper must be initialised before _tradeName. C++ follows the order of declaration in the
// class, not the order written here. Reading _user->company relies on ExistingCompany being chosen
// just for a user who has a company.
CompanySetupWizardScreen::CompanySetupWizardScreen(
    state::Scope &scope, bool createAdditional, AfterCompanySetupRoute afterSetup, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _afterSetup(std::move(afterSetup))
    , _user(setupSessionUser(scope))
    , _stepper(companySetupModeOf(createAdditional, _user ? &*_user : nullptr))
    , _tradeName(mode() == CompanySetupMode::ExistingCompany
              ? _user->company->tradeName.value_or(QString())
              : QString())
    , _whatsapp(std::nullopt, std::nullopt)
    , _save(setupSaveHooks(scope))
    , _subdomain(new PortalSubdomainCheck(setupSubdomainChecker(scope), kSubdomainDebounce, this))
{
    setObjectName(u"companySetupWizardScreen"_s);
    // Lets the screen itself take keyboard focus by click or Tab, so keyPressEvent gets Escape
    // even when no field is active.
    setFocusPolicy(Qt::StrongFocus);
    // The frame comes first: loading may finish at once, and finishLoading then needs _body and
    // _backButton.
    buildFrame();
    loadExistingData();
}

CompanySetupWizardScreen::~CompanySetupWizardScreen() = default;

// Builds what is there before any data: the bar with close, title and back, and a stack that shows
// just the loader. finishLoading later adds the wizard to that stack and switches to it.
void CompanySetupWizardScreen::buildFrame()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins({});
    outer->setSpacing(0);

    auto *appBar = new QHBoxLayout;
    appBar->setContentsMargins(
        theme.spacing.sm, theme.spacing.sm, theme.spacing.lg, theme.spacing.sm);
    auto *close = new ui::IconButton(u"close"_s, ui::IconButton::Variant::Standard, this);
    close->setObjectName(u"setupClose"_s);
    close->setAccessibleName(texts::exit(l10n));
    connect(close, &ui::IconButton::clicked, this, [this] { showExitConfirmation(); });
    _title
        = new QLabel(mode() == CompanySetupMode::AdditionalCompany ? texts::createNewCompany(l10n)
                                                                   : texts::setUpCompany(l10n),
            this);
    _title->setObjectName(u"setupTitle"_s);
    _title->setFont(theme.font(theme.text.titleLarge));
    _backButton = new ui::Button(texts::back(l10n), ui::Button::Variant::Text, this);
    _backButton->setObjectName(u"setupBack"_s);
    _backButton->hide(); // shown from the second page on
    connect(_backButton, &ui::Button::clicked, this, [this] { previousStep(); });
    appBar->addWidget(close);
    appBar->addWidget(_title, 1);
    appBar->addWidget(_backButton);
    outer->addLayout(appBar);

    _body = new QStackedWidget(this);
    _body->addWidget(new AppLoader(40, {}, _body));
    outer->addWidget(_body, 1);
}

// Brings the page, buttons, progress and spinner in line with the current step and _isSaving. Call
// it after changing either; it needs the widgets made in finishLoading.
void CompanySetupWizardScreen::showStep()
{
    const AppLocalizations l10n = pageTexts(this);
    const int step = currentStep();
    _pages->setCurrentIndex(step);
    _backButton->setVisible(step > 0);
    // A first company has a single page and no progress indicator.
    if (_progress)
        _progress->setCurrentStep(step);
    // Steps count from zero, so step 1 is the contact page; that is the one that can be skipped.
    _skipButton->setVisible(mode() != CompanySetupMode::FirstCompany && step == 1);
    const bool last = _stepper.isLastStep();
    _mainButton->setText(last ? texts::save(l10n) : texts::next(l10n));
    _mainButton->setIconName(last ? u"check"_s : u"arrow_forward"_s);
    _savingSpinner->setVisible(_isSaving);
    _mainButton->setEnabled(!_isSaving);
    // The review is filled anew each time it is shown, because the user can go back and change
    // earlier pages. Step 3 is its place in the stack: basic info 0, contact 1, address 2, review
    // 3.
    if (_review && step == 3) {
        const CompanySetupValues values = setupValues();
        _review->showReview({ .name = values.name,
            .tradeName = values.tradeName,
            .description = values.description,
            .phone = _whatsapp.phone(),
            .whatsapp = _whatsapp.whatsapp(),
            .usesWhatsApp = values.usesWhatsApp,
            .email = values.email,
            .address = values.address,
            .city = values.city,
            .state = values.state,
            .zipCode = values.zipCode,
            .logoBytes = _logoBytes,
            .logoUrl = _logoUrl });
    }
}

// Swaps the loader for the real wizard. It is reached at once for a new company, after the details
// arrive for an existing one, and also when reading them failed. It creates the fields, so nothing
// can be filled in before it has run.
void CompanySetupWizardScreen::finishLoading()
{
    _isLoading = false;
    auto *wizard = new QWidget(_body);
    auto *column = new QVBoxLayout(wizard);
    column->setContentsMargins({});
    column->setSpacing(0);
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    if (mode() != CompanySetupMode::FirstCompany) {
        _progress = new SetupProgressIndicator(l10n, wizard);
        _progress->setContentsMargins(theme.spacing.page.left(), 0, theme.spacing.page.right(), 0);
        column->addWidget(_progress);
    }
    _pages = new QStackedWidget(wizard);
    _pages->setObjectName(u"setupPages"_s);
    // The order of adding is the step number, since showStep uses the step as the stack index. A
    // page put in between also shifts the steps tested in showStep.
    if (mode() == CompanySetupMode::FirstCompany) {
        _pages->addWidget(scrolling(buildFirstCompanyPage()));
    } else {
        _pages->addWidget(scrolling(buildBasicInfoPage()));
        _pages->addWidget(scrolling(buildContactPage()));
        _pages->addWidget(scrolling(buildAddressPage()));
        _review = new SetupReviewPage(l10n, _pages);
        _pages->addWidget(scrolling(_review));
    }
    column->addWidget(_pages, 1);

    auto *buttons = new QWidget(wizard);
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins({});
    _skipButton = new ui::Button(texts::skip(l10n), ui::Button::Variant::Text, buttons);
    _skipButton->setObjectName(u"setupSkip"_s);
    _mainButton = new ui::Button({}, ui::Button::Variant::Filled, buttons);
    _mainButton->setObjectName(u"setupNext"_s);
    _savingSpinner = new ui::CircularProgress(_mainButton);
    _savingSpinner->setObjectName(u"setupSavingSpinner"_s);
    _savingSpinner->setDiameter(16);
    _savingSpinner->setStrokeWidth(2);
    _savingSpinner->hide();
    _mainButton->setIconCover(_savingSpinner);
    row->addWidget(_skipButton);
    row->addStretch();
    row->addWidget(_mainButton);
    // A phone's buttons stand on the bar at the foot of its screen; a desktop window's under the
    // page, as wide as it, not on a band across the whole window.
    if (onPhone()) {
        column->addWidget(new GlassBar(buttons, true, false, QMargins(16, 10, 16, 10), wizard));
    } else {
        auto *foot = new QWidget(wizard);
        foot->setObjectName(u"setupButtons"_s);
        auto *centred = new QHBoxLayout(foot);
        // Uses the side margins of the pages and the same 1 : 100 : 1 stretches as scrolling(), so
        // the buttons line up with the page above them.
        centred->setContentsMargins(theme.spacing.page.left(), theme.spacing.sm,
            theme.spacing.page.right(), theme.spacing.lg);
        buttons->setMaximumWidth(kPageMaxWidth);
        centred->addStretch(1);
        centred->addWidget(buttons, 100);
        centred->addStretch(1);
        column->addWidget(foot);
    }
    // Skip takes the same path as the main button, validation included, and leaves typed values as
    // they are.
    connect(_skipButton, &ui::Button::clicked, this, [this] { nextStep(); });
    connect(_mainButton, &ui::Button::clicked, this, [this] { nextStep(); });

    _body->addWidget(wizard);
    _body->setCurrentWidget(wizard);
    // Comes after all the buttons exist, since showStep sets the main button's text and icon,
    // which were left empty above.
    showStep();
    loadInvitations();
}

// Measures the whole window, not this widget. The limit is exclusive: a window exactly
// kPhoneWidthBelow wide counts as a desktop.
bool CompanySetupWizardScreen::onPhone() const
{
    return window()->width() < kPhoneWidthBelow;
}

// Decides whether the pages can be built now or must wait for the company's details. A company
// that is being completed keeps the loader on screen until the read ends either way.
void CompanySetupWizardScreen::loadExistingData()
{
    if (mode() != CompanySetupMode::ExistingCompany) {
        finishLoading();
        // A new company starts with the user's own e-mail. On the first-company page there is no
        // e-mail field, and setupValues falls back to the same address.
        if (_email && _user)
            _email->setText(_user->email);
        return;
    }
    const QString companyId = _user->company->id;
    runForOwner(
        this,
        [this, companyId]() -> QCoro::Task<void> {
            // The screen can be closed while the details are read, and the QPointer is then null,
            // so the result is dropped instead of being applied to a deleted widget.
            QPointer<CompanySetupWizardScreen> self(this);
            auto reading = readProviderFuture(_scope, companyDetailsProvider(companyId));
            const Company company = co_await std::move(reading);
            if (self)
                applyLoadedCompany(company);
        },
        [this](std::exception_ptr failure) {
            debugLog(u"Error loading company data: "_s + friendlyErrorMessage(failure));
            // A failed read still opens the wizard, with the name and trade name taken from the
            // session.
            finishLoading();
        });
}

// Copies the stored company into the fields. The pages have to be built first, because the fields
// do not exist before that.
void CompanySetupWizardScreen::applyLoadedCompany(const Company &company)
{
    finishLoading();
    _description->setText(company.description.value_or(QString()));
    // The follower is replaced before rebuildWhatsApp runs, as the new input takes its starting
    // number from it.
    _whatsapp = WhatsAppFollower(company.phone, company.whatsapp);
    _phoneInput->setInitialValue(company.phone.value_or(QString()));
    rebuildWhatsApp();
    // A stored e-mail that is missing or empty is replaced by the user's own.
    _email->setText(company.email && !company.email->isEmpty() ? *company.email : _user->email);
    _address->setValues({ .address = company.address.value_or(QString()),
        .city = company.city.value_or(QString()),
        .state = company.state.value_or(QString()),
        .zipCode = company.zipCode.value_or(QString()),
        .country = company.country.value_or(QString()) });
    // Kept as the point of comparison for setupValues, which sends a currency or time zone just
    // when it differs from these.
    _storedMoney = { company.currency.value_or(QString()), company.timezone.value_or(QString()) };
    _money->showStored(_storedMoney);
    _logoUrl = company.logo.value_or(QString());
    // as_const keeps the loop from detaching, and so copying, a shared Qt container.
    for (SetupLogoAvatar *avatar : std::as_const(_logoAvatars))
        avatar->setLogo(_logoBytes, _logoUrl);
}

// Looks for the nearest localization scope above this widget, then for the application's, and
// gives nullopt when there is neither. The locale name parsed at the end has the form
// language_COUNTRY, such as pt_BR.
std::optional<LocaleCode> CompanySetupWizardScreen::appLocale() const
{
    const LocalizationScope *scope = LocalizationScope::find(this);
    if (!scope)
        scope = LocalizationScope::application();
    if (!scope)
        return std::nullopt;
    return LocaleCode::parse(scope->locale().name());
}

// A snapshot of what the step rules need, taken from the widgets. It copes with missing ones,
// since it is also called while pages are being built and each mode has its own set.
SetupStepFields CompanySetupWizardScreen::stepFields() const
{
    // The address section's inUs callback leads back here through usesWhatsApp, so values() must
    // not ask that callback, or the calls would never end.
    const SetupAddress address = _address ? _address->values() : SetupAddress {};
    const bool first = mode() == CompanySetupMode::FirstCompany;
    return SetupStepFields { .name = nameField() ? nameField()->text() : QString(),
        .city = address.city,
        .state = address.state,
        .country = address.country,
        .phone = first && _consultation ? _consultation->phone() : _whatsapp.phone(),
        .wantsConsultation = _consultation && _consultation->wantsConsultation(),
        .appLocale = appLocale() };
}

// Worked out anew on each call, so a change of phone or country counts at once; callers that need
// to notice a change have to compare the answers themselves.
bool CompanySetupWizardScreen::usesWhatsApp() const
{
    return stepFields().usesWhatsApp();
}

// Gathers the whole form for both the review page and the payload, so the two agree. Parts that
// the current mode does not build give empty values.
CompanySetupValues CompanySetupWizardScreen::setupValues() const
{
    const SetupStepFields fields = stepFields();
    const SetupAddress address = _address ? _address->values() : SetupAddress {};
    // Language and channel are read from the block just when a consultation is wanted; otherwise
    // both stay empty.
    const bool consultation = _consultation && _consultation->wantsConsultation();
    // Compared with _storedMoney below: with EUR stored and EUR shown the currency is left empty,
    // and after picking USD it becomes USD. The time zone works the same way.
    const CurrencyAndZone money = _money ? _money->values() : CurrencyAndZone {};
    return CompanySetupValues { .mode = mode(),
        .name = fields.name,
        .tradeName = _tradeName.tradeName(),
        .description = _description ? _description->text() : QString(),
        .phone = fields.phone,
        .whatsapp = _whatsapp.whatsapp(),
        .email = _email ? _email->text() : (_user ? _user->email : QString()),
        .zipCode = address.zipCode,
        .address = address.address,
        .city = address.city,
        .state = address.state,
        .country = address.country,
        .usesWhatsApp = fields.usesWhatsApp(),
        .subdomain = _subdomain->subdomainToSend(),
        .wantsConsultation = consultation,
        .consultationLanguage = consultation ? _consultation->effectiveLanguage() : QString(),
        .consultationChannel = consultation ? _consultation->effectiveChannel() : QString(),
        .latitude = address.latitude,
        .longitude = address.longitude,
        // A company being completed changes only what is picked anew.
        .currency = money.currency == _storedMoney.currency ? QString() : money.currency,
        .timezone = money.zone == _storedMoney.zone ? QString() : money.zone };
}

nlohmann::ordered_json CompanySetupWizardScreen::companyPayload() const
{
    return buildCompanyPayload(setupValues());
}

void CompanySetupWizardScreen::onNameChanged(const QString &name)
{
    // The follower answers with a new trade name when that should change along with the company
    // name, and with nullopt when it should stay. The first-company page has no trade name field,
    // hence the second test.
    if (const std::optional<QString> follows = _tradeName.nameChanged(name);
        follows && _tradeNameField) {
        // Without the blocker, setText would emit textChanged and the copied name would reach
        // tradeNameChanged as if the user had typed it.
        const QSignalBlocker quiet(_tradeNameField);
        _tradeNameField->setText(*follows);
    }
    // Suggestions stop once the user has edited the subdomain, and an empty name suggests nothing.
    if (!_subdomain->isEdited() && !name.isEmpty())
        _subdomain->suggestFor(name);
}

// Run when the country changes, since address rules, consultation, WhatsApp and money all depend
// on it. The tests for null cover the modes that lack a part.
void CompanySetupWizardScreen::refreshCountryRule()
{
    if (_address)
        _address->refreshRules();
    if (_consultation)
        _consultation->refresh();
    rebuildWhatsApp();
    followCountryMoney();
}

void CompanySetupWizardScreen::followCountryMoney()
{
    if (!_money)
        return;
    // Settings that are not loaded yet give no value, and default ones take their place. The
    // fields thus get the country's code together with the user's own currency and time zone,
    // whichever are known.
    const std::optional<UserSettings> own = _scope.read(userSettingsProvider).valueOrNull();
    const UserSettings founder = own.value_or(UserSettings {});
    _money->followCountry(stepFields().countryCode(), { founder.currency, founder.timezone });
}

void CompanySetupWizardScreen::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        showExitConfirmation();
        return;
    }
    // Other keys go to the base class, which ignores them so that they reach the parent widgets.
    QWidget::keyPressEvent(event);
}

// Validates, then advances. When advance() reports that there is no next step, the same button
// press saves the company; a first company, having one page, is saved this way directly.
void CompanySetupWizardScreen::nextStep()
{
    if (!validateCurrentStep())
        return;
    if (_stepper.advance()) {
        showStep();
        return;
    }
    saveCompany();
}

void CompanySetupWizardScreen::previousStep()
{
    if (_stepper.goBack())
        showStep();
}

// Checks just the current step and shows the reason when it fails; the caller then stays on the
// page.
bool CompanySetupWizardScreen::validateCurrentStep()
{
    const std::optional<SetupStepFailure> failure
        = validateSetupStep(mode(), currentStep(), stepFields());
    if (!failure)
        return true;
    SnackBarHelper::showError(this, setupStepFailureText(pageTexts(this), *failure));
    return false;
}

void CompanySetupWizardScreen::showExitConfirmation()
{
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialog::askThen(this, texts::exitSetup(l10n), texts::exitSetupConfirmation(l10n),
        { .confirmLabel = texts::exit(l10n),
            .type = ConfirmationDialogType::warning,
            .iconName = u"exit_to_app"_s },
        [this] {
            if (router::Router *router = routerOf(this)) {
                // The session is read again after the confirmation, so the exit route depends on
                // the user as of now, not on the one kept from construction.
                const std::optional<AuthUser> user = setupSessionUser(_scope);
                router->go(setupExitRoute(user ? &*user : nullptr));
            }
        });
}

void CompanySetupWizardScreen::pickLogo()
{
    runForOwner(
        this,
        [this]() -> QCoro::Task<void> {
            QPointer<CompanySetupWizardScreen> self(this);
            // A logo is kept whole: a wide one cut to a square would go cut onto the documents.
            ImagePickerService picker(makeDesktopImagePicker());
            const std::optional<PickedImage> image = co_await picker.pickImageAsBytes();
            // Without a picked image the present logo stays.
            if (self && image)
                takeLogo(image->bytes);
        },
        [this](std::exception_ptr failure) {
            SnackBarHelper::showError(
                this, texts::errorSelectingImage(pageTexts(this), friendlyErrorMessage(failure)));
        });
}

// The bytes are kept here until saving; picking a logo uploads nothing by itself. Both bytes and
// stored address are handed on, so the avatar has the two to choose from.
void CompanySetupWizardScreen::takeLogo(const QByteArray &bytes)
{
    _logoBytes = bytes;
    for (SetupLogoAvatar *avatar : std::as_const(_logoAvatars))
        avatar->setLogo(_logoBytes, _logoUrl);
}

// A second press while a save is running is ignored; otherwise a new company could be created
// twice.
void CompanySetupWizardScreen::saveCompany()
{
    if (_isSaving)
        return;
    runForOwner(this, [this] { return runSave(); });
}

// Saves the form and leads on. The steps are ordered so that pending edits settle first, the busy
// state becomes visible next, and the values are read last.
QCoro::Task<> CompanySetupWizardScreen::runSave()
{
    QPointer<CompanySetupWizardScreen> self(this);
    // Taking the focus away fires the FocusOut that onPhoneFocusLost waits for, so the WhatsApp
    // number is settled before the payload is built.
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    _isSaving = true;
    showStep();
    // Gives control back to the event loop for 100 ms, in which the spinner and the disabled
    // button can be painted.
    auto pause = QCoro::sleepFor(std::chrono::milliseconds(100));
    co_await std::move(pause);
    if (!self)
        co_return;
    const AppLocalizations l10n = pageTexts(this);
    const std::optional<AuthUser> user = setupSessionUser(_scope);
    try {
        if (!user) {
            SnackBarHelper::showError(this, texts::userNotAuthenticated(l10n));
        } else {
            auto saving
                = _save.save(mode(), sessionCompanyIdOf(user), companyPayload(), _logoBytes);
            const CompanySetupSaveResult result = co_await std::move(saving);
            if (!self)
                co_return;
            // Here the company exists but the session could not be switched to it. The user gets a
            // message that says so, and the wizard stays open.
            if (result.switchFailure) {
                SnackBarHelper::showError(this,
                    texts::companyCreatedSwitchFailed(
                        l10n, friendlyErrorMessage(result.switchFailure)));
            } else {
                leadOn();
            }
        }
    } catch (...) {
        // The screen may be gone when the error arrives, and a message needs it as its parent.
        if (self) {
            SnackBarHelper::showError(
                this, texts::errorSaving(l10n, friendlyErrorMessage(std::current_exception())));
        }
    }
    // Tested again because leadOn changes the route, which can remove this screen.
    if (!self)
        co_return;
    // Reset after success, failure and a missing user alike, so the button works again if the
    // screen stays.
    _isSaving = false;
    showStep();
}

// The route is asked for after the save, so _afterSetup can answer from the session as the save
// left it.
void CompanySetupWizardScreen::leadOn()
{
    SnackBarHelper::showSuccess(this, texts::companySetupComplete(pageTexts(this)));
    const QString next = _afterSetup();
    if (router::Router *router = routerOf(this))
        router->go(next);
}

// Invitations are offered just to someone without a company who is not adding another one. In the
// other cases the banner is neither connected nor given rows. finishLoading calls this once, so
// the signal is connected once.
void CompanySetupWizardScreen::loadInvitations()
{
    if (!_invitations || (_user && _user->company) || mode() == CompanySetupMode::AdditionalCompany)
        return;
    connect(_invitations, &PendingInvitationsBanner::acceptRequested, this,
        [this](const QString &token) { acceptInvitation(token); });
    runForOwner(
        this,
        [this]() -> QCoro::Task<void> {
            QPointer<CompanySetupWizardScreen> self(this);
            auto reading = readProviderFuture(_scope, myPendingInvitationsProvider);
            const nlohmann::ordered_json invitations = co_await std::move(reading);
            if (self)
                _invitations->showRows(pendingInvitationRows(invitations));
        },
        [](std::exception_ptr) {}); // a failed list shows nothing
}

void CompanySetupWizardScreen::acceptInvitation(const QString &token)
{
    if (_isAcceptingInvitation)
        return;
    // The token is copied into the lambda, as the reference from the signal need not outlive this
    // call.
    runForOwner(this, [this, token] { return runAcceptInvitation(token); });
}

// Takes the token by value so that the coroutine keeps its own copy across the wait.
QCoro::Task<> CompanySetupWizardScreen::runAcceptInvitation(QString token)
{
    QPointer<CompanySetupWizardScreen> self(this);
    // Set before the wait, so another press on any invitation is turned away by acceptInvitation
    // until this one ends.
    _isAcceptingInvitation = true;
    _invitations->setAccepting(true);
    const auto invitations = _scope.notifier(invitationAcceptanceProvider);
    auto accepting = awaitAction(this, invitations->accept(token));
    const bool accepted = co_await std::move(accepting);
    if (!self)
        co_return;
    // Cleared before the result is looked at, so after a refusal the banner can be used again.
    _isAcceptingInvitation = false;
    _invitations->setAccepting(false);
    if (!accepted)
        co_return;
    SnackBarHelper::showSuccess(this, texts::invitationAccepted(pageTexts(this)));
    // Joining a company ends the setup without a save, so this goes straight to the dashboard and
    // does not ask _afterSetup.
    if (router::Router *router = routerOf(this))
        router->go(routeids::dashboard.path.toString());
}
