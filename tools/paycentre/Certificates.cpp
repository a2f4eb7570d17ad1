// Certificates: EC P-256 keys, a self-signed CA and a server certificate for 127.0.0.1, ::1 and localhost.
#include "tools/paycentre/Certificates.h"

#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace paycentre {
namespace {

// Keeps a local certificate authority and a loopback server certificate in a data folder. Ensure
// takes a file lock, reads what is there, and remakes the CA if its pair is unusable, then the
// server pair if it is unusable or no longer fits that CA. The CA step comes first because its key
// signs the server certificate, so a new CA also forces a new server certificate. New files go
// through a temporary name and a rename, and OpenSSL objects are held by owning pointers, where
// null stands for missing or failed.
constexpr long kCaDays = 3650;
constexpr long kServerDays = 397;

struct Free {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
    void operator()(X509* x) const { X509_free(x); }
};
using Key = std::unique_ptr<EVP_PKEY, Free>;
using Cert = std::unique_ptr<X509, Free>;

std::string Join(const std::string& dir, const char* name) { return (std::filesystem::path(dir) / name).string(); }

// Null when OpenSSL cannot make the key; Ensure tests for that before building a certificate on
// it.
Key NewKey() { return Key(EVP_EC_gen("P-256")); }

// Builds one extension from its text form. The authority supplies issuer data and cert the subject
// data, so for a self-signed certificate both are the same object.
bool AddExtension(X509* cert, X509* authority, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, authority, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) return false;
    // X509_add_ext stores a copy, so the extension is freed here whether or not adding it worked.
    const bool ok = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return ok;
}

/// A certificate for `key` named `commonName`, valid for `days`, signed by `authorityKey` (itself when no authority is given).
Cert MakeCert(EVP_PKEY* key, const char* commonName, long days, X509* authority, EVP_PKEY* authorityKey, bool isCa) {
    Cert cert(X509_new());
    // X.509 versions count from zero: 2 means version 3, the one that allows extensions.
    X509_set_version(cert.get(), 2);
    unsigned char serial[16];
    RAND_bytes(serial, sizeof serial);
    serial[0] &= 0x7f; // a positive serial number
    BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get()));
    BN_free(bn);
    // Starting an hour in the past keeps the certificate valid for a client whose clock runs
    // slightly behind.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), days * 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Trezmo paycentre"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    // Without an authority the certificate is its own signer, which makes issuer and subject
    // equal.
    X509* signer = authority ? authority : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    // The order matters: "hash" needs the public key set above, and "keyid" copies the signer's
    // subject key identifier, which for a self-signed certificate is the one just added.
    bool ok = AddExtension(cert.get(), signer, NID_subject_key_identifier, "hash") &&
              AddExtension(cert.get(), signer, NID_authority_key_identifier, "keyid:always");
    if (isCa) {
        // pathlen:0 lets this CA sign end certificates but no further CA below it.
        ok = ok && AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE,pathlen:0") &&
             AddExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        // Clients match the host they connect to against the alternative names, so an address or
        // name not listed there fails verification whatever the CN says.
        ok = ok && AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE") &&
             AddExtension(cert.get(), signer, NID_key_usage, "critical,digitalSignature") &&
             AddExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth") &&
             AddExtension(cert.get(), signer, NID_subject_alt_name, "IP:127.0.0.1,IP:::1,DNS:localhost");
    }
    // Signing comes last because the signature covers every field and extension set before it.
    // X509_sign returns the signature's size, so 0 is failure.
    if (!ok || X509_sign(cert.get(), authorityKey, EVP_sha256()) == 0) return nullptr;
    return cert;
}

/// Writes through a temporary file and a rename, so a reader never sees half a file; keys get mode 0600.
bool WritePem(const std::string& path, EVP_PKEY* key, X509* cert) {
    // The temporary file sits in the same folder, since a rename replaces the target in one step
    // only within a file system; the process id keeps two processes from sharing a name.
    const std::string tmp = path + ".tmp" + std::to_string(getpid());
    const int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, key ? 0600 : 0644);
    if (fd < 0) return false;
    // Once fdopen succeeds the stream owns the descriptor and fclose closes it; only on failure
    // must it be closed by hand.
    FILE* f = fdopen(fd, "w");
    if (!f) {
        close(fd);
        return false;
    }
    const bool ok = key ? PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr) == 1
                        : PEM_write_X509(f, cert) == 1;
    // fclose is tested first so that the file is closed even after a failed write, and because
    // buffered data may fail to reach the disk only at this point.
    if (fclose(f) != 0 || !ok) return false;
    return std::rename(tmp.c_str(), path.c_str()) == 0;
}

// A file that cannot be opened and one that does not parse both give null, which makes Ensure
// build a new one.
Cert ReadCert(const std::string& path) {
    FILE* f = fopen(path.c_str(), "r");
    if (!f) return nullptr;
    Cert c(PEM_read_X509(f, nullptr, nullptr, nullptr));
    fclose(f);
    return c;
}

Key ReadKey(const std::string& path) {
    FILE* f = fopen(path.c_str(), "r");
    if (!f) return nullptr;
    Key k(PEM_read_PrivateKey(f, nullptr, nullptr, nullptr));
    fclose(f);
    return k;
}

/// True when the server certificate is signed by the CA and stays valid for at least another day.
bool ServerCertGood(X509* server, X509* ca) {
    if (!server || !ca) return false;
    // X509_get_pubkey hands out a reference of its own, so it is held in a Key to be released.
    Key caKey(X509_get_pubkey(ca));
    if (X509_verify(server, caKey.get()) != 1) return false;
    time_t soon = time(nullptr) + 24 * 3600;
    // X509_cmp_time returns 0 on error, which therefore counts as not good and leads to a new
    // certificate.
    return X509_cmp_time(X509_get0_notAfter(server), &soon) > 0;
}

} // namespace

std::string Certificates::CaFile(const std::string& d) { return Join(d, "ca.pem"); }
std::string Certificates::ServerCertFile(const std::string& d) { return Join(d, "server.pem"); }
std::string Certificates::ServerKeyFile(const std::string& d) { return Join(d, "server-key.pem"); }

bool Certificates::Ensure(const std::string& dataDir, std::string& error) {
    // The error code is not examined: if the folder could not be made, opening the lock file below
    // fails and reports it.
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    // The lock has a file of its own because the PEM files are replaced by renames, and a lock
    // held on one would stay with the old file.
    const int lock = open(Join(dataDir, ".lock").c_str(), O_RDWR | O_CREAT, 0600);
    if (lock < 0 || flock(lock, LOCK_EX) != 0) {
        error = "cannot lock the data folder " + dataDir;
        if (lock >= 0) close(lock);
        return false;
    }
    const std::string caKeyPath = Join(dataDir, "ca-key.pem");
    Cert ca = ReadCert(CaFile(dataDir));
    Key caKey = ReadKey(caKeyPath);
    bool ok = true;
    // The pair check also catches a run that stopped between the two writes below, leaving a new
    // key beside an old certificate.
    if (!ca || !caKey || X509_check_private_key(ca.get(), caKey.get()) != 1) {
        caKey = NewKey();
        ca = caKey ? MakeCert(caKey.get(), "Trezmo paycentre local CA", kCaDays, nullptr, caKey.get(), true) : nullptr;
        ok = ca && WritePem(caKeyPath, caKey.get(), nullptr) && WritePem(CaFile(dataDir), nullptr, ca.get());
    }
    if (ok) {
        Cert server = ReadCert(ServerCertFile(dataDir));
        Key serverKey = ReadKey(ServerKeyFile(dataDir));
        if (!serverKey || !ServerCertGood(server.get(), ca.get()) || X509_check_private_key(server.get(), serverKey.get()) != 1) {
            serverKey = NewKey();
            server = serverKey ? MakeCert(serverKey.get(), "127.0.0.1", kServerDays, ca.get(), caKey.get(), false) : nullptr;
            // Key and certificate are replaced one after the other; if only the key gets written,
            // the pair no longer matches and the next Ensure makes both again.
            ok = server && WritePem(ServerKeyFile(dataDir), serverKey.get(), nullptr) &&
                 WritePem(ServerCertFile(dataDir), nullptr, server.get());
        }
    }
    // Success and failure both pass here, so the lock is held until all files are in place or the
    // attempt has ended.
    flock(lock, LOCK_UN);
    close(lock);
    if (!ok) error = "cannot make the certificates in " + dataDir;
    return ok;
}

} // namespace paycentre
