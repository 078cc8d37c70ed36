#include "core/sound_cues.h"
#include "platform/install_layout.h"
#include "platform/sound/wave_data.h"
#include "platform/sound/wave_sound_player.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Whatever the machine's sound server, a sound never stops the game: the
// player neither throws nor crashes on what it cannot play.
TEST(WaveSoundPlayer, SkipsWhatItCannotPlayWithoutComplaint)
{
    WaveSoundPlayer player;
    EXPECT_NO_THROW(player.playImage({}));
    EXPECT_NO_THROW(player.playImage("RIFF\xff\xff\xff\x7fWAVEfmt "));
    EXPECT_NO_THROW(player.playFile("no-such-sound.wav", QDir::currentPath()));
}

TEST(WaveSoundPlayer, ANewSoundReplacesTheOldOne)
{
    WaveSoundPlayer player;
    for (const SoundCue& cue : soundCues())
        EXPECT_NO_THROW(player.playImage(loadCueImage(cue)));
    EXPECT_NO_THROW(player.playFile(kDrumRollFile, QDir::currentPath()));
}

// A sound server that the test stops, starts and freezes. Its connections
// behave as a real server's do: made while it is down they fail, made while
// it is frozen they stay connecting, and all of them fail when it goes down.
struct FakeServer {
    enum class Mode { up, down, frozen } mode = Mode::up;
    int connectionsMade = 0;
    int waits = 0;
    std::vector<qsizetype> heard; // the PCM sizes of the sounds played

    class Connection final : public ServerConnection {
    public:
        Connection(FakeServer& server) : server(server), generation(server.generation)
        {
            ++server.connectionsMade;
            now = server.mode == Mode::up ? State::ready : server.mode == Mode::down ? State::failed : State::connecting;
        }
        State state() const override
        {
            if (server.generation != generation)
                return State::failed; // the server went down since
            if (now == State::connecting && server.mode == Mode::up)
                return State::ready; // the frozen server woke up
            return now;
        }
        State waitUntilSettled(std::chrono::milliseconds) override
        {
            ++server.waits;
            return state();
        }
        void play(const WaveData& wave) override
        {
            if (state() == State::ready)
                server.heard.push_back(wave.pcm.size());
        }
        void stop() override {}

    private:
        FakeServer& server;
        const int generation;
        State now;
    };

    ConnectServer connector()
    {
        return [this] { return std::unique_ptr<ServerConnection>(std::make_unique<Connection>(*this)); };
    }
    void goDown()
    {
        mode = Mode::down;
        ++generation;
    }
    int generation = 0;

    // The time the player sees, moved on by the test.
    std::chrono::steady_clock::time_point now {};
    RecoveringOutput::Clock clock()
    {
        return [this] { return now; };
    }
    void wait(std::chrono::milliseconds time) { now += time; }
};

class Recovery : public ::testing::Test {
protected:
    FakeServer server;
    WaveSoundPlayer player { server.connector(), server.clock() };
    const QByteArray cue = loadCueImage(soundCues().front());
    // Plays one cue as the game does, and says whether it was heard.
    bool playCue()
    {
        const size_t before = server.heard.size();
        if (player.hasOutputDevice())
            player.playImage(cue);
        return server.heard.size() > before;
    }
};

TEST_F(Recovery, ACueAfterTheServerRestartedIsHeard)
{
    EXPECT_TRUE(playCue());
    EXPECT_TRUE(playCue());
    EXPECT_EQ(server.connectionsMade, 1) << "one connection serves while the server runs";
    server.goDown();
    EXPECT_FALSE(playCue());
    EXPECT_FALSE(playCue());
    server.mode = FakeServer::Mode::up;
    server.wait(RecoveringOutput::kRetryAfter);
    EXPECT_TRUE(playCue());
    EXPECT_TRUE(playCue());
}

TEST_F(Recovery, ACueAfterTheServerStartedLateIsHeard)
{
    server.mode = FakeServer::Mode::down;
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(playCue());
    EXPECT_EQ(server.connectionsMade, 1) << "a missing server is not looked for at every cue";
    server.mode = FakeServer::Mode::up;
    EXPECT_FALSE(playCue()) << "looked for again too soon";
    server.wait(RecoveringOutput::kRetryAfter);
    EXPECT_TRUE(playCue());
    ASSERT_EQ(server.heard.size(), 1u);
    EXPECT_EQ(server.heard.front(), parseWave(cue).pcm.size());
}

// While no server is there it is looked for less and less often, and once
// one is found the next loss is looked into as promptly as the first.
TEST_F(Recovery, AMissingServerIsLookedForLessAndLessOften)
{
    using std::chrono::milliseconds;
    server.mode = FakeServer::Mode::down;
    std::vector<int> looks;
    for (int second = 0; second < 20; ++second) {
        const int before = server.connectionsMade;
        playCue();
        if (server.connectionsMade > before)
            looks.push_back(second);
        server.wait(milliseconds(1000));
    }
    EXPECT_EQ(looks, (std::vector<int> { 0, 1, 3, 7, 15 }));
    server.mode = FakeServer::Mode::up;
    server.wait(RecoveringOutput::kLongestRetry);
    EXPECT_TRUE(playCue());
    server.goDown();
    server.wait(milliseconds(1000));
    EXPECT_FALSE(playCue());
    server.mode = FakeServer::Mode::up;
    server.wait(RecoveringOutput::kRetryAfter);
    EXPECT_TRUE(playCue());
}

// A server that accepts the connection but never answers (a frozen one)
// costs one brief wait, not one at every cue; it is heard once it answers.
TEST_F(Recovery, AServerThatDoesNotAnswerIsWaitedForOnce)
{
    server.mode = FakeServer::Mode::frozen;
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(playCue());
    EXPECT_EQ(server.waits, 1);
    EXPECT_EQ(server.connectionsMade, 1);
    server.mode = FakeServer::Mode::up;
    EXPECT_TRUE(playCue());
}

} // namespace
