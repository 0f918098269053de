#pragma once

#include "data/models/projects/punch_item.h"

#include "ui/bottom_sheet.h"

#include "state/state.h"

#include <QString>

#include <optional>

namespace ui {
class Button;
class TextField;
} // namespace ui

class QVBoxLayout;
class TvNetworkImage;

/// Adds a punch item (what needs fixing, where, a photo), or marks one fixed (what was done, a
/// photo of the fix). It closes once the save went through; a refused save keeps what was
/// typed. While it saves or uploads its photo both of its buttons wait.
class PunchFormSheet : public ui::BottomSheet {
    Q_OBJECT
public:
    /// Add mode without an item, fix mode with one.
    PunchFormSheet(
        state::Scope &scope, QString projectId, std::optional<PunchItem> fixing, QWidget *parent);

    [[nodiscard]] const std::optional<QString> &photoUrl() const { return _photoUrl; }

signals:
    void saved();

private:
    void takePhoto();
    void save();
    void setBusy(bool busy);
    void showPhoto();

    state::Scope &_scope;
    QString _projectId;
    std::optional<PunchItem> _fixing;
    QVBoxLayout *_column = nullptr;
    ui::TextField *_main;
    ui::TextField *_location = nullptr;
    QWidget *_preview = nullptr;
    ui::Button *_photo;
    ui::Button *_save;
    std::optional<QString> _photoUrl;
    bool _busy = false;
};
