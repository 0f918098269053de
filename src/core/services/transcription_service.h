#pragma once

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ApiClient;

/// Turns dictated audio into text through the backend.
class TranscriptionService {
public:
    explicit TranscriptionService(std::shared_ptr<ApiClient> client);

    /// The trimmed text; none when it is empty or anything fails.
    QCoro::Task<std::optional<QString>> transcribe(
        QByteArray audio, std::optional<QString> language);

private:
    std::shared_ptr<ApiClient> _client;
};
