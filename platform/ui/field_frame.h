#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>

namespace ui {

/// The outlined frame that text fields and dropdowns share: floating label, prefix and suffix,
/// helper or error text below, and the border that shows hover, focus, error and disabled.
class FieldFrame : public QWidget {
    Q_OBJECT
public:
    ~FieldFrame() override;

    void setLabel(const QString &label);
    [[nodiscard]] QString label() const { return _label; }
    void setHint(const QString &hint);
    void setHelperText(const QString &text);
    [[nodiscard]] QString helperText() const { return _helper; }
    /// Wraps the helper or error text onto at most this many lines, the last one cut with an
    /// ellipsis; 0 takes the theme's.
    void setHelperMaxLines(int lines);
    /// Shows the error text in place of the helper and turns the field to the error colour;
    /// an empty text clears the error.
    void setErrorText(const QString &text);
    [[nodiscard]] QString errorText() const { return _error; }
    [[nodiscard]] bool hasError() const { return !_error.isEmpty(); }
    void setPrefixText(const QString &text);
    void setSuffixText(const QString &text);
    [[nodiscard]] QString suffixText() const { return _suffixText; }
    void setPrefixIcon(const QString &iconName);
    /// A picture (a brand's mark, say) in the prefix icon's place, at its own size.
    void setPrefixPicture(const QImage &picture);
    [[nodiscard]] const QImage &prefixPicture() const { return _prefixPicture; }
    void setSuffixIcon(const QString &iconName);
    /// The compact look: less room around the text, for fields set close together.
    void setCompact(bool compact);
    [[nodiscard]] bool isCompact() const { return _compact; }
    /// Rests the label on the editor's first line, not on its middle: for fields of several
    /// lines.
    void setLabelOnFirstLine(bool onFirstLine);
    /// Fills the box with this colour in place of the theme's field fill; an invalid colour
    /// returns to the theme's.
    void setFillColor(const QColor &color);
    /// The colour the box is filled with, invalid when it is not filled.
    [[nodiscard]] QColor fillColor() const;
    /// Writes the editor's text in the theme's body-large font as `change` alters it (larger,
    /// bolder, in capitals); a font set on the editor itself would not last, as the frame sets
    /// the editor's font again whenever it is resized or the style changes.
    void setEditorFontChange(QFont (*change)(QFont));

    /// Border colour for the current state, as painted.
    [[nodiscard]] QColor borderColor() const;
    /// True while the label sits on the border (focused, or holding a value).
    [[nodiscard]] bool labelFloats() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

signals:
    void suffixIconClicked();

protected:
    FieldFrame(QWidget *editor, QWidget *parent);
    /// Whether the editor holds a value (then the label floats).
    [[nodiscard]] virtual bool hasValue() const = 0;
    /// Called when the label starts or stops floating, so the editor can show its hint.
    virtual void showHint(const QString &hint) = 0;
    /// Re-reads the editor's state (value, focus) and repaints.
    void refresh();
    /// Makes the box tall enough for this many lines of text (one by default).
    void setEditorLines(int lines);
    /// Whether `point` lies in the outlined box, not on the helper text below it.
    [[nodiscard]] bool boxContains(const QPointF &point) const { return boxRect().contains(point); }

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    [[nodiscard]] QRectF boxRect() const;
    [[nodiscard]] QMargins contentPadding() const;
    [[nodiscard]] int boxHeight() const;
    [[nodiscard]] int linesHeight() const;
    [[nodiscard]] int helperHeight(int width) const;
    [[nodiscard]] QStringList helperLines(int width) const;
    [[nodiscard]] QRectF suffixIconRect() const;
    [[nodiscard]] bool editorFocused() const;
    void placeEditor();

    QWidget *_editor;
    int _lines = 1;
    bool _compact = false;
    bool _labelOnFirstLine = false;
    int _helperMaxLines = 0;
    QColor _fill;
    QFont (*_editorFontChange)(QFont) = nullptr;
    QMetaObject::Connection _focusWatch;
    QString _label, _hint, _helper, _error;
    QString _prefixText, _suffixText, _prefixIcon, _suffixIcon;
    QImage _prefixPicture;
};

} // namespace ui
