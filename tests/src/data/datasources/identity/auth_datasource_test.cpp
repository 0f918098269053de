/*
 * Drives the auth data source through a real client against a scripted server, checking what it
 * sends and what it makes of each reply. A test scripts a reply for a method and path, runs the
 * coroutine to its end with awaitTask, then looks at the returned value or the exception and at
 * the requests the server recorded. The fixture owns the data source and feeds it fixed device
 * settings, so bodies do not depend on the machine. Suites with parameters cover refusals,
 * fallback texts in three languages, reply shapes and account deletion; the remaining tests each
 * pin one rule of one operation.
 */
#include "data/datasources/identity/auth_datasource.h"

#include "../datasource_probe.h"
#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_failures.h"
#include "core/utils/locale_detector.h"
#include "l10n/localization_scope.h"
#include "src/core/network/network_fixture.h"

#include "plugins/plugin.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;

using Json = nlohmann::ordered_json;

namespace {

// Used both wrapped under `user` and bare as a whole reply, since the profile test needs the bare
// form.
const Json kUser = Json::parse(R"({"id":"7","name":"Ann","email":"ann@example.com"})");

// Stands in for device detection and has the coroutine form that the data source's second argument
// takes. It never suspends, so the settings are there at once and are the same on every host.
QCoro::Task<QMap<QString, QString>> fixedSettings()
{
    // Keys in an order other than the body's, as a map keeps them.
    co_return QMap<QString, QString> { { u"currency"_s, u"BRL"_s }, { u"locale"_s, u"pt-BR"_s },
        { u"measurement_unit"_s, u"metric"_s }, { u"timezone"_s, u"America/Sao_Paulo"_s } };
}

class AuthRequests : public nettest::SharedClientTest {
protected:
    // Gives the top-level keys of one recorded body in the order they were sent. A negative index
    // picks the latest request, so a test with several calls can check each right after making it.
    // At least one request must have been recorded.
    std::vector<std::string> bodyKeys(qsizetype request = -1) const
    {
        const auto &requests = server.requests();
        std::vector<std::string> keys;
        // The named copy keeps the document alive for the loop: items() only refers to the value
        // it walks, so calling it on a temporary would leave it dangling.
        const Json body = requests.at(request < 0 ? requests.size() - 1 : request).json();
        for (const auto &[key, value] : body.items())
            keys.push_back(key);
        return keys;
    }

    // Built anew for each test from the base fixture's client and context, so no state of the data
    // source carries over between tests.
    AuthDataSource source { std::make_shared<ApiClient>(client, context), fixedSettings };
};

struct AuthRefusalCase {
    const char *name;
    int status;
    const char *body;
    // The exact text the exception must carry, whether it comes from the reply or is a fixed
    // fallback.
    QString message;
    // Empty means that the exception must carry no status at all, which differs from not checking
    // it.
    std::optional<int> statusCode;
};

class AuthRefusal : public AuthRequests, public testing::WithParamInterface<AuthRefusalCase> { };

// The user request serves for all refusals. Catching the base class by reference accepts any
// subclass, so only text and status are pinned here, not the exception's type.
TEST_P(AuthRefusal, CarriesTheBackendsText)
{
    const AuthRefusalCase &c = GetParam();
    server.script(
        "GET", u"/api/v1/auth/user"_s, ScriptedReply::bytes(c.status, c.body, "application/json"));
    try {
        awaitTask(source.getCurrentUser());
        // Without this line a call that returns normally would skip the handler and the test would
        // pass.
        ADD_FAILURE() << "no failure";
    } catch (const AppException &failure) {
        EXPECT_EQ(failure.message(), c.message);
        EXPECT_EQ(failure.statusCode(), c.statusCode);
    }
}

// The order of choice for a 422 shows in the cases. With errors for email ["Taken.","Bad."] and
// password ["Short."], the text is "Taken.", not "Invalid". When `errors` is empty, is a list, or
// holds a plain text, `message` is used. With neither of them the text comes from `error`, and
// only then does the 422 stay on the exception. A 401 and a 403 keep their status, while a 429
// does not, with or without a message.
INSTANTIATE_TEST_SUITE_P(Statuses, AuthRefusal,
    testing::Values(AuthRefusalCase { "unauthorizedWithMessage", 401,
                        R"({"message":"Session over"})", u"Session over"_s, 401 },
        AuthRefusalCase {
            "unauthorizedWithoutBody", 401, "", u"Invalid email or password."_s, 401 },
        AuthRefusalCase { "firstMessageOfFirstField", 422,
            R"({"message":"Invalid","errors":{"email":["Taken.","Bad."],"password":["Short."]}})",
            u"Taken."_s, {} },
        AuthRefusalCase {
            "emptyErrors", 422, R"({"message":"Invalid","errors":{}})", u"Invalid"_s, {} },
        AuthRefusalCase { "fieldNotAList", 422, R"({"message":"Invalid","errors":{"email":"x"}})",
            u"Invalid"_s, {} },
        AuthRefusalCase {
            "errorsNotAnObject", 422, R"({"message":"Invalid","errors":[]})", u"Invalid"_s, {} },
        AuthRefusalCase { "nothingUsable", 422, R"({"error":"Bad input"})", u"Bad input"_s, 422 },
        AuthRefusalCase { "tooManyWithoutMessage", 429, "{}",
            u"Too many attempts. Please try again later."_s, {} },
        AuthRefusalCase {
            "tooManyWithMessage", 429, R"({"message":"Slow down"})", u"Slow down"_s, {} },
        AuthRefusalCase { "forbidden", 403, R"({"message":"No"})", u"No"_s, 403 }),
    [](const auto &info) { return std::string(info.param.name); });

// The texts this data source gives when the backend gives none, in the user's language.
struct FallbackTextsCase {
    const char *name;
    // The language set for the whole case; the three texts below must all appear in it.
    QLocale locale;
    QString invalidCredentials;
    QString tooManyAttempts;
    QString authenticationError;
};

class AuthFallbackTexts : public AuthRequests,
                          public testing::WithParamInterface<FallbackTextsCase> { };

// Three different calls reach the three fallbacks, each by a reply that offers no usable text.
TEST_P(AuthFallbackTexts, FollowTheUsersLanguage)
{
    const FallbackTextsCase &c = GetParam();
    // Declared before the scope, which is given a pointer to it, so that it is destroyed after the
    // scope.
    QWidget root;
    // A named local, so that the language stays in force until the last of the three calls has
    // been checked.
    const LocalizationScope language(&root, c.locale);
    // An empty 401 leads to the credentials text, a 429 with an empty object to the attempts text,
    // and a 200 whose body is a list to the general authentication text.
    server.script("GET", u"/api/v1/auth/user"_s, ScriptedReply::bytes(401, "", "application/json"));
    server.script("GET", u"/api/v1/auth/settings"_s, ScriptedReply::json(429, Json::object()));
    server.script("POST", u"/api/v1/auth/login"_s, ScriptedReply::json(200, Json::array()));

    EXPECT_EQ(dstest::refusalOf(source.getCurrentUser()), c.invalidCredentials);
    EXPECT_EQ(dstest::refusalOf(source.getSettings()), c.tooManyAttempts);
    EXPECT_EQ(
        dstest::refusalOf(source.login(u"ann@example.com"_s, u"pass"_s)), c.authenticationError);
}

// The English texts are the ones AuthRefusal expects without choosing a language itself, so a
// change of wording has to be made in both places.
INSTANTIATE_TEST_SUITE_P(Languages, AuthFallbackTexts,
    testing::Values(
        FallbackTextsCase { "english", QLocale(QLocale::English, QLocale::UnitedStates),
            u"Invalid email or password."_s, u"Too many attempts. Please try again later."_s,
            u"Authentication error. Please check your credentials."_s },
        FallbackTextsCase { "portuguese", QLocale(QLocale::Portuguese, QLocale::Brazil),
            u"E-mail ou senha inválidos."_s, u"Muitas tentativas. Tente novamente mais tarde."_s,
            u"Erro de autenticação. Verifique suas credenciais."_s },
        FallbackTextsCase { "spanish", QLocale(QLocale::Spanish, QLocale::Spain),
            u"Correo electrónico o contraseña no válidos."_s,
            u"Demasiados intentos. Inténtelo de nuevo más tarde."_s,
            u"Error de autenticación. Verifique sus credenciales."_s }),
    [](const auto &info) { return std::string(info.param.name); });

// An empty object carries no text, so the type must follow from the status alone. Callers can thus
// tell a 404 from other refusals by catching NotFoundException.
TEST_F(AuthRequests, ANotFoundKeepsItsType)
{
    server.script("GET", u"/api/v1/auth/user"_s, ScriptedReply::json(404, Json::object()));
    EXPECT_THROW(awaitTask(source.getCurrentUser()), NotFoundException);
}

struct UserReplyCase {
    const char *name;
    const char *body;
    QString userName;
    // Expected to be false both when the reply lacks the flag and when the flag is not a real
    // boolean.
    bool needsName;
};

class CurrentUserReply : public AuthRequests, public testing::WithParamInterface<UserReplyCase> { };

// Decides whether the user is read from `data` or from the top level. Inner and outer users bear
// different names, so the name found tells which level was read.
TEST_P(CurrentUserReply, UnwrapsOnlyAnEnvelope)
{
    server.script("GET", u"/api/v1/auth/user"_s,
        ScriptedReply::bytes(200, GetParam().body, "application/json"));
    const AuthUserStatus status = awaitTask(source.getCurrentUser());
    EXPECT_EQ(status.user.name, GetParam().userName);
    EXPECT_EQ(status.needsName, GetParam().needsName);
}

// A body counts as an envelope when it has `success` and its `data` is an object. The value of
// `success` does not matter: with false, "Inner" is still read. If `data` is a list, or `success`
// is absent, the top level is read and gives "Outer". The text "true" does not count as a set
// flag, so needsName stays false.
INSTANTIATE_TEST_SUITE_P(Shapes, CurrentUserReply,
    testing::Values(
        UserReplyCase { "failedEnvelope",
            R"({"success":false,"data":{"user":{"id":"1","name":"Inner","email":"a@b.c"},"needs_name":true}})",
            u"Inner"_s, true },
        UserReplyCase { "envelopeWithList",
            R"({"success":true,"data":[],"user":{"id":"1","name":"Outer","email":"a@b.c"}})",
            u"Outer"_s, false },
        UserReplyCase { "dataWithoutSuccess",
            R"({"data":{"user":{"id":"1","name":"Inner","email":"a@b.c"}},"user":{"id":"1","name":"Outer","email":"a@b.c"}})",
            u"Outer"_s, false },
        UserReplyCase { "flagAsText",
            R"({"user":{"id":"1","name":"Ann","email":"a@b.c"},"needs_name":"true"})", u"Ann"_s,
            false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AuthRequests, LoginSendsItsBodyAndFillsWhatTheReplyLeavesOut)
{
    // Leaves out `message` and `token` to bring out their defaults. It does carry
    // `needs_user_type` as true, yet the login result below is expected to hold false.
    server.script("POST", u"/api/v1/auth/login"_s,
        ScriptedReply::json(200, Json { { "user", kUser }, { "needs_user_type", true } }));
    const AuthResponse response = awaitTask(source.login(u"ann@example.com"_s, u"pass"_s));
    EXPECT_EQ(response.message, u"Login successful"_s);
    // QString compares null and empty as equal, so this only demands a token without characters.
    EXPECT_EQ(response.token, QString());
    EXPECT_FALSE(response.needsUserType);
    // Comparing whole vectors pins the order as well as the set of keys: an additional, absent or
    // moved key fails.
    EXPECT_EQ(bodyKeys(), (std::vector<std::string> { "email", "password", "platform" }));
    EXPECT_EQ(server.requests().last().json()["platform"], "windows");
}

TEST_F(AuthRequests, ALoginReplyOfTheWrongShapeIsAnAuthenticationError)
{
    // The status is a success, so the failure can only come from the body being a list where an
    // object is needed. The caller must still get an AppException with a readable text, not a JSON
    // error.
    server.script("POST", u"/api/v1/auth/login"_s, ScriptedReply::json(200, Json::array()));
    try {
        awaitTask(source.login(u"ann@example.com"_s, u"pass"_s));
        ADD_FAILURE() << "no failure";
    } catch (const AppException &failure) {
        EXPECT_EQ(failure.message(), u"Authentication error. Please check your credentials."_s);
    }
}

// Both calls add the device settings after their own fields, which is where the map's order could
// leak into the body.
TEST_F(AuthRequests, RegistrationAndAppleSignInSendTheDevicesSettingsLast)
{
    const Json reply { { "user", kUser }, { "token", "t" } };
    server.script("POST", u"/api/v1/auth/register"_s, ScriptedReply::json(201, reply));
    server.script("POST", u"/api/v1/auth/social/login"_s, ScriptedReply::json(200, reply));
    awaitTask(
        source.registerUser(u"Ann"_s, u"ann@example.com"_s, u"secret-pass"_s, u"secret-pass"_s));
    // fixedSettings yields currency, locale, measurement_unit, timezone when iterated, but the
    // body must have locale, timezone, currency, measurement_unit. Copying the map by iteration
    // would therefore fail here.
    EXPECT_EQ(bodyKeys(),
        (std::vector<std::string> { "name", "email", "password", "password_confirmation",
            "user_type", "locale", "timezone", "currency", "measurement_unit" }));
    // registerUser is given no user type, so this value is the data source's own.
    EXPECT_EQ(server.requests().last().json()["user_type"], "fabricator");
    EXPECT_EQ(server.requests().last().json()["locale"], "pt-BR");
    // This request is now the latest one, so the next bodyKeys call reads it and no longer the
    // registration.
    awaitTask(source.socialLogin(u"id-token"_s, u"nonce"_s));
    EXPECT_EQ(bodyKeys(),
        (std::vector<std::string> { "provider", "id_token", "nonce", "platform", "locale",
            "timezone", "currency", "measurement_unit" }));
}

TEST_F(AuthRequests, RegistrationFromAMachineWithoutALanguageSendsTheDetectorsDefaults)
{
    // Replaces the machine by three functions: a locale that names no language, a zero offset, and
    // a time zone lookup that throws. The detector has to absorb the exception, as registration
    // must still succeed. It is declared before the data source because the lambda there holds a
    // reference to it.
    LocaleDetector detector(LocaleDetector::Machine {
        .preferredLocale = [] { return LocaleCode::parse(u"C"_s); },
        .utcOffsetSeconds = [] { return 0; },
        .localTimeZone = []() -> QString { throw plugins::Unavailable("no time zone"); },
    });
    AuthDataSource detecting { std::make_shared<ApiClient>(client, context),
        [&detector] { return detector.detectAllSettingsAsync(); } };
    server.script("POST", u"/api/v1/auth/register"_s,
        ScriptedReply::json(201, Json { { "user", kUser }, { "token", "t" } }));
    awaitTask(
        detecting.registerUser(u"Ann"_s, u"ann@example.com"_s, u"secret-pass"_s, u"secret-pass"_s));
    const Json body = server.requests().last().json();
    EXPECT_EQ(body["locale"], "en-US");
    EXPECT_EQ(body["currency"], "USD");
    // Only demands that some zone is sent, without pinning which one replaces the failed lookup.
    EXPECT_FALSE(body["timezone"].get<std::string>().empty());
}

// An absent phone or avatar must leave its key out altogether. A null would show up as a third key
// in the comparison below.
TEST_F(AuthRequests, AProfileWithoutPhoneOrAvatarSendsOnlyNameAndEmail)
{
    server.script("PUT", u"/api/v1/auth/profile"_s, ScriptedReply::json(200, kUser));
    const AuthUser user = awaitTask(
        source.updateProfile(u"Ann"_s, u"ann@example.com"_s, std::nullopt, std::nullopt));
    EXPECT_EQ(user.name, u"Ann"_s) << "a reply without `user` is the user itself";
    EXPECT_EQ(bodyKeys(), (std::vector<std::string> { "name", "email" }));
}

TEST_F(AuthRequests, SkippingTheUserTypeSendsOnlyTheSkip)
{
    // Scripted once, it answers both calls of this test.
    server.script(
        "PUT", u"/api/v1/auth/user-type"_s, ScriptedReply::json(200, Json { { "user", kUser } }));
    awaitTask(source.skipUserType());
    // The whole body is compared, so a skip must not carry a user type, and the choice below must
    // not carry the skip flag.
    EXPECT_EQ(server.requests().last().json(), Json::parse(R"({"skip_settings":true})"));
    awaitTask(source.updateUserType(UserType::Professional));
    EXPECT_EQ(server.requests().last().json(), Json::parse(R"({"user_type":"professional"})"));
}

// The envelope is well formed but its `data` is empty. That must be reported as a read error,
// since empty settings would look like real ones to the caller.
TEST_F(AuthRequests, SettingsWithoutTheirObjectAreAFailure)
{
    server.script("GET", u"/api/v1/auth/settings"_s,
        ScriptedReply::json(200, Json { { "success", true }, { "data", Json::object() } }));
    EXPECT_THROW(awaitTask(source.getSettings()), JsonReadError);
}

// Covers both ways a request can go wrong: a reply with an error status and a connection dropped
// without any reply. Neither may reach the caller.
TEST_F(AuthRequests, LogoutNeverFails)
{
    server.script("POST", u"/api/v1/auth/logout"_s, ScriptedReply::json(500, Json::object()));
    EXPECT_NO_THROW(awaitTask(source.logout()));
    server.script("POST", u"/api/v1/auth/logout"_s, ScriptedReply::drop());
    EXPECT_NO_THROW(awaitTask(source.logout()));
}

TEST_F(AuthRequests, APasswordChangeSendsItsThreeTextsAndShowsTheFirstFieldError)
{
    server.script("POST", u"/api/v1/auth/change-password"_s,
        ScriptedReply::json(422,
            Json::parse(
                R"({"message":"Invalid","errors":{"current_password":["Wrong password."]}})")));
    try {
        awaitTask(source.changePassword(u"old-pass"_s, u"new-pass"_s, u"new-pass"_s));
        ADD_FAILURE() << "no failure";
    } catch (const AppException &failure) {
        EXPECT_EQ(failure.message(), u"Wrong password."_s);
    }
    // Placed after the handler because the server records a request even when it refuses it, so
    // the body can be checked on the failure path too.
    EXPECT_EQ(bodyKeys(),
        (std::vector<std::string> {
            "current_password", "new_password", "new_password_confirmation" }));
}

struct DeletionCase {
    const char *name;
    const char *body;
    const char *result; // none: a type failure
};

class AccountDeletion : public AuthRequests, public testing::WithParamInterface<DeletionCase> { };

// Covers an operation that sends nothing and whose reply may be empty.
TEST_P(AccountDeletion, GivesTheScheduledDeletionOrAnEmptyObject)
{
    server.script("POST", u"/api/v1/auth/request-deletion"_s,
        ScriptedReply::bytes(200, GetParam().body, "application/json"));
    // Has to come before the comparison, which would otherwise hand a null pointer to the parser.
    if (!GetParam().result) {
        EXPECT_THROW(awaitTask(source.requestAccountDeletion()), JsonTypeError);
        return;
    }
    EXPECT_EQ(awaitTask(source.requestAccountDeletion()), Json::parse(GetParam().result));
    EXPECT_TRUE(server.requests().last().body.isEmpty());
}

// Here `data` is taken even without `success`, unlike in the user reply. A reply without `data`,
// or with no body at all, gives {}. Only a `data` of another type, such as the text "soon", is a
// failure.
INSTANTIATE_TEST_SUITE_P(Replies, AccountDeletion,
    testing::Values(
        DeletionCase { "scheduled", R"({"data":{"deletion_scheduled_at":"2026-02-01"}})",
            R"({"deletion_scheduled_at":"2026-02-01"})" },
        DeletionCase { "withoutData", R"({"success":true})", "{}" },
        DeletionCase { "noBody", "", "{}" },
        DeletionCase { "dataNotAnObject", R"({"data":"soon"})", nullptr }),
    [](const auto &info) { return std::string(info.param.name); });

// Unlike logout, this operation lets its failure through: the 429 in the second half must reach
// the caller as an AppException.
TEST_F(AuthRequests, CancellingTheDeletionSendsNoBody)
{
    server.script(
        "POST", u"/api/v1/auth/cancel-deletion"_s, ScriptedReply::json(200, Json::object()));
    awaitTask(source.cancelAccountDeletion());
    EXPECT_TRUE(server.requests().last().body.isEmpty());
    server.script(
        "POST", u"/api/v1/auth/cancel-deletion"_s, ScriptedReply::json(429, Json::object()));
    EXPECT_THROW(awaitTask(source.cancelAccountDeletion()), AppException);
}

} // namespace
