/*
 * Carries out the account requests: sign-in, registration, sign-out, passwords, profile, settings
 * and account deletion. Each builds a JSON body where one is needed, sends it through the API
 * client, unwraps the reply and reads a model from it. Most run inside apiCall and report failures
 * to the caller, while the two sign-out methods log theirs and finish normally. Registration and
 * social sign-in first wait for the detected device settings. Tokens are handed back to the caller
 * and not kept here.
 */
#include "data/datasources/identity/auth_datasource.h"

#include "core/errors/app_exception.h"
#include "core/errors/failure_texts.h"
#include "core/network/api_client.h"
#include "core/network/auth_interceptor.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/identity/identity_api.h"
#include "data/wire/reply_shapes.h"
#include "l10n/texts/network_and_sign_in.h"

#include <QDebug>

#include <typeinfo>

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

// An error body may be anything, such as plain text, so the type is checked at each step. Without
// a usable message the result is empty and the callers choose their own text.
std::optional<QString> bodyMessage(const Json &body)
{
    if (!body.is_object())
        return std::nullopt;
    const auto message = body.find("message");
    if (message == body.end() || !message->is_string())
        return std::nullopt;
    return message->get<QString>();
}

// The first message of the first field the backend named, when there is one.
std::optional<QString> firstFieldError(const Json &body)
{
    const auto errors = body.find("errors");
    if (errors == body.end() || !errors->is_object() || errors->empty())
        return std::nullopt;
    // Json is the ordered variant, which keeps members as they were received, so "first" is the
    // backend's order and not the alphabet's. With {"errors": {"name": ["Too short"], "email":
    // ["Taken", "Invalid"]}} the entry "Too short" is picked.
    const Json &messages = errors->begin().value();
    if (!messages.is_array() || messages.empty())
        return std::nullopt;
    return jsonio::textForm(messages.front());
}

// A user is mandatory in the replies read here: a missing one is reported as an error instead of
// giving an empty user.
AuthUser readUser(const Json &object)
{
    const Json *user = jsonio::find(object, "user");
    if (!user)
        jsonio::failMissing("user");
    return AuthUser::fromJson(jsonio::requireObject(*user, "user"));
}

// The device's settings go last, in the order the backend documents them.
void appendDeviceSettings(Json &body, const QMap<QString, QString> &settings)
{
    for (const char *key : { "locale", "timezone", "currency", "measurement_unit" }) {
        // A setting that was not detected is left out of the body, not sent as null or empty, and
        // detected keys outside these four are ignored.
        if (const auto it = settings.constFind(QString::fromLatin1(key)); it != settings.cend())
            body[key] = *it;
    }
}

} // namespace

// The three flags stand beside the `user` object, not inside it, so they are read from the same
// level.
AuthUserStatus AuthUserStatus::fromJson(const Json &json)
{
    return AuthUserStatus {
        .user = readUser(json),
        .needsUserType = jsonio::isTrue(json, "needs_user_type"),
        .needsName = jsonio::isTrue(json, "needs_name"),
        .needsSettingsConfirmation = jsonio::isTrue(json, "needs_settings_confirmation"),
    };
}

// Writes the same keys fromJson reads, so the two must change together for a stored status to be
// readable again.
Json AuthUserStatus::toJson() const
{
    return Json { { "user", user.toJson() }, { "needs_user_type", needsUserType },
        { "needs_name", needsName }, { "needs_settings_confirmation", needsSettingsConfirmation } };
}

AuthDataSource::AuthDataSource(std::shared_ptr<ApiClient> client, DeviceSettingsDetector detect)
    : _client(std::move(client))
    , _detect(std::move(detect))
{ }

std::exception_ptr AuthDataSource::mapDioError(const http::Failure &failure) const
{
    // Without a response there is no status to judge, so the base class words the failure. It also
    // gets the statuses not handled here.
    if (failure.response()) {
        const Json &body = failure.response()->data;
        switch (failure.response()->statusCode) {
        case 401:
            // With its status: a refused token is told apart from a server that did not answer.
            return std::make_exception_ptr(AppException(
                bodyMessage(body).value_or(currentText(&texts::invalidEmailOrPassword)), 401));
        // A field's own error is more specific than the general message, so it is tried first.
        // When neither is found, the break leads to the base class's wording.
        case 422:
            if (body.is_object()) {
                std::optional<QString> text = firstFieldError(body);
                if (!text)
                    text = bodyMessage(body);
                if (text)
                    return std::make_exception_ptr(AppException(*text));
            }
            break;
        // The backend's own message wins over the local text. Unlike for 401, the status is not
        // passed on.
        case 429:
            return std::make_exception_ptr(AppException(
                bodyMessage(body).value_or(currentText(&texts::tooManyAttemptsTryLater))));
        default:
            break;
        }
    }
    return BaseDataSource::mapDioError(failure);
}

QCoro::Task<AuthUserStatus> AuthDataSource::getCurrentUser()
{
    auto call = apiCall([this]() -> QCoro::Task<AuthUserStatus> {
        auto fetching = _client->get(identityapi::authUser.path());
        const http::Response response = co_await std::move(fetching);
        // The unwrapped reply refers into `response`, which is why the response is kept in a named
        // local until the status has been read.
        co_return AuthUserStatus::fromJson(replyshape::envelopeDataOrBody(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<AuthUser> AuthDataSource::getUserOfToken(QString token)
{
    auto call = apiCall([this, token]() -> QCoro::Task<AuthUser> {
        // The empty braces mean no query. The token travels in the request's options, so a user
        // can be looked up for a token other than the one in use.
        auto fetching = _client->get(identityapi::authUser.path(), {}, requestWithOwnToken(token));
        const http::Response response = co_await std::move(fetching);
        co_return readUser(replyshape::envelopeDataOrBody(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<Json> AuthDataSource::getSettings()
{
    auto call = apiCall([this]() -> QCoro::Task<Json> {
        auto fetching = _client->get(identityapi::authSettings.path());
        const http::Response response = co_await std::move(fetching);
        const Json *settings
            = jsonio::find(replyshape::envelopeDataOrBody(response.data), "settings");
        // A reply without settings is an error, so an empty object can only mean that the backend
        // sent an empty object.
        if (!settings)
            jsonio::failMissing("settings");
        // The result is copied out of the response here, before the response goes away with this
        // coroutine.
        co_return jsonio::requireObject(*settings, "settings");
    });
    co_return co_await std::move(call);
}

QCoro::Task<Json> AuthDataSource::updateSettings(Json settings)
{
    auto call = apiCall([this, &settings]() -> QCoro::Task<Json> {
        auto putting = _client->put(identityapi::authSettings.path(), settings);
        const http::Response response = co_await std::move(putting);
        // Answers with the settings in the reply, not with the argument, so the caller sees what
        // the backend holds after the update.
        const Json *saved = jsonio::find(replyshape::envelopeDataOrBody(response.data), "settings");
        if (!saved)
            jsonio::failMissing("settings");
        co_return jsonio::requireObject(*saved, "settings");
    });
    co_return co_await std::move(call);
}

QCoro::Task<BaseDataSource::Json> AuthDataSource::sendTestPush()
{
    auto call = apiCall([this]() -> QCoro::Task<Json> {
        const http::Response response = co_await _client->post(identityapi::authTestPush.path());
        // The reply is returned whole, without unwrapping `data`; it only has to be an object.
        co_return jsonio::requireObject(response.data, "test push reply");
    });
    co_return co_await std::move(call);
}

// Wraps loginRequest so that the user gets a readable text whatever goes wrong with the request or
// the reply.
QCoro::Task<AuthResponse> AuthDataSource::login(QString email, QString password)
{
    try {
        // Without co_await inside the try block, the request's exceptions would bypass the
        // handlers below.
        co_return co_await loginRequest(email, password);
    } catch (const AppException &) {
        // These already carry a text meant for the user, and for 401 the status as well, so they
        // pass unchanged.
        throw;
    } catch (const std::exception &failure) {
        // The detail goes to the debug log, since the exception thrown below has only a general
        // text. Passing both values to one arg() call fills them in together, so a "%2" inside the
        // first is not taken for a placeholder.
        qDebug().noquote() << u"Auth Error (%1): %2"_s.arg(
            QString::fromLatin1(typeid(failure).name()), QString::fromUtf8(failure.what()));
    }
    throw AppException(currentText(&texts::authenticationErrorCheckCredentials));
}

QCoro::Task<AuthResponse> AuthDataSource::loginRequest(QString email, QString password)
{
    auto call = apiCall([this, &email, &password]() -> QCoro::Task<AuthResponse> {
        Json body = Json::object();
        body["email"] = email;
        body["password"] = password;
        body["platform"] = "windows";
        auto posting = _client->post(identityapi::authLogin.path(), body);
        const http::Response response = co_await std::move(posting);
        const Json &reply = replyshape::envelopeDataOrBody(response.data);
        // The user is required, but a missing message or token gets a default. A caller therefore
        // has to treat an empty token as no token.
        co_return AuthResponse {
            .message = jsonio::readStringOr(reply, "message", u"Login successful"_s),
            .user = readUser(reply),
            .token = jsonio::readStringOr(reply, "token", QString()),
        };
    });
    co_return co_await std::move(call);
}

QCoro::Task<AuthResponse> AuthDataSource::registerUser(
    QString name, QString email, QString password, QString passwordConfirmation)
{
    // Runs before apiCall, so a failure of the detection itself does not go through the request's
    // error handling.
    const QMap<QString, QString> detected = co_await _detect();
    // Capturing everything by reference works because the parameters and `detected` live in this
    // frame, which is suspended until the call has finished.
    auto call = apiCall([&]() -> QCoro::Task<AuthResponse> {
        Json body = Json::object();
        body["name"] = name;
        body["email"] = email;
        body["password"] = password;
        body["password_confirmation"] = passwordConfirmation;
        body["user_type"] = "fabricator";
        // Must follow the fixed members: the ordered JSON keeps insertion order, and the settings
        // belong at the end.
        appendDeviceSettings(body, detected);
        auto posting = _client->post(identityapi::authRegister.path(), body);
        const http::Response response = co_await std::move(posting);
        co_return AuthResponse::fromJson(replyshape::envelopeDataOrBody(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<SocialAuthResult> AuthDataSource::socialLogin(QString idToken, QString nonce)
{
    const QMap<QString, QString> detected = co_await _detect();
    auto call = apiCall([&]() -> QCoro::Task<SocialAuthResult> {
        Json body = Json::object();
        body["provider"] = "apple";
        body["id_token"] = idToken;
        body["nonce"] = nonce;
        body["platform"] = "windows";
        appendDeviceSettings(body, detected);
        auto posting = _client->post(identityapi::authSocialLogin.path(), body);
        const http::Response response = co_await std::move(posting);
        const Json &reply = replyshape::envelopeDataOrBody(response.data);
        // A reply without a token gives an empty string here too, while a missing user fails on
        // the next line.
        const QString token = jsonio::readStringOr(reply, "token", QString());
        const AuthUser user = readUser(reply);
        // Two of the flags are stored twice, in the nested response and in the result around it,
        // so that either can be read alone; both copies must come from the same reply. The
        // settings confirmation flag is set on the outer result only.
        co_return SocialAuthResult {
            .authResponse = AuthResponse {
                .user = user,
                .token = token,
                .needsUserType = jsonio::isTrue(reply, "needs_user_type"),
                .needsName = jsonio::isTrue(reply, "needs_name"),
            },
            .needsUserType = jsonio::isTrue(reply, "needs_user_type"),
            .needsName = jsonio::isTrue(reply, "needs_name"),
            .needsSettingsConfirmation = jsonio::isTrue(reply, "needs_settings_confirmation"),
        };
    });
    co_return co_await std::move(call);
}

// Does without apiCall and its error mapping, because a failure is only logged: the caller
// continues as after a successful sign-out, even when the backend was not reached.
QCoro::Task<> AuthDataSource::logout()
{
    try {
        auto posting = _client->post(identityapi::authLogout.path());
        co_await std::move(posting);
    } catch (const http::Failure &failure) {
        qDebug().noquote() << u"API logout error (ignored): "_s + failure.message();
    } catch (const std::exception &failure) {
        qDebug().noquote() << u"Logout error: "_s + QString::fromUtf8(failure.what());
    }
}

// Ends the session of the given token, which need not be the one the client currently uses. The
// token goes with this single request through its options.
QCoro::Task<> AuthDataSource::logoutToken(QString token)
{
    try {
        auto posting
            = _client->post(identityapi::authLogout.path(), {}, {}, requestWithOwnToken(token));
        co_await std::move(posting);
    } catch (const std::exception &failure) {
        qDebug().noquote() << u"Ending another token's session failed (ignored): "_s
                + QString::fromUtf8(failure.what());
    }
}

// The reply's content is not read: finishing without an exception is the only sign of success.
QCoro::Task<> AuthDataSource::forgotPassword(QString email)
{
    auto call = apiCall([&]() -> QCoro::Task<> {
        Json body = Json::object();
        body["email"] = email;
        auto posting = _client->post(identityapi::authForgotPassword.path(), body);
        co_await std::move(posting);
    });
    co_await std::move(call);
}

// Here `token` is a member of the body that belongs to the reset, unlike in logoutToken, where the
// token authenticates the request.
QCoro::Task<> AuthDataSource::resetPassword(
    QString email, QString token, QString password, QString passwordConfirmation)
{
    auto call = apiCall([&]() -> QCoro::Task<> {
        Json body = Json::object();
        body["email"] = email;
        body["token"] = token;
        body["password"] = password;
        body["password_confirmation"] = passwordConfirmation;
        auto posting = _client->post(identityapi::authResetPassword.path(), body);
        co_await std::move(posting);
    });
    co_await std::move(call);
}

// The new password and its confirmation are sent as given and not compared here, so a mismatch is
// for the backend to refuse.
QCoro::Task<> AuthDataSource::changePassword(
    QString currentPassword, QString newPassword, QString newPasswordConfirmation)
{
    auto call = apiCall([&]() -> QCoro::Task<> {
        Json body = Json::object();
        body["current_password"] = currentPassword;
        body["new_password"] = newPassword;
        body["new_password_confirmation"] = newPasswordConfirmation;
        auto posting = _client->post(identityapi::authChangePassword.path(), body);
        co_await std::move(posting);
    });
    co_await std::move(call);
}

QCoro::Task<AuthUser> AuthDataSource::updateProfile(
    QString name, QString email, std::optional<QString> phone, std::optional<QString> avatar)
{
    auto call = apiCall([&]() -> QCoro::Task<AuthUser> {
        Json body = Json::object();
        body["name"] = name;
        body["email"] = email;
        // An absent phone or avatar is left out of the body, which differs from an empty string:
        // that one is sent as a value.
        if (phone)
            body["phone"] = *phone;
        if (avatar)
            body["avatar"] = *avatar;
        auto putting = _client->put(identityapi::authProfile.path(), body);
        const http::Response response = co_await std::move(putting);
        const Json &reply = replyshape::envelopeDataOrBody(response.data);
        const Json *user = jsonio::find(reply, "user");
        // Two reply shapes are accepted: the user under `user`, or the reply itself as the user.
        // This is why readUser, which insists on the `user` member, is not used.
        co_return AuthUser::fromJson(user ? jsonio::requireObject(*user, "user") : reply);
    });
    co_return co_await std::move(call);
}

QCoro::Task<AuthUser> AuthDataSource::updateUserType(UserType userType)
{
    auto call = apiCall([&]() -> QCoro::Task<AuthUser> {
        Json body = Json::object();
        // The enum is sent as its name from the table kUserTypeNames, so a new user type needs an
        // entry there.
        body["user_type"] = jsonio::wireName(kUserTypeNames, userType);
        auto putting = _client->put(identityapi::authUserType.path(), body);
        const http::Response response = co_await std::move(putting);
        co_return readUser(replyshape::envelopeDataOrBody(response.data));
    });
    co_return co_await std::move(call);
}

// Uses the same path as updateUserType but sends `skip_settings` in place of a type. The reply
// must still contain the user.
QCoro::Task<AuthUser> AuthDataSource::skipUserType()
{
    auto call = apiCall([this]() -> QCoro::Task<AuthUser> {
        Json body = Json::object();
        body["skip_settings"] = true;
        auto putting = _client->put(identityapi::authUserType.path(), body);
        const http::Response response = co_await std::move(putting);
        co_return readUser(replyshape::envelopeDataOrBody(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<Json> AuthDataSource::requestAccountDeletion()
{
    auto call = apiCall([this]() -> QCoro::Task<Json> {
        auto posting = _client->post(identityapi::authRequestDeletion.path());
        const http::Response response = co_await std::move(posting);
        // The reply may have no JSON object at all, so its type is checked before the lookup. With
        // no body or no `data` the caller gets an empty object, which means the request succeeded
        // without details.
        const Json *data
            = response.data.is_object() ? jsonio::find(response.data, "data") : nullptr;
        co_return data ? jsonio::requireObject(*data, "data") : Json::object();
    });
    co_return co_await std::move(call);
}

// Needs no body and gives no value back; unlike in logout, a failure reaches the caller, who must
// know that the deletion still stands.
QCoro::Task<> AuthDataSource::cancelAccountDeletion()
{
    auto call = apiCall([this]() -> QCoro::Task<> {
        auto posting = _client->post(identityapi::authCancelDeletion.path());
        co_await std::move(posting);
    });
    co_await std::move(call);
}
