#pragma once

#include <QStringList>

class QWidget;

namespace testsupport {

/// The labels shown in `window` whose plain text does not fit their room and is cut without an
/// ellipsis: one line wider than the label, or wrapped lines taller than it; and the fields not
/// being typed in, squeezed below the width they ask for, whose text is wider than they are. Each
/// as its class, name and text. A label that paints its own ellipsis (its class among those that
/// do) or whose text already ends in one is never counted, nor rich text.
[[nodiscard]] QStringList cutLabels(QWidget *window);

} // namespace testsupport
