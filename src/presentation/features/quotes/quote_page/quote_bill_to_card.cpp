/*
 * Builds the card for a quote billed to a business account out of loosely typed JSON. Each field
 * goes through one reader that yields an empty string for anything that is neither text nor a
 * number, and emptiness then decides whether a row, an address line or a tap handler is made. The
 * card itself neither navigates nor opens links: its rows call the callbacks they are handed.
 */
#include "presentation/features/quotes/quote_page/quote_bill_to_card.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/utils/contact_launcher.h"
#include "core/utils/json/opaque_json.h"
#include "core/utils/phone_formatter.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/rows/info_row.h"

#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

/// A key of the account as text: strings as they are, numbers in their text form, else empty.
QString accountText(const OpaqueJson &account, std::string_view key)
{
    const nlohmann::ordered_json &value = account.at(key);
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    // An id stored as the number 42 becomes "42". Strings are taken before this, because dump()
    // would keep their JSON quotes.
    if (value.is_number())
        return QString::fromStdString(value.dump());
    return {};
}

} // namespace

QString billToAccountAddress(const OpaqueJson &account)
{
    QStringList lines;
    const QString street = accountText(account, "address");
    if (!street.isEmpty())
        lines.append(street);
    QStringList place;
    // City "Austin" with state "TX" joins to "Austin, TX"; with one of them missing the other
    // stands alone, without a stray comma.
    for (const char *key : { "city", "state" }) {
        const QString part = accountText(account, key);
        if (!part.isEmpty())
            place.append(part);
    }
    if (!place.isEmpty())
        lines.append(place.join(u", "_s));
    const QString zip = accountText(account, "zip_code");
    if (!zip.isEmpty())
        lines.append(zip);
    return lines.join(u'\n');
}

QWidget *quoteBillToCard(
    const AppLocalizations &l10n, const OpaqueJson &account, const QuoteBillToActions &actions)
{
    auto *rows = new QWidget;
    auto *column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    const QString id = accountText(account, "id");
    std::function<void()> openAccount;
    // Without an id openAccount stays an empty function, and the name row gets that in place of a
    // handler.
    if (!id.isEmpty()) {
        // The callback and the id are copied, as a tap comes long after `actions` and `account`
        // went out of reach.
        openAccount = [open = actions.open, id] {
            open(locationOf(routeids::accountDetail, { { u"id", id } }));
        };
    }
    auto *name = new InfoRow({ .label = texts::name(l10n),
        .value = accountText(account, "name"),
        .icon = u"badge"_s,
        .onTap = openAccount });
    name->setObjectName(u"quoteBillToName"_s);
    column->addWidget(name);
    const QString email = accountText(account, "email");
    if (!email.isEmpty()) {
        auto *row = new InfoRow({ .label = u"Email"_s,
            .value = email,
            .icon = u"email"_s,
            .onTap = [launch = actions.launch, email] { launch(buildMailtoUri(email)); } });
        row->setObjectName(u"quoteBillToEmail"_s);
        column->addWidget(row);
    }
    const QString phone = accountText(account, "phone");
    if (!phone.isEmpty()) {
        // The formatted number is for reading; the link is built from the account's own text.
        auto *row = new InfoRow({ .label = texts::phone(l10n),
            .value = PhoneFormatter::format(phone, actions.country),
            .icon = u"phone"_s,
            .onTap = [launch = actions.launch, phone] { launch(buildTelephoneUri(phone)); } });
        row->setObjectName(u"quoteBillToPhone"_s);
        column->addWidget(row);
    }
    // The street decides whether the row appears; city, state and postal code are shown along with
    // it. Three lines are the most billToAccountAddress() returns.
    if (!accountText(account, "address").isEmpty()) {
        auto *row = new InfoRow({ .label = texts::address(l10n),
            .value = billToAccountAddress(account),
            .icon = u"location_on"_s,
            .maxLines = 3 });
        row->setObjectName(u"quoteBillToAddress"_s);
        column->addWidget(row);
    }
    auto *card
        = new SectionCard({ .child = rows, .title = texts::billTo(l10n), .icon = u"business"_s });
    card->setObjectName(u"quoteBillToCard"_s);
    return card;
}
