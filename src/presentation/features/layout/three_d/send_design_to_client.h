#pragma once

#include "features/layout/drawing/design_images.h"

#include <qcoro/qcorotask.h>

#include <QList>
#include <QString>

class LayoutHolder;
class SentDesignImages;
struct ProjectFile;
struct ProjectFilesResponse;

/// Whether a stored file is a design image an earlier send left (photo renderings are not).
bool isEarlierDesignImage(const QString &originalName);

/// Every file of the listing: the top level's, then each folder's own before its sub-folders'.
QList<ProjectFile> allProjectFiles(const ProjectFilesResponse &listing);

/// Uploads the images to the project's files, shows each to the client, then removes the
/// design images the earlier send left (`sentBefore`), but only once new ones were made: a send
/// that created nothing leaves the portal as it was. Gives the number of files the upload
/// created.
QCoro::Task<qsizetype> sendDesignToClient(LayoutHolder &files, QString projectId,
    QList<layout::DesignImage> images, SentDesignImages sentBefore);
