#pragma once

#include "ui/field_frame.h"

class QPlainTextEdit;

namespace ui {

/// An outlined text field of several lines of plain text, in the frame of `TextField`.
class TextArea : public FieldFrame {
    Q_OBJECT
public:
    explicit TextArea(const QString &label = {}, int lines = 2, QWidget *parent = nullptr);

    [[nodiscard]] QPlainTextEdit *textEdit() const { return _edit; }
    [[nodiscard]] QString text() const;
    void setText(const QString &text);
    /// A box that grows with its text sets its height for this many lines.
    using FieldFrame::setEditorLines;

signals:
    void textChanged(const QString &text);

protected:
    [[nodiscard]] bool hasValue() const override;
    void showHint(const QString &hint) override;

private:
    QPlainTextEdit *_edit;
};

} // namespace ui
