/*
 * Turns the outcome of the browser's sign-in into what the hub tells the user. fromQuery() reads
 * the claim from the address, quickBooksReturnNotice() weighs it against the status read
 * afterwards, and quickBooksConnectFailureText() words a failed request.
 */
#include "presentation/features/integrations/quickbooks/hub/quickbooks_return.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/quickbooks_connection_sync.h"

#include "http/failure.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

QuickBooksReturn QuickBooksReturn::fromQuery(const QHash<QString, QString> &query)
{
    QuickBooksReturn back;
    // Only the exact text "true" counts; "1", "True" or a missing key leave it false.
    back.connected = query.value(u"quickbooks_connected"_s) == u"true";
    // The router has decoded the query once; decoding again would turn a "%" the service
    // meant into another character.
    if (query.contains(u"quickbooks_error"_s))
        back.error = query.value(u"quickbooks_error"_s);
    return back;
}

QuickBooksReturnNotice quickBooksReturnNotice(const QuickBooksReturn &back, bool activeAfterReload)
{
    // An active connection outranks an error in the same address. A claimed connection that proves
    // inactive, with no error beside it, gives none.
    if (back.connected && activeAfterReload)
        return QuickBooksReturnNotice::connected;
    return back.error ? QuickBooksReturnNotice::failed : QuickBooksReturnNotice::none;
}

QString quickBooksConnectFailureText(
    const std::exception_ptr &failure, const AppLocalizations &l10n)
{
    try {
        // `failure` must hold an exception: rethrowing a null pointer is undefined behaviour.
        std::rethrow_exception(failure);
    } catch (const http::Failure &caught) {
        const auto &response = caught.response();
        if (!response || response->statusCode == 0)
            return texts::quickbooksErrorConnecting(l10n);
        QString text = texts::quickbooksError(l10n, response->statusCode);
        const nlohmann::ordered_json &body = response->data;
        // "message" is preferred and "error" is the fallback. A 400 with {"error": "x"} gives the
        // text for 400 followed by ": x"; a value that is not a string is passed over.
        for (const char *key : { "message", "error" }) {
            if (body.is_object() && body.contains(key) && body[key].is_string()) {
                text += u": "_s + QString::fromStdString(body[key].get<std::string>());
                break;
            }
        }
        return text;
    } catch (...) {
        return texts::quickbooksErrorConnecting(l10n);
    }
}
