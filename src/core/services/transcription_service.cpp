/*
 * Sends audio as a multipart form and reads data.text from the JSON reply. Exceptions inside the
 * try are logged and become an empty result, so callers cannot tell a failure from silence by the
 * return value.
 */
#include "core/services/transcription_service.h"

#include "core/errors/failure_log.h"
#include "core/network/api_client.h"
#include "core/network/core_api.h"
#include "core/utils/debug_log.h"

#include "http/form_data.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

TranscriptionService::TranscriptionService(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<std::optional<QString>> TranscriptionService::transcribe(
    QByteArray audio, std::optional<QString> language)
{
    std::exception_ptr failure;
    try {
        http::FormData form;
        // The bytes are labelled audio/mp4 whatever they hold, so the caller has to record in that
        // format.
        form.addFile(u"audio"_s, http::FormFile::fromBytes(audio, u"audio"_s, "audio/mp4"));
        if (language)
            form.addField(u"language"_s, *language);
        auto request = _client->postFormData(coreapi::aiTranscriptions.path(), std::move(form));
        const http::Response response = co_await std::move(request);
        const auto &body = response.data;
        // end() stands for "not found" here, so a reply that is no object fails the same check as
        // one without data.
        const auto data = body.is_object() ? body.find("data") : body.end();
        if (data == body.end() || !data->is_object())
            throw std::runtime_error("the reply has no data object");
        const auto text = data->find("text");
        // A missing or null text is a valid answer without words and is not logged; a text of
        // another type is an error.
        if (text == data->end() || text->is_null())
            co_return std::nullopt;
        if (!text->is_string())
            throw std::runtime_error("the text is not a text");
        const QString trimmed = QString::fromStdString(text->get<std::string>()).trimmed();
        co_return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
    } catch (...) {
        failure = std::current_exception();
    }
    debugLog(u"Transcription error: "_s + describeFailure(failure));
    co_return std::nullopt;
}
