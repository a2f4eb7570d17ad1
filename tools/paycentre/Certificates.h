// Certificates: the centre's own CA and loopback server certificate, made with OpenSSL and kept in its data folder.
#pragma once

#include <string>

namespace paycentre {

/// The files in the data folder: ca.pem, ca-key.pem, server.pem and server-key.pem.
class Certificates {
public:
    /// Makes whatever is missing (or a server certificate that expires within a day, or one the CA did not
    /// sign) under a lock file, so centres starting together on one folder agree. False with `error` set.
    static bool Ensure(const std::string& dataDir, std::string& error);
    /// Paths of the files in `dataDir`.
    static std::string CaFile(const std::string& dataDir);
    static std::string ServerCertFile(const std::string& dataDir);
    static std::string ServerKeyFile(const std::string& dataDir);
};

} // namespace paycentre
