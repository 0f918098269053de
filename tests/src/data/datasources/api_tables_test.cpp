#include "core/network/api_tables.h"

#include "src/presentation/features/auth/screens/backend_stand_in.h"

#include "http/client.h"

#include <gtest/gtest.h>

#include <qcoro/qcorotask.h>

#include <QRegularExpression>
#include <QSet>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// One segment of a path the stand-in describes: a word, or a parameter with the words it takes
// (any, when it names none).
struct DescribedSegment {
    QString word;
    bool parameter = false;
    QSet<QString> words;
};

struct DescribedPath {
    std::vector<DescribedSegment> segments;
    const Json *item = nullptr;
};

std::vector<DescribedPath> describedPaths(const Json &description)
{
    std::vector<DescribedPath> paths;
    for (const auto &[path, item] : description.at("paths").items()) {
        DescribedPath described { {}, &item };
        for (const QString &segment :
            QString::fromStdString(path).split(u'/', Qt::SkipEmptyParts)) {
            if (!segment.startsWith(u'{')) {
                described.segments.push_back({ segment });
                continue;
            }
            DescribedSegment parameter { segment.mid(1, segment.size() - 2), true };
            for (const auto &[method, operation] : item.items()) {
                for (const Json &each : operation.value("parameters", Json::array())) {
                    if (each.value("name", "") != parameter.word.toStdString())
                        continue;
                    for (const Json &word : each["schema"].value("enum", Json::array()))
                        parameter.words.insert(QString::fromStdString(word.get<std::string>()));
                }
            }
            described.segments.push_back(std::move(parameter));
        }
        paths.push_back(std::move(described));
    }
    return paths;
}

bool isPlaceholder(const QString &segment)
{
    return segment.startsWith(u'{') && segment.endsWith(u'}');
}

// Whether a template segment with a parameter inside it (`export.{format}`) can be filled as
// the described word (`export.csv`).
bool filledAs(const QString &own, const QString &word)
{
    if (!own.contains(u'{'))
        return false;
    static const QRegularExpression parameter(u"\\{[^}]*\\}"_s);
    QStringList pieces;
    for (const QString &piece : own.split(parameter))
        pieces << QRegularExpression::escape(piece);
    const QRegularExpression filled(QRegularExpression::anchoredPattern(pieces.join(u"[^/]+"_s)));
    return filled.match(word).hasMatch();
}

// Whether a described parameter stands for a record's id, which the stand-in reads as a number:
// a word of the program's template there (`/invoices/{id}/sendz`) reaches no record.
bool namesARecord(const QString &parameter)
{
    return parameter == u"id" || parameter.endsWith(u"Id") || parameter.endsWith(u"_id");
}

// How closely a described path takes a row's template: one mark a segment, 2 where both name
// the same word, 1 where a parameter stands on either side; empty where it does not take it.
std::vector<int> closeness(const QStringList &row, const DescribedPath &described)
{
    if (described.segments.size() != std::size_t(row.size()))
        return {};
    std::vector<int> marks;
    for (qsizetype i = 0; i < row.size(); ++i) {
        const DescribedSegment &segment = described.segments[std::size_t(i)];
        const QString &own = row.at(i);
        if (isPlaceholder(own)) {
            marks.push_back(1);
        } else if (!segment.parameter) {
            if (segment.word != own && !filledAs(own, segment.word))
                return {};
            marks.push_back(segment.word == own ? 2 : 1);
        } else if (segment.words.contains(own)
            || (segment.words.isEmpty() && !namesARecord(segment.word))) {
            marks.push_back(1);
        } else {
            return {};
        }
    }
    return marks;
}

// Whether a write to the described path is announced through another row of the program's
// tables, one naming more of its words (`/activities/{activityId}/files` rather than
// `/activities/{activityId}/{step}`): what that write changes is then that row's to name.
bool announcedByAnother(const ApiRow &row, const DescribedPath &described)
{
    QStringList segments;
    for (const DescribedSegment &segment : described.segments)
        segments << (segment.parameter ? u"1"_s : segment.word);
    const QList<bool> own = row.fit(segments);
    for (const ApiTable &table : ApiTables::all()) {
        for (const ApiRow *other : table.rows) {
            if (own < other->fit(segments))
                return true;
        }
    }
    return false;
}

// What is wrong with one method of a row against the description: the operation missing, or
// what the stand-in says the write changes that the row does not name. Empty when nothing is.
QStringList mismatches(
    const std::vector<DescribedPath> &described, const ApiRow &row, const QByteArray &method)
{
    const QStringList segments = row.pattern.split(u'/', Qt::SkipEmptyParts);
    std::vector<int> best;
    std::vector<std::pair<const DescribedPath *, const Json *>> operations;
    // The stand-in passes a request its closest row does not serve on to the next row that
    // takes its path, so the closest path serving the method is the one that answers.
    const std::string name = method.toLower().toStdString();
    for (const DescribedPath &path : described) {
        std::vector<int> marks = closeness(segments, path);
        if (marks.empty() || marks < best || !path.item->contains(name))
            continue;
        if (best < marks)
            operations.clear();
        best = std::move(marks);
        operations.emplace_back(&path, &(*path.item)[name]);
    }
    const QString operation = QString::fromLatin1(method) + u' ' + row.pattern;
    if (operations.empty())
        return { operation + u" is no operation of the stand-in"_s };
    QStringList problems;
    for (const auto &[path, each] : operations) {
        if (announcedByAnother(row, *path))
            continue;
        for (const Json &changed : each->value("x-changes", Json::array())) {
            const QString resource = QString::fromStdString(changed.get<std::string>());
            if (!row.changes.contains(resource))
                problems << operation + u" changes "_s + resource + u", which the row misses"_s;
        }
    }
    problems.removeDuplicates();
    return problems;
}

// What the program sends that the stand-in does not serve, each with why; a row served since is
// named as well, so that the list only shrinks.
struct NotServed {
    const char *operation;
    const char *why;
};

const NotServed kNotServed[] {
    { "POST /auth/social/login", "the browser's sign-in with an outside account" },
    { "POST /auth/device-token", "push messages go through an outside service" },
    { "DELETE /auth/device-token", "push messages go through an outside service" },
    { "POST /ai/transcriptions", "speech is written out by an outside service" },
    { "POST /projects/{projectId}/layout/ai-render", "renders come from an outside service" },
    { "POST /projects/{projectId}/layout/import/prokitchen", "the stand-in reads no design file" },
    { "POST /clients/{clientId}/quickbooks/import-history",
        "the pretend QuickBooks company keeps no history of a client" },
    { "POST /projects/{projectId}/quickbooks/import",
        "the pretend QuickBooks company brings no document into a project" },
    { "POST /invoices/{invoiceId}/pull-quickbooks-payments",
        "the pretend QuickBooks company keeps no payment of an invoice" },
    { "GET /workflow-email-templates/variables",
        "no page asks for it: the stage mails' variables come with their trigger events" },
    { "GET /sms-templates/variables",
        "no page asks for it: the stage texts' variables come with their trigger events" },
    { "GET /contract-templates/trigger-events",
        "no page asks for it: a contract is made by hand, not on an event" },
    { "GET /install-sign-off-templates/trigger-events",
        "no page asks for it: a sign-off is made at the job's check-out, not on an event" },
};

QString whyListed(const QString &operation)
{
    for (const NotServed &each : kNotServed) {
        if (operation == QString::fromLatin1(each.operation))
            return QString::fromLatin1(each.why);
    }
    return {};
}

class ApiTablesAgainstTheStandIn : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        standIn = new authtest::BackendStandIn();
        ASSERT_FALSE(standIn->baseUrl().isEmpty()) << standIn->failure().toStdString();
        http::Client client({ .baseUrl = standIn->baseUrl() });
        const http::Response response = QCoro::waitFor(client.get(u"/openapi.json"_s));
        description = new Json(response.data);
        paths = new std::vector<DescribedPath>(describedPaths(*description));
    }
    static void TearDownTestSuite()
    {
        delete paths;
        delete description;
        delete standIn;
    }

    static inline authtest::BackendStandIn *standIn = nullptr;
    // The paths point into the description, which lives as long as they do.
    static inline Json *description = nullptr;
    static inline std::vector<DescribedPath> *paths = nullptr;
};

// Every row of the program's tables is sent by some data source: a row the stand-in does not
// serve is a request that fails in the shop, and a change it does not name leaves the pages that
// read it stale after the write.
TEST_F(ApiTablesAgainstTheStandIn, EveryRowIsAnOperationAndNamesWhatItsWriteChanges)
{
    ASSERT_FALSE(ApiTables::all().empty());
    QSet<QString> stillShort;
    for (const ApiTable &table : ApiTables::all()) {
        for (const ApiRow *row : table.rows) {
            for (const QByteArray &method : row->methods) {
                const QString operation = QString::fromLatin1(method) + u' ' + row->pattern;
                const QStringList problems = mismatches(*paths, *row, method);
                const bool listed = !whyListed(operation).isEmpty();
                if (listed && !problems.isEmpty())
                    stillShort.insert(operation);
                for (const QString &problem : problems) {
                    if (!listed)
                        ADD_FAILURE() << table.area.toStdString() << ": " << problem.toStdString();
                }
            }
        }
    }
    for (const NotServed &each : kNotServed) {
        EXPECT_TRUE(stillShort.contains(QString::fromLatin1(each.operation)))
            << each.operation << " is served now, or sent no more: take it off the list";
    }
}

struct MadeUpRow {
    const char *name;
    ApiRow row;
};

class MadeUpRows : public ApiTablesAgainstTheStandIn,
                   public testing::WithParamInterface<MadeUpRow> { };

TEST_P(MadeUpRows, AreFoundOut)
{
    const ApiRow &row = GetParam().row;
    EXPECT_FALSE(mismatches(*paths, row, row.methods.first()).isEmpty())
        << row.pattern.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Rows, MadeUpRows,
    testing::Values(MadeUpRow { "mistypedCollection", { { "GET" }, u"/invoicez"_s } },
        MadeUpRow { "mistypedAction", { { "POST" }, u"/invoices/{invoiceId}/sendz"_s } },
        MadeUpRow { "methodNotServed", { { "DELETE" }, u"/system/health"_s } },
        MadeUpRow { "pathTooLong", { { "GET" }, u"/invoices/{invoiceId}/send/{more}"_s } },
        MadeUpRow { "writeMissingWhatItChanges",
            { { "POST" }, u"/invoices/{invoiceId}/send"_s, { u"invoices"_s } } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
