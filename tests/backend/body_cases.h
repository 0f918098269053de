#pragma once

#include "backend_process.h"

#include <QHash>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace backendtest {

/// One request of a table of bodies: taken as a shop writes it, or refused naming a member.
struct BodyCase {
    const char *name;
    const char *method;
    const char *path;
    // `{name}` in the path or the body stands for a record the table makes for this case alone;
    // `{5MB}` in the body for five megabytes of text.
    const char *body;
    const char *refused; // nullptr: taken
    // A path that a refused write leaves as it read; the table's to choose when not given.
    const char *witness = nullptr;
    // Who sends it, by the name a BodyTable gives its token; the table's first when null.
    const char *caller = nullptr;
};

void PrintTo(const BodyCase &c, std::ostream *out);

inline std::string bodyCaseName(const testing::TestParamInfo<BodyCase> &info)
{
    return info.param.name;
}

/// The callers of a table by name, each with its token.
using Callers = std::vector<std::pair<QString, QString>>;

/// `text` with each `{word}` it names replaced by `words[word]`, which `value` gives the first
/// time the word is named.
QString filledIn(const QString &text, QHash<QString, QString> &words,
    const std::function<QString(const QString &word)> &value);

/// The id of the record a write answered, or of the first of the records it answered.
QString idIn(const Reply &reply);

/// Sends the case, its path and body filled in, as `caller` (the first of `callers` when null):
/// a write taken answers 2xx; a refused one answers 422 naming the member, and `witness` (a path
/// read before and after it, when not empty) reads as it did.
void expectBodyAnswer(BackendProcess &backend, const Callers &callers, const BodyCase &c,
    const QString &path, const QByteArray &body, const QString &witness);

/// A table of body cases on one stand-in that its cases share. The suite's SetUpTestSuite gives
/// `backend` (its own, from `start`, or one it shares) and `callers`, the first of whom sends the
/// cases that name no caller and makes their records; unless it says otherwise, Ann of Oak on a
/// stand-in of its own. What a case's `{word}` stands for is asked of `value` once a case: the
/// suite's `values`, made once for its cases, unless the suite makes a record for the case alone,
/// so that no case sees another's.
template <typename Suite> class BodyTable : public testing::TestWithParam<BodyCase> {
protected:
    /// The suite's own stand-in, where Ann owns Oak and sends the cases.
    static void SetUpTestSuite()
    {
        start();
        const QString ann
            = backend->ownerWithCompany(QStringLiteral("ann@example.com"), QStringLiteral("Oak"));
        callers = { { QStringLiteral("ann"), ann } };
    }
    static void TearDownTestSuite()
    {
        own.reset();
        backend = nullptr;
        callers.clear();
        values.clear();
    }

    /// Starts the suite's own stand-in with `arguments` and gives it.
    template <typename... Arguments> static BackendProcess &start(Arguments &&...arguments)
    {
        own = std::make_unique<BackendProcess>(std::forward<Arguments>(arguments)...);
        backend = own.get();
        return *backend;
    }

    /// What `{word}` stands for in this case.
    virtual QString value(const QString &word)
    {
        EXPECT_TRUE(values.contains(word)) << "nothing for {" << word.toStdString() << "}";
        return values.value(word);
    }

    /// The path a refused case that names none reads the same after as before; none when empty.
    virtual QString witness() const { return {}; }

    /// The text with the case's `{word}`s filled in.
    QString filled(const QString &text)
    {
        return filledIn(text, words, [this](const QString &word) { return value(word); });
    }

    /// The token of the first of the callers, who makes the cases' records.
    static const QString &firstCaller() { return callers.at(0).second; }

    /// The id of the record that POSTing `body` to `path`, both filled in, makes.
    QString made(const QString &path, const QString &body)
    {
        return idIn(backend->send("POST", filled(path), filled(body).toUtf8(), firstCaller()));
    }

    /// Sends the case's request and checks the answer against it.
    void expectAnswer()
    {
        const BodyCase &c = GetParam();
        const QString path = filled(QString::fromUtf8(c.path));
        const QByteArray body = filled(QString::fromUtf8(c.body)).toUtf8();
        const QString seen
            = c.refused ? filled(c.witness ? QString::fromUtf8(c.witness) : witness()) : QString();
        expectBodyAnswer(*backend, callers, c, path, body, seen);
    }

    static inline BackendProcess *backend = nullptr;
    static inline Callers callers;
    static inline QHash<QString, QString> values;

private:
    static inline std::unique_ptr<BackendProcess> own;
    QHash<QString, QString> words;
};

} // namespace backendtest
