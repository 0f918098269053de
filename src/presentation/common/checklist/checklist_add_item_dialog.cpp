/*
 * Asks for a new checklist item in a modal dialog: a description that must not be blank, and
 * optionally a deadline and a responsible team member. The two choices are kept in `_deadline` and
 * `_assignee`, and the widgets only display them. `item()` turns them and the description into the
 * result; the add button uses it to decide whether the dialog may close, and `ask` to fetch the
 * answer. The assignee area is filled anew each time the member list reports a state.
 */
#include "presentation/common/checklist/checklist_add_item_dialog.h"

#include "core/utils/time/date_format_context.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/picker_opening_field.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/pickers/date_picker.h"
#include "ui/progress/linear_progress.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kAddItemWidth = 400;
constexpr int kDeadlineDaysAhead = 365;
constexpr int kDefaultDeadlineDays = 7;

QString memberName(const TeamMember &member)
{
    // Falls back to the user id, so a member whose user record or name is missing can still be
    // picked.
    return member.user && !member.user->name.isEmpty() ? member.user->name : member.userId;
}

} // namespace

// Opened on 10 March without a deadline, the picker starts at 17 March and accepts days from 10
// March up to 365 days later. A deadline already chosen becomes the initial day as it is.
ChecklistDeadlineRange checklistDeadlineRange(
    const QDateTime &now, const std::optional<QDateTime> &deadline)
{
    const QDate today = now.date();
    return { .first = today,
        .initial = deadline ? deadline->date() : today.addDays(kDefaultDeadlineDays),
        .last = today.addDays(kDeadlineDaysAhead) };
}

// Members are initialized in the order the class declares them, so `_l10n` has to be declared
// before the two fields whose labels are made with it.
ChecklistAddItemDialog::ChecklistAddItemDialog(state::Scope &scope, QWidget *parent)
    : ui::Dialog(texts::addItem(AppLocalizations::of(parent)), parent)
    , _scope(scope)
    , _l10n(AppLocalizations::of(parent))
    , _description(new ui::TextField(texts::description(_l10n)))
    , _deadlineField(new PickerOpeningField(texts::deadline(_l10n)))
    , _assigneeBox(new QVBoxLayout)
{
    setObjectName(u"checklistAddItemDialog"_s);
    auto *content = new QWidget(this);
    content->setMinimumWidth(kAddItemWidth);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.lg);
    _description->setObjectName(u"checklistAddItemDescription"_s);
    _description->setHint(texts::addItemHint(_l10n));
    layout->addWidget(_description);
    _deadlineField->setObjectName(u"checklistAddItemDeadline"_s);
    _deadlineField->setPrefixIcon(u"calendar_today"_s);
    connect(_deadlineField, &PickerOpeningField::pickRequested, this, [this] { pickDeadline(); });
    // The icon is there only while a deadline is set, so a click on it means clearing that
    // deadline.
    connect(_deadlineField, &ui::TextField::suffixIconClicked, this,
        [this] { setDeadline(std::nullopt); });
    layout->addWidget(_deadlineField);
    _assigneeBox->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(_assigneeBox);
    contentLayout()->addWidget(content);
    // Brings the empty field into its starting look, with the prompt as text and no clear icon.
    setDeadline(std::nullopt);

    auto *cancel = addAction(texts::cancel(_l10n), ActionRole::Secondary);
    auto *add = addAction(texts::add(_l10n), ActionRole::Primary);
    cancel->setObjectName(u"checklistAddItemCancel"_s);
    add->setObjectName(u"checklistAddItemAdd"_s);
    connect(cancel, &ui::Button::clicked, this, &QDialog::reject);
    // With a blank description `item()` is empty and the dialog stays open, so closing it through
    // this button means there is an item to return.
    connect(add, &ui::Button::clicked, this, [this] {
        if (item())
            accept();
    });

    // Read once: the dialog stays with the company that was current when it opened. The assignee
    // area must already be in the layout, as `showMembers` fills it.
    const std::optional<QString> company = scope.read(currentCompanyIdProvider);
    // Without a company there are no members to wait for; an empty list still gives a dropdown
    // with just the "none" entry, and the item can be added unassigned.
    if (company && !company->isEmpty())
        _membersWatch = state::watch(scope, teamMembersProvider(*company), this,
            [this](const state::AsyncValue<QList<TeamMember>> &members) { showMembers(members); });
    else
        showMembers(state::AsyncValue<QList<TeamMember>>::data({}));
    _description->lineEdit()->setFocus();
}

void ChecklistAddItemDialog::pickDeadline()
{
    // Worked out at each opening, so a dialog left open past midnight offers the new day's range.
    const ChecklistDeadlineRange range = checklistDeadlineRange(userNow(_scope), _deadline);
    ui::DatePicker picker(
        { texts::deadline(_l10n), texts::done(_l10n), texts::cancel(_l10n) }, range.initial, this);
    picker.setObjectName(u"checklistAddItemDatePicker"_s);
    picker.setRange(range.first, range.last);
    // Cancelling leaves the earlier deadline in place. An accepted day is stored as its first
    // moment in local time.
    if (picker.exec() == QDialog::Accepted)
        setDeadline(picker.selectedDate().startOfDay());
}

void ChecklistAddItemDialog::setDeadline(std::optional<QDateTime> deadline)
{
    // Value, text and icon change together here, so the field can't show a deadline other than the
    // one `item()` returns.
    _deadline = std::move(deadline);
    const DateFormatContext dates
        = DateFormatContext::fromLocale({ _l10n.languageCode(), _l10n.countryCode() });
    // The field's text may be just the prompt, so whether a deadline is set must be asked of
    // `_deadline`, not of the text.
    _deadlineField->setText(_deadline ? dates.formatDate(*_deadline) : texts::selectDate(_l10n));
    _deadlineField->setSuffixIcon(_deadline ? u"close"_s : QString());
}

void ChecklistAddItemDialog::showMembers(const state::AsyncValue<QList<TeamMember>> &members)
{
    // The states follow one another while the dialog is open; without this the loading bar would
    // remain above the dropdown that replaces it.
    deleteLayoutItems(_assigneeBox);
    // Tested before the value, so a state that has both an error and a value shows the error.
    if (members.hasError()) {
        auto *error = new QLabel(texts::errorLoading(_l10n));
        error->setObjectName(u"checklistAddItemMembersError"_s);
        keepMutedText(error);
        _assigneeBox->addWidget(error);
        return;
    }
    if (!members.hasValue()) {
        auto *loading = new ui::LinearProgress;
        loading->setObjectName(u"checklistAddItemMembersLoading"_s);
        _assigneeBox->addWidget(loading);
        return;
    }
    // An invalid `QVariant` marks "none"; the change handler below tells it from a user id with
    // `isValid`.
    QList<DropdownItem> items { { .value = QVariant(), .text = texts::none(_l10n) } };
    for (const TeamMember &member : members.value())
        items.append({ .value = member.userId, .text = memberName(member) });
    auto *dropdown = new AppDropdownField(_l10n, texts::responsible(_l10n));
    dropdown->setObjectName(u"checklistAddItemAssignee"_s);
    dropdown->setHint(texts::selectResponsible(_l10n));
    dropdown->setItems(items);
    // Copied for the handler, which runs long after the `members` reference has ended.
    const QList<TeamMember> listed = members.value();
    dropdown->setOnChanged([this, dropdown, listed](const QVariant &value) {
        // Cleared first, so choosing "none", or an id that is not in the list, leaves nobody
        // assigned.
        _assignee.reset();
        for (const TeamMember &member : listed) {
            if (value.isValid() && member.userId == value.toString())
                _assignee = member;
        }
        dropdown->setValue(value);
    });
    _assigneeBox->addWidget(dropdown);
}

std::optional<NewChecklistItem> ChecklistAddItemDialog::item() const
{
    // "  Call back " becomes "Call back", and a text of spaces alone counts as empty.
    const QString name = _description->text().trimmed();
    if (name.isEmpty())
        return std::nullopt;
    NewChecklistItem item { .name = name, .deadline = _deadline };
    // The id is enough to assign; name and avatar are added only when the member comes with a user
    // record.
    if (_assignee) {
        item.assignedToId = _assignee->userId;
        if (_assignee->user) {
            item.assignedToName = _assignee->user->name;
            item.assignedToAvatar = _assignee->user->avatar;
        }
    }
    return item;
}

std::optional<NewChecklistItem> ChecklistAddItemDialog::ask(state::Scope &scope, QWidget *context)
{
    ChecklistAddItemDialog dialog(scope, context);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The dialog lives on this function's stack, so the item is built as a value before the
    // widgets it reads from are destroyed.
    return dialog.item();
}
