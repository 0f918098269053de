/*
 * Asks whether a project is for the account itself or for one of its clients, with the account's
 * row first. A clicked row stores its value in `_chosen` and closes the dialog; choose() runs the
 * dialog modally and hands that value back.
 */
#include "presentation/features/crm/accounts/account_project_owner_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/team_members_contacts_accounts.h"

#include "ui/button.h"
#include "ui/list_tile.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

AccountProjectOwnerDialog::AccountProjectOwnerDialog(const QString &accountChoice,
    const QString &accountName, const QList<Client> &clients, QWidget *parent)
    : ui::Dialog(texts::whoIsThisProjectFor(AppLocalizations::of(parent)), parent)
{
    setObjectName(u"accountProjectOwnerDialog"_s);
    const AppLocalizations l10n = AppLocalizations::of(parent);
    addRow(accountChoice, u"business"_s, accountName, texts::projectForAccountItself(l10n));
    // A client without an e-mail gets an empty second line.
    for (const Client &client : clients)
        addRow(client.id, u"person"_s, client.name, client.email.value_or(QString()));
    auto *cancel = addAction(texts::cancel(l10n), ActionRole::Secondary);
    cancel->setObjectName(u"accountProjectOwnerCancel"_s);
    connect(cancel, &ui::Button::clicked, this, &QDialog::reject);
}

void AccountProjectOwnerDialog::addRow(
    const QString &value, const QString &icon, const QString &title, const QString &subtitle)
{
    auto *row = new ui::ListTile(title, subtitle, this);
    row->setObjectName(u"accountProjectOwner_"_s + value);
    row->setLeadingIcon(icon);
    // The value is copied into the handler, which outlives this call. It is stored before done(),
    // because done() ends exec() and choose() reads the choice right after.
    connect(row, &ui::ListTile::clicked, this, [this, value] {
        _chosen = value;
        done(QDialog::Accepted);
    });
    contentLayout()->addWidget(row);
}

std::optional<QString> AccountProjectOwnerDialog::choose(QWidget *context,
    const QString &accountChoice, const QString &accountName, const QList<Client> &clients)
{
    // Without a widget to open over, no dialog is made and the result equals no choice.
    if (!context)
        return std::nullopt;
    AccountProjectOwnerDialog dialog(accountChoice, accountName, clients, context);
    dialog.exec();
    return dialog.chosen();
}
