#pragma once

#include "backend_process.h"

#include <QHash>
#include <QString>

#include <gtest/gtest.h>

namespace backendtest {

/// A write and the body it brings, for the tables of the bodies each path takes: the body is
/// taken (a 2xx) when `refused` is null, else refused with 422 naming the member `refused`.
struct BodyCase {
    const char *name;
    const char *method;
    // `{word}` stands for a value the suite's fixture gives for `word` (a company's id, say).
    const char *path;
    const char *body; // JSON text
    const char *refused;
    // Who sends it, by the name the fixture gives its token; the fixture's first when null.
    const char *caller = nullptr;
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
