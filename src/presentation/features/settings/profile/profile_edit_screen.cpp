/*
 * Lets the user edit name, email, phone and picture, link a Google account, and request or
 * withdraw the account's deletion. The fields are filled once from the session, while the avatar,
 * the Google row and the deletion section sit in slots that are emptied and rebuilt whenever the
 * session changes. A picked picture stays in memory until Save uploads it and then sends the
 * profile. Saving and the deletion steps share one saving flag; linking has its own. Work that
 * awaits holds a guarded pointer to the page or leaves the page to runAction's callbacks.
 */
#include "presentation/features/settings/profile/profile_edit_screen.h"

#include "core/errors/error_messages.h"
#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/placeholder_route_ids.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/services/image_picker_service.h"
#include "core/services/social_auth_service.h"
#include "core/services/storage_service.h"
#include "core/storage/secure_storage_service.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/email_address.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/network_and_sign_in.h"
#include "l10n/texts/password_chat_widget_client_portal.h"
#include "l10n/texts/preferences_profile.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/phone/phone_input_field.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/settings/settings_nav_tile.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/sign_in/social_sign_in_button.h"
#include "presentation/features/settings/profile/deletion_date.h"
#include "presentation/features/settings/shared/settings_colors.h"

#include "http/client.h"
#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/icons.h"
#include "ui/page_scroll.h"
#include "ui/theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb kDeletionPendingOrange = 0xFFFF9800;
constexpr QRgb kCancelOrange = 0xFFF57C00;

QLabel *pageHeading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    const ui::Theme &theme = ui::theme();
    QFont font = theme.font(theme.text.titleMedium);
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    return label;
}

ui::Button *outlined(const QString &text, const QString &icon, QWidget *parent)
{
    auto *button = new ui::Button(text, ui::Button::Variant::Outlined, parent);
    button->setIconName(icon);
    return button;
}

// Empties a slot before it is rebuilt. Widgets are deleted at once, not later, so no pointer to a
// slot's former content may be kept. A layout item does not own its widget, which is why both are
// deleted.
void clear(QVBoxLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

// Google's mark at the start of the connected-account row.
class ProfileGoogleMark final : public QWidget {
public:
    explicit ProfileGoogleMark(QWidget *parent)
        : QWidget(parent)
    {
        setFixedSize(20, 20);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paintGoogleMark(painter, QRectF(rect()));
    }
};

// The framed row of an account that is linked already.
QWidget *connectedAccountTile(const QString &text, QWidget *parent)
{
    const ui::Theme &theme = ui::theme();
    auto *tile = new QFrame(parent);
    tile->setObjectName(u"profileGoogleConnected"_s);
    tile->setFrameShape(QFrame::StyledPanel);
    auto *row = new QHBoxLayout(tile);
    row->setContentsMargins(theme.spacing.md, theme.spacing.sm, theme.spacing.md, theme.spacing.sm);
    row->addWidget(new ProfileGoogleMark(tile));
    row->addWidget(new QLabel(text, tile), 1);
    auto *check = new QLabel(tile);
    check->setPixmap(ui::icon(u"check_circle"_s, theme.colors.primary, 20).pixmap(20, 20));
    row->addWidget(check);
    return tile;
}

// Asks before a step of the account's deletion is requested or withdrawn; `confirmed` runs
// once the user confirmed, while `parent` lives.
void askDeletionStep(QWidget *parent, ConfirmationDialogType type, const QString &icon,
    const QString &title, const QString &question, std::function<void()> confirmed)
{
    ConfirmationDialogOptions options;
    options.type = type;
    options.confirmLabel = texts::confirm(pageTexts(parent));
    options.iconName = icon;
    ConfirmationDialog::askThen(parent, title, question, options, std::move(confirmed));
}

} // namespace

// Reads the session once to fill the fields. Later session changes redraw only the three slots, so
// they do not overwrite what the user has typed.
ProfileEditScreen::ProfileEditScreen(
    state::Scope &scope, std::shared_ptr<ImagePickerService> picker, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _picker(std::move(picker))
    , _avatarSlot(new QVBoxLayout)
    , _deletionSlot(new QVBoxLayout)
    , _googleSlot(new QVBoxLayout)
{
    setObjectName(u"profileEditScreen"_s);
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    const AuthState &session = scope.read(authProvider);
    const std::optional<AuthUser> &user = session.user;

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(theme.spacing.page);
    layout->addWidget(new SettingsScopeTitle(texts::editProfile, SettingsScope::personal, this));

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setSpacing(theme.spacing.lg);
    column->addLayout(_avatarSlot);

    _name = AppFormField::name(
        texts::name(l10n), [this] { return texts::pleaseEnterName(pageTexts(this)); },
        [this](const QString &text) {
            return text.isEmpty() ? texts::pleaseEnterName(pageTexts(this)) : QString();
        });
    _name->setObjectName(u"profileNameField"_s);
    _name->setText(user ? user->name : QString());
    // Emptiness is tested before the address form, so an empty field asks for an address and does
    // not call it invalid.
    _email = AppFormField::email([this](const QString &text) {
        const AppLocalizations l10n = pageTexts(this);
        if (text.isEmpty())
            return texts::pleaseEnterEmail(l10n);
        return looksLikeEmailAddress(text) ? QString() : texts::pleaseEnterValidEmail(l10n);
    });
    _email->setObjectName(u"profileEmailField"_s);
    _email->setText(user ? user->email : QString());
    // An operator acting as the user mends what the user sees, never how the user signs in.
    const bool ownHands = !session.isImpersonating;
    // saveChanges still reads a disabled field, so during impersonation the email goes out as it
    // was filled in here.
    _email->setEnabled(ownHands);
    // Must be set before the phone field is built, which takes it as its initial value. It then
    // follows the changed signal, so a number the user never touches is saved as it was loaded.
    _phoneText = user ? user->phone.value_or(QString()) : QString();
    _phone = new PhoneInputField(l10n,
        { .label = texts::phone(l10n),
            .initialValue = _phoneText,
            .prefixIcon = u"phone"_s,
            .companyCountry = PhoneInputField::companyCountryOf(session) });
    _phone->setObjectName(u"profilePhoneField"_s);
    connect(_phone, &PhoneInputField::changed, this,
        [this](const QString &number) { _phoneText = number; });
    column->addWidget(_name);
    column->addWidget(_email);
    column->addWidget(_phone);

    auto *preferences = new SettingsNavTile(scope,
        { .icon = u"tune"_s,
            .title = texts::preferences(l10n),
            .subtitle = texts::preferencesSubtitle(l10n),
            .route = routeids::preferenceSettings.path.toString() });
    preferences->setObjectName(u"profilePreferencesRow"_s);
    column->addWidget(preferences);

    // Decided once at construction, like the email field above.
    if (ownHands) {
        column->addWidget(pageHeading(texts::security(l10n), content));
        auto *password = outlined(texts::changePassword(l10n), u"lock"_s, content);
        password->setObjectName(u"profileChangePasswordButton"_s);
        connect(password, &QAbstractButton::clicked, this, [this] {
            // The router is looked up at the click, and without one the button does nothing.
            if (router::Router *router = routerOf(this))
                pushPage(*router, locationOf(routeids::changePassword));
        });
        column->addWidget(password, 0, Qt::AlignLeft);
    }

    column->addWidget(pageHeading(texts::connectedAccounts(l10n), content));
    column->addLayout(_googleSlot);

    QLabel *danger = pageHeading(texts::dangerZone(l10n), content);
    keepAccentText(danger, QColor::fromRgba(kSettingsDangerRed));
    column->addWidget(danger);
    column->addLayout(_deletionSlot);
    column->addStretch(1);

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    ui::setScrolledPage(scroll, content);
    layout->addWidget(scroll, 1);

    // The button is added to the outer layout and not to the scrolled column, so it stays in view
    // however far the page is scrolled.
    _save = new ui::Button(texts::save(l10n), ui::Button::Variant::Filled, this);
    _save->setObjectName(u"profileSaveButton"_s);
    _save->setIconName(u"save"_s);
    connect(_save, &QAbstractButton::clicked, this, [this] { saveChanges(); });
    layout->addWidget(_save, 0, Qt::AlignRight);

    // The constructor puts nothing into the slots itself; their content comes from this callback,
    // and later changes such as a linked account or a requested deletion arrive the same way.
    // Keeping the subscription in a member ties it to the page.
    _session = state::watch(scope, authProvider, this, [this](const auto &) {
        clear(_avatarSlot);
        _avatarSlot->addWidget(buildAvatar(), 0, Qt::AlignHCenter);
        showGoogleRow();
        showDeletionSection();
    });
}

ProfileEditScreen::~ProfileEditScreen() = default;

// Returns a button without a parent; the caller must add it to a slot, whose layout then gives it
// one. A picture picked but not yet saved wins over the stored avatar, so a session change does
// not make the preview fall back.
QWidget *ProfileEditScreen::buildAvatar()
{
    const std::optional<AuthUser> &user = _scope.read(authProvider).user;
    auto *button = new QPushButton;
    button->setObjectName(u"profileAvatarButton"_s);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    auto *inner = new QHBoxLayout(button);
    inner->setContentsMargins({});
    if (_picked) {
        auto *picture = new QLabel(button);
        picture->setObjectName(u"profilePickedPicture"_s);
        QPixmap pixmap;
        pixmap.loadFromData(*_picked);
        // Expanding keeps the proportions and fills the square: a 400 by 200 picture becomes 200
        // by 100, and the fixed 100 by 100 label cuts off the extra width.
        picture->setPixmap(
            pixmap.scaled(100, 100, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
        picture->setFixedSize(100, 100);
        inner->addWidget(picture);
    } else {
        inner->addWidget(UserAvatar::xl(user ? user->avatar.value_or(QString()) : QString(),
            user ? user->name : u"U"_s, button));
    }
    // The picture is the button: none of the style's fill, padding or smallest height.
    const QSize size = inner->sizeHint();
    button->setStyleSheet(u"QPushButton { background: transparent; padding: 0px; border: none; "
                          "min-width: %1px; min-height: %2px; }"_s.arg(size.width())
                              .arg(size.height()));
    button->setFixedSize(size);
    connect(button, &QPushButton::clicked, this, [this] { pickImage(); });
    return button;
}

// The time stamp of the request decides what is shown: without one, the button to request
// deletion; with one, a banner with the due date and the button to withdraw. With no user the
// section stays empty.
void ProfileEditScreen::showDeletionSection()
{
    clear(_deletionSlot);
    const AppLocalizations l10n = pageTexts(this);
    const std::optional<AuthUser> &user = _scope.read(authProvider).user;
    if (!user)
        return;
    if (!user->deletionRequestedAt) {
        // Built without a parent; adding it to the slot's layout hands it to the widget that holds
        // the layout.
        auto *request = outlined(texts::requestAccountDeletion(l10n), u"delete_forever"_s, nullptr);
        request->setObjectName(u"profileRequestDeletionButton"_s);
        request->setContentColor(QColor::fromRgba(kSettingsDangerRed));
        connect(request, &QAbstractButton::clicked, this, [this] { requestDeletion(); });
        _deletionSlot->addWidget(request, 0, Qt::AlignLeft);
        return;
    }
    auto *banner = new QWidget;
    banner->setObjectName(u"profileDeletionBanner"_s);
    auto *row = new QHBoxLayout(banner);
    row->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.md, ui::theme().spacing.md,
        ui::theme().spacing.md);
    const QColor tint = QColor::fromRgba(kDeletionPendingOrange);
    // Asks Qt to paint the style sheet's background for this widget.
    banner->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the tint off the labels inside and relies on the object name set
    // above. HexArgb writes the transparency into the colour, which the default name format would
    // drop.
    banner->setStyleSheet(u"#profileDeletionBanner { background: %1; border-radius: 8px; }"_s.arg(
        ui::withAlpha(tint, 0.15).name(QColor::HexArgb)));
    auto *icon = new QLabel(banner);
    // Icon and text share this one colour derived from the tint, so the two match.
    const QColor foreground = readableAccent(tint);
    icon->setPixmap(ui::icon(u"warning"_s, foreground, 20).pixmap(20, 20));
    row->addWidget(icon);
    auto *text = new QLabel(
        texts::deletionPendingBanner(l10n, deletionDateText(*user->deletionRequestedAt)), banner);
    text->setObjectName(u"profileDeletionBannerText"_s);
    text->setWordWrap(true);
    setTextColor(text, foreground);
    row->addWidget(text, 1);
    _deletionSlot->addWidget(banner);
    auto *cancel = outlined(texts::cancelDeletionRequest(l10n), u"cancel"_s, nullptr);
    cancel->setObjectName(u"profileCancelDeletionButton"_s);
    cancel->setContentColor(QColor::fromRgba(kCancelOrange));
    connect(cancel, &QAbstractButton::clicked, this, [this] { cancelDeletion(); });
    _deletionSlot->addWidget(cancel, 0, Qt::AlignLeft);
}

// Shows either the linked row or the button to link. The button takes its loading state from
// _linking, so a rebuild in the middle of a sign-in, for instance by a session change, still shows
// it as running.
void ProfileEditScreen::showGoogleRow()
{
    clear(_googleSlot);
    const AppLocalizations l10n = pageTexts(this);
    const std::optional<AuthUser> &user = _scope.read(authProvider).user;
    if (user && user->hasGoogleConnected) {
        _googleSlot->addWidget(connectedAccountTile(texts::googleConnected(l10n), this));
        return;
    }
    auto *connect = new GoogleSignInButton(texts::connectGoogle(l10n), this);
    connect->setObjectName(u"profileConnectGoogleButton"_s);
    connect->setHasAction(true);
    connect->setLoading(_linking);
    // Qualified because the local variable named connect hides the member function.
    QObject::connect(connect, &QAbstractButton::clicked, this, [this] { linkGoogle(); });
    _googleSlot->addWidget(connect, 0, Qt::AlignLeft);
}

// The account that comes back from the browser is linked only when it is the signed-in user's
// own; any other is refused and the session stays as it was.
void ProfileEditScreen::linkGoogle()
{
    if (_linking)
        return;
    // Raised before the redraw, which reads it to show the button as loading.
    _linking = true;
    showGoogleRow();
    // The browser step can outlast the page, so the coroutine checks this pointer after each await
    // before it touches the page or its texts.
    QPointer self(this);
    const auto session = _scope.notifier(authProvider);
    state::Scope *scope = &_scope;
    runForOwner(this, [self, session, scope]() -> QCoro::Task<void> {
        std::optional<QString> message;
        bool linked = false;
        try {
            const OAuthCallbackResult result = co_await session->startBrowserSignIn();
            if (!self)
                co_return;
            if (!result.isSuccess()) {
                // A result without an error text of its own falls back to the general sign-in
                // message.
                message = result.error.value_or(texts::authenticationFailed(pageTexts(self)));
            } else {
                const QString token = *result.token;
                const bool sameUser = co_await session->completeAccountLink(token);
                if (!self)
                    co_return;
                // Read again only after the link call has finished, because the answer depends on
                // the session as it stands then.
                const std::optional<AuthUser> &user = scope->read(authProvider).user;
                // All three must hold: the same account came back, someone is still signed in, and
                // the session now reports Google as connected. If the account matches but the
                // session does not show the link, the user gets the failure message.
                linked = sameUser && user && user->hasGoogleConnected;
                if (!linked)
                    message = texts::failedToLinkAccount(pageTexts(self));
            }
        } catch (...) {
            if (!self)
                co_return;
            // A throw from either await ends here and becomes a message, so the steps below still
            // run and the button does not stay loading.
            message = friendlyErrorMessage(std::current_exception());
        }
        if (!self)
            co_return;
        // Lowered before the redraw, again because showGoogleRow reads it. Each path that leaves
        // linked false has set a message by now.
        self->_linking = false;
        self->showGoogleRow();
        if (linked)
            SnackBarHelper::showSuccess(self, texts::accountLinkedSuccess(pageTexts(self)));
        else
            SnackBarHelper::showError(self, message.value_or(QString()));
    });
}

// Shared by saving and the deletion steps, so Save is also disabled while a deletion step is being
// sent.
void ProfileEditScreen::setSaving(bool saving)
{
    _saving = saving;
    _save->setEnabled(!saving);
}

// Only keeps the chosen bytes and redraws the avatar; nothing is uploaded until saveChanges runs.
void ProfileEditScreen::pickImage()
{
    QPointer self(this);
    // The coroutine gets its own share of the picker, which therefore outlives the page if the
    // page closes while picking.
    const auto picker = _picker;
    runForOwner(
        this,
        [self, picker]() -> QCoro::Task<void> {
            const QPointer<QWidget> context(self.data());
            auto picking = picker->pickAndCropProfileImage(context);
            std::optional<QByteArray> picked = co_await std::move(picking);
            // No result leaves an earlier choice and its preview as they were.
            if (!self || !picked)
                co_return;
            // Stored before the rebuild, since buildAvatar takes the preview from _picked.
            self->_picked = std::move(picked);
            clear(self->_avatarSlot);
            self->_avatarSlot->addWidget(self->buildAvatar(), 0, Qt::AlignHCenter);
        },
        [self](std::exception_ptr failure) {
            // The failure may arrive after the page is gone; then there is nowhere to show it.
            if (self) {
                SnackBarHelper::showError(self,
                    texts::errorSelectingImage(pageTexts(self), friendlyErrorMessage(failure)));
            }
        });
}

// Validates, uploads a picked picture, then sends the profile. On success the page closes if it
// can; on failure it stays with its fields and the picked picture, so pressing Save again repeats
// the upload too.
void ProfileEditScreen::saveChanges()
{
    if (_saving)
        return;
    // Run on its own line so that a bad name does not keep the email from being checked: one press
    // marks both.
    const bool nameValid = _name->validate();
    if (!_email->validate() || !nameValid)
        return;
    setSaving(true);
    const auto session = _scope.notifier(authProvider);
    const std::optional<AuthUser> &user = _scope.read(authProvider).user;
    // Used only to name the uploaded file: id 42 gives 42.jpg, and a missing or empty id gives
    // unknown.jpg.
    const QString id = user && !user->id.isEmpty() ? user->id : u"unknown"_s;
    // Shared ownership keeps the service alive inside the coroutine until the upload has finished,
    // after this method has long returned.
    const auto storage
        = std::make_shared<StorageService>(_scope.read(httpClientProvider)->options().baseUrl,
            *_scope.read(secureStorageServiceProvider));
    // Picture and texts are copied at the press, so edits made while saving are not sent. An empty
    // phone is passed as no value rather than as an empty text.
    runAction(this,
        [session, storage, id, picked = _picked, name = _name->text(), email = _email->text(),
            phone = _phoneText.isEmpty() ? std::nullopt
                                         : std::optional(_phoneText)]() -> QCoro::Task<void> {
            std::optional<QString> avatar;
            // The upload must come first because its result is the avatar passed to updateProfile.
            // If it throws, the profile is not sent; without a new picture the avatar is passed as
            // no value.
            if (picked) {
                const QString fileName = id + u".jpg"_s;
                auto uploading = storage->uploadBytes(
                    *picked, fileName, u"user_profiles"_s, QByteArray("image/jpeg"));
                avatar = co_await std::move(uploading);
            }
            co_await session->updateProfile(name, email, phone, avatar);
        },
        { .done =
                [this] {
                    setSaving(false);
                    // Shown on the window so that the message does not depend on this page, which
                    // may be popped next.
                    SnackBarHelper::showSuccess(
                        window(), texts::profileUpdatedSuccess(pageTexts(this)));
                    if (router::Router *router = routerOf(this); router && router->canPop())
                        router->pop();
                },
            .failed = [this](std::exception_ptr) { setSaving(false); } });
}

// Nothing is sent until the user confirms. The session notifier is fetched and the success text
// chosen only then, in the language of that moment.
void ProfileEditScreen::requestDeletion()
{
    const AppLocalizations l10n = pageTexts(this);
    askDeletionStep(this, ConfirmationDialogType::destructive, u"delete_forever"_s,
        texts::requestAccountDeletion(l10n), texts::confirmRequestDeletion(l10n), [this] {
            const auto session = _scope.notifier(authProvider);
            sendDeletionStep(
                [session]() -> QCoro::Task<void> { co_await session->requestAccountDeletion(); },
                texts::deletionRequestedSuccess(pageTexts(this)));
        });
}

// The counterpart of requestDeletion, with the same path through the dialog and sendDeletionStep
// but a warning instead of a destructive prompt.
void ProfileEditScreen::cancelDeletion()
{
    const AppLocalizations l10n = pageTexts(this);
    askDeletionStep(this, ConfirmationDialogType::warning, u"cancel"_s,
        texts::cancelDeletionRequest(l10n), texts::confirmCancelDeletion(l10n), [this] {
            const auto session = _scope.notifier(authProvider);
            sendDeletionStep([session] { return session->cancelAccountDeletion(); },
                texts::deletionCancelledSuccess(pageTexts(this)));
        });
}

// Runs either step under the saving flag, which both outcomes lower again. It does not rebuild the
// deletion section: that follows from the session watch once the user's time stamp changes.
void ProfileEditScreen::sendDeletionStep(
    std::function<QCoro::Task<void>()> step, const QString &success)
{
    setSaving(true);
    runAction(this, std::move(step),
        { .done =
                [this, success] {
                    setSaving(false);
                    // Unlike after a save, the page stays open, so it can carry the message
                    // itself.
                    SnackBarHelper::showSuccess(this, success);
                },
            .failed = [this](std::exception_ptr) { setSaving(false); } });
}
