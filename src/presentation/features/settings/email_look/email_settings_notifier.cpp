/*
 * Loads the company's e-mail look and runs the editor's requests against the settings data source.
 * Each request takes the company first, awaits the reply and then writes the result through
 * change(), which edits the state held at that moment, so replies that arrive in between are not
 * overwritten by an old copy. Failures of the look, logo and test e-mail requests become a text in
 * the state's error, while the mail server requests let the exception pass to the caller. Previews
 * carry a running number by which an overtaken reply is recognised.
 */
#include "presentation/features/settings/email_look/email_settings_notifier.h"

#include "core/errors/app_exception.h"
#include "core/errors/error_messages.h"
#include "data/datasources/messaging/settings_datasource_provider.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/features/settings/email_look/email_look_save_body.h"

#include <QDebug>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

const QString kNoCompany = u"No company"_s;

} // namespace

QCoro::Task<EmailSettingsEditorState> EmailSettingsNotifier::build()
{
    // Kept: this holder's writes answer what it keeps, and a reload after one would drop the
    // preview the screen shows; it loads again when the company or the data source changes.
    const std::optional<QString> company = watch(currentCompanyIdProvider);
    if (!company) {
        qDebug().noquote() << u"📧 EmailSettings: No companyId, returning default state"_s;
        // A plain state rather than an error: it has no look, so the screen opens its editor page
        // but does not fill the form.
        co_return EmailSettingsEditorState {};
    }
    const auto source = watch(settingsDataSourceProvider);
    try {
        const EmailSettingsResponse response = co_await source->getEmailSettings(*company);
        qDebug().noquote() << u"📧 EmailSettings: Loaded settings successfully"_s;
        EmailSettingsEditorState loaded;
        loaded.settings = response.settings;
        loaded.defaults = response.defaults;
        loaded.hasCustomSettings = response.hasCustomSettings;
        loaded.availableVariables = response.availableVariables;
        loaded.emailLogoUrl = response.emailLogoUrl;
        loaded.smtp = response.smtp;
        co_return loaded;
    } catch (...) {
        // The failure ends up inside an ordinary state, so the holder has a value to edit
        // afterwards and the text can be shown where a preview would be.
        const std::exception_ptr failure = std::current_exception();
        qDebug().noquote() << u"📧 EmailSettings: Error loading: "_s + friendlyErrorMessage(failure);
        EmailSettingsEditorState failed;
        failed.error = friendlyErrorMessage(failure);
        co_return failed;
    }
}

std::optional<QString> EmailSettingsNotifier::companyId()
{
    return read(currentCompanyIdProvider);
}

// The edit runs at once, inside copyWith, which is why callers may capture their locals by
// reference. Without a held state the edit is dropped.
void EmailSettingsNotifier::change(const std::function<void(EmailSettingsEditorState &)> &edit)
{
    if (holdsState())
        setData(state().value().copyWith(edit));
}

void EmailSettingsNotifier::keepError(const std::exception_ptr &failure)
{
    const QString text = friendlyErrorMessage(failure);
    change([&](EmailSettingsEditorState &s) { s.error = text; });
}

QCoro::Task<> EmailSettingsNotifier::loadPreview(std::optional<Json> overrideSettings)
{
    const std::optional<QString> company = companyId();
    if (!holdsState() || !company)
        co_return;
    // Numbers the request before the await. With requests 4 and 5 under way the counter is 5, so
    // the reply to 4 finds a mismatch and leaves the state alone.
    const std::uint64_t request = ++_previewRequests;
    change([](EmailSettingsEditorState &s) { s.isLoadingPreview = true; });
    try {
        const QString html = co_await read(settingsDataSourceProvider)
                                 ->getEmailPreview(*company, overrideSettings);
        // Returning here also leaves isLoadingPreview set, because the newer request is still
        // running and will clear it.
        if (request != _previewRequests)
            co_return;
        change([&](EmailSettingsEditorState &s) {
            s.previewHtml = html;
            s.isLoadingPreview = false;
        });
    } catch (...) {
        // An overtaken request that failed is dropped as well; its error would otherwise appear
        // beside a newer preview.
        if (request != _previewRequests)
            co_return;
        const QString text = friendlyErrorMessage(std::current_exception());
        change([&](EmailSettingsEditorState &s) {
            s.isLoadingPreview = false;
            s.error = text;
        });
    }
}

QCoro::Task<> EmailSettingsNotifier::refreshPreview()
{
    // Without a look there is nothing to render; passing none on would render the stored look
    // instead.
    if (!holdsState() || !state().value().settings)
        co_return;
    co_await loadPreview(state().value().settings->toJson());
}

void EmailSettingsNotifier::updateLocalSettings(EmailSettings settings)
{
    // Changes the held state and sends nothing; a later refreshPreview() renders this look.
    change([&](EmailSettingsEditorState &s) { s.settings = std::move(settings); });
}

QCoro::Task<std::optional<QString>> EmailSettingsNotifier::uploadLogo(
    QByteArray bytes, QString fileName)
{
    const std::optional<QString> company = companyId();
    if (!company)
        co_return std::nullopt;
    try {
        const QString url = co_await read(settingsDataSourceProvider)
                                ->uploadEmailLogo(*company, std::move(bytes), std::move(fileName));
        change([&](EmailSettingsEditorState &s) {
            // The upload has succeeded even if no look is held, so the address is still returned
            // and just the state stays as it was.
            if (!s.settings)
                return;
            // The address lives in two places: the look carries one and the screen draws its logo
            // from emailLogoUrl, so both change together, here and in removeLogo().
            s.settings->headerLogoUrl = url;
            s.emailLogoUrl = url;
        });
        co_return url;
    } catch (...) {
        keepError(std::current_exception());
        co_return std::nullopt;
    }
}

QCoro::Task<bool> EmailSettingsNotifier::removeLogo()
{
    const std::optional<QString> company = companyId();
    if (!company)
        co_return false;
    try {
        co_await read(settingsDataSourceProvider)->removeEmailLogo(*company);
        change([](EmailSettingsEditorState &s) {
            if (!s.settings)
                return;
            s.settings->headerLogoUrl.reset();
            s.emailLogoUrl.reset();
        });
        co_return true;
    } catch (...) {
        keepError(std::current_exception());
        co_return false;
    }
}

QCoro::Task<bool> EmailSettingsNotifier::sendTestEmail(QString email)
{
    const std::optional<QString> company = companyId();
    if (!company)
        co_return false;
    try {
        co_await read(settingsDataSourceProvider)->sendTestEmail(*company, std::move(email));
        co_return true;
    } catch (...) {
        keepError(std::current_exception());
        co_return false;
    }
}

// The mail server requests call this inside their coroutine, so the exception reaches the caller
// when it awaits the task.
QString EmailSettingsNotifier::companyOrThrow()
{
    const std::optional<QString> company = companyId();
    if (!company)
        throw AppException(kNoCompany);
    return *company;
}

QCoro::Task<void> EmailSettingsNotifier::saveSmtp(Json server)
{
    const QString company = companyOrThrow();
    const SmtpSettings saved
        = co_await read(settingsDataSourceProvider)->updateSmtpSettings(company, std::move(server));
    // Takes the server as the backend answered it, not the values that were sent.
    change([&](EmailSettingsEditorState &s) { s.smtp = saved; });
}

QCoro::Task<QString> EmailSettingsNotifier::testSmtp()
{
    const QString company = companyOrThrow();
    co_return co_await read(settingsDataSourceProvider)->testSmtpSettings(company);
}

QCoro::Task<void> EmailSettingsNotifier::removeSmtp()
{
    const QString company = companyOrThrow();
    co_await read(settingsDataSourceProvider)->deleteSmtpSettings(company);
    // Leaves an empty server in the state, not an absent one.
    change([](EmailSettingsEditorState &s) { s.smtp = SmtpSettings {}; });
}

QCoro::Task<bool> EmailSettingsNotifier::saveSettings(EmailSettings settings)
{
    const std::optional<QString> company = companyId();
    if (!holdsState() || !company)
        co_return false;
    // Marks the save as running and clears the last error before the request goes out; both
    // outcomes below switch isSaving off again.
    change([](EmailSettingsEditorState &s) {
        s.isSaving = true;
        s.error.reset();
    });
    try {
        const EmailSettings saved
            = co_await read(settingsDataSourceProvider)
                  ->updateEmailSettings(*company, emailLookSaveBody(settings));
        change([&](EmailSettingsEditorState &s) {
            // The look in the backend's answer replaces the held one.
            s.settings = saved;
            s.hasCustomSettings = true;
            s.isSaving = false;
            s.error.reset();
        });
        co_return true;
    } catch (...) {
        const QString text = friendlyErrorMessage(std::current_exception());
        change([&](EmailSettingsEditorState &s) {
            s.isSaving = false;
            s.error = text;
        });
        co_return false;
    }
}

QCoro::Task<bool> EmailSettingsNotifier::resetSettings()
{
    const std::optional<QString> company = companyId();
    if (!holdsState() || !company)
        co_return false;
    change([](EmailSettingsEditorState &s) {
        s.isSaving = true;
        s.error.reset();
    });
    try {
        const EmailSettings reset
            = co_await read(settingsDataSourceProvider)->resetEmailSettings(*company);
        change([&](EmailSettingsEditorState &s) {
            s.settings = reset;
            s.hasCustomSettings = false;
            s.isSaving = false;
            s.error.reset();
        });
    } catch (...) {
        const QString text = friendlyErrorMessage(std::current_exception());
        change([&](EmailSettingsEditorState &s) {
            s.isSaving = false;
            s.error = text;
        });
        co_return false;
    }
    // Runs after the look is replaced and passes no override, so the stored look, now the reset
    // one, is rendered. loadPreview() turns a failed request into the state's error, so the reset
    // still answers true.
    co_await loadPreview();
    co_return true;
}
