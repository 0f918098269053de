/*
 * Offers the account and its clients as clickable rows in a modal dialog and turns the click into
 * one string value. choose() builds the dialog on the stack, blocks in exec() and then reads
 * chosen(). A row click stores its value and accepts; Cancel rejects and leaves the value unset,
 * which the caller sees as no choice.
 */
#include "presentation/features/clients/accounts/account_project_owner_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/widgets/images/user_avatar.h"

#include "ui/buttons/button.h"
#include "ui/list_tile.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

AccountProjectOwnerDialog::AccountProjectOwnerDialog(const QString &accountChoice,
    const QString &accountName, const QList<Client> &clients, QWidget *parent)
    : ui::Dialog(texts::whoIsThisProjectFor(AppLocalizations::of(parent)), parent)
{
    setObjectName(u"accountProjectOwnerDialog"_s);
    const AppLocalizations l10n = AppLocalizations::of(parent);
    addRow(accountChoice, accountName, texts::projectForAccountItself(l10n))
        ->setLeadingIcon(u"business"_s);
    // A client without an e-mail gets an empty subtitle and one without a picture an empty URL, so
    // a missing detail never drops the row.
    for (const Client &client : clients)
        addRow(client.id, client.name, client.email.value_or(QString()))
            ->setLeadingWidget(UserAvatar::xs(client.avatarUrl.value_or(QString()), client.name));
    auto *cancel = addAction(texts::cancel(l10n), ActionRole::Secondary);
    cancel->setObjectName(u"accountProjectOwnerCancel"_s);
    connect(cancel, &ui::Button::clicked, this, &QDialog::reject);
}

ui::ListTile *AccountProjectOwnerDialog::addRow(
    const QString &value, const QString &title, const QString &subtitle)
{
    auto *row = new ui::ListTile(title, subtitle, this);
    row->setObjectName(u"accountProjectOwner_"_s + value);
    connect(row, &ui::ListTile::clicked, this, [this, value] {
        // Set before done(), because done() ends exec() and choose() reads the value straight
        // after.
        _chosen = value;
        done(QDialog::Accepted);
    });
    contentLayout()->addWidget(row);
    return row;
}

std::optional<QString> AccountProjectOwnerDialog::choose(QWidget *context,
    const QString &accountChoice, const QString &accountName, const QList<Client> &clients)
{
    // With no widget to open over, the answer is the same as for a cancelled dialog.
    if (!context)
        return std::nullopt;
    AccountProjectOwnerDialog dialog(accountChoice, accountName, clients, context);
    dialog.exec();
    return dialog.chosen();
}
