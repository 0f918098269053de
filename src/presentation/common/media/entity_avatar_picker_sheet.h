#pragma once

#include "l10n/app_localizations.h"
#include "presentation/common/media/avatar_entity_kind.h"

#include <QByteArray>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class AppClock;
class QAbstractButton;

namespace ui {
class BottomSheet;
}

/// What the avatar picker needs of the outside: choosing and cropping a picture, and storing
/// bytes (answering the stored file's URL).
struct AvatarPickerServices {
    std::function<QCoro::Task<std::optional<QByteArray>>(QPointer<QWidget>)> pickAndCrop;
    std::function<QCoro::Task<QString>(
        QByteArray bytes, QString fileName, QString folder, QByteArray contentType)>
        upload;
    std::shared_ptr<const AppClock> clock;
};

/// The content of the avatar picker sheet of a client or an account: the current avatar, a
/// button to choose a picture, one to remove the picture, and the kind's presets. A chosen
/// picture or preset is uploaded at once; the sheet then closes and reports the stored URL.
class EntityAvatarPickerSheet : public QWidget {
    Q_OBJECT
public:
    struct Args {
        AvatarEntityKind kind = AvatarEntityKind::client;
        QString name;
        QString avatarUrl;
        /// Called once with the new URL, or with none when the picture was removed.
        std::function<void(const std::optional<QString> &)> onChanged;
        /// Closes the sheet that holds this content.
        std::function<void()> close;
    };

    EntityAvatarPickerSheet(const AppLocalizations &l10n, AvatarPickerServices services, Args args,
        QWidget *parent = nullptr);

    /// The stored file's name: the record's name with every character outside A-Z, a-z and 0-9
    /// made "_", in lower case, then the source word and the time in milliseconds.
    [[nodiscard]] static QString uploadFileName(
        const QString &name, const QString &source, qint64 milliseconds);
    /// A preset as a 256-pixel PNG: the coloured circle with the white icon in its middle.
    [[nodiscard]] static QByteArray presetPng(const AvatarPreset &preset);

    [[nodiscard]] QAbstractButton *chooseButton() const { return _choose; }
    [[nodiscard]] QAbstractButton *removeButton() const { return _remove; }
    [[nodiscard]] QList<QAbstractButton *> presetCells() const { return _presets; }
    [[nodiscard]] bool isBusy() const { return _busy; }
    [[nodiscard]] std::optional<int> preparingPreset() const { return _preparing; }

private:
    QWidget *buildActions();
    QWidget *buildPresetGrid();
    void handleUpload();
    void handlePreset(int position);
    QCoro::Task<QString> uploadBytes(QByteArray bytes, QString source);
    void finish(const QString &url);
    void setBusy(bool busy, std::optional<int> preparing = std::nullopt);

    /// A copy: callers hand in the texts of a page, which end before an upload does.
    AppLocalizations _l10n;
    AvatarPickerServices _services;
    Args _args;
    QAbstractButton *_choose = nullptr;
    QAbstractButton *_remove = nullptr;
    QList<QAbstractButton *> _presets;
    bool _busy = false;
    std::optional<int> _preparing;
};

/// Opens the avatar picker as a bottom sheet over `context`'s window; it closes by itself.
ui::BottomSheet *showEntityAvatarPicker(QWidget *context, const AppLocalizations &l10n,
    AvatarPickerServices services, EntityAvatarPickerSheet::Args args);
