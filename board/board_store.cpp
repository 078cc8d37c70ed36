#include "board/board_store.h"

#include "platform/file_replacement.h"
#include "platform/folder_files.h"
#include "platform/ini_file.h"

#include <fcntl.h>

namespace {

// The board file's name in an open folder: as it is spelled there, or as a
// writer would first write it.
std::string boardFileName(int folderFd)
{
    std::string name = folderFd >= 0 ? findNameNoCase(folderFd, kBoardFileWritten) : std::string();
    return name.empty() ? std::string(kBoardFileWritten) : name;
}

} // namespace

EntryOutcome enterOnBoard(const std::string& folder, const BoardEntry& entry, const std::function<bool()>& mayReplace)
{
    const auto screened = screenEntry(entry);
    if (const auto* refused = std::get_if<EntryOutcome>(&screened))
        return *refused;
    return enterOnBoard(folder, std::get<ScreenedEntry>(screened), mayReplace);
}

EntryOutcome enterOnBoard(const std::string& folder, const ScreenedEntry& screened,
                          const std::function<bool()>& mayReplace)
{
    const BoardEntry& entry = screened.entry();
    const UniqueFd folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const UniqueFd lock(folderFd.valid() ? lockBoardFolder(folderFd.get()) : -1);
    if (!lock.valid())
        return EntryOutcome::CannotWrite;

    const std::string name = boardFileName(folderFd.get());
    try {
        // Reading refuses a symlink or any other non-regular file at the
        // name, so nothing is ever written through one.
        IniText ini = IniText::parse(readRegularFileAt(folderFd.get(), name, kMaxIniFileBytes));
        Board board = readBoard(ini);
        insertEntry(board, entry); // with no place the board is written back as it was
        writeBoard(ini, board);
        const std::string bytes = ini.text();
        if (bytes.size() > kMaxIniFileBytes) // its reader would refuse it
            return EntryOutcome::CannotWrite;
        // The lock is held, so a new file left by a crash can be cleared away.
        FileReplacement file(folderFd.get(), name, kBoardFileMode, std::string(kBoardNewFile));
        if (!file.write(bytes) || (mayReplace && !mayReplace()))
            return EntryOutcome::CannotWrite;
        return file.commit() ? EntryOutcome::Written : EntryOutcome::CannotWrite;
    } catch (const InvalidScoreText&) {
        return EntryOutcome::InvalidScore;
    } catch (const FileReadError&) {
        return EntryOutcome::CannotWrite;
    }
}

std::string boardFilePath(const std::string& folder)
{
    const UniqueFd folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder + "/" + boardFileName(folderFd.get());
}
