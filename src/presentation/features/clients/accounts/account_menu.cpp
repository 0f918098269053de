/*
 * Builds an account's menu, waits for the choice and runs the matching callback; the entries'
 * values are the strings the handler compares, so the two must change together.
 */
#include "presentation/features/clients/accounts/account_menu.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/pipeline_project_page.h"

#include "ui/popup_menu.h"

#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

QList<AccountMenuEntry> accountMenuEntries(const AppLocalizations &l10n)
{
    return { { u"view"_s, u"visibility"_s, texts::view(l10n) },
        { u"edit"_s, u"edit"_s, texts::edit(l10n) },
        { u"delete"_s, u"delete_outline"_s, texts::delete_(l10n), true } };
}

void handleAccountAction(const QString &value, const AccountMenuActions &actions)
{
    const std::function<void()> *action = nullptr;
    if (value == u"delete"_s)
        action = &actions.remove;
    else if (value == u"edit"_s)
        action = &actions.edit;
    else if (value == u"view"_s)
        action = &actions.view;
    // An unknown value leaves the pointer null, and a callback left unset is empty; either way
    // nothing runs.
    if (action && *action)
        (*action)();
}

void showAccountMenu(
    QWidget *context, const QPoint &globalPosition, const AccountMenuActions &actions)
{
    ui::PopupMenu menu(context);
    menu.setObjectName(u"accountMenu"_s);
    for (const AccountMenuEntry &entry : accountMenuEntries(pageTexts(context))) {
        if (entry.destructive)
            menu.addDestructiveItem(entry.icon, entry.label, entry.value);
        else
            menu.addItem(entry.icon, entry.label, entry.value);
    }
    // The page can be destroyed while the menu is open, so the choice counts only if the context
    // still exists. The actions are held by reference and must last until the menu closes.
    const QPointer<QWidget> alive(context);
    const std::optional<QVariant> chosen = menu.choose(globalPosition);
    if (alive && chosen)
        handleAccountAction(chosen->toString(), actions);
}
