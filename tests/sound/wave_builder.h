#pragma once

#include <QByteArray>
#include <QtEndian>

// Small wave images put together byte by byte, right or wrong on purpose.
namespace wave_builder {

inline QByteArray le16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

inline QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// A chunk with its pad byte when the body is odd.
inline QByteArray chunk(const char* id, const QByteArray& body)
{
    QByteArray bytes = QByteArray(id, 4) + le32(quint32(body.size())) + body;
    if (body.size() % 2)
        bytes += '\0';
    return bytes;
}

inline QByteArray format(int tag, int channels, int rate, int bits)
{
    const int block = channels * bits / 8;
    return le16(quint16(tag)) + le16(quint16(channels)) + le32(quint32(rate))
        + le32(quint32(rate * block)) + le16(quint16(block)) + le16(quint16(bits));
}

// The RIFF form around the chunks, its size field telling the truth.
inline QByteArray riff(const QByteArray& chunks)
{
    return "RIFF" + le32(quint32(chunks.size() + 4)) + "WAVE" + chunks;
}

inline QByteArray pcm(int channels, int rate, int bits, const QByteArray& samples)
{
    return riff(chunk("fmt ", format(1, channels, rate, bits)) + chunk("data", samples));
}

} // namespace wave_builder
