#include "support/cut_labels.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>

#include <algorithm>

namespace testsupport {

namespace {

// Labels that paint their text themselves, ending it in an ellipsis where it goes on.
bool paintsItsOwnEllipsis(const QLabel *label)
{
    static const QStringList kEliding { QStringLiteral("HighlightedText"),
        QStringLiteral("ElidedLabel"), QStringLiteral("InfoChipLabel"),
        QStringLiteral("TableCellText") };
    for (const QMetaObject *meta = label->metaObject(); meta; meta = meta->superClass()) {
        if (kEliding.contains(QString::fromLatin1(meta->className())))
            return true;
    }
    return false;
}

bool holdsRichText(const QLabel *label)
{
    return label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

// The room a label gives its text: its contents less its margin and indent.
QRect textRoom(const QLabel *label)
{
    const int margin = label->margin();
    QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const int indent = label->indent() > 0 ? label->indent() : 0;
    return room.adjusted(indent, 0, 0, 0);
}

bool isCut(const QLabel *label)
{
    const QString text = label->text();
    const QRect room = textRoom(label);
    const QFontMetrics metrics(label->font());
    if (label->wordWrap())
        return label->heightForWidth(label->width()) > label->height() + 1;
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest > room.width() + 1;
}

QString labelName(const QWidget *label)
{
    const QString name = label->objectName();
    return QString::fromLatin1(label->metaObject()->className())
        + (name.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(name));
}

// A field not being typed in shows its text from the start: cut where the layout squeezed the
// field below the width it asks for and its text is wider than the room left. A long value in a
// field of its own width scrolls there, as every field's does.
bool isCut(const QLineEdit *field)
{
    if (field->width() >= field->sizeHint().width())
        return false;
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->hasFrame() ? 1 : 0;
    const QMargins margins = field->textMargins();
    const int room = field->style()
                         ->subElementRect(QStyle::SE_LineEditContents, &option, field)
                         .marginsRemoved(margins)
                         .width()
        - 4; // the field's own margin on each side of the text
    return QFontMetrics(field->font()).horizontalAdvance(field->displayText()) > room + 1;
}

} // namespace

QStringList cutLabels(QWidget *window)
{
    QStringList cut;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        const QString text = label->text();
        if (!label->isVisibleTo(window) || text.trimmed().isEmpty() || holdsRichText(label)
            || paintsItsOwnEllipsis(label) || text.endsWith(QChar(0x2026)))
            continue;
        if (isCut(label))
            cut << QStringLiteral("%1 cuts \"%2\" (%3 x %4)")
                       .arg(labelName(label), text)
                       .arg(label->width())
                       .arg(label->height());
    }
    for (const QLineEdit *field : window->findChildren<QLineEdit *>()) {
        if (field->isVisibleTo(window) && !field->hasFocus() && !field->text().isEmpty()
            && isCut(field))
            cut << QStringLiteral("%1 cuts \"%2\" (%3 wide)")
                       .arg(labelName(field), field->displayText())
                       .arg(field->width());
    }
    return cut;
}

} // namespace testsupport
