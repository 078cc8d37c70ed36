/*
 * Builds metafiles in memory as little-endian 16-bit words. The record calls append to one buffer
 * and return the object, so they chain; bytes() then puts both headers in front, working out size
 * and checksum from the fields as they stand at that moment. Nothing checks the records or adds
 * the end record, so a test can leave it out or write a broken one.
 */
#pragma once

#include "platform/metafile_player.h"

#include <QByteArray>
#include <QtEndian>
#include <initializer_list>

// Writes small placeable metafiles for the tests, record by record, with a
// good checksum; the frame is 0,0 .. right,bottom at 1000 units to the inch.
class MetafileBytes {
public:
    qint16 right = 1000;
    qint16 bottom = 800;

    explicit MetafileBytes(quint16 objectCount = 4) : objectCount(objectCount) {}

    MetafileBytes& record(MetafileFunction function, std::initializer_list<qint16> params)
    {
        // A record counts its own length in words: two for the size, one for the function, then
        // the parameters, so a single parameter gives 4.
        word(quint16(3 + params.size()));
        word(0);
        word(quint16(function));
        for (qint16 param : params)
            word(quint16(param));
        return *this;
    }
    MetafileBytes& end() { return record(MetafileFunction::EndOfFile, {}); }

    // A solid brush or pen of the given colour.
    MetafileBytes& solidBrush(quint8 red, quint8 green, quint8 blue)
    {
        // Red is the low byte and green the high byte of one word, with blue in the next: 1, 2, 3
        // becomes 0x0201 and 3.
        return record(MetafileFunction::CreateBrushIndirect, {0, qint16(red | green << 8), blue, 0});
    }
    MetafileBytes& solidPen(qint16 width, quint8 red, quint8 green, quint8 blue)
    {
        return record(MetafileFunction::CreatePenIndirect, {0, width, 0, qint16(red | green << 8), blue});
    }

    QByteArray bytes() const
    {
        QByteArray out;
        const quint16 placeable[] = {0xCDD7, 0x9AC6, 0, 0, 0, quint16(right), quint16(bottom), 1000, 0, 0};
        quint16 checksum = 0;
        for (quint16 w : placeable) {
            put(out, w);
            checksum ^= w;
        }
        put(out, checksum);
        // Counted in words, this header's 9 included: an end record alone gives 9 + 3 = 12.
        const quint32 size = 9 + quint32(records.size() / 2);
        const quint16 header[] = {1, 9, 0x0300, quint16(size), quint16(size >> 16), objectCount, 0, 0, 0};
        for (quint16 w : header)
            put(out, w);
        return out + records;
    }

private:
    void word(quint16 w) { put(records, w); }
    static void put(QByteArray& out, quint16 w)
    {
        const quint16 little = qToLittleEndian(w);
        out.append(reinterpret_cast<const char*>(&little), 2);
    }

    quint16 objectCount;
    QByteArray records;
};

// Where the parts of a placeable metafile lie.
inline constexpr int placeableKeyAt = 0;
inline constexpr int placeableChecksumAt = 20;
inline constexpr int firstRecordAt = 22 + 18;
