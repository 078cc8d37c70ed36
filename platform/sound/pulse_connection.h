#pragma once

#include "platform/sound/server_connection.h"

#include <QByteArray>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

// A connection to a PulseAudio server (PipeWire's pulse server serves too),
// on a thread of libpulse's own, so that the game never waits for the
// server: a sound is handed over and fed to the server as it asks for more.
// The server is never started on the game's behalf.
class PulseConnection final : public ServerConnection {
public:
    PulseConnection();
    ~PulseConnection() override;
    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    State state() const override;
    State waitUntilSettled(std::chrono::milliseconds limit) override;
    void play(const WaveData& wave) override;
    void stop() override;

private:
    class Lock;
    State stateLocked() const;
    void stopLocked();
    static void feed(pa_stream* stream, size_t bytes, void* self);
    static void drained(pa_stream* stream, int success, void* self);

    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr; // the sound now playing, or none
    QByteArray pcm;              // its frames
    qsizetype fed = 0;           // how many bytes of them the server has
};
