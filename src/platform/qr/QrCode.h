#pragma once

#include <QByteArray>
#include <QList>

namespace tessarune {

/// A QR code as its square of modules, without the quiet zone that must surround it.
class QrCode {
public:
    /// The code of `text` at the encoder's usual settings: medium error correction, the smallest version that holds
    /// it. Empty when no version can hold it.
    static QrCode encode(const QByteArray& text);

    /// Modules on a side; 0 for the empty code.
    int size() const { return size_; }
    bool isEmpty() const { return size_ == 0; }
    bool isDark(int x, int y) const { return dark_[y * size_ + x]; }

private:
    int size_ = 0;
    QList<bool> dark_;
};

} // namespace tessarune
