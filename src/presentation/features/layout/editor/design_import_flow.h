#pragma once

#include "state/state.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class LayoutEditorState;
class QWidget;

/// A design file the user picked: its name and its bytes.
struct DesignFile {
    QString name;
    QByteArray bytes;
};

/// How the editor asks for a design file; the system file dialog unless a test sets another.
using DesignFilePicker = std::function<std::optional<DesignFile>(QWidget *)>;
std::optional<DesignFile> pickDesignFile(QWidget *parent);
inline const auto designFilePickerProvider = state::provider(
    [](state::Ref &) { return DesignFilePicker(&pickDesignFile); }, state::Lifetime::KeepAlive);

/// Brings a ProKitchen design into the editor's drawing: the file is uploaded, its preview
/// reviewed in a sheet, and what the user applies becomes the drawing as one undoable edit.
void importDesign(QWidget *view, state::Scope &scope, LayoutEditorState &state);
