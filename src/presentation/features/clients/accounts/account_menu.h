#pragma once

#include <QList>
#include <QString>

#include <functional>

class AppLocalizations;
class QPoint;
class QWidget;

/// One entry of an account's menu; `value` is what the choice hands on.
struct AccountMenuEntry {
    QString value;
    QString icon;
    QString label;
    bool destructive = false;
};

/// What the menu of one account can do.
struct AccountMenuActions {
    std::function<void()> remove;
    std::function<void()> edit;
    std::function<void()> view;
};

/// "View", "Edit" and the destructive "Delete".
[[nodiscard]] QList<AccountMenuEntry> accountMenuEntries(const AppLocalizations &l10n);

/// Runs the action of the chosen value; any other value does nothing.
void handleAccountAction(const QString &value, const AccountMenuActions &actions);

/// Opens the account's menu with its top-left corner at the pointer and runs the chosen entry;
/// dismissing it does nothing.
void showAccountMenu(
    QWidget *context, const QPoint &globalPosition, const AccountMenuActions &actions);
