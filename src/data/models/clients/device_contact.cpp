/*
 * Builds text from a device contact: a one-line address, the first phone number and e-mail,
 * initials for an avatar, and a full dump of each record. The dumps nest, as a contact's `toText`
 * calls those of its phones, e-mails and address. The permission exception at the end builds its
 * message once, in the constructor.
 */
#include "data/models/clients/device_contact.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// A missing value reads as null and an empty one as nothing, so the two stay apart in the text.
QString contactOptionalText(const std::optional<QString> &value)
{
    return value ? *value : u"null"_s;
}

QString contactFlagText(bool value)
{
    return value ? u"true"_s : u"false"_s;
}

template <typename T> QString listText(const QList<T> &items)
{
    QStringList texts;
    for (const T &item : items)
        texts.append(item.toText());
    return u"["_s + texts.join(u", "_s) + u"]"_s;
}

} // namespace

QString DeviceContactPhone::toText() const
{
    // One `arg` call fills all markers in a single pass; with chained calls, a "%2" inside the
    // number would be taken for a marker.
    return u"ContactPhone(number: %1, label: %2, isPrimary: %3)"_s.arg(
        number, label, contactFlagText(isPrimary));
}

QString ContactEmail::toText() const
{
    return u"ContactEmail(address: %1, label: %2, isPrimary: %3)"_s.arg(
        address, label, contactFlagText(isPrimary));
}

QString ContactAddress::formatted() const
{
    QStringList parts;
    // Missing and empty parts are both skipped, so no stray comma appears: city "Bonn", an empty
    // state and country "Germany" give "Bonn, Germany".
    for (const std::optional<QString> &part : { street, city, state, postalCode, country })
        if (part && !part->isEmpty())
            parts.append(*part);
    return parts.join(u", "_s);
}

QString ContactAddress::toText() const
{
    return u"ContactAddress(street: %1, city: %2, state: %3, postalCode: %4, country: %5)"_s.arg(
        contactOptionalText(street), contactOptionalText(city), contactOptionalText(state),
        contactOptionalText(postalCode), contactOptionalText(country));
}

QString DeviceContact::primaryPhone() const
{
    return phones.isEmpty() ? QString() : phones.first().number;
}

QString DeviceContact::primaryEmail() const
{
    return emails.isEmpty() ? QString() : emails.first().address;
}

QString DeviceContact::initials() const
{
    if (displayName.isEmpty())
        return u"?"_s;
    // The split keeps empty words, and words in the middle are ignored: "Ann Marie Lee" gives
    // "AL".
    const QStringList words = displayName.split(u' ');
    if (words.size() < 2)
        return displayName.left(1).toUpper();
    // A name that starts or ends with a blank has an empty first or last word: the letter of
    // that end is left out, and "?" stands for a name of blanks only.
    const QString shown = words.first().left(1) + words.last().left(1);
    return shown.isEmpty() ? u"?"_s : shown.toUpper();
}

QString DeviceContact::toText() const
{
    // The avatar is written as its size, not its bytes.
    return u"DeviceContact(id: %1, displayName: %2, givenName: %3, familyName: %4, company: %5, "
           "phones: %6, emails: %7, address: %8, note: %9, avatar: %10, lastModified: %11)"_s.arg(
               id, displayName, contactOptionalText(givenName), contactOptionalText(familyName),
               contactOptionalText(company), listText(phones), listText(emails),
               address ? address->toText() : u"null"_s, contactOptionalText(note),
               avatar ? u"%1 bytes"_s.arg(avatar->size()) : u"null"_s,
               contactOptionalText(lastModified));
}

// `_what` is built by `toText`, which reads `_isPermanentlyDenied`, so the flag must stay declared
// before it in the class. Storing the string keeps the pointer from `what` valid while the
// exception lives.
ContactsPermissionDeniedException::ContactsPermissionDeniedException(bool isPermanentlyDenied)
    : _isPermanentlyDenied(isPermanentlyDenied)
    , _what(toText().toStdString())
{ }

QString ContactsPermissionDeniedException::toText() const
{
    return u"ContactsPermissionDeniedException(isPermanentlyDenied: %1)"_s.arg(
        contactFlagText(_isPermanentlyDenied));
}
