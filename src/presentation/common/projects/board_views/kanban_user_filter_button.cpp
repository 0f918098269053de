/*
 * Shows a button that narrows the board to the projects of one member. The shared kanban filters
 * hold the choice: the menu writes to them, and the watch on them renders the icon, tooltip and
 * dot, so a change made elsewhere shows here too. The members come from a second watch that is set
 * up anew for each company, and the last loaded list is kept so that the menu can open without
 * waiting.
 */
#include "presentation/common/projects/board_views/kanban_user_filter_button.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/contracts_projects_quote_page.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/projects/projects_board_provider.h"
#include "presentation/common/session/signed_in_user_provider.h"
#include "presentation/common/team/team_members_provider.h"

#include "state/widgets.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QPainter>

using namespace Qt::StringLiterals;

QList<BoardMenuEntry> memberFilterEntries(const KanbanFilters &filters,
    const std::optional<QString> &signedInUserId, const QList<TeamMember> &members,
    const AppLocalizations &l10n)
{
    QList<BoardMenuEntry> entries;
    BoardMenuEntry all;
    // openMenu recognises this key and turns it back into an empty filter; every other key is
    // passed on as a user id.
    all.key = kAllProjectsKey;
    all.text = texts::allProjects(l10n);
    all.icon = u"group"_s;
    all.checked = !filters.assignedUserId;
    entries.append(all);
    if (signedInUserId) {
        BoardMenuEntry mine;
        // Using the user's own id as the key lets this row take the same path as any other
        // member's.
        mine.key = *signedInUserId;
        mine.text = texts::onlyMine(l10n);
        mine.icon = u"person"_s;
        mine.checked = filters.assignedUserId == signedInUserId;
        entries.append(mine);
    }
    QList<BoardMenuEntry> others;
    for (const TeamMember &member : members) {
        // The signed-in user is left out here because the row above already stands for them. With
        // nobody signed in the comparison with an empty optional is false, so it excludes no one.
        if (member.isPending || !member.user || member.userId == signedInUserId)
            continue;
        BoardMenuEntry row;
        row.key = member.userId;
        row.text = member.user->name;
        row.avatar = true;
        row.avatarUrl = member.user->avatar.value_or(QString());
        row.checked = filters.assignedUserId == member.userId;
        others.append(row);
    }
    // The members are gathered in a separate list so that the divider appears only when a row
    // follows it: a signed-in user alone in the team gets two rows and no divider.
    if (!others.isEmpty()) {
        BoardMenuEntry divider;
        divider.divider = true;
        entries.append(divider);
        entries.append(others);
    }
    return entries;
}

QString memberFilterTooltip(const KanbanFilters &filters,
    const std::optional<QString> &signedInUserId, const AppLocalizations &l10n)
{
    // Has to come first: with no filter and nobody signed in, both optionals are empty and compare
    // equal, and the next test would give the text for the user's own projects.
    if (!filters.assignedUserId)
        return texts::allProjects(l10n);
    if (filters.assignedUserId == signedInUserId)
        return texts::onlyMine(l10n);
    return texts::filterByMember(l10n);
}

KanbanUserFilterButton::KanbanUserFilterButton(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _button(new ui::IconButton(u"person_outline"_s))
{
    setObjectName(u"kanbanUserFilter"_s);
    _button->setObjectName(u"kanbanUserFilterButton"_s);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_button);
    connect(_button, &ui::IconButton::clicked, this, &KanbanUserFilterButton::openMenu);
    _filters
        = state::watch(_scope, kanbanFiltersProvider, this, [this](const auto &) { render(); });
    _session = state::watch(
        _scope, currentCompanyIdProvider, this, [this](const auto &) { followCompany(); });
}

KanbanUserFilterButton::~KanbanUserFilterButton() = default;

void KanbanUserFilterButton::followCompany()
{
    const QString company = _scope.read(currentCompanyIdProvider).value_or(QString());
    // Nothing to do for the same company while its watch is active, or while there is still no
    // company. An inactive watch is set up again even when the id is unchanged.
    if (company == _companyId && (_members.active() || company.isEmpty()))
        return;
    _companyId = company;
    // Emptied at once, so that the menu does not offer the previous company's members while the
    // new list is loading.
    _lastMembers.clear();
    _members = {};
    // Without a company the member list counts as empty and nothing is fetched.
    if (!company.isEmpty())
        _members = state::watch(_scope, teamMembersProvider(company), this,
            [this](const state::AsyncValue<QList<TeamMember>> &members) {
                // A list that is still loading is not taken over, so during a reload the menu
                // keeps the members it had.
                if (members.hasValue() && !members.isLoading())
                    _lastMembers = members.value();
            });
}

QList<BoardMenuEntry> KanbanUserFilterButton::entries() const
{
    // Filters and user are read when the menu opens, so the check marks match the state of that
    // moment.
    return memberFilterEntries(_scope.read(kanbanFiltersProvider),
        _scope.read(signedInUserIdProvider), _lastMembers, pageTexts(this));
}

void KanbanUserFilterButton::render()
{
    const KanbanFilters filters = _scope.read(kanbanFiltersProvider);
    const bool narrowed = filters.assignedUserId.has_value();
    _button->setIconName(narrowed ? u"person"_s : u"person_outline"_s);
    _button->setContentColor(narrowed ? ui::theme().colors.primary : QColor());
    _button->setToolTip(
        memberFilterTooltip(filters, _scope.read(signedInUserIdProvider), pageTexts(this)));
    // The dot is painted by this widget and not by the button, so the widget needs its own repaint
    // when the filter changes.
    update();
}

void KanbanUserFilterButton::openMenu()
{
    // The menu lives on the stack and is destroyed when this method returns; it works on the
    // entries as they were when it opened.
    BoardMenu menu(entries(), this);
    const std::optional<QString> chosen = menu.choose(_button);
    // A dismissed menu leaves the filter as it was, unlike choosing the row for all projects,
    // which clears it.
    if (!chosen)
        return;
    const auto notifier = _scope.notifier(kanbanFiltersProvider);
    if (*chosen == kAllProjectsKey)
        notifier->setAssignedUserId(std::nullopt);
    else
        notifier->setAssignedUserId(*chosen);
}

void KanbanUserFilterButton::paintEvent(QPaintEvent *)
{
    // Reads the filter afresh instead of keeping a copy, so the dot cannot disagree with the
    // shared state.
    if (!_scope.read(kanbanFiltersProvider).assignedUserId)
        return;
    // The dot that tells the board is narrowed to one member.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ui::theme().colors.error);
    // The centre lies 10 pixels from the right and top edges; with radius 4 the dot covers 6 to 14
    // pixels from each.
    painter.drawEllipse(QPointF(width() - 10, 10), 4, 4);
}
