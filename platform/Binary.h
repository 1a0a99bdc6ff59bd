// Little-endian binary values as the runtime's binary file access wrote them, and a bounds-checked reader.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <bit>
#include <cstdint>

namespace plat {

// Appends values to a byte array, lowest byte first.
class BinaryWriter {
public:
    explicit BinaryWriter(QByteArray& out) : out_(out) {}

    void U8(std::uint8_t v) { out_.append(static_cast<char>(v)); }
    void U16(std::uint16_t v) {
        U8(static_cast<std::uint8_t>(v));
        U8(static_cast<std::uint8_t>(v >> 8));
    }
    void I16(std::int16_t v) { U16(static_cast<std::uint16_t>(v)); }
    void U32(std::uint32_t v) {
        U16(static_cast<std::uint16_t>(v));
        U16(static_cast<std::uint16_t>(v >> 16));
    }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void F32(float v) { U32(std::bit_cast<std::uint32_t>(v)); }
    void F64(double v) {
        const auto bits = std::bit_cast<std::uint64_t>(v);
        U32(static_cast<std::uint32_t>(bits));
        U32(static_cast<std::uint32_t>(bits >> 32));
    }
    void Bytes(QByteArrayView bytes) { out_.append(bytes.data(), bytes.size()); }

private:
    QByteArray& out_;
};

// Reads values from a byte view. A read that would pass the end returns false, leaves its output
// untouched and does not move, so the caller can report where the data ran out.
class BinaryReader {
public:
    explicit BinaryReader(QByteArrayView data, qsizetype position = 0) : data_(data), pos_(position) {}

    qsizetype Position() const { return pos_; }
    qsizetype Remaining() const { return pos_ >= data_.size() ? 0 : data_.size() - pos_; }
    bool AtEnd() const { return Remaining() == 0; }

    bool U8(std::uint8_t& v) {
        if (Remaining() < 1) return false;
        v = static_cast<std::uint8_t>(data_[pos_++]);
        return true;
    }
    bool U16(std::uint16_t& v) {
        if (Remaining() < 2) return false;
        v = static_cast<std::uint16_t>(Byte(0) | (Byte(1) << 8));
        pos_ += 2;
        return true;
    }
    bool I16(std::int16_t& v) {
        std::uint16_t u = 0;
        if (!U16(u)) return false;
        v = static_cast<std::int16_t>(u);
        return true;
    }
    bool U32(std::uint32_t& v) {
        if (Remaining() < 4) return false;
        v = Byte(0) | (Byte(1) << 8) | (Byte(2) << 16) | (Byte(3) << 24);
        pos_ += 4;
        return true;
    }
    bool I32(std::int32_t& v) {
        std::uint32_t u = 0;
        if (!U32(u)) return false;
        v = static_cast<std::int32_t>(u);
        return true;
    }
    bool F32(float& v) {
        std::uint32_t u = 0;
        if (!U32(u)) return false;
        v = std::bit_cast<float>(u);
        return true;
    }
    bool F64(double& v) {
        if (Remaining() < 8) return false;
        std::uint32_t lo = 0, hi = 0;
        U32(lo);
        U32(hi);
        v = std::bit_cast<double>(static_cast<std::uint64_t>(hi) << 32 | lo);
        return true;
    }
    // The next n bytes as a view into the data.
    bool Bytes(qsizetype n, QByteArrayView& v) {
        if (n < 0 || Remaining() < n) return false;
        v = data_.sliced(pos_, n);
        pos_ += n;
        return true;
    }

private:
    std::uint32_t Byte(qsizetype i) const { return static_cast<std::uint8_t>(data_[pos_ + i]); }

    QByteArrayView data_;
    qsizetype pos_;
};

}  // namespace plat
