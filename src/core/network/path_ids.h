#pragma once

#include <QString>
#include <QStringView>

// Whether an id may stand in a request path. Ids read through the text-form converter become the
// text "null" when the backend sent none; such an id, an empty one, or a dot segment (which a URL
// resolves away even when percent-encoded) must never reach a path.
bool isUsableInPath(QStringView id);

// The value as one path segment: percent-encoded, so that "/", "?", "#" or a blank in it can
// neither add a segment nor start a query or fragment. Throws AppException when the value is not
// usable in a path, so that a request for another resource is never sent.
QString pathSegment(QStringView value);
