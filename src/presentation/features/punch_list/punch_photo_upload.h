#pragma once

#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

/// Takes a photo (the camera where there is one, else a picture file) at most 2,000 px wide as
/// JPEG at quality 80 and stores it in the punch list's folder: its address, or none when the
/// user cancelled. A failed read or upload fails.
QCoro::Task<std::optional<QString>> takePunchPhoto(state::Scope &scope);
