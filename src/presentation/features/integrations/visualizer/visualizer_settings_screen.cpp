#include "presentation/features/integrations/visualizer/visualizer_settings_screen.h"

using namespace Qt::StringLiterals;

VisualizerSettingsScreen::VisualizerSettingsScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"visualizerSettingsScreen"_s);
}
