#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace plugins {
class UrlLauncher;
}

/// Where the user wants to write to an address.
enum class EmailTarget { composer, mailApp };

/// Asks, on a bottom sheet, whether to write inside the system or in the computer's mail
/// program; none when the sheet closes without a choice.
std::optional<EmailTarget> chooseEmailTarget(QWidget *context, const QString &email);

struct EmailActionsOptions {
    /// Opens the compose dialog with the address as recipient, logged against the caller's
    /// project or client.
    std::function<void(const QString &email)> openComposer;
    /// Opens links in outside applications.
    plugins::UrlLauncher *launcher = nullptr;
    /// The sheet itself; `chooseEmailTarget` unless a test stands in for the person.
    std::function<std::optional<EmailTarget>(QWidget *, const QString &)> choose
        = chooseEmailTarget;
};

/// What happens when the user clicks an e-mail address: the sheet, then the compose dialog or
/// the mail program with the trimmed address. The address is kept by value: the sheet's own event
/// loop may rebuild the row that held it.
void showEmailActions(QWidget *context, QString email, const EmailActionsOptions &options);
