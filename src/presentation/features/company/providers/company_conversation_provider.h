#pragma once

#include "presentation/features/company/providers/company_conversation.h"

#include "state/state.h"

inline const auto companyConversationProvider
    = state::asyncNotifierProviderFamily<CompanyConversation, QString>();
