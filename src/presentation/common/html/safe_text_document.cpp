/*
 * Answers a QTextDocument's resource requests with a blank picture or with nothing. Pictures added
 * through addResource are found by Qt before loadResource is asked, so they still show.
 * keepImagesWhere works in two passes, first noting the refused pictures and then removing them.
 */
#include "presentation/common/html/safe_text_document.h"

#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QUrl>
#include <QVariant>

#include <utility>
#include <vector>

SafeTextDocument::SafeTextDocument(QObject *parent)
    : QTextDocument(parent)
{ }

// A picture it lacks is a transparent point: given nothing, the layout would read the file itself.
QVariant SafeTextDocument::loadResource(int type, const QUrl &)
{
    if (type != QTextDocument::ImageResource)
        return {};
    QImage blank(1, 1, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    return blank;
}

QStringList SafeTextDocument::keepImagesWhere(
    const std::function<bool(const QString &address)> &kept)
{
    QStringList left;
    std::vector<std::pair<int, int>> refused; // position and length of each picture taken out
    for (QTextBlock block = begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
                continue;
            const QString address = fragment.charFormat().toImageFormat().name();
            if (kept(address)) {
                if (!left.contains(address))
                    left.append(address);
            } else {
                // Only noted here, since removing text would upset the block and fragment
                // iterators still in use. Equal pictures side by side can form one fragment of
                // length 2, so the length is kept with the position.
                refused.emplace_back(fragment.position(), fragment.length());
            }
        }
    }
    // From the end, so that the positions before stay where they were.
    for (auto it = refused.rbegin(); it != refused.rend(); ++it) {
        QTextCursor cursor(this);
        cursor.setPosition(it->first);
        cursor.setPosition(it->first + it->second, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    return left;
}

SafeTextDocument *SafeTextDocument::safeClone(QObject *parent) const
{
    // QTextDocument::clone would give a plain QTextDocument with its own loading, so the copy is
    // put together by hand. Without a parent, the caller owns it.
    auto *copy = new SafeTextDocument(parent);
    copy->setDefaultFont(defaultFont());
    copy->setDefaultTextOption(defaultTextOption());
    copy->setDefaultStyleSheet(defaultStyleSheet());
    copy->setDocumentMargin(documentMargin());
    copy->setIndentWidth(indentWidth());
    if (!isEmpty())
        QTextCursor(copy).insertFragment(QTextDocumentFragment(this));
    copy->rootFrame()->setFrameFormat(rootFrame()->frameFormat());
    return copy;
}
