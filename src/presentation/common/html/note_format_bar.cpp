/*
 * Builds a row of mark buttons and highlight swatches that act on the selection of a text field
 * owned elsewhere. A click reads the selection, passes the field's whole text and the range to the
 * note markup functions, and gets back a NoteEdit. applyEdit then writes the changed stretch into
 * the document and selects it again. The bar keeps no text or state between clicks, so the field's
 * document is the single source of what is marked.
 */
#include "presentation/common/html/note_format_bar.h"

#include "core/utils/note_markup.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/note_format_bar.h"
#include "l10n/texts/shared_view_invoice_field_work_texts.h"

#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextCursor>

using namespace Qt::StringLiterals;

namespace {

constexpr int kButtonSize = 34;

// A compact round button showing one highlight colour.
class HighlightSwatch final : public QAbstractButton {
public:
    HighlightSwatch(const QColor &color, QWidget *parent)
        : QAbstractButton(parent)
        , _color(color)
    {
        setFixedSize(kButtonSize, kButtonSize);
        setCursor(Qt::PointingHandCursor);
        // With Tab focus only, a mouse click on a swatch leaves the keyboard focus in the text
        // field, while the keyboard can still reach the swatch.
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ui::Theme &theme = ui::theme();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (underMouse() || hasFocus()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(ui::withAlpha(theme.colors.onSurface, 0.08));
            painter.drawEllipse(rect());
        }
        const qreal diameter = 18;
        // Centres the circle: in a button 34 wide, (34 - 18) / 2 leaves 8 on either side. The pen
        // is set again below because the hover shade may have switched it off.
        const QRectF circle(
            (width() - diameter) / 2, (height() - diameter) / 2, diameter, diameter);
        painter.setPen(QPen(theme.colors.outline, 1));
        painter.setBrush(_color);
        painter.drawEllipse(circle);
    }

private:
    QColor _color;
};

QString colorText(const AppLocalizations &l10n, const QString &name)
{
    if (name == u"green"_s)
        return texts::colorGreen(l10n);
    if (name == u"blue"_s)
        return texts::colorBlue(l10n);
    if (name == u"pink"_s)
        return texts::colorPink(l10n);
    if (name == u"red"_s)
        return texts::colorRed(l10n);
    if (name == u"purple"_s)
        return texts::colorPurple(l10n);
    // Yellow is also the answer for a name not listed above, so a new highlight colour needs its
    // own branch or its tooltip will say yellow.
    return texts::colorYellow(l10n);
}

ui::IconButton *markButton(const QString &icon, const QString &tooltip, QWidget *parent)
{
    auto *button = new ui::IconButton(icon, ui::IconButton::Variant::Standard, parent);
    button->setFixedSize(kButtonSize, kButtonSize);
    button->setToolTip(tooltip);
    return button;
}

// Replaces only the selected range, so the editor's undo takes the change back in one step.
void applyEdit(QPlainTextEdit *target, qsizetype start, qsizetype end, const NoteEdit &edit)
{
    // Only the part of `edit.text` between the edit's selection bounds is written, in place of
    // start to end. The edit must therefore begin its selection at `start` and cover everything it
    // changed; a change outside those bounds would be lost. If "word" at 2 to 6 comes back as
    // "**word**" selected from 2 to 10, 8 characters replace 4.
    const qsizetype replacedLength = edit.selectionEnd - edit.selectionStart;
    QTextCursor cursor = target->textCursor();
    // Replacing a selection is a removal and an insertion; the edit block joins them into one undo
    // step.
    cursor.beginEditBlock();
    cursor.setPosition(static_cast<int>(start));
    cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
    cursor.insertText(edit.text.mid(edit.selectionStart, replacedLength));
    cursor.endEditBlock();
    // These positions refer to the text after the change, so they can be set only once the
    // insertion is done. Selecting the result lets the next button act on the same stretch.
    cursor.setPosition(static_cast<int>(edit.selectionStart));
    cursor.setPosition(static_cast<int>(edit.selectionEnd), QTextCursor::KeepAnchor);
    target->setTextCursor(cursor);
}

} // namespace

NoteFormatBar::NoteFormatBar(QPlainTextEdit *target, const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
    , _target(target)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *bold = markButton(u"format_bold"_s, texts::weightBold(l10n), this);
    bold->setObjectName(u"noteBoldButton"_s);
    connect(bold, &QAbstractButton::clicked, this, [this] { toggleMark(u"**"_s); });
    layout->addWidget(bold);
    auto *italic = markButton(u"format_italic"_s, texts::italicText(l10n), this);
    italic->setObjectName(u"noteItalicButton"_s);
    connect(italic, &QAbstractButton::clicked, this, [this] { toggleMark(u"*"_s); });
    layout->addWidget(italic);

    for (const NoteHighlightColor &color : noteHighlightColors()) {
        auto *swatch = new HighlightSwatch(color.background, this);
        swatch->setObjectName(u"noteHighlight_"_s + color.name);
        swatch->setToolTip(texts::noteHighlightWord(l10n) + u": "_s + colorText(l10n, color.name));
        // The name is copied into the lambda, since `color` is a reference that ends with its turn
        // of the loop while clicks come later.
        connect(swatch, &QAbstractButton::clicked, this,
            [this, name = color.name] { applyHighlight(name); });
        layout->addWidget(swatch);
    }

    layout->addSpacing(ui::theme().spacing.sm);
    auto *hint = new QLabel(texts::selectTextToFormat(l10n), this);
    hint->setObjectName(u"noteFormatHint"_s);
    // A narrow field wraps the hint rather than growing wider than its window.
    hint->setWordWrap(true);
    hint->setFont(ui::theme().font(ui::theme().text.bodySmall));
    QPalette palette = hint->palette();
    palette.setColor(QPalette::WindowText, ui::theme().colors.onSurfaceVariant);
    hint->setPalette(palette);
    layout->addWidget(hint, 1);
}

void NoteFormatBar::toggleMark(const QString &mark)
{
    // Both handlers do nothing without a selection, so no empty pair of marks is inserted at the
    // caret.
    const QTextCursor cursor = _target->textCursor();
    if (!cursor.hasSelection())
        return;
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    // Cursor positions in a plain-text document count the same characters as toPlainText, a line
    // break being one, so the range can index the string directly.
    applyEdit(_target, start, end, toggleNoteMark(_target->toPlainText(), start, end, mark));
}

void NoteFormatBar::applyHighlight(const QString &colorName)
{
    const QTextCursor cursor = _target->textCursor();
    if (!cursor.hasSelection())
        return;
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    applyEdit(
        _target, start, end, applyNoteHighlight(_target->toPlainText(), start, end, colorName));
}
