#pragma once

#include <QLabel>

#include <optional>

/// A note as it reads: its markup shown as bold, italic and highlighted runs; selectable, never
/// editable.
class NoteText : public QLabel {
    Q_OBJECT
public:
    explicit NoteText(
        const QString &text, std::optional<int> maxLines = std::nullopt, QWidget *parent = nullptr);

    void setNote(const QString &text);
    [[nodiscard]] const QString &note() const { return _note; }

    /// The runs of a note as rich text for a label.
    [[nodiscard]] static QString noteHtml(const QString &text);

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyMaxLines();

    QString _note;
    std::optional<int> _maxLines;
};
