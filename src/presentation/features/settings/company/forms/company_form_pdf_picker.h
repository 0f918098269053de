#pragma once

#include "state/providers.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

/// A PDF chosen to become one of the company's forms: its bytes and its file name.
struct PickedFormPdf {
    QByteArray bytes;
    QString name;
};

/// Asks for one PDF file; none when cancelled or when the file cannot be read.
using FormPdfPicker = std::function<std::optional<PickedFormPdf>(QWidget *parent)>;
FormPdfPicker makeFormPdfPicker();

/// The system's file dialog, unless a test puts another chooser in its place.
inline const auto formPdfPickerProvider
    = state::provider([](state::Ref &) { return makeFormPdfPicker(); });
