#pragma once

#include "data/models/files/project_file.h"

#include <QList>

#include <optional>

class QWidget;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// How a stored file is shown.
enum class FileViewerKind { Gallery, Pdf, Browser, AskBeforeBrowser };

/// Pictures go to the gallery, PDF documents to the PDF viewer, previewable files to the
/// browser, anything else to the browser once the user agrees.
FileViewerKind viewerKindOf(const ProjectFile &file);

/// Opens `file` in its viewer; a picture pages through the pictures of `files`.
void openProjectFile(state::Scope &scope, QWidget *context, const ProjectFile &file,
    const std::optional<QList<ProjectFile>> &files = std::nullopt);
