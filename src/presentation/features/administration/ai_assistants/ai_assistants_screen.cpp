#include "presentation/features/administration/ai_assistants/ai_assistants_screen.h"

AiAssistantsScreen::AiAssistantsScreen(state::Scope &, const router::RouteState &, QWidget *parent)
    : QWidget(parent)
{ }
