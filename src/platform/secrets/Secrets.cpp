/*
 * Encrypts and authenticates bytes with libsodium's secretbox, under keys settled once in the
 * constructor. A key of the right size is kept from the file and from the keyring, and a new one
 * is made when neither has one. The first key seals, and unsealing tries them in turn. The nonce
 * travels in front of the sealed bytes, so opening them needs nothing else but the key.
 */
#include "platform/secrets/Secrets.h"

#include "platform/console/LogChannel.h"
#include "platform/secrets/Keyring.h"
#include "platform/stores/PrivateFile.h"

#include <QFile>

#include <sodium.h>

namespace tessarune {
namespace {

constexpr LogChannel LOG{"Secrets"};
constexpr qsizetype KEY_SIZE = crypto_secretbox_KEYBYTES;
constexpr qsizetype NONCE_SIZE = crypto_secretbox_NONCEBYTES;
// The nonce takes 24 bytes and the authentication tag 16, so 5 clear bytes become 45 sealed ones.
constexpr qsizetype OVERHEAD = NONCE_SIZE + crypto_secretbox_MACBYTES;

const unsigned char* bytes(const QByteArray& array) {
    return reinterpret_cast<const unsigned char*>(array.constData());
}

unsigned char* writableBytes(QByteArray& array) {
    return reinterpret_cast<unsigned char*>(array.data());
}

QByteArray randomBytes(qsizetype size) {
    QByteArray random(size, Qt::Uninitialized);
    randombytes_buf(random.data(), size);
    return random;
}

QByteArray keyInFile(const QString& path) {
    QFile file(path);
    // One byte more than a key is asked for, so that a longer file fails the size check instead of
    // passing for a key cut short.
    return file.open(QIODevice::ReadOnly) ? file.read(KEY_SIZE + 1) : QByteArray();
}

} // namespace

Secrets::Secrets(const QString& keyFile, Keyring* keyring) {
    if (sodium_init() < 0)
        qFatal("libsodium cannot start");

    const std::optional<QByteArray> inKeyring = keyring ? keyring->read() : std::nullopt;
    // The file's key comes first, so it goes on sealing when the keyring has a key too.
    for (const QByteArray& key : {keyInFile(keyFile), inKeyring.value_or(QByteArray())}) {
        if (key.size() == KEY_SIZE)
            keys_.append(key);
    }
    if (!keys_.isEmpty())
        return;

    keys_.append(randomBytes(KEY_SIZE));
    // An empty optional means that there is no keyring or that it did not answer; the new key then
    // goes to the file.
    if (inKeyring && keyring->write(keys_.first()))
        return;
    if (const QString error = writePrivateFile(keyFile, keys_.first()); !error.isEmpty())
        LOG.error("Cannot write " + keyFile + " (" + error + "): passwords will be lost at exit");
}

QByteArray Secrets::seal(const QByteArray& clear) const {
    QByteArray sealed = randomBytes(NONCE_SIZE);
    sealed.resize(OVERHEAD + clear.size());
    unsigned char* nonce = writableBytes(sealed);
    crypto_secretbox_easy(nonce + NONCE_SIZE, bytes(clear), clear.size(), nonce, bytes(keys_.first()));
    return sealed;
}

std::optional<QByteArray> Secrets::unseal(const QByteArray& sealed) const {
    if (sealed.size() < OVERHEAD)
        return std::nullopt;
    QByteArray clear(sealed.size() - OVERHEAD, Qt::Uninitialized);
    // A wrong key fails the authentication check, which is what moves the loop on to the next one.
    for (const QByteArray& key : keys_) {
        if (crypto_secretbox_open_easy(writableBytes(clear), bytes(sealed) + NONCE_SIZE, sealed.size() - NONCE_SIZE,
                                       bytes(sealed), bytes(key)) == 0)
            return clear;
    }
    return std::nullopt;
}

} // namespace tessarune
