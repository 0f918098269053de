/*
 * Watches the quote's record through its base page, builds the form from that record, and leaves
 * the decision about closing to the form.
 */
#include "presentation/features/quotes/quote_form/quote_edit_wrapper.h"

#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/quotes/quote_lookups_provider.h"
#include "presentation/features/quotes/quote_form/quote_form_screen.h"

#include "state/container.h"

QuoteEditWrapper::QuoteEditWrapper(
    state::Scope &scope, const QString &id, router::RouteState route, QWidget *parent)
    : EditWrapperPage(
        texts::editQuote, ErrorSlot::message, kRecordIconSize, std::move(route), parent)
    , _scope(scope)
    , _id(id)
{
    watchRecord(scope, quoteDetailProvider(id));
}

QWidget *QuoteEditWrapper::buildForm()
{
    // The value is unwrapped without a check, so this must run only once the record has loaded.
    _form
        = new QuoteFormScreen(_scope, std::nullopt, _scope.read(quoteDetailProvider(_id)).value());
    return _form;
}

bool QuoteEditWrapper::mayClose()
{
    // Without a form there are no edits to lose; the pointer also turns null if the form is
    // destroyed.
    return !_form || _form->mayClose();
}
