#include "signed_in_home.h"

#include "secure_storage/file_backend.h"
#include "secure_storage/secure_storage.h"

#include <QDate>

#include <qcoro/qcorotask.h>

#include <exception>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kProjects = 12;

std::string day(int offset)
{
    return QDate::currentDate().addDays(offset).toString(Qt::ISODate).toStdString();
}

// Projects with a sent quote, an overdue invoice and a payment made today each: every figure of
// the dashboard's summary has something to show.
void seed(StandInShop &shop)
{
    for (int i = 0; i < kProjects; ++i) {
        const Json project = shop.call("POST", "/api/v1/projects",
            Json { { "title", "Cozinha Conceição " + std::to_string(i) },
                { "deadline", day(3 + i) } })["data"];
        shop.call("POST", "/api/v1/quotes",
            Json {
                { "project_id", project["id"] }, { "status", "sent" }, { "total", 1500.25 + i } });
        shop.call("POST", "/api/v1/invoices",
            Json { { "project_id", project["id"] }, { "status", "sent" }, { "total", 800.5 + i },
                { "balance_due", 800.5 + i }, { "due_date", day(-10 - i) } });
        shop.call("POST", "/api/v1/payments",
            Json { { "project_id", project["id"] }, { "amount", 250.75 + i },
                { "payment_date", day(0) }, { "status", "completed" } });
    }
}

} // namespace

SignedInHome::SignedInHome()
    : _shop(TORVANEL_API_PORT)
{
    if (!ready())
        return;
    // An owner past the first steps: address verified, account type chosen, settings kept as
    // they are; the start then lands on the dashboard.
    _shop.verifyOwnerAddress();
    _shop.call("PUT", "/api/v1/auth/user-type",
        Json { { "user_type", "fabricator" }, { "skip_settings", true } });
    seed(_shop);
}

bool SignedInHome::ready() const
{
    return _shop.started() && !_shop.token().isEmpty();
}

bool SignedInHome::fill(const std::string &home) const
{
    const QString file
        = QString::fromStdString(home) + u"/XDG_DATA_HOME/torvanel_app/credentials/session.json"_s;
    securestorage::SecureStorage storage(std::make_shared<securestorage::FileBackend>(file));
    try {
        QCoro::waitFor(storage.write(u"auth_token"_s, _shop.token()));
        return true;
    } catch (const std::exception &) {
        return false;
    }
}
