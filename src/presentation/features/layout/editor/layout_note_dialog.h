#pragma once

#include "ui/dialog.h"

#include <optional>

namespace ui {
class TextArea;
}

/// One note of a layout, written or changed. Save answers the text as typed, Delete (offered for
/// an existing note) the empty text, Cancel or closing nothing; the caller decides what the
/// answer does to the drawing.
class LayoutNoteDialog : public ui::Dialog {
    Q_OBJECT

public:
    static constexpr int kMaxLength = 500;

    LayoutNoteDialog(const QString &title, const QString &initial, QWidget *parent = nullptr);

    [[nodiscard]] ui::TextArea *field() const { return _field; }
    [[nodiscard]] const std::optional<QString> &answer() const { return _answer; }

private:
    void keepWithinLimit();

    ui::TextArea *_field;
    std::optional<QString> _answer;
};

/// Opens the note dialog and waits for its answer.
std::optional<QString> editLayoutNote(
    QWidget *parent, const QString &title, const QString &initial = {});
