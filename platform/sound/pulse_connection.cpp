#include "platform/sound/pulse_connection.h"

#include "platform/sound/wave_data.h"

#include <pulse/context.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <thread>

// Everything that touches the context or the stream holds the loop's lock;
// libpulse's thread holds it while it runs our callbacks.
class PulseConnection::Lock {
public:
    explicit Lock(pa_threaded_mainloop* loop) : loop(loop) { pa_threaded_mainloop_lock(loop); }
    ~Lock() { pa_threaded_mainloop_unlock(loop); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    pa_threaded_mainloop* const loop;
};

PulseConnection::PulseConnection()
{
    loop = pa_threaded_mainloop_new();
    if (!loop)
        return;
    if (pa_threaded_mainloop_start(loop) < 0) {
        pa_threaded_mainloop_free(loop);
        loop = nullptr;
        return;
    }
    Lock lock(loop);
    context = pa_context_new(pa_threaded_mainloop_get_api(loop), "Tollivane");
    // Without a server this fails at once (the state is then failed).
    if (context)
        pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
}

PulseConnection::~PulseConnection()
{
    if (!loop)
        return;
    {
        Lock lock(loop);
        stopLocked();
        if (context) {
            pa_context_disconnect(context);
            pa_context_unref(context);
        }
    }
    pa_threaded_mainloop_stop(loop);
    pa_threaded_mainloop_free(loop);
}

ServerConnection::State PulseConnection::stateLocked() const
{
    if (!context)
        return State::failed;
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        return State::ready;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        return State::failed;
    default:
        return State::connecting;
    }
}

ServerConnection::State PulseConnection::state() const
{
    if (!loop)
        return State::failed;
    Lock lock(loop);
    return stateLocked();
}

ServerConnection::State PulseConnection::waitUntilSettled(std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    State now = state();
    while (now == State::connecting && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        now = state();
    }
    return now;
}

void PulseConnection::play(const WaveData& wave)
{
    if (!loop)
        return;
    Lock lock(loop);
    stopLocked();
    if (stateLocked() != State::ready)
        return;
    pa_sample_spec format;
    format.format = wave.bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
    format.rate = uint32_t(wave.sampleRate);
    format.channels = uint8_t(wave.channels);
    if (wave.channels > int(PA_CHANNELS_MAX) || !pa_sample_spec_valid(&format))
        return;
    stream = pa_stream_new(context, "Tollivane", &format, nullptr);
    if (!stream)
        return;
    pcm = wave.pcm;
    fed = 0;
    pa_stream_set_write_callback(stream, &PulseConnection::feed, this);
    if (pa_stream_connect_playback(stream, nullptr, nullptr, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0)
        stopLocked();
}

// On libpulse's thread: the server asks for more of the sound. Once it has
// all of it, the stream ends when the server has played it to the end, so
// that the output can go idle.
void PulseConnection::feed(pa_stream* stream, size_t bytes, void* self)
{
    auto* c = static_cast<PulseConnection*>(self);
    const size_t left = size_t(c->pcm.size() - c->fed);
    const size_t now = std::min(bytes, left);
    if (now > 0 && pa_stream_write(stream, c->pcm.constData() + c->fed, now, nullptr, 0, PA_SEEK_RELATIVE) == 0)
        c->fed += qsizetype(now);
    if (c->fed == c->pcm.size()) {
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        if (pa_operation* drain = pa_stream_drain(stream, &PulseConnection::drained, self))
            pa_operation_unref(drain);
    }
}

// On libpulse's thread. A stream that a new sound has replaced is gone already.
void PulseConnection::drained(pa_stream* stream, int, void* self)
{
    auto* c = static_cast<PulseConnection*>(self);
    if (stream == c->stream)
        c->stopLocked();
}

void PulseConnection::stop()
{
    if (!loop)
        return;
    Lock lock(loop);
    stopLocked();
}

void PulseConnection::stopLocked()
{
    if (!stream)
        return;
    pa_stream_set_write_callback(stream, nullptr, nullptr);
    pa_stream_disconnect(stream);
    pa_stream_unref(stream);
    stream = nullptr;
    pcm.clear();
    fed = 0;
}
