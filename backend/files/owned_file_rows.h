#pragma once

#include "backend/files/owner_files.h"
#include "backend/server/route_rows.h"

#include <functional>
#include <string>
#include <vector>

namespace backend {

/// The rows of an owner's files and folders (a project's, a client's, an activity's, a
/// piece's): a session with no company leaves the request to the rows below. An action that
/// gives nothing answers a check only.
template <typename Action> auto ownedFiles(Action action)
{
    return [action](const SignedInCall &call, const PathMatch &path) {
        if (!call.session.companyId)
            return false;
        const OwnerFiles::Place place { *call.session.companyId, call.request.segments.at(0),
            path.parameter(QStringLiteral("id")) };
        return replyOrPass(call.respond, action(place, call.request));
    };
}

/// A row of one file or folder of an owner, its id in the `:item` segment.
template <typename Action> auto ownedItem(Action action)
{
    return [action](const SignedInCall &call, const PathMatch &path) {
        const std::optional<std::int64_t> item = parseId(path.parameter(QStringLiteral("item")));
        if (!call.session.companyId || !item)
            return false;
        const OwnerFiles::Place place { *call.session.companyId, call.request.segments.at(0),
            path.parameter(QStringLiteral("id")) };
        return replyOrPass(call.respond, action(place, *item, call.request));
    };
}

/// What the rows of an owner's files do, on the owner's place (and the file or folder the
/// path names).
struct OwnedFileActions {
    using Place = OwnerFiles::Place;
    using Answer = std::optional<Response>;
    using OnOwner = std::function<Answer(const Place &, const Request &)>;
    using OnItem = std::function<Answer(const Place &, std::int64_t, const Request &)>;

    explicit OwnedFileActions(OwnerFiles &files);

    OnOwner checkOwner;
    OnItem checkOwnerOfItem;
    OnOwner listOwnedFiles;
    OnOwner uploadOwnedFiles;
    OnOwner removeOwnedFiles;
    OnOwner createOwnedFolder;
    OnOwner activityFolder;
    OnItem changeOwnedFile;
    OnItem removeOwnedFile;
    OnItem changeOwnedFolder;
    OnItem removeOwnedFolder;
};

/// Where an owner keeps its files: the owner's path ("/projects/:id"), the names of its files and
/// of its folders below it (no folders for an owner that keeps none), and the rights that read and
/// change them.
struct OwnedFilePaths {
    QString owner;
    QString files;
    QString folders;
    std::string view;
    std::string edit;
};

/// The rows of an owner's files and folders, in the order they are asked: the list, an upload, a
/// bulk removal, a file's change and removal; a folder made, changed and removed.
std::vector<Route<SignedInCall>> ownedFileRows(
    const OwnedFileActions &owned, const OwnedFilePaths &paths);

} // namespace backend
