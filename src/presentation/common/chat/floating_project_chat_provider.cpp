#include "presentation/common/chat/floating_project_chat_provider.h"

void FloatingProjectChatNotifier::open(FloatingProjectChatRequest request)
{
    request.minimized = false;
    setState(std::move(request));
}

void FloatingProjectChatNotifier::minimize()
{
    if (const auto current = state())
        setState(current->copyWith(true));
}

void FloatingProjectChatNotifier::restore()
{
    if (const auto current = state())
        setState(current->copyWith(false));
}

void FloatingProjectChatNotifier::close()
{
    setState(std::nullopt);
}
