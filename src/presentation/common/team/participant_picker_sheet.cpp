/*
 * Shows a searchable sheet of team members with check boxes and reports the ids chosen. The ticks
 * live in _localIds, not in the boxes: rebuild throws the whole list away and draws it anew from
 * the members, departments, search text and _localIds. Typing, a changed provider or a toggled box
 * leads to rebuild. Done emits the ids and then closes, and showParticipantsPicker turns this into
 * a single answer for its caller.
 */
#include "presentation/common/team/participant_picker_sheet.h"

#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/permissions_roles_stages.h"
#include "l10n/texts/workspace_shell_shared_views.h"
#include "presentation/common/team/departments_provider.h"
#include "presentation/common/team/participant_groups.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/fields/selector_row_parts.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/rows/check_row.h"

#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/divider.h"
#include "ui/icons.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel *groupHeading(const QString &text, const QColor &color)
{
    QLabel *label = rowText(text, ui::theme().text.titleSmall.withWeight(600), color);
    label->setObjectName(u"participantGroupHeading"_s);
    keepAccentText(label, color);
    label->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.md,
        ui::theme().spacing.lg, ui::theme().spacing.xs);
    return label;
}

QColor departmentColor(const QString &text)
{
    // The colour arrives as text from the department's record; text that QColor cannot parse falls
    // back to the theme's primary colour.
    const QColor color(text);
    return color.isValid() ? color : ui::theme().colors.primary;
}

// The member must have a user, which holds because rebuild draws only pickableMembers. Absent or
// empty names are left out, so no stray separator appears.
QString memberSubtitle(const TeamMember &member)
{
    QStringList parts { member.user->email };
    for (const auto &part : { member.departmentName, member.facilityName }) {
        if (part && !part->isEmpty())
            parts.append(*part);
    }
    return parts.join(u" · "_s);
}

QLabel *centredLine(const QString &text)
{
    const ui::Theme &theme = ui::theme();
    QLabel *label = rowText(text, theme.text.bodySmall, theme.colors.onSurfaceVariant);
    label->setObjectName(u"participantsMessage"_s);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

// The selected ids are a working copy: ticking changes only this sheet until Done is pressed.
ParticipantPickerSheet::ParticipantPickerSheet(state::Scope &scope, const AppLocalizations &l10n,
    std::optional<QString> activityType, QString companyId, QList<int> selectedIds, QWidget *parent)
    : ui::BottomSheet(parent)
    , _scope(scope)
    , _l10n(l10n)
    , _activityType(std::move(activityType))
    , _companyId(std::move(companyId))
    , _localIds(std::move(selectedIds))
    , _search(new QLineEdit(this))
    , _body(new QScrollArea(this))
{
    setObjectName(u"participantPickerSheet"_s);
    setHeightFraction(0.6);
    setDragRange(0.3, 0.9);
    const ui::Theme &theme = ui::theme();

    auto *header = new QHBoxLayout;
    QLabel *title = rowText(texts::selectParticipants(_l10n),
        theme.text.titleMedium.withWeight(600), theme.colors.onSurface);
    header->addWidget(title, 1);
    auto *done = new ui::Button(texts::done(_l10n), ui::Button::Variant::Text, this);
    done->setObjectName(u"participantsDone"_s);
    connect(done, &QAbstractButton::clicked, this, [this] {
        // The ids must go out before accept: accept emits finished, which showParticipantsPicker
        // would otherwise take for a dismissal.
        emit chosen(_localIds);
        accept();
    });
    header->addWidget(done);
    contentLayout()->addLayout(header);

    _search->setObjectName(u"participantsSearch"_s);
    _search->setPlaceholderText(texts::search(_l10n));
    _search->addAction(
        ui::icon(u"search"_s, theme.colors.onSurfaceVariant, 20), QLineEdit::LeadingPosition);
    _search->setClearButtonEnabled(true);
    connect(_search, &QLineEdit::textChanged, this, &ParticipantPickerSheet::rebuild);
    contentLayout()->addWidget(_search);
    contentLayout()->addSpacing(ui::theme().spacing.sm);
    contentLayout()->addWidget(new ui::Divider(Qt::Horizontal, this));

    _body->setObjectName(u"participantsBody"_s);
    _body->setWidgetResizable(true);
    _body->setFrameShape(QFrame::NoFrame);
    _body->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    contentLayout()->addWidget(_body, 1);

    // The new state is ignored because rebuild reads the providers itself; the generic parameter
    // lets one lambda serve both the members and the departments.
    const auto redraw = [this](const auto &) { rebuild(); };
    _members = state::watch(_scope, teamMembersProvider(_companyId), this, redraw);
    // Kept: members join through other sessions, which send this one no notice; the sheet reads
    // the team again each time it opens, showing the list it had meanwhile.
    _scope.invalidate(teamMembersProvider(_companyId));
    // Without an activity type there are no department groups, so the departments are neither
    // watched nor read.
    if (_activityType)
        _departments = state::watch(_scope, departmentsProvider, this, redraw);
}

void ParticipantPickerSheet::rebuild()
{
    const auto membersState = _scope.read(teamMembersProvider(_companyId));
    const QList<TeamMember> members = pickableMembers(membersState.valueOr({}));
    QList<Department> departments;
    if (_activityType) {
        const auto state = _scope.read(departmentsProvider);
        // Departments count only once settled. While they load or after an error the list still
        // works, grouped by role alone, and is regrouped when they arrive.
        if (state.hasValue() && !state.hasError() && !state.isLoading())
            departments = state.value();
    }
    const ParticipantGroups grouped
        = groupParticipants(members, departments, _activityType, _search->text());

    auto *content = new QWidget;
    content->setObjectName(u"participantsList"_s);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The spinner is only for having nothing to show. During a reload with members at hand, the
    // list stays up and usable.
    if (membersState.isLoading() && members.isEmpty()) {
        auto *spinner = new ui::CircularProgress(content);
        spinner->setObjectName(u"participantsLoading"_s);
        spinner->setFixedSize(40, 40);
        column->addStretch();
        column->addWidget(spinner, 0, Qt::AlignCenter);
        column->addStretch();
    } else if (!grouped.queried.isEmpty()) {
        for (const ParticipantGroup &group : grouped.groups) {
            // Department groups carry their heading in any case; role groups depend on
            // showHeadings, so a list of one role stays untitled.
            if (!group.role) {
                column->addWidget(
                    groupHeading(group.departmentName, departmentColor(group.departmentColor)));
            } else if (grouped.showHeadings) {
                column->addWidget(groupHeading(
                    roleHeadingText(*group.role, _l10n), roleHeadingColor(*group.role)));
            }
            for (const TeamMember &member : group.members)
                column->addWidget(memberRow(member));
        }
        column->addStretch();
    } else {
        column->addStretch();
        // Tells an empty team from a search without hits: members is the list before the search,
        // grouped.queried the one after it.
        column->addWidget(centredLine(members.isEmpty() ? texts::noTeamMembersAvailable(_l10n)
                                                        : texts::noResultsFound(_l10n)));
        column->addStretch();
    }
    // Read before the old list goes, as the position would be lost with it. On the first pass
    // there is no list yet, so it starts at the top.
    const int scroll = _body->widget() != nullptr ? _body->verticalScrollBar()->value() : 0;
    // takeWidget hands ownership back to the caller, so the old list has to be deleted here. The
    // delete is immediate, which is why toggle must not call rebuild directly.
    delete _body->takeWidget();
    _body->setWidget(content);
    // The scroll bar limits the value to its range, so a list shortened by a search simply ends up
    // at its last position.
    _body->verticalScrollBar()->setValue(scroll);
}

QWidget *ParticipantPickerSheet::memberRow(const TeamMember &member)
{
    const ui::Theme &theme = ui::theme();
    const int id = participantId(member);
    auto *box = new ui::Checkbox;
    box->setObjectName(u"participantCheck"_s);
    // Set before the signal is connected below, so drawing a ticked row does not count as a tick
    // by the user.
    box->setCheckState(_localIds.contains(id) ? Qt::Checked : Qt::Unchecked);
    auto *row = new CheckRow(box);
    row->setObjectName(u"participantRow"_s);
    row->setProperty("participantId", id);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.xs,
        ui::theme().spacing.lg, ui::theme().spacing.xs);
    layout->setSpacing(ui::theme().spacing.md);
    layout->addWidget(box);
    layout->addWidget(new UserAvatar({ .avatarUrl = member.user->avatar.value_or(QString()),
        .name = member.user->name,
        .radius = 18 }));
    auto *text = new QVBoxLayout;
    text->setSpacing(0);
    QLabel *name = rowText(member.user->name, theme.text.bodyLarge, theme.colors.onSurface);
    name->setObjectName(u"participantName"_s);
    text->addWidget(name);
    text->addWidget(
        rowText(memberSubtitle(member), theme.text.bodySmall, theme.colors.onSurfaceVariant));
    layout->addLayout(text, 1);
    // The id is captured by value, since the member reference is valid only during this call while
    // the box lives on until the next rebuild.
    connect(box, &ui::Checkbox::checkStateChanged, this,
        [this, id](Qt::CheckState state) { toggle(id, state == Qt::Checked); });
    return row;
}

// Ids keep the order in which they were added: {4, 7} with 9 ticked becomes {4, 7, 9}. Ids without
// a row, because a search hides them or the member is no longer listed, stay in _localIds and are
// still part of the answer.
void ParticipantPickerSheet::toggle(int id, bool on)
{
    // Nothing to do when the id is already in the wanted state; this also keeps an id from being
    // added twice.
    if (on == _localIds.contains(id))
        return;
    if (on)
        _localIds.append(id);
    else
        _localIds.removeOne(id);
    // Redrawn on the next turn: the box whose signal is running belongs to the list.
    QMetaObject::invokeMethod(this, &ParticipantPickerSheet::rebuild, Qt::QueuedConnection);
}

// The context must not be null, as its window becomes the sheet's parent. The callback gets an
// empty list when Done is pressed with nothing ticked, and nullopt when the sheet is dismissed, so
// callers can tell clearing from cancelling.
void showParticipantsPicker(QWidget *context, state::Scope &scope, const AppLocalizations &l10n,
    const std::optional<QString> &activityType, const QString &companyId,
    const QList<int> &selectedIds, std::function<void(const std::optional<QList<int>> &)> onResult)
{
    auto *sheet = new ParticipantPickerSheet(
        scope, l10n, activityType, companyId, selectedIds, context->window());
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // Shared because both handlers run after this function has returned: chosen sets it, and
    // finished, which follows on every way of closing, then stays silent.
    auto answered = std::make_shared<bool>(false);
    // With the context as receiver, both connections end when it is destroyed, so the callback
    // does not run for a page that is gone.
    QObject::connect(sheet, &ParticipantPickerSheet::chosen, context,
        [onResult, answered](const QList<int> &ids) {
            *answered = true;
            onResult(ids);
        });
    QObject::connect(sheet, &QDialog::finished, context, [onResult, answered](int) {
        if (!*answered)
            onResult(std::nullopt);
    });
    sheet->open();
}
