#include "presentation/features/integrations/companycam/companycam_settings_screen.h"

using namespace Qt::StringLiterals;

CompanyCamSettingsScreen::CompanyCamSettingsScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"companyCamSettingsScreen"_s);
}
