/*
 * Builds avatar addresses from a hash of the e-mail address; the two public functions differ only
 * in the fallback they ask for.
 */
#include "core/utils/gravatar_utils.h"

#include "core/config/outside_services.h"

#include <QCryptographicHash>

using namespace Qt::StringLiterals;

namespace gravatarutils {
namespace {

QString avatarAddress(const QString &email, const QString &fallback)
{
    // Lower case and trimming come before hashing: the digest changes with each byte, so case or
    // outer blanks would otherwise lead to another picture.
    const QByteArray digest
        = QCryptographicHash::hash(email.toLower().trimmed().toUtf8(), QCryptographicHash::Md5);
    return OutsideServices::gravatarOrigin() + u"/avatar/"_s + QString::fromLatin1(digest.toHex())
        + u"?s=200&d="_s + fallback;
}

} // namespace
} // namespace gravatarutils

QString gravatarUrl(const QString &email)
{
    return gravatarutils::avatarAddress(email, u"identicon"_s);
}

QString gravatarCheckUrl(const QString &email)
{
    return gravatarutils::avatarAddress(email, u"404"_s);
}
