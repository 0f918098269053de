#pragma once

#include "core/utils/csv/platform_file.h"

#include "state/providers.h"

#include <functional>
#include <optional>

class QWidget;

/// Where the CSV import's file is chosen: the desktop's file chooser, one file of the
/// extensions csv and txt, given by its path; tests put another in its place. None when cancelled;
/// a chosen file that cannot be read throws std::runtime_error.
using CsvFilePicker = std::function<std::optional<PlatformFile>(QWidget *context)>;

CsvFilePicker desktopCsvFilePicker();

inline const auto csvFilePickerProvider
    = state::provider([](state::Ref &) -> CsvFilePicker { return desktopCsvFilePicker(); },
        state::Lifetime::KeepAlive);
