#pragma once
// The TLS side of the device's connection: the project's CA certificate to check the broker
// with, and its client certificate and key to show. The PEM texts pass through a private folder
// only while OpenSSL reads them; what goes wrong in the handshake is noted as it happens, because
// the MQTT library reports every TLS failure in the same few words.
#include "broker/BrokerSettings.h"
#include "broker/BrokerTestResult.h"

#include <memory>
#include <optional>
#include <string>

typedef struct ssl_ctx_st SSL_CTX;

struct Tls_Observations {
    int verify_error = 0;                // the first check the broker's certificate failed
    bool certificate_requested = false;  // the broker asked for a client certificate
    bool handshake_done = false;
};

struct Tls_Setup_Failure {
    Broker_Cause cause;
    Pem_Field field = Pem_Field::None;
};

class Tls_Client {
public:
    // Reads the material `s` names. When it cannot be used, Failure() says why and no
    // connection should be tried.
    explicit Tls_Client(const Broker_Settings& s);
    // The context holds the address of the observations, so the object stays where it is made.
    Tls_Client(const Tls_Client&) = delete;
    Tls_Client& operator=(const Tls_Client&) = delete;

    const std::optional<Tls_Setup_Failure>& Failure() const { return failure_; }
    SSL_CTX* Context() const { return context_.get(); }
    const Tls_Observations& Seen() const { return seen_; }

    // Why a connection that failed before the broker answered failed, when TLS explains it.
    std::optional<Broker_Cause> Explain_Failure() const;

private:
    void Trust_Server(const Broker_Settings& s, const std::string& ca_path);
    void Use_Client_Certificate(const std::string& cert_path, const std::string& key_path,
                                const std::string& password);

    struct Free_Context {
        void operator()(SSL_CTX* context) const;
    };
    // Freed however the constructor ends, a failure to write the PEM files included.
    std::unique_ptr<SSL_CTX, Free_Context> context_;
    Tls_Observations seen_;
    std::optional<Tls_Setup_Failure> failure_;
};
