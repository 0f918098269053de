#include "presentation/common/shell/reduced_animations.h"

#include <QApplication>

bool systemAsksReducedAnimations()
{
    // Where the system's own switch cannot be read, the environment carries the choice.
    if (qEnvironmentVariable("TORVANEL_REDUCED_ANIMATIONS") == u"1")
        return true;
#ifdef Q_OS_WIN
    // Qt's Windows theme turns its general UI effects off with the system's animation switch.
    return !QApplication::isEffectEnabled(Qt::UI_General);
#else
    // The other platforms' themes report no effects at all, whatever the desktop's choice, so
    // their silence cannot be read as a wish for fewer animations.
    return false;
#endif
}
