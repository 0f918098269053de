/*
 * Checks a typed amount and turns a project payment into what is sent on: a JSON body for a
 * recorded payment, or query pairs for a charge. The amount check works on the field's text,
 * whereas the builders take a number and do not check it again, so the check has to come first.
 */
#include "presentation/common/payments/project_payment_request.h"

#include "core/utils/optional_text.h"
#include "core/utils/time/date_format_context.h"
#include "data/wire/given.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

std::optional<QString> paymentAmountProblem(const AppLocalizations &l10n, const QString &text)
{
    if (text.isEmpty())
        return texts::pleaseEnterAmount(l10n);
    // Written as a negation so that a NaN is refused along with zero and negative amounts.
    if (!(CurrencyInputFormatter::parse(text) > 0))
        return texts::pleaseEnterValidAmount(l10n);
    return std::nullopt;
}

nlohmann::ordered_json projectPaymentBody(const ProjectPaymentEntry &entry)
{
    // The date is set at noon, which leaves twelve hours on either side: a zone shift smaller than
    // that cannot move the payment to another day.
    nlohmann::ordered_json body { { "amount", entry.amount },
        { "payment_method", entry.methodName.toStdString() },
        { "payment_date",
            DateFormatContext::formatForApi(QDateTime(entry.paymentDate, QTime(12, 0)))
                .toStdString() },
        { "project_id", entry.projectId.toStdString() } };
    // At most one of the two ids is sent, and the invoice wins when an entry has both.
    if (entry.invoiceId)
        body["invoice_id"] = entry.invoiceId->toStdString();
    else if (entry.quoteId)
        body["quote_id"] = entry.quoteId->toStdString();
    body["status"] = "completed";
    given::put(body, "reference_number", trimmedOrNone(entry.referenceNumber));
    given::put(body, "description", trimmedOrNone(entry.description));
    given::put(body, "notes", trimmedOrNone(entry.notes));
    return body;
}

QString chargeAmountText(double amount)
{
    QString text = QString::number(amount, 'g', 17);
    // The shortest form first: 17 digits may show the binary noise of 0.1.
    for (int digits = 1; digits <= 17; ++digits) {
        const QString shorter = QString::number(amount, 'g', digits);
        if (shorter.toDouble() == amount) {
            text = shorter;
            break;
        }
    }
    // Round amounts find their shortest form with an exponent: 1200 matches at two digits as
    // "1.2e+03" and is rewritten here as "1200.0".
    if (text.contains(u'e'))
        text = QString::number(amount, 'f', 1);
    if (!text.contains(u'.'))
        text += u".0"_s;
    return text;
}

QList<std::pair<QString, QString>> chargeQuery(
    double amount, const QString &clientId, const QString &projectId, const QString &description)
{
    QList<std::pair<QString, QString>> query { { u"amount"_s, chargeAmountText(amount) },
        { u"clientId"_s, clientId }, { u"projectId"_s, projectId } };
    // A description that is blank after trimming adds no pair, while the ids above are added even
    // when empty.
    if (const auto trimmed = trimmedOrNone(description))
        query.append({ u"description"_s, *trimmed });
    return query;
}
