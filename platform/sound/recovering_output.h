#pragma once

#include "platform/sound/server_connection.h"

// The sound output that outlives its server. A sound server may restart, or
// start after the game; the connection it had is then failed for good. So
// when a sound is due and the connection has failed, a new one is made, and
// the server is heard again from that sound on. Nothing here waits longer
// than a brief, fixed time, and only once for a server that does not answer.
// A server that is not there is looked for again only after a while, longer
// at each look that finds none, since each look makes a connection (and its
// thread) for nothing.
class RecoveringOutput {
public:
    // How long a sound may wait for a new connection to settle; a server on
    // this machine answers in a few milliseconds.
    static constexpr std::chrono::milliseconds kConnectWait { 100 };
    // How long after making a connection that failed the next one may be
    // made: after the first such look, and at most after several in a row.
    static constexpr std::chrono::milliseconds kRetryAfter { 1000 };
    static constexpr std::chrono::milliseconds kLongestRetry { 8000 };

    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    explicit RecoveringOutput(ConnectServer connect, Clock clock = &std::chrono::steady_clock::now);
    ~RecoveringOutput();

    // Whether a sound played now is heard; reconnects when it must.
    bool reachable();
    void play(const WaveData& wave);
    void stop();

private:
    const ConnectServer connect;
    const Clock clock;
    std::unique_ptr<ServerConnection> connection;
    bool wasReady = false; // whether the connection has ever been ready
    std::chrono::steady_clock::time_point connected; // when the connection was made
    std::chrono::milliseconds retryAfter = kRetryAfter;
};
