#pragma once

#include <QWidget>

class QVBoxLayout;

namespace ui {

class ListTile;

/// A list tile that shows or hides its children below it; the chevron turns with the state.
class ExpansionTile : public QWidget {
    Q_OBJECT
public:
    explicit ExpansionTile(
        const QString &title, const QString &subtitle = {}, QWidget *parent = nullptr);

    [[nodiscard]] ListTile *header() const { return _header; }
    [[nodiscard]] QVBoxLayout *contentLayout() const { return _layout; }
    [[nodiscard]] bool isExpanded() const;
    void setExpanded(bool expanded);

signals:
    void expansionChanged(bool expanded);

private:
    ListTile *_header;
    QWidget *_body;
    QVBoxLayout *_layout;
};

} // namespace ui
