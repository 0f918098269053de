#pragma once

#include <QLayout>
#include <QList>
#include <QRect>
#include <QStringList>
#include <QWidget>

namespace activitycardstest {

using namespace Qt::StringLiterals;

// The visible items of `layout` and of the layouts it holds that overlap within their layout.
inline void overlappingPieces(QLayout *layout, const QString &where, QStringList &faults)
{
    QList<QLayoutItem *> pieces;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QLayout *inner = item->layout())
            overlappingPieces(inner, where, faults);
        const bool shown = item->widget() ? item->widget()->isVisible() : item->layout() != nullptr;
        if (shown && !item->geometry().isEmpty() && !item->isEmpty())
            pieces.append(item);
    }
    const auto named = [](QLayoutItem *item) {
        return item->widget() ? QString::fromLatin1(item->widget()->metaObject()->className())
                + u' ' + item->widget()->objectName()
                              : u"layout"_s;
    };
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        for (qsizetype j = i + 1; j < pieces.size(); ++j) {
            if (pieces.at(i)->geometry().intersects(pieces.at(j)->geometry()))
                faults.append(
                    u"in %1: %2 over %3"_s.arg(where, named(pieces.at(i)), named(pieces.at(j))));
        }
    }
}

// The page's cards as laid out, each with its place on the page; two that overlap, or one
// given less height than its texts need at its width, print over each other.
inline QStringList overprintedCards(QWidget *cards)
{
    QList<QWidget *> placed;
    for (QWidget *column : cards->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QList<QWidget *> inside = column->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        // A column holds cards; the files card stands by itself under the columns.
        if (column->objectName().isEmpty())
            placed += inside;
        else
            placed.append(column);
    }
    QStringList faults;
    const auto placeOf
        = [cards](QWidget *card) { return QRect(card->mapTo(cards, QPoint(0, 0)), card->size()); };
    for (qsizetype i = 0; i < placed.size(); ++i) {
        QWidget *card = placed.at(i);
        if (!card->isVisible())
            continue;
        const int needed = card->hasHeightForWidth() ? card->heightForWidth(card->width())
                                                     : card->minimumSizeHint().height();
        if (card->height() < needed)
            faults.append(u"%1 is %2 high, needs %3"_s.arg(card->objectName())
                              .arg(card->height())
                              .arg(needed));
        for (qsizetype j = i + 1; j < placed.size(); ++j) {
            if (placed.at(j)->isVisible() && placeOf(card).intersects(placeOf(placed.at(j))))
                faults.append(card->objectName() + u" overlaps "_s + placed.at(j)->objectName());
        }
    }
    // Inside each card too: two pieces of one layout placed over each other.
    for (QWidget *holder : cards->findChildren<QWidget *>()) {
        if (holder->layout() && holder->isVisible())
            overlappingPieces(holder->layout(), holder->objectName(), faults);
    }
    return faults;
}

} // namespace activitycardstest
