/*
 * Binds the shared edit page to four kinds of record. Each constructor hands the base its title,
 * failure slot and icon size, then watches the detail provider for its id. Each buildForm reads
 * that same provider again to get the record for its form, so the id kept in _id must be the one
 * that was watched.
 */
#include "presentation/features/crm/screens/edit_wrappers/edit_wrappers.h"

#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/quote_page_project_form.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/clients/accounts_notifier.h"
#include "presentation/common/clients/client_lookups_provider.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/quotes/quote_lookups_provider.h"
#include "presentation/features/crm/accounts/account_form_screen.h"
#include "presentation/features/crm/screens/client_form/client_form_screen.h"
#include "presentation/features/crm/screens/project_form/project_form_screen.h"
#include "presentation/features/crm/screens/quotes/quote_form_screen.h"

#include "state/container.h"

namespace {

constexpr int kIconSize = 64;
constexpr int kAccountIconSize = 48;

} // namespace

ProjectEditWrapper::ProjectEditWrapper(
    state::Scope &scope, const QString &id, router::RouteState route, QWidget *parent)
    : EditWrapperPage(texts::editProject, ErrorSlot::message, kIconSize, std::move(route), parent)
    , _scope(scope)
    , _id(id)
{
    // Called from this constructor's body because _scope and _id, which buildForm reads, are set
    // by then. In the base constructor a virtual call would not reach this class's buildForm.
    watchRecord(scope, projectDetailProvider(id));
}

QWidget *ProjectEditWrapper::buildForm()
{
    const auto loaded = _scope.read(projectDetailProvider(_id));
    return new ProjectFormScreen(_scope, { .project = loaded.valueOrNull() }, this);
}

QuoteEditWrapper::QuoteEditWrapper(
    state::Scope &scope, const QString &id, router::RouteState route, QWidget *parent)
    : EditWrapperPage(texts::editQuote, ErrorSlot::message, kIconSize, std::move(route), parent)
    , _scope(scope)
    , _id(id)
{
    watchRecord(scope, quoteDetailProvider(id));
}

// value() needs a loaded quote, so this may run only once the provider holds one. No project id is
// passed, and the form is made without a parent, unlike the other three, so the caller has to take
// it over.
QWidget *QuoteEditWrapper::buildForm()
{
    _form
        = new QuoteFormScreen(_scope, std::nullopt, _scope.read(quoteDetailProvider(_id)).value());
    return _form;
}

bool QuoteEditWrapper::mayClose()
{
    // _form is a QPointer: it is null before the form is built and again after it is destroyed,
    // and in both cases there is nothing to ask about and the page may close.
    return !_form || _form->mayClose();
}

ClientEditWrapper::ClientEditWrapper(
    state::Scope &scope, const QString &id, router::RouteState route, QWidget *parent)
    : EditWrapperPage(texts::editClient, ErrorSlot::message, kIconSize, std::move(route), parent)
    , _scope(scope)
    , _id(id)
{
    watchRecord(scope, clientDetailProvider(id));
}

QWidget *ClientEditWrapper::buildForm()
{
    // The form receives an optional client, which is empty when the provider holds no value.
    const auto loaded = _scope.read(clientDetailProvider(_id));
    return new ClientFormScreen(_scope, { .client = loaded.valueOrNull() }, this);
}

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
