#include "core/config/env_config.h"

using namespace Qt::StringLiterals;

QString EnvConfig::apiOrigin()
{
    return QStringLiteral(TORVANEL_API_ORIGIN);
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
