/*
 * Hands out one random UUID per activity with the write's name appended, as in `<uuid>:task` and
 * `<uuid>:visit`, until `settle` drops it.
 */
#include "presentation/common/calendar/completion_keys.h"

#include <QUuid>

QByteArray CompletionKeys::keyFor(const QString &activityId, const char *write)
{
    auto found = _keys.find(activityId);
    if (found == _keys.end())
        found = _keys.insert(activityId, QUuid::createUuid().toByteArray(QUuid::WithoutBraces));
    return *found + ':' + write;
}

void CompletionKeys::settle(const QString &activityId)
{
    _keys.remove(activityId);
}
