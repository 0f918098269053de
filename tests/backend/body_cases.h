#pragma once

#include "backend_process.h"

#include <QHash>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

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

/// Makes the record a case's `{name}` stands for and gives its id.
using RecordMaker = std::function<QString(const QString &name)>;

/// Sends the case as the user of `token` and checks that its body is taken (2xx) or refused with
/// 422 naming the member.
void expectTakenOrRefused(
    BackendProcess &backend, const QString &token, const BodyCase &c, const RecordMaker &make);

/// Sends `body`, the case's with its records filled in, to `path` as `token`: a write taken
/// answers 2xx; a refused one answers 422 naming the member, and `witness` (a path read before
/// and after it) reads as it did.
void expectTakenOrRefused(BackendProcess &backend, const BodyCase &c, const QString &path,
    const QByteArray &body, const QString &token, const QString &witness);

inline std::string bodyCaseName(const testing::TestParamInfo<BodyCase> &info)
{
    return info.param.name;
}

/// A suite of body cases sent as the owner of a company, on one stand-in for the suite. Each
/// case makes the records its path and body name (`filled`), so that no case sees another's.
class BodyCases : public testing::TestWithParam<BodyCase> {
protected:
    static void SetUpTestSuite()
    {
        shared = new BackendProcess();
        owner = shared->ownerWithCompany(QStringLiteral("ann@example.com"), QStringLiteral("Oak"));
    }
    static void TearDownTestSuite()
    {
        delete shared;
        shared = nullptr;
    }

    /// The text with each `{record}` it names replaced by the record's id.
    virtual QString filled(QString text) = 0;

    /// Replaces `name` in `text` with `id`, which `make` gives the first time it is named.
    template <typename Make>
    static void fill(QString &text, const QString &name, QString &id, Make make)
    {
        if (!text.contains(name))
            return;
        if (id.isEmpty())
            id = make();
        text.replace(name, id);
    }

    /// The id of the record a write answered, or of the first of the records it answered.
    static QString idIn(const Reply &reply)
    {
        EXPECT_LT(reply.status, 300) << reply.bytes.toStdString();
        Json data = reply.data();
        for (const char *wrapper : { "files", "conversation" }) {
            if (data.is_object() && data.contains(wrapper))
                data = data[wrapper];
        }
        return QString::fromStdString((data.is_array() ? data[0] : data).value("id", ""));
    }

    /// The id of the record that POSTing `body` to `path`, both filled, makes.
    QString made(const char *path, const char *body)
    {
        return idIn(shared->send("POST", filled(QString::fromUtf8(path)),
            filled(QString::fromUtf8(body)).toUtf8(), owner));
    }

    /// Sends the case's request and expects the answer it asks for.
    void answersAsTheCaseSays()
    {
        const BodyCase &c = GetParam();
        const QString path = filled(QString::fromUtf8(c.path));
        const Reply reply
            = shared->send(c.method, path, filled(QString::fromUtf8(c.body)).toUtf8(), owner);
        if (!c.refused) {
            EXPECT_LT(reply.status, 300) << reply.bytes.toStdString();
            return;
        }
        EXPECT_EQ(reply.status, 422) << reply.bytes.toStdString();
        EXPECT_TRUE(reply.json.value("errors", Json::object()).contains(c.refused))
            << reply.bytes.toStdString();
    }

    static inline BackendProcess *shared = nullptr;
    static inline QString owner;
};

/// `text` with each `{word}` replaced by `values[word]`.
QString filledIn(const char *text, const QHash<QString, QString> &values);

/// Sends the case's request with `token` (after filling its path and body in from `values`)
/// and checks the answer against it.
void expectBodyAnswer(BackendProcess &backend, const BodyCase &c, const QString &token,
    const QHash<QString, QString> &values);

/// A table of body cases on one stand-in that its cases share: the suite's SetUpTestSuite starts
/// `shared`, gives the callers' tokens by name (`ann` sends the cases that name no caller) and
/// the values that the paths' `{word}`s stand for.
template <typename Suite> class BodyTable : public testing::TestWithParam<BodyCase> {
protected:
    static void TearDownTestSuite()
    {
        delete shared;
        shared = nullptr;
    }

    /// Sends the case's request and checks the answer against it.
    void expectAnswer() const
    {
        const BodyCase &c = GetParam();
        expectBodyAnswer(
            *shared, c, tokens.value(QString::fromUtf8(c.caller ? c.caller : "ann")), values);
    }

    static inline BackendProcess *shared = nullptr;
    static inline QHash<QString, QString> tokens;
    static inline QHash<QString, QString> values;
};

} // namespace backendtest
