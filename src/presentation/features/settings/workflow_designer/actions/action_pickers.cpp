/*
 * Builds the widgets with which a user picks members, departments, keys or a day offset, and
 * passes every choice on through `store`. The member and department pickers wrap their content in
 * a WatchedSlot with two builders, one that turns the provider's list into the picker and one for
 * an error; the key chips and the date field need no provider and are built directly. In all of
 * them the current choice is set from `stored` before the change handler is attached, so filling a
 * widget can't write a setting. Handlers capture by value because they run after the building
 * function has returned.
 */
#include "action_pickers.h"

#include "action_edit_host.h"
#include "auto_action_list.h"
#include "watched_slot.h"

#include "core/theme/fixed_colors.h"
#include "core/theme/hex_color.h"
#include "core/utils/json/json_qstring.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/message_templates_tax_rates_stage_actions.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/team/departments_provider.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/chip.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// A chip's avatar fills its leading icon's place; a dropdown row's is the full 28 px.
constexpr qreal kMemberChipAvatarRadius = 9;
constexpr qreal kMemberRowAvatarRadius = 14;

QLabel *pickerLoadFailed(const AppLocalizations &l10n)
{
    auto *label = new QLabel(texts::errorLoadingData(l10n));
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    setTextColor(label, ui::theme().colors.error);
    return label;
}

// Takes over `chips`: adding it to the layout makes it a child of `column`, so deleting the
// returned widget deletes heading and chips together.
QWidget *headedChips(const QString &heading, QWidget *chips)
{
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.sm);
    auto *title = new QLabel(heading, column);
    title->setFont(ui::theme().font(ui::theme().text.labelMedium));
    layout->addWidget(title);
    layout->addWidget(chips);
    return column;
}

/// The member's picture, or initials ("?" without a name), `radius` round.
UserAvatar *pickerAvatar(const TeamMember &member, qreal radius)
{
    // Reads `member.user` unchecked, so pass only members that went through choosableMembers().
    return new UserAvatar({ .avatarUrl = member.user->avatar.value_or(QString()),
        .name = member.user->name.isEmpty() ? u"?"_s : member.user->name,
        .radius = radius });
}

} // namespace

QList<TeamMember> choosableMembers(const QList<TeamMember> &members)
{
    QList<TeamMember> choosable;
    for (const TeamMember &member : members) {
        // The user check is what lets the avatar code dereference `member.user` later. The input
        // order is kept.
        if (member.isActive && member.user)
            choosable.append(member);
    }
    return choosable;
}

QString memberLabel(const TeamMember &member)
{
    if (!member.user)
        return u"—"_s;
    // Trimming serves only the test: a name of blanks falls through to the e-mail, while " Ann "
    // is returned with its blanks.
    if (!member.user->name.trimmed().isEmpty())
        return member.user->name;
    if (!member.user->email.trimmed().isEmpty())
        return member.user->email;
    return u"—"_s;
}

QWidget *memberChips(
    ActionEditHost &host, const QString &heading, const Json &stored, StoreValue store)
{
    // Without a current company there is no provider to watch, so the result is null and the
    // caller has to allow for that. The id is taken once here; the slot stays tied to this
    // company's members.
    const std::optional<QString> company = host.scope().read(currentCompanyIdProvider);
    if (!company)
        return nullptr;
    const AppLocalizations l10n = host.l10n();
    auto *slot = new WatchedSlot;
    slot->setObjectName(u"memberChips"_s);
    slot->watch<decltype(teamMembersProvider(*company)), QList<TeamMember>>(
        host.scope(), teamMembersProvider(*company),
        [heading, stored, store](const QList<TeamMember> &members) -> QWidget * {
            const QList<TeamMember> choosable = choosableMembers(members);
            if (choosable.isEmpty())
                return nullptr;
            auto *chips = new QWidget;
            auto *flow = new ui::FlowLayout(chips, ui::theme().spacing.sm);
            flow->setRowSpacing(ui::theme().spacing.xs + 2);
            const QStringList chosen = keysOrDefault(stored, {});
            for (const TeamMember &member : choosable) {
                auto *chip = new ui::Chip(memberLabel(member), ui::Chip::Kind::Filter, chips);
                chip->setObjectName(u"memberChip_"_s + member.userId);
                chip->setLeadingWidget(pickerAvatar(member, kMemberChipAvatarRadius));
                chip->setChecked(chosen.contains(member.userId));
                // The new list is worked out from the `stored` captured when the chips were built,
                // not from the other chips' present state. With [a] stored, ticking b passes on a
                // list made from [a] and b; ticking c after that starts from [a] again unless the
                // chips were rebuilt in between. Using `chips` as context ends the connection when
                // they are destroyed.
                QObject::connect(
                    chip, &ui::Chip::toggled, chips, [stored, store, id = member.userId](bool on) {
                        store(toggledMember(stored, id, on));
                    });
                flow->addWidget(chip);
            }
            return headedChips(heading, chips);
        },
        [l10n](const std::exception_ptr &) -> QWidget * { return pickerLoadFailed(l10n); });
    return slot;
}

QWidget *memberDropdown(ActionEditHost &host, const Json &stored, StoreValue store)
{
    const std::optional<QString> company = host.scope().read(currentCompanyIdProvider);
    if (!company)
        return nullptr;
    const AppLocalizations l10n = host.l10n();
    auto *slot = new WatchedSlot;
    slot->watch<decltype(teamMembersProvider(*company)), QList<TeamMember>>(
        host.scope(), teamMembersProvider(*company),
        [l10n, stored, store](const QList<TeamMember> &members) -> QWidget * {
            // Built even when nobody can be chosen; the dropdown then has no items, where
            // memberChips() returns no content at all.
            auto *field = new AppDropdownField(l10n, texts::selectTeamMember(l10n));
            field->setObjectName(u"taskUserPicker"_s);
            QList<DropdownItem> items;
            // `leading` is a factory, not a widget: each call makes a fresh avatar, since one
            // widget can't sit in two places. It holds its own copy of the member because the loop
            // variable is gone by then.
            for (const TeamMember &member : choosableMembers(members))
                items.append({ .value = member.userId,
                    .text = memberLabel(member),
                    .leading = [member] { return pickerAvatar(member, kMemberRowAvatarRadius); } });
            field->setItems(items);
            field->setValue(settingIdText(stored));
            field->setOnChanged([store](const QVariant &value) { store(value.toString()); });
            return field;
        },
        [l10n](const std::exception_ptr &) -> QWidget * { return pickerLoadFailed(l10n); });
    return slot;
}

QWidget *departmentDropdown(ActionEditHost &host, const Json &stored, StoreValue store)
{
    const AppLocalizations l10n = host.l10n();
    auto *slot = new WatchedSlot;
    slot->watch<decltype(departmentsProvider), QList<Department>>(
        host.scope(), departmentsProvider,
        [l10n, stored, store](const QList<Department> &departments) -> QWidget * {
            QList<DropdownItem> items;
            for (const Department &department : departments) {
                // Inactive departments are left out, so the stored id of one that was switched off
                // matches no item. A colour that can't be parsed falls back to blue.
                if (department.isActive)
                    items.append({ .value = department.id,
                        .text = department.name,
                        .iconName = u"circle"_s,
                        .iconColor = parseHexColor(department.color)
                                         .value_or(QColor::fromRgb(fixedcolors::kBlue500)),
                        .subtitle = QString::number(department.membersCount) });
            }
            // Tested after the filter, so the note also appears when departments exist but all are
            // inactive.
            if (items.isEmpty()) {
                auto *none = new QLabel(texts::noDepartmentsYet(l10n));
                none->setObjectName(u"noDepartmentsYet"_s);
                none->setWordWrap(true);
                none->setFont(ui::theme().font(ui::theme().text.bodySmall));
                return none;
            }
            auto *field = new AppDropdownField(l10n, texts::selectDepartment(l10n));
            field->setObjectName(u"taskDepartmentPicker"_s);
            field->setItems(items);
            field->setValue(settingIdText(stored));
            field->setOnChanged([store](const QVariant &value) { store(value.toString()); });
            return field;
        },
        [l10n](const std::exception_ptr &) -> QWidget * { return pickerLoadFailed(l10n); });
    return slot;
}

QWidget *keyChips(const QList<KeyChoice> &choices, const Json &stored, const QStringList &fallback,
    StoreValue store)
{
    auto *chips = new QWidget;
    auto *flow = new ui::FlowLayout(chips, ui::theme().spacing.sm);
    // `fallback` goes both here and to toggledKey(), so that display and change start from the
    // same keys; with only one of them given it, a first click could store a list that doesn't fit
    // the ticks on screen.
    const QStringList chosen = keysOrDefault(stored, fallback);
    for (const KeyChoice &choice : choices) {
        auto *chip = new ui::Chip(choice.label, ui::Chip::Kind::Filter, chips);
        chip->setObjectName(u"keyChip_"_s + choice.key);
        if (!choice.iconName.isEmpty())
            chip->setIconName(choice.iconName);
        chip->setChecked(chosen.contains(choice.key));
        QObject::connect(
            chip, &ui::Chip::toggled, chips, [stored, fallback, store, key = choice.key](bool on) {
                store(toggledKey(stored, fallback, key, on));
            });
        flow->addWidget(chip);
    }
    return chips;
}

QString relativeDaysLabel(const AppLocalizations &l10n, const QString &value)
{
    // Works on a copy because remove() edits the string in place. "+14" becomes "14" and then 14;
    // text that isn't a number gives 0 from toInt() and so reads as the same day.
    const int days = QString(value).remove(u'+').trimmed().toInt();
    return days == 0 ? texts::sameDay(l10n) : texts::daysPlus(l10n, days);
}

QWidget *relativeDateField(
    const AppLocalizations &l10n, const QString &label, const Json &stored, StoreValue store)
{
    auto *field = new AppDropdownField(l10n, label);
    field->setObjectName(u"relativeDateField"_s);
    QList<DropdownItem> items;
    // The value keeps its plus sign, and that text is what gets stored: choosing the fourth item
    // passes on "+5", while its label comes from relativeDaysLabel(). A new offset needs the same
    // form to match the others.
    for (const QString &value : { u"+0"_s, u"+1"_s, u"+3"_s, u"+5"_s, u"+7"_s, u"+14"_s, u"+30"_s })
        items.append({ .value = value, .text = relativeDaysLabel(l10n, value) });
    field->setItems(items);
    field->setValue(settingIdText(stored));
    field->setOnChanged([store](const QVariant &value) { store(value.toString()); });
    return field;
}
