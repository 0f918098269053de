#pragma once

#include "presentation/features/settings/email_look/email_look_form.h"

#include <QWidget>

#include <optional>

class AppDropdownField;
class QLabel;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Button;
class TextField;
} // namespace ui

/// The company's own outgoing mail server on the e-mail look screen: entered, saved, tested and
/// removed through the look's holder. The password typed is sent once and emptied after a
/// successful save; the backend never gives it back. One server action runs at a time.
class MailServerCard : public QWidget {
    Q_OBJECT
public:
    explicit MailServerCard(state::Scope &scope, QWidget *parent = nullptr);

    /// Takes the stored server's values once, at the screen's first display.
    void fill(const SmtpSettings &server);
    /// Follows the holder's server: a configured one can be tested and removed.
    void showServer(const std::optional<SmtpSettings> &server);
    [[nodiscard]] MailServerForm form() const;
    [[nodiscard]] bool busy() const { return _busy; }

private:
    void save();
    void test();
    void remove();
    void setBusy(bool busy);
    void showForm(const MailServerForm &form);

    state::Scope &_scope;
    bool _busy = false;
    bool _configured = false;
    ui::TextField *_host;
    ui::TextField *_port;
    AppDropdownField *_security;
    QString _securityValue = QStringLiteral("tls");
    ui::TextField *_username;
    ui::TextField *_password;
    ui::TextField *_fromEmail;
    ui::TextField *_fromName;
    ui::Button *_save;
    ui::Button *_test;
    ui::Button *_remove;
};
