/*
 * Turns a table row describing one request into a sent request and a checked answer. Placeholders
 * in its texts are filled first, with ids taken from the replies of earlier writes, and the
 * finished path and body are then sent and judged against what the row expects.
 */
#include "body_cases.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace backendtest {

// GoogleTest finds this by its name and argument types, and prints the case's name instead of its
// raw bytes.
void PrintTo(const BodyCase &c, std::ostream *out)
{
    *out << c.name;
}

QString filledIn(const QString &text, QHash<QString, QString> &words,
    const std::function<QString(const QString &word)> &value)
{
    QString filled = text;
    // The pattern below takes lower-case letters only, so {5MB} has to be handled separately.
    filled.replace(u"{5MB}"_s, QString(5 * 1024 * 1024, u'X'));
    static const QRegularExpression placeholder(u"\\{([a-z]+)\\}"_s);
    // The search runs over the original text, so braces inside a filled-in value are not looked up
    // as words.
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text)) {
        const QString word = match.captured(1);
        // A record's value may make other records of the case first, so it is asked before its
        // place in `words` is taken.
        if (!words.contains(word)) {
            const QString made = value(word);
            words.insert(word, made);
        }
        // This replaces each occurrence at once; when the same word matches again there is
        // normally nothing left to replace.
        filled.replace(match.captured(0), words.value(word));
    }
    return filled;
}

QString idIn(const Reply &reply)
{
    EXPECT_LT(reply.status, 300) << reply.bytes.toStdString();
    Json data = reply.data();
    // Some writes wrap their record. For example, data of {"files": [{"id": "a"}]} is unwrapped to
    // the list, whose first element gives "a".
    for (const char *wrapper : { "files", "conversation" }) {
        if (data.is_object() && data.contains(wrapper))
            data = data[wrapper];
    }
    return QString::fromStdString((data.is_array() ? data[0] : data).value("id", ""));
}

void expectBodyAnswer(BackendProcess &backend, const Callers &callers, const BodyCase &c,
    const QString &path, const QByteArray &body, const QString &witness)
{
    const QString who = c.caller ? QString::fromUtf8(c.caller) : callers.at(0).first;
    const auto caller = std::find_if(
        callers.cbegin(), callers.cend(), [&](const auto &each) { return each.first == who; });
    // A misspelt caller stops here, before the end iterator would be dereferenced.
    ASSERT_NE(caller, callers.cend()) << "no caller " << who.toStdString();
    const QString &token = caller->second;
    // The witness must be read before the request goes out, and with the same token, or the
    // comparison at the end would mean nothing.
    const Json before = witness.isEmpty() ? Json() : backend.get(witness, token).json;
    const Reply reply = backend.send(c.method, path, body, token);
    // Failure messages quote at most 400 bytes, which keeps them readable when a reply is very
    // long.
    const std::string answer = reply.bytes.left(400).toStdString();
    if (!c.refused) {
        EXPECT_GE(reply.status, 200) << answer;
        EXPECT_LT(reply.status, 300) << answer;
        return;
    }
    EXPECT_EQ(reply.status, 422) << answer;
    // The object check comes first because `value` throws on other kinds of JSON.
    EXPECT_TRUE(
        reply.json.is_object() && reply.json.value("errors", Json::object()).contains(c.refused))
        << "not refused for " << c.refused << ": " << answer;
    if (!witness.isEmpty()) {
        EXPECT_EQ(backend.get(witness, token).json, before)
            << "the refused write changed " << witness.toStdString();
    }
}

} // namespace backendtest
