/*
 * Drives the member menu from one table whose rows tie a menu value, icon, label and colour to a
 * slot of `TeamMemberActions`. Listing the values, filling the popup and running a chosen value
 * walk the same rows and skip those whose slot is empty, so what is shown and what can run agree.
 * The rest turns roles and department colour texts into colours.
 */
#include "presentation/features/team/team_page/team_member_card.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/popup_menu.h"
#include "ui/theme.h"

using namespace Qt::StringLiterals;

namespace {

// `action` points to a member, not to a function, so one constant table serves every set of
// actions; `this->*entry.action` picks the slot of the set at hand.
struct MemberMenuEntry {
    const char *value;
    const char *icon;
    QString (*label)(const AppLocalizations &);
    std::function<void()> TeamMemberActions::*action;
    QRgb color; // 0: the menu's own colour
    bool primary = false;
};

// The order of the rows is the order on screen. The divider goes before the first client or
// account row shown, so a row added after those two lands below it.
const MemberMenuEntry kMenuEntries[] {
    { "edit", "edit", texts::edit, &TeamMemberActions::edit, 0 },
    { "work_hours", "schedule", texts::memberWorkHoursOverride, &TeamMemberActions::workHours, 0 },
    { "apply_perms_dept", "group", texts::applyPermissionsToDepartment,
        &TeamMemberActions::applyPermissionsToDepartment, 0 },
    { "block", "block", texts::blockMember, &TeamMemberActions::block, fixedcolors::kOrange700 },
    { "unblock", "lock_open", texts::unblockMember, &TeamMemberActions::unblock, 0, true },
    { "transfer_ownership", "workspace_premium", texts::transferOwnership,
        &TeamMemberActions::transferOwnership, 0 },
    { "remove", "person_remove", texts::remove, &TeamMemberActions::remove, fixedcolors::kBrick },
    { "create_client", "person_add", texts::createClientFromMember,
        &TeamMemberActions::createClient, 0 },
    { "create_account", "business", texts::createAccountFromClient,
        &TeamMemberActions::createAccount, 0 },
};

} // namespace

bool TeamMemberActions::any() const
{
    return !menuValues().isEmpty();
}

QStringList TeamMemberActions::menuValues() const
{
    QStringList values;
    for (const MemberMenuEntry &entry : kMenuEntries) {
        if (this->*entry.action)
            values.append(QString::fromLatin1(entry.value));
    }
    return values;
}

bool TeamMemberActions::run(const QString &value) const
{
    for (const MemberMenuEntry &entry : kMenuEntries) {
        // The slot is tested before the call because calling an empty std::function throws.
        if (value == QLatin1String(entry.value) && this->*entry.action) {
            (this->*entry.action)();
            return true;
        }
    }
    return false;
}

void fillTeamMemberMenu(
    ui::PopupMenu &menu, const AppLocalizations &l10n, const TeamMemberActions &actions)
{
    bool divided = false;
    for (const MemberMenuEntry &entry : kMenuEntries) {
        if (!(actions.*entry.action))
            continue;
        const QString value = QString::fromLatin1(entry.value);
        // `divided` limits the menu to one divider even when both rows are shown, and the inner
        // test drops it when nothing stands above.
        if (!divided && (value == u"create_client"_s || value == u"create_account"_s)) {
            divided = true;
            if (!menu.actions().isEmpty())
                menu.addSeparator();
        }
        QColor color;
        if (entry.primary)
            color = ui::theme().colors.primary;
        else if (entry.color != 0)
            color = readableAccent(argb(entry.color));
        menu.addItem(QString::fromLatin1(entry.icon), entry.label(l10n), value, color);
    }
}

QColor teammembercard::roleColor(TeamRole role)
{
    switch (role) {
    case TeamRole::Owner:
        return argb(fixedcolors::kAmber700);
    case TeamRole::Admin:
        return argb(fixedcolors::kNavy);
    case TeamRole::Member:
        return argb(fixedcolors::kGrey600);
    case TeamRole::Fabricator:
        return argb(fixedcolors::kGreen700);
    case TeamRole::Sales:
        return argb(fixedcolors::kPurple700);
    case TeamRole::Finance:
        return argb(fixedcolors::kBlue700);
    case TeamRole::FacilityManager:
        return argb(fixedcolors::kOrange700);
    case TeamRole::Accountant:
        return argb(fixedcolors::kLightBlue500);
    }
    return argb(fixedcolors::kGrey600);
}

QColor teammembercard::departmentColor(const std::optional<QString> &text)
{
    if (!text)
        return argb(fixedcolors::kBlue500);
    QString number = *text;
    if (const qsizetype hash = number.indexOf(u'#'); hash >= 0)
        number.replace(hash, 1, u"0xFF"_s);
    bool read = false;
    // Without a prefix the text is decimal: "4283215696" is 0xFF4CAF50, while "4CAF50" fails to
    // read and gives blue.
    const qulonglong value = number.startsWith(u"0x"_s, Qt::CaseInsensitive)
        ? number.mid(2).toULongLong(&read, 16)
        : number.toULongLong(&read, 10);
    // The mask keeps the low 32 bits, so "#804CAF50", read as 0xFF804CAF50, ends as 0x804CAF50
    // with its own alpha.
    return read ? argb(QRgb(value & 0xFFFFFFFFULL)) : argb(fixedcolors::kBlue500);
}
