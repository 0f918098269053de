/*
 * Tracks which parts are ready in two process-wide tables, created on first use.
 */
#include "core/router/screen_parts.h"

#include <QHash>
#include <QSet>

namespace {

QSet<QString> &loadedParts()
{
    static QSet<QString> parts;
    return parts;
}

QHash<QString, ScreenParts::Preparation> &preparations()
{
    static QHash<QString, ScreenParts::Preparation> registered;
    return registered;
}

} // namespace

void ScreenParts::setPreparation(const QString &part, Preparation preparation)
{
    preparations().insert(part, std::move(preparation));
    // A new preparation makes the part unready again, so the next load runs it.
    loadedParts().remove(part);
}

QCoro::Task<void> ScreenParts::load(QString part)
{
    if (loadedParts().contains(part))
        co_return;
    // A copy, so replacing the table's entry during the wait cannot destroy the running callable.
    const Preparation preparation = preparations().value(part);
    if (preparation)
        co_await preparation();
    // Skipped when the preparation throws, which leaves the part unloaded.
    loadedParts().insert(part);
}

bool ScreenParts::isLoaded(const QString &part)
{
    return loadedParts().contains(part);
}
