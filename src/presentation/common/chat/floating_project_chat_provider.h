#pragma once

#include "presentation/common/chat/floating_project_chat_request.h"

#include "state/state.h"

#include <optional>

/// The floating project chat: none, or the project shown (open or minimised). One project at a
/// time; opening another replaces it.
class FloatingProjectChatNotifier final
    : public state::Notifier<std::optional<FloatingProjectChatRequest>> {
public:
    std::optional<FloatingProjectChatRequest> build() override { return std::nullopt; }

    void open(FloatingProjectChatRequest request);
    void minimize();
    void restore();
    void close();
};

inline const auto floatingProjectChatProvider
    = state::notifierProvider<FloatingProjectChatNotifier>(state::Lifetime::KeepAlive);
