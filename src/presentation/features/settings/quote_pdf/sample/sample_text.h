#pragma once

#include "presentation/features/settings/quote_pdf/sample/sample_element_styles.h"

#include <QWidget>

/// One plain text of the sample page in its own look, wrapped to the width it is given; with a
/// line limit, the last line shown ends in an ellipsis when the text goes on.
class SampleText : public QWidget {
    Q_OBJECT
public:
    SampleText(const QString &text, const SampleTextLook &look,
        Qt::Alignment alignment = Qt::AlignLeft, QWidget *parent = nullptr);

    [[nodiscard]] QString text() const { return _text; }
    [[nodiscard]] const SampleTextLook &look() const { return _look; }
    void setMaxLines(int lines);
    /// Takes only the width of its longest line, where it would stretch across its row.
    void setHugsText();

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] int lineCount(qreal width) const;

    QString _text;
    SampleTextLook _look;
    QFont _font;
    Qt::Alignment _alignment;
    int _maxLines = 0;
};
