#pragma once

#include <QWidget>

class QBoxLayout;

/// Two of the quote editor's fields as a pair: side by side, each half the width and aligned at
/// the top, from 560 px on; below, the second under the first, both the full width. A hidden
/// view leaves the other the whole width.
class QuoteTwoUp : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSideBySideWidth = 560;
    static constexpr int kGap = 16;

    QuoteTwoUp(QWidget *first, QWidget *second, QWidget *parent = nullptr);

    [[nodiscard]] bool isSideBySide() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void arrangeFor(int width);

    QBoxLayout *_layout;
};
