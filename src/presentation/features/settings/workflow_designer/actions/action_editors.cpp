/*
 * Builds the form for one type of automatic action, chosen by actionEditor() from the type's name.
 * Each builder reads a JSON copy of the action to fill its controls, and the controls write back
 * through ActionEditHost::setField(). The last argument of that call decides whether the editor is
 * rebuilt: controls that change which others are shown pass true, while text fields pass false so
 * that typing isn't interrupted. Since nothing else refreshes a form here, what is shown depends
 * on the copy read at build time. The host is captured by reference and has to outlive the
 * widgets.
 */
#include "action_editors.h"

#include "action_edit_host.h"
#include "action_pickers.h"
#include "activity_editor.h"
#include "auto_action_list.h"
#include "template_selectors.h"
#include "variable_chips.h"

#include "core/utils/json/json_qstring.h"
#include "data/labels/project_labels.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/email_look_mail_server_calendar_sync.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/message_templates_tax_rates_stage_actions.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/settings/shared/settings_switch_row.h"

#include "ui/buttons/button.h"
#include "ui/buttons/switch.h"
#include "ui/flow_layout.h"
#include "ui/list_tile.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// The column an editor fills top to bottom.
struct EditorColumn {
    // The order of the two members matters: the layout is constructed on the widget above it. The
    // widget has no parent yet, so whoever gets it from the editor function has to place it.
    QWidget *widget = new QWidget;
    QVBoxLayout *layout = new QVBoxLayout(widget);

    explicit EditorColumn(const QString &name)
    {
        widget->setObjectName(name);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(ui::theme().spacing.md);
    }
    void add(QWidget *child)
    {
        // Null is accepted and skipped, so a helper's result can be added without a test at the
        // call.
        if (child)
            layout->addWidget(child);
    }
    void label(const QString &text)
    {
        auto *title = new QLabel(text, widget);
        title->setFont(ui::theme().font(ui::theme().text.labelMedium));
        layout->addWidget(title);
    }
};

// Null entries are left out; sendContractEditor() passes one for its edit button while no contract
// is chosen.
QWidget *editorButtonRow(std::initializer_list<QWidget *> buttons)
{
    auto *row = new QWidget;
    auto *flow = new ui::FlowLayout(row, ui::theme().spacing.sm);
    for (QWidget *button : buttons) {
        if (button)
            flow->addWidget(button);
    }
    return row;
}

ui::Button *previewButton(ActionEditHost &host, const QString &type, const QString &text)
{
    auto *button = new ui::Button(text, ui::Button::Variant::Outlined);
    button->setObjectName(u"previewNotification"_s);
    button->setIconName(u"visibility"_s);
    // The type is copied into the lambda and the host is not. The button is the context object, so
    // the connection ends with it.
    QObject::connect(
        button, &ui::Button::clicked, button, [&host, type] { host.showPreview(type); });
    return button;
}

ui::Button *manageTemplatesButton(ActionEditHost &host)
{
    auto *button = new ui::Button(texts::manageTemplates(host.l10n()), ui::Button::Variant::Text);
    button->setObjectName(u"manageTemplates"_s);
    button->setIconName(u"settings"_s);
    QObject::connect(
        button, &ui::Button::clicked, button, [&host] { openEmailTemplates(host, {}); });
    return button;
}

QWidget *clientChannelChips(ActionEditHost &host, const QString &type, const Json &action)
{
    // Email is handed over as the default for an action without channels. The write asks for a
    // rebuild because notifyClientEditor() shows the SMS template just when SMS is among the
    // channels.
    return keyChips({ { u"email"_s, u"Email"_s, u"email"_s }, { u"sms"_s, u"SMS"_s, u"sms"_s } },
        action.value("channels", Json()), { u"email"_s },
        [&host, type](const Json &channels) { host.setField(type, "channels", channels, true); });
}

// A text field whose every change writes `key`; `nullWhenEmpty` stores an emptied text as null.
template <typename Field>
Field *boundActionText(ActionEditHost &host, const QString &type, const char *key,
    bool nullWhenEmpty, Field *field, const Json &action)
{
    // The stored text goes in before the signal is connected, so filling the field doesn't count
    // as an edit and write back.
    field->setText(settingText(action, key));
    // `key` is captured as a bare pointer, so it has to be a string literal or something else that
    // lives as long as the field. The write asks for no rebuild, which would replace the field
    // while the user types in it.
    QObject::connect(
        field, &Field::textChanged, field, [&host, type, key, nullWhenEmpty](const QString &text) {
            host.setField(
                type, key, nullWhenEmpty && text.isEmpty() ? Json(nullptr) : Json(text), false);
        });
    return field;
}

QWidget *notifyClientEditor(ActionEditHost &host, const QString &type, const Json &action)
{
    const AppLocalizations l10n = host.l10n();
    EditorColumn column(u"notifyClientEditor"_s);
    column.label(texts::notificationChannels(l10n));
    column.add(clientChannelChips(host, type, action));
    column.add(emailTemplateSelector(host, type, EmailSelector::notifyClient, action));
    // Uses the same email default as the chips above, so an action without stored channels shows
    // no SMS selector.
    if (keysOrDefault(action.value("channels", Json()), { u"email"_s }).contains(u"sms"_s))
        column.add(smsTemplateSelector(host, type, action));
    auto *edit = new ui::Button(texts::editTemplate(l10n), ui::Button::Variant::Outlined);
    edit->setObjectName(u"editTemplate"_s);
    edit->setIconName(u"edit"_s);
    // Asks the host for the slug at the moment of the press, as the copy in `action` is from when
    // the editor was built and may be behind.
    QObject::connect(edit, &ui::Button::clicked, edit, [&host, type] {
        openEmailTemplates(host, settingText(host.actionOf(type), "template_slug"));
    });
    column.add(
        editorButtonRow({ previewButton(host, type, texts::previewNotification(l10n)), edit }));
    return column.widget;
}

QWidget *notifyTeamEditor(ActionEditHost &host, const QString &type, const Json &action)
{
    const AppLocalizations l10n = host.l10n();
    EditorColumn column(u"notifyTeamEditor"_s);
    column.label(texts::notifyRoles(l10n));
    // An action without stored roles is given owner and admin as the default; nothing is written
    // until the user changes a chip.
    column.add(keyChips(
        { { u"owner"_s, texts::ownerRole(l10n), {} }, { u"admin"_s, texts::admin(l10n), {} },
            { u"member"_s, texts::member(l10n), {} } },
        action.value("roles", Json()), { u"owner"_s, u"admin"_s },
        [&host, type](const Json &roles) { host.setField(type, "roles", roles, true); }));
    column.add(memberChips(host, texts::specificMembers(l10n), action.value("member_ids", Json()),
        [&host, type](const Json &ids) { host.setField(type, "member_ids", ids, true); }));
    // An emptied message is stored as null and not as an empty text.
    auto *message = boundActionText(
        host, type, "message", true, new ui::TextArea(texts::customMessage(l10n), 2), action);
    message->setObjectName(u"notifyTeamMessage"_s);
    message->setHint(texts::customMessageHint(l10n));
    markFocus(message->textEdit());
    column.add(message);
    // The chips hold a plain pointer to the message field. Both end up under the same column
    // widget and go away with it.
    column.add(variableChips(l10n,
        [message](const QString &variable) { insertVariableInto(message->textEdit(), variable); }));
    column.add(editorButtonRow({ previewButton(host, type, texts::previewNotification(l10n)) }));
    return column.widget;
}

QWidget *updateFieldEditor(ActionEditHost &host, const QString &type, const Json &action)
{
    const AppLocalizations l10n = host.l10n();
    EditorColumn column(u"updateFieldEditor"_s);
    // An action without a field is edited as a priority. Two other names are mapped to the values
    // the dropdown offers, "notes" to "internal_notes" for one; this affects the display alone,
    // and the stored name stays until the user picks a field.
    QString field = settingText(action, "field", u"priority"_s);
    if (field == u"notes")
        field = u"internal_notes"_s;
    else if (field == u"estimated_completion_date")
        field = u"deadline"_s;
    auto *fieldChoice = new AppDropdownField(l10n, texts::selectField(l10n));
    fieldChoice->setObjectName(u"updateFieldField"_s);
    fieldChoice->setItems({ { .value = u"priority"_s, .text = texts::priority(l10n) },
        { .value = u"stage"_s, .text = texts::status(l10n) },
        { .value = u"internal_notes"_s, .text = texts::notes(l10n) },
        { .value = u"deadline"_s, .text = texts::deadline(l10n) } });
    fieldChoice->setValue(field);
    // A value for one field means nothing to another, so it is cleared along with the change. The
    // first write holds back the rebuild and the second asks for it, so the editor is rebuilt
    // once, with both changes in place.
    fieldChoice->setOnChanged([&host, type](const QVariant &value) {
        host.setField(type, "field", value.toString(), false);
        host.setField(type, "value", nullptr, true);
    });
    column.add(fieldChoice);
    const Json stored = action.value("value", Json());
    // For the controls that are set in one step. The free text below writes on its own, without a
    // rebuild.
    const auto storeValue
        = [&host, type](const Json &value) { host.setField(type, "value", value, true); };
    if (field == u"priority" || field == u"stage") {
        auto *value = new AppDropdownField(l10n, texts::selectValue(l10n));
        value->setObjectName(u"updateFieldValue"_s);
        QList<DropdownItem> items;
        // The wire name is what gets stored; the label, icon and colour are for display. The items
        // follow the name tables, so an entry added there appears here as well.
        if (field == u"priority") {
            for (const auto &entry : kProjectPriorityNames)
                items.append({ .value = QString::fromLatin1(entry.wire),
                    .text = getLabel(entry.value, l10n),
                    .iconName = u"circle"_s,
                    .iconColor = QColor::fromRgba(projectPriorityColor(entry.value)) });
        } else {
            for (const auto &entry : kProjectStageNames)
                items.append({ .value = QString::fromLatin1(entry.wire),
                    .text = getLabel(entry.value, l10n),
                    .iconName = projectStageIcon(entry.value),
                    .iconColor = QColor::fromRgba(projectStageColor(entry.value)) });
        }
        value->setItems(items);
        value->setValue(settingText(action, "value"));
        value->setOnChanged(
            [storeValue](const QVariant &chosen) { storeValue(chosen.toString()); });
        column.add(value);
    } else if (field == u"deadline") {
        // Passes the stored JSON itself and not a text made from it, and takes JSON back in the
        // same way.
        column.add(relativeDateField(l10n, texts::deadline(l10n), stored, storeValue));
    } else {
        auto *value = new ui::TextField(texts::fieldValue(l10n));
        value->setObjectName(u"updateFieldValue"_s);
        // Set before the connection below, so that showing the stored text causes no write.
        value->setText(settingText(action, "value"));
        QObject::connect(value, &ui::TextField::textChanged, value,
            [&host, type](const QString &text) { host.setField(type, "value", text, false); });
        column.add(value);
    }
    return column.widget;
}

QWidget *sendEmailEditor(ActionEditHost &host, const QString &type, const Json &action)
{
    const AppLocalizations l10n = host.l10n();
    EditorColumn column(u"sendEmailEditor"_s);
    column.add(emailTemplateSelector(host, type, EmailSelector::sendEmail, action));
    // An action without a recipient is treated as going to the client, and this decides below
    // whether members can be picked.
    const QString recipient = settingText(action, "recipient", u"client"_s);
    auto *choice = new AppDropdownField(l10n, texts::selectRecipient(l10n));
    choice->setObjectName(u"sendEmailRecipient"_s);
    choice->setItems({ { .value = u"client"_s, .text = texts::client(l10n) },
        { .value = u"owner"_s, .text = texts::projectOwner(l10n) },
        { .value = u"assigned"_s, .text = texts::assignedUser(l10n) },
        { .value = u"specific_members"_s, .text = texts::specificMembers(l10n) } });
    choice->setValue(recipient);
    // The recipient is written twice on purpose: first quietly, then with a rebuild once the
    // member list has been cleared. Going from specific_members to owner stores owner, sets
    // member_ids to null and then rebuilds without the member chips. Asking for the rebuild in the
    // first call would build from a half-changed action.
    choice->setOnChanged([&host, type](const QVariant &value) {
        host.setField(type, "recipient", value.toString(), false);
        if (value.toString() != u"specific_members")
            host.setField(type, "member_ids", nullptr, false);
        host.setField(type, "recipient", value.toString(), true);
    });
    column.add(choice);
    if (recipient == u"specific_members")
        column.add(
            memberChips(host, texts::selectTeamMembers(l10n), action.value("member_ids", Json()),
                [&host, type](const Json &ids) { host.setField(type, "member_ids", ids, true); }));
    ui::Button *preview = previewButton(host, type, texts::previewNotification(l10n));
    // A slug that is missing or null isn't a string, so the preview stays disabled until a
    // template is set.
    preview->setEnabled(action.value("template_slug", Json()).is_string());
    column.add(editorButtonRow({ preview, manageTemplatesButton(host) }));
    return column.widget;
}

QWidget *sendContractEditor(ActionEditHost &host, const QString &type, const Json &action)
{
    const AppLocalizations l10n = host.l10n();
    EditorColumn column(u"sendContractEditor"_s);
    column.add(contractTemplateSelector(host, type, action));
    column.add(emailTemplateSelector(host, type, EmailSelector::sendContract, action));
    const QString contract = settingText(action, "contract_template_id");
    ui::Button *preview = previewButton(host, type, texts::previewContract(l10n));
    // Without a contract there is nothing to preview or edit; the preview is then disabled, while
    // the edit button isn't made at all.
    preview->setEnabled(!contract.isEmpty());
    ui::Button *edit = nullptr;
    if (!contract.isEmpty()) {
        edit = new ui::Button(texts::editTemplate(l10n), ui::Button::Variant::Outlined);
        edit->setObjectName(u"editContractTemplate"_s);
        edit->setIconName(u"edit"_s);
        // Holds the contract id read when the editor was built, so another choice reaches this
        // button through a rebuild.
        QObject::connect(edit, &ui::Button::clicked, edit,
            [&host, contract] { openContractTemplate(host, contract); });
    }
    column.add(editorButtonRow({ preview, edit }));
    return column.widget;
}

QWidget *requestReviewEditor(ActionEditHost &host, const QString &type, const Json &action)
{
    const AppLocalizations l10n = host.l10n();
    EditorColumn column(u"requestReviewEditor"_s);
    column.add(emailTemplateSelector(host, type, EmailSelector::requestReview, action));
    auto *delay = new ui::TextField(texts::delayHours(l10n));
    delay->setObjectName(u"reviewDelayHours"_s);
    delay->setHelperText(texts::delayBeforeSending(l10n));
    // A validator still lets unfinished input through, such as an emptied field, so the same
    // bounds go to typedNumber() below, together with the 24.
    delay->lineEdit()->setValidator(new QIntValidator(0, 10000, delay));
    delay->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    // A missing delay gives 24, and so does a stored value of another kind, such as the text "48"
    // or 1.5. Showing the 24 doesn't store it, because the signal is connected afterwards.
    const Json stored = action.value("delay_hours", Json(24));
    delay->setText(QString::number(stored.is_number_integer() ? stored.get<int>() : 24));
    QObject::connect(delay, &ui::TextField::textChanged, delay, [&host, type](const QString &text) {
        host.setField(type, "delay_hours", typedNumber(text, 24, 0, 10000), false);
    });
    column.add(delay);
    column.add(editorButtonRow({ previewButton(host, type, texts::previewNotification(l10n)),
        manageTemplatesButton(host) }));
    return column.widget;
}

QWidget *requestDepositEditor(ActionEditHost &host, const QString &type, const Json &action)
{
    const AppLocalizations l10n = host.l10n();
    EditorColumn column(u"requestDepositEditor"_s);
    // The order here is the order on the page. The first part is the action's JSON key and also
    // ends the switch's name, as in "deposit_create_task".
    const std::pair<const char *, std::pair<QString, QString>> switches[] = {
        { "create_payment",
            { texts::autoActionCreateDepositPayment(l10n),
                texts::autoActionCreateDepositPaymentHint(l10n) } },
        { "create_task",
            { texts::autoActionCreateDepositTask(l10n),
                texts::autoActionCreateDepositTaskHint(l10n) } },
        { "notify_client",
            { texts::autoActionNotifyClientDeposit(l10n),
                texts::autoActionNotifyClientDepositHint(l10n) } },
    };
    for (const auto &[switchKey, label] : switches) {
        // A plain pointer for the lambda to capture. It points to a string literal and so stays
        // valid after this array is gone.
        const char *key = switchKey;
        // A switch is off just for a stored false; a missing key or a null counts as on.
        auto *toggle = settingSwitch(
            u"deposit_"_s + QString::fromLatin1(key), action.value(key, Json(true)) != false);
        // Asks for a rebuild because notify_client decides whether the controls below the switches
        // exist.
        QObject::connect(toggle, &ui::Switch::toggled, toggle,
            [&host, type, key](bool on) { host.setField(type, key, on, true); });
        // The row has to contain a ui::ListTile, since the result of findChild() is used without a
        // null test.
        QWidget *row = settingsSwitchRow(label.first, label.second, toggle);
        // A hint reads whole under its switch, however narrow the card.
        row->findChild<ui::ListTile *>()->setSubtitleLines(3);
        column.add(row);
    }
    // Same reading as the switch above: a missing key means the client is notified, and the
    // channels and templates are shown.
    if (action.value("notify_client", Json(true)) == false)
        return column.widget;
    column.label(texts::notificationChannels(l10n));
    column.add(clientChannelChips(host, type, action));
    column.add(emailTemplateSelector(host, type, EmailSelector::requestDeposit, action));
    column.add(editorButtonRow({ previewButton(host, type, texts::previewNotification(l10n)) }));
    return column.widget;
}

QWidget *createTaskEditor(ActionEditHost &host, const QString &type, const Json &action)
{
    const AppLocalizations l10n = host.l10n();
    EditorColumn column(u"createTaskEditor"_s);
    // An emptied title is stored as an empty text, while the description further down becomes null
    // when emptied.
    auto *title = boundActionText(
        host, type, "title", false, new ui::TextField(texts::taskTitle(l10n)), action);
    title->setObjectName(u"taskTitle"_s);
    title->setHint(texts::taskTitleHint(l10n));
    markFocus(title->lineEdit());
    column.add(title);
    column.add(variableChips(l10n,
        [title](const QString &variable) { insertVariableInto(title->lineEdit(), variable); }));
    auto *description = boundActionText(host, type, "description", true,
        new ui::TextArea(texts::descriptionOptional(l10n), 2), action);
    description->setObjectName(u"taskDescription"_s);
    markFocus(description->textEdit());
    column.add(description);
    // Each of the two text fields has its own row of variable chips, so a press needs no guess
    // about which field is meant.
    column.add(variableChips(l10n, [description](const QString &variable) {
        insertVariableInto(description->textEdit(), variable);
    }));
    // Priority and days share one line, with equal stretch so that each takes half.
    auto *halves = new QWidget;
    auto *row = new QHBoxLayout(halves);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.md);
    auto *priority = new AppDropdownField(l10n, texts::priority(l10n), halves);
    priority->setObjectName(u"taskPriority"_s);
    priority->setItems({ { .value = u"low"_s, .text = texts::low(l10n) },
        { .value = u"medium"_s, .text = texts::medium(l10n) },
        { .value = u"high"_s, .text = texts::high(l10n) },
        { .value = u"urgent"_s, .text = texts::urgent(l10n) } });
    priority->setValue(settingText(action, "priority", u"medium"_s));
    priority->setOnChanged([&host, type](const QVariant &value) {
        host.setField(type, "priority", value.toString(), true);
    });
    row->addWidget(priority, 1);
    auto *days = new ui::TextField(texts::daysFromNow(l10n), halves);
    days->setObjectName(u"taskDaysFromNow"_s);
    days->lineEdit()->setValidator(new QIntValidator(0, 3650, days));
    days->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    // Shows 0 when the number is missing or isn't an integer; as with the review delay, the stored
    // value is untouched until the field is edited.
    const Json storedDays = action.value("days_from_now", Json(0));
    days->setText(QString::number(storedDays.is_number_integer() ? storedDays.get<int>() : 0));
    QObject::connect(days, &ui::TextField::textChanged, days, [&host, type](const QString &text) {
        // The 0 to 3650 of the validator are repeated here, because an emptied field also raises
        // this signal.
        host.setField(type, "days_from_now", typedNumber(text, 0, 0, 3650), false);
    });
    row->addWidget(days, 1);
    column.add(halves);
    // An action without an assignee is shown as going to the project's owner, a choice that needs
    // no further picker.
    const QString assignee = settingText(action, "assign_to", u"project_owner"_s);
    auto *assign = new AppDropdownField(l10n, texts::assignTo(l10n));
    assign->setObjectName(u"taskAssignTo"_s);
    assign->setItems({ { .value = u"project_owner"_s, .text = texts::projectOwner(l10n) },
        { .value = u"current_user"_s, .text = texts::currentUser(l10n) },
        { .value = u"salesperson"_s, .text = texts::salesperson(l10n) },
        { .value = u"assigned_user"_s, .text = texts::assignedUser(l10n) },
        { .value = u"specific_user"_s, .text = texts::specificUser(l10n) },
        { .value = u"specific_members"_s, .text = texts::specificMembers(l10n) },
        { .value = u"department"_s, .text = texts::department(l10n) } });
    assign->setValue(assignee);
    // Writes the new mode, clears the companions of the other modes and then writes the mode again
    // to rebuild once. Choosing department sets assign_to_user_id and member_ids to null, keeps
    // assign_to_department_id, and rebuilds with the department dropdown.
    assign->setOnChanged([&host, type](const QVariant &value) {
        const QString chosen = value.toString();
        host.setField(type, "assign_to", chosen, false);
        // Pairs a key with the one mode that uses it. A new mode with a picker of its own needs an
        // entry here and a branch below, or its old value stays behind when the user switches
        // away.
        const std::pair<const char *, const char *> companions[]
            = { { "assign_to_user_id", "specific_user" }, { "member_ids", "specific_members" },
                  { "assign_to_department_id", "department" } };
        for (const auto &[key, mode] : companions) {
            if (chosen != QLatin1StringView(mode))
                host.setField(type, key, nullptr, false);
        }
        host.setField(type, "assign_to", chosen, true);
    });
    column.add(assign);
    // At most one picker follows the dropdown, matching the mode read at build time; the rebuild
    // asked for above is what swaps it.
    if (assignee == u"specific_user")
        column.add(memberDropdown(host, action.value("assign_to_user_id", Json()),
            [&host, type](const Json &id) { host.setField(type, "assign_to_user_id", id, true); }));
    else if (assignee == u"specific_members")
        column.add(
            memberChips(host, texts::selectTeamMembers(l10n), action.value("member_ids", Json()),
                [&host, type](const Json &ids) { host.setField(type, "member_ids", ids, true); }));
    else if (assignee == u"department")
        column.add(departmentDropdown(
            host, action.value("assign_to_department_id", Json()), [&host, type](const Json &id) {
                host.setField(type, "assign_to_department_id", id, true);
            }));
    return column.widget;
}

} // namespace

// Compares the type with the known names and hands over to its builder. The widget returned has no
// parent, so the caller has to put it in a layout or delete it.
QWidget *actionEditor(ActionEditHost &host, const QString &type)
{
    // A local copy that ends with this call. The builders take what they need from it by value,
    // and their lambdas must not hold a reference to it. A type that is off gives an empty object,
    // so the defaults in the builders apply.
    const Json action = host.actionOf(type);
    // Handed the type alone, without the action read above, unlike the other editors.
    if (type == u"create_activity")
        return activityEditor(host, type);
    if (type == u"notify_client")
        return notifyClientEditor(host, type, action);
    if (type == u"notify_team")
        return notifyTeamEditor(host, type, action);
    if (type == u"update_field")
        return updateFieldEditor(host, type, action);
    if (type == u"send_email")
        return sendEmailEditor(host, type, action);
    if (type == u"send_contract")
        return sendContractEditor(host, type, action);
    if (type == u"request_review")
        return requestReviewEditor(host, type, action);
    if (type == u"request_deposit")
        return requestDepositEditor(host, type, action);
    if (type == u"create_task")
        return createTaskEditor(host, type, action);
    // Reached by a type with nothing to set and equally by a name not listed above, so an unknown
    // type gets this note and no error.
    auto *none = new QLabel(texts::noConfigurationNeeded(host.l10n()));
    none->setObjectName(u"noConfigurationNeeded"_s);
    QFont italic = ui::theme().font(ui::theme().text.bodySmall);
    italic.setItalic(true);
    none->setFont(italic);
    keepMutedText(none);
    return none;
}
