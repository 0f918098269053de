/*
 * Builds the refusal page and runs its three actions. The request and the permission check each
 * have a flag, and its setter disables the button and calls retranslate, which derives texts,
 * icons, loaders and the row's width from the current flags. The same method serves language
 * changes, so a running action keeps its busy look in the new language. Both actions clear their
 * flag on success and on failure alike.
 */
#include "presentation/common/permissions/access_denied_wall.h"

#include "core/navigation/pop_or_go.h"
#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/network_and_sign_in.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/workspace_shell_shared_views.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/permissions/access_request_holder.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/status/app_loader.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/flow_layout.h"
#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kWallLockSize = 64;
constexpr int kWallLoaderSize = 18;
// A blank icon keeps the button's room for the loader that stands in its place.
const QString kLoaderRoom = u" "_s;

// The button starts without text; retranslate supplies it, so that the wording is chosen in one
// place for both the idle and the busy state.
ui::Button *wallButton(
    const QString &objectName, ui::Button::Variant variant, const QString &icon, QWidget *parent)
{
    auto *button = new ui::Button(QString(), variant, parent);
    button->setObjectName(objectName);
    button->setIconName(icon);
    return button;
}

// The loader over the button's icon, hidden until the button is busy.
AppLoader *loaderOver(ui::Button *button)
{
    auto *loader = new AppLoader(kWallLoaderSize, QString(), button);
    loader->hide();
    return loader;
}

// Centres the loader and the text as one group, with the loader at its left end. With a text of
// 100, a gap of 8 and a size hint 160 wide, the group takes 100 + 18 + 8 = 126 and the loader
// starts at (160 - 126) / 2 = 17. The button's text must be set before this call, because both the
// text width and the size hint depend on it.
void placeLoader(AppLoader *loader, ui::Button *button, bool busy)
{
    loader->setVisible(busy);
    if (!busy)
        return;
    const ui::Theme &t = ui::theme();
    // The measured font has to be the one the button draws its text in, else the loader drifts
    // away from the blank icon's room.
    const QFontMetrics metrics(t.font(t.text.labelLarge));
    const int content = metrics.horizontalAdvance(button->text()) + kWallLoaderSize + t.spacing.sm;
    // The size hint is used instead of the current size, so the position is right even before the
    // layout has placed the button.
    const int left = (button->sizeHint().width() - content) / 2;
    loader->setGeometry(left, (button->sizeHint().height() - kWallLoaderSize) / 2, kWallLoaderSize,
        kWallLoaderSize);
    loader->raise();
}

} // namespace

// Members are initialised in the order the class declares them: each loader takes its button as
// parent, so the buttons must stay declared ahead of the loaders.
AccessDeniedWall::AccessDeniedWall(state::Scope &scope, std::optional<QString> resourceLabel,
    std::optional<QString> permission, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _resourceLabel(std::move(resourceLabel))
    , _permission(std::move(permission))
    , _title(new QLabel(this))
    , _message(new QLabel(this))
    , _hint(new QLabel(this))
    , _request(
          wallButton(u"requestAccessButton"_s, ui::Button::Variant::Filled, u"lock_open"_s, this))
    , _check(wallButton(
          u"checkPermissionsButton"_s, ui::Button::Variant::Outlined, u"refresh"_s, this))
    , _back(wallButton(u"goBackButton"_s, ui::Button::Variant::Text, u"arrow_back"_s, this))
    , _buttons(new QWidget(this))
    , _requestLoader(loaderOver(_request))
    , _checkLoader(loaderOver(_check))
{
    setObjectName(u"accessDeniedWall"_s);
    const ui::Theme &t = ui::theme();
    const QColor muted = t.colors.onSurfaceVariant;

    auto *lock = new QLabel(this);
    lock->setObjectName(u"accessDeniedLock"_s);
    lock->setPixmap(
        ui::icon(u"lock_outline"_s, muted, kWallLockSize).pixmap(kWallLockSize, kWallLockSize));
    lock->setAlignment(Qt::AlignCenter);

    _title->setObjectName(u"accessDeniedTitle"_s);
    QFont titleFont = t.font(t.text.titleMedium);
    titleFont.setWeight(QFont::DemiBold);
    _title->setFont(titleFont);
    _title->setStyleSheet(u"color: %1;"_s.arg(t.colors.onSurface.name()));
    // Plain text keeps a resource label that contains markup characters from being read as rich
    // text, and wrapping lets long translations grow downwards.
    for (QLabel *label : { _title, _message, _hint }) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
    }
    _message->setObjectName(u"accessDeniedMessage"_s);
    _message->setFont(t.font(t.text.bodyMedium));
    _message->setStyleSheet(u"color: %1;"_s.arg(muted.name()));
    _hint->setObjectName(u"accessDeniedHint"_s);
    _hint->setFont(t.font(t.text.bodySmall));
    // The muted colour at full strength: fainter, the hint is too weak to read.
    _hint->setStyleSheet(u"color: %1;"_s.arg(muted.name()));

    // One centred row where the three fit, else as many centred rows as they need: the box
    // takes the width of one row at most (`retranslate`), the stretches beside it the rest.
    auto *buttonsBox = _buttons;
    buttonsBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *buttons = new ui::FlowLayout(buttonsBox, ui::theme().spacing.sm);
    buttons->setContentsMargins({});
    buttons->setSpreadAround(true);
    // Adding the buttons to this layout makes them children of the box, although they were created
    // as children of the wall.
    buttons->addWidget(_request);
    buttons->addWidget(_check);
    buttons->addWidget(_back);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(ui::theme().spacing.xxl, ui::theme().spacing.xxl,
        ui::theme().spacing.xxl, ui::theme().spacing.xxl);
    column->setSpacing(t.spacing.md);
    column->addStretch();
    column->addWidget(lock);
    column->addWidget(_title);
    column->addWidget(_message);
    column->addWidget(_hint);
    // The column's own md spacing also falls between the hint and the row, so only the difference
    // is added and the full gap comes to xxl.
    column->addSpacing(ui::theme().spacing.xxl - t.spacing.md);
    auto *centred = new QHBoxLayout;
    centred->addStretch(1);
    // The large factor gives the box nearly all the width until it reaches its maximum; what is
    // left over then goes in equal parts to the two stretches, which centres the row.
    centred->addWidget(buttonsBox, 1000);
    centred->addStretch(1);
    column->addLayout(centred);
    column->addStretch();

    connect(_request, &ui::Button::clicked, this, &AccessDeniedWall::requestAccess);
    connect(_check, &ui::Button::clicked, this, &AccessDeniedWall::checkPermissions);
    connect(_back, &ui::Button::clicked, this, &AccessDeniedWall::goBack);
    // Has to come last, as it fills in and measures the widgets created above.
    retranslate();
}

void AccessDeniedWall::requestAccess()
{
    // The flag turns away a second call while a request is under way, in addition to the disabled
    // button.
    if (_requesting)
        return;
    setRequesting(true);
    const auto requests = _scope.notifier(accessRequestProvider);
    // The action holds its own copies of the notifier handle and the permission, so starting it
    // needs nothing from the wall. An absent permission is passed on as absent.
    runAction<std::optional<QString>>(
        this, [requests, permission = _permission] { return requests->requestAccess(permission); },
        [this](std::optional<QString> message) {
            // The backend's message is preferred; a missing or empty one falls back to the
            // translated confirmation.
            SnackBarHelper::showSuccess(this,
                message && !message->isEmpty() ? *message
                                               : texts::accessRequestSent(pageTexts(this)));
            setRequesting(false);
        },
        [this](std::exception_ptr) { setRequesting(false); });
}

// The silent reload keeps the user signed in when the network fails; the failure is told.
void AccessDeniedWall::checkPermissions()
{
    if (_checking)
        return;
    setChecking(true);
    const auto session = _scope.notifier(authProvider);
    // Success only frees the button. Where a PermissionGuard holds the wall, it watches the same
    // provider and replaces the wall once a session passes its test.
    runAction(this, [session] { return session->reloadUser(); },
        { .done = [this] { setChecking(false); },
            .failed = [this](std::exception_ptr) { setChecking(false); } });
}

void AccessDeniedWall::goBack()
{
    popOrGo(this, locationOf(routeids::dashboard));
}

// The flag must change before retranslate runs, since the text, icon and loader are all chosen
// from it.
void AccessDeniedWall::setRequesting(bool requesting)
{
    _requesting = requesting;
    _request->setEnabled(!requesting);
    retranslate();
}

void AccessDeniedWall::setChecking(bool checking)
{
    _checking = checking;
    _check->setEnabled(!checking);
    retranslate();
}

// Order matters here: texts and icons come first, then the loaders, which are placed by the new
// text widths, and last the row's maximum, which sums the new size hints. It is written to be
// repeated at any time, as it sets everything from the labels and flags.
void AccessDeniedWall::retranslate()
{
    const AppLocalizations l10n = pageTexts(this);
    _title->setText(texts::accessDeniedTitle(l10n));
    _message->setText(_resourceLabel ? texts::accessDeniedResourceMessage(l10n, *_resourceLabel)
                                     : texts::accessDeniedMessage(l10n));
    _hint->setText(texts::accessDeniedHint(l10n));
    _request->setText(_requesting ? texts::sending(l10n) : texts::requestAccess(l10n));
    _request->setIconName(_requesting ? kLoaderRoom : u"lock_open"_s);
    _check->setText(_checking ? texts::checkingPermissions(l10n) : texts::refreshPermissions(l10n));
    _check->setIconName(_checking ? kLoaderRoom : u"refresh"_s);
    _back->setText(texts::goBack(l10n));
    placeLoader(_requestLoader, _request, _requesting);
    placeLoader(_checkLoader, _check, _checking);
    // Room for exactly one row of three buttons and the two gaps between them: hints of 150, 170
    // and 100 with a gap of 8 give 420 + 16 = 436. A busy text changes the hints, so the limit is
    // worked out on each call.
    _buttons->setMaximumWidth(_request->sizeHint().width() + _check->sizeHint().width()
        + _back->sizeHint().width() + 2 * ui::theme().spacing.sm);
}

void AccessDeniedWall::changeEvent(QEvent *event)
{
    // Longer or shorter translations also move the loaders and change the row's width, which is
    // why the whole method runs and not just the text setters.
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    QWidget::changeEvent(event);
}
