#pragma once

#include <QString>

#include <optional>

class QWidget;
namespace state {
class Container;
}

// The sheet of the calendar's Google link: connected, the account's e-mail with "Select
// Calendars" and "Disconnect"; otherwise a word on what connecting gives and "Connect Google
// Calendar", which hands the sign-in page to the browser.
void showGoogleConnectSheet(
    QWidget *context, state::Container &scope, bool connected, const std::optional<QString> &email);
