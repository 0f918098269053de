#pragma once

#include <QTextEdit>

/// A rich-text edit that loads no resource (local or remote) and sanitises pasted or dropped
/// HTML, so that what enters it carries no script, event handler or unsafe link.
class SafeRichTextEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit SafeRichTextEdit(QWidget *parent = nullptr);

protected:
    void insertFromMimeData(const QMimeData *source) override;
};
