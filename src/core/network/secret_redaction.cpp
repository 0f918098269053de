#include "core/network/secret_redaction.h"

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

bool namesSecret(const std::string &key)
{
    // Broad on purpose: "pan" also hides company_id, which a ticket can do without.
    static const QStringList kSecretWords { u"password"_s, u"pass"_s, u"token"_s,
        u"authorization"_s, u"auth"_s, u"secret"_s, u"api_key"_s, u"apikey"_s, u"apns"_s, u"fcm"_s,
        u"ein"_s, u"ssn"_s, u"card"_s, u"cvc"_s, u"cvv"_s, u"pan"_s, u"dsn"_s };
    const QString lower = QString::fromStdString(key).toLower();
    // A bare address (a preview link), a lead source's endpoint and a calendar feed's
    // subscription address carry their token in the path.
    if (lower == u"url"_s || lower.contains(u"endpoint_url"_s) || lower.contains(u"webcal"_s))
        return true;
    for (const QString &word : kSecretWords) {
        if (lower.contains(word))
            return true;
    }
    return false;
}

} // namespace

nlohmann::ordered_json withoutSecrets(nlohmann::ordered_json json)
{
    if (json.is_object()) {
        for (auto &[key, value] : json.items()) {
            value = namesSecret(key) ? nlohmann::ordered_json("[REDACTED]")
                                     : withoutSecrets(std::move(value));
        }
    } else if (json.is_array()) {
        for (auto &element : json)
            element = withoutSecrets(std::move(element));
    }
    return json;
}
