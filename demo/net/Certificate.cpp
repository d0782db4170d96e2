#include "demo/net/Certificate.h"

#include "demo/Files.h"

#include <QFile>
#include <QRandomGenerator>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace tessarune::demo {
namespace {

constexpr long DAY_SECONDS = 24 * 3600;
constexpr long VALID_DAYS = 10 * 365;

void require(bool success) {
    if (!success)
        throw std::runtime_error("cannot make the certificate");
}

template <typename T>
auto own(T* object, auto release) {
    require(object);
    return std::unique_ptr<T, decltype(release)>(object, release);
}

void addExtension(X509* certificate, int id, const char* value) {
    const auto extension = own(X509V3_EXT_conf_nid(nullptr, nullptr, id, value), X509_EXTENSION_free);
    require(X509_add_ext(certificate, extension.get(), -1));
}

QByteArray pem(const auto& write) {
    const auto memory = own(BIO_new(BIO_s_mem()), BIO_free);
    require(write(memory.get()));
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &bytes);
    return {bytes, size};
}

void make(const Certificate& files, const QByteArray& names) {
    const auto key = own(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto owner = own(X509_new(), X509_free);
    X509* const certificate = owner.get();

    // Trust stores look an authority up by its subject, so no two of these certificates share one.
    const quint32 serial = QRandomGenerator::system()->generate();
    const QByteArray subject = "Tessarune demo " + QByteArray::number(serial, 16);
    X509_NAME* const name = X509_get_subject_name(certificate);
    require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uchar*>(subject.data()), -1, -1,
                                       0));
    require(X509_set_issuer_name(certificate, name));
    require(X509_set_version(certificate, X509_VERSION_3));
    require(ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), serial));
    require(X509_gmtime_adj(X509_getm_notBefore(certificate), -DAY_SECONDS));
    require(X509_gmtime_adj(X509_getm_notAfter(certificate), VALID_DAYS * DAY_SECONDS));
    require(X509_set_pubkey(certificate, key.get()));
    addExtension(certificate, NID_subject_alt_name, names.constData());
    addExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
    addExtension(certificate, NID_ext_key_usage, "serverAuth");
    require(X509_sign(certificate, key.get(), EVP_sha256()));

    writeFile(files.keyFile, pem([&](BIO* out) {
                  return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
              }));
    writeFile(files.certificateFile, pem([&](BIO* out) { return PEM_write_bio_X509(out, certificate); }));
}

} // namespace

Certificate Certificate::inFolder(const QString& folder, const QByteArray& names) {
    const Certificate files{folder + "/certificate.pem", folder + "/key.pem"};
    if (!QFile::exists(files.certificateFile) || !QFile::exists(files.keyFile))
        make(files, names);
    return files;
}

} // namespace tessarune::demo
