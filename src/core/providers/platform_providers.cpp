/*
 * Makes a new box store object per call, in the platform's local application data directory.
 */
#include "core/providers/platform_providers.h"

#include "box/box_store.h"

#include <QStandardPaths>

std::shared_ptr<box::BoxStore> openUserBoxStore()
{
    return std::make_shared<box::BoxStore>(
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
}
