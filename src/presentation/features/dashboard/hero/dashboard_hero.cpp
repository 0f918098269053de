/*
 * Builds the head of the dashboard once in the constructor, then refills it from shared state. A
 * change of the session user, of whether there are several companies, of the user settings or of
 * the locale leads to render(), which rewrites the texts, the avatar and _canSwitch. Placement
 * runs apart from that: placeBriefing() moves the one briefing widget between the title row and
 * the column as the window's width crosses the desktop-large limit. Clicks on the avatar, the
 * title and the chevron arrive through eventFilter(), which relies on the _canSwitch that render()
 * last stored.
 */
#include "presentation/features/dashboard/hero/dashboard_hero.h"

#include "core/constants/app_constants.h"
#include "core/navigation/router_of.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/utils/time/app_clock.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/session/session_user_provider.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/team/company_switcher_sheet.h"
#include "presentation/common/team/user_companies_provider.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/highlighted_text.h"
#include "presentation/features/dashboard/hero/hero_briefing.h"
#include "presentation/features/dashboard/hero/hero_greeting.h"

#include "router/router.h"
#include "state/widgets.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kHeroAvatarRadius = 24;
constexpr int kHeroTitleLines = 2;
constexpr int kSwitchChevron = 24;

// The zone the user's own clock reads: their settings' zone once read, else the company's.
std::optional<QString> greetingZone(state::Scope &scope, const AuthUser &user)
{
    // A zone made of blanks counts as none: settings of "  " with a company zone of
    // "Europe/Berlin" give "Europe/Berlin". Settings not yet read fall through in the same way, so
    // an early greeting may use the company's zone until the watch on the settings renders again.
    const auto &settings = scope.read(userSettingsProvider);
    if (const auto value = settings.valueOrNull(); value && !value->timezone.trimmed().isEmpty())
        return value->timezone.trimmed();
    if (user.company && user.company->timezone && !user.company->timezone->trimmed().isEmpty())
        return user.company->timezone->trimmed();
    return std::nullopt;
}

} // namespace

// _titleRow and _actionsSlot are made without a parent and get one when they join the head's
// layouts below, while _column is set on the hero itself.
DashboardHero::DashboardHero(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _avatarSlot(new QWidget(this))
    , _greeting(new HighlightedText(this))
    , _title(new HighlightedText(this))
    , _switchChevron(new QLabel(this))
    , _titleRow(new QHBoxLayout)
    , _column(new QVBoxLayout(this))
    , _actionsSlot(new QHBoxLayout)
    , _briefing(new HeroBriefing(scope, this))
{
    setObjectName(u"dashboardHero"_s);
    const ui::Theme &theme = ui::theme();
    _column->setContentsMargins(theme.spacing.lg, theme.spacing.md, theme.spacing.lg, 0);
    _column->setSpacing(theme.spacing.md);
    auto *head = new QHBoxLayout;
    head->setSpacing(theme.spacing.md);
    auto *avatarLayout = new QVBoxLayout(_avatarSlot);
    avatarLayout->setContentsMargins({});
    _avatarSlot->setCursor(Qt::PointingHandCursor);
    _avatarSlot->installEventFilter(this);
    head->addWidget(_avatarSlot, 0, Qt::AlignVCenter);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(0);
    _greeting->setObjectName(u"heroGreeting"_s);
    // One line of greeting and at most two of title, each cut with an ellipsis: a long name
    // gives up its width rather than push the actions and the briefing off the row.
    _greeting->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lines->addWidget(_greeting);
    QFont headline = theme.font(theme.text.headlineSmall);
    headline.setWeight(QFont::Black);
    _title->setFont(headline);
    _title->setObjectName(u"heroTitle"_s);
    _title->setWordWrap(true);
    _title->setMaximumLines(kHeroTitleLines);
    const QFontMetrics titleMetrics(headline);
    // The height cap follows the line limit: with a line spacing of 30 pixels the title may grow
    // to 60 and no further.
    _title->setMaximumHeight(kHeroTitleLines * titleMetrics.lineSpacing());
    // Lets the layout squeeze the title below the width of its text, without which it would have
    // no cause to wrap or be cut.
    _title->setMinimumWidth(1);
    // The name takes the room it needs on one line before the briefing takes the rest; short of
    // room, the two share it and the name goes to its second line.
    QSizePolicy titlePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    titlePolicy.setHeightForWidth(true);
    _title->setSizePolicy(titlePolicy);
    _titleRow->setSpacing(theme.spacing.lg);
    _titleRow->addWidget(_title, 1);
    _switchChevron->setObjectName(u"heroCompanyChevron"_s);
    _switchChevron->setPixmap(
        ui::icon(u"keyboard_arrow_down"_s, theme.colors.onSurface, kSwitchChevron)
            .pixmap(kSwitchChevron, kSwitchChevron));
    _switchChevron->hide();
    _titleRow->addWidget(_switchChevron, 0, Qt::AlignVCenter);
    // Space left once the name is whole, which the name's own share must not halve.
    _titleRow->addStretch(0);
    _title->installEventFilter(this);
    _switchChevron->installEventFilter(this);
    lines->addLayout(_titleRow);
    head->addLayout(lines, 1);
    _actionsSlot->setContentsMargins({});
    head->addLayout(_actionsSlot);
    _column->addLayout(head);
    // First placement, from the width the window has at this moment; resizeEvent() decides again
    // when sizes change. It has to follow the lines above, since it moves the briefing between
    // layouts that must already be assembled.
    placeBriefing();

    // The watches ignore the value handed to them: render() reads its providers again, so it gives
    // the same result whichever of them changed. The settings are watched for the time zone that
    // greetingZone() takes from them.
    _watched.push_back(
        state::watch(_scope, sessionUserProvider, this, [this](const auto &) { render(); }));
    _watched.push_back(state::watch(
        _scope, hasMultipleCompaniesProvider, this, [this](const auto &) { render(); }));
    _watched.push_back(
        state::watch(_scope, userSettingsProvider, this, [this](const auto &) { render(); }));
}

void DashboardHero::showActions(QWidget *actions)
{
    // Joining the layout makes the widget a child of the hero, but a child added to a parent
    // already on screen stays hidden until it is shown. A further call adds its widget after the
    // earlier ones instead of replacing them.
    _actionsSlot->addWidget(actions);
    actions->show();
}

void DashboardHero::render()
{
    // Without a signed-in user the whole hero hides and the old contents stay as they were; the
    // return also guards each use of *user below.
    const std::optional<AuthUser> user = _scope.read(sessionUserProvider);
    setVisible(user.has_value());
    if (!user)
        return;
    const AppLocalizations l10n = pageTexts(this);
    const QString greeting
        = heroGreetingAt(_scope.read(appClockProvider)->now(), greetingZone(_scope, *user), l10n);
    _greeting->setText(greeting + u", "_s + firstNameOf(user->name));
    _title->setText(user->company ? user->company->name : texts::dashboard(l10n));
    // Caps the title at the width of its text on one line plus a small margin, so spare room goes
    // to its neighbours. It must follow setText(): for a text 180 pixels wide and a margin of 4
    // the cap is 184, and a longer name would be held to the old cap if this were not measured
    // again.
    _title->setMaximumWidth(
        _title->fontMetrics().horizontalAdvance(_title->text()) + ui::theme().spacing.xs);
    // The switch is offered only once the answer is known and true; while it is loading or has
    // failed, the chevron stays hidden and the title keeps the plain arrow.
    const auto several = _scope.read(hasMultipleCompaniesProvider);
    _canSwitch = user->company && several.hasValue() && several.value();
    _switchChevron->setVisible(_canSwitch);
    _title->setCursor(_canSwitch ? Qt::PointingHandCursor : Qt::ArrowCursor);
    _switchChevron->setCursor(_title->cursor());
    // takeAt() gives back only the layout's item, or null on the first render, which delete
    // accepts. The avatar widget itself is a direct child of the slot and is deleted separately,
    // so that renders don't pile up avatars.
    delete _avatarSlot->layout()->takeAt(0);
    qDeleteAll(_avatarSlot->findChildren<UserAvatar *>(Qt::FindDirectChildrenOnly));
    _avatarSlot->layout()->addWidget(new UserAvatar({ .avatarUrl = user->avatar.value_or(QString()),
        .name = user->name,
        .radius = kHeroAvatarRadius }));
}

// Idempotent: _briefingPlaced remembers the last choice, so a resize that stays on one side of the
// limit leaves the layouts alone. It starts empty, which makes the first call place the briefing
// either way.
void DashboardHero::placeBriefing()
{
    // The window's width decides, not the hero's own, which may be narrower.
    const bool beside = window() && AppBreakpoints::isDesktopLarge(window()->width());
    if (_briefingPlaced && *_briefingPlaced == beside)
        return;
    _briefingPlaced = beside;
    // Taken out of both layouts, as removing a widget from one that doesn't hold it does nothing;
    // the same widget is then added to one of them.
    _titleRow->removeWidget(_briefing);
    _column->removeWidget(_briefing);
    if (beside)
        _titleRow->insertWidget(1, _briefing, 1, Qt::AlignVCenter);
    else
        _column->addWidget(_briefing);
}

bool DashboardHero::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _avatarSlot && event->type() == QEvent::MouseButtonRelease) {
        // The settings take the dashboard's place rather than stacking on it.
        if (router::Router *router = routerOf(this))
            router->go(locationOf(routeids::settings));
        return true;
    }
    // The filter stays installed on the title and the chevron for good, so _canSwitch is what
    // turns their clicks on and off. With a single company the event passes on to the base class.
    if ((watched == _title || watched == _switchChevron) && _canSwitch
        && event->type() == QEvent::MouseButtonRelease) {
        showCompanySwitcher(_scope, this);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void DashboardHero::resizeEvent(QResizeEvent *event)
{
    placeBriefing();
    QWidget::resizeEvent(event);
}

void DashboardHero::changeEvent(QEvent *event)
{
    // The labels hold finished strings, so a new locale shows only after they are fetched and set
    // again.
    if (event->type() == QEvent::LocaleChange)
        render();
    QWidget::changeEvent(event);
}
