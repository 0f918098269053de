#pragma once

#include "state/providers.h"

#include <QByteArray>

#include <functional>
#include <optional>

class QWidget;

/// Where the box-list dialog's "Open file" finds its file: the desktop's file chooser (a list
/// or a kit drawing, read whole), unless a test puts another in its place. None when the user
/// chose nothing; throws when the chosen file cannot be read.
using BoxListFilePicker = std::function<std::optional<QByteArray>(QWidget *context)>;

BoxListFilePicker desktopBoxListPicker();

inline const auto boxListFilePickerProvider
    = state::provider([](state::Ref &) -> BoxListFilePicker { return desktopBoxListPicker(); },
        state::Lifetime::KeepAlive);
