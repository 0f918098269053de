#include "ui/text_field.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace ui {

TextField::TextField(const QString &label, QWidget *parent)
    : FieldFrame(new QLineEdit, parent)
    , _edit(findChild<QLineEdit *>())
{
    _edit->setObjectName(u"textFieldEditor"_s);
    _edit->setFrame(false);
    _edit->setStyleSheet(u"QLineEdit { border: none; background: transparent; padding: 0px; }"_s);
    connect(_edit, &QLineEdit::textChanged, this, [this](const QString &text) {
        refresh();
        emit textChanged(text);
    });
    connect(_edit, &QLineEdit::editingFinished, this, &TextField::editingFinished);
    connect(_edit, &QLineEdit::returnPressed, this, &TextField::returnPressed);
    setLabel(label);
}

TextField::~TextField()
{
    // A line edit that has the focus reports its end of editing while it is destroyed, after
    // this object's own part is gone: nothing of that may reach it.
    disconnect(_edit, nullptr, this, nullptr);
}

QString TextField::text() const
{
    return _edit->text();
}

void TextField::setText(const QString &text)
{
    _edit->setText(text);
}

bool TextField::hasValue() const
{
    return !_edit->text().isEmpty();
}

void TextField::showHint(const QString &hint)
{
    _edit->setPlaceholderText(hint);
}

} // namespace ui
