/*
 * Watches one account's record through the base page and builds the edit form from it. The
 * constructor's watch and the read in `buildForm` must use the same provider and id, or the form
 * would be filled from another record than the one awaited.
 */
#include "presentation/features/clients/accounts/account_edit_wrapper.h"

#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/clients/accounts_notifier.h"
#include "presentation/features/clients/accounts/account_form_screen.h"

#include "state/container.h"

namespace {

constexpr int kAccountIconSize = 48;

} // namespace

AccountEditWrapper::AccountEditWrapper(
    state::Scope &scope, const QString &id, router::RouteState route, QWidget *parent)
    : EditWrapperPage(
        texts::editAccount, ErrorSlot::title, kAccountIconSize, std::move(route), parent)
    , _scope(scope)
    , _id(id)
{
    watchRecord(scope, accountDetailProvider(id));
}

QWidget *AccountEditWrapper::buildForm()
{
    const auto loaded = _scope.read(accountDetailProvider(_id));
    return new AccountFormScreen(_scope, { .account = loaded.valueOrNull() }, this);
}
