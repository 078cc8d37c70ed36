#pragma once

#include "platform/sound/server_connection.h"

// The sound output that outlives its server. A sound server may restart, or
// start after the game; the connection it had is then failed for good. So
// when a sound is due and the connection has failed, a new one is made, and
// the server is heard again from that sound on. Nothing here waits longer
// than a brief, fixed time, and only once for a server that does not answer.
class RecoveringOutput {
public:
    // How long a sound may wait for a new connection to settle; a server on
    // this machine answers in a few milliseconds.
    static constexpr std::chrono::milliseconds kConnectWait { 100 };

    explicit RecoveringOutput(ConnectServer connect);
    ~RecoveringOutput();

    // Whether a sound played now is heard; reconnects when it must.
    bool reachable();
    void play(const WaveData& wave);
    void stop();

private:
    const ConnectServer connect;
    std::unique_ptr<ServerConnection> connection;
};
