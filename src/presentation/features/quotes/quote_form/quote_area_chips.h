#pragma once

#include <QWidget>

#include <functional>

class QLabel;
struct QuoteEditorState;
namespace ui {
class FlowLayout;
}

/// The quote's areas as chips above its lines: a click renames an area, its close icon removes
/// it (asking first while lines use it), and the last chip adds one. `onChanged` runs after
/// every change so that the editor redraws its lines.
class QuoteAreaChips : public QWidget {
    Q_OBJECT
public:
    QuoteAreaChips(std::function<QuoteEditorState &()> state, std::function<void()> onChanged,
        QWidget *parent = nullptr);

    /// Shows the areas the state holds now.
    void refresh();

private:
    void createArea();
    void renameArea(const QString &name);
    void deleteArea(const QString &name);
    void changed();

    std::function<QuoteEditorState &()> _state;
    std::function<void()> _onChanged;
    ui::FlowLayout *_chips;
    QLabel *_hint;
};
