/*
 * Makes GoogleTest print a SyncStatus as readable text in failures.
 */
#pragma once

#include "core/services/offline_sync_service.h"

#include <ostream>

inline void PrintTo(SyncStatus status, std::ostream *out)
{
    *out << syncStatusText(status).toStdString();
}
