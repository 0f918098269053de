#pragma once

#include "presentation/common/widgets/files/file_drop_zone.h"

#include "state/providers.h"

#include <QSet>

#include <functional>
#include <optional>

// Where a price list's file is chosen: the desktop's file chooser (one file of the extensions
// given, read whole), unless a test puts another in its place. None when cancelled; a chosen
// file that cannot be read throws std::runtime_error.
using PriceListFilePicker
    = std::function<std::optional<DroppedFile>(QWidget *context, const QSet<QString> &extensions)>;

PriceListFilePicker desktopPriceListPicker();

inline const auto priceListFilePickerProvider
    = state::provider([](state::Ref &) -> PriceListFilePicker { return desktopPriceListPicker(); },
        state::Lifetime::KeepAlive);

/// The extensions of a spreadsheet saved as text.
[[nodiscard]] const QSet<QString> &csvExtensions();
/// The extensions of a document the backend reads: a PDF or a photo.
[[nodiscard]] const QSet<QString> &documentExtensions();
