/*
 * Wraps the watched API client in a TranscriptionService, so users ask the provider instead of
 * building a service themselves.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "core/services/transcription_service.h"

#include "state/providers.h"

#include <memory>

/// Transcriptions over the shared API client.
inline const auto transcriptionServiceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<TranscriptionService>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);
