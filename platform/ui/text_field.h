#pragma once

#include "ui/field_frame.h"

class QLineEdit;

namespace ui {

/// An outlined one-line text field with label, hint, helper and error text, prefix and suffix.
class TextField : public FieldFrame {
    Q_OBJECT
public:
    explicit TextField(const QString &label = {}, QWidget *parent = nullptr);
    ~TextField() override;

    [[nodiscard]] QLineEdit *lineEdit() const { return _edit; }
    [[nodiscard]] QString text() const;
    void setText(const QString &text);

signals:
    void textChanged(const QString &text);
    void editingFinished();
    void returnPressed();

protected:
    [[nodiscard]] bool hasValue() const override;
    void showHint(const QString &hint) override;

private:
    QLineEdit *_edit;
};

} // namespace ui
