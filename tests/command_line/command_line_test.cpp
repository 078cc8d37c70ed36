// The program as a player's shell sees it: its options, its answer when no
// display can be opened, and the folder it keeps its lists in.
#include "common/catches_sigterm.h"
#include "platform/build_config.h"
#include "platform/player_data_folder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

const QString game = QStringLiteral(TOLLIVANE_BINARY_DIR "/tollivane");

// QProcess gives a meaningful exit code only for a normal exit, so a test that compares the status
// first asserts that the game did not crash.
struct Outcome {
    int status = -1;
    bool crashed = false;
    QString out, err;
};

// An environment without any display; a case adds what it needs.
QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too: an inherited value such as "offscreen" would let the game start
    // with no display, and the cases that expect a failure would not get one.
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        env.remove(QString::fromLatin1(name));
    return env;
}

// Runs the game to its end. With End::bySession it is ended as the end of a
// desktop session ends it, once it can take that signal; it still starts up
// and writes its lists back, as its close box would have it.
enum class End { byItself, bySession };
Outcome runGame(const QStringList& arguments, const QProcessEnvironment& env = withoutDisplay(),
                const QString& folder = QDir::tempPath(), End end = End::byItself)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    process.start(game, arguments);
    if (end == End::bySession && process.waitForStarted()) {
        // A SIGTERM that arrives before the game handles it ends the process by the signal's
        // default action, which QProcess reports as a crash, and no list is written back. Hence
        // the poll every 5 ms, for at most 20 seconds; after that the signal is sent all the same.
        QDeadlineTimer deadline(20000);
        while (!catchesSigterm(process.processId()) && !deadline.hasExpired())
            QThread::msleep(5);
        process.terminate();
    }
    // These 20 seconds are counted afresh, after the wait for the signal handler, so a slow start
    // takes nothing from the time for saving.
    if (!process.waitForFinished(20000))
        process.kill();
    return { process.exitCode(), process.exitStatus() == QProcess::CrashExit,
             QString::fromLocal8Bit(process.readAllStandardOutput()),
             QString::fromLocal8Bit(process.readAllStandardError()) };
}

struct OptionCase {
    // Becomes the end of the test's name, so GoogleTest wants it unique within its list and made
    // of letters, digits and underscores only.
    const char* name;
    QStringList arguments;
    int status;
    const char* stdoutHas; // empty: nothing on the standard output
    const char* stderrHas; // empty: nothing on the standard error
};

class Options : public ::testing::TestWithParam<OptionCase> {};

// None of these needs a display: they are answered before one is opened.
TEST_P(Options, AreAnsweredWithoutADisplay)
{
    const OptionCase& c = GetParam();
    // The default environment has no display, so an option looked at only after opening one would
    // give the display's error here instead of its answer.
    const Outcome r = runGame(c.arguments);
    ASSERT_FALSE(r.crashed) << r.err.toStdString();
    EXPECT_EQ(r.status, c.status) << r.err.toStdString();
    // An empty expectation needs its own branch: every string contains the empty string, so the
    // search alone would pass whatever was printed.
    if (*c.stdoutHas)
        EXPECT_TRUE(r.out.contains(QString::fromLatin1(c.stdoutHas))) << r.out.toStdString();
    else
        EXPECT_EQ(r.out, "");
    if (*c.stderrHas)
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.stderrHas))) << r.err.toStdString();
    else
        EXPECT_EQ(r.err, "");
}

// Help and version end with status 0 and leave the standard error empty; a wrong argument ends
// with 2 and leaves the standard output empty. The version is matched with its line break, so that
// a longer one does not pass: "1.2" followed by a break is not found in "1.2.1" followed by one.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, Options,
    ::testing::Values(OptionCase { "help", { "--help" }, 0, "--data-folder", "" },
                      OptionCase { "short_help", { "-h" }, 0, "--version", "" },
                      OptionCase { "version", { "--version" }, 0, "tollivane " TOLLIVANE_VERSION "\n", "" },
                      OptionCase { "help_wins_over_the_folder", { "--data-folder", "--help" }, 0, "Usage:", "" },
                      OptionCase { "unknown_option", { "--fast" }, 2, "", "Unknown option 'fast'" },
                      OptionCase { "unknown_short_option", { "-x" }, 2, "", "Unknown option 'x'" },
                      OptionCase { "stray_argument", { "flies.pkg" }, 2, "", "unexpected argument 'flies.pkg'" }),
    [](const auto& info) { return std::string(info.param.name); });

// A Wayland compositor's socket at $XDG_RUNTIME_DIR/wayland-answers that
// takes every connection and closes it at once: it can be reached, yet no
// platform plugin can start on it (and where none is installed for
// Wayland, none is even found).
class CompositorThatFails {
public:
    CompositorThatFails()
    {
        // Zeroed, so that the path copied in below is followed by a NUL without one being copied.
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(folder.filePath("wayland-answers"));
        std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
        listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
            || ::listen(listening, 8) != 0)
            ADD_FAILURE() << "no socket for the compositor";
        // The socket already listens when the thread starts, so a game started after the
        // constructor can connect even before the first accept. The thread works on its own copy
        // of the descriptor and leaves the loop when accept fails, which the destructor brings
        // about.
        closer = std::thread([fd = listening] {
            for (int client; (client = ::accept(fd, nullptr, nullptr)) >= 0;)
                ::close(client);
        });
    }
    ~CompositorThatFails()
    {
        ::shutdown(listening, SHUT_RDWR); // ends the accept
        // The join comes before the close: the thread may still be in accept, and a descriptor
        // closed under it could be given out again for another file while the thread still uses
        // the number.
        closer.join();
        ::close(listening);
    }
    QString runtimeFolder() const { return folder.path(); }

private:
    // Destroyed after the destructor's body has closed the socket; removing the folder takes the
    // socket's file with it.
    QTemporaryDir folder;
    int listening = -1;
    std::thread closer;
};

struct DisplayCase {
    const char* name;
    QStringList setting; // NAME=value pairs added to an environment without a display
    bool compositorThatFails = false; // WAYLAND_DISPLAY=wayland-answers in its folder
};

class NoDisplay : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(NoDisplay, IsOneLineAndAnErrorStatusNotAnAbort)
{
    QProcessEnvironment env = withoutDisplay();
    // Only the first equals sign splits a pair, as the second call takes everything after it:
    // "QT_QPA_PLATFORM=wayland;xcb" sets the value "wayland;xcb", and "A=b=c" would set A to
    // "b=c".
    for (const QString& pair : GetParam().setting)
        env.insert(pair.section('=', 0, 0), pair.section('=', 1));
    // Declared outside the condition so that the socket stays open until the game has ended.
    std::optional<CompositorThatFails> compositor;
    if (GetParam().compositorThatFails) {
        compositor.emplace();
        env.insert("XDG_RUNTIME_DIR", compositor->runtimeFolder());
        env.insert("WAYLAND_DISPLAY", "wayland-answers");
    }
    const Outcome r = runGame({}, env);
    // An abort ends the process by a signal, which counts as a crash, so the check of the status
    // below is reached only by a normal exit.
    ASSERT_FALSE(r.crashed) << r.err.toStdString();
    EXPECT_NE(r.status, 0);
    // A single line break in the whole error output also rules out messages from Qt about its
    // platform plugins beside the game's own line.
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.startsWith("tollivane: cannot open a display")) << r.err.toStdString();
}

// These cases must not reach the desktop the tests run on. With WAYLAND_DISPLAY unset, a Wayland
// client looks for wayland-0 in XDG_RUNTIME_DIR, so "neither_of_a_list" names a runtime folder
// that does not exist. An absolute WAYLAND_DISPLAY is used as it stands, without the runtime
// folder.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, NoDisplay,
    ::testing::Values(DisplayCase { "nothing_set", {} },
                      DisplayCase { "x_server_not_running", { "DISPLAY=:4077" } },
                      DisplayCase { "x_chosen_without_a_server", { "QT_QPA_PLATFORM=xcb", "DISPLAY=:4077" } },
                      DisplayCase { "wayland_chosen_without_a_compositor",
                                    { "QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=/nonexistent/wayland-9" } },
                      DisplayCase { "neither_of_a_list", { "QT_QPA_PLATFORM=wayland;xcb", "DISPLAY=:4077",
                                                           "XDG_RUNTIME_DIR=/nonexistent" } },
                      DisplayCase { "plugin_that_is_not_there", { "QT_QPA_PLATFORM=nosuchplatform" } },
                      DisplayCase { "wayland_session_where_no_plugin_starts", { "XDG_SESSION_TYPE=wayland" }, true },
                      DisplayCase { "wayland_chosen_where_no_plugin_starts", { "QT_QPA_PLATFORM=wayland" }, true }),
    [](const auto& info) { return std::string(info.param.name); });

class DataFolder : public ::testing::Test {
protected:
    // Two separate folders, the player's home and the one the game is started in, let a test tell
    // where the lists went.
    QTemporaryDir home, started;
    // Must stay below `home`, whose path it reads while the members are being initialized. The
    // offscreen platform lets the game run with no display, and without XDG_DATA_HOME the data
    // folder follows from HOME.
    QProcessEnvironment env = [this] {
        QProcessEnvironment e = withoutDisplay();
        e.insert("QT_QPA_PLATFORM", "offscreen");
        e.insert("HOME", home.path());
        e.remove("XDG_DATA_HOME");
        return e;
    }();
    // Lists that hold a name without its line break, which the game adds
    // when it writes the list back at its end.
    static void placeLists(const QString& folder)
    {
        // A failed ASSERT returns from this helper only; the test that called it goes on, already
        // marked as failed.
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const char* name : { "/flies.pkg", "/flies.pgk" }) {
            QFile list(folder + QString::fromLatin1(name));
            ASSERT_TRUE(list.open(QIODevice::WriteOnly));
            list.write("ANNE");
        }
    }
    static bool writtenBack(const QString& folder)
    {
        QFile names(folder + "/flies.pgk");
        // The line break proves the writing: 4 bytes were placed and 6 are expected, so a file the
        // game left alone gives false, as does one that cannot be opened.
        return names.open(QIODevice::ReadOnly) && names.readAll() == "ANNE\r\n";
    }
    QStringList startedFolderFiles() const { return QDir(started.path()).entryList(QDir::Files); }
};

TEST_F(DataFolder, IsWhereTheDesktopEntryKeepsTheLists)
{
    const QString folder = home.path() + "/.local/share/tollivane";
    placeLists(folder);
    // Ended by the session, since the lists are written back only when the game closes.
    const Outcome r = runGame({ "--data-folder" }, env, started.path(), End::bySession);
    EXPECT_FALSE(r.crashed) << r.err.toStdString();
    EXPECT_TRUE(writtenBack(folder)) << r.err.toStdString();
    EXPECT_EQ(startedFolderFiles(), QStringList()) << "the lists went to the folder the game was started from";
}

TEST_F(DataFolder, IsMadeOnTheFirstStartUnderXdgDataHome)
{
    // Neither "data" nor "home" below it exists yet, so the game has to make the parent folders as
    // well.
    const QString dataHome = home.path() + "/data/home";
    env.insert("XDG_DATA_HOME", dataHome);
    const Outcome r = runGame({ "--data-folder" }, env, started.path(), End::bySession);
    EXPECT_FALSE(r.crashed) << r.err.toStdString();
    // The entries come sorted by name, which puts "flies.pgk" before "flies.pkg". Both files are
    // expected although the run stored nothing.
    EXPECT_EQ(QDir(dataHome + "/tollivane").entryList(QDir::Files), QStringList({ "flies.pgk", "flies.pkg" }))
        << r.err.toStdString();
    EXPECT_EQ(startedFolderFiles(), QStringList());
}

TEST_F(DataFolder, IsNotUsedWhenStartedFromATerminal)
{
    placeLists(started.path());
    // Without the option the game must use the lists in its working folder, and must not even make
    // the data folder.
    const Outcome r = runGame({}, env, started.path(), End::bySession);
    EXPECT_FALSE(r.crashed) << r.err.toStdString();
    EXPECT_TRUE(writtenBack(started.path()));
    EXPECT_FALSE(QFileInfo::exists(home.path() + "/.local/share/tollivane"));
}

// Sets an environment variable, or unsets it for null, while it lives.
class ScopedVariable {
public:
    // The old value is read before the new one is set, and the destructor puts it back. qgetenv
    // gives a null array for an unset variable, so one that was unset is unset again rather than
    // left empty. The name is kept as a pointer and must outlive the object, as a literal does.
    // The change holds for the whole test process, and for what it starts meanwhile.
    ScopedVariable(const char* name, const QByteArray& value) : name(name), saved(qgetenv(name)) { set(value); }
    ~ScopedVariable() { set(saved); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void set(const QByteArray& value) const
    {
        // Null and empty differ here: an empty array that is not null sets the variable to the
        // empty string.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    const char* const name;
    const QByteArray saved;
};

TEST(PlayerDataFolder, FollowsTheXdgRules)
{
    struct Case {
        QByteArray xdgDataHome; // null: unset
        QString folder;
    };
    const QString fallback = QDir::homePath() + "/.local/share/tollivane";
    // Unset, empty and relative values all lead to the fallback, since the XDG rules accept
    // absolute paths only. The last case ends in a slash, which must not be doubled in the result.
    for (const Case& c : { Case { QByteArray(), fallback }, Case { "", fallback }, Case { "relative/data", fallback },
                           Case { "/srv/data/", "/srv/data/tollivane" } }) {
        const ScopedVariable set("XDG_DATA_HOME", c.xdgDataHome);
        EXPECT_EQ(playerDataFolder(), c.folder) << (c.xdgDataHome.isNull() ? "unset" : c.xdgDataHome.constData());
    }
}

TEST(PlayerDataFolder, WithoutHomeIsInThePasswordDatabasesHomeFolder)
{
    const passwd* entry = ::getpwuid(::getuid());
    ASSERT_NE(entry, nullptr);
    // Worked out before the calls under test, because the entry lies in storage that a later
    // password lookup may overwrite. Cleaning matters for a home of "/": the joined
    // "//.local/share/tollivane" becomes "/.local/share/tollivane".
    const QString expected = QDir::cleanPath(QFile::decodeName(entry->pw_dir) + "/.local/share/tollivane");
    // With XDG_DATA_HOME set to an absolute path, HOME would not be looked at.
    const ScopedVariable noDataHome("XDG_DATA_HOME", QByteArray {});
    for (const QByteArray& home : { QByteArray(), QByteArray(""), QByteArray("relative") }) {
        const ScopedVariable set("HOME", home);
        EXPECT_EQ(playerDataFolder(), expected) << (home.isNull() ? "unset" : home.constData());
    }
}

struct ForeignFolderCase {
    const char* name;
    bool needsRoot; // to give the folder to another user
    // Puts at `tollivane`, where nothing exists yet, a folder that must be refused; `elsewhere` is
    // an existing empty folder for a link to lead to.
    std::function<void(const QString& tollivane, const QString& elsewhere)> make;
};

void setMode(const QString& path, mode_t mode)
{
    // chmod sets the mode exactly, whereas the mode of a new folder is cut down by the umask: with
    // 022, a folder made with 0777 would end up as 0755.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

const ForeignFolderCase foreignFolders[] = {
    { "symlink_to_a_folder_anyone_may_write", false,
      [](const QString& tollivane, const QString& elsewhere) {
          // The link belongs to the user running the test; it is the folder it leads to that
          // anyone may write to. The leading 1 is the sticky bit, as on /tmp, and must not make
          // the folder acceptable.
          setMode(elsewhere, 01777);
          ASSERT_TRUE(QFile::link(elsewhere, tollivane));
      } },
    { "folder_anyone_may_write", false,
      [](const QString& tollivane, const QString&) {
          ASSERT_TRUE(QDir().mkdir(tollivane));
          setMode(tollivane, 0777);
      } },
    { "another_users_folder", true,
      [](const QString& tollivane, const QString&) {
          ASSERT_TRUE(QDir().mkdir(tollivane));
          // The mode stays as mkdir left it, so this case rests on the owner. Only root gets here,
          // and root is not user 65534.
          ASSERT_EQ(::chown(QFile::encodeName(tollivane).constData(), 65534, 65534), 0);
      } },
};

class ForeignDataFolder : public ::testing::TestWithParam<ForeignFolderCase> {};

TEST_P(ForeignDataFolder, IsRefusedAndChangesNothing)
{
    // Comes before anything is made, as the chown in the case would fail for an ordinary user.
    if (GetParam().needsRoot && ::geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another user";
    QTemporaryDir dataHome, elsewhere;
    const ScopedVariable set("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    const QString tollivane = dataHome.filePath("tollivane");
    GetParam().make(tollivane, elsewhere.path());
    const QString before = QDir::currentPath();
    // Called in the test process itself, not in a started game, so its effect on the current
    // folder can be compared directly.
    EXPECT_EQ(enterPlayerDataFolder(),
              "The folder " + tollivane + " belongs to another user or anyone may write to it");
    EXPECT_EQ(QDir::currentPath(), before);
}

INSTANTIATE_TEST_SUITE_P(PlayerDataFolder, ForeignDataFolder, testing::ValuesIn(foreignFolders),
                         [](const auto& info) { return std::string(info.param.name); });

// A folder that cannot be made (here a file stands in its way) is reported
// and the game stays where it was started.
TEST(PlayerDataFolder, ThatCannotBeMadeIsReportedAndChangesNothing)
{
    QTemporaryDir home;
    QFile blocker(home.filePath("data"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    // The data home is a plain file, so no folder can be made below it, not even by root, whom a
    // folder without write permission would not stop.
    const ScopedVariable set("XDG_DATA_HOME", blocker.fileName().toLocal8Bit());
    const QString before = QDir::currentPath();
    EXPECT_EQ(enterPlayerDataFolder(), "Cannot make the folder " + blocker.fileName() + "/tollivane");
    EXPECT_EQ(QDir::currentPath(), before);
}

} // namespace
