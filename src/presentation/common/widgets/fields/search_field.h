#pragma once

#include "ui/text_field.h"

/// A rounded search box with a clear button while it holds text. It reports the whole text at
/// every change of the text or of the cursor, without delay.
class SearchField : public ui::TextField {
    Q_OBJECT
public:
    explicit SearchField(const QString &hintText, QWidget *parent = nullptr);

signals:
    void changed(const QString &text);

private:
    void editingValueChanged();

    QString _lastText;
    int _lastCursor = 0;
};
