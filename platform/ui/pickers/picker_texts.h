#pragma once

#include <QString>

namespace ui {

/// The texts of a picker dialog, given by the caller from its message catalogue.
struct PickerTexts {
    QString title;
    QString confirm;
    QString cancel;
};

} // namespace ui
