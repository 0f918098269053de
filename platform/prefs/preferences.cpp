/*
 * Stores typed values as tagged text in an INI file. Setters turn a value into text and pass it to
 * write, which adds the tag, escapes the key and flushes. Getters go through tagged, which undoes
 * this and throws when the tag differs, then parse the remaining text. Reads use what QSettings
 * holds in memory, so another process's changes show up after a sync, whether from reload or from
 * a write.
 */
#include "prefs/preferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace prefs {

namespace {

// INI files keep only text, so each value is written as "<type>:<text>" to keep its type.
const QString kString = u"string"_s;
const QString kInt = u"int"_s;
const QString kDouble = u"double"_s;
const QString kBool = u"bool"_s;
const QString kList = u"list"_s;

// QSettings treats "/" as a group separator and "\" specially; keys are flat names here.
QString storedKey(const QString &key)
{
    // The percent sign must be escaped first, or the ones added for the other characters would be
    // escaped again. The key "a/b%" becomes "a%2Fb%25".
    QString escaped = key;
    escaped.replace(u'%', u"%25"_s).replace(u'/', u"%2F"_s).replace(u'\\', u"%5C"_s);
    return escaped;
}

QString keyOf(const QString &stored)
{
    // Undoes storedKey in the opposite order, with the percent sign last. A key that is literally
    // "%2F" is stored as "%252F"; decoding "%25" first would turn it into "/" instead.
    QString key = stored;
    key.replace(u"%2F"_s, u"/"_s).replace(u"%5C"_s, u"\\"_s).replace(u"%25"_s, u"%"_s);
    return key;
}

[[noreturn]] void mismatch(const QString &key, const QString &wanted)
{
    throw TypeMismatch("preference '" + key.toStdString() + "' is not a " + wanted.toStdString());
}

} // namespace

Preferences::Preferences(const QString &filePath)
    : _settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat))
{ }

Preferences::~Preferences() = default;

QString Preferences::defaultFilePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(u"preferences.ini"_s);
}

bool Preferences::contains(const QString &key) const
{
    return _settings->contains(storedKey(key));
}

QStringList Preferences::keys() const
{
    QStringList result;
    for (const QString &stored : _settings->allKeys())
        result.append(keyOf(stored));
    return result;
}

// Common first step of the getters: an absent key gives nothing, a different tag throws, and
// otherwise the text after the tag is returned.
std::optional<QString> Preferences::tagged(const QString &key, const QString &tag) const
{
    const QVariant value = _settings->value(storedKey(key));
    if (!value.isValid())
        return std::nullopt;
    const QString text = value.toString();
    // The colon is part of the comparison, so the whole tag must match and not merely its
    // beginning.
    if (!text.startsWith(tag + u':'))
        mismatch(key, tag);
    // Skips the tag and one colon only, so later colons belong to the value: "string:a:b" reads as
    // "a:b".
    return text.mid(tag.size() + 1);
}

std::optional<QString> Preferences::getString(const QString &key) const
{
    return tagged(key, kString);
}

std::optional<qint64> Preferences::getInt(const QString &key) const
{
    const auto text = tagged(key, kInt);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const qint64 value = text->toLongLong(&ok);
    // A right tag does not prove a readable number. Text such as "int:" or
    // "int:9223372036854775808", one past the largest qint64, throws rather than reading as 0.
    if (!ok)
        mismatch(key, kInt);
    return value;
}

std::optional<double> Preferences::getDouble(const QString &key) const
{
    const auto text = tagged(key, kDouble);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const double value = text->toDouble(&ok);
    if (!ok)
        mismatch(key, kDouble);
    return value;
}

std::optional<bool> Preferences::getBool(const QString &key) const
{
    const auto text = tagged(key, kBool);
    if (!text)
        return std::nullopt;
    // Only the two exact words written by setBool count; "bool:1" or "bool:True" throws.
    if (*text != u"true"_s && *text != u"false"_s)
        mismatch(key, kBool);
    return *text == u"true"_s;
}

std::optional<QStringList> Preferences::getStringList(const QString &key) const
{
    const auto text = tagged(key, kList);
    if (!text)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8());
    if (!document.isArray())
        mismatch(key, kList);
    QStringList result;
    for (const QJsonValue &item : document.array()) {
        // One item that is not a string rejects the whole list, so callers never receive a partial
        // one.
        if (!item.isString())
            mismatch(key, kList);
        result.append(item.toString());
    }
    return result;
}

bool Preferences::setString(const QString &key, const QString &value)
{
    return write(key, kString, value);
}

bool Preferences::setInt(const QString &key, qint64 value)
{
    return write(key, kInt, QString::number(value));
}

bool Preferences::setDouble(const QString &key, double value)
{
    // Shortest text that reads back as the same double.
    return write(key, kDouble, QString::number(value, 'g', QLocale::FloatingPointShortest));
}

bool Preferences::setBool(const QString &key, bool value)
{
    return write(key, kBool, value ? u"true"_s : u"false"_s);
}

bool Preferences::setStringList(const QString &key, const QStringList &value)
{
    // JSON keeps item boundaries whatever the texts contain, and an empty list is stored as
    // "list:[]", which stays distinct from an absent key.
    const QByteArray json
        = QJsonDocument(QJsonArray::fromStringList(value)).toJson(QJsonDocument::Compact);
    return write(key, kList, QString::fromUtf8(json));
}

bool Preferences::remove(const QString &key)
{
    _settings->remove(storedKey(key));
    return flush();
}

bool Preferences::clear()
{
    _settings->clear();
    return flush();
}

void Preferences::reload()
{
    _settings->sync();
}

bool Preferences::write(const QString &key, const QString &tag, const QString &text)
{
    _settings->setValue(storedKey(key), QString(tag + u':' + text));
    return flush();
}

bool Preferences::flush()
{
    // The sync has to come before the status check: setValue and remove only change memory, so a
    // disk failure shows up once the sync has tried to write.
    _settings->sync();
    return _settings->status() == QSettings::NoError;
}

} // namespace prefs
