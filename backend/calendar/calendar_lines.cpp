/*
 * Turns the text of a printed calendar into JSON events, one line at a time. A line is split at
 * its bars, its head is matched against a date and time pattern, and the event is kept only if
 * that head and the type word hold. The fields after them never reject a line; they become null
 * when empty.
 */
#include "backend/calendar/calendar_lines.h"

#include "backend/calendar/activity_type_keys.h"
#include "backend/server/json_text.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

constexpr qsizetype kLongestCalendarField = 200;
constexpr std::size_t kMostCalendarLines = 500;

// Control characters go first, so a tab inside a word joins its halves. The second trim is needed
// because the cut at 200 may leave a space at the end.
QString cleanField(QString text)
{
    text.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    return text.trimmed().left(kLongestCalendarField).trimmed();
}

Json lineTextOrNull(const QString &text)
{
    return text.isEmpty() ? Json() : Json(toStd(text));
}

// "street, city, state zip": the parts after the street, as far as they are given.
void putAddress(Json &event, const QString &written)
{
    const QStringList parts = written.split(u',');
    event["address"] = lineTextOrNull(cleanField(parts.value(0)));
    event["city"] = lineTextOrNull(cleanField(parts.value(1)));
    // The lazy first group leaves a closing zip to the second: "TX 75001-1234" gives "TX" and
    // "75001-1234", while "TX" alone gives a null zip.
    static const QRegularExpression stateZip(u"^(.*?)\\s*(\\d{5}(?:-\\d{4})?)?$"_s);
    const QRegularExpressionMatch match = stateZip.match(cleanField(parts.mid(2).join(u',')));
    event["state"] = lineTextOrNull(match.captured(1).trimmed());
    event["zip"] = lineTextOrNull(match.captured(2));
}

// The date and times at the head of a line; false when it does not start with a real date.
bool putWhen(Json &event, const QString &head)
{
    static const QRegularExpression when(
        u"^(\\d{4}-\\d{2}-\\d{2})(?:\\s+(\\d{1,2}:\\d{2})(?:\\s*-\\s*(\\d{1,2}:\\d{2}))?)?$"_s);
    const QRegularExpressionMatch match = when.match(head);
    if (!match.hasMatch())
        return false;
    // The pattern lets 2024-02-30 through; only the calendar check here turns it away.
    const QDate date = QDate::fromString(match.captured(1), u"yyyy-MM-dd"_s);
    if (!date.isValid())
        return false;
    // A part not written is captured as an empty string, which gives an invalid time.
    const QTime start = QTime::fromString(match.captured(2), u"H:mm"_s);
    QTime end = QTime::fromString(match.captured(3), u"H:mm"_s);
    // A written time that is no time of day makes the line no appointment.
    if ((match.hasCaptured(2) && !start.isValid()) || (match.hasCaptured(3) && !end.isValid()))
        return false;
    // An end equal to the start stays and gives 0 minutes; 14:00-13:00 keeps the start and loses
    // its end and duration.
    if (end.isValid() && (!start.isValid() || end < start))
        end = QTime();
    event["date"] = toStd(date.toString(Qt::ISODate));
    event["start_time"] = start.isValid() ? Json(toStd(start.toString(u"HH:mm"_s))) : Json();
    event["end_time"] = end.isValid() ? Json(toStd(end.toString(u"HH:mm"_s))) : Json();
    event["duration_minutes"] = end.isValid() ? Json(start.secsTo(end) / 60) : Json();
    return true;
}

} // namespace

std::vector<Json> readCalendarLines(const QString &text)
{
    std::vector<Json> events;
    for (const QString &line : text.split(u'\n')) {
        // The cap counts events kept, so skipped headings do not use it up.
        if (events.size() == kMostCalendarLines)
            break;
        const QStringList fields = line.split(u'|');
        Json event = Json::object();
        if (fields.size() < 2 || !putWhen(event, cleanField(fields.at(0))))
            continue;
        const QString typeWord = cleanField(fields.at(1));
        if (typeWord.isEmpty() || typeWord.contains(u' '))
            continue;
        const QString lower = typeWord.toLower();
        Json ordered = Json::object();
        ordered["type"] = isBuiltInActivityType(toStd(lower)) ? toStd(lower) : "appointment";
        ordered["type_raw"] = toStd(typeWord);
        for (auto &[key, value] : event.items())
            ordered[key] = value;
        ordered["client_name"] = lineTextOrNull(cleanField(fields.value(2)));
        putAddress(ordered, fields.value(3));
        ordered["assignee_name"] = lineTextOrNull(cleanField(fields.value(4)));
        events.push_back(std::move(ordered));
    }
    return events;
}

} // namespace backend
