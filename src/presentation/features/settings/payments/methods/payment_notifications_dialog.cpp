/*
 * Edits the payment-received notification setting on a private copy and sends the whole copy back
 * on Save. The first value the watch delivers is copied by takeCopy(); later values leave the
 * edits alone. Changes to the recipient list end in render(), which rebuilds the chips and then
 * the team suggestions, since these depend on who is already listed. The flags _copied and _saving
 * decide together what is shown and which buttons work.
 */
#include "presentation/features/settings/payments/methods/payment_notifications_dialog.h"

#include "core/errors/error_messages.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/notification_gateway_sms_webhook_texts.h"
#include "l10n/texts/payment_methods_settings.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/settings/company_settings_holders.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/features/settings/payments/methods/dialog_width.h"
#include "presentation/features/settings/payments/methods/payment_recipient_rules.h"
#include "presentation/features/settings/shared/settings_switch_row.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/switch.h"
#include "ui/flow_layout.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Read by surfaceGeometry(), which passes it on as the width of the dialog's surface.
constexpr int kRecipientsDialogWidth = 420;

QLabel *recipientNote(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(label);
    return label;
}

// Empties a layout for a rebuild. takeAt() hands the item over to the caller, and an item does not
// own its widget, so both are deleted here; nested chips go with their parent widget. The loop
// ends when takeAt(0) returns null.
void clearRecipientRows(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

} // namespace

PaymentNotificationsDialog::PaymentNotificationsDialog(state::Scope &scope, QWidget *parent)
    : ui::Dialog(texts::paymentNotifications(pageTexts(parent)), parent)
    , _scope(scope)
    , _loader(new AppLoader)
    , _failure(new ErrorState({}))
    , _editor(new QWidget)
    , _switch(new ui::Switch)
    , _chips(new QWidget)
    , _address(new ui::TextField)
    , _team(new QVBoxLayout)
{
    setObjectName(u"paymentNotificationsDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    // The company id is needed only for the team suggestions. Without a signed-in user or a
    // company it stays empty, and addresses can still be typed.
    const AuthState &session = scope.read(authProvider);
    if (session.user && session.user->company)
        _companyId = session.user->company->id;

    _switch->setObjectName(u"paymentNotificationsEnabled"_s);
    // The switch writes straight into the working copy; nothing is sent before save().
    connect(_switch, &QAbstractButton::toggled, this, [this](bool on) { _enabled = on; });
    _chips->setObjectName(u"paymentNotificationsRecipients"_s);
    new ui::FlowLayout(_chips, theme.spacing.sm);
    _address->setObjectName(u"paymentNotificationsAddress"_s);
    _address->setLabel(texts::paymentNotificationsAddEmail(l10n));
    _address->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    _address->setSuffixIcon(u"add"_s);
    _address->setToolTip(texts::add(l10n));
    connect(
        _address, &ui::TextField::suffixIconClicked, this, [this] { addEmail(_address->text()); });
    connect(_address, &ui::TextField::returnPressed, this, [this] { addEmail(_address->text()); });
    _team->setContentsMargins({});
    _team->setSpacing(theme.spacing.xs);
    auto *team = new QWidget;
    team->setLayout(_team);
    ui::column(_editor, theme.spacing.md,
        { recipientNote(texts::paymentNotificationsDescription(l10n)),
            settingsSwitchRow(texts::enabled(l10n), QString(), _switch), _chips, _address, team });

    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(_editor);
    // The dialog's surface shows through.
    scroll->viewport()->setAutoFillBackground(false);
    _editor->setAutoFillBackground(false);
    contentLayout()->addWidget(_loader);
    _failure->setObjectName(u"paymentNotificationsDialogError"_s);
    contentLayout()->addWidget(_failure);
    contentLayout()->addWidget(scroll);
    // Hidden until takeCopy() has a value to edit, so the empty defaults cannot be taken for the
    // stored setting.
    _editor->setVisible(false);
    _cancel = addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected);
    _cancel->setObjectName(u"paymentNotificationsCancel"_s);
    _save = addAction(texts::save(l10n), ActionRole::Primary);
    _save->setObjectName(u"paymentNotificationsSave"_s);
    connect(_save, &QAbstractButton::clicked, this, &PaymentNotificationsDialog::save);

    // Must come after both addAction() calls: takeCopy() ends in setSaving(), which uses _cancel
    // and _save, and these have no value before that.
    _setting = state::watch(
        scope, paymentReceivedNotificationProvider, this, [this](const auto &) { takeCopy(); });
    if (_companyId) {
        _members = state::watch(
            scope, teamMembersProvider(*_companyId), this, [this](const auto &) { renderTeam(); });
    }
}

// Runs on each notice of the watch. It fills the working copy once and then chooses between
// loader, failure and editor.
void PaymentNotificationsDialog::takeCopy()
{
    const auto setting = _scope.read(paymentReceivedNotificationProvider);
    // Taken once only: a later refresh of the provider would otherwise overwrite what the user has
    // edited so far.
    if (!_copied && setting.hasValue()) {
        _copied = true;
        _enabled = setting.value().enabled;
        _recipients = setting.value().recipients;
        // If this flips the switch, its toggled handler writes the same value back into _enabled,
        // so the order of these lines does no harm.
        _switch->setChecked(_enabled);
        render();
    }
    // After the copy is taken, a failed refresh no longer matters here and the editor stays.
    const bool failed = !_copied && setting.hasError() && !setting.isLoading();
    if (failed) {
        _failure->setOptions({ .message = friendlyErrorMessage(setting.error()),
            .onRetry = [this] { _scope.invalidate(paymentReceivedNotificationProvider); },
            .compact = true,
            .failure = setting.error() });
    }
    // Exactly one of the three is visible: the editor once copied, else the failure, else the
    // loader.
    _failure->setVisible(failed);
    _loader->setVisible(!_copied && !failed);
    _editor->setVisible(_copied);
    // Passes the current state on purpose: _copied may just have changed, and Save depends on it.
    setSaving(_saving);
}

// Rebuilds the recipient chips from _recipients. Code that changes the list must call this, as the
// chips do not follow it by themselves.
void PaymentNotificationsDialog::render()
{
    auto *flow = static_cast<ui::FlowLayout *>(_chips->layout());
    clearRecipientRows(flow);
    for (const QString &recipient : std::as_const(_recipients)) {
        auto *chip = new ui::Chip(recipient, ui::Chip::Kind::Input);
        chip->setObjectName(u"paymentRecipient"_s);
        connect(chip, &ui::Chip::deleteRequested, this, [this, recipient] {
            _recipients.removeAll(recipient);
            render();
        });
        flow->addWidget(chip);
    }
    _chips->setVisible(!_recipients.isEmpty());
    // The suggestions are what the list leaves over: a member whose address was removed is offered
    // again, and one just added disappears.
    renderTeam();
}

// Also called directly by the members watch, so it clears its own rows first. Without a company,
// loaded members or candidates the section stays empty, with no heading.
void PaymentNotificationsDialog::renderTeam()
{
    clearRecipientRows(_team);
    if (!_companyId)
        return;
    const auto members = _scope.read(teamMembersProvider(*_companyId));
    if (!members.hasValue())
        return;
    const QList<TeamMember> candidates = recipientCandidates(members.value(), _recipients);
    if (candidates.isEmpty())
        return;
    const AppLocalizations l10n = pageTexts(this);
    _team->addWidget(recipientNote(texts::paymentNotificationsFromTeam(l10n)));
    auto *chips = new QWidget;
    auto *flow = new ui::FlowLayout(chips, ui::theme().spacing.sm);
    for (const TeamMember &member : candidates) {
        // The candidates have been filtered to members with a user, so the pointer can be followed
        // here and below.
        auto *chip = new ui::Chip(member.user->name);
        chip->setObjectName(u"paymentRecipientFromTeam"_s);
        chip->setIconName(u"person_add"_s);
        connect(chip, &QAbstractButton::clicked, this,
            [this, email = member.user->email] { addEmail(email); });
        flow->addWidget(chip);
    }
    _team->addWidget(chips);
}

// The one way into the list for typed text, the Return key, the add icon and team chips. Blank
// input is ignored without a message; an invalid address is reported and stays in the field to be
// corrected.
void PaymentNotificationsDialog::addEmail(const QString &typed)
{
    if (typed.trimmed().isEmpty())
        return;
    const std::optional<QString> address = recipientAddressOf(typed);
    if (!address) {
        SnackBarHelper::showError(this, texts::pleaseEnterValidEmail(pageTexts(this)));
        return;
    }
    if (!_recipients.contains(*address))
        _recipients.append(*address);
    // An address already listed is not added twice, but the field is cleared all the same.
    _address->setText(QString());
    render();
}

void PaymentNotificationsDialog::save()
{
    // The method is public, so disabled buttons alone would not keep out a second save or one made
    // before the setting was read.
    if (_saving || !_copied)
        return;
    // An address typed but not yet added is taken along. This comes before the check for an empty
    // list, so one typed address is enough to pass it.
    if (const std::optional<QString> typed = recipientAddressOf(_address->text()))
        addEmail(*typed);
    const AppLocalizations l10n = pageTexts(this);
    // An empty list is refused only while the notification is on; switched off, it can be saved.
    if (_enabled && _recipients.isEmpty()) {
        SnackBarHelper::showError(this, texts::paymentNotificationsNoRecipients(l10n));
        return;
    }
    setSaving(true);
    const auto notifier = _scope.notifier(paymentReceivedNotificationProvider);
    // The action captures this value, so edits made while the save is running do not alter what is
    // sent.
    PaymentReceivedNotificationConfig config;
    config.enabled = _enabled;
    config.recipients = _recipients;
    runAction(this, [notifier, config] { return notifier->save(config); },
        { .done =
                [this] {
                    // The message outlives the dialog: it goes to the window below.
                    SnackBarHelper::showSuccess(
                        parentWidget(), texts::paymentNotificationsSaved(pageTexts(this)));
                    accept();
                },
            .failed = [this](std::exception_ptr) { setSaving(false); } });
}

QRect PaymentNotificationsDialog::surfaceGeometry(const QSize &overlay) const
{
    return dialogSurfaceOfWidth(*this, overlay, kRecipientsDialogWidth);
}

// Locks both buttons during a save. Save also needs the copy, so it stays disabled while the
// setting is loading or has failed.
void PaymentNotificationsDialog::setSaving(bool saving)
{
    _saving = saving;
    _cancel->setEnabled(!saving);
    _save->setEnabled(!saving && _copied);
}
