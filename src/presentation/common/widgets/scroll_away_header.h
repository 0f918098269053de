#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QScrollArea;
class QVBoxLayout;

/// Headers above a body: fixed on windows of 600 or wider; below that they scroll away with the
/// body. Absent (null) headers are left out; with none left it is the body alone.
class ScrollAwayHeader : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFixedFrom = 600;

    ScrollAwayHeader(const QList<QWidget *> &headers, QWidget *body, QWidget *parent = nullptr);

    /// Whether the headers scroll with the body (the window is narrower than 600).
    [[nodiscard]] bool headersScroll() const { return _scroll != nullptr; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void arrange();

    QList<QWidget *> _headers;
    QWidget *_body;
    QVBoxLayout *_layout;
    QWidget *_column = nullptr;
    QScrollArea *_scroll = nullptr;
    bool _narrow = false;
    bool _arranged = false;
};
