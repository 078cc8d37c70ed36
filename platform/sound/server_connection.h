#pragma once

#include <chrono>
#include <functional>
#include <memory>

struct WaveData;

// One connection to the sound server. It is made at once and settles, on
// the server's own time, as ready or failed; a ready one fails when the
// server goes away, and stays failed.
class ServerConnection {
public:
    enum class State { connecting, ready, failed };

    virtual ~ServerConnection() = default;
    virtual State state() const = 0;
    // The state once it has settled, or connecting after `limit`.
    virtual State waitUntilSettled(std::chrono::milliseconds limit) = 0;
    // Starts the sound, replacing the one that plays, and returns at once.
    // A connection that is not ready plays nothing.
    virtual void play(const WaveData& wave) = 0;
    virtual void stop() = 0;
};

using ConnectServer = std::function<std::unique_ptr<ServerConnection>()>;
