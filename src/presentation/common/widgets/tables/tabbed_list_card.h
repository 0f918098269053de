#pragma once

#include <QWidget>

/// A header over a list: bordered and rounded on wide windows, edge to edge on narrow ones.
class TabbedListCard : public QWidget {
    Q_OBJECT
public:
    TabbedListCard(QWidget *header, QWidget *body, QWidget *parent = nullptr);

    [[nodiscard]] bool isWide() const { return _wide; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setWide(bool wide);

    bool _wide = true;
};
