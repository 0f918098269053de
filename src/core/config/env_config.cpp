/*
 * Answers with values compiled in through build macros, except that the backend's origin can be
 * replaced at run time; the base address is joined anew from the origin in force on each call.
 */
#include "core/config/env_config.h"

using namespace Qt::StringLiterals;

namespace {

// Empty until an origin is chosen, and apiOrigin reads empty as no choice.
QString &chosenOrigin()
{
    static QString origin;
    return origin;
}

} // namespace

QString EnvConfig::apiOrigin()
{
    const QString &chosen = chosenOrigin();
    return chosen.isEmpty() ? builtInApiOrigin() : chosen;
}

QString EnvConfig::builtInApiOrigin()
{
    return QStringLiteral(TORVANEL_API_ORIGIN);
}

void EnvConfig::useApiOrigin(const QString &origin)
{
    chosenOrigin() = origin;
}

QString EnvConfig::apiBaseUrl()
{
    return apiOrigin() + apiPath();
}

QString EnvConfig::apiPath()
{
    return u"/api/v1"_s;
}

QString EnvConfig::sentryEnvironment()
{
    return QStringLiteral(TORVANEL_ENVIRONMENT);
}

QString EnvConfig::mailDomain()
{
    return QStringLiteral(TORVANEL_MAIL_DOMAIN);
}

QString EnvConfig::mapTileHost()
{
    return QStringLiteral(TORVANEL_MAP_TILE_HOST);
}

QString EnvConfig::mapTileKey()
{
    return QStringLiteral(TORVANEL_MAP_TILE_KEY);
}
