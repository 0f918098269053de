/*
 * Loads the company's portal settings into _settings, lets the form edit them and saves them by
 * itself after a pause. Edits arrive through change() or editSubdomain(), which update _settings,
 * redraw with refresh() and start the timer that leads to save(). The logo is fetched and uploaded
 * apart from that, and its address becomes one more setting. The coroutines check a QPointer after
 * waiting, since the page may have closed meanwhile. A change still unsaved at closing is sent by
 * the destructor or handed to the save that is running.
 */
#include "presentation/features/settings/company/portal/client_portal_settings_screen.h"

#include "core/config/outside_services.h"
#include "core/errors/error_messages.h"
#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/services/storage_service.h"
#include "core/storage/secure_storage_service.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/hex_color.h"
#include "core/theme/theme_presets.h"
#include "core/utils/debug_log.h"
#include "core/utils/portal_url_helper.h"
#include "core/utils/provider_future.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_edit_review_deletion.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "l10n/texts/password_chat_widget_client_portal.h"
#include "presentation/common/company/company_details_provider.h"
#include "presentation/common/company/company_manager.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/files/open_outside.h"
#include "presentation/common/permissions/access_denied_wall.h"
#include "presentation/common/permissions/permission_guard.h"
#include "presentation/common/quotes/pdf/pdf_asset_fetch.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/features/settings/company/portal/portal_preview_pane.h"
#include "presentation/features/settings/shared/color_picker_tile.h"
#include "presentation/features/settings/shared/profile_image_picker_provider.h"
#include "presentation/features/settings/shared/settings_switch_row.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/switch.h"
#include "ui/card.h"
#include "ui/divider.h"
#include "ui/list_tile.h"
#include "ui/progress/circular_progress.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <nlohmann/json.hpp>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <qcoro/qcorotimer.h>

using namespace Qt::StringLiterals;

namespace {

constexpr auto kPortalBlurPause = std::chrono::milliseconds(100);
constexpr auto kPortalLogoTimeout = std::chrono::seconds(15);
// Both widths are in pixels: at a page width of 900 the settings take at most 420 and the preview
// gets the rest, while at 899 the settings stand alone.
constexpr int kSettingsColumnWidth = 420;
constexpr int kPreviewFromWidth = 900;

QLabel *portalHeading(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    label->setFont(ui::theme().font(ui::theme().text.titleMedium));
    return label;
}

QLabel *portalMutedText(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    keepMutedText(label);
    return label;
}

struct PortalFeatureTexts {
    QString title;
    QString subtitle;
};

// The index is a position in portalFeatureKeys(), so the cases must keep the order of that list.
// Index 4, for example, gives the contract texts, and 8 or above falls to the quote request.
PortalFeatureTexts portalFeatureTexts(qsizetype index, const AppLocalizations &l10n)
{
    switch (index) {
    case 0:
        return { texts::projects(l10n), texts::viewProjectsAndStatus(l10n) };
    case 1:
        return { texts::quotes(l10n), texts::reviewAndApproveQuotes(l10n) };
    case 2:
        return { texts::invoices(l10n), texts::accessAndDownloadInvoices(l10n) };
    case 3:
        return { texts::onlinePayments(l10n), texts::payInvoicesOnline(l10n) };
    case 4:
        return { texts::contracts(l10n), texts::viewAndSignContracts(l10n) };
    case 5:
        return { texts::chat(l10n), texts::chatWithYourTeam(l10n) };
    case 6:
        return { texts::files(l10n), texts::uploadFilesAndPhotos(l10n) };
    case 7:
        return { texts::projectTimeline(l10n), texts::viewActivityHistory(l10n) };
    default:
        return { texts::quoteRequest(l10n), texts::requestQuotesThroughPortal(l10n) };
    }
}

// The stored logo's name: the company, what it is for and the picked file's extension.
QString portalLogoFileName(const std::optional<QString> &companyId, const QString &picked)
{
    // The last dot counts: "roof.final.PNG" gives "png" and, for a company "c7", the name
    // "c7-portal-logo.png". A name without a dot is taken whole.
    const qsizetype dot = picked.lastIndexOf(u'.');
    const QString extension = (dot < 0 ? picked : picked.mid(dot + 1)).toLower();
    return companyId.value_or(u"unknown"_s) + u"-portal-logo."_s + extension;
}

} // namespace

ClientPortalSettingsScreen::ClientPortalSettingsScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _body(new QStackedWidget)
    , _loadError(new ErrorState({}))
    , _form(new QWidget)
    , _savingProgress(new ui::CircularProgress)
{
    setObjectName(u"clientPortalSettingsScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    // Starting a running timer again sets it back, so several quick edits end in one save, counted
    // from the last of them.
    _autoSave.setSingleShot(true);
    _autoSave.setInterval(kAutoSaveDelayMs);
    connect(&_autoSave, &QTimer::timeout, this, &ClientPortalSettingsScreen::autoSaveDue);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::theme().spacing.page);
    auto *header = new QHBoxLayout;
    auto *title = new SettingsScopeTitle(texts::clientPortal, SettingsScope::company, this);
    title->setObjectName(u"clientPortalTitle"_s);
    header->addWidget(title, 1);
    _savingProgress->setObjectName(u"clientPortalSaving"_s);
    _savingProgress->setFixedSize(20, 20);
    _savingProgress->hide();
    header->addWidget(_savingProgress);
    layout->addLayout(header);

    _loadError->setObjectName(u"clientPortalLoadError"_s);
    // The pages must be added in the order of the Body values, because showBody() uses the value
    // as the index in the stack.
    _body->addWidget(new AppLoader(40));
    _body->addWidget(_loadError);
    _body->addWidget(_form);
    new QHBoxLayout(_form);
    _form->layout()->setContentsMargins(0, 0, 0, 0);
    _settingsScroll = new QScrollArea;
    _settingsScroll->setObjectName(u"clientPortalSettingsList"_s);
    _settingsScroll->setWidgetResizable(true);
    _settingsScroll->setFrameShape(QFrame::NoFrame);
    // This makes the switches, the subdomain field and the branding card that refresh() writes to,
    // so it has to come before the first refresh().
    _settingsScroll->setWidget(buildSettingsList());
    _form->layout()->addWidget(_settingsScroll);
    _columnDivider = new ui::Divider(Qt::Vertical);
    _form->layout()->addWidget(_columnDivider);

    auto *wall = new AccessDeniedWall(scope, texts::clientPortal(l10n), u"company.edit"_s);
    wall->setObjectName(u"clientPortalAccessWall"_s);
    layout->addWidget(new PermissionGuard(scope, &AuthState::mayEditCompany, _body, wall, this), 1);
    showBody(Body::loading);
    refresh();
    arrangeColumns();

    // The session may get its company after the page was opened. The change from no company to one
    // starts the load; later changes of the same company do not, so they cannot overwrite what is
    // being edited.
    _session = state::listen(scope, authProvider, this,
        [this](const std::optional<AuthState> &previous, const AuthState &next) {
            const bool hadCompany = previous && previous->user && previous->user->company;
            if (!hadCompany && next.user && next.user->company)
                startLoading();
        });
    // Covers the usual case of a company that is already there when the page opens. If it is not,
    // this returns without effect and the listener above takes over.
    startLoading();
}

// A change made within the pause before saving would be lost with the timer, so it is dealt with
// here. With no save running it is sent at once. With one running, the last settings go into the
// holder shared with save(), which sends them after its own request, so that the older settings
// cannot arrive last. A save still in its blur pause has not set _saving yet; it finds the page
// gone and stops, and this sends instead.
ClientPortalSettingsScreen::~ClientPortalSettingsScreen()
{
    _autoSave.stop();
    if (!_pending || !_loaded)
        return;
    if (!_saving)
        sendClosingSave();
    else if (_closingSettings)
        _closingSettings->emplace(portalSettingsBody(_settings));
}

QWidget *ClientPortalSettingsScreen::buildSettingsList()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *list = new QWidget;
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, ui::theme().spacing.lg, ui::theme().spacing.lg);
    column->setSpacing(ui::theme().spacing.lg);
    column->addWidget(portalHeading(texts::enableClientPortal(l10n)));
    column->addWidget(portalMutedText(texts::clientPortalDescription(l10n)));
    column->addWidget(buildPortalSwitchCard());
    column->addWidget(buildSubdomainCard());
    // The card's signals all end in change(), straight away for the two switches and by way of the
    // colour dialog, the upload or the removal for the others.
    _branding = new PortalBrandingCard(l10n);
    connect(_branding, &PortalBrandingCard::colorRequested, this,
        &ClientPortalSettingsScreen::chooseColor);
    connect(_branding, &PortalBrandingCard::uploadRequested, this,
        &ClientPortalSettingsScreen::uploadLogo);
    connect(_branding, &PortalBrandingCard::removeRequested, this,
        &ClientPortalSettingsScreen::removeLogo);
    connect(_branding, &PortalBrandingCard::hideCompanyNameChanged, this,
        [this](bool hide) { change([hide](PortalSettings &s) { s.hideCompanyName = hide; }); });
    connect(_branding, &PortalBrandingCard::badgeChanged, this,
        [this](bool shown) { change([shown](PortalSettings &s) { s.showBadge = shown; }); });
    column->addWidget(_branding);
    column->addWidget(buildFeaturesCard());
    column->addStretch();
    return list;
}

QWidget *ClientPortalSettingsScreen::buildPortalSwitchCard()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *card = new ui::Card;
    _portalSwitch = new ui::Switch;
    _portalSwitch->setObjectName(u"portalEnabledSwitch"_s);
    QWidget *row = settingsSwitchRow(
        texts::enableClientPortal(l10n), texts::portalIsDisabled(l10n), _portalSwitch);
    // The tile is looked up inside the finished row so that refresh() can change its subtitle
    // along with the switch. refresh() uses it without a check, so the row has to contain a
    // ListTile.
    _portalTile = row->findChild<ui::ListTile *>();
    card->contentLayout()->addWidget(row);
    connect(_portalSwitch, &ui::Switch::toggled, this,
        [this](bool on) { change([on](PortalSettings &s) { s.portalEnabled = on; }); });
    return card;
}

QWidget *ClientPortalSettingsScreen::buildSubdomainCard()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *card = new ui::Card;
    card->contentLayout()->setSpacing(ui::theme().spacing.sm);
    card->contentLayout()->addWidget(portalHeading(texts::portalSubdomain(l10n)));
    _subdomain = new ui::TextField;
    _subdomain->setObjectName(u"portalSubdomainField"_s);
    _subdomain->setHint(texts::portalSubdomainHint(l10n));
    _subdomain->setHelperText(texts::onlyLowercaseLettersNumbersHyphens(l10n));
    _subdomain->setPrefixIcon(u"link"_s);
    _subdomain->setSuffixText(u"."_s + OutsideServices::webDomain());
    // Keeps on-screen keyboards from adding capitals or suggested words, which the helper text
    // above rules out.
    _subdomain->lineEdit()->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    card->contentLayout()->addWidget(_subdomain);
    _addressLink = new ui::Button(QString(), ui::Button::Variant::Text);
    _addressLink->setObjectName(u"portalAddressLink"_s);
    _addressLink->setIconName(u"open_in_new"_s);
    card->contentLayout()->addWidget(_addressLink, 0, Qt::AlignLeft);
    connect(
        _subdomain, &ui::TextField::textChanged, this, &ClientPortalSettingsScreen::editSubdomain);
    // The address is worked out at the click, not when the button is made, so it follows what the
    // field holds by then.
    connect(_addressLink, &ui::Button::clicked, this, [this] {
        if (const std::optional<QString> address = portalAddress())
            openOutside(_scope, *address);
    });
    return card;
}

QWidget *ClientPortalSettingsScreen::buildFeaturesCard()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *card = new ui::Card;
    QVBoxLayout *column = card->contentLayout();
    column->addWidget(portalHeading(texts::portalFeatures(l10n)));
    column->addWidget(portalMutedText(texts::chooseClientFeatures(l10n)));
    column->addWidget(new ui::Divider);
    // One index ties together the key, its texts, the entry in features and the place in
    // _featureSwitches, which refresh() walks through in the same order.
    for (qsizetype i = 0; i < portalFeatureKeys().size(); ++i) {
        auto *toggle = new ui::Switch;
        toggle->setObjectName(u"portalFeature_"_s + portalFeatureKeys().at(i));
        const PortalFeatureTexts feature = portalFeatureTexts(i, l10n);
        column->addWidget(settingsSwitchRow(feature.title, feature.subtitle, toggle));
        connect(toggle, &ui::Switch::toggled, this,
            [this, i](bool on) { change([i, on](PortalSettings &s) { s.features[i] = on; }); });
        _featureSwitches.append(toggle);
    }
    column->addWidget(new ui::Divider);
    column->addWidget(portalMutedText(texts::dashboardAndProfileAlwaysAvailable(l10n)));
    return card;
}

// Calls may come from the constructor, the session listener and the retry, so a load that is
// running or done is not repeated. After a failure both flags are false, which lets a retry
// through. A user without the right to edit causes no request.
void ClientPortalSettingsScreen::startLoading()
{
    if (_loading || _loaded || !_scope.read(authProvider).mayEditCompany())
        return;
    runForOwner(this, [this] { return load(); });
}

QCoro::Task<> ClientPortalSettingsScreen::load()
{
    const AuthState session = _scope.read(authProvider);
    if (!session.user || !session.user->company)
        co_return;
    QPointer<ClientPortalSettingsScreen> self(this);
    _loading = true;
    showBody(Body::loading);
    std::optional<Company> company;
    std::exception_ptr failure;
    try {
        auto reading
            = readProviderFuture(_scope, companyDetailsProvider(session.user->company->id));
        company = co_await std::move(reading);
    } catch (...) {
        // The failure is kept instead of handled here, so that the check for a closed page comes
        // before anything touches the members.
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    // Cleared before the outcome is looked at, because a retry from the error page would otherwise
    // be turned away by startLoading().
    _loading = false;
    if (failure) {
        debugLog(u"Error loading portal data: "_s + friendlyErrorMessage(failure));
        showBody(Body::failed, failure);
        co_return;
    }
    apply(*company);
}

void ClientPortalSettingsScreen::apply(const Company &company)
{
    const PortalReading reading = portalSettingsOf(company);
    // A colour that cannot be read is just logged; the form still opens with the settings the
    // reading gave.
    if (!reading.complete)
        debugLog(u"Error loading portal data: a stored colour cannot be read"_s);
    _settings = reading.settings;
    {
        // A stored subdomain is checked only once it is edited.
        const QSignalBlocker quiet(_subdomain);
        // With the signal let through, editSubdomain() would also take the loaded text for an edit
        // and schedule a save of it.
        _subdomain->setText(_settings.subdomain);
    }
    // Saving is possible from here on. The timer's handler and the destructor both ask for this
    // flag, so the defaults held before the load are not sent over the stored settings.
    _loaded = true;
    showBody(Body::form);
    refresh();
    // The picture is fetched after the form is shown, so a slow download does not hold the form
    // back.
    if (_settings.hasLogo())
        runForOwner(this, [this, url = *_settings.logoUrl] { return fetchLogo(url); });
}

void ClientPortalSettingsScreen::showBody(Body body, const std::exception_ptr &failure)
{
    if (body == Body::failed) {
        const AppLocalizations l10n = pageTexts(this);
        _loadError->setOptions({ .title = texts::companyLoadFailed(l10n),
            .message = friendlyErrorMessage(failure),
            .onRetry =
                [this] {
                    // Retry: the failed read is read again.
                    const AuthState session = _scope.read(authProvider);
                    if (session.user && session.user->company)
                        _scope.invalidate(companyDetailsProvider(session.user->company->id));
                    // load() switches the body back to the loader, so the error page needs no
                    // hiding here.
                    startLoading();
                },
            .failure = failure });
    }
    _body->setCurrentIndex(int(body));
}

// Gives no address for an empty field or one with a known problem, which hides the link and leaves
// the preview without one. A stored subdomain is not checked until it is edited, so it can get
// here with spaces or capitals; these are taken out first.
std::optional<QString> ClientPortalSettingsScreen::portalAddress() const
{
    const QString text = _subdomain->text();
    if (text.isEmpty() || _subdomainError)
        return std::nullopt;
    return resolvePortalBaseUrl(text.trimmed().toLower());
}

// Shows the settings as they are now; switches do not report what is set from here.
void ClientPortalSettingsScreen::refresh()
{
    const AppLocalizations l10n = pageTexts(this);
    _savingProgress->setVisible(_saving);
    {
        // Without the blocker, setting the switch would emit toggled, and change() would record an
        // edit nobody made and schedule a save.
        const QSignalBlocker quiet(_portalSwitch);
        _portalSwitch->setChecked(_settings.portalEnabled);
    }
    _portalTile->setSubtitle(_settings.portalEnabled ? texts::clientsCanAccessPortal(l10n)
                                                     : texts::portalIsDisabled(l10n));
    _subdomain->setErrorText(_subdomainError.value_or(QString()));
    // Link and preview get the same result, so both follow the field and its error at once. The
    // field's own text is not written here, which leaves the cursor alone while someone types.
    const std::optional<QString> address = portalAddress();
    _addressLink->setVisible(address.has_value());
    _addressLink->setText(address.value_or(QString()));
    _branding->show(_settings, _logo, _saving);
    for (qsizetype i = 0; i < _featureSwitches.size(); ++i) {
        const QSignalBlocker quiet(_featureSwitches.at(i));
        // A feature missing from the list counts as switched on.
        _featureSwitches.at(i)->setChecked(_settings.features.value(i, true));
        _featureSwitches.at(i)->setEnabled(!_saving);
    }
    if (_preview)
        _preview->setPortalAddress(address);
}

void ClientPortalSettingsScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrangeColumns();
}

// The preview stands beside the settings on a wide page; it starts afresh when it comes back.
void ClientPortalSettingsScreen::arrangeColumns()
{
    const bool wide = width() >= kPreviewFromWidth;
    _columnDivider->setVisible(wide);
    // The maximum size lifts the limit again, so that the settings fill a narrow page.
    _settingsScroll->setMaximumWidth(wide ? kSettingsColumnWidth : QWIDGETSIZE_MAX);
    if (wide && !_preview) {
        _preview = new PortalPreviewPane(_scope, this);
        _form->layout()->addWidget(_preview);
        qobject_cast<QHBoxLayout *>(_form->layout())->setStretchFactor(_preview, 1);
        // A new pane has missed the earlier refreshes, so it is given the current address right
        // away.
        _preview->setPortalAddress(portalAddress());
    } else if (!wide && _preview) {
        // The checks of _preview here and in refresh() depend on it being empty after this delete.
        delete _preview;
    }
}

// The one way for a setting other than the subdomain to change. The edit comes first because
// refresh() draws from _settings, and the save is scheduled whether or not the value differs from
// before.
void ClientPortalSettingsScreen::change(const std::function<void(PortalSettings &)> &edit)
{
    edit(_settings);
    refresh();
    scheduleAutoSave();
}

void ClientPortalSettingsScreen::editSubdomain(const QString &text)
{
    _settings.subdomain = text;
    // The problem must be known before refresh(), which shows it and uses it to decide on the
    // address. The text is stored even when it is wrong, so that _settings agrees with the field.
    _subdomainError = subdomainProblem(text, pageTexts(this));
    refresh();
    if (!_subdomainError)
        scheduleAutoSave();
}

void ClientPortalSettingsScreen::scheduleAutoSave()
{
    // The flag tells the destructor that something is unsaved. The counter lets save() see whether
    // more edits came in while its request was under way.
    _pending = true;
    ++_changes;
    _autoSave.start();
}

void ClientPortalSettingsScreen::autoSaveDue()
{
    // A timer that ends during a save is dropped here, and save() starts it again when it finds
    // newer changes. One that ends on a wrong subdomain is dropped too; correcting the text
    // schedules the save anew.
    if (_loaded && !_saving && !_subdomainError)
        runForOwner(this, [this] { return save(); });
}

QCoro::Task<> ClientPortalSettingsScreen::save()
{
    if (_saving)
        co_return;
    QPointer<ClientPortalSettingsScreen> self(this);
    // The focused field is left first, and the short pause gives whatever that sets off time to
    // finish before the settings are read below.
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    co_await QCoro::sleepFor(kPortalBlurPause);
    // Checked a second time because the page may have closed, or another save begun, during the
    // pause.
    if (!self || _saving)
        co_return;
    _saving = true;
    refresh();
    const AppLocalizations l10n = pageTexts(this);
    const AuthState session = _scope.read(authProvider);
    if (!session.user || !session.user->company) {
        SnackBarHelper::showError(this, texts::userNotAuthenticated(l10n));
        // The flag is taken back so that later saves are not blocked. _pending stays set, as
        // nothing was sent.
        _saving = false;
        refresh();
        co_return;
    }
    // Nothing waits between this line and the making of the body, so the number stands for exactly
    // the edits that are sent.
    const int sentChanges = _changes;
    // Notifiers and id are taken before the wait, because the code after it must also work when
    // the page is gone.
    const auto company = _scope.notifier(companyManagerProvider);
    const auto notifier = _scope.notifier(authProvider);
    const QString companyId = session.user->company->id;
    const nlohmann::ordered_json sent = portalSettingsBody(_settings);
    // The holder is shared between this coroutine and the page. The destructor can put the last
    // settings into it, and it outlives the page because the coroutine owns it as well.
    const auto closing = std::make_shared<std::optional<nlohmann::ordered_json>>();
    _closingSettings = closing;
    auto saving = awaitAction(this, company->update(companyId, sent));
    const std::optional<Company> saved = co_await std::move(saving);
    // Comes before the check for a closed page, so the session learns of the saved company in
    // either case.
    if (saved)
        notifier->updateCompanyFromModel(*saved);
    // The second request is needed if the first one failed or if the last settings differ from
    // those sent. When the first succeeded with the same content, nothing more goes out.
    if (!self) {
        // The page closed meanwhile: what it held last still goes, after this save.
        if (*closing && (!saved || **closing != sent)) {
            const Company stored = co_await company->update(companyId, **closing);
            notifier->updateCompanyFromModel(stored);
        }
        co_return;
    }
    // From here the destructor has no running save to hand its settings to and sends them itself.
    _closingSettings.reset();
    _saving = false;
    // If the counter was 5 at sending and is 7 now, two edits are not in the saved version:
    // _pending stays true and the timer has to run again. If it is still 5, a successful save
    // leaves nothing pending.
    const bool changedMeanwhile = _changes != sentChanges;
    // A refused save keeps the change pending for the next one.
    if (saved) {
        _pending = changedMeanwhile;
        SnackBarHelper::showAutoSaved(this);
    }
    refresh();
    // The running save could not carry a change made meanwhile: the next one does.
    if (changedMeanwhile && !_autoSave.isActive())
        _autoSave.start();
}

// The page is going: its last change is sent without anyone to tell how it went.
void ClientPortalSettingsScreen::sendClosingSave()
{
    const AuthState session = _scope.read(authProvider);
    if (!session.user || !session.user->company)
        return;
    const auto company = _scope.notifier(companyManagerProvider);
    const auto notifier = _scope.notifier(authProvider);
    // The application is the owner because the page is being destroyed and a task bound to it
    // could not finish. For the same reason the body is made now and captured by value, while
    // _settings still exists.
    runForOwner(QCoreApplication::instance(),
        [company, notifier, id = session.user->company->id,
            body = portalSettingsBody(_settings)]() -> QCoro::Task<> {
            const Company saved = co_await company->update(id, body);
            notifier->updateCompanyFromModel(saved);
        });
}

void ClientPortalSettingsScreen::chooseColor(PortalBrandingCard::ColorRole role)
{
    using Role = PortalBrandingCard::ColorRole;
    // A pointer to the member picks the colour once, both for the value the dialog starts with and
    // for the one its answer is written to.
    QColor PortalSettings::*color = role == Role::primary ? &PortalSettings::primaryColor
        : role == Role::accent                            ? &PortalSettings::accentColor
                                                          : &PortalSettings::backgroundColor;
    openSettingsColorDialog(
        _scope, this, colorToHex(_settings.*color), [this, color](const QString &hex) {
            const QColor chosen = colorFromHex(hex);
            change([color, chosen](PortalSettings &s) { s.*color = chosen; });
        });
}

void ClientPortalSettingsScreen::uploadLogo()
{
    if (_logo.uploading)
        return;
    runForOwner(this, [this] { return upload(); });
}

QCoro::Task<> ClientPortalSettingsScreen::upload()
{
    QPointer<ClientPortalSettingsScreen> self(this);
    const auto picker = _scope.read(profileImagePickerProvider);
    const std::optional<PickedImage> picked = co_await picker->pickImageAsBytes();
    // The uploading flag is set after the picture is picked, so two pickers can be open at once.
    // This check lets the first answer through and drops another that comes during its upload. No
    // picture means the choice was cancelled.
    if (!self || !picked || _logo.uploading)
        co_return;
    _logo.uploading = true;
    refresh();
    const std::optional<QString> companyId
        = _scope.read(authProvider).user && _scope.read(authProvider).user->company
        ? std::optional<QString>(_scope.read(authProvider).user->company->id)
        : std::nullopt;
    const QString fileName = portalLogoFileName(companyId, picked->name);
    // The extension was put in lower case for the file name, so a picked "logo.PNG" is recognised
    // here as well.
    const QByteArray type = fileName.endsWith(u".png"_s) ? "image/png" : "image/jpeg";
    const auto storage
        = std::make_shared<StorageService>(_scope.read(httpClientProvider)->options().baseUrl,
            *_scope.read(secureStorageServiceProvider));
    QString url;
    std::exception_ptr failure;
    try {
        url = co_await storage->uploadBytes(
            picked->bytes, fileName, u"company_portal_logos"_s, type);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    // Cleared before either outcome redraws the card, so that it does not go on showing an upload.
    _logo.uploading = false;
    if (failure) {
        refresh();
        SnackBarHelper::showError(this,
            texts::errorUploadingLogo(pageTexts(this)) + u": "_s + friendlyErrorMessage(failure));
        co_return;
    }
    // The picked bytes are set before change() redraws, so the new logo appears without being
    // fetched. Its address is stored with the next automatic save, not by the upload.
    _logo.bytes = picked->bytes;
    change([url](PortalSettings &s) { s.logoUrl = url; });
}

void ClientPortalSettingsScreen::removeLogo()
{
    // The bytes go first so that the redraw in change() no longer has a picture to show. Here too
    // the company itself changes with the next save.
    _logo.bytes.clear();
    change([](PortalSettings &s) { s.logoUrl.reset(); });
}

QCoro::Task<> ClientPortalSettingsScreen::fetchLogo(QString url)
{
    QPointer<ClientPortalSettingsScreen> self(this);
    _logo.loading = true;
    refresh();
    const QString address = pdfAssetAddress(
        url, backendWebOrigin(_scope.read(httpClientProvider)->options().baseUrl));
    std::optional<QByteArray> bytes;
    try {
        auto fetching = fetchCompanyPicture(_scope, address, kPortalLogoTimeout);
        bytes = co_await std::move(fetching);
    } catch (...) {
        // A logo that cannot be fetched is no reason to disturb the user: it is logged, the
        // picture stays empty and the stored address is kept.
        debugLog(
            u"Failed to load portal logo: "_s + friendlyErrorMessage(std::current_exception()));
    }
    if (!self)
        co_return;
    // Reached after success and failure alike, so the loading state ends in both cases.
    _logo.loading = false;
    _logo.bytes = bytes.value_or(QByteArray());
    refresh();
}
