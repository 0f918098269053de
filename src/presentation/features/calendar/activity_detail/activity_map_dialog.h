#pragma once

#include "presentation/common/maps/universal_map.h"

#include <QString>

#include <qcoro/qcorofwd.h>

class QWidget;

// The activity's map at almost the window's size: the same markers, route, centre and zoom as
// the card's map, the wheel zooming it; it closes from its button or with Escape.
QCoro::Task<> showActivityMapDialog(QWidget *context, UniversalMapArgs map, QString address);

// The small raised button in the map's top-right corner that opens the map dialog.
QWidget *activityMapExpandButton(QWidget *map, std::function<void()> onPressed);
