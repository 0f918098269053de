#pragma once

#include "features/layout/domain/layout_document.h"

#include <QHash>
#include <QWidget>

#include <functional>

class QVBoxLayout;

/// Every note of the drawing for the crew, numbered as the markers on the drawings, with the
/// button that adds a general note. A tap on a note selects its box, then opens the note.
class LayoutNotesSection : public QWidget {
    Q_OBJECT

public:
    struct Actions {
        std::function<void(const layout::LayoutDocument &)> change;
        std::function<void(const QString &wallId, const QString &boxId)> select;
    };

    explicit LayoutNotesSection(Actions actions, QWidget *parent = nullptr);

    /// The drawing and the SKU of each catalog item id of its line.
    void setContent(const layout::LayoutDocument &doc, const QHash<QString, QString> &skuByItem);

private:
    void rebuild();
    void addNote(const layout::LayoutNote &note, int number);
    void openNote(const layout::LayoutNote &note);
    void addGeneralNote();

    Actions _actions;
    layout::LayoutDocument _doc;
    QHash<QString, QString> _skus;
    QVBoxLayout *_list;
    QString _shown;
};
