/*
 * Watches one company's team and turns each state of that read into a single child widget: an
 * error row, a progress bar, nothing at all, or a dropdown. A notice from the watch, or new
 * arguments for the same company, rebuilds the child from scratch in render, and showContent swaps
 * it in. The dropdown pointer is set only while a dropdown is that child. A pick goes out through
 * the owner's callback and is not stored here, so the arguments change only through the two
 * setters.
 */
#include "presentation/common/team/team_member_selector_field.h"

#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "presentation/common/team/team_member_entries.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/dropdown_overlay.h"
#include "presentation/common/widgets/fields/selector_row_parts.h"
#include "presentation/common/widgets/images/user_avatar.h"

#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/progress/linear_progress.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

DropdownItem teamMemberItem(const TeamMember &member, bool showRole)
{
    DropdownItem item;
    item.value = member.userId;
    item.text = teamMemberDisplayName(member);
    if (showRole)
        item.subtitle = teamMemberRoleText(member);
    const QString avatar = member.user->avatar.value_or(QString());
    // As tall as the field's line of text, which it stands beside.
    item.leading = [avatar, name = item.text] {
        // The factory holds copies of the picture's address and the name, so it can run after the
        // member it was made from is gone.
        return new UserAvatar({ .avatarUrl = avatar, .name = name, .radius = 11 });
    };
    return item;
}

} // namespace

TeamMemberSelectorField::TeamMemberSelectorField(
    state::Scope &scope, const AppLocalizations &l10n, Args args, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _l10n(l10n)
    , _args(std::move(args))
{
    setObjectName(u"teamMemberSelectorField"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    watchMembers();
}

void TeamMemberSelectorField::setArgs(Args args)
{
    // Compared before the move below, which overwrites the old company id.
    const bool companyChanged = args.companyId != _args.companyId;
    _args = std::move(args);
    if (companyChanged)
        watchMembers();
    else
        render();
}

void TeamMemberSelectorField::setSelectedUserId(const std::optional<QString> &userId)
{
    if (userId == _args.selectedUserId)
        return;
    // Stored even when no dropdown exists, as while loading: the next render then starts from this
    // value.
    _args.selectedUserId = userId;
    if (_dropdown)
        _dropdown->setValue(userId ? QVariant(*userId) : QVariant());
}

void TeamMemberSelectorField::watchMembers()
{
    // The handler ignores the value it is given, since render reads the provider again under the
    // current company id.
    _members = state::watch(_scope, teamMembersProvider(_args.companyId), this,
        [this](const state::AsyncValue<QList<TeamMember>> &) { render(); });
}

void TeamMemberSelectorField::render()
{
    const auto members = _scope.read(teamMembersProvider(_args.companyId));
    // Cleared before the branches, as three of them end without a dropdown and setSelectedUserId
    // must not reach the one being replaced.
    _dropdown = nullptr;
    // Tested before the value, so a state that carries both an error and older members shows the
    // error row.
    if (members.hasError()) {
        showContent(failedRow());
        return;
    }
    if (!members.hasValue()) {
        auto *progress = new ui::LinearProgress;
        progress->setObjectName(u"teamMemberLoading"_s);
        showContent(progress);
        return;
    }
    const QList<TeamMember> listed = listedTeamMembers(members.value(), _args.excludeUserId);
    // An empty list shows nothing even when "Unassigned" is allowed, because that entry is added
    // only further down.
    if (listed.isEmpty()) {
        showContent(nullptr);
        return;
    }
    QList<DropdownItem> items;
    if (_args.allowUnassigned) {
        // Its value is left unset; the change handler below reports an invalid value as no user
        // id.
        DropdownItem unassigned;
        unassigned.text = texts::unassigned(_l10n);
        // A function, not a fixed colour, so the theme is looked up each time the colour is asked
        // for.
        unassigned.textColor = [] { return ui::theme().colors.onSurfaceVariant; };
        items.append(unassigned);
    }
    for (const TeamMember &member : listed)
        items.append(teamMemberItem(member, _args.showRole));
    _dropdown = new AppDropdownField(_l10n, _args.label.value_or(texts::selectTeamMember(_l10n)));
    _dropdown->setObjectName(u"teamMemberDropdown"_s);
    _dropdown->setPrefixIcon(u"person_search"_s);
    _dropdown->setItems(items);
    _dropdown->setValue(_args.selectedUserId ? QVariant(*_args.selectedUserId) : QVariant());
    _dropdown->setOnChanged([this](const QVariant &value) {
        // The owner may hand new parameters back from inside its callback: call a copy.
        if (const auto onChanged = _args.onChanged)
            onChanged(value.isValid() ? std::optional(value.toString()) : std::nullopt);
    });
    showContent(_dropdown);
}

QWidget *TeamMemberSelectorField::failedRow()
{
    const ui::Theme &theme = ui::theme();
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    QLabel *error
        = rowText(texts::errorLoadingTeam(_l10n), theme.text.bodySmall, theme.colors.error);
    error->setObjectName(u"teamMemberError"_s);
    line->addWidget(error, 1);
    auto *retry = new ui::Button(texts::tryAgain(_l10n), ui::Button::Variant::Text);
    retry->setObjectName(u"teamMemberRetry"_s);
    // The company id is read at the click, not when the row is built.
    connect(retry, &QAbstractButton::clicked, this,
        [this] { _scope.invalidate(teamMembersProvider(_args.companyId)); });
    line->addWidget(retry);
    return row;
}

void TeamMemberSelectorField::showContent(QWidget *content)
{
    if (_content != nullptr) {
        // The old dropdown may be the one whose callback is running: it goes on the next turn.
        layout()->removeWidget(_content);
        // The deletion waits for the event loop, and leaving the layout does not hide a widget, so
        // without this the old content could still be seen beside the new.
        _content->hide();
        _content->deleteLater();
    }
    _content = content;
    if (content != nullptr)
        layout()->addWidget(content);
    // Nothing to list takes no room; only a field hidden here is shown again here.
    if (content == nullptr) {
        _hiddenWhenEmpty = true;
        hide();
    } else if (content != nullptr && _hiddenWhenEmpty) {
        // A progress bar or an error row counts as content too, so a reload can bring back a field
        // that an empty list had hidden.
        _hiddenWhenEmpty = false;
        show();
    }
}
