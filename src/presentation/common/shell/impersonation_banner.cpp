/*
 * Follows the sign-in state and shows a coloured bar with the impersonated user's name and two
 * ways out. forScope wires the bar to the application; elsewhere it works through its action
 * callbacks. An impersonation can end by a button here or from outside, and the _leaving flag
 * tells the two apart so that only one of them navigates. The child widgets do not exist before
 * the first impersonation, so code that touches them must come after build.
 */
#include "presentation/common/shell/impersonation_banner.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/app_router.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/radius_scale_theme.h"
#include "core/utils/provider_cache.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/session/auth_provider.h"

#include "state/widgets.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// The chip is returned without a parent; the row layout gives it one. The alpha is out of 255, so
// 51 is a 20% background and 64 about 25%.
QPushButton *exitChip(const QString &name, int backgroundAlpha)
{
    auto *chip = new QPushButton;
    chip->setObjectName(name);
    chip->setCursor(Qt::PointingHandCursor);
    chip->setFlat(true);
    const int radius = int(12 * RadiusScaleTheme::of(ui::theme()));
    // The two-argument arg fills %1 and %2 in one pass and leaves %3 for the radius, which is 6 at
    // a scale of 0.5. HexArgb keeps the alpha that a plain name() would drop.
    chip->setStyleSheet(
        u"QPushButton { color: %1; background: %2;"
        " border: none; border-radius: %3px; padding: 4px 10px; font-weight: 600; }"_s
            .arg(argb(fixedcolors::kWhite).name(),
                argb(fixedcolors::kWhite, backgroundAlpha).name(QColor::HexArgb))
            .arg(radius));
    return chip;
}

} // namespace

ImpersonationBanner::ImpersonationBanner(ImpersonationBannerActions actions, QWidget *parent)
    : QWidget(parent)
    , _actions(std::move(actions))
{
    setObjectName(u"impersonationBanner"_s);
    // The explicit hide keeps the bar hidden when its parent is shown.
    setVisible(false);
}

// Built when the bar first shows: most runs never impersonate, and the bar is made with the
// first window.
void ImpersonationBanner::build()
{
    const ui::Theme &t = ui::theme();
    const AppLocalizations l10n = AppLocalizations::of(this);
    _icon = new QLabel;
    _label = new QLabel;
    _switchUser = exitChip(u"impersonationSwitchUser"_s, 51);
    _stop = exitChip(u"impersonationStop"_s, 64);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ui::theme().spacing.md,
        ui::theme().spacing.xs + ui::theme().spacing.xxs, ui::theme().spacing.md,
        ui::theme().spacing.xs + ui::theme().spacing.xxs);
    row->setSpacing(0);
    row->addWidget(_icon);
    row->addSpacing(ui::theme().spacing.sm);
    _label->setObjectName(u"impersonationLabel"_s);
    // Characters of a user name that look like markup appear literally.
    _label->setTextFormat(Qt::PlainText);
    QFont font = t.font(t.text.bodyMedium);
    font.setPixelSize(13);
    font.setWeight(QFont::DemiBold);
    _label->setFont(font);
    _label->setStyleSheet(u"color: %1;"_s.arg(argb(fixedcolors::kWhite).name()));
    _label->setMinimumWidth(0);
    // The ignored width, with the stretch below, gives the label whatever room is left, so a long
    // name is cut instead of widening the window. The tooltip carries the whole text.
    _label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(_label, 1);
    _switchUser->setText(texts::switchUser(l10n));
    row->addWidget(_switchUser);
    row->addSpacing(ui::theme().spacing.sm);
    _stop->setText(texts::quoteFollowUpsStop(l10n));
    row->addWidget(_stop);
    connect(_switchUser, &QPushButton::clicked, this,
        [this] { leave(locationOf(routeids::adminUsers)); });
    connect(_stop, &QPushButton::clicked, this, [this] { leave(locationOf(routeids::dashboard)); });
    _icon->setPixmap(ui::icon(u"admin_panel_settings"_s, argb(fixedcolors::kWhite), 18).pixmap(18));
    _switchUser->setIcon(ui::icon(u"swap_horiz"_s, argb(fixedcolors::kWhite), 16));
}

ImpersonationBanner *ImpersonationBanner::forScope(state::Container &scope, QWidget *parent)
{
    ImpersonationBannerActions actions;
    // The callbacks hold the scope by reference, so it must outlive the bar.
    actions.stopImpersonation
        = [&scope] { return scope.notifier(authProvider)->stopImpersonation(); };
    actions.invalidateUserState = [&scope] { invalidateAllUserProviders(scope); };
    auto *banner = new ImpersonationBanner(std::move(actions), parent);
    // The bar stands above the router's view, so it steers the application's router.
    banner->_actions.go
        = [&scope](const QString &location) { scope.read(appRouterProvider)->go(location); };
    // Showing and hiding follow each change, but the ended notice needs a step from impersonating
    // to an authenticated session of one's own; signing out in the middle does not count.
    banner->_session = std::make_shared<state::Subscription>(state::listen(
        scope, authProvider, banner, [banner](const auto &previous, const AuthState &next) {
            banner->setImpersonation(next.isImpersonating, next.impersonatedUserName);
            // Back in the operator's own session without a way out of the bar taken: the
            // backend ended the impersonation (its hour is over).
            if (previous && previous->isImpersonating && !next.isImpersonating
                && next.status == AuthStatus::authenticated)
                banner->impersonationEnded();
        }));
    // The present state is applied by hand, so a bar made during an impersonation shows at once.
    const AuthState &now = scope.read(authProvider);
    banner->setImpersonation(now.isImpersonating, now.impersonatedUserName);
    return banner;
}

void ImpersonationBanner::setImpersonation(
    bool impersonating, const std::optional<QString> &userName)
{
    if (impersonating && !_label)
        build();
    setVisible(impersonating);
    // `_label` is still null here if no impersonation has happened yet, so the text may be set
    // only past this return.
    if (!impersonating)
        return;
    const QString text
        = texts::impersonatingUser(AppLocalizations::of(this), userName.value_or(QString()));
    _label->setToolTip(text);
    _label->setText(text);
}

void ImpersonationBanner::impersonationEnded()
{
    // A stop through leave also changes the session while it is being awaited; the notice and the
    // jump to the dashboard would then get in the way of leave's own destination.
    if (_leaving)
        return;
    SnackBarHelper::showInfo(window(), texts::impersonationEnded(AppLocalizations::of(this)));
    if (_actions.go)
        _actions.go(locationOf(routeids::dashboard));
}

// Both ways out end the impersonation first; the bar goes on in every case in which that returns.
void ImpersonationBanner::leave(const QString &location)
{
    runForOwner(this, [this, location]() -> QCoro::Task<> {
        QPointer<ImpersonationBanner> self(this);
        // The copy lives in the coroutine, so the callbacks stay usable even if the steps below
        // destroy the bar.
        const ImpersonationBannerActions actions = _actions;
        _leaving = true;
        if (actions.stopImpersonation)
            co_await actions.stopImpersonation();
        if (!self)
            co_return;
        _leaving = false;
        // User state is dropped before navigating, so the destination does not start from what was
        // cached for the impersonated user.
        if (actions.invalidateUserState)
            actions.invalidateUserState();
        if (actions.go)
            actions.go(location);
    });
}

void ImpersonationBanner::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), QColor::fromRgba(kBarColor));
}
