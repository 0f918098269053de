/*
 * Tests an optional address against a fixed prefix and the configured mail domain.
 */
#include "core/utils/demo_account.h"

#include "core/config/env_config.h"

using namespace Qt::StringLiterals;

bool isDemoAccount(const std::optional<QString> &email)
{
    return email && email->startsWith(u"demo+"_s)
        && email->endsWith(u'@' + EnvConfig::mailDomain());
}
