/*
 * Puts a borderless QComboBox into a FieldFrame, which draws the box, label and arrow around it. A
 * change of index first refreshes the frame and is then passed on as this class's own signal.
 * Index -1 stands for nothing chosen and lets the label rest in the field. In searchable mode the
 * combo box takes typing, and the text is matched to an entry when editing finishes.
 */
#include "ui/dropdown.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace ui {

// The base constructor makes the new combo box a child of this widget, which is why findChild()
// can already fetch it here.
Dropdown::Dropdown(const QString &label, QWidget *parent)
    : FieldFrame(new QComboBox, parent)
    , _combo(findChild<QComboBox *>())
{
    _combo->setObjectName(u"dropdownEditor"_s);
    _combo->setFrame(false);
    _combo->setStyleSheet(u"QComboBox { border: none; background: transparent; padding: 0px; }"
                          "QComboBox:focus { border: none; padding: 0px; }"_s);
    connect(_combo, &QComboBox::currentIndexChanged, this, [this](int index) {
        refresh();
        emit currentIndexChanged(index);
    });
    setLabel(label);
    setSuffixIcon(u"arrow_drop_down"_s);
    connect(this, &FieldFrame::suffixIconClicked, _combo, &QComboBox::showPopup);
    _combo->setCurrentIndex(-1);
}

void Dropdown::addItem(const QString &text, const QVariant &value)
{
    // QComboBox selects the first entry by itself when an empty list receives one; the index from
    // before the call tells that apart from a real choice.
    const int before = _combo->currentIndex();
    _combo->addItem(text, value);
    // A new list starts with nothing chosen, so the label can stand in the field.
    if (before < 0)
        _combo->setCurrentIndex(-1);
}

void Dropdown::clear()
{
    _combo->clear();
}

void Dropdown::setSearchable(bool searchable)
{
    _searchable = searchable;
    const int index = _combo->currentIndex();
    // The line edit and its completer exist only while the combo box is editable, so they are set
    // up after this call.
    _combo->setEditable(searchable);
    if (searchable) {
        _combo->setInsertPolicy(QComboBox::NoInsert);
        _combo->lineEdit()->setStyleSheet(
            u"QLineEdit { border: none; background: transparent; padding: 0px; }"_s);
        _combo->completer()->setCompletionMode(QCompleter::PopupCompletion);
        _combo->completer()->setFilterMode(Qt::MatchContains);
        _combo->completer()->setCaseSensitivity(Qt::CaseInsensitive);
        connect(_combo->lineEdit(), &QLineEdit::textChanged, this, [this] { refresh(); });
        // Leaving the field with a text that names no entry falls back to the chosen one.
        connect(_combo->lineEdit(), &QLineEdit::editingFinished, this, [this] {
            // MatchFixedString ignores case, so "berlin" selects "Berlin". With no match and
            // nothing chosen, the item text at -1 is empty and the field is cleared.
            const int match = _combo->findText(_combo->currentText(), Qt::MatchFixedString);
            if (match >= 0)
                _combo->setCurrentIndex(match);
            else
                _combo->setEditText(_combo->itemText(_combo->currentIndex()));
        });
    }
    _combo->setCurrentIndex(index);
}

int Dropdown::currentIndex() const
{
    return _combo->currentIndex();
}

void Dropdown::setCurrentIndex(int index)
{
    _combo->setCurrentIndex(index);
}

QVariant Dropdown::currentValue() const
{
    return _combo->currentData();
}

QString Dropdown::currentText() const
{
    // Text typed but not yet matched to an entry is not reported as a choice.
    return _combo->currentIndex() >= 0 ? _combo->currentText() : QString();
}

void Dropdown::mousePressEvent(QMouseEvent *event)
{
    // A searchable list leaves the press to the base class, where a hit on the arrow opens the
    // list through suffixIconClicked.
    if (!_searchable && event->button() == Qt::LeftButton && boxContains(event->position())) {
        _combo->setFocus(Qt::MouseFocusReason);
        _combo->showPopup();
        return;
    }
    FieldFrame::mousePressEvent(event);
}

bool Dropdown::hasValue() const
{
    // Typed text counts as a value too, or the label would drop back on top of it.
    return _combo->currentIndex() >= 0 || (_searchable && !_combo->currentText().isEmpty());
}

void Dropdown::showHint(const QString &hint)
{
    _combo->setPlaceholderText(hint);
}

} // namespace ui
