#pragma once

#include "data/models/quotes/document_template.h"

#include <QWidget>

class QLabel;

namespace ui {
class IconButton;
}

/// One print template in the list: its name, the default mark, what its look prints, and a menu
/// of edit, duplicate, set as default (unless it is the default) and delete. A click on the row
/// edits it.
class DocumentTemplateTile : public QWidget {
    Q_OBJECT
public:
    /// Menu entries' values.
    static constexpr int kEdit = 0;
    static constexpr int kDuplicate = 1;
    static constexpr int kSetDefault = 2;
    static constexpr int kDelete = 3;

    explicit DocumentTemplateTile(DocumentTemplate documentTemplate, QWidget *parent = nullptr);

    [[nodiscard]] const DocumentTemplate &documentTemplate() const { return _template; }

signals:
    void editRequested();
    void duplicateRequested();
    void setDefaultRequested();
    void deleteRequested();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void openMenu();
    void elide();

    DocumentTemplate _template;
    QString _subtitleText;
    QLabel *_name;
    QLabel *_subtitle;
    QLabel *_badge = nullptr;
    ui::IconButton *_menu;
};
