/*
 * Builds the mail server form and runs its three actions: save what is typed, test the stored
 * server, and remove it. Outside data comes in two ways: fill() replaces the text in the inputs,
 * while showServer() changes only what depends on whether a server is configured. On the way out,
 * form() gathers the inputs into one value, which save() checks and hands to the settings
 * notifier. Each action marks the card busy before it starts and clears that on both success and
 * failure, so the buttons stay disabled while a request runs.
 */
#include "presentation/features/settings/email_look/mail_server_card.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/email_look_mail_server_calendar_sync.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/form_page.h"
#include "presentation/features/settings/email_look/email_settings_notifier.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/flow_layout.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Makes one labelled input whose object name is `name`; an empty `icon` leaves the prefix icon
// unset, as for the port. The field is created without a parent and gets one when the constructor
// puts it into a layout.
ui::TextField *serverField(const QString &label, const QString &icon, const char *name)
{
    auto *field = new ui::TextField(label);
    field->setObjectName(QString::fromLatin1(name));
    if (!icon.isEmpty())
        field->setPrefixIcon(icon);
    return field;
}

} // namespace

MailServerCard::MailServerCard(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    // The two securities read the same in every language.
    , _host(serverField(texts::smtpFieldHost(pageTexts(parent)), u"dns"_s, "mailServerHost"))
    , _port(serverField(texts::smtpFieldPort(pageTexts(parent)), {}, "mailServerPort"))
    , _security(
          new AppDropdownField(pageTexts(parent), texts::smtpFieldSecurity(pageTexts(parent))))
    , _username(serverField(
          texts::smtpFieldUsername(pageTexts(parent)), u"person"_s, "mailServerUsername"))
    , _password(
          serverField(texts::smtpFieldPassword(pageTexts(parent)), u"lock"_s, "mailServerPassword"))
    , _fromEmail(
          serverField(texts::smtpFieldFromEmail(pageTexts(parent)), {}, "mailServerFromEmail"))
    , _fromName(serverField(texts::smtpFieldFromName(pageTexts(parent)), {}, "mailServerFromName"))
    , _save(new ui::Button(QString(), ui::Button::Variant::Filled))
    , _test(new ui::Button(QString(), ui::Button::Variant::Outlined))
    , _remove(new ui::Button(QString(), ui::Button::Variant::Text))
{
    setObjectName(u"mailServerCard"_s);
    const AppLocalizations l10n = pageTexts(parent);
    _host->setHint(u"smtp.mailprovider.com"_s);
    _port->setHint(u"587"_s);
    // Input method hints guide on-screen keyboards but don't validate, so letters can still reach
    // form() from a hardware keyboard.
    _port->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    _password->lineEdit()->setEchoMode(QLineEdit::Password);
    _fromEmail->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    _security->setObjectName(u"mailServerSecurity"_s);
    _security->setItems({ DropdownItem { u"tls"_s, u"STARTTLS (587)"_s },
        DropdownItem { u"ssl"_s, u"SSL (465)"_s } });
    // Starting the dropdown from _securityValue keeps the visible choice and the value form()
    // reads the same before anyone picks an entry.
    _security->setValue(_securityValue);
    _security->setOnChanged([this](const QVariant &value) { _securityValue = value.toString(); });

    _save->setText(texts::save(l10n));
    _save->setIconName(u"save"_s);
    _save->setObjectName(u"mailServerSave"_s);
    _test->setText(texts::smtpTestConnection(l10n));
    _test->setIconName(u"wifi_tethering"_s);
    _test->setObjectName(u"mailServerTest"_s);
    _remove->setText(texts::smtpRemove(l10n));
    _remove->setIconName(u"delete"_s);
    _remove->setObjectName(u"mailServerRemove"_s);
    connect(_save, &ui::Button::clicked, this, &MailServerCard::save);
    connect(_test, &ui::Button::clicked, this, &MailServerCard::test);
    connect(_remove, &ui::Button::clicked, this, &MailServerCard::remove);

    auto *description = new QLabel(texts::outgoingServerDescription(l10n));
    description->setWordWrap(true);
    keepMutedText(description);
    auto *buttons = new QWidget;
    auto *flow = new ui::FlowLayout(buttons, ui::theme().spacing.sm);
    flow->setContentsMargins(0, 0, 0, 0);
    flow->addWidget(_save);
    flow->addWidget(_test);
    flow->addWidget(_remove);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.md);
    for (QWidget *row : QList<QWidget *> { description, _host, new PairRow(_port, _security),
             _username, _password, _fromEmail, _fromName, buttons }) {
        column->addWidget(row);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new SectionCard(
        { .child = content, .title = texts::outgoingServer(l10n), .icon = u"dns"_s }));
    // Runs last because it needs the password field and all three buttons. With no server, Remove
    // is hidden and Test is disabled.
    showServer(std::nullopt);
}

// Overwrites all the inputs, so anything typed but not saved is lost.
void MailServerCard::fill(const SmtpSettings &server)
{
    MailServerForm form;
    form.fill(server);
    showForm(form);
}

void MailServerCard::showForm(const MailServerForm &form)
{
    _host->setText(form.host);
    _port->setText(form.port);
    // form() reads _securityValue and not the dropdown, so both are set together here.
    _securityValue = form.security;
    _security->setValue(form.security);
    _username->setText(form.username);
    _password->setText(form.password);
    _fromEmail->setText(form.fromEmail);
    _fromName->setText(form.fromName);
}

// Leaves the typed text alone, so it can be called while someone is editing. Both nullopt and a
// server with `configured` false count as no server.
void MailServerCard::showServer(const std::optional<SmtpSettings> &server)
{
    _configured = server && server->configured;
    _password->setHint(_configured ? texts::smtpPasswordKeepHint(pageTexts(this)) : QString());
    _remove->setVisible(_configured);
    // Passing the current _busy back in recalculates Test for the new _configured without ending
    // an action that is still running.
    setBusy(_busy);
}

MailServerForm MailServerCard::form() const
{
    // The values are matched by position, and all seven are strings: swapping two, such as
    // username and password, would still compile but fill the wrong members.
    return MailServerForm { _host->text(), _port->text(), _securityValue, _username->text(),
        _password->text(), _fromEmail->text(), _fromName->text() };
}

// Test also needs a configured server. With none and the card idle, Save and Remove are enabled
// and Test is not, though showServer() keeps Remove hidden.
void MailServerCard::setBusy(bool busy)
{
    _busy = busy;
    _save->setEnabled(!busy);
    _test->setEnabled(!busy && _configured);
    _remove->setEnabled(!busy);
}

void MailServerCard::save()
{
    // One snapshot serves both the check and the request, so later edits to the inputs can't
    // change what is sent. An incomplete form stops here, before the card turns busy.
    const MailServerForm typed = form();
    if (!typed.complete()) {
        SnackBarHelper::showError(this, texts::smtpFillRequiredFields(pageTexts(this)));
        return;
    }
    setBusy(true);
    const auto holder = _scope.notifier(emailSettingsProvider);
    // The notifier handle and the body are captured by value, so the request itself reads nothing
    // from the card.
    runAction(this, [holder, body = typed.body()] { return holder->saveSmtp(body); },
        { .done =
                [this] {
                    setBusy(false);
                    // Clears the password once it is saved; for a configured server the empty
                    // field then shows the hint set in showServer().
                    _password->setText(QString());
                    SnackBarHelper::showSuccess(this, texts::smtpSaved(pageTexts(this)));
                },
            // Everything typed stays, the password too, for another try.
            .failed = [this](std::exception_ptr) { setBusy(false); } });
}

// Passes none of the inputs along, so unsaved edits play no part in the test; this is why the
// button depends on _configured.
void MailServerCard::test()
{
    setBusy(true);
    const auto holder = _scope.notifier(emailSettingsProvider);
    // The page tells what the server itself answered, whichever way it went.
    runAction<QString>(
        this, [holder]() -> QCoro::Task<QString> { return holder->testSmtp(); },
        [this](const QString &answer) {
            setBusy(false);
            const AppLocalizations l10n = pageTexts(this);
            // An empty answer gets the plain success text, and any other is quoted within the
            // message.
            SnackBarHelper::showSuccess(this,
                answer.isEmpty() ? texts::smtpConnectionOk(l10n)
                                 : texts::smtpConnectionOkAnswer(l10n, answer));
        },
        [this](std::exception_ptr) { setBusy(false); });
}

// Nothing happens until the dialog is confirmed; cancelling leaves the card as it was, not even
// busy.
void MailServerCard::remove()
{
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialog::askThen(this, texts::smtpRemove(l10n), texts::smtpRemoveConfirm(l10n),
        { .type = ConfirmationDialogType::destructive, .iconName = u"delete"_s }, [this] {
            setBusy(true);
            const auto holder = _scope.notifier(emailSettingsProvider);
            runAction(this, [holder] { return holder->removeSmtp(); },
                { .done =
                        [this] {
                            setBusy(false);
                            // A default form resets the inputs, security included, to the defaults
                            // of MailServerForm. On failure they keep their text.
                            showForm(MailServerForm {});
                        },
                    .failed = [this](std::exception_ptr) { setBusy(false); } });
        });
}
