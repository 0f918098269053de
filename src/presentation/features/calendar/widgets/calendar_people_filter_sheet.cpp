/*
 * Edits a checklist of team members as a working copy and emits it when the bottom button is
 * pressed. The header is built once; the list and the footer are made anew by `rebuild`, which
 * runs when the team data changes, when the search text changes, and after each tick, role choice
 * or clearing. Those last three change `_working` or `_role` first and then queue the rebuild, so
 * the widgets are drawn from that state and hold none of their own. The person kind adds a search
 * field, role chips and role headings to the plain list of the salesperson kind.
 */
#include "presentation/features/calendar/widgets/calendar_people_filter_sheet.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/support_reviews_reports.h"
#include "presentation/common/team/participant_groups.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/cards/subsection_header.h"
#include "presentation/common/widgets/fields/selector_row_parts.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/rows/check_row.h"

#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/chip.h"
#include "ui/divider.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QString calendarChosenName(CalendarPeopleFilterSheet::Kind kind, const QString &name)
{
    if (kind == CalendarPeopleFilterSheet::Kind::Salesperson)
        return name;
    // Cuts at the first space: "Ana Maria Silva" gives "Ana", and a name without a space comes
    // back whole.
    return name.section(u' ', 0, 0);
}

CalendarPeopleFilterSheet::CalendarPeopleFilterSheet(state::Container &scope,
    const AppLocalizations &l10n, Kind kind, QString companyId, Choice chosen, QWidget *parent)
    : ui::BottomSheet(parent)
    , _scope(scope)
    , _l10n(l10n)
    , _kind(kind)
    , _companyId(std::move(companyId))
    , _working(std::move(chosen))
    , _area(new HolderArea(u"calendarPeople"_s))
{
    setObjectName(kind == Kind::Person ? u"calendarPersonSheet"_s : u"calendarSalespersonSheet"_s);
    setHeightFraction(0.5);
    setDragRange(0.3, kind == Kind::Person ? 0.8 : 0.85);
    buildHeader();
    contentLayout()->addWidget(_area, 1);
    // The watch can lead to `rebuild`, which uses the clear button, the area and, for people, the
    // search field, so all of them are in place before it starts.
    _members = state::watch(
        _scope, teamMembersProvider(_companyId), this, [this](const auto &) { rebuild(); });
}

void CalendarPeopleFilterSheet::buildHeader()
{
    const ui::Theme &theme = ui::theme();
    auto *header = new QHBoxLayout;
    if (_kind == Kind::Salesperson)
        header->addWidget(new IconView(u"badge"_s, 22, theme.colors.primary));
    const QString title
        = _kind == Kind::Person ? texts::filterByPerson(_l10n) : texts::salesperson(_l10n);
    header->addWidget(
        rowText(title, theme.text.titleMedium.withWeight(600), theme.colors.onSurface), 1);
    auto *clear
        = new ui::Button(_kind == Kind::Person ? texts::clearFilters(_l10n) : texts::clear(_l10n),
            ui::Button::Variant::Text);
    clear->setObjectName(u"calendarPeopleClear"_s);
    // Empties the ids and their names together; the search text and the chosen role stay as they
    // are.
    connect(clear, &QAbstractButton::clicked, this, [this] {
        _working = {};
        refreshSoon();
    });
    header->addWidget(clear);
    _clear = clear;
    contentLayout()->addLayout(header);
    // The salesperson sheet has no search, so `_search` stays null there and `listOf` must return
    // before reading it.
    if (_kind == Kind::Salesperson)
        return;
    contentLayout()->addWidget(new ui::Divider);
    _search = new QLineEdit;
    _search->setObjectName(u"calendarPeopleSearch"_s);
    _search->setPlaceholderText(texts::searchHint(_l10n));
    _search->addAction(
        ui::icon(u"search"_s, theme.colors.onSurfaceVariant, 20), QLineEdit::LeadingPosition);
    _search->setClearButtonEnabled(true);
    // The field lies outside the list and outlives a rebuild, so this one can run directly rather
    // than be queued.
    connect(_search, &QLineEdit::textChanged, this, &CalendarPeopleFilterSheet::rebuild);
    contentLayout()->addWidget(_search);
}

void CalendarPeopleFilterSheet::refreshSoon()
{
    // Redrawn on the next turn: the control whose signal is running belongs to the list.
    QMetaObject::invokeMethod(this, &CalendarPeopleFilterSheet::rebuild, Qt::QueuedConnection);
}

// Draws everything that depends on the working copy and the team. A value that comes with an error
// is not listed: the loader shows while a read is running, and otherwise the failure does, with a
// retry that invalidates this company's members so that they are read again.
void CalendarPeopleFilterSheet::rebuild()
{
    _clear->setVisible(!_working.ids.isEmpty());
    const auto members = _scope.read(teamMembersProvider(_companyId));
    const auto retry = [this] { _scope.invalidate(teamMembersProvider(_companyId)); };
    if (members.hasValue() && !members.hasError())
        showList(members.value());
    else if (members.isLoading())
        _area->showLoading();
    else
        _area->showError(members.error(), retry);
    rebuildFooter();
}

void CalendarPeopleFilterSheet::showList(const QList<TeamMember> &members)
{
    // One scroll for as long as the list is shown, so that a tick keeps the place it was made at.
    if (!_body || _area->content() != _body) {
        // `_body` is a guarded pointer that turns null if the scroll is deleted; the other test
        // finds that the area has since shown something else, such as the loader. Either way a new
        // scroll starts at the top.
        _body = new QScrollArea;
        _body->setWidgetResizable(true);
        _body->setFrameShape(QFrame::NoFrame);
        _body->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        _area->showContent(_body);
    }
    // Read before the old list goes, since replacing the widget can move the bar.
    const int scroll = _body->widget() ? _body->verticalScrollBar()->value() : 0;
    // `takeWidget` hands the old list back to the caller, who has to delete it; on a new scroll it
    // is null and nothing happens. The rows and chips die right here, which is why their signals
    // must go through `refreshSoon` and not call `rebuild` themselves.
    delete _body->takeWidget();
    _body->setWidget(listOf(members));
    // The bar keeps the value within its range, so a list that became shorter ends at its last
    // position.
    _body->verticalScrollBar()->setValue(scroll);
}

// Builds the whole list without a parent; the scroll area in `showList` takes ownership of it.
QWidget *CalendarPeopleFilterSheet::listOf(const QList<TeamMember> &members)
{
    auto *list = new QWidget;
    list->setObjectName(u"calendarPeopleList"_s);
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (_kind == Kind::Salesperson) {
        for (const TeamMember &member : calendarSalespersonCandidates(members))
            column->addWidget(memberRow(member));
        column->addStretch(1);
        return list;
    }
    const QList<TeamMember> candidates = calendarPersonCandidates(members);
    // Taken from all the candidates and not from the search result, so the chips stay put while
    // the user types.
    const QList<TeamRole> roles = calendarPersonRoles(candidates);
    if (!roles.isEmpty())
        column->addWidget(roleRow(roles));
    const QList<CalendarPersonGroup> groups
        = calendarPersonGroups(candidates, _search->text(), _role);
    for (const CalendarPersonGroup &group : groups) {
        // A heading is needed just to tell several groups apart; a chosen role leaves one group at
        // most, and its chip already names it.
        if (groups.size() > 1) {
            SubsectionHeaderOptions heading;
            heading.title = roleHeadingText(group.role, _l10n);
            heading.color = roleHeadingColor(group.role);
            heading.padding = { 16, 12, 16, 4 };
            column->addWidget(new SubsectionHeader(heading));
        }
        for (const TeamMember &member : group.members)
            column->addWidget(memberRow(member));
    }
    // Reached both when the team has no candidates and when the search or the role matches nobody.
    if (groups.isEmpty()) {
        const ui::Theme &theme = ui::theme();
        QLabel *none = rowText(texts::backofficeNoMembers(_l10n), theme.text.bodyMedium,
            theme.colors.onSurfaceVariant);
        none->setObjectName(u"calendarPeopleNone"_s);
        none->setAlignment(Qt::AlignCenter);
        column->addSpacing(ui::theme().spacing.xl);
        column->addWidget(none);
    }
    column->addStretch(1);
    return list;
}

QWidget *CalendarPeopleFilterSheet::roleRow(const QList<TeamRole> &roles)
{
    auto *row = new QWidget;
    row->setFixedHeight(48);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.xs,
        ui::theme().spacing.md, ui::theme().spacing.xs);
    const auto choice = [this, layout](const QString &label, std::optional<TeamRole> role) {
        auto *chip = new ui::Chip(label, ui::Chip::Kind::Choice);
        chip->setObjectName(
            role ? u"calendarRole:"_s + teamrole::identifier(*role) : u"calendarRoleAll"_s);
        chip->setCheckable(true);
        // Two empty optionals compare equal, so the "all" chip is checked when no role is chosen.
        chip->setChecked(_role == role);
        connect(chip, &QAbstractButton::clicked, this, [this, role] {
            // A second click on the chosen role takes it off, a click on another role replaces it,
            // and the "all" chip, which carries no role, clears it.
            _role = (role && _role == role) ? std::nullopt : role;
            refreshSoon();
        });
        layout->addWidget(chip);
    };
    choice(texts::all(_l10n), std::nullopt);
    for (const TeamRole role : roles)
        choice(roleHeadingText(role, _l10n), role);
    layout->addStretch(1);
    return row;
}

// Reads `member.user` without a check, so it must be given members that have a user, as the
// candidate lists do.
QWidget *CalendarPeopleFilterSheet::memberRow(const TeamMember &member)
{
    const ui::Theme &theme = ui::theme();
    const QString id = member.user->id;
    auto *box = new ui::Checkbox;
    // Set before the signal is connected, so that drawing a ticked row does not count as the user
    // ticking it.
    box->setCheckState(_working.ids.contains(id) ? Qt::Checked : Qt::Unchecked);
    auto *row = new CheckRow(box);
    row->setObjectName(u"calendarPeopleRow:"_s + id);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.xs,
        ui::theme().spacing.lg, ui::theme().spacing.xs);
    layout->setSpacing(ui::theme().spacing.md);
    layout->addWidget(box);
    layout->addWidget(new UserAvatar({ .avatarUrl = member.user->avatar.value_or(QString()),
        .name = member.user->name,
        .radius = _kind == Kind::Person ? 18.0 : 16.0 }));
    auto *text = new QVBoxLayout;
    text->setSpacing(0);
    text->addWidget(rowText(member.user->name, theme.text.bodyLarge, theme.colors.onSurface));
    if (_kind == Kind::Person)
        text->addWidget(
            rowText(member.user->email, theme.text.bodySmall, theme.colors.onSurfaceVariant));
    layout->addLayout(text, 1);
    // The member is captured by copy, because the list it came from is gone by the time the box is
    // clicked.
    connect(box, &ui::Checkbox::checkStateChanged, this,
        [this, member](Qt::CheckState state) { toggle(member, state == Qt::Checked); });
    return row;
}

// Keeps the ids and the names in step, so each id ticked here has the name its chip will show. New
// ids go to the end, in the order they were ticked.
void CalendarPeopleFilterSheet::toggle(const TeamMember &member, bool on)
{
    const QString id = member.user->id;
    // A state the working copy already has is ignored, which keeps an id from being added twice
    // and saves a rebuild.
    if (on == _working.ids.contains(id))
        return;
    if (on) {
        _working.ids.append(id);
        _working.names.insert(id, calendarChosenName(_kind, member.user->name));
    } else {
        _working.ids.removeAll(id);
        _working.names.remove(id);
    }
    refreshSoon();
}

void CalendarPeopleFilterSheet::rebuildFooter()
{
    // The old button is hidden at once, since it is deleted only when the event loop gets to it
    // and would otherwise stand beside the new one until then.
    if (_footer) {
        _footer->hide();
        _footer->deleteLater();
    }
    QString label = texts::apply(_l10n);
    // With nobody chosen the person sheet's button says that everyone will be shown; with three
    // chosen it is the apply text followed by " (3)". The salesperson sheet keeps the plain text.
    if (_kind == Kind::Person)
        label = _working.ids.isEmpty()
            ? texts::allPeople(_l10n)
            : label + u" ("_s + QString::number(_working.ids.size()) + u")"_s;
    auto *button = new ui::Button(label);
    button->setObjectName(u"calendarPeopleApply"_s);
    connect(button, &QAbstractButton::clicked, this, [this] {
        // Emitted before the sheet is accepted, so receivers get the working copy while the sheet
        // is still open.
        emit applied(_working);
        accept();
    });
    _footer = button;
    contentLayout()->addWidget(button);
}
