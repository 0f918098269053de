/*
 * Shows the e-mail look editor beside a live preview, or one of the two under tabs in a narrow
 * window. An edit in a field goes into _form and starts a pause timer; when it fires, the form's
 * look is pushed into the notifier's state and a preview of it is requested. The notifier's states
 * come back through render(), which updates the save bar, server card, logo and preview, but fills
 * the form just once so that typing is not overwritten. The field builders also register refills,
 * which fillForm() runs with _filling set so that filling asks for no preview.
 */
#include "presentation/features/settings/email_look/email_template_settings_screen.h"

#include "core/errors/error_messages.h"
#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/services/image_picker_service.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/debug_log.h"
#include "core/utils/email_rule.h"
#include "core/utils/time/clock_timer.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/email_look_mail_server_calendar_sync.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/password_chat_widget_client_portal.h"
#include "presentation/common/company/company_details_provider.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/html/html_preview_widget.h"
#include "presentation/common/permissions/access_denied_wall.h"
#include "presentation/common/permissions/permission_guard.h"
#include "presentation/common/phone/phone_input_field.h"
#include "presentation/common/quotes/pdf/pdf_asset_fetch.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/common/widgets/images/network_image_cache.h"
#include "presentation/common/widgets/images/tinted_svg.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/form_page.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/features/settings/email_look/email_settings_notifier.h"
#include "presentation/features/settings/email_look/mail_server_card.h"
#include "presentation/features/settings/email_look/test_email_dialog.h"
#include "presentation/features/settings/shared/color_picker_tile.h"
#include "presentation/features/settings/shared/profile_image_picker_provider.h"

#include "http/client.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/divider.h"
#include "ui/navigation/tab_bar.h"
#include "ui/network_picture.h"
#include "ui/page_scroll.h"
#include "ui/popup_menu.h"
#include "ui/slider.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The pause between an edit and the preview it asks for, so that typing a word need not cost a
// request per letter.
constexpr auto kPreviewPause = std::chrono::milliseconds(500);
// Used for the keyboard steps and for rounding a dragged value, so both land on the same sizes.
constexpr int kLogoSizeStep = 5;
// Largest size of the logo button and the box that the picture is scaled into.
constexpr QSize kLogoBox(280, 120);
constexpr QSize kSocialMark(20, 20);
// Indexes into _content, so they must follow the order in which the constructor adds the loader,
// the failure and the editor.
enum ContentPage { kLoading, kFailed, kEditor };
// Indexes into _previewBody, in the order buildPreviewPanel() adds its three pages.
enum PreviewPage { kShown, kWaiting, kPreviewFailed };

// Stacks the rows from top to bottom without outer margins. The new box becomes the parent of the
// rows, so a caller may pass widgets that have none yet; a null row is not expected.
QWidget *lookColumn(const QList<QWidget *> &rows)
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.md);
    for (QWidget *row : rows)
        layout->addWidget(row);
    return box;
}

QWidget *lookCard(const QString &title, const QString &icon, const QList<QWidget *> &rows)
{
    return new SectionCard({ .child = lookColumn(rows), .title = title, .icon = icon });
}

QLabel *lookHint(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    keepMutedText(label);
    return label;
}

QString pixels(int size)
{
    return QString::number(size) + u" px"_s;
}

} // namespace

// Builds the whole page first, then arranges it, and starts watching the providers last, because
// their callbacks reach into the save bar, server card, logo box and preview made on the way.
// Widgets created without a parent get one when they are added to a layout or a stack.
EmailTemplateSettingsScreen::EmailTemplateSettingsScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _previewTimer(new ClockTimer(scope.read(appClockProvider), this))
    , _content(new QStackedWidget)
    , _failure(new ErrorState({}))
    , _storedLogo(new ui::NetworkPicture(&networkImageCache(), this))
{
    setObjectName(u"emailTemplateSettingsScreen"_s);
    connect(_storedLogo, &ui::NetworkPicture::changed, this, [this] {
        // The picture is created in the initialiser list but the box only in buildLogoSection(),
        // so a change reported in between has nowhere to be drawn.
        if (_logoBox)
            showLogo();
    });
    const AppLocalizations l10n = pageTexts(parent);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::theme().spacing.page);

    auto *header = new QHBoxLayout;
    header->addWidget(
        new SettingsScopeTitle(texts::emailTemplate, SettingsScope::company, this), 1);
    auto *templates
        = new ui::Button(texts::workflowEmailTemplates(l10n), ui::Button::Variant::Outlined);
    templates->setObjectName(u"emailLookWorkflowTemplates"_s);
    templates->setIconName(u"email"_s);
    connect(templates, &ui::Button::clicked, this, [this] {
        // Outside a router the click does nothing.
        if (router::Router *router = routerOf(this))
            pushPage(*router, locationOf(routeids::workflowEmailTemplates));
    });
    auto *more = new ui::IconButton(u"more_vert"_s);
    more->setObjectName(u"emailLookMore"_s);
    connect(more, &QAbstractButton::clicked, this, &EmailTemplateSettingsScreen::openMenu);
    header->addWidget(templates);
    header->addWidget(more);
    layout->addLayout(header);

    _content->setObjectName(u"emailLookContent"_s);
    _content->addWidget(new AppLoader(40));
    _content->addWidget(_failure);
    auto *editorHost = new QWidget;
    auto *editorColumn = new QVBoxLayout(editorHost);
    editorColumn->setContentsMargins(0, 0, 0, 0);
    _tabs = new ui::TabBar;
    _tabs->setObjectName(u"emailLookTabs"_s);
    _tabs->addTab(texts::edit(l10n), u"edit"_s);
    _tabs->addTab(texts::preview(l10n), u"preview"_s);
    // arrange() uses the divider, the editor and the preview panel, which are made further down,
    // so the current tab must not be changed in code between here and there.
    connect(_tabs, &ui::TabBar::currentChanged, this, [this](int) { arrange(); });
    editorColumn->addWidget(_tabs);
    _panels = new QWidget;
    auto *panels = new QHBoxLayout(_panels);
    panels->setContentsMargins(0, 0, 0, 0);
    panels->setSpacing(0);
    // A button switched off while its save runs hands its focus on without scrolling the editor.
    _editor = new ui::PageScrollArea;
    _editor->setObjectName(u"emailLookEditor"_s);
    _editor->setWidgetResizable(true);
    _editor->setFrameShape(QFrame::NoFrame);
    _editor->setWidget(buildEditor());
    _divider = new ui::Divider(Qt::Vertical);
    _previewPanel = buildPreviewPanel();
    panels->addWidget(_editor, 1);
    panels->addWidget(_divider);
    panels->addWidget(_previewPanel, 1);
    editorColumn->addWidget(_panels, 1);
    _saveBar = new SaveButtonBar([this] { save(); }, false, texts::save(l10n));
    _saveBar->setObjectName(u"emailLookSaveBar"_s);
    editorColumn->addWidget(_saveBar);
    _content->addWidget(editorHost);

    auto *wall = new AccessDeniedWall(scope);
    wall->setObjectName(u"emailLookAccessWall"_s);
    layout->addWidget(
        new PermissionGuard(scope, &AuthState::mayEditCompany, _content, wall, this), 1);
    connect(_previewTimer, &ClockTimer::timeout, this, &EmailTemplateSettingsScreen::sendPreview);
    // Sets the first layout, once all the parts that arrange() shows or hides exist.
    arrange();
    const AuthState &session = scope.read(authProvider);
    // The guard decides what is shown; this check keeps the constructor from watching the two
    // providers for someone who may not edit the company. It must imply a user with a company,
    // because the id below is read without a further test.
    if (session.mayEditCompany()) {
        _look = state::watch(scope, emailSettingsProvider, this,
            [this](const state::AsyncValue<EmailSettingsEditorState> &value) { render(value); });
        _company = state::watch(scope, companyDetailsProvider(session.user->company->id), this,
            [this](const state::AsyncValue<Company> &company) {
                // While the company is loading or has failed there is no address to show, and the
                // choice reads without one.
                showReplyToChoices(
                    company.hasValue() ? company.value().email : std::optional<QString>());
            });
    }
}

EmailTemplateSettingsScreen::~EmailTemplateSettingsScreen() = default;

// Builds the scrolled column of cards. The cards read _form for their first values and add their
// refills on the way, so fillForm() can run once this has returned.
QWidget *EmailTemplateSettingsScreen::buildEditor()
{
    const AppLocalizations l10n = pageTexts(this);
    _mailServer = new MailServerCard(_scope, this);
    auto *sendTest = new ui::Button(texts::sendTestEmail(l10n), ui::Button::Variant::Outlined);
    sendTest->setObjectName(u"emailLookSendTest"_s);
    sendTest->setIconName(u"send"_s);
    connect(sendTest, &ui::Button::clicked, this, &EmailTemplateSettingsScreen::sendTestEmail);
    auto *sendRow = new QWidget;
    auto *sendLayout = new QHBoxLayout(sendRow);
    sendLayout->addStretch();
    sendLayout->addWidget(sendTest);
    sendLayout->addStretch();
    QWidget *editor = lookColumn({ buildHeaderCard(),
        lookCard(texts::emailButtonStyle(l10n), u"smart_button"_s,
            { new PairRow(colourTile(texts::buttonColor(l10n), texts::buttonBackgroundColor(l10n),
                              &EmailLookForm::buttonBackgroundColor, "emailLookButtonColour"),
                colourTile(texts::buttonTextColor(l10n), texts::buttonTextColor(l10n),
                    &EmailLookForm::buttonTextColor, "emailLookButtonTextColour")) }),
        buildFooterCard(), _mailServer, buildReplyToCard(), buildSocialCard(), sendRow });
    // Replaces the zero margins that lookColumn() set: room on the right keeps the cards off the
    // scroll bar side, and the left edge stays flush.
    editor->layout()->setContentsMargins(
        0, ui::theme().spacing.sm, ui::theme().spacing.lg, ui::theme().spacing.lg);
    // The stretch takes up spare height, so the cards stay at the top in a tall window.
    // lookColumn() installs a QVBoxLayout, so the cast finds one.
    qobject_cast<QVBoxLayout *>(editor->layout())->addStretch();
    return editor;
}

QWidget *EmailTemplateSettingsScreen::buildHeaderCard()
{
    const AppLocalizations l10n = pageTexts(this);
    _logoSize = new ui::Slider;
    _logoSize->setObjectName(u"emailLookLogoSize"_s);
    _logoSize->setRange(20, 120);
    _logoSize->setSingleStep(kLogoSizeStep);
    _logoSize->setPageStep(kLogoSizeStep);
    // Set before the signal is connected, so the starting value does not count as an edit.
    _logoSize->setValue(_form.logoSize);
    _logoSizeText = new QLabel(pixels(_form.logoSize));
    _logoSizeText->setObjectName(u"emailLookLogoSizeText"_s);
    connect(_logoSize, &QAbstractSlider::valueChanged, this, [this](int value) {
        // Rounds to the nearest multiple of 5 in whole numbers: 52 gives 54 / 5 * 5 = 50 and 53
        // gives 55 / 5 * 5 = 55. The ends of the range, 20 and 120, are multiples themselves, so
        // rounding cannot leave it.
        const int snapped = (value + kLogoSizeStep / 2) / kLogoSizeStep * kLogoSizeStep;
        if (snapped != value) {
            // Setting the rounded value emits the signal again; that second call finds a multiple
            // of 5, which rounds to itself, and does the work below. The form and the label
            // therefore do not see the value in between.
            _logoSize->setValue(snapped);
            return;
        }
        _form.logoSize = value;
        _logoSizeText->setText(pixels(value));
        schedulePreview();
    });
    _refills.append([this] {
        // If the form holds 52, the slider's handler rounds it to 50 and writes 50 back into the
        // form, so the label set next reads "50 px".
        _logoSize->setValue(_form.logoSize);
        // Needed on its own because the slider emits nothing when the value is the one it already
        // has.
        _logoSizeText->setText(pixels(_form.logoSize));
    });
    auto *sizeRow = new QWidget;
    auto *sizeLayout = new QHBoxLayout(sizeRow);
    sizeLayout->setContentsMargins(0, 0, 0, 0);
    sizeLayout->addWidget(new QLabel(texts::logoSize(l10n)), 1);
    sizeLayout->addWidget(_logoSizeText);
    return lookCard(texts::emailHeader(l10n), u"web_asset"_s,
        { new PairRow(colourTile(texts::backgroundColor(l10n), texts::headerBackgroundColor(l10n),
                          &EmailLookForm::headerBackgroundColor, "emailLookHeaderColour"),
              colourTile(texts::textColor(l10n), texts::headerTextColor(l10n),
                  &EmailLookForm::headerTextColor, "emailLookHeaderTextColour")),
            buildLogoSection(), sizeRow, _logoSize });
}

QWidget *EmailTemplateSettingsScreen::buildLogoSection()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *title = new QLabel(texts::emailLogo(l10n));
    QFont semiBold = title->font();
    semiBold.setWeight(QFont::DemiBold);
    title->setFont(semiBold);
    _logoBox = new QPushButton;
    _logoBox->setObjectName(u"emailLogoBox"_s);
    _logoBox->setFlat(true);
    _logoBox->setMaximumSize(kLogoBox);
    // 120 * 2 / 3 gives 80, so the button stays a clear target while it holds just the placeholder
    // text.
    _logoBox->setMinimumHeight(kLogoBox.height() * 2 / 3);
    _logoBox->setIconSize(kLogoBox);
    connect(_logoBox, &QPushButton::clicked, this, &EmailTemplateSettingsScreen::pickLogo);
    _removeLogo = new ui::Button(texts::removeEmailLogo(l10n), ui::Button::Variant::Text);
    _removeLogo->setObjectName(u"emailLogoRemove"_s);
    _removeLogo->setIconName(u"delete"_s);
    _removeLogo->setDestructive(true);
    connect(_removeLogo, &ui::Button::clicked, this, &EmailTemplateSettingsScreen::removeLogo);
    auto *box = new QWidget;
    auto *centred = new QHBoxLayout(box);
    centred->setContentsMargins(0, 0, 0, 0);
    centred->addStretch();
    centred->addWidget(_logoBox, 1);
    _logoLoader = new AppLoader(16);
    _logoLoader->setObjectName(u"emailLogoLoading"_s);
    _logoLoader->setVisible(false);
    centred->addWidget(_logoLoader);
    centred->addStretch();
    // Comes after the box, the remove button and the loader have been created, since it sets all
    // three.
    showLogo();
    return lookColumn({ title, lookHint(texts::emailLogoDescription(l10n)), box, _removeLogo });
}

// The picture picked here, else the stored logo once it has come, else the placeholder.
void EmailTemplateSettingsScreen::showLogo()
{
    QPixmap picture;
    // Picked bytes that do not decode leave the pixmap null, which leads to the placeholder and
    // not back to the stored logo.
    if (!_pickedLogo.isEmpty())
        picture.loadFromData(_pickedLogo);
    else if (_storedLogo->state() == ui::NetworkPicture::State::Loaded)
        picture = QPixmap::fromImage(_storedLogo->image());
    if (!picture.isNull()) {
        _logoBox->setIcon(
            QIcon(picture.scaled(kLogoBox, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        _logoBox->setText(QString());
    } else {
        _logoBox->setIcon(QIcon());
        _logoBox->setText(u"+ "_s + texts::emailLogo(pageTexts(this)));
    }
    // A picked picture is already on show, so a stored logo still being fetched needs no loader
    // then.
    _logoLoader->setVisible(
        _pickedLogo.isEmpty() && _storedLogo->state() == ui::NetworkPicture::State::Loading);
    // A picked picture can be removed even before its address is known; otherwise a non-empty
    // stored address is needed. An address whose picture failed to load still offers removal.
    _removeLogo->setVisible(!_pickedLogo.isEmpty() || (_logoUrl && !_logoUrl->isEmpty()));
}

// Follows the stored logo's address once per address, through the pictures' disk cache; a logo
// that cannot be fetched leaves the placeholder.
void EmailTemplateSettingsScreen::fetchStoredLogo()
{
    // An absent and an empty address are treated alike, as no logo.
    const QString url = _logoUrl.value_or(QString());
    // render() comes here for each new state, also for those that a preview brings, so without
    // this test the same picture would be requested again and again.
    if (url == _fetchedLogo)
        return;
    // Remembered before the fetch is known to work, so a failed address is not tried again until
    // another one has taken its place.
    _fetchedLogo = url;
    _storedLogo->setUrl(url.isEmpty()
            ? QString()
            : pdfAssetAddress(
                url, backendWebOrigin(_scope.read(httpClientProvider)->options().baseUrl)));
}

void EmailTemplateSettingsScreen::pickLogo()
{
    runForOwner(this, [this] { return uploadPickedLogo(); });
}

QCoro::Task<> EmailTemplateSettingsScreen::uploadPickedLogo()
{
    // The screen can be closed while the picker or the upload is waiting. After each await that
    // hands back a result, self is tested before a member or a message is touched.
    QPointer<EmailTemplateSettingsScreen> self(this);
    const auto picker = _scope.read(profileImagePickerProvider);
    std::optional<PickedImage> picked;
    try {
        picked = co_await picker->pickImageAsBytes();
    } catch (...) {
        if (self) {
            SnackBarHelper::showError(this,
                texts::errorSelectingImage(
                    pageTexts(this), friendlyErrorMessage(std::current_exception())));
        }
        co_return;
    }
    // Closing the picker without a picture ends quietly, as no message is due.
    if (!self || !picked)
        co_return;
    // Shown from the picked bytes at once, without waiting for the upload.
    _pickedLogo = picked->bytes;
    showLogo();
    const auto holder = _scope.notifier(emailSettingsProvider);
    const std::optional<QString> url = co_await holder->uploadLogo(picked->bytes, picked->name);
    // No address means that the upload did not go through; the notifier has put the reason in its
    // state.
    if (!self || !url)
        co_return;
    SnackBarHelper::showSuccess(this, texts::logoUploadedSuccessfully(pageTexts(this)));
    // The notifier has put the new address into its look by now, so the look rendered here is the
    // one after the upload.
    co_await holder->refreshPreview();
}

void EmailTemplateSettingsScreen::removeLogo()
{
    const auto holder = _scope.notifier(emailSettingsProvider);
    runAction<bool>(
        this, [holder] { return holder->removeLogo(); },
        [this, holder](bool removed) {
            const AppLocalizations l10n = pageTexts(this);
            if (!removed) {
                SnackBarHelper::showError(this, texts::errorRemovingLogo(l10n));
                return;
            }
            // The picked bytes go once the backend has removed the logo, so a refused removal
            // leaves the picture in place. They have to be cleared because showLogo() prefers them
            // to the stored logo.
            _pickedLogo.clear();
            showLogo();
            SnackBarHelper::showSuccess(this, texts::logoRemovedSuccessfully(l10n));
            runAction(this, [holder] { return holder->refreshPreview(); });
        });
}

QWidget *EmailTemplateSettingsScreen::buildFooterCard()
{
    const AppLocalizations l10n = pageTexts(this);
    ui::TextField *company = lookField(
        texts::companyName(l10n), &EmailLookForm::footerCompanyName, "emailLookCompany");
    company->setHint(texts::leaveEmptyToUseCompanyName(l10n));
    ui::TextArea *address
        = lookArea(texts::address(l10n), 2, &EmailLookForm::footerAddress, "emailLookAddress");
    address->setHint(texts::leaveEmptyToUseCompanyAddress(l10n));
    // The footer's e-mail and website labels read the same in every language.
    _footerEmail = lookField(u"Email"_s, &EmailLookForm::footerEmail, "emailLookFooterEmail");
    _footerEmail->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    // A second listener beside the one from lookField(): that one stores the text, this one shows
    // or clears the error. It also runs when the form is filled, so a stored address is checked as
    // well.
    connect(
        _footerEmail, &ui::TextField::textChanged, this, [this] { showEmailCheck(_footerEmail); });
    ui::TextField *website
        = lookField(u"Website"_s, &EmailLookForm::footerWebsite, "emailLookWebsite");
    website->lineEdit()->setInputMethodHints(Qt::ImhUrlCharactersOnly);
    ui::TextArea *note
        = lookArea(texts::footerText(l10n), 3, &EmailLookForm::footerText, "emailLookFooterText");
    note->setHint(texts::customDisclaimerText(l10n));
    // The website has no check while typing; emailLookSaveFault() reports it when the form is
    // saved.
    return lookCard(texts::footerInformation(l10n), u"notes"_s,
        { company, address, new PairRow(phoneField(), _footerEmail), website, note });
}

// The shared phone field, started with the footer's phone; each change goes to the footer.
QWidget *EmailTemplateSettingsScreen::phoneField()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *phone = new PhoneInputField(l10n,
        { .label = texts::phone(l10n),
            .companyCountry = PhoneInputField::companyCountryOf(_scope.read(authProvider)) });
    phone->setObjectName(u"emailLookPhone"_s);
    connect(phone, &PhoneInputField::changed, this, [this](const QString &number) {
        // During a fill the field may report a number of its own accord; without this test that
        // report would be written back over the stored one.
        if (_filling)
            return;
        _form.footerPhone = number;
        schedulePreview();
    });
    _refills.append([this, phone] { phone->setInitialValue(_form.footerPhone); });
    return phone;
}

QWidget *EmailTemplateSettingsScreen::buildReplyToCard()
{
    const AppLocalizations l10n = pageTexts(this);
    _replyToMode = new AppDropdownField(l10n, QString());
    _replyToMode->setObjectName(u"emailLookReplyToMode"_s);
    // Gives the list its three choices before the company is known; the constructor's watch calls
    // the same method again with the address.
    showReplyToChoices(std::nullopt);
    _replyToEmail = lookField(
        texts::replyToEmail(l10n), &EmailLookForm::replyToEmail, "emailLookReplyToEmail");
    _replyToEmail->setHint(u"replies@yourcompany.com"_s);
    _replyToEmail->setPrefixIcon(u"email"_s);
    _replyToEmail->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    connect(_replyToEmail, &ui::TextField::textChanged, this,
        [this] { showEmailCheck(_replyToEmail); });
    // Matches the form's starting mode, "company", for which no address is asked.
    _replyToEmail->setVisible(false);
    // Hiding the field does not clear its text, so going to another choice and back to "custom"
    // brings the address back.
    _replyToMode->setOnChanged([this](const QVariant &value) {
        _form.replyToMode = value.toString();
        _replyToEmail->setVisible(_form.replyToMode == u"custom"_s);
        schedulePreview();
    });
    _refills.append([this] {
        _replyToMode->setValue(_form.replyToMode);
        // Sets the visibility itself, so it is right after a fill whether or not setting the value
        // calls the change handler.
        _replyToEmail->setVisible(_form.replyToMode == u"custom"_s);
    });
    return lookCard(texts::replyTo(l10n), u"reply"_s,
        { lookHint(texts::replyToDescription(l10n)), _replyToMode, _replyToEmail });
}

// The company's own address follows its choice once the company's details have loaded.
void EmailTemplateSettingsScreen::showReplyToChoices(const std::optional<QString> &companyEmail)
{
    const AppLocalizations l10n = pageTexts(this);
    QString company = texts::replyToCompanyEmail(l10n);
    // The address is added in brackets after the label; an absent or empty one adds nothing, so no
    // empty brackets appear.
    if (companyEmail && !companyEmail->isEmpty())
        company += u" ("_s + *companyEmail + u")"_s;
    _replyToMode->setItems({ DropdownItem { u"company"_s, company },
        DropdownItem { u"custom"_s, texts::replyToCustomEmail(l10n) },
        DropdownItem { u"sender"_s, texts::replyToSender(l10n) } });
    // The list has just been replaced, so the choice is set again, from the form and not from the
    // loaded look; a mode picked while the company was loading is kept.
    _replyToMode->setValue(_form.replyToMode);
}

QWidget *EmailTemplateSettingsScreen::buildSocialCard()
{
    const AppLocalizations l10n = pageTexts(this);
    QList<QWidget *> rows;
    // Each network's mark, or an icon where the app has no mark of it.
    struct Link {
        QString label;
        QString EmailLookForm::*field;
        const char *name;
        QString mark;
        QString icon;
    };
    const Link links[] {
        { u"Facebook URL"_s, &EmailLookForm::facebook, "emailLookFacebook", u"011-facebook.svg"_s,
            {} },
        { u"Instagram URL"_s, &EmailLookForm::instagram, "emailLookInstagram",
            u"022-instagram.svg"_s, {} },
        { u"LinkedIn URL"_s, &EmailLookForm::linkedin, "emailLookLinkedIn", {}, u"business"_s },
        { texts::xTwitterUrl(l10n), &EmailLookForm::twitter, "emailLookTwitter",
            u"041-twitter.svg"_s, {} },
    };
    // The pointer to member in each entry ties the text field to its place in the form, so one
    // loop serves the four networks.
    for (const Link &each : links) {
        ui::TextField *link = lookField(each.label, each.field, each.name);
        if (each.mark.isEmpty()) {
            link->setPrefixIcon(each.icon);
        } else {
            // The mark is drawn in a theme colour and at the field's pixel ratio, so it has to be
            // drawn anew when the theme changes. The file name is captured by value because the
            // table of links ends with this method.
            const auto showMark = [link, mark = each.mark] {
                link->setPrefixPicture(tintedSvg(u":/assets/icons/social/"_s + mark, kSocialMark,
                    link->devicePixelRatioF(), ui::theme().colors.onSurfaceVariant));
            };
            showMark();
            // With the field as context, the connection ends when the field is destroyed and the
            // captured pointer is not used after that.
            connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, link,
                showMark);
        }
        link->lineEdit()->setInputMethodHints(Qt::ImhUrlCharactersOnly);
        rows.append(link);
    }
    return lookCard(texts::socialLinks(l10n), u"share"_s, rows);
}

// Builds the strip with its title, loader and refresh button above a stack of three pages, of
// which showPreview() picks one for each state.
QWidget *EmailTemplateSettingsScreen::buildPreviewPanel()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *panel = new QWidget;
    panel->setObjectName(u"emailLookPreviewPanel"_s);
    auto *strip = new QWidget;
    strip->setObjectName(u"emailLookPreviewStrip"_s);
    auto *stripLayout = new QHBoxLayout(strip);
    auto *title = new QLabel(texts::livePreview(l10n));
    QFont semiBold = title->font();
    semiBold.setWeight(QFont::DemiBold);
    title->setFont(semiBold);
    _previewLoader = new AppLoader(16);
    _previewLoader->setVisible(false);
    auto *refresh = new ui::IconButton(u"refresh"_s);
    refresh->setObjectName(u"emailLookRefreshPreview"_s);
    refresh->setToolTip(texts::refreshPreview(l10n));
    // Renders the look in the notifier's state; an edit still waiting for the pause timer is not
    // in it yet.
    connect(refresh, &QAbstractButton::clicked, this, [this] {
        const auto holder = _scope.notifier(emailSettingsProvider);
        runAction(this, [holder] { return holder->refreshPreview(); });
    });
    stripLayout->addWidget(title, 1);
    stripLayout->addWidget(_previewLoader);
    stripLayout->addWidget(refresh);

    _previewBody = new QStackedWidget;
    _previewHtml = new HtmlPreviewWidget(l10n, std::nullopt);
    _previewHtml->setObjectName(u"emailLookPreview"_s);
    // The logo the mails carry is one of the backend's own pictures.
    _previewHtml->showPicturesFrom(
        backendWebOrigin(_scope.read(httpClientProvider)->options().baseUrl));
    auto *waiting = new QLabel(texts::loadingPreview(l10n));
    waiting->setAlignment(Qt::AlignCenter);
    _previewError = new ErrorState({});
    _previewError->setObjectName(u"emailLookPreviewError"_s);
    _previewBody->addWidget(_previewHtml);
    _previewBody->addWidget(waiting);
    _previewBody->addWidget(_previewError);
    // The waiting text shows first, because no preview has been asked for until the form is
    // filled.
    _previewBody->setCurrentIndex(kWaiting);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(strip);
    layout->addWidget(_previewBody, 1);
    return panel;
}

// Binds a one-line text to one member of the form in both directions: each change is stored and
// asks for a preview, and the refill copies the member back into the field. The field starts
// empty, like the member it is tied to, until fillForm() runs.
ui::TextField *EmailTemplateSettingsScreen::lookField(
    const QString &label, QString EmailLookForm::*field, const char *name)
{
    auto *edit = new ui::TextField(label);
    edit->setObjectName(QString::fromLatin1(name));
    connect(edit, &ui::TextField::textChanged, this, [this, field](const QString &text) {
        // Runs during a fill too, where it stores the text the form already holds;
        // schedulePreview() then returns at once.
        _form.*field = text;
        schedulePreview();
    });
    _refills.append([this, edit, field] { edit->setText(_form.*field); });
    return edit;
}

// The counterpart of lookField() for texts of several lines, with the same two-way tie to the
// form; lines goes to the text area.
ui::TextArea *EmailTemplateSettingsScreen::lookArea(
    const QString &label, int lines, QString EmailLookForm::*field, const char *name)
{
    auto *area = new ui::TextArea(label, lines);
    area->setObjectName(QString::fromLatin1(name));
    connect(area, &ui::TextArea::textChanged, this, [this, field](const QString &text) {
        _form.*field = text;
        schedulePreview();
    });
    _refills.append([this, area, field] { area->setText(_form.*field); });
    return area;
}

ColorPickerTile *EmailTemplateSettingsScreen::colourTile(const QString &label,
    const QString &dialogTitle, QString EmailLookForm::*field, const char *name)
{
    // The tile starts with the form's default colour, so it shows a usable colour before a look
    // has loaded.
    auto *tile
        = new ColorPickerTile(_scope, label, _form.*field, [this, field](const QString &hex) {
              // Colours go into the form without opacity and in one spelling. A text that cannot
              // be read changes nothing and asks for no preview.
              if (const std::optional<QString> colour = opaqueColourText(hex)) {
                  _form.*field = *colour;
                  schedulePreview();
              }
          });
    tile->setObjectName(QString::fromLatin1(name));
    tile->setDialogTitle(dialogTitle);
    _refills.append([this, tile, field] { tile->setColorText(_form.*field); });
    return tile;
}

void EmailTemplateSettingsScreen::showEmailCheck(ui::TextField *field)
{
    const QString text = field->text();
    // Empty passes, because leaving the address out is allowed here; whether a custom reply-to
    // needs one is decided at saving. The check just sets the error text, and what was typed stays
    // in the form.
    field->setErrorText(text.isEmpty() || isEmailAddress(text)
            ? QString()
            : texts::pleaseEnterValidEmail(pageTexts(this)));
}

void EmailTemplateSettingsScreen::render(const state::AsyncValue<EmailSettingsEditorState> &value)
{
    // A held value wins over an error, so the editor gives way to the failure or loading page only
    // when there is nothing to edit.
    if (!value.hasValue()) {
        if (value.hasError()) {
            _failure->setOptions({ .title = friendlyErrorMessage(value.error()),
                .onRetry = [this] { _scope.invalidate(emailSettingsProvider); },
                .failure = value.error() });
            _content->setCurrentIndex(kFailed);
        } else {
            _content->setCurrentIndex(kLoading);
        }
        return;
    }
    const EmailSettingsEditorState &state = value.value();
    _content->setCurrentIndex(kEditor);
    _saveBar->setSaving(state.isSaving);
    _mailServer->showServer(state.smtp);
    // Set before the two calls below, as both read it. showLogo() is called even when the address
    // is unchanged, because the remove button depends on it.
    _logoUrl = state.emailLogoUrl;
    fetchStoredLogo();
    showLogo();
    // Runs for the first state that carries a look. Later states also come from the form's own
    // edits and from preview replies, and filling from them would replace what is being typed.
    if (state.settings && !_filled) {
        // Sets _filled before the preview is requested, so the states which that request brings do
        // not fill the form a second time.
        fillForm(*state.settings);
        // The server's input fields are filled once, together with the form, while showServer()
        // above follows each state.
        if (state.smtp)
            _mailServer->fill(*state.smtp);
        const auto holder = _scope.notifier(emailSettingsProvider);
        // Kept: the preview renders the form as it was just filled, which no write announces.
        runAction(this, [holder] { return holder->loadPreview(); });
    }
    showPreview(state);
}

void EmailTemplateSettingsScreen::showPreview(const EmailSettingsEditorState &state)
{
    _previewLoader->setVisible(state.isLoadingPreview);
    // A preview once received stays on show while a newer one is loading or after it has failed;
    // the small loader in the strip tells that work is going on.
    if (state.previewHtml) {
        _previewHtml->setHtml(state.previewHtml);
        // Without a preview the choice falls to the other two pages: no error, or a request under
        // way, gives the waiting text, and an error with nothing running gives the failure page.
        _previewBody->setCurrentIndex(kShown);
    } else if (!state.error || state.isLoadingPreview) {
        _previewBody->setCurrentIndex(kWaiting);
    } else {
        // The error is certain to be there, since the branch before has taken the states without
        // one.
        _previewError->setOptions(
            { .title = texts::errorWithDetails(pageTexts(this), *state.error), .onRetry = [this] {
                 const auto holder = _scope.notifier(emailSettingsProvider);
                 runAction(this, [holder] { return holder->refreshPreview(); });
             } });
        _previewBody->setCurrentIndex(kPreviewFailed);
    }
}

// Puts a look into the form and then into the widgets. The form comes first because the refills
// read from it.
void EmailTemplateSettingsScreen::fillForm(const EmailSettings &settings)
{
    _filled = true;
    _form.fill(settings);
    // The change handlers still run while the widgets are set, but schedulePreview() sees this
    // flag and does not start the timer.
    _filling = true;
    for (const auto &refill : _refills)
        refill();
    _filling = false;
}

void EmailTemplateSettingsScreen::schedulePreview()
{
    // Setting the widgets from a loaded look is not an edit, and a preview for it is requested by
    // the caller or has already come.
    if (_filling)
        return;
    _previewTimer->start(kPreviewPause);
}

void EmailTemplateSettingsScreen::sendPreview()
{
    const auto holder = _scope.notifier(emailSettingsProvider);
    // Must come before the refresh, which renders the look held by the notifier and knows nothing
    // of the form. The new state passes through render() but does not refill the fields, as
    // _filled is set.
    holder->updateLocalSettings(_form.toSettings());
    runAction(this, [holder] { return holder->refreshPreview(); });
}

// A wider or narrower page may mean that the window has crossed the side-by-side limit, so the
// layout is chosen again after each resize.
void EmailTemplateSettingsScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void EmailTemplateSettingsScreen::arrange()
{
    // The window's width decides, the sidebar beside the page included.
    const bool wide = window()->width() >= kSideBySideWidth;
    // In a wide window the tabs are hidden and both panels show. The bar keeps its current tab
    // meanwhile, so narrowing the window returns to the panel chosen before.
    _tabs->setVisible(!wide);
    _divider->setVisible(wide);
    // Tab 0 is the editor and tab 1 the preview, the order in which the constructor adds them.
    _editor->setVisible(wide || _tabs->currentIndex() == 0);
    _previewPanel->setVisible(wide || _tabs->currentIndex() == 1);
}

void EmailTemplateSettingsScreen::save()
{
    const AppLocalizations l10n = pageTexts(this);
    // Stops at the first fault and sends nothing. The test looks at the form as typed, because
    // toSettings() leaves out links and addresses that fail their check, and they would be missing
    // from the saved look without a word.
    if (const QString fault = emailLookSaveFault(l10n, _form); !fault.isEmpty()) {
        SnackBarHelper::showError(this, fault);
        return;
    }
    const auto holder = _scope.notifier(emailSettingsProvider);
    // The look is taken from the form when the button is pressed, so typing during the save does
    // not alter what is sent.
    runAction<bool>(
        this, [holder, look = _form.toSettings()] { return holder->saveSettings(look); },
        [this](bool saved) {
            const AppLocalizations shown = pageTexts(this);
            if (saved)
                SnackBarHelper::showSuccess(this, texts::emailTemplateSavedSuccess(shown));
            else
                SnackBarHelper::showError(this, texts::emailTemplateSaveFailed(shown));
        });
}

// Asks first; the work below runs when the dialog is confirmed. The look is reset in the backend
// and the fields then follow the answer.
void EmailTemplateSettingsScreen::reset()
{
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialog::askThen(this, texts::resetToDefaults(l10n),
        texts::resetEmailTemplateConfirmation(l10n),
        { .confirmLabel = texts::reset(l10n),
            .type = ConfirmationDialogType::warning,
            .iconName = u"restore"_s },
        [this] {
            const auto holder = _scope.notifier(emailSettingsProvider);
            runAction<bool>(
                this, [holder] { return holder->resetSettings(); },
                [this, holder](bool reset) {
                    // A failed reset leaves the fields as they are; the notifier has put the
                    // reason in its state.
                    if (!reset)
                        return;
                    // A copy: the state is handed out by value.
                    const state::AsyncValue<EmailSettingsEditorState> after = holder->state();
                    // render() fills the form a single time, so after a reset the fields have to
                    // be filled from here. The server's fields are not part of this.
                    if (after.hasValue() && after.value().settings)
                        fillForm(*after.value().settings);
                    SnackBarHelper::showSuccess(
                        this, texts::emailTemplateResetSuccess(pageTexts(this)));
                });
        });
}

void EmailTemplateSettingsScreen::sendTestEmail()
{
    const AuthState &session = _scope.read(authProvider);
    // Offers the user's own address as a start; without a user in the session the dialog starts
    // empty.
    const QString address = session.user ? session.user->email : QString();
    const auto holder = _scope.notifier(emailSettingsProvider);
    runAction<std::optional<QString>>(
        this, [this, address] { return TestEmailDialog::ask(this, address); },
        [this, holder](const std::optional<QString> &to) {
            // No answer and an empty address both mean that nothing is to be sent.
            if (!to || to->isEmpty())
                return;
            // A second action, started when the dialog has answered. The address is copied into
            // both lambdas because the reference passed in need not outlive this callback, while
            // the sending goes on after it.
            runAction<bool>(
                this, [holder, to = *to] { return holder->sendTestEmail(to); },
                [this, to = *to](bool sent) {
                    const AppLocalizations l10n = pageTexts(this);
                    if (sent)
                        SnackBarHelper::showSuccess(this, texts::testEmailSentTo(l10n, to));
                    else
                        SnackBarHelper::showError(this, texts::testEmailSendFailed(l10n));
                });
        });
}

void EmailTemplateSettingsScreen::openMenu()
{
    const AppLocalizations l10n = pageTexts(this);
    ui::PopupMenu menu(this);
    menu.addItem(u"send"_s, texts::sendTestEmail(l10n), u"test"_s);
    menu.addDestructiveItem(u"restore"_s, texts::resetToDefaults(l10n), u"reset"_s);
    // The button was a local of the constructor, so it is found by its object name; the two
    // spellings must stay equal, as the result is used without a test.
    auto *button = findChild<QWidget *>(u"emailLookMore"_s);
    // Opens at the button's lower left corner, turned into screen coordinates.
    const std::optional<QVariant> chosen
        = menu.choose(button->mapToGlobal(QPoint(0, button->height())));
    // Compares with the values given to the two items above. Closing the menu without a choice
    // gives none, and neither branch runs.
    if (chosen && chosen->toString() == u"test"_s)
        sendTestEmail();
    else if (chosen && chosen->toString() == u"reset"_s)
        reset();
}
