/*
 * Joins the configured QuickBooks hosts with fixed paths into https addresses.
 */
#include "core/utils/quickbooks_url.h"

#include "core/config/outside_services.h"

using namespace Qt::StringLiterals;

QString quickBooksAppUrl(const QString &relativePath, bool sandbox)
{
    const QString host
        = sandbox ? OutsideServices::quickBooksSandboxHost() : OutsideServices::quickBooksHost();
    // The path is appended unchanged, so it comes without a leading slash and already encoded.
    return u"https://"_s + host + u"/app/"_s + relativePath;
}

QString quickBooksSignUpUrl()
{
    return u"https://"_s + OutsideServices::quickBooksHost() + u"/signup"_s;
}
