/*
 * Lets the user pick one account from a list narrowed as they type. `pick` opens the sheet and
 * waits for it to close; the constructor lays out the search field, the empty notice and the
 * scrolling rows, then fills them through `filter`. Each edit of the search text runs `filter`
 * again, which rebuilds the rows from the full list in `_accounts`. A click on a row stores the
 * account in `_chosen` before accepting, and `pick` reads that field for its answer.
 */
#include "presentation/common/clients/account_picker_sheet.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/clients/account_matching.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/list_tile.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

AccountPickerSheet::AccountPickerSheet(
    QList<Account> accounts, const AppLocalizations &l10n, QWidget *parent)
    : ui::BottomSheet(parent)
    , _accounts(std::move(accounts))
    , _search(new ui::TextField)
    , _empty(new QLabel(texts::noAccountsFound(l10n)))
    , _rows(new QVBoxLayout)
{
    setObjectName(u"accountPickerSheet"_s);
    setHeightFraction(0.75);
    auto *title = new QLabel(texts::selectAccount(l10n));
    title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    contentLayout()->addWidget(title);
    _search->setObjectName(u"accountPickerSearch"_s);
    _search->setHint(texts::searchAccounts(l10n));
    _search->setPrefixIcon(u"search"_s);
    contentLayout()->addWidget(_search);
    _empty->setObjectName(u"accountPickerEmpty"_s);
    keepMutedText(_empty);
    contentLayout()->addWidget(_empty);
    auto *list = new QWidget;
    list->setLayout(_rows);
    _rows->setContentsMargins(0, 0, 0, 0);
    _rows->setSpacing(0);
    _rows->setAlignment(Qt::AlignTop);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(list);
    contentLayout()->addWidget(scroll, 1);
    connect(_search, &ui::TextField::textChanged, this, &AccountPickerSheet::filter);
    // The rows are filled once by hand, since `textChanged` only reports later edits.
    filter();
    _search->setFocus();
}

void AccountPickerSheet::filter()
{
    // `takeAt` hands the item over but leaves the widget alone, so the row and its layout item are
    // freed separately.
    while (QLayoutItem *item = _rows->takeAt(0)) {
        if (QWidget *row = item->widget())
            row->deleteLater();
        delete item;
    }
    const QList<Account> listed = accountsMatchingSearch(_accounts, _search->text());
    for (const Account &account : listed) {
        auto *row = new ui::ListTile(account.name);
        row->setObjectName(u"accountPickerRow_"_s + account.id);
        row->setLeadingIcon(u"business"_s);
        // The account is captured by value because `listed` is gone once `filter` returns.
        connect(row, &ui::ListTile::clicked, this, [this, account] {
            _chosen = account;
            accept();
        });
        _rows->addWidget(row);
    }
    _empty->setVisible(listed.isEmpty());
}

QCoro::Task<std::optional<Account>> AccountPickerSheet::pick(
    QWidget *context, QList<Account> accounts)
{
    if (!context)
        co_return std::nullopt;
    QPointer<AccountPickerSheet> sheet
        = new AccountPickerSheet(std::move(accounts), pageTexts(context), context->window());
    // The result code is ignored: `_chosen` stays empty unless a row was clicked, so a dismissed
    // sheet answers none.
    auto answering = answerOf<std::optional<Account>>(
        sheet.data(), [](const AccountPickerSheet &view, int) { return view.chosen(); });
    co_return co_await std::move(answering);
}
