/*
 * Provides the shared chat sheets under their interface type, so readers do not depend on the
 * class behind it.
 */
#pragma once

#include "presentation/common/chat/modal_chat_sheets.h"

#include "state/providers.h"

#include <memory>

inline const auto chatSheetsProvider = state::provider(
    [](state::Ref &) -> std::shared_ptr<ChatSheets> { return std::make_shared<ModalChatSheets>(); },
    state::Lifetime::KeepAlive);
