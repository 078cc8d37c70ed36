#include "platform/sound/recovering_output.h"

RecoveringOutput::RecoveringOutput(ConnectServer connect) : connect(std::move(connect)) {}

RecoveringOutput::~RecoveringOutput() = default;

bool RecoveringOutput::reachable()
{
    using State = ServerConnection::State;
    if (connection && connection->state() == State::ready)
        return true;
    // A server that has not answered yet is left to answer: waiting for it
    // again at every sound would stall the game each time.
    if (connection && connection->state() == State::connecting)
        return false;
    connection = connect();
    return connection && connection->waitUntilSettled(kConnectWait) == State::ready;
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
