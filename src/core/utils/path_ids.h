#pragma once

#include <QStringView>

// Whether an id may stand in a request path. Ids read through the text-form converter become the
// text "null" when the backend sent none; such an id, or an empty one, must never reach a path.
bool isUsableInPath(QStringView id);
