/*
 * Shows a round button in the corner of its parent that unfolds a short menu of things to create.
 * One number, the openness from 0 to 1, drives the button's turn and the menu's opacity and
 * height; an animation moves it and follow() applies it, then place() puts the widget back into
 * its corner. The session and the edit mode are watched: a change renders the entries again and
 * decides whether the button shows at all.
 */
#include "presentation/features/dashboard/navigation/dashboard_fab.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/features/dashboard/navigation/dashboard_fab_parts.h"
#include "presentation/features/dashboard/parts/dashboard_navigation.h"
#include "presentation/features/dashboard/providers/dashboard_edit_mode_provider.h"

#include "state/widgets.h"
#include "ui/theme.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QVBoxLayout>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFabMargin = 16;
constexpr int kFabAnimationMs = 250;

} // namespace

// The parent must not be null: its size places the button and its resize events are filtered. The
// initialisers follow the order of the members, since the entries' layout and the fade effect are
// built on _menu.
DashboardFab::DashboardFab(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _menu(new QWidget(this))
    , _entries(new QVBoxLayout(_menu))
    , _fade(new QGraphicsOpacityEffect(_menu))
    , _button(new DashboardFabButton(this))
    , _animation(new QVariantAnimation(this))
{
    setObjectName(u"dashboardFab"_s);
    _menu->setObjectName(u"dashboardFabMenu"_s);
    _button->setObjectName(u"dashboardFabButton"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(ui::theme().spacing.md);
    // The menu lies above the button, and place() fixes the bottom edge, so a growing menu unfolds
    // upwards.
    column->addWidget(_menu);
    column->addWidget(_button, 0, Qt::AlignRight);
    _entries->setContentsMargins({});
    _entries->setSpacing(ui::theme().spacing.md);
    _menu->setGraphicsEffect(_fade);
    _menu->hide();

    _animation->setDuration(kFabAnimationMs);
    _animation->setEasingCurve(QEasingCurve::InOutCubic);
    connect(_animation, &QVariantAnimation::valueChanged, this,
        [this](const QVariant &value) { follow(value.toReal()); });
    connect(_button, &QAbstractButton::clicked, this, [this] { setOpen(!_open); });

    parent->installEventFilter(this);
    // The constructor calls neither function itself; the watches below are what runs them.
    const auto again = [this](const auto &) {
        renderEntries();
        updateShown();
    };
    _watched.push_back(state::watch(_scope, authProvider, this, again));
    _watched.push_back(state::watch(_scope, dashboardEditModeProvider, this, again));
}

// Replaces the entries with those the signed-in user may use. It runs on changes of session, edit
// mode and locale, so it must also work while the menu is open or moving.
void DashboardFab::renderEntries()
{
    deleteLayoutItems(_entries);
    const AppLocalizations l10n = pageTexts(this);
    if (signedInMay(_scope, u"projects.create"_s)) {
        auto *entry = new DashboardFabEntry(texts::newProject(l10n), u"folder"_s,
            argb(fixedcolors::kPurple500), [this] { chooseNewProject(); });
        entry->setObjectName(u"dashboardFabNewProject"_s);
        _entries->addWidget(entry);
    }
    if (signedInMay(_scope, u"crm.create_clients"_s)) {
        auto *entry = new DashboardFabEntry(texts::newClient(l10n), u"person_add"_s,
            argb(fixedcolors::kTeal500), [this] { chooseNewClient(); });
        entry->setObjectName(u"dashboardFabNewClient"_s);
        _entries->addWidget(entry);
    }
    // The new entries can have another height, so the current openness is applied again: the
    // animated value in mid-run, else the resting value of 1 or 0.
    follow(_animation->state() == QAbstractAnimation::Running ? _animation->currentValue().toReal()
                                                              : (_open ? 1.0 : 0.0));
}

void DashboardFab::updateShown()
{
    const AuthState session = _scope.read(authProvider);
    // A user without a company does not get the button.
    const bool member = session.user && session.user->company;
    setVisible(member && !_scope.read(dashboardEditModeProvider));
    raise();
}

void DashboardFab::setOpen(bool open)
{
    if (open == _open)
        return;
    _open = open;
    // Read before stop(), because a stopped animation would no longer report that it was running.
    // A menu reversed at 0.4 starts again from 0.4 instead of jumping to an end.
    const qreal from = _animation->state() == QAbstractAnimation::Running
        ? _animation->currentValue().toReal()
        : (open ? 0.0 : 1.0);
    _animation->stop();
    _animation->setStartValue(from);
    _animation->setEndValue(open ? 1.0 : 0.0);
    _animation->start();
}

// The menu's height and opacity and the button's turn follow the animation.
void DashboardFab::follow(qreal openness)
{
    // Opacity and height scale together: a menu whose entries want 100 pixels gets at most 25 of
    // them at an openness of 0.25. At 0 it is hidden, so it takes no room in the layout and the
    // widget shrinks to the button.
    _button->setOpenness(openness);
    _fade->setOpacity(openness);
    _menu->setVisible(openness > 0);
    _menu->setMaximumHeight(int(_entries->sizeHint().height() * openness));
    place();
}

void DashboardFab::place()
{
    const QWidget *page = parentWidget();
    // Without this the size hint could still be that of the previous menu height, as layouts are
    // normally recomputed later. On a page of 800 by 600 a closed button of 56 by 56 then lands at
    // 728, 528.
    layout()->activate();
    resize(sizeHint());
    move(page->width() - width() - kFabMargin, page->height() - height() - kFabMargin);
    raise();
}

void DashboardFab::chooseNewProject()
{
    setOpen(false);
    openNewProjectFromDashboard(parentWidget(), _scope);
}

void DashboardFab::chooseNewClient()
{
    setOpen(false);
    openFromDashboard(this, locationOf(routeids::clientCreate));
}

bool DashboardFab::eventFilter(QObject *watched, QEvent *event)
{
    // The parent's geometry is already the new one when its resize event arrives. The event is not
    // consumed, so the parent still handles it.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

void DashboardFab::changeEvent(QEvent *event)
{
    // The entries' labels are fixed when they are made, so a new language needs new entries.
    if (event->type() == QEvent::LocaleChange)
        renderEntries();
    QWidget::changeEvent(event);
}
