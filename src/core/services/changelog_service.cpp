/*
 * Reads release notes from a JSON file into entries and picks their texts by language.
 * loadEntries() reads the file and keeps a usable result, entriesFromText() walks the "entries"
 * list, and the fromJson() methods check each release and its changes, throwing on bad data. The
 * throw is caught per release, so one bad entry does not cost the others. Entries keep the
 * document's order; nothing here sorts them.
 */
#include "core/services/changelog_service.h"

#include "core/errors/failure_log.h"
#include "core/utils/json/json_failures.h"
#include "core/utils/json/json_io.h"

#include <QDebug>
#include <QFile>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

// Every value of a text-by-language object; a value of another kind fails the object.
QMap<QString, QString> textsByLanguage(const Json &object, std::string_view key)
{
    const Json *texts = jsonio::find(object, key);
    // The JSON failure helpers used here must throw, because the pointer is dereferenced right
    // after these checks.
    if (!texts)
        jsonio::failMissing(key);
    if (!texts->is_object())
        jsonio::failType(key, "an object");
    QMap<QString, QString> byLanguage;
    for (const auto &[language, text] : texts->items()) {
        if (!text.is_string())
            jsonio::failType(language, "a text");
        byLanguage.insert(QString::fromStdString(language), text.get<QString>());
    }
    return byLanguage;
}

QDateTime parseReleaseDate(const QString &text)
{
    // The letter T alone decides the form. A plain day becomes local midnight, while a text with a
    // T must parse as a full ISO moment, with or without milliseconds.
    if (!text.contains(u'T')) {
        const QDate day = QDate::fromString(text, Qt::ISODate);
        if (!day.isValid())
            throw JsonFormatError("date: not a date");
        return QDateTime(day, QTime(0, 0));
    }
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!moment.isValid())
        throw JsonFormatError("date: not a date and time");
    return moment;
}

// The language part of a locale name, with retired codes replaced by their current ones.
QString releaseLanguageOf(const QString &languageCode)
{
    const QString language = QLocale(languageCode).name().section(u'_', 0, 0);
    // QLocale answers "C" for a language it does not know. The given code is then cut at its
    // underscore instead, so an unknown "xx_YY" still finds texts stored under "xx".
    return language == u"C"_s ? languageCode.section(u'_', 0, 0) : language;
}

QString localized(
    const QMap<QString, QString> &texts, const QString &languageCode, const QString &fallback)
{
    const QString language = releaseLanguageOf(languageCode);
    // Presence is tested, not content: an empty text in the wanted language wins over the English
    // one.
    if (texts.contains(language))
        return texts.value(language);
    return texts.value(u"en"_s, fallback);
}

} // namespace

ChangelogChange ChangelogChange::fromJson(const Json &json)
{
    jsonio::requireObject(json, "change");
    return { .type = jsonio::readString(json, "type"),
        .descriptions = textsByLanguage(json, "description") };
}

QString ChangelogChange::localizedDescription(const QString &languageCode) const
{
    return localized(descriptions, languageCode, QString());
}

ChangelogEntry ChangelogEntry::fromJson(const Json &json)
{
    jsonio::requireObject(json, "release");
    const QString dateText = jsonio::readString(json, "date");
    const Json *changes = jsonio::find(json, "changes");
    if (!changes)
        jsonio::failMissing("changes");
    if (!changes->is_array())
        jsonio::failType("changes", "a list");
    // hasTime uses the same test for T as parseReleaseDate(); the two must stay in step, since
    // displayDate() relies on the flag to tell a plain day from a moment.
    ChangelogEntry entry { .version = jsonio::readString(json, "version"),
        .date = parseReleaseDate(dateText),
        .hasTime = dateText.contains(u'T'),
        .titles = textsByLanguage(json, "title") };
    // A change that cannot be read throws out of this loop and so drops the whole release, not
    // just that change.
    for (const Json &change : *changes)
        entry.changes.append(ChangelogChange::fromJson(change));
    return entry;
}

QString ChangelogEntry::localizedTitle(const QString &languageCode) const
{
    return localized(titles, languageCode, version);
}

QDate ChangelogEntry::displayDate() const
{
    // A moment at 01:00 UTC on the 2nd shows as the 1st for a reader at UTC-3; a plain day is
    // taken unconverted.
    return hasTime ? date.toLocalTime().date() : date.date();
}

ChangelogService::ChangelogService(QString path)
    : _path(std::move(path))
{ }

QList<ChangelogEntry> ChangelogService::loadEntries()
{
    if (_entries)
        return *_entries;
    QFile file(_path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << u"[ChangelogService] release notes not found: "_s + _path;
        return {};
    }
    QList<ChangelogEntry> entries = entriesFromText(file.readAll());
    // An empty result is not kept, so the next call opens the file again.
    if (!entries.isEmpty())
        _entries = entries;
    return entries;
}

QList<ChangelogEntry> ChangelogService::entriesFromText(const QByteArray &text)
{
    // With exceptions off, broken JSON yields a discarded value, for which is_object() is false;
    // it then takes the same path as a document without a list.
    const Json document = Json::parse(text.constBegin(), text.constEnd(), nullptr, false);
    const Json *releases = document.is_object() ? jsonio::find(document, "entries") : nullptr;
    if (!releases || !releases->is_array()) {
        qDebug().noquote() << u"[ChangelogService] the release notes have no list of entries"_s;
        return {};
    }
    QList<ChangelogEntry> entries;
    for (std::size_t index = 0; index < releases->size(); ++index) {
        try {
            entries.append(ChangelogEntry::fromJson(releases->at(index)));
        } catch (...) {
            qDebug().noquote() << u"[ChangelogService] release %1 skipped: "_s.arg(index)
                    + describeFailure(std::current_exception());
        }
    }
    return entries;
}
