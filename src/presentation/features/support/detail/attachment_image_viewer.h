#pragma once

#include "presentation/common/files/full_window_page.h"

#include <QByteArray>
#include <QString>

#include <functional>

/// A ticket's picture over the whole window, black around it: its name in the bar with a save
/// action, the picture fitted and zoomable from half to four times. It only decodes the bytes as
/// a picture, whatever the file is named; bytes that are no picture show a broken-image mark.
/// Nothing is handed to another program.
class AttachmentImageViewer : public FullWindowPage {
    Q_OBJECT
public:
    /// Covers `context`'s window; `onSave` saves the file where the user chooses.
    static AttachmentImageViewer *open(QWidget *context, const QByteArray &bytes,
        const QString &fileName, std::function<void()> onSave);

    AttachmentImageViewer(const QByteArray &bytes, const QString &fileName,
        std::function<void()> onSave, QWidget *window);

    /// Whether the bytes made a picture.
    [[nodiscard]] bool showsPicture() const { return _showsPicture; }

private:
    bool _showsPicture = false;
};
