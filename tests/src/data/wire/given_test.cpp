#include "data/wire/given.h"

#include "core/enums/commission_type.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

const std::optional<QString> kAbsent;

std::string pairsText(const QList<QPair<QString, QString>> &pairs)
{
    QStringList texts;
    for (const auto &[key, value] : pairs)
        texts.append(key + u'=' + value);
    return texts.join(u'&').toStdString();
}

// Each case writes one request part from nothing and gives it as text: a JSON body as its dump,
// a query or a form as key=value pairs in the order they are sent.
struct GivenCase {
    const char *name;
    testsupport::CaseCall<std::string()> write;
    const char *expected;
};

std::function<std::string()> body(const std::function<void(Json &)> &fill)
{
    return [fill] {
        Json written = Json::object();
        fill(written);
        return written.dump();
    };
}

std::function<std::string()> query(const std::function<void(http::Query &)> &fill)
{
    return [fill] {
        http::Query written;
        fill(written);
        return pairsText(written);
    };
}

std::function<std::string()> form(const std::function<void(http::FormData &)> &fill)
{
    return [fill] {
        http::FormData written;
        fill(written);
        return pairsText(written.fields);
    };
}

QString twice(double value)
{
    return QString::number(value * 2);
}

class GivenMembers : public testing::TestWithParam<GivenCase> { };

TEST_P(GivenMembers, SendsOnlyWhatIsGiven)
{
    EXPECT_EQ(GetParam().write(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Parts, GivenMembers,
    testing::Values(
        GivenCase { "bodyAbsent", body([](Json &b) { given::put(b, "a", kAbsent); }), "{}" },
        GivenCase { "bodyEmptyText",
            body([](Json &b) { given::put(b, "a", std::optional<QString>(u""_s)); }),
            R"({"a":""})" },
        GivenCase { "bodyInCallOrder", body([](Json &b) {
                       given::put(b, "b", std::optional<qint64>(2));
                       given::put(b, "a", std::optional<bool>(false));
                       given::put(b, "c", std::optional<double>(1.5));
                   }),
            R"({"b":2,"a":false,"c":1.5})" },
        GivenCase { "bodyJsonAsItIs",
            body([](Json &b) { given::put(b, "a", std::optional<Json>(Json::array({ 1 }))); }),
            R"({"a":[1]})" },
        GivenCase { "bodyGivenNullJson",
            body([](Json &b) { given::put(b, "a", std::optional<Json>(Json())); }),
            R"({"a":null})" },
        GivenCase { "bodyConverted",
            body([](Json &b) { given::put(b, "a", std::optional<double>(2), twice); }),
            R"({"a":"4"})" },
        GivenCase { "bodyConvertedAbsent",
            body([](Json &b) { given::put(b, "a", std::optional<double>(), twice); }), "{}" },
        GivenCase { "bodyEnumWireName", body([](Json &b) {
                       given::putEnum(b, "a", kCommissionTypeNames,
                           std::optional<CommissionType>(CommissionType::Deductive));
                       given::putEnum(
                           b, "b", kCommissionTypeNames, std::optional<CommissionType>());
                   }),
            R"({"a":"deductive"})" },
        GivenCase { "putOrClearAbsent",
            body([](Json &b) { given::putOrClear(b, "a", kAbsent, false); }), "{}" },
        GivenCase { "putOrClearCleared",
            body([](Json &b) { given::putOrClear(b, "a", kAbsent, true); }), R"({"a":null})" },
        GivenCase { "putOrClearValueWins",
            body([](Json &b) { given::putOrClear(b, "a", std::optional<QString>(u"x"_s), true); }),
            R"({"a":"x"})" },
        GivenCase { "putOrClearConverted", body([](Json &b) {
                       given::putOrClear(b, "a", std::optional<double>(1), false, twice);
                       given::putOrClear(b, "b", std::optional<double>(), true, twice);
                   }),
            R"({"a":"2","b":null})" },
        GivenCase { "clearOrPutClearWins",
            body([](Json &b) { given::clearOrPut(b, "a", std::optional<QString>(u"x"_s), true); }),
            R"({"a":null})" },
        GivenCase { "clearOrPutValue",
            body([](Json &b) { given::clearOrPut(b, "a", std::optional<QString>(u"x"_s), false); }),
            R"({"a":"x"})" },
        GivenCase { "clearOrPutAbsent",
            body([](Json &b) { given::clearOrPut(b, "a", kAbsent, false); }), "{}" },
        GivenCase {
            "queryAbsent", query([](http::Query &q) { given::put(q, u"a"_s, kAbsent); }), "" },
        GivenCase { "queryEmptyText",
            query([](http::Query &q) { given::put(q, u"a"_s, std::optional<QString>(u""_s)); }),
            "a=" },
        GivenCase { "queryInCallOrder", query([](http::Query &q) {
                       given::put(q, u"b"_s, std::optional<QString>(u"1"_s));
                       given::put(q, u"a"_s, std::optional<double>(3), twice);
                   }),
            "b=1&a=6" },
        GivenCase { "queryNonEmptySkipsEmpty", query([](http::Query &q) {
                       given::putNonEmpty(q, u"a"_s, std::optional<QString>(u""_s));
                       given::putNonEmpty(q, u"b"_s, kAbsent);
                       given::putNonEmpty(q, u"c"_s, std::optional<QString>(u"x"_s));
                   }),
            "c=x" },
        GivenCase {
            "formAbsent", form([](http::FormData &f) { given::put(f, u"a"_s, kAbsent); }), "" },
        GivenCase { "formGiven", form([](http::FormData &f) {
                       given::put(f, u"a"_s, std::optional<QString>(u"x"_s));
                       given::put(f, u"b"_s, std::optional<double>(0.5), twice);
                   }),
            "a=x&b=1" },
        GivenCase { "formClearedIsEmptyText", form([](http::FormData &f) {
                       given::putOrClear(f, u"a"_s, kAbsent, true);
                       given::putOrClear(f, u"b"_s, kAbsent, false);
                       given::putOrClear(f, u"c"_s, std::optional<double>(), true, twice);
                   }),
            "a=&c=" },
        GivenCase { "formValueWinsOverClear", form([](http::FormData &f) {
                       given::putOrClear(f, u"a"_s, std::optional<QString>(u"x"_s), true);
                       given::putOrClear(f, u"b"_s, std::optional<double>(2), true, twice);
                   }),
            "a=x&b=4" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
