/*
 * Reads and changes a company's e-mail, mail server and SMS settings over HTTP. A method builds
 * its path and body, sends them inside apiCall, and passes the reply to a helper that strips the
 * optional wrapping and checks the shape. Replies may come bare or wrapped in `data`, and the
 * helpers differ in how strictly they tell the two apart. Both test messages share sendTest. No
 * settings are kept between calls, so the returned value is the caller's only copy of what the
 * backend answered.
 */
#include "data/datasources/messaging/settings_datasource.h"

#include "core/errors/app_exception.h"
#include "core/errors/failure_texts.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/api_constants.h"
#include "data/datasources/messaging/messaging_api.h"
#include "l10n/texts/email_look_mail_server_calendar_sync.h"
#include "l10n/texts/notification_gateway_sms_webhook_texts.h"

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

// The body, which must be an object, or its `data` object inside an envelope.
const Json &settingsEnvelope(const Json &body, const QString &invalidText)
{
    // The result refers into `body`, so the caller must keep the reply alive while using it.
    if (!body.is_object())
        throw AppException(invalidText);
    const auto data = body.find("data");
    // Both keys are needed to count as an envelope: {"success":true,"data":{"html":"x"}} gives the
    // inner object, while {"data":{"html":"x"}} comes back whole. Only the presence of `success`
    // matters here, not its value.
    if (body.contains("success") && data != body.end() && data->is_object())
        return *data;
    return body;
}

// An object without `html` gives an empty string, which callers take as "none"; only a body that
// is no object raises invalidText.
QString settingsHtml(const Json &body, const QString &invalidText)
{
    return jsonio::readOptionalString(settingsEnvelope(body, invalidText), "html")
        .value_or(QString());
}

// Accepts {"settings":{...}} both bare and inside an envelope. Unlike a missing `html`, missing
// settings are an error, since a default-built record would pass for what the backend saved.
EmailSettings savedEmailSettings(const Json &body)
{
    const Json &content = settingsEnvelope(body, currentText(&texts::invalidEmailSettingsReply));
    const auto settings = content.find("settings");
    if (settings == content.end() || !settings->is_object())
        throw AppException(currentText(&texts::invalidEmailSettingsReply));
    return EmailSettings::fromJson(*settings);
}

// A test message was sent when the reply says so, or holds no body at all; a reply that is no
// JSON (a proxy's error page) cannot say it was sent.
void requireTestSent(const Json &body, const QString &failureText)
{
    if (body.is_string())
        jsonio::failType("test reply", "JSON");
    // Nothing but a true `success` lets an object through, so {} counts as a failure too.
    if (!body.is_object() || jsonio::isTrue(body, "success"))
        return;
    // The server's own words win: {"success":false,"message":"Quota used"} raises "Quota used",
    // and without a message the caller's failureText is raised.
    throw AppException(jsonio::readOptionalString(body, "message").value_or(failureText));
}

// Reads {"data":["a","b"]} and {"data":{"sandbox_verified_numbers":["a","b"]}} alike as a, b. A
// reply without a usable `data` gives an empty list and no error, so an empty result does not
// prove that no number is verified.
QStringList sandboxVerifiedNumbers(const Json &body)
{
    if (!body.is_object())
        return {};
    const auto data = body.find("data");
    if (data == body.end())
        return {};
    if (data->is_array())
        return jsonio::readStringList(body, "data");
    if (data->is_object())
        return jsonio::readStringList(*data, "sandbox_verified_numbers");
    return {};
}

// Peels up to two layers, each optional: {"data":{"settings":{"enabled":true}}},
// {"settings":{"enabled":true}} and {"enabled":true} all give {"enabled":true}. No `success` key
// is asked for, unlike in settingsEnvelope. The result is a copy, so it may outlive the reply.
Json smsSettingsOf(const Json &body)
{
    if (!body.is_object())
        throw AppException(currentText(&texts::invalidSmsSettingsReply));
    const auto data = body.find("data");
    const Json &content = data != body.end() && data->is_object() ? *data : body;
    const auto settings = content.find("settings");
    return settings != content.end() && settings->is_object() ? *settings : content;
}

Json smsPhoneBody(const QString &phone)
{
    Json body = Json::object();
    body["phone"] = phone;
    return body;
}

} // namespace

SettingsDataSource::SettingsDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QString> SettingsDataSource::getEmailWrapper(QString companyId)
{
    // The reference to companyId stays valid because the parameter is held by value in this
    // coroutine's frame, which waits for the call. `this` is a plain pointer, so the data source
    // has to outlive the task.
    auto call = apiCall([this, &companyId]() -> QCoro::Task<QString> {
        const QString path = messagingapi::emailTemplateWrapper.path(companyId);
        const http::Response response = co_await _client->get(path);
        co_return settingsHtml(response.data, currentText(&texts::invalidWrapperReply));
    });
    co_return co_await std::move(call);
}

QCoro::Task<EmailSettingsResponse> SettingsDataSource::getEmailSettings(QString companyId)
{
    auto call = apiCall([this, &companyId]() -> QCoro::Task<EmailSettingsResponse> {
        const QString path = ApiConstants::emailTemplateSettings(companyId);
        const http::Response response = co_await _client->get(path);
        // The whole content goes to the response type here, not just its `settings` part as in
        // savedEmailSettings.
        co_return EmailSettingsResponse::fromJson(
            settingsEnvelope(response.data, currentText(&texts::invalidEmailSettingsReply)));
    });
    co_return co_await std::move(call);
}

QCoro::Task<BaseDataSource::Json> SettingsDataSource::getSmsSettings(QString companyId)
{
    auto call = apiCall([this, &companyId]() -> QCoro::Task<Json> {
        const QString path = ApiConstants::smsSettings(companyId);
        const http::Response response = co_await _client->get(path);
        if (!response.data.is_object())
            throw AppException(currentText(&texts::invalidSmsSettingsReply));
        const Json *data = jsonio::find(response.data, "data");
        // A `data` that is present has to be an object; when there is none, the body itself is the
        // answer. A nested `settings` object is left in place, whereas updateSmsSettings unwraps
        // it.
        co_return data ? jsonio::requireObject(*data, "data") : response.data;
    });
    co_return co_await std::move(call);
}

QCoro::Task<QString> SettingsDataSource::getEmailPreview(
    QString companyId, std::optional<Json> settings)
{
    auto call = apiCall([this, &companyId, &settings]() -> QCoro::Task<QString> {
        const QString path = messagingapi::emailTemplatePreview.path(companyId);
        http::Body body;
        // The inner braces make a key and value pair, so the body becomes {"settings":{...}}.
        // Without settings the body stays as default-built, which differs from sending an empty
        // settings object.
        if (settings)
            body = Json { { "settings", *settings } };
        const http::Response response = co_await _client->post(path, body);
        co_return settingsHtml(response.data, currentText(&texts::invalidPreviewReply));
    });
    co_return co_await std::move(call);
}

QCoro::Task<EmailSettings> SettingsDataSource::updateEmailSettings(QString companyId, Json settings)
{
    auto call = apiCall([this, &companyId, &settings]() -> QCoro::Task<EmailSettings> {
        const QString path = ApiConstants::emailTemplateSettings(companyId);
        // The settings are sent bare, not under a `settings` key as the preview does. The result
        // is read from the reply, so it shows what the backend answered and not what was sent.
        const http::Response response = co_await _client->put(path, settings);
        co_return savedEmailSettings(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<EmailSettings> SettingsDataSource::resetEmailSettings(QString companyId)
{
    auto call = apiCall([this, &companyId]() -> QCoro::Task<EmailSettings> {
        const QString path = messagingapi::emailTemplateReset.path(companyId);
        const http::Response response = co_await _client->post(path);
        co_return savedEmailSettings(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<QString> SettingsDataSource::uploadEmailLogo(
    QString companyId, QByteArray bytes, QString fileName)
{
    auto call = apiCall([&]() -> QCoro::Task<QString> {
        const QString path = messagingapi::emailTemplateLogoUpload.path(companyId);
        http::FormData form;
        // The image goes as the form part named `logo`, under the caller's file name.
        form.addFile(u"logo"_s, http::FormFile::fromBytes(bytes, fileName));
        const http::Response response = co_await _client->postFormData(path, form);
        const Json &body = response.data;
        // Checked before the address is read, so a refused upload gives the upload error and not a
        // complaint about a missing `url`.
        if (!body.is_object() || !jsonio::isTrue(body, "success"))
            throw AppException(currentText(&texts::emailLogoUploadFailed));
        const auto data = body.find("data");
        // The address may sit in either place: {"success":true,"data":{"url":"a.png"}} and
        // {"success":true,"url":"a.png"} both give a.png.
        co_return jsonio::readString(data != body.end() && data->is_object() ? *data : body, "url");
    });
    co_return co_await std::move(call);
}

QCoro::Task<> SettingsDataSource::removeEmailLogo(QString companyId)
{
    auto call = apiCall([this, &companyId]() -> QCoro::Task<> {
        const QString path = messagingapi::emailTemplateLogo.path(companyId);
        co_await _client->deleteRequest(path);
    });
    co_await std::move(call);
}

QCoro::Task<> SettingsDataSource::sendTestEmail(QString companyId, QString email)
{
    const QString path = messagingapi::emailTemplateTest.path(companyId);
    Json body = Json::object();
    body["email"] = email;
    // The fallback text is looked up before the request goes out. No apiCall is needed here,
    // because sendTest makes its own.
    auto pending = sendTest(path, body, currentText(&texts::testEmailSendFailed));
    co_await std::move(pending);
}

QCoro::Task<SmtpSettings> SettingsDataSource::updateSmtpSettings(QString companyId, Json settings)
{
    auto call = apiCall([this, &companyId, &settings]() -> QCoro::Task<SmtpSettings> {
        const QString path = messagingapi::emailTemplateSmtp.path(companyId);
        const http::Response response = co_await _client->put(path, settings);
        const Json &body = jsonio::requireObject(response.data, "reply body");
        const Json *data = jsonio::find(body, "data");
        // Takes the record from {"data":{"smtp":{...}}} or, when there is no `data`, from
        // {"smtp":{...}}.
        co_return jsonio::readRecord<SmtpSettings>(data ? *data : body, "smtp");
    });
    co_return co_await std::move(call);
}

QCoro::Task<QString> SettingsDataSource::testSmtpSettings(QString companyId)
{
    auto call = apiCall([this, &companyId]() -> QCoro::Task<QString> {
        const QString path = messagingapi::emailTemplateSmtpTest.path(companyId);
        const http::Response response = co_await _client->post(path);
        // What the server said when it let the company in; empty when the reply names nothing.
        const Json &body = response.data;
        // The type check comes first because a reply without a body is no object to search. A
        // `message` that is not a string is treated like a missing one.
        const Json *message = body.is_object() ? jsonio::find(body, "message") : nullptr;
        co_return message && message->is_string()
            ? QString::fromStdString(message->get<std::string>())
            : QString();
    });
    co_return co_await std::move(call);
}

QCoro::Task<> SettingsDataSource::deleteSmtpSettings(QString companyId)
{
    // Same path as updateSmtpSettings, told apart by the verb alone; the reply is not read.
    auto call = apiCall([this, &companyId]() -> QCoro::Task<> {
        const QString path = messagingapi::emailTemplateSmtp.path(companyId);
        co_await _client->deleteRequest(path);
    });
    co_await std::move(call);
}

QCoro::Task<BaseDataSource::Json> SettingsDataSource::updateSmsSettings(
    QString companyId, bool enabled, QStringList events)
{
    auto call = apiCall([&]() -> QCoro::Task<Json> {
        const QString path = ApiConstants::smsSettings(companyId);
        // Starting from an explicit array makes an empty event list go out as [] and not as null,
        // which is what a default-built Json would be.
        Json keys = Json::array();
        // as_const keeps the loop from detaching the list, which would copy it if its data is
        // shared.
        for (const QString &event : std::as_const(events))
            keys.push_back(event);
        Json body = Json::object();
        body["enabled"] = enabled;
        body["events"] = keys;
        const http::Response response = co_await _client->put(path, body);
        co_return smsSettingsOf(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<> SettingsDataSource::sendTestSms(QString companyId, QString phone)
{
    const QString path = messagingapi::smsTest.path(companyId);
    auto pending = sendTest(path, smsPhoneBody(phone), currentText(&texts::failedToSendTestSms));
    co_await std::move(pending);
}

// First step of verifying a number: confirmSandboxVerification then needs the same phone together
// with the code. The reply is not read, so only an exception tells of a failure.
QCoro::Task<> SettingsDataSource::requestSandboxVerification(QString companyId, QString phone)
{
    auto call = apiCall([&]() -> QCoro::Task<> {
        const QString path = messagingapi::smsSandboxRequestVerification.path(companyId);
        const Json body = smsPhoneBody(phone);
        co_await _client->post(path, body);
    });
    co_await std::move(call);
}

QCoro::Task<QStringList> SettingsDataSource::confirmSandboxVerification(
    QString companyId, QString phone, QString code)
{
    auto call = apiCall([&]() -> QCoro::Task<QStringList> {
        const QString path = messagingapi::smsSandboxConfirmVerification.path(companyId);
        Json body = smsPhoneBody(phone);
        // Extends the shared phone body, giving {"phone":...,"code":...}.
        body["code"] = code;
        const http::Response response = co_await _client->post(path, body);
        co_return sandboxVerifiedNumbers(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<QStringList> SettingsDataSource::removeSandboxVerifiedNumber(
    QString companyId, QString phone)
{
    auto call = apiCall([&]() -> QCoro::Task<QStringList> {
        const QString path = messagingapi::smsSandboxVerifiedNumbers.path(companyId);
        const Json body = smsPhoneBody(phone);
        // The DELETE carries the number in its body, since the path names only the company.
        const http::Response response = co_await _client->deleteRequest(path, body);
        co_return sandboxVerifiedNumbers(response.data);
    });
    co_return co_await std::move(call);
}

// Shared by the test e-mail and the test SMS, which differ in path, body and fallback text. The
// parameters are taken by value so that temporaries such as the result of smsPhoneBody live on in
// this frame across the wait.
QCoro::Task<> SettingsDataSource::sendTest(QString path, Json body, QString failureText)
{
    auto call = apiCall([&]() -> QCoro::Task<> {
        const http::Response response = co_await _client->post(path, body);
        // Checked inside the lambda, so a refused test leaves through apiCall just as a failed
        // request does.
        requireTestSent(response.data, failureText);
    });
    co_await std::move(call);
}
