/*
 * Edits HTML in one of two stacked views, a rich-text one and a source one, and reports the result
 * through a callback. Each time HTML is set, richEditorHolds decides which view takes it, and
 * reading, emptiness and variable insertion then follow the view on show. The text as given is
 * kept beside the document, and the document's modified flag decides which of the two is handed
 * back. A loading flag keeps the rich view's own change signals from being reported while content
 * is being set.
 */
#include "presentation/common/html/html_editor_widget.h"

#include "template_text/qstring_text.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "presentation/common/html/html_sanitizer.h"
#include "presentation/common/html/html_source_view.h"
#include "presentation/common/html/rich_text_fit.h"
#include "presentation/common/html/safe_rich_text_edit.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/html_address_hours_dictation.h"

#include "ui/buttons/icon_button.h"
#include "ui/divider.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kToolButtonSize = 34;

// The inside of the document's body in Qt's HTML, without the head Qt writes around it.
QString bodyFragment(const QString &documentHtml)
{
    // The opening tag is searched for without its closing bracket because Qt writes attributes
    // into it; the content starts after the next '>'. A missing tag leaves `start` or `end` at -1,
    // and the whole text is then returned unchanged.
    const qsizetype bodyTag = documentHtml.indexOf(u"<body"_s);
    const qsizetype start = bodyTag < 0 ? -1 : documentHtml.indexOf(u'>', bodyTag);
    const qsizetype end = documentHtml.lastIndexOf(u"</body>"_s);
    if (start < 0 || end < start)
        return documentHtml;
    return documentHtml.mid(start + 1, end - start - 1).trimmed();
}

ui::IconButton *toolButton(const QString &icon, const QString &tooltip, QWidget *parent)
{
    auto *button = new ui::IconButton(icon, ui::IconButton::Variant::Standard, parent);
    button->setFixedSize(kToolButtonSize, kToolButtonSize);
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    // Reachable by Tab, but a click does not take the focus, so the editor keeps it while the
    // mouse is on the toolbar.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// The page the e-mail is written on is white in both themes, as the e-mail will be.
void paintAsPaper(SafeRichTextEdit *edit, bool seamless)
{
    const QString border = seamless
        ? u"none"_s
        : u"1px solid %1; border-radius: 8px"_s.arg(ui::theme().colors.outline.name());
    edit->setStyleSheet(u"QTextEdit { background: %1; color: %2; border: %3; }"_s.arg(
        argb(fixedcolors::kPage).name(), argb(fixedcolors::kPageInk).name(), border));
    // The style sheet above sets background, text and border only; the link colour comes from the
    // palette.
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Link, argb(fixedcolors::kPageLink));
    edit->setPalette(palette);
    edit->document()->setDocumentMargin(seamless ? 24 : 12);
    QFont font = edit->font();
    font.setPixelSize(16);
    edit->document()->setDefaultFont(font);
}

} // namespace

HtmlEditorWidget::HtmlEditorWidget(const AppLocalizations &l10n, Args args, QWidget *parent)
    : QWidget(parent)
    , _edit(new SafeRichTextEdit(this))
    , _source(new HtmlSourceView(l10n, this))
    , _views(new QStackedWidget(this))
    , _args(std::move(args))
{
    auto *rich = new QWidget(this);
    auto *richColumn = new QVBoxLayout(rich);
    richColumn->setContentsMargins(0, 0, 0, 0);
    richColumn->setSpacing(0);
    richColumn->addWidget(buildToolbar(l10n));
    richColumn->addWidget(new ui::Divider(Qt::Horizontal, rich));
    richColumn->addWidget(_edit, 1);
    // The order of these two calls matters: setHtml switches views by number, 0 for rich and 1 for
    // source.
    _views->addWidget(rich);
    _views->addWidget(_source);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_views, 1);
    paintAsPaper(_edit, _args.seamless);
    // textChanged also fires when the program replaces the content, so the flag separates that
    // from the user's typing.
    connect(_edit, &QTextEdit::textChanged, this, [this] {
        if (!_loading)
            reportChange();
    });
    connect(_source, &HtmlSourceView::edited, this, &HtmlEditorWidget::reportChange);
    // setHtml sees the flag already set and takes this for the first load, so `onChanged` is not
    // called from within the constructor.
    _loading = true;
    setHtml(_args.initialHtml);
    _loading = false;
}

QWidget *HtmlEditorWidget::buildToolbar(const AppLocalizations &l10n)
{
    auto *bar = new QWidget;
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(ui::theme().spacing.sm,
        ui::theme().spacing.xs + ui::theme().spacing.xxs, ui::theme().spacing.sm,
        ui::theme().spacing.xs + ui::theme().spacing.xxs);
    row->setSpacing(ui::theme().spacing.xxs);
    auto *bold = toolButton(u"format_bold"_s, texts::weightBold(l10n), bar);
    connect(bold, &QAbstractButton::clicked, this, [this] {
        QTextCharFormat format;
        // Any weight from demi-bold up counts as bold, so text of weight 600 is turned back to
        // normal by the first click.
        format.setFontWeight(_edit->fontWeight() >= QFont::DemiBold ? QFont::Normal : QFont::Bold);
        mergeFormat(format);
    });
    auto *italic = toolButton(u"format_italic"_s, texts::italicText(l10n), bar);
    connect(italic, &QAbstractButton::clicked, this, [this] {
        QTextCharFormat format;
        format.setFontItalic(!_edit->fontItalic());
        mergeFormat(format);
    });
    auto *underline = toolButton(u"format_underlined"_s, texts::underlineText(l10n), bar);
    connect(underline, &QAbstractButton::clicked, this, [this] {
        QTextCharFormat format;
        format.setFontUnderline(!_edit->fontUnderline());
        mergeFormat(format);
    });
    auto *bullets = toolButton(u"format_list_bulleted"_s, texts::bulletedList(l10n), bar);
    connect(bullets, &QAbstractButton::clicked, this,
        [this] { toggleList(QTextListFormat::ListDisc); });
    auto *numbers = toolButton(u"format_list_numbered"_s, texts::numberedList(l10n), bar);
    connect(numbers, &QAbstractButton::clicked, this,
        [this] { toggleList(QTextListFormat::ListDecimal); });
    auto *clear = toolButton(u"format_clear"_s, texts::clearFormatting(l10n), bar);
    connect(clear, &QAbstractButton::clicked, this, &HtmlEditorWidget::clearFormatting);
    for (QWidget *button : { bold, italic, underline, bullets, numbers, clear }) {
        // The cast holds because each entry in the list was made by toolButton. The icon name
        // doubles as the object name by which a button can be found.
        button->setObjectName(static_cast<ui::IconButton *>(button)->iconName());
        row->addWidget(button);
    }
    row->addStretch();
    return bar;
}

// Without a selection the word under the caret is formatted. That word is selected on a copy of
// the editor's cursor, so the user sees no selection appear. The second merge goes to the editor's
// own cursor, so that text typed next takes the format too.
void HtmlEditorWidget::mergeFormat(const QTextCharFormat &format)
{
    QTextCursor cursor = _edit->textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    _edit->mergeCurrentCharFormat(format);
    _edit->setFocus();
}

void HtmlEditorWidget::toggleList(int style)
{
    QTextCursor cursor = _edit->textCursor();
    QTextList *list = cursor.currentList();
    // Asking for the style the block already has takes it out of its list; a block in no list, or
    // in one of another style, goes into a new list.
    if (list && list->format().style() == style) {
        QTextBlockFormat plain;
        // A block removed from a list keeps the list's indent, so the indent is set back to 0. The
        // edit block makes both changes a single undo step.
        plain.setIndent(0);
        cursor.beginEditBlock();
        list->remove(cursor.block());
        cursor.setBlockFormat(plain);
        cursor.endEditBlock();
    } else {
        QTextListFormat format;
        format.setStyle(static_cast<QTextListFormat::Style>(style));
        cursor.createList(format);
    }
    _edit->setFocus();
}

// Works on the selection, or on the caret's whole block when there is none. The formats are set
// rather than merged, since merging an empty format would change nothing. Only character formats
// are touched, so list items stay list items.
void HtmlEditorWidget::clearFormatting()
{
    QTextCursor cursor = _edit->textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::BlockUnderCursor);
    cursor.setCharFormat(QTextCharFormat());
    _edit->setCurrentCharFormat(QTextCharFormat());
    _edit->setFocus();
}

void HtmlEditorWidget::setHtml(const QString &html)
{
    // The previous value is put back at the end instead of plain false, so the constructor's call
    // stays silent while a later call makes its report once the new content is in place.
    const bool initial = _loading;
    _loading = true;
    // Kept as given, before sanitising, so that unedited HTML can be returned character for
    // character.
    _givenHtml = html;
    if (richEditorHolds(html)) {
        _edit->setHtml(sanitizeHtml(html));
        // Must follow the filling of the document: getHtml takes a modified document as edited and
        // would return Qt's rewritten HTML instead of the given text.
        _edit->document()->setModified(false);
        _views->setCurrentIndex(0);
    } else {
        _source->setSource(html);
        _views->setCurrentIndex(1);
    }
    _loading = initial;
    if (!initial)
        reportChange();
}

HtmlEditorWidget::View HtmlEditorWidget::view() const
{
    return _views->currentWidget() == _source ? View::source : View::rich;
}

QString HtmlEditorWidget::getHtml() const
{
    if (view() == View::source)
        return _source->source();
    return _edit->document()->isModified() ? bodyFragment(_edit->toHtml()) : _givenHtml;
}

bool HtmlEditorWidget::isEmpty() const
{
    if (view() == View::source)
        return _source->source().trimmed().isEmpty();
    return _edit->toPlainText().trimmed().isEmpty();
}

void HtmlEditorWidget::insertVariable(const QString &name)
{
    const QString placeholder = QString::fromStdString(templatetext::variable(name.toStdString()));
    if (view() == View::source) {
        _source->insertText(placeholder);
        return;
    }
    // textCursor() returns a copy, so the cursor is handed back to the editor to put its caret
    // after the placeholder. insertText replaces a selection if there is one.
    QTextCursor cursor = _edit->textCursor();
    cursor.insertText(placeholder);
    _edit->setTextCursor(cursor);
}

// The callback is optional. It receives what getHtml returns, so right after setHtml has filled
// the rich view it gets the given HTML, not Qt's version of it.
void HtmlEditorWidget::reportChange()
{
    if (_args.onChanged)
        _args.onChanged(getHtml());
}
