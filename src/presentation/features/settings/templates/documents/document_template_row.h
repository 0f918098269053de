#pragma once

#include <QString>
#include <QWidget>

#include <functional>

/// One contract or install sign-off template of a list: its icon (in the primary colour while
/// the template is active), name, marks and slug, and its actions menu; a click on the row opens
/// the template, as the menu's edit does.
class DocumentTemplateRow : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QString id;
        QString name;
        QString slug;
        bool isActive = true;
        /// The template installs use: marked "Used by default".
        bool inUse = false;
        QString icon;
        std::function<void()> onEdit;
        std::function<void()> onDuplicate;
        std::function<void()> onDelete;
    };

    explicit DocumentTemplateRow(Args args, QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::function<void()> _onEdit;
};
