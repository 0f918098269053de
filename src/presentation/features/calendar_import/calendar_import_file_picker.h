#pragma once

#include "presentation/common/widgets/files/file_drop_zone.h"

#include "state/providers.h"

#include <functional>

// Where the import's files are chosen: the desktop's file chooser (several files of the
// accepted kinds, read whole), unless a test puts another in its place. None when cancelled.
using CalendarImportFilePicker = std::function<QList<DroppedFile>(QWidget *context)>;

CalendarImportFilePicker desktopCalendarImportPicker();

inline const auto calendarImportFilePickerProvider = state::provider(
    [](state::Ref &) -> CalendarImportFilePicker { return desktopCalendarImportPicker(); },
    state::Lifetime::KeepAlive);

// The extensions the import reads.
[[nodiscard]] const QSet<QString> &calendarImportExtensions();
