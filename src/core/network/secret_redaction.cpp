#include "core/network/secret_redaction.h"

#include <QString>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

bool namesSecret(const std::string &key)
{
    static const QStringList kSecretWords { u"password"_s, u"token"_s, u"secret"_s,
        u"authorization"_s, u"api_key"_s, u"apikey"_s, u"dsn"_s };
    const QString lower = QString::fromStdString(key).toLower();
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
            value = namesSecret(key) ? nlohmann::ordered_json("[redacted]")
                                     : withoutSecrets(std::move(value));
        }
    } else if (json.is_array()) {
        for (auto &element : json)
            element = withoutSecrets(std::move(element));
    }
    return json;
}
