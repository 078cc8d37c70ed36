#include "platform/sound/recovering_output.h"

RecoveringOutput::RecoveringOutput(ConnectServer connect, Clock clock)
    : connect(std::move(connect)), clock(std::move(clock))
{
}

RecoveringOutput::~RecoveringOutput() = default;

bool RecoveringOutput::reachable()
{
    using State = ServerConnection::State;
    const State state = connection ? connection->state() : State::failed;
    if (state == State::ready) {
        wasReady = true;
        return true;
    }
    // A server that has not answered yet is left to answer: waiting for it
    // again at every sound would stall the game each time.
    if (connection && state == State::connecting)
        return false;
    const auto now = clock();
    if (connection && now - connected < retryAfter)
        return false;
    const bool lookedInVain = connection && !wasReady;
    connection = connect();
    connected = now;
    wasReady = connection && connection->waitUntilSettled(kConnectWait) == State::ready;
    // Each look in a row that finds no server makes the next one wait longer.
    retryAfter = !wasReady && lookedInVain ? std::min(2 * retryAfter, kLongestRetry) : kRetryAfter;
    return wasReady;
}

void RecoveringOutput::play(const WaveData& wave)
{
    if (reachable())
        connection->play(wave);
}

void RecoveringOutput::stop()
{
    if (connection)
        connection->stop();
}
