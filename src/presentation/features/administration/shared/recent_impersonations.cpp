#include "presentation/features/administration/shared/recent_impersonations.h"

#include "core/storage/preferences_source.h"
#include "core/utils/json/json_io.h"

#include "prefs/preferences.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

QString recentImpersonationsKey()
{
    return QString::fromLatin1(RecentImpersonations::kKey);
}

std::optional<AdminUser> rememberedUser(const QString &text)
{
    const Json json = Json::parse(text.toStdString(), nullptr, false);
    if (!json.is_object())
        return std::nullopt;
    try {
        return AdminUser::fromJson(json);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

QString rememberedText(const AdminUser &user)
{
    Json entry = Json::object();
    entry["id"] = user.id.toStdString();
    entry["name"] = user.name.toStdString();
    entry["email"] = user.email.toStdString();
    entry["avatar"] = user.avatar ? Json(user.avatar->toStdString()) : Json(nullptr);
    return QString::fromStdString(entry.dump());
}

} // namespace

QList<AdminUser> RecentImpersonations::load(PreferencesSource &preferences)
{
    const QStringList stored
        = preferences.open().getStringList(recentImpersonationsKey()).value_or(QStringList());
    QList<AdminUser> users;
    for (const QString &text : stored) {
        if (std::optional<AdminUser> user = rememberedUser(text))
            users.append(std::move(*user));
    }
    return users;
}

void RecentImpersonations::add(PreferencesSource &preferences, const AdminUser &user)
{
    QStringList texts { rememberedText(user) };
    for (const AdminUser &earlier : load(preferences)) {
        if (texts.size() == kMaxEntries)
            break;
        if (earlier.id != user.id)
            texts.append(rememberedText(earlier));
    }
    preferences.open().setStringList(recentImpersonationsKey(), texts);
}
